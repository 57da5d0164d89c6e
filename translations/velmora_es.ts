<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ColorTips</name>
    <message>
        <source>%1: %2, not shown in the previews</source>
        <translation>%1: %2, no se muestra en las vistas previas</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait screen</source>
        <translation>%1: %2, en la pantalla vertical</translation>
    </message>
    <message>
        <source>%1: %2, on the landscape screen</source>
        <translation>%1: %2, en la pantalla horizontal</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait and landscape screens</source>
        <translation>%1: %2, en las pantallas vertical y horizontal</translation>
    </message>
    <message>
        <source>%1: %2, on the search screen</source>
        <translation>%1: %2, en la pantalla de búsqueda</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait and search screens</source>
        <translation>%1: %2, en las pantallas vertical y de búsqueda</translation>
    </message>
    <message>
        <source>%1: %2, on the landscape and search screens</source>
        <translation>%1: %2, en las pantallas horizontal y de búsqueda</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait, landscape and search screens</source>
        <translation>%1: %2, en las pantallas vertical, horizontal y de búsqueda</translation>
    </message>
    <message>
        <source>%1 or %2 opens the colour dialog</source>
        <translation>%1 o %2 abre el cuadro de diálogo de color</translation>
    </message>
    <message>
        <source>XML element: %1</source>
        <extracomment>Second line of a colour&apos;s tool tip: the element&apos;s tag in the theme&apos;s XML description.</extracomment>
        <translation>Elemento XML: %1</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message numerus="yes">
        <source>%n byte</source>
        <extracomment>The same translation as for &quot;%n bytes&quot;: this one is used when the number is 1.</extracomment>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>The same translation as for &quot;%n byte&quot;: this one is used when the number is not 1.</extracomment>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ElementNames</name>
    <message>
        <source>Media background</source>
        <translation>Fondo multimedia</translation>
    </message>
    <message>
        <source>Media background search</source>
        <translation>Fondo de búsqueda multimedia</translation>
    </message>
    <message>
        <source>Media icon</source>
        <translation>Icono multimedia</translation>
    </message>
    <message>
        <source>Media text</source>
        <translation>Texto multimedia</translation>
    </message>
    <message>
        <source>Media text background</source>
        <translation>Fondo del texto multimedia</translation>
    </message>
    <message>
        <source>Media highlight icon</source>
        <translation>Icono resaltado multimedia</translation>
    </message>
    <message>
        <source>Media highlight text</source>
        <translation>Texto resaltado multimedia</translation>
    </message>
    <message>
        <source>Media highlight text background</source>
        <translation>Fondo del texto resaltado multimedia</translation>
    </message>
    <message>
        <source>Media multiletter search</source>
        <translation>Búsqueda multimedia por varias letras</translation>
    </message>
    <message>
        <source>Media history bar</source>
        <translation>Barra de historial multimedia</translation>
    </message>
    <message>
        <source>Media line</source>
        <translation>Línea multimedia</translation>
    </message>
    <message>
        <source>Media particle</source>
        <translation>Partícula multimedia</translation>
    </message>
    <message>
        <source>Media walkman icon</source>
        <translation>Icono de Walkman multimedia</translation>
    </message>
    <message>
        <source>Media walkman highlight</source>
        <translation>Resaltado de Walkman multimedia</translation>
    </message>
    <message>
        <source>Media walkman particle</source>
        <translation>Partícula de Walkman multimedia</translation>
    </message>
    <message>
        <source>Media progressbar background</source>
        <translation>Fondo de la barra de progreso multimedia</translation>
    </message>
    <message>
        <source>Media progressbar</source>
        <translation>Barra de progreso multimedia</translation>
    </message>
    <message>
        <source>Media progressbar buffer</source>
        <translation>Búfer de la barra de progreso multimedia</translation>
    </message>
    <message>
        <source>Media wheel icon</source>
        <translation>Icono de la rueda multimedia</translation>
    </message>
    <message>
        <source>Media walkman state icon</source>
        <translation>Icono de estado de Walkman multimedia</translation>
    </message>
    <message>
        <source>Media walkman mode icon</source>
        <translation>Icono de modo de Walkman multimedia</translation>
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
        <translation>ERROR. El formato del archivo no es compatible<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please<byte value="xd"/>This picture is %2 pixels: Import and Fit Image ... scales and crops a picture of any size to fill the screen.</source>
        <translation>¡ERROR! Las dimensiones de la imagen deben ser de %1 píxeles.<byte value="xd"/>Elija el archivo correcto, por favor<byte value="xd"/>Esta imagen tiene %2 píxeles: Importar y ajustar imagen ... escala y recorta una imagen de cualquier tamaño para llenar la pantalla.</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please</source>
        <translation>¡ERROR! Las dimensiones de la imagen deben ser de %1 píxeles.<byte value="xd"/>Elija el archivo correcto, por favor</translation>
    </message>
    <message>
        <source>No XML in the theme file %1</source>
        <translation>No hay XML en el archivo de tema %1</translation>
    </message>
    <message>
        <source>Error in XML file %1</source>
        <translation>Error en el archivo XML %1</translation>
    </message>
    <message>
        <source>You&apos;re trying to load the theme version %1<byte value="xd"/>The Velmora supports themes ver 4.6 and ver 4.7 only. </source>
        <translation>Está intentando abrir un tema de la versión %1<byte value="xd"/>Velmora solo admite temas de las versiones 4.6 y 4.7. </translation>
    </message>
    <message>
        <source>Error in theme file %1</source>
        <translation>Error en el archivo de tema %1</translation>
    </message>
    <message>
        <source>The theme file ends inside the file %1.<byte value="xd"/>That file could not be read and is missing from the theme.</source>
        <translation>El archivo de tema termina dentro del archivo %1.<byte value="xd"/>No se ha podido leer ese archivo y falta en el tema.</translation>
    </message>
    <message>
        <source>The theme file %1 ends inside the file %2.<byte value="xd"/>That file could not be read and is missing from the theme.</source>
        <translation>El archivo de tema %1 termina dentro del archivo %2.<byte value="xd"/>No se ha podido leer ese archivo y falta en el tema.</translation>
    </message>
    <message>
        <source>The theme file %1 is too large: %2 bytes, more than 1 GB.<byte value="xd"/>It was not read.</source>
        <translation>El archivo de tema %1 es demasiado grande: %2 bytes, más de 1 GB.<byte value="xd"/>No se ha leído.</translation>
    </message>
    <message>
        <source>ERROR. The file is too large for a background picture (more than 256 MB)<byte value="xd"/>%1</source>
        <translation>ERROR. El archivo es demasiado grande para una imagen de fondo (más de 256 MB)<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR. The file name is too long to be stored in the theme<byte value="xd"/>%1</source>
        <translation>ERROR. El nombre del archivo es demasiado largo para guardarlo en el tema<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura del flujo de datos</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura del flujo de datos</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Invalid GIF picture: %1</source>
        <translation>Imagen GIF no válida: %1</translation>
    </message>
    <message>
        <source>Invalid JPEG picture: the file is empty</source>
        <translation>Imagen JPEG no válida: el archivo está vacío</translation>
    </message>
    <message>
        <source>Invalid JPEG picture: %1</source>
        <translation>Imagen JPEG no válida: %1</translation>
    </message>
    <message>
        <source>Cannot write JPEG picture: %1</source>
        <translation>No se puede escribir la imagen JPEG: %1</translation>
    </message>
    <message>
        <source>The picture %1 has no pixels</source>
        <translation>La imagen %1 no tiene píxeles</translation>
    </message>
    <message>
        <source>Invalid PNG picture: %1</source>
        <translation>Imagen PNG no válida: %1</translation>
    </message>
    <message>
        <source>There is no theme to save</source>
        <translation>No hay ningún tema que guardar</translation>
    </message>
    <message>
        <source>There is no preview picture to save</source>
        <translation>No hay ninguna imagen de vista previa que guardar</translation>
    </message>
    <message>
        <source>ERROR. Velmora cannot read %1, so it can only be replaced by a file with the same extension<byte value="xd"/>%2</source>
        <translation>ERROR. Velmora no puede leer %1, así que solo puede sustituirse por un archivo con la misma extensión<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please<byte value="xd"/>This picture is %2 pixels: Import and Fit scales and crops a picture of any size to the size of the one it replaces.</source>
        <translation>¡ERROR! Las dimensiones de la imagen deben ser de %1 píxeles.<byte value="xd"/>Elija el archivo correcto, por favor<byte value="xd"/>Esta imagen tiene %2 píxeles: Importar y ajustar escala y recorta una imagen de cualquier tamaño al tamaño de la que sustituye.</translation>
    </message>
    <message>
        <source>ERROR. The file is too large for a theme picture (more than 256 MB)<byte value="xd"/>%1</source>
        <translation>ERROR. El archivo es demasiado grande para una imagen del tema (más de 256 MB)<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR. A picture cannot be stored under a name ending in .xml<byte value="xd"/>%1</source>
        <translation>ERROR. Una imagen no puede guardarse con un nombre que termine en .xml<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The theme file is damaged at the file %1.<byte value="xd"/>That file and the files after it could not be read and are missing from the theme.</source>
        <translation>El archivo de tema está dañado en el archivo %1.<byte value="xd"/>No se han podido leer ese archivo ni los siguientes y faltan en el tema.</translation>
    </message>
    <message>
        <source>The theme file %1 is damaged at the file %2.<byte value="xd"/>That file and the files after it could not be read and are missing from the theme.</source>
        <translation>El archivo de tema %1 está dañado en el archivo %2.<byte value="xd"/>No se han podido leer ese archivo ni los siguientes y faltan en el tema.</translation>
    </message>
    <message>
        <source>The theme description %1 is inside a folder of the theme file.<byte value="xd"/>A phone looks for it at the top of the theme file.</source>
        <translation>La descripción del tema %1 está dentro de una carpeta del archivo de tema.<byte value="xd"/>Un teléfono la busca en el nivel superior del archivo de tema.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>PanelTable</name>
    <message>
        <source>Changing this can takes no effects at the actual phone</source>
        <translation>Es posible que cambiar esto no tenga efecto en el teléfono real</translation>
    </message>
    <message>
        <source>Media player background</source>
        <translation>Fondo del reproductor multimedia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>History bar</source>
        <translation>Barra de historial</translation>
    </message>
    <message>
        <source>Media line</source>
        <translation>Línea multimedia</translation>
    </message>
    <message>
        <source>Default gallery</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>All galleries</source>
        <translation>Todas las galerías</translation>
    </message>
    <message>
        <source>Default is the &quot;Photos&quot; gallery for Cyber-shot, &quot;Music&quot; for Walkman etc.</source>
        <translation>La predeterminada es la galería &quot;Photos&quot; en los Cyber-shot, &quot;Music&quot; en los Walkman, etc.</translation>
    </message>
    <message>
        <source>Media player text color</source>
        <translation>Color del texto del reproductor multimedia</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Selected item</source>
        <translation>Elemento seleccionado</translation>
    </message>
    <message>
        <source>Navigation wheel</source>
        <translation>Rueda de navegación</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Búfer</translation>
    </message>
    <message>
        <source>Player modes (equalizer, shuffle, loop)</source>
        <translation>Modos del reproductor (ecualizador, aleatorio, repetición)</translation>
    </message>
    <message>
        <source>Player state icons</source>
        <translation>Iconos de estado del reproductor</translation>
    </message>
    <message>
        <source>Selected track</source>
        <translation>Pista seleccionada</translation>
    </message>
    <message>
        <source>Multiletter search</source>
        <translation>Búsqueda por varias letras</translation>
    </message>
    <message>
        <source>Flying bubbles</source>
        <translation>Burbujas flotantes</translation>
    </message>
    <message>
        <source>Media galleries&apos; icons color</source>
        <translation>Color de los iconos de las galerías multimedia</translation>
    </message>
    <message>
        <source>List items</source>
        <translation>Elementos de la lista</translation>
    </message>
    <message>
        <source>Walkman icon</source>
        <translation>Icono de Walkman</translation>
    </message>
