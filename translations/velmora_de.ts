<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>ERROR. The file format is not supported<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please<byte value="xd"/>This picture is %2 pixels: Import and Fit Image ... scales and crops a picture of any size to fill the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No XML in the theme file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in XML file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re trying to load the theme version %1<byte value="xd"/>The Velmora supports themes ver 4.6 and ver 4.7 only. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in theme file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theme file ends inside the file %1.<byte value="xd"/>That file could not be read and is missing from the theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theme file %1 ends inside the file %2.<byte value="xd"/>That file could not be read and is missing from the theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theme file %1 is too large: %2 bytes, more than 256 MB.<byte value="xd"/>It was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR. The file is too large for a background picture (more than 256 MB)<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR. The file name is too long to be stored in the theme<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelTable</name>
    <message>
        <source>Changing this can takes no effects at the actual phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media player background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All galleries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default is the &quot;Photos&quot; gallery for Cyber-shot, &quot;Music&quot; for Walkman etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media player text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player modes (equalizer, shuffle, loop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player state icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiletter search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flying bubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media galleries&apos; icons color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walkman icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings in %1 could not be read: Velmora uses its defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings in %1 could not be written: changes to them are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::MaskedEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles au&amp;swählen</translation>
    </message>
</context>
<context>
    <name>velmora::TAboutForm</name>
    <message>
        <source>Colours and backgrounds of the phone&apos;s media player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support SonyEricsson Phones, Themes Version 4.6 and 4.7</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::TColorPanel</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::TMainForm</name>
    <message>
        <source>All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MediaPlayer Portrait View (240x320)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MediaPlayer Landscape View (320x240)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: (No image)</source>
        <translation>Datei: (kein Bild)</translation>
    </message>
    <message>
        <source>Import Image ...</source>
        <translation>Bild importieren ...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Please check the &quot;Show Images&quot; item at the View menu <byte value="xd"/>to see selected image on the display preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>%1: not shown in the previews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: colours the %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sony Ericsson themes (*.thm)|*.thm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start a new theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load another theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled.thm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import and Fit Image ...</source>
        <translation>Bild importieren und einpassen ...</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>XML Lines</source>
        <translation>XML-Zeilen</translation>
    </message>
    <message>
        <source>Velmora by Tessaly</source>
        <translation>Velmora von Tessaly</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING! The document &apos;%1&apos; has changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All your edits will be lost if you&apos;ll continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press NO if you want to save edits before continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close the Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Create &amp;New</source>
        <translation>&amp;Neu erstellen</translation>
    </message>
    <message>
        <source>&amp;Load Theme ...</source>
        <translation>Thema &amp;laden ...</translation>
    </message>
    <message>
        <source>&amp;Save Theme</source>
        <translation>Thema &amp;speichern</translation>
    </message>
    <message>
        <source>Save Theme &amp;As ...</source>
        <translation>Thema speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>&amp;Properties ...</source>
        <translation>&amp;Eigenschaften ...</translation>
    </message>
    <message>
        <source>Save Pre&amp;view of</source>
        <translation>&amp;Vorschau speichern von</translation>
    </message>
    <message>
        <source>&amp;Portrait Screen</source>
        <translation>&amp;Hochformat-Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Landscape Screen</source>
        <translation>&amp;Querformat-Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Search Screen</source>
        <translation>&amp;Suchbildschirm</translation>
    </message>
    <message>
        <source>&amp;Export XML Lines ...</source>
        <translation>XML-Zeilen e&amp;xportieren ...</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <translation>Velmora &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Copy &amp;Portrait Preview</source>
        <translation>&amp;Hochformat-Vorschau kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Landscape Preview</source>
        <translation>&amp;Querformat-Vorschau kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Search Preview</source>
        <translation>&amp;Such-Vorschau kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;XML Lines</source>
        <translation>&amp;XML-Zeilen kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show &amp;Images</source>
        <translation>&amp;Bilder anzeigen</translation>
    </message>
    <message>
        <source>Preview &amp;All Screens...</source>
        <translation>&amp;Alle Bildschirme in der Vorschau...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>H&amp;ochformat</translation>
    </message>
    <message>
        <source>La&amp;ndscape</source>
        <translation>Q&amp;uerformat</translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <translation>Su&amp;che</translation>
    </message>
    <message>
        <source>X&amp;ML Lines</source>
        <translation>X&amp;ML-Zeilen</translation>
    </message>
    <message>
        <source>Tessaly on the Web</source>
        <translation>Tessaly im Web</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Vorschau speichern...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>No colour makes these readable; the scheme keeps the best it found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent &amp;Themes</source>
        <translation>&amp;Zuletzt geöffnete Themen</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recovery copy of the unsaved changes can be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another Velmora window. Open it here as well?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora closed before these changes were saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy of %1 could not be read.<byte value="xd"/>It is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>&amp;Scheme From Background</source>
        <translation>Farbschema aus &amp;Hintergrund</translation>
    </message>
    <message>
        <source>Scheme From Background</source>
        <translation>Farbschema aus Hintergrund</translation>
    </message>
    <message>
        <source>Portrait Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 colour (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Portrait Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import and Fit Portrait Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Portrait Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Landscape Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import and Fit Landscape Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Landscape Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Save As XML File ...</source>
        <translation>Als XML-Datei speichern ...</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy All to Clipboard</source>
        <translation>Alles in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save to &amp;XML</source>
        <translation>Als &amp;XML speichern</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
</context>
<context>
    <name>velmora::TPreviewForm</name>
    <message>
        <source>Velmora %1 - Skin Preview</source>
        <translation>Velmora %1 - Skin-Vorschau</translation>
    </message>
    <message>
        <source>Skin Preview</source>
        <translation>Skin-Vorschau</translation>
    </message>
    <message>
        <source>What you see here is the file Save Preview writes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Vorschau speichern...</translation>
    </message>
    <message>
        <source>Show Images (F10)</source>
        <translation>Bilder anzeigen (F10)</translation>
    </message>
    <message>
        <source>Show Images</source>
        <translation>Bilder anzeigen</translation>
    </message>
    <message>
        <source>Save Preview ...</source>
        <translation>Vorschau speichern ...</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Vorschau schließen</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::TPropertiesForm</name>
    <message>
        <source>Theme Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>theme description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
