<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ColorTips</name>
    <message>
        <source>%1: %2, not shown in the previews</source>
        <translation>%1: %2, in keiner Vorschau sichtbar</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait screen</source>
        <translation>%1: %2, auf dem Hochformat-Bildschirm</translation>
    </message>
    <message>
        <source>%1: %2, on the landscape screen</source>
        <translation>%1: %2, auf dem Querformat-Bildschirm</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait and landscape screens</source>
        <translation>%1: %2, auf dem Hochformat- und dem Querformat-Bildschirm</translation>
    </message>
    <message>
        <source>%1: %2, on the search screen</source>
        <translation>%1: %2, auf dem Suchbildschirm</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait and search screens</source>
        <translation>%1: %2, auf dem Hochformat- und dem Suchbildschirm</translation>
    </message>
    <message>
        <source>%1: %2, on the landscape and search screens</source>
        <translation>%1: %2, auf dem Querformat- und dem Suchbildschirm</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait, landscape and search screens</source>
        <translation>%1: %2, auf dem Hochformat-, dem Querformat- und dem Suchbildschirm</translation>
    </message>
    <message>
        <source>%1 or %2 opens the colour dialog</source>
        <translation>%1 oder %2 öffnet den Farbdialog</translation>
    </message>
    <message>
        <source>XML element: %1</source>
        <extracomment>Second line of a colour&apos;s tool tip: the element&apos;s tag in the theme&apos;s XML description.</extracomment>
        <translation>XML-Element: %1</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message numerus="yes">
        <source>%n byte</source>
        <extracomment>The same translation as for &quot;%n bytes&quot;: this one is used when the number is 1.</extracomment>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>The same translation as for &quot;%n byte&quot;: this one is used when the number is not 1.</extracomment>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ElementNames</name>
    <message>
        <source>Media background</source>
        <translation>Medienhintergrund</translation>
    </message>
    <message>
        <source>Media background search</source>
        <translation>Medienhintergrund Suche</translation>
    </message>
    <message>
        <source>Media icon</source>
        <translation>Mediensymbol</translation>
    </message>
    <message>
        <source>Media text</source>
        <translation>Medientext</translation>
    </message>
    <message>
        <source>Media text background</source>
        <translation>Medientext-Hintergrund</translation>
    </message>
    <message>
        <source>Media highlight icon</source>
        <translation>Medien-Hervorhebungssymbol</translation>
    </message>
    <message>
        <source>Media highlight text</source>
        <translation>Medien-Hervorhebungstext</translation>
    </message>
    <message>
        <source>Media highlight text background</source>
        <translation>Medien-Hervorhebungstext-Hintergrund</translation>
    </message>
    <message>
        <source>Media multiletter search</source>
        <translation>Medien-Mehrbuchstaben-Suche</translation>
    </message>
    <message>
        <source>Media history bar</source>
        <translation>Medien-Verlaufsleiste</translation>
    </message>
    <message>
        <source>Media line</source>
        <translation>Medienzeile</translation>
    </message>
    <message>
        <source>Media particle</source>
        <translation>Medienpartikel</translation>
    </message>
    <message>
        <source>Media walkman icon</source>
        <translation>Medien-Walkman-Symbol</translation>
    </message>
    <message>
        <source>Media walkman highlight</source>
        <translation>Medien-Walkman-Hervorhebung</translation>
    </message>
    <message>
        <source>Media walkman particle</source>
        <translation>Medien-Walkman-Partikel</translation>
    </message>
    <message>
        <source>Media progressbar background</source>
        <translation>Medien-Fortschrittsbalken-Hintergrund</translation>
    </message>
    <message>
        <source>Media progressbar</source>
        <translation>Medien-Fortschrittsbalken</translation>
    </message>
    <message>
        <source>Media progressbar buffer</source>
        <translation>Medien-Fortschrittsbalken-Puffer</translation>
    </message>
    <message>
        <source>Media wheel icon</source>
        <translation>Medien-Navigationsrad-Symbol</translation>
    </message>
    <message>
        <source>Media walkman state icon</source>
        <translation>Medien-Walkman-Statussymbol</translation>
    </message>
    <message>
        <source>Media walkman mode icon</source>
        <translation>Medien-Walkman-Modussymbol</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A colour&apos;s name: the caption of its panel (%1) and the label of its slot there (%2), e.g. &quot;Media player text color: Text&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>ERROR. The file format is not supported<byte value="xd"/>%1</source>
        <translation>FEHLER. Das Dateiformat wird nicht unterstützt<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please<byte value="xd"/>This picture is %2 pixels: Import and Fit Image ... scales and crops a picture of any size to fill the screen.</source>
        <translation>FEHLER! Das Bild muss %1 Pixel groß sein.<byte value="xd"/>Bitte wählen Sie die richtige Datei<byte value="xd"/>Dieses Bild ist %2 Pixel groß: „Bild importieren und einpassen ...“ skaliert und beschneidet ein Bild beliebiger Größe so, dass es den Bildschirm füllt.</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please</source>
        <translation>FEHLER! Das Bild muss %1 Pixel groß sein.<byte value="xd"/>Bitte wählen Sie die richtige Datei</translation>
    </message>
    <message>
        <source>No XML in the theme file %1</source>
        <translation>Kein XML in der Designdatei %1</translation>
    </message>
    <message>
        <source>Error in XML file %1</source>
        <translation>Fehler in der XML-Datei %1</translation>
    </message>
    <message>
        <source>You&apos;re trying to load the theme version %1<byte value="xd"/>The Velmora supports themes ver 4.6 and ver 4.7 only. </source>
        <translation>Sie versuchen, ein Design der Version %1 zu öffnen<byte value="xd"/>Velmora unterstützt nur Designs der Versionen 4.6 und 4.7. </translation>
    </message>
    <message>
        <source>Error in theme file %1</source>
        <translation>Fehler in der Designdatei %1</translation>
    </message>
    <message>
        <source>The theme file ends inside the file %1.<byte value="xd"/>That file could not be read and is missing from the theme.</source>
        <translation>Die Designdatei endet innerhalb der Datei %1.<byte value="xd"/>Diese Datei konnte nicht gelesen werden und fehlt im Design.</translation>
    </message>
    <message>
        <source>The theme file %1 ends inside the file %2.<byte value="xd"/>That file could not be read and is missing from the theme.</source>
        <translation>Die Designdatei %1 endet innerhalb der Datei %2.<byte value="xd"/>Diese Datei konnte nicht gelesen werden und fehlt im Design.</translation>
    </message>
    <message>
        <source>The theme file %1 is too large: %2 bytes, more than 1 GB.<byte value="xd"/>It was not read.</source>
        <translation>Die Designdatei %1 ist zu groß: %2 Byte, mehr als 1 GB.<byte value="xd"/>Sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>ERROR. The file is too large for a background picture (more than 256 MB)<byte value="xd"/>%1</source>
        <translation>FEHLER. Die Datei ist zu groß für ein Hintergrundbild (mehr als 256 MB)<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR. The file name is too long to be stored in the theme<byte value="xd"/>%1</source>
        <translation>FEHLER. Der Dateiname ist zu lang, um im Design gespeichert zu werden<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Lesefehler im Datenstrom</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Schreibfehler im Datenstrom</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Invalid GIF picture: %1</source>
        <translation>Ungültiges GIF-Bild: %1</translation>
    </message>
    <message>
        <source>Invalid JPEG picture: the file is empty</source>
        <translation>Ungültiges JPEG-Bild: Die Datei ist leer</translation>
    </message>
    <message>
        <source>Invalid JPEG picture: %1</source>
        <translation>Ungültiges JPEG-Bild: %1</translation>
    </message>
    <message>
        <source>Cannot write JPEG picture: %1</source>
        <translation>Das JPEG-Bild kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The picture %1 has no pixels</source>
        <translation>Das Bild %1 enthält keine Pixel</translation>
    </message>
    <message>
        <source>Invalid PNG picture: %1</source>
        <translation>Ungültiges PNG-Bild: %1</translation>
    </message>
    <message>
        <source>There is no theme to save</source>
        <translation>Es ist kein Design zum Speichern vorhanden</translation>
    </message>
    <message>
        <source>There is no preview picture to save</source>
        <translation>Es ist kein Vorschaubild zum Speichern vorhanden</translation>
    </message>
    <message>
        <source>ERROR. Velmora cannot read %1, so it can only be replaced by a file with the same extension<byte value="xd"/>%2</source>
        <translation>FEHLER. Velmora kann %1 nicht lesen und es daher nur durch eine Datei mit derselben Endung ersetzen<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please<byte value="xd"/>This picture is %2 pixels: Import and Fit scales and crops a picture of any size to the size of the one it replaces.</source>
        <translation>FEHLER! Das Bild muss %1 Pixel groß sein.<byte value="xd"/>Bitte wählen Sie die richtige Datei<byte value="xd"/>Dieses Bild ist %2 Pixel groß: „Importieren und einpassen“ skaliert und beschneidet ein Bild beliebiger Größe auf die Größe des Bildes, das es ersetzt.</translation>
    </message>
    <message>
        <source>ERROR. The file is too large for a theme picture (more than 256 MB)<byte value="xd"/>%1</source>
        <translation>FEHLER. Die Datei ist zu groß für ein Bild des Designs (mehr als 256 MB)<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR. A picture cannot be stored under a name ending in .xml<byte value="xd"/>%1</source>
        <translation>FEHLER. Ein Bild kann nicht unter einem Namen gespeichert werden, der auf .xml endet<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The theme file is damaged at the file %1.<byte value="xd"/>That file and the files after it could not be read and are missing from the theme.</source>
        <translation>Die Designdatei ist bei der Datei %1 beschädigt.<byte value="xd"/>Diese Datei und die Dateien danach konnten nicht gelesen werden und fehlen im Design.</translation>
    </message>
    <message>
        <source>The theme file %1 is damaged at the file %2.<byte value="xd"/>That file and the files after it could not be read and are missing from the theme.</source>
        <translation>Die Designdatei %1 ist bei der Datei %2 beschädigt.<byte value="xd"/>Diese Datei und die Dateien danach konnten nicht gelesen werden und fehlen im Design.</translation>
    </message>
    <message>
        <source>The theme description %1 is inside a folder of the theme file.<byte value="xd"/>A phone looks for it at the top of the theme file.</source>
        <translation>Die Designbeschreibung %1 liegt in einem Ordner der Designdatei.<byte value="xd"/>Ein Telefon sucht sie auf der obersten Ebene der Designdatei.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