</context>
<context>
    <name>Readability</name>
    <message>
        <source>Hard to read on the portrait screen: contrast %1, needs %2</source>
        <translation>Difícil de leer en la pantalla vertical: contraste %1, se necesita %2</translation>
    </message>
    <message>
        <source>Hard to read on the landscape screen: contrast %1, needs %2</source>
        <translation>Difícil de leer en la pantalla horizontal: contraste %1, se necesita %2</translation>
    </message>
    <message>
        <source>Hard to read on the search screen: contrast %1, needs %2</source>
        <translation>Difícil de leer en la pantalla de búsqueda: contraste %1, se necesita %2</translation>
    </message>
    <message>
        <source>No colour makes these readable; the scheme keeps the best it found:</source>
        <translation>Ningún color hace legibles estos elementos; el esquema conserva el mejor que ha encontrado:</translation>
    </message>
    <message>
        <source>%1, on the portrait screen: contrast %2, needs %3</source>
        <extracomment>%1 is the name of a colour, as its panel shows it.</extracomment>
        <translation>%1, en la pantalla vertical: contraste %2, se necesita %3</translation>
    </message>
    <message>
        <source>%1, on the landscape screen: contrast %2, needs %3</source>
        <translation>%1, en la pantalla horizontal: contraste %2, se necesita %3</translation>
    </message>
    <message>
        <source>%1, on the search screen: contrast %2, needs %3</source>
        <translation>%1, en la pantalla de búsqueda: contraste %2, se necesita %3</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>It is shorter than when it was opened</source>
        <translation>Es más corto que cuando se abrió.</translation>
    </message>
    <message>
        <source>It was changed by another program after it was opened</source>
        <translation>Otro programa lo modificó después de abrirlo.</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>el archivo no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está truncado</translation>
    </message>
    <message>
        <source>the picture data is damaged</source>
        <translation>los datos de la imagen están dañados</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>no hay memoria suficiente para la imagen</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>la imagen es demasiado grande</translation>
    </message>
    <message>
        <source>this kind of JPEG picture is not supported</source>
        <translation>este tipo de imagen JPEG no es compatible</translation>
    </message>
    <message>
        <source>the PNG signature is incomplete</source>
        <translation>la firma PNG está incompleta</translation>
    </message>
    <message>
        <source>the file is too short for the picture it declares</source>
        <translation>el archivo es demasiado corto para la imagen que declara</translation>
    </message>
    <message>
        <source>a chunk is longer than the format allows</source>
        <translation>un bloque es más largo de lo que permite el formato</translation>
    </message>
    <message>
        <source>invalid chunk checksum</source>
        <translation>suma de control de bloque no válida</translation>
    </message>
    <message>
        <source>the image data ends too early</source>
        <translation>los datos de la imagen terminan antes de tiempo</translation>
    </message>
    <message>
        <source>invalid scanline filter</source>
        <translation>filtro de línea no válido</translation>
    </message>
    <message>
        <source>unsupported colour type</source>
        <translation>tipo de color no compatible</translation>
    </message>
    <message>
        <source>invalid chunk length</source>
        <translation>longitud de bloque no válida</translation>
    </message>
    <message>
        <source>invalid chunk position</source>
        <translation>posición de bloque no válida</translation>
    </message>
    <message>
        <source>there is no image data</source>
        <translation>no hay datos de imagen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not a tar archive</source>
        <translation>no es un archivo TAR</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>el archivo TAR no contiene ningún archivo</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings in %1 could not be read: Velmora uses its defaults.</source>
        <translation>No se ha podido leer la configuración de %1: Velmora usa sus valores predeterminados.</translation>
    </message>
    <message>
        <source>The settings in %1 could not be written: changes to them are not kept.</source>
        <translation>No se ha podido escribir la configuración en %1: los cambios en ella no se conservan.</translation>
    </message>