</context>
<context>
    <name>PanelTable</name>
    <message>
        <source>Changing this can takes no effects at the actual phone</source>
        <translation>Eine Änderung hier wirkt sich auf dem Telefon möglicherweise nicht aus</translation>
    </message>
    <message>
        <source>Media player background</source>
        <translation>Media-Player-Hintergrund</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>History bar</source>
        <translation>Verlaufsleiste</translation>
    </message>
    <message>
        <source>Media line</source>
        <translation>Medienzeile</translation>
    </message>
    <message>
        <source>Default gallery</source>
        <translation>Standardgalerie</translation>
    </message>
    <message>
        <source>All galleries</source>
        <translation>Alle Galerien</translation>
    </message>
    <message>
        <source>Default is the &quot;Photos&quot; gallery for Cyber-shot, &quot;Music&quot; for Walkman etc.</source>
        <translation>Standard ist die Galerie „Photos“ bei Cyber-shot, „Music“ bei Walkman usw.</translation>
    </message>
    <message>
        <source>Media player text color</source>
        <translation>Media-Player-Textfarbe</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Selected item</source>
        <translation>Ausgewähltes Element</translation>
    </message>
    <message>
        <source>Navigation wheel</source>
        <translation>Navigationsrad</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Pufferung</translation>
    </message>
    <message>
        <source>Player modes (equalizer, shuffle, loop)</source>
        <translation>Wiedergabemodi (Equalizer, Zufall, Wiederholen)</translation>
    </message>
    <message>
        <source>Player state icons</source>
        <translation>Wiedergabestatus-Symbole</translation>
    </message>
    <message>
        <source>Selected track</source>
        <translation>Ausgewählter Titel</translation>
    </message>
    <message>
        <source>Multiletter search</source>
        <translation>Mehrbuchstaben-Suche</translation>
    </message>
    <message>
        <source>Flying bubbles</source>
        <translation>Fliegende Blasen</translation>
    </message>
    <message>
        <source>Media galleries&apos; icons color</source>
        <translation>Symbolfarbe der Mediengalerien</translation>
    </message>
    <message>
        <source>List items</source>
        <translation>Listeneinträge</translation>
    </message>
    <message>
        <source>Walkman icon</source>
        <translation>Walkman-Symbol</translation>
    </message>
</context>
<context>
    <name>Readability</name>
    <message>
        <source>Hard to read on the portrait screen: contrast %1, needs %2</source>
        <translation>Schwer lesbar auf dem Hochformat-Bildschirm: Kontrast %1, benötigt %2</translation>
    </message>
    <message>
        <source>Hard to read on the landscape screen: contrast %1, needs %2</source>
        <translation>Schwer lesbar auf dem Querformat-Bildschirm: Kontrast %1, benötigt %2</translation>
    </message>
    <message>
        <source>Hard to read on the search screen: contrast %1, needs %2</source>
        <translation>Schwer lesbar auf dem Suchbildschirm: Kontrast %1, benötigt %2</translation>
    </message>
    <message>
        <source>No colour makes these readable; the scheme keeps the best it found:</source>
        <translation>Diese bleiben mit jeder Farbe schwer lesbar; das Schema behält die beste gefundene:</translation>
    </message>
    <message>
        <source>%1, on the portrait screen: contrast %2, needs %3</source>
        <extracomment>%1 is the name of a colour, as its panel shows it.</extracomment>
        <translation>%1, auf dem Hochformat-Bildschirm: Kontrast %2, benötigt %3</translation>
    </message>
    <message>
        <source>%1, on the landscape screen: contrast %2, needs %3</source>
        <translation>%1, auf dem Querformat-Bildschirm: Kontrast %2, benötigt %3</translation>
    </message>
    <message>
        <source>%1, on the search screen: contrast %2, needs %3</source>
        <translation>%1, auf dem Suchbildschirm: Kontrast %2, benötigt %3</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>It is shorter than when it was opened</source>
        <translation>Sie ist kürzer als beim Öffnen.</translation>
    </message>
    <message>
        <source>It was changed by another program after it was opened</source>
        <translation>Sie wurde nach dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>Die Datei enthält kein Bild</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>Die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>the picture data is damaged</source>
        <translation>Die Bilddaten sind beschädigt</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>Nicht genug Speicher für das Bild</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>Das Bild ist zu groß</translation>
    </message>
    <message>
        <source>this kind of JPEG picture is not supported</source>
        <translation>Diese Art von JPEG-Bild wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the PNG signature is incomplete</source>
        <translation>Die PNG-Signatur ist unvollständig</translation>
    </message>
    <message>
        <source>the file is too short for the picture it declares</source>
        <translation>Die Datei ist zu kurz für das angegebene Bild</translation>
    </message>
    <message>
        <source>a chunk is longer than the format allows</source>
        <translation>Ein Block ist länger, als das Format erlaubt</translation>
    </message>
    <message>
        <source>invalid chunk checksum</source>
        <translation>Ungültige Block-Prüfsumme</translation>
    </message>
    <message>
        <source>the image data ends too early</source>
        <translation>Die Bilddaten enden zu früh</translation>
    </message>
    <message>
        <source>invalid scanline filter</source>
        <translation>Ungültiger Zeilenfilter</translation>
    </message>
    <message>
        <source>unsupported colour type</source>
        <translation>Nicht unterstützter Farbtyp</translation>
    </message>
    <message>
        <source>invalid chunk length</source>
        <translation>Ungültige Blocklänge</translation>
    </message>
    <message>
        <source>invalid chunk position</source>
        <translation>Ungültige Blockposition</translation>
    </message>
    <message>
        <source>there is no image data</source>
        <translation>Es gibt keine Bilddaten</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>not a tar archive</source>
        <translation>Kein TAR-Archiv</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>Das Archiv enthält keine Dateien</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings in %1 could not be read: Velmora uses its defaults.</source>
        <translation>Die Einstellungen in %1 konnten nicht gelesen werden: Velmora verwendet die Standardwerte.</translation>
    </message>
    <message>
        <source>The settings in %1 could not be written: changes to them are not kept.</source>
        <translation>Die Einstellungen in %1 konnten nicht geschrieben werden: Änderungen daran werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>velmora::AllElementsPage</name>
    <message>
        <source>All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif</source>
        <translation>Alle unterstützten Grafikdateien|*.png;*.jpg;*.jpeg;*.gif|PNG-Dateien (*.png)|*.png|JPEG-Dateien (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF-Dateien (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter the elements</source>
        <translation>Elemente filtern</translation>
    </message>
    <message>
        <source>Shows only the elements whose names hold this text</source>
        <translation>Zeigt nur die Elemente, deren Namen diesen Text enthalten</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Every other colour and picture of the theme, grouped by the first word of the element&apos;s name</source>
        <translation>Alle weiteren Farben und Bilder des Designs, gruppiert nach dem ersten Wort des Elementnamens</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Import ...</source>
        <translation>Importieren ...</translation>
    </message>
    <message>
        <source>Import and Fit ...</source>
        <translation>Importieren und einpassen ...</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Exportieren ...</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Replaces the picture with a file of the same size, or of the same kind when Velmora cannot show it</source>
        <translation>Ersetzt das Bild durch eine Datei derselben Größe oder, wenn Velmora es nicht anzeigen kann, derselben Art</translation>
    </message>
    <message>
        <source>Scales and crops a picture of any size to the size of this one and puts it in its place</source>
        <translation>Skaliert und beschneidet ein Bild beliebiger Größe auf die Größe dieses Bildes und setzt es an seine Stelle</translation>
    </message>
    <message>
        <source>Saves the element&apos;s file as it is in the theme</source>
        <translation>Speichert die Datei des Elements so, wie sie im Design steht</translation>
    </message>
    <message>
        <source>Brings back the file the theme was opened with</source>
        <translation>Stellt die Datei wieder her, mit der das Design geöffnet wurde</translation>
    </message>
    <message>
        <source>This theme has no other elements with a colour or a picture.</source>
        <translation>Dieses Design hat keine weiteren Elemente mit einer Farbe oder einem Bild.</translation>
    </message>
    <message>
        <source>Choose an element in the list to change its colour or picture.</source>
        <translation>Wählen Sie ein Element in der Liste, um seine Farbe oder sein Bild zu ändern.</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Farbe: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>%1x%2 pixels, %3</source>
        <translation>%1x%2 Pixel, %3</translation>
    </message>
    <message>
        <source>%1, a file Velmora cannot show</source>
        <translation>%1, eine Datei, die Velmora nicht anzeigen kann</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>All files|*</source>
        <translation>Alle Dateien|*</translation>
    </message>
    <message>
        <source>Files of the same kind (*%1)|*%1</source>
        <translation>Dateien derselben Art (*%1)|*%1</translation>
    </message>
</context>
<context>
    <name>velmora::BackgroundPage</name>
    <message>
        <source>All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif</source>
        <translation>Alle unterstützten Bilddateien|*.png;*.jpg;*.jpeg;*.gif|PNG-Dateien (*.png)|*.png|JPEG-Dateien (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF-Dateien (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>MediaPlayer Portrait View (240x320)</source>
        <translation>Media Player – Hochformat (240x320)</translation>
    </message>
    <message>
        <source>MediaPlayer Landscape View (320x240)</source>
        <translation>Media Player – Querformat (320x240)</translation>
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
        <source>Import and Fit Image ...</source>
        <translation>Bild importieren und einpassen ...</translation>
    </message>
    <message>
        <source>portrait and search screens</source>
        <translation>den Hochformat- und den Suchbildschirm</translation>
    </message>
    <message>
        <source>landscape screen</source>
        <translation>den Querformat-Bildschirm</translation>
    </message>
    <message>
        <source>Portrait background picture</source>
        <translation>Hochformat-Hintergrundbild</translation>
    </message>
    <message>
        <source>Landscape background picture</source>
        <translation>Querformat-Hintergrundbild</translation>
    </message>
    <message>
        <source>Puts a %1 PNG, GIF or JPEG picture behind the %2</source>
        <translation>Setzt ein PNG-, GIF- oder JPEG-Bild mit %1 Pixeln als Hintergrund für %2</translation>
    </message>
    <message>
        <source>Scales and crops a picture of any size to %1 and puts it behind the %2</source>
        <translation>Skaliert und beschneidet ein Bild beliebiger Größe auf %1 Pixel und setzt es als Hintergrund für %2</translation>
    </message>
    <message>
        <source>Takes the picture away from behind the %1</source>
        <translation>Entfernt das Hintergrundbild für %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ColorPages</name>
    <message>
        <source>%1 is now %2</source>
        <extracomment>Said to a screen reader: a colour&apos;s name (%1) and its new value (%2, hexadecimal RRGGBB).</extracomment>
        <translation>%1 ist jetzt %2</translation>
    </message>
    <message numerus="yes">
        <source>%n colours changed</source>
        <extracomment>Said to a screen reader when one step (a scheme, an undo) changed several colours; %n is at least 2.</extracomment>
        <translation>
            <numerusform>%n Farbe geändert</numerusform>
            <numerusform>%n Farben geändert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::CropDialog</name>
    <message>
        <source>Choose the part of the picture</source>
        <translation>Den Bildausschnitt wählen</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move it (Shift: by ten), the wheel or + and - to resize it; Enter takes it, Escape cancels</source>
        <translation>Den Rahmen ziehen oder mit den Pfeiltasten verschieben (Umschalt: um zehn), mit dem Mausrad oder + und - die Größe ändern; Eingabe übernimmt, Escape bricht ab</translation>
    </message>
    <message>
        <source>Allow &amp;enlarging</source>
        <extracomment>crop dialog: lets the frame be smaller than the screen</extracomment>
        <translation>&amp;Vergrößern erlauben</translation>
    </message>
</context>
<context>
    <name>velmora::DocumentActions</name>
    <message>
        <source>Sony Ericsson themes (*.thm)|*.thm</source>
        <translation>Designs für Sony Ericsson (*.thm)|*.thm</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (in %2)</translation>
    </message>
    <message>
        <source>Create &amp;New</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Load Theme ...</source>
        <extracomment>menu: File</extracomment>
        <translation>Design ö&amp;ffnen ...</translation>
    </message>
    <message>
        <source>&amp;Save Theme</source>
        <extracomment>menu: File</extracomment>
        <translation>Design &amp;speichern</translation>
    </message>
    <message>
        <source>Save Theme &amp;As ...</source>
        <extracomment>menu: File</extracomment>
        <translation>Design speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>&amp;Properties ...</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Eigenschaften ...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Recent &amp;Themes</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Zuletzt geöffnete Designs</translation>
    </message>
    <message>
        <source>WARNING! The document &apos;%1&apos; has changed.</source>
        <translation>WARNUNG! Das Dokument „%1“ wurde geändert.</translation>
    </message>
    <message>
        <source>All your edits will be lost if you&apos;ll continue.</source>
        <translation>Wenn Sie fortfahren, gehen alle Ihre Änderungen verloren.</translation>
    </message>
    <message>
        <source>Would you like to %1?</source>
        <translation>Möchten Sie %1?</translation>
    </message>
    <message>
        <source>Press NO if you want to save edits before continue</source>
        <translation>Klicken Sie auf „Nein“, wenn Sie die Änderungen vorher speichern möchten</translation>
    </message>
    <message>
        <source>start a new theme</source>
        <translation>ein neues Design anlegen</translation>
    </message>
    <message>
        <source>load another theme</source>
        <translation>ein anderes Design öffnen</translation>
    </message>
    <message>
        <source>untitled.thm</source>
        <translation>Unbenannt.thm</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.<byte value="xd"/>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <extracomment>menu: Recent Themes</extracomment>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>%1 is open in another Velmora window. Open it here as well?</source>
        <translation>%1 ist in einem anderen Velmora-Fenster geöffnet. Auch hier öffnen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Später entscheiden</translation>
    </message>
    <message>
        <source>Velmora closed before these changes were saved:</source>
        <translation>Velmora wurde beendet, bevor diese Änderungen gespeichert waren:</translation>
    </message>
    <message>
        <source>Last kept: %1</source>
        <translation>Zuletzt gesichert: %1</translation>
    </message>
    <message>
        <source>The recovery copy of %1 could not be read.<byte value="xd"/>It is kept as %2.</source>
        <translation>Die Wiederherstellungskopie von %1 konnte nicht gelesen werden.<byte value="xd"/>Sie wird als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened.</source>
        <translation>%1 wurde nach dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Replacing it loses what the other program saved.</source>
        <translation>Beim Ersetzen geht verloren, was das andere Programm gespeichert hat.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The theme can no longer be saved whole, but your colours are kept in this window: load the file again and set them there; XML Lines shows them to copy or export.</source>
        <translation>Das Design kann nicht mehr vollständig gespeichert werden, aber Ihre Farben bleiben in diesem Fenster erhalten: öffnen Sie die Datei erneut und stellen Sie sie dort ein; XML-Zeilen zeigt sie zum Kopieren oder Exportieren.</translation>
    </message>
</context>
<context>
    <name>velmora::ElementListModel</name>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Colour or file</source>
        <translation>Farbe oder Datei</translation>
    </message>
</context>
<context>
    <name>velmora::MaskedEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Ungültiger Eingabewert.  Drücken Sie Esc, um die Änderungen zu verwerfen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>velmora::ReadabilityView</name>
    <message>
        <source>How readable the texts of the three screens are</source>
        <translation>Wie gut die Texte der drei Bildschirme lesbar sind</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>&amp;Scheme From Background</source>
        <translation>&amp;Farbschema aus Hintergrundbild</translation>
    </message>
    <message>
        <source>Scheme From Background</source>
        <translation>Farbschema aus Hintergrundbild</translation>
    </message>
    <message>
        <source>&amp;Go to Hard-to-Read Colour</source>
        <translation>Zu schwer lesbarer Farbe &amp;gehen</translation>
    </message>
    <message>
        <source>Click, or press %1, to go to the first colour that is hard to read</source>
        <translation>Klicken oder %1 drücken, um zur ersten schwer lesbaren Farbe zu gehen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Said to a screen reader: a colour&apos;s name (%1) and what is hard to read about it (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: readable again</source>
        <extracomment>Said to a screen reader: the colour named by %1 no longer has a readability warning.</extracomment>
        <translation>%1: wieder lesbar</translation>
    </message>
</context>
<context>
    <name>velmora::ScreenArea</name>
    <message>
        <source>Show &amp;Images</source>
        <translation>&amp;Bilder anzeigen</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Vorschau speichern ...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Portrait Preview</source>
        <translation>Hochformat-Vorschau</translation>
    </message>
    <message>
        <source>Landscape Preview</source>
        <translation>Querformat-Vorschau</translation>
    </message>
    <message>
        <source>Search Preview</source>
        <translation>Such-Vorschau</translation>
    </message>
    <message>
        <source>Portrait screen</source>
        <translation>Hochformat-Bildschirm</translation>
    </message>
    <message>
        <source>Landscape screen</source>
        <translation>Querformat-Bildschirm</translation>
    </message>
    <message>
        <source>Search screen</source>
        <translation>Suchbildschirm</translation>
    </message>
</context>
<context>
    <name>velmora::TAboutForm</name>
    <message>
        <source>Colours and backgrounds of the phone&apos;s media player.</source>
        <translation>Farben und Hintergründe für den Media Player des Telefons.</translation>
    </message>
    <message>
        <source>Support SonyEricsson Phones, Themes Version 4.6 and 4.7</source>
        <translation>Unterstützt SonyEricsson-Telefone, Designs der Versionen 4.6 und 4.7</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::TColorPanel</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Colour dialog for %1</source>
        <translation>Farbdialog für %1</translation>
    </message>
</context>
<context>
    <name>velmora::TMainForm</name>
    <message>
        <source>Please check the &quot;Show Images&quot; item at the View menu <byte value="xd"/>to see selected image on the display preview.</source>
        <translation>Bitte aktivieren Sie „Bilder anzeigen“ im Menü „Ansicht“, <byte value="xd"/>um das ausgewählte Bild in der Bildschirmvorschau zu sehen.</translation>
    </message>
    <message>
        <source>%1: not shown in the previews</source>
        <translation>%1: in keiner Vorschau sichtbar</translation>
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
        <source>close the Velmora</source>
        <translation>Velmora beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save Pre&amp;view of</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Vorschau speichern</translation>
    </message>
    <message>
        <source>&amp;Portrait Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>&amp;Hochformat-Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Landscape Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>&amp;Querformat-Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Search Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>&amp;Suchbildschirm</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <extracomment>menu: File</extracomment>
        <translation>Velmora &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Copy &amp;Portrait Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;Hochformat-Vorschau kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Landscape Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;Querformat-Vorschau kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Search Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;Such-Vorschau kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Preview &amp;All Screens...</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Vorschau aller Bildschirme ...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>La&amp;ndscape</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>X&amp;ML Lines</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;XML-Zeilen</translation>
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
        <source>No recovery copy of the unsaved changes can be kept: %1</source>
        <translation>Für die ungespeicherten Änderungen kann keine Wiederherstellungskopie angelegt werden: %1</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Farbe: %1</translation>
    </message>
    <message>
        <source>%1 colour (%2)</source>
        <translation>Farbe: %1 (%2)</translation>
    </message>
    <message>
        <source>Remove Portrait Image</source>
        <translation>Hochformat-Bild entfernen</translation>
    </message>
    <message>
        <source>Import and Fit Portrait Image</source>
        <translation>Hochformat-Bild importieren und einpassen</translation>
    </message>
    <message>
        <source>Import Portrait Image</source>
        <translation>Hochformat-Bild importieren</translation>
    </message>
    <message>
        <source>Remove Landscape Image</source>
        <translation>Querformat-Bild entfernen</translation>
    </message>
    <message>
        <source>Import and Fit Landscape Image</source>
        <translation>Querformat-Bild importieren und einpassen</translation>
    </message>
    <message>
        <source>Import Landscape Image</source>
        <translation>Querformat-Bild importieren</translation>
    </message>
    <message>
        <source>Shows the portrait screen and its colours (F5)</source>
        <translation>Zeigt den Hochformat-Bildschirm und seine Farben (F5)</translation>
    </message>
    <message>
        <source>Shows the landscape screen and its colours (F6)</source>
        <translation>Zeigt den Querformat-Bildschirm und seine Farben (F6)</translation>
    </message>
    <message>
        <source>Shows the search screen and its colours (F7)</source>
        <translation>Zeigt den Suchbildschirm und seine Farben (F7)</translation>
    </message>
    <message>
        <source>Shows the colours as lines of the theme description (F8)</source>
        <translation>Zeigt die Farben als Zeilen der Designbeschreibung (F8)</translation>
    </message>
    <message>
        <source>Portrait colours</source>
        <translation>Hochformat-Farben</translation>
    </message>
    <message>
        <source>Landscape colours</source>
        <translation>Querformat-Farben</translation>
    </message>
    <message>
        <source>Search colours</source>
        <translation>Such-Farben</translation>
    </message>
    <message>
        <source>XML lines</source>
        <translation>XML-Zeilen</translation>
    </message>
    <message>
        <source>The media player&apos;s gallery list as the phone shows it upright with these colours: history bar, media line, list texts and the selected item, over the background colour or picture</source>
        <translation>Die Galerieliste des Media Players, wie das Telefon sie im Hochformat zeigt, mit diesen Farben: Verlaufsleiste, Medienzeile, Listentexte und ausgewähltes Element, über der Hintergrundfarbe oder dem Hintergrundbild</translation>
    </message>
    <message>
        <source>The media player playing a track as the phone shows it sideways with these colours: track texts, progress bar, play modes and the navigation wheel, over the background colour or picture</source>
        <translation>Der Media Player bei der Wiedergabe eines Titels, wie das Telefon ihn im Querformat zeigt, mit diesen Farben: Titeltexte, Fortschrittsbalken, Wiedergabemodi und Navigationsrad, über der Hintergrundfarbe oder dem Hintergrundbild</translation>
    </message>
    <message>
        <source>The media player&apos;s track list while the user types a search, with these colours: the selected track and the multiletter search box, over the background colour or picture</source>
        <translation>Die Titelliste des Media Players, während eine Suche eingegeben wird, mit diesen Farben: ausgewählter Titel und Mehrbuchstaben-Suchfeld, über der Hintergrundfarbe oder dem Hintergrundbild</translation>
    </message>
    <message>
        <source>%1: colours the portrait screen</source>
        <translation>%1: färbt den Hochformat-Bildschirm</translation>
    </message>
    <message>
        <source>%1: colours the landscape screen</source>
        <translation>%1: färbt den Querformat-Bildschirm</translation>
    </message>
    <message>
        <source>%1: colours the portrait and landscape screens</source>
        <translation>%1: färbt den Hochformat- und den Querformat-Bildschirm</translation>
    </message>
    <message>
        <source>%1: colours the search screen</source>
        <translation>%1: färbt den Suchbildschirm</translation>
    </message>
    <message>
        <source>%1: colours the portrait and search screens</source>
        <translation>%1: färbt den Hochformat- und den Suchbildschirm</translation>
    </message>
    <message>
        <source>%1: colours the landscape and search screens</source>
        <translation>%1: färbt den Querformat- und den Suchbildschirm</translation>
    </message>
    <message>
        <source>%1: colours the portrait, landscape and search screens</source>
        <translation>%1: färbt den Hochformat-, den Querformat- und den Suchbildschirm</translation>
    </message>
    <message>
        <source>All text readable</source>
        <translation>Alle Texte lesbar</translation>
    </message>
    <message numerus="yes">
        <source>%n colour hard to read</source>
        <extracomment>The same translation as for &quot;%n colours hard to read&quot;: this one is used when the number is 1.</extracomment>
        <translation>
            <numerusform>%n Farbe schwer lesbar</numerusform>
            <numerusform>%n Farben schwer lesbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours hard to read</source>
        <extracomment>The same translation as for &quot;%n colour hard to read&quot;: this one is used when the number is not 1.</extracomment>
        <translation>
            <numerusform>%n Farbe schwer lesbar</numerusform>
            <numerusform>%n Farben schwer lesbar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or the Menu key: save or copy the screen</source>
        <translation>%1 oder Menütaste: Bildschirm speichern oder kopieren</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is:<byte value="xd"/>%1</source>
        <translation>Es konnte kein Webbrowser geöffnet werden. Die Seite ist:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>All Elements</source>
        <translation>Alle Elemente</translation>
    </message>
    <message>
        <source>All &amp;Elements</source>
        <extracomment>menu: View</extracomment>
        <translation>Alle &amp;Elemente</translation>
    </message>
    <message>
        <source>Shows every other colour and picture of the theme (F9)</source>
        <translation>Zeigt alle weiteren Farben und Bilder des Designs (F9)</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Alle Elemente</translation>
    </message>
    <message>
        <source>Colour: %1</source>
        <translation>Farbe: %1</translation>
    </message>
    <message>
        <source>Import Picture: %1</source>
        <translation>Bild importieren: %1</translation>
    </message>
    <message>
        <source>Import and Fit Picture: %1</source>
        <translation>Bild importieren und einpassen: %1</translation>
    </message>
    <message>
        <source>Revert Picture: %1</source>
        <translation>Bild zurücksetzen: %1</translation>
    </message>
</context>
<context>
    <name>velmora::TPreviewForm</name>
    <message>
        <source>Velmora %1 - Skin Preview</source>
        <translation>Velmora %1 - Designvorschau</translation>
    </message>
    <message>
        <source>Skin Preview</source>
        <translation>Designvorschau</translation>
    </message>
    <message>
        <source>What you see here is the file Save Preview writes.</source>
        <translation>So sieht die Datei aus, die „Vorschau speichern“ schreibt.</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Vorschau speichern ...</translation>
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
        <translation>Bildformat:</translation>
    </message>
    <message>
        <source>JPEG Options</source>
        <translation>JPEG-Optionen</translation>
    </message>
    <message>
        <source>JPEG Quality:</source>
        <translation>JPEG-Qualität:</translation>
    </message>
    <message>
        <source>PNG Options</source>
        <translation>PNG-Optionen</translation>
    </message>
    <message>
        <source>Transparent Image</source>
        <translation>Transparentes Bild</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>JPEG quality in percent</source>
        <translation>JPEG-Qualität in Prozent</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>JPEG-Qualität</translation>
    </message>
    <message>
        <source>Colour dialog for the background colour</source>
        <translation>Farbdialog für die Hintergrundfarbe</translation>
    </message>
    <message>
        <source>The colour under the screens of a picture without transparency</source>
        <translation>Die Farbe unter den Bildschirmen bei einem Bild ohne Transparenz</translation>
    </message>
    <message>
        <source>Skin preview</source>
        <translation>Designvorschau</translation>
    </message>
    <message>
        <source>Background colour, %1</source>
        <translation>Hintergrundfarbe, %1</translation>
    </message>
    <message>
        <source>1 to 100; %1 and %2 change it by 1, %3 and %4 by 10</source>
        <translation>1 bis 100; %1 und %2 ändern den Wert um 1, %3 und %4 um 10</translation>
    </message>
    <message>
        <source>%1 or %2 opens the colour dialog</source>
        <translation>%1 oder %2 öffnet den Farbdialog</translation>
    </message>
    <message>
        <source>The portrait and search screens side by side and the landscape screen below them, as Save Preview writes them; %1 or the Menu key opens the window&apos;s menu</source>
        <translation>Hochformat- und Suchbildschirm nebeneinander, darunter der Querformat-Bildschirm, so wie „Vorschau speichern“ sie schreibt; %1 oder die Menütaste öffnet das Menü des Fensters</translation>
    </message>
    <message>
        <source>Show Images (%1)</source>
        <translation>Bilder anzeigen (%1)</translation>
    </message>
    <message>
        <source>%1, %2x%3, %4</source>
        <translation>%1, %2x%3, %4</translation>
    </message>
</context>
<context>
    <name>velmora::TPropertiesForm</name>
    <message>
        <source>Theme Properties</source>
        <translation>Designeigenschaften</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Vollständiger Pfad:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Verwendet von</translation>
    </message>
    <message>
        <source>theme description</source>
        <translation>Designbeschreibung</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Gesamtgröße:</translation>
    </message>
    <message>
        <source>Files in the theme</source>
        <translation>Dateien im Design</translation>
    </message>
    <message>
        <source>Portrait background picture</source>
        <translation>Hochformat-Hintergrundbild</translation>
    </message>
    <message>
        <source>Landscape background picture</source>
        <translation>Querformat-Hintergrundbild</translation>
    </message>
</context>
<context>
    <name>velmora::XmlLinesPage</name>
    <message>
        <source>&amp;Export XML Lines ...</source>
        <extracomment>menu: File</extracomment>
        <translation>XML-Zeilen e&amp;xportieren ...</translation>
    </message>
    <message>
        <source>Copy &amp;XML Lines</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;XML-Zeilen kopieren</translation>
    </message>
    <message>
        <source>Save As XML File ...</source>
        <translation>Als XML-Datei speichern ...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <extracomment>menu: XML Lines Context</extracomment>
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
        <extracomment>menu: XML Lines Context</extracomment>
        <translation>Als &amp;XML speichern</translation>
    </message>
    <message>
        <source>XML lines</source>
        <translation>XML-Zeilen</translation>
    </message>
    <message>
        <source>One line for each media player colour, as it stands in the theme</source>
        <translation>Eine Zeile für jede Farbe des Media Players, so wie sie im Design steht</translation>
    </message>
    <message>
        <source>Saves the XML lines as a text file</source>
        <translation>Speichert die XML-Zeilen als Textdatei</translation>
    </message>
    <message>
        <source>Copies the XML lines to the clipboard</source>
        <translation>Kopiert die XML-Zeilen in die Zwischenablage</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
</TS>