</context>
<context>
    <name>velmora::AllElementsPage</name>
    <message>
        <source>All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif</source>
        <translation>Todos los archivos gráficos compatibles|*.png;*.jpg;*.jpeg;*.gif|Archivos PNG (*.png)|*.png|Archivos JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Archivos GIF (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Filter the elements</source>
        <translation>Filtrar los elementos</translation>
    </message>
    <message>
        <source>Shows only the elements whose names hold this text</source>
        <translation>Muestra solo los elementos cuyo nombre contiene este texto</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Every other colour and picture of the theme, grouped by the first word of the element&apos;s name</source>
        <translation>Todos los demás colores e imágenes del tema, agrupados por la primera palabra del nombre del elemento</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Import ...</source>
        <translation>Importar ...</translation>
    </message>
    <message>
        <source>Import and Fit ...</source>
        <translation>Importar y ajustar ...</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Exportar ...</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Replaces the picture with a file of the same size, or of the same kind when Velmora cannot show it</source>
        <translation>Sustituye la imagen por un archivo del mismo tamaño o, si Velmora no puede mostrarla, del mismo tipo</translation>
    </message>
    <message>
        <source>Scales and crops a picture of any size to the size of this one and puts it in its place</source>
        <translation>Escala y recorta una imagen de cualquier tamaño al tamaño de esta y la coloca en su lugar</translation>
    </message>
    <message>
        <source>Saves the element&apos;s file as it is in the theme</source>
        <translation>Guarda el archivo del elemento tal como está en el tema</translation>
    </message>
    <message>
        <source>Brings back the file the theme was opened with</source>
        <translation>Recupera el archivo con el que se abrió el tema</translation>
    </message>
    <message>
        <source>This theme has no other elements with a colour or a picture.</source>
        <translation>Este tema no tiene otros elementos con un color o una imagen.</translation>
    </message>
    <message>
        <source>Choose an element in the list to change its colour or picture.</source>
        <translation>Elija un elemento de la lista para cambiar su color o su imagen.</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Color de %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>%1x%2 pixels, %3</source>
        <translation>%1x%2 píxeles, %3</translation>
    </message>
    <message>
        <source>%1, a file Velmora cannot show</source>
        <translation>%1, un archivo que Velmora no puede mostrar</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>Imagen de %1</translation>
    </message>
    <message>
        <source>All files|*</source>
        <translation>Todos los archivos|*</translation>
    </message>
    <message>
        <source>Files of the same kind (*%1)|*%1</source>
        <translation>Archivos del mismo tipo (*%1)|*%1</translation>
    </message>
</context>
<context>
    <name>velmora::BackgroundPage</name>
    <message>
        <source>All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif</source>
        <translation>Todos los archivos gráficos compatibles|*.png;*.jpg;*.jpeg;*.gif|Archivos PNG (*.png)|*.png|Archivos JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Archivos GIF (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>MediaPlayer Portrait View (240x320)</source>
        <translation>Reproductor multimedia, vista vertical (240x320)</translation>
    </message>
    <message>
        <source>MediaPlayer Landscape View (320x240)</source>
        <translation>Reproductor multimedia, vista horizontal (320x240)</translation>
    </message>
    <message>
        <source>File: (No image)</source>
        <translation>Archivo: (sin imagen)</translation>
    </message>
    <message>
        <source>Import Image ...</source>
        <translation>Importar imagen ...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Import and Fit Image ...</source>
        <translation>Importar y ajustar imagen ...</translation>
    </message>
    <message>
        <source>portrait and search screens</source>
        <translation>las pantallas vertical y de búsqueda</translation>
    </message>
    <message>
        <source>landscape screen</source>
        <translation>la pantalla horizontal</translation>
    </message>
    <message>
        <source>Portrait background picture</source>
        <translation>Imagen de fondo vertical</translation>
    </message>
    <message>
        <source>Landscape background picture</source>
        <translation>Imagen de fondo horizontal</translation>
    </message>
    <message>
        <source>Puts a %1 PNG, GIF or JPEG picture behind the %2</source>
        <translation>Coloca una imagen PNG, GIF o JPEG de %1 detrás de %2</translation>
    </message>
    <message>
        <source>Scales and crops a picture of any size to %1 and puts it behind the %2</source>
        <translation>Escala y recorta una imagen de cualquier tamaño a %1 y la coloca detrás de %2</translation>
    </message>
    <message>
        <source>Takes the picture away from behind the %1</source>
        <translation>Quita la imagen de detrás de %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ColorPages</name>
    <message>
        <source>%1 is now %2</source>
        <extracomment>Said to a screen reader: a colour&apos;s name (%1) and its new value (%2, hexadecimal RRGGBB).</extracomment>
        <translation>%1 ahora es %2</translation>
    </message>
    <message numerus="yes">
        <source>%n colours changed</source>
        <extracomment>Said to a screen reader when one step (a scheme, an undo) changed several colours; %n is at least 2.</extracomment>
        <translation>
            <numerusform>%n color cambiado</numerusform>
            <numerusform>%n colores cambiados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::CropDialog</name>
    <message>
        <source>Choose the part of the picture</source>
        <translation>Elegir la parte de la imagen</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move it (Shift: by ten), the wheel or + and - to resize it; Enter takes it, Escape cancels</source>
        <translation>Arrastre el marco o muévalo con las flechas (Mayús: de diez en diez), cambie su tamaño con la rueda o con + y -; Intro lo acepta, Escape cancela</translation>
    </message>
    <message>
        <source>Allow &amp;enlarging</source>
        <extracomment>crop dialog: lets the frame be smaller than the screen</extracomment>
        <translation>Permitir &amp;ampliar</translation>
    </message>
</context>
<context>
    <name>velmora::DocumentActions</name>
    <message>
        <source>Sony Ericsson themes (*.thm)|*.thm</source>
        <translation>Temas de Sony Ericsson (*.thm)|*.thm</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (en %2)</translation>
    </message>
    <message>
        <source>Create &amp;New</source>
        <extracomment>menu: File</extracomment>
        <translation>Crear &amp;nuevo</translation>
    </message>
    <message>
        <source>&amp;Load Theme ...</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Abrir tema ...</translation>
    </message>
    <message>
        <source>&amp;Save Theme</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Guardar tema</translation>
    </message>
    <message>
        <source>Save Theme &amp;As ...</source>
        <extracomment>menu: File</extracomment>
        <translation>Guardar tema &amp;como ...</translation>
    </message>
    <message>
        <source>&amp;Properties ...</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Propiedades ...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Recent &amp;Themes</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Temas recientes</translation>
    </message>
    <message>
        <source>WARNING! The document &apos;%1&apos; has changed.</source>
        <translation>¡ADVERTENCIA! El documento «%1» ha cambiado.</translation>
    </message>
    <message>
        <source>All your edits will be lost if you&apos;ll continue.</source>
        <translation>Si continúa, se perderán todos los cambios.</translation>
    </message>
    <message>
        <source>Would you like to %1?</source>
        <translation>¿Desea %1?</translation>
    </message>
    <message>
        <source>Press NO if you want to save edits before continue</source>
        <translation>Pulse NO si desea guardar los cambios antes de continuar</translation>
    </message>
    <message>
        <source>start a new theme</source>
        <translation>empezar un tema nuevo</translation>
    </message>
    <message>
        <source>load another theme</source>
        <translation>abrir otro tema</translation>
    </message>
    <message>
        <source>untitled.thm</source>
        <translation>sin título.thm</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 ya existe.<byte value="xd"/>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <extracomment>menu: Recent Themes</extracomment>
        <translation>&amp;Borrar lista</translation>
    </message>
    <message>
        <source>%1 is open in another Velmora window. Open it here as well?</source>
        <translation>%1 está abierto en otra ventana de Velmora. ¿Desea abrirlo también aquí?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Decidir más tarde</translation>
    </message>
    <message>
        <source>Velmora closed before these changes were saved:</source>
        <translation>Velmora se cerró antes de guardar estos cambios:</translation>
    </message>
    <message>
        <source>Last kept: %1</source>
        <translation>Última copia conservada: %1</translation>
    </message>
    <message>
        <source>The recovery copy of %1 could not be read.<byte value="xd"/>It is kept as %2.</source>
        <translation>No se ha podido leer la copia de recuperación de %1.<byte value="xd"/>Se conserva como %2.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened.</source>
        <translation>Otro programa modificó %1 después de abrirlo.</translation>
    </message>
    <message>
        <source>Replacing it loses what the other program saved.</source>
        <translation>Si lo reemplaza, se pierde lo que guardó el otro programa.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Guardar como ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The theme can no longer be saved whole, but your colours are kept in this window: load the file again and set them there; XML Lines shows them to copy or export.</source>
        <translation>El tema ya no se puede guardar completo, pero sus colores se conservan en esta ventana: abra el archivo de nuevo y póngalos allí; Líneas XML los muestra para copiarlos o exportarlos.</translation>
    </message>
</context>
<context>
    <name>velmora::ElementListModel</name>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Colour or file</source>
        <translation>Color o archivo</translation>
    </message>
</context>
<context>
    <name>velmora::MaskedEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Valor de entrada no válido.  Pulse Esc para descartar los cambios</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>velmora::ReadabilityView</name>
    <message>
        <source>How readable the texts of the three screens are</source>
        <translation>Legibilidad de los textos de las tres pantallas</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Colores</translation>
    </message>
    <message>
        <source>&amp;Scheme From Background</source>
        <translation>&amp;Esquema a partir del fondo</translation>
    </message>
    <message>
        <source>Scheme From Background</source>
        <translation>Esquema a partir del fondo</translation>
    </message>
    <message>
        <source>&amp;Go to Hard-to-Read Colour</source>
        <translation>&amp;Ir al color difícil de leer</translation>
    </message>
    <message>
        <source>Click, or press %1, to go to the first colour that is hard to read</source>
        <translation>Haga clic o pulse %1 para ir al primer color difícil de leer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Said to a screen reader: a colour&apos;s name (%1) and what is hard to read about it (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: readable again</source>
        <extracomment>Said to a screen reader: the colour named by %1 no longer has a readability warning.</extracomment>
        <translation>%1: de nuevo legible</translation>
    </message>
</context>
<context>
    <name>velmora::ScreenArea</name>
    <message>
        <source>Show &amp;Images</source>
        <translation>Mostrar &amp;imágenes</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Guardar vista previa ...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>Portrait Preview</source>
        <translation>Vista previa vertical</translation>
    </message>
    <message>
        <source>Landscape Preview</source>
        <translation>Vista previa horizontal</translation>
    </message>
    <message>
        <source>Search Preview</source>
        <translation>Vista previa de búsqueda</translation>
    </message>
    <message>
        <source>Portrait screen</source>
        <translation>Pantalla vertical</translation>
    </message>
    <message>
        <source>Landscape screen</source>
        <translation>Pantalla horizontal</translation>
    </message>
    <message>
        <source>Search screen</source>
        <translation>Pantalla de búsqueda</translation>
    </message>
</context>
<context>
    <name>velmora::TAboutForm</name>
    <message>
        <source>Colours and backgrounds of the phone&apos;s media player.</source>
        <translation>Colores y fondos del reproductor multimedia del teléfono.</translation>
    </message>
    <message>
        <source>Support SonyEricsson Phones, Themes Version 4.6 and 4.7</source>
        <translation>Compatible con teléfonos SonyEricsson, temas de las versiones 4.6 y 4.7</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::TColorPanel</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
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
        <translation>Cuadro de diálogo de color para %1</translation>
    </message>
</context>
<context>
    <name>velmora::TMainForm</name>
    <message>
        <source>Please check the &quot;Show Images&quot; item at the View menu <byte value="xd"/>to see selected image on the display preview.</source>
        <translation>Active la opción &quot;Mostrar imágenes&quot; del menú Ver <byte value="xd"/>para ver la imagen seleccionada en la vista previa de la pantalla.</translation>
    </message>
    <message>
        <source>%1: not shown in the previews</source>
        <translation>%1: no se muestra en las vistas previas</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>XML Lines</source>
        <translation>Líneas XML</translation>
    </message>
    <message>
        <source>Velmora by Tessaly</source>
        <translation>Velmora, de Tessaly</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>close the Velmora</source>
        <translation>cerrar Velmora</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save Pre&amp;view of</source>
        <extracomment>menu: File</extracomment>
        <translation>Guardar &amp;vista previa de</translation>
    </message>
    <message>
        <source>&amp;Portrait Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>Pantalla &amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Landscape Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>Pantalla &amp;horizontal</translation>
    </message>
    <message>
        <source>&amp;Search Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>Pantalla de &amp;búsqueda</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Salir de Velmora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Copy &amp;Portrait Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Copiar vista previa &amp;vertical</translation>
    </message>
    <message>
        <source>Copy &amp;Landscape Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Copiar vista previa &amp;horizontal</translation>
    </message>
    <message>
        <source>Copy &amp;Search Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Copiar vista previa de &amp;búsqueda</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Preview &amp;All Screens...</source>
        <extracomment>menu: View</extracomment>
        <translation>Vista previa de &amp;todas las pantallas ...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>La&amp;ndscape</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <source>X&amp;ML Lines</source>
        <extracomment>menu: View</extracomment>
        <translation>Líneas &amp;XML</translation>
    </message>
    <message>
        <source>Tessaly on the Web</source>
        <translation>Tessaly en la Web</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>No recovery copy of the unsaved changes can be kept: %1</source>
        <translation>No se puede conservar una copia de recuperación de los cambios no guardados: %1</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Color de %1</translation>
    </message>
    <message>
        <source>%1 colour (%2)</source>
        <translation>Color de %1 (%2)</translation>
    </message>
    <message>
        <source>Remove Portrait Image</source>
        <translation>Quitar imagen vertical</translation>
    </message>
    <message>
        <source>Import and Fit Portrait Image</source>
        <translation>Importar y ajustar imagen vertical</translation>
    </message>
    <message>
        <source>Import Portrait Image</source>
        <translation>Importar imagen vertical</translation>
    </message>
    <message>
        <source>Remove Landscape Image</source>
        <translation>Quitar imagen horizontal</translation>
    </message>
    <message>
        <source>Import and Fit Landscape Image</source>
        <translation>Importar y ajustar imagen horizontal</translation>
    </message>
    <message>
        <source>Import Landscape Image</source>
        <translation>Importar imagen horizontal</translation>
    </message>
    <message>
        <source>Shows the portrait screen and its colours (F5)</source>
        <translation>Muestra la pantalla vertical y sus colores (F5)</translation>
    </message>
    <message>
        <source>Shows the landscape screen and its colours (F6)</source>
        <translation>Muestra la pantalla horizontal y sus colores (F6)</translation>
    </message>
    <message>
        <source>Shows the search screen and its colours (F7)</source>
        <translation>Muestra la pantalla de búsqueda y sus colores (F7)</translation>
    </message>
    <message>
        <source>Shows the colours as lines of the theme description (F8)</source>
        <translation>Muestra los colores como líneas de la descripción del tema (F8)</translation>
    </message>
    <message>
        <source>Portrait colours</source>
        <translation>Colores de la pantalla vertical</translation>
    </message>
    <message>
        <source>Landscape colours</source>
        <translation>Colores de la pantalla horizontal</translation>
    </message>
    <message>
        <source>Search colours</source>
        <translation>Colores de la pantalla de búsqueda</translation>
    </message>
    <message>
        <source>XML lines</source>
        <translation>Líneas XML</translation>
    </message>
    <message>
        <source>The media player&apos;s gallery list as the phone shows it upright with these colours: history bar, media line, list texts and the selected item, over the background colour or picture</source>
        <translation>La lista de galerías del reproductor multimedia tal como la muestra el teléfono en vertical, con estos colores: barra de historial, línea multimedia, textos de la lista y elemento seleccionado, sobre el color o la imagen de fondo</translation>
    </message>
    <message>
        <source>The media player playing a track as the phone shows it sideways with these colours: track texts, progress bar, play modes and the navigation wheel, over the background colour or picture</source>
        <translation>El reproductor multimedia reproduciendo una pista tal como lo muestra el teléfono en horizontal, con estos colores: textos de la pista, barra de progreso, modos de reproducción y rueda de navegación, sobre el color o la imagen de fondo</translation>
    </message>
    <message>
        <source>The media player&apos;s track list while the user types a search, with these colours: the selected track and the multiletter search box, over the background colour or picture</source>
        <translation>La lista de pistas del reproductor multimedia mientras el usuario escribe una búsqueda, con estos colores: pista seleccionada y cuadro de búsqueda por varias letras, sobre el color o la imagen de fondo</translation>
    </message>
    <message>
        <source>%1: colours the portrait screen</source>
        <translation>%1: colorea la pantalla vertical</translation>
    </message>
    <message>
        <source>%1: colours the landscape screen</source>
        <translation>%1: colorea la pantalla horizontal</translation>
    </message>
    <message>
        <source>%1: colours the portrait and landscape screens</source>
        <translation>%1: colorea las pantallas vertical y horizontal</translation>
    </message>
    <message>
        <source>%1: colours the search screen</source>
        <translation>%1: colorea la pantalla de búsqueda</translation>
    </message>
    <message>
        <source>%1: colours the portrait and search screens</source>
        <translation>%1: colorea las pantallas vertical y de búsqueda</translation>
    </message>
    <message>
        <source>%1: colours the landscape and search screens</source>
        <translation>%1: colorea las pantallas horizontal y de búsqueda</translation>
    </message>
    <message>
        <source>%1: colours the portrait, landscape and search screens</source>
        <translation>%1: colorea las pantallas vertical, horizontal y de búsqueda</translation>
    </message>
    <message>
        <source>All text readable</source>
        <translation>Todo el texto es legible</translation>
    </message>
    <message numerus="yes">
        <source>%n colour hard to read</source>
        <extracomment>The same translation as for &quot;%n colours hard to read&quot;: this one is used when the number is 1.</extracomment>
        <translation>
            <numerusform>%n color difícil de leer</numerusform>
            <numerusform>%n colores difíciles de leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours hard to read</source>
        <extracomment>The same translation as for &quot;%n colour hard to read&quot;: this one is used when the number is not 1.</extracomment>
        <translation>
            <numerusform>%n color difícil de leer</numerusform>
            <numerusform>%n colores difíciles de leer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or the Menu key: save or copy the screen</source>
        <translation>%1 o la tecla Menú: guardar o copiar la pantalla</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is:<byte value="xd"/>%1</source>
        <translation>No se pudo abrir ningún navegador web. La página es:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>All Elements</source>
        <translation>Todos los elementos</translation>
    </message>
    <message>
        <source>All &amp;Elements</source>
        <extracomment>menu: View</extracomment>
        <translation>Todos los &amp;elementos</translation>
    </message>
    <message>
        <source>Shows every other colour and picture of the theme (F9)</source>
        <translation>Muestra todos los demás colores e imágenes del tema (F9)</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Todos los elementos</translation>
    </message>
    <message>
        <source>Colour: %1</source>
        <translation>Color: %1</translation>
    </message>
    <message>
        <source>Import Picture: %1</source>
        <translation>Importar imagen: %1</translation>
    </message>
    <message>
        <source>Import and Fit Picture: %1</source>
        <translation>Importar y ajustar imagen: %1</translation>
    </message>
    <message>
        <source>Revert Picture: %1</source>
        <translation>Restaurar imagen: %1</translation>
    </message>
</context>
<context>
    <name>velmora::TPreviewForm</name>
    <message>
        <source>Velmora %1 - Skin Preview</source>
        <translation>Velmora %1 - Vista previa del tema</translation>
    </message>
    <message>
        <source>Skin Preview</source>
        <translation>Vista previa del tema</translation>
    </message>
    <message>
        <source>What you see here is the file Save Preview writes.</source>
        <translation>Lo que ve aquí es el archivo que escribe Guardar vista previa.</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Guardar vista previa ...</translation>
    </message>
    <message>
        <source>Show Images</source>
        <translation>Mostrar imágenes</translation>
    </message>
    <message>
        <source>Save Preview ...</source>
        <translation>Guardar vista previa ...</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Cerrar vista previa</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Formato de imagen:</translation>
    </message>
    <message>
        <source>JPEG Options</source>
        <translation>Opciones de JPEG</translation>
    </message>
    <message>
        <source>JPEG Quality:</source>
        <translation>Calidad de JPEG:</translation>
    </message>
    <message>
        <source>PNG Options</source>
        <translation>Opciones de PNG</translation>
    </message>
    <message>
        <source>Transparent Image</source>
        <translation>Imagen transparente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato de imagen</translation>
    </message>
    <message>
        <source>JPEG quality in percent</source>
        <translation>Calidad de JPEG en porcentaje</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>Calidad de JPEG</translation>
    </message>
    <message>
        <source>Colour dialog for the background colour</source>
        <translation>Cuadro de diálogo de color para el color de fondo</translation>
    </message>
    <message>
        <source>The colour under the screens of a picture without transparency</source>
        <translation>El color que queda bajo las pantallas en una imagen sin transparencia</translation>
    </message>
    <message>
        <source>Skin preview</source>
        <translation>Vista previa del tema</translation>
    </message>
    <message>
        <source>Background colour, %1</source>
        <translation>Color de fondo, %1</translation>
    </message>
    <message>
        <source>1 to 100; %1 and %2 change it by 1, %3 and %4 by 10</source>
        <translation>De 1 a 100; %1 y %2 la cambian de 1 en 1; %3 y %4, de 10 en 10</translation>
    </message>
    <message>
        <source>%1 or %2 opens the colour dialog</source>
        <translation>%1 o %2 abre el cuadro de diálogo de color</translation>
    </message>
    <message>
        <source>The portrait and search screens side by side and the landscape screen below them, as Save Preview writes them; %1 or the Menu key opens the window&apos;s menu</source>
        <translation>Las pantallas vertical y de búsqueda una junto a otra y la pantalla horizontal debajo, tal como las escribe Guardar vista previa; %1 o la tecla Menú abre el menú de la ventana</translation>
    </message>
    <message>
        <source>Show Images (%1)</source>
        <translation>Mostrar imágenes (%1)</translation>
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
        <translation>Propiedades del tema</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(sin guardar)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Ruta completa:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Usado por</translation>
    </message>
    <message>
        <source>theme description</source>
        <translation>descripción del tema</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Tamaño total:</translation>
    </message>
    <message>
        <source>Files in the theme</source>
        <translation>Archivos del tema</translation>
    </message>
    <message>
        <source>Portrait background picture</source>
        <translation>Imagen de fondo vertical</translation>
    </message>
    <message>
        <source>Landscape background picture</source>
        <translation>Imagen de fondo horizontal</translation>
    </message>
</context>
<context>
    <name>velmora::XmlLinesPage</name>
    <message>
        <source>&amp;Export XML Lines ...</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Exportar líneas XML ...</translation>
    </message>
    <message>
        <source>Copy &amp;XML Lines</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Copiar líneas &amp;XML</translation>
    </message>
    <message>
        <source>Save As XML File ...</source>
        <translation>Guardar como archivo XML ...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <extracomment>menu: XML Lines Context</extracomment>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Copiar selección al portapapeles</translation>
    </message>
    <message>
        <source>Copy All to Clipboard</source>
        <translation>Copiar todo al portapapeles</translation>
    </message>
    <message>
        <source>Save to &amp;XML</source>
        <extracomment>menu: XML Lines Context</extracomment>
        <translation>Guardar como &amp;XML</translation>
    </message>
    <message>
        <source>XML lines</source>
        <translation>Líneas XML</translation>
    </message>
    <message>
        <source>One line for each media player colour, as it stands in the theme</source>
        <translation>Una línea por cada color del reproductor multimedia, tal como figura en el tema</translation>
    </message>
    <message>
        <source>Saves the XML lines as a text file</source>
        <translation>Guarda las líneas XML como archivo de texto</translation>
    </message>
    <message>
        <source>Copies the XML lines to the clipboard</source>
        <translation>Copia las líneas XML al portapapeles</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
</context>
</TS>
