<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>ColorTips</name>
    <message>
        <source>%1: %2, not shown in the previews</source>
        <translation>%1: %2, не отображается в предпросмотре</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait screen</source>
        <translation>%1: %2, на вертикальном экране</translation>
    </message>
    <message>
        <source>%1: %2, on the landscape screen</source>
        <translation>%1: %2, на горизонтальном экране</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait and landscape screens</source>
        <translation>%1: %2, на вертикальном и горизонтальном экранах</translation>
    </message>
    <message>
        <source>%1: %2, on the search screen</source>
        <translation>%1: %2, на экране поиска</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait and search screens</source>
        <translation>%1: %2, на вертикальном экране и экране поиска</translation>
    </message>
    <message>
        <source>%1: %2, on the landscape and search screens</source>
        <translation>%1: %2, на горизонтальном экране и экране поиска</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait, landscape and search screens</source>
        <translation>%1: %2, на вертикальном и горизонтальном экранах и экране поиска</translation>
    </message>
    <message>
        <source>%1 or %2 opens the colour dialog</source>
        <translation>%1 или %2 открывает диалог выбора цвета</translation>
    </message>
    <message>
        <source>XML element: %1</source>
        <extracomment>Second line of a colour&apos;s tool tip: the element&apos;s tag in the theme&apos;s XML description.</extracomment>
        <translation>Элемент XML: %1</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message numerus="yes">
        <source>%n byte</source>
        <extracomment>The same translation as for &quot;%n bytes&quot;: this one is used when the number is 1.</extracomment>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>The same translation as for &quot;%n byte&quot;: this one is used when the number is not 1.</extracomment>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ElementNames</name>
    <message>
        <source>Media background</source>
        <translation>Фон медиаплеера</translation>
    </message>
    <message>
        <source>Media background search</source>
        <translation>Фон экрана поиска</translation>
    </message>
    <message>
        <source>Media icon</source>
        <translation>Значки медиагалерей</translation>
    </message>
    <message>
        <source>Media text</source>
        <translation>Текст медиаплеера</translation>
    </message>
    <message>
        <source>Media text background</source>
        <translation>Фон текста</translation>
    </message>
    <message>
        <source>Media highlight icon</source>
        <translation>Значок выбранного элемента</translation>
    </message>
    <message>
        <source>Media highlight text</source>
        <translation>Текст выбранного элемента</translation>
    </message>
    <message>
        <source>Media highlight text background</source>
        <translation>Фон выбранного элемента</translation>
    </message>
    <message>
        <source>Media multiletter search</source>
        <translation>Поиск по нескольким буквам</translation>
    </message>
    <message>
        <source>Media history bar</source>
        <translation>Панель истории</translation>
    </message>
    <message>
        <source>Media line</source>
        <translation>Линия галерей</translation>
    </message>
    <message>
        <source>Media particle</source>
        <translation>Частицы</translation>
    </message>
    <message>
        <source>Media walkman icon</source>
        <translation>Значок Walkman</translation>
    </message>
    <message>
        <source>Media walkman highlight</source>
        <translation>Выделение Walkman</translation>
    </message>
    <message>
        <source>Media walkman particle</source>
        <translation>Частицы Walkman</translation>
    </message>
    <message>
        <source>Media progressbar background</source>
        <translation>Фон индикатора прогресса</translation>
    </message>
    <message>
        <source>Media progressbar</source>
        <translation>Индикатор прогресса</translation>
    </message>
    <message>
        <source>Media progressbar buffer</source>
        <translation>Буферизация индикатора прогресса</translation>
    </message>
    <message>
        <source>Media wheel icon</source>
        <translation>Значок колеса навигации</translation>
    </message>
    <message>
        <source>Media walkman state icon</source>
        <translation>Значок состояния Walkman</translation>
    </message>
    <message>
        <source>Media walkman mode icon</source>
        <translation>Значок режима Walkman</translation>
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
        <translation>ОШИБКА. Формат файла не поддерживается<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please<byte value="xd"/>This picture is %2 pixels: Import and Fit Image ... scales and crops a picture of any size to fill the screen.</source>
        <translation>ОШИБКА! Размер изображения должен быть %1 пикселей.<byte value="xd"/>Пожалуйста, выберите подходящий файл<byte value="xd"/>Размер этого изображения — %2 пикселей: команда «Импорт с подгонкой ...» масштабирует и обрезает изображение любого размера под размер экрана.</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please</source>
        <translation>ОШИБКА! Размер изображения должен быть %1 пикселей.<byte value="xd"/>Пожалуйста, выберите подходящий файл</translation>
    </message>
    <message>
        <source>No XML in the theme file %1</source>
        <translation>В файле темы %1 нет XML</translation>
    </message>
    <message>
        <source>Error in XML file %1</source>
        <translation>Ошибка в XML-файле %1</translation>
    </message>
    <message>
        <source>You&apos;re trying to load the theme version %1<byte value="xd"/>The Velmora supports themes ver 4.6 and ver 4.7 only. </source>
        <translation>Вы пытаетесь открыть тему версии %1<byte value="xd"/>Velmora поддерживает только темы версий 4.6 и 4.7. </translation>
    </message>
    <message>
        <source>Error in theme file %1</source>
        <translation>Ошибка в файле темы %1</translation>
    </message>
    <message>
        <source>The theme file ends inside the file %1.<byte value="xd"/>That file could not be read and is missing from the theme.</source>
        <translation>Файл темы обрывается внутри файла %1.<byte value="xd"/>Этот файл не удалось прочитать, и в теме его нет.</translation>
    </message>
    <message>
        <source>The theme file %1 ends inside the file %2.<byte value="xd"/>That file could not be read and is missing from the theme.</source>
        <translation>Файл темы %1 обрывается внутри файла %2.<byte value="xd"/>Этот файл не удалось прочитать, и в теме его нет.</translation>
    </message>
    <message>
        <source>The theme file %1 is too large: %2 bytes, more than 1 GB.<byte value="xd"/>It was not read.</source>
        <translation>Файл темы %1 слишком велик: %2 байт, больше 1 ГБ.<byte value="xd"/>Он не был прочитан.</translation>
    </message>
    <message>
        <source>ERROR. The file is too large for a background picture (more than 256 MB)<byte value="xd"/>%1</source>
        <translation>ОШИБКА. Файл слишком велик для фонового изображения (больше 256 МБ)<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR. The file name is too long to be stored in the theme<byte value="xd"/>%1</source>
        <translation>ОШИБКА. Имя файла слишком длинное, чтобы сохранить его в теме<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения потока</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи потока</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удаётся записать файл «%1». %2</translation>
    </message>
    <message>
        <source>Invalid GIF picture: %1</source>
        <translation>Некорректное изображение GIF: %1</translation>
    </message>
    <message>
        <source>Invalid JPEG picture: the file is empty</source>
        <translation>Некорректное изображение JPEG: файл пуст</translation>
    </message>
    <message>
        <source>Invalid JPEG picture: %1</source>
        <translation>Некорректное изображение JPEG: %1</translation>
    </message>
    <message>
        <source>Cannot write JPEG picture: %1</source>
        <translation>Не удаётся записать изображение JPEG: %1</translation>
    </message>
    <message>
        <source>The picture %1 has no pixels</source>
        <translation>Изображение %1 не содержит пикселей</translation>
    </message>
    <message>
        <source>Invalid PNG picture: %1</source>
        <translation>Некорректное изображение PNG: %1</translation>
    </message>
    <message>
        <source>There is no theme to save</source>
        <translation>Нет темы для сохранения</translation>
    </message>
    <message>
        <source>There is no preview picture to save</source>
        <translation>Нет изображения предпросмотра для сохранения</translation>
    </message>
    <message>
        <source>ERROR. Velmora cannot read %1, so it can only be replaced by a file with the same extension<byte value="xd"/>%2</source>
        <translation>ОШИБКА. Velmora не может прочитать %1, поэтому его можно заменить только файлом с тем же расширением<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please<byte value="xd"/>This picture is %2 pixels: Import and Fit scales and crops a picture of any size to the size of the one it replaces.</source>
        <translation>ОШИБКА! Размер изображения должен быть %1 пикселей.<byte value="xd"/>Пожалуйста, выберите подходящий файл<byte value="xd"/>Размер этого изображения — %2 пикселей: команда «Импорт с подгонкой» масштабирует и обрезает изображение любого размера под размер заменяемого.</translation>
    </message>
    <message>
        <source>ERROR. The file is too large for a theme picture (more than 256 MB)<byte value="xd"/>%1</source>
        <translation>ОШИБКА. Файл слишком велик для изображения темы (больше 256 МБ)<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR. A picture cannot be stored under a name ending in .xml<byte value="xd"/>%1</source>
        <translation>ОШИБКА. Изображение нельзя сохранить под именем, оканчивающимся на .xml<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The theme file is damaged at the file %1.<byte value="xd"/>That file and the files after it could not be read and are missing from the theme.</source>
        <translation>Файл темы повреждён на файле %1.<byte value="xd"/>Этот файл и следующие за ним не удалось прочитать, и в теме их нет.</translation>
    </message>
    <message>
        <source>The theme file %1 is damaged at the file %2.<byte value="xd"/>That file and the files after it could not be read and are missing from the theme.</source>
        <translation>Файл темы %1 повреждён на файле %2.<byte value="xd"/>Этот файл и следующие за ним не удалось прочитать, и в теме их нет.</translation>
    </message>
    <message>
        <source>The theme description %1 is inside a folder of the theme file.<byte value="xd"/>A phone looks for it at the top of the theme file.</source>
        <translation>Описание темы %1 находится в папке внутри файла темы.<byte value="xd"/>Телефон ищет его на верхнем уровне файла темы.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не удаётся прочитать файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>PanelTable</name>
    <message>
        <source>Changing this can takes no effects at the actual phone</source>
        <translation>Это изменение может не подействовать на реальном телефоне</translation>
    </message>
    <message>
        <source>Media player background</source>
        <translation>Фон медиаплеера</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>History bar</source>
        <translation>Панель истории</translation>
    </message>
    <message>
        <source>Media line</source>
        <translation>Линия галерей</translation>
    </message>
    <message>
        <source>Default gallery</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>All galleries</source>
        <translation>Все галереи</translation>
    </message>
    <message>
        <source>Default is the &quot;Photos&quot; gallery for Cyber-shot, &quot;Music&quot; for Walkman etc.</source>
        <translation>По умолчанию — галерея «Фото» для Cyber-shot, «Музыка» для Walkman и т. д.</translation>
    </message>
    <message>
        <source>Media player text color</source>
        <translation>Цвет текста медиаплеера</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Selected item</source>
        <translation>Выбранный элемент</translation>
    </message>
    <message>
        <source>Navigation wheel</source>
        <translation>Колесо навигации</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Индикатор прогресса</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Буферизация</translation>
    </message>
    <message>
        <source>Player modes (equalizer, shuffle, loop)</source>
        <translation>Режимы плеера (эквалайзер, случайный порядок, повтор)</translation>
    </message>
    <message>
        <source>Player state icons</source>
        <translation>Значки состояния плеера</translation>
    </message>
    <message>
        <source>Selected track</source>
        <translation>Выбранный трек</translation>
    </message>
    <message>
        <source>Multiletter search</source>
        <translation>Поиск по нескольким буквам</translation>
    </message>
    <message>
        <source>Flying bubbles</source>
        <translation>Летающие пузырьки</translation>
    </message>
    <message>
        <source>Media galleries&apos; icons color</source>
        <translation>Цвет значков медиагалерей</translation>
    </message>
    <message>
        <source>List items</source>
        <translation>Элементы списка</translation>
    </message>
    <message>
        <source>Walkman icon</source>
        <translation>Значок Walkman</translation>
    </message>
</context>
<context>
    <name>Readability</name>
    <message>
        <source>Hard to read on the portrait screen: contrast %1, needs %2</source>
        <translation>Плохо читается на вертикальном экране: контраст %1, требуется %2</translation>
    </message>
    <message>
        <source>Hard to read on the landscape screen: contrast %1, needs %2</source>
        <translation>Плохо читается на горизонтальном экране: контраст %1, требуется %2</translation>
    </message>
    <message>
        <source>Hard to read on the search screen: contrast %1, needs %2</source>
        <translation>Плохо читается на экране поиска: контраст %1, требуется %2</translation>
    </message>
    <message>
        <source>No colour makes these readable; the scheme keeps the best it found:</source>
        <translation>Ни один цвет не делает эти элементы читаемыми; в схеме оставлены лучшие из найденных:</translation>
    </message>
    <message>
        <source>%1, on the portrait screen: contrast %2, needs %3</source>
        <extracomment>%1 is the name of a colour, as its panel shows it.</extracomment>
        <translation>%1, на вертикальном экране: контраст %2, требуется %3</translation>
    </message>
    <message>
        <source>%1, on the landscape screen: contrast %2, needs %3</source>
        <translation>%1, на горизонтальном экране: контраст %2, требуется %3</translation>
    </message>
    <message>
        <source>%1, on the search screen: contrast %2, needs %3</source>
        <translation>%1, на экране поиска: контраст %2, требуется %3</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>It is shorter than when it was opened</source>
        <translation>Он короче, чем при открытии.</translation>
    </message>
    <message>
        <source>It was changed by another program after it was opened</source>
        <translation>После открытия его изменила другая программа.</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>файл не содержит изображения</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
    <message>
        <source>the picture data is damaged</source>
        <translation>данные изображения повреждены</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>недостаточно памяти для изображения</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>изображение слишком велико</translation>
    </message>
    <message>
        <source>this kind of JPEG picture is not supported</source>
        <translation>этот вид изображений JPEG не поддерживается</translation>
    </message>
    <message>
        <source>the PNG signature is incomplete</source>
        <translation>сигнатура PNG неполна</translation>
    </message>
    <message>
        <source>the file is too short for the picture it declares</source>
        <translation>файл слишком короткий для заявленного изображения</translation>
    </message>
    <message>
        <source>a chunk is longer than the format allows</source>
        <translation>блок длиннее, чем допускает формат</translation>
    </message>
    <message>
        <source>invalid chunk checksum</source>
        <translation>неверная контрольная сумма блока</translation>
    </message>
    <message>
        <source>the image data ends too early</source>
        <translation>данные изображения обрываются раньше времени</translation>
    </message>
    <message>
        <source>invalid scanline filter</source>
        <translation>неверный фильтр строки</translation>
    </message>
    <message>
        <source>unsupported colour type</source>
        <translation>неподдерживаемый тип цвета</translation>
    </message>
    <message>
        <source>invalid chunk length</source>
        <translation>неверная длина блока</translation>
    </message>
    <message>
        <source>invalid chunk position</source>
        <translation>неверное положение блока</translation>
    </message>
    <message>
        <source>there is no image data</source>
        <translation>нет данных изображения</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>not a tar archive</source>
        <translation>это не архив TAR</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>архив не содержит файлов</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings in %1 could not be read: Velmora uses its defaults.</source>
        <translation>Не удалось прочитать настройки из %1: Velmora использует настройки по умолчанию.</translation>
    </message>
    <message>
        <source>The settings in %1 could not be written: changes to them are not kept.</source>
        <translation>Не удалось записать настройки в %1: их изменения не будут сохранены.</translation>
    </message>
</context>
<context>
    <name>velmora::AllElementsPage</name>
    <message>
        <source>All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif</source>
        <translation>Все поддерживаемые графические файлы|*.png;*.jpg;*.jpeg;*.gif|Файлы PNG (*.png)|*.png|Файлы JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Файлы GIF (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter the elements</source>
        <translation>Фильтр элементов</translation>
    </message>
    <message>
        <source>Shows only the elements whose names hold this text</source>
        <translation>Показывает только элементы, в названии которых есть этот текст</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>Every other colour and picture of the theme, grouped by the first word of the element&apos;s name</source>
        <translation>Все остальные цвета и изображения темы, сгруппированные по первому слову названия элемента</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Import ...</source>
        <translation>Импорт ...</translation>
    </message>
    <message>
        <source>Import and Fit ...</source>
        <translation>Импорт с подгонкой ...</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Экспорт ...</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Replaces the picture with a file of the same size, or of the same kind when Velmora cannot show it</source>
        <translation>Заменяет изображение файлом того же размера, а если Velmora не может его показать, — файлом того же типа</translation>
    </message>
    <message>
        <source>Scales and crops a picture of any size to the size of this one and puts it in its place</source>
        <translation>Масштабирует и обрезает изображение любого размера до размера этого и ставит его на его место</translation>
    </message>
    <message>
        <source>Saves the element&apos;s file as it is in the theme</source>
        <translation>Сохраняет файл элемента в том виде, в каком он хранится в теме</translation>
    </message>
    <message>
        <source>Brings back the file the theme was opened with</source>
        <translation>Возвращает файл, с которым тема была открыта</translation>
    </message>
    <message>
        <source>This theme has no other elements with a colour or a picture.</source>
        <translation>В этой теме нет других элементов с цветом или изображением.</translation>
    </message>
    <message>
        <source>Choose an element in the list to change its colour or picture.</source>
        <translation>Выберите элемент в списке, чтобы изменить его цвет или изображение.</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>цвет «%1»</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source>%1x%2 pixels, %3</source>
        <translation>%1x%2 пикселей, %3</translation>
    </message>
    <message>
        <source>%1, a file Velmora cannot show</source>
        <translation>%1, файл, который Velmora не может показать</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>изображение «%1»</translation>
    </message>
    <message>
        <source>All files|*</source>
        <translation>Все файлы|*</translation>
    </message>
    <message>
        <source>Files of the same kind (*%1)|*%1</source>
        <translation>Файлы того же типа (*%1)|*%1</translation>
    </message>
</context>
<context>
    <name>velmora::BackgroundPage</name>
    <message>
        <source>All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif</source>
        <translation>Все поддерживаемые графические файлы|*.png;*.jpg;*.jpeg;*.gif|Файлы PNG (*.png)|*.png|Файлы JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Файлы GIF (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>MediaPlayer Portrait View (240x320)</source>
        <translation>Медиаплеер — вертикальный экран (240x320)</translation>
    </message>
    <message>
        <source>MediaPlayer Landscape View (320x240)</source>
        <translation>Медиаплеер — горизонтальный экран (320x240)</translation>
    </message>
    <message>
        <source>File: (No image)</source>
        <translation>Файл: (нет изображения)</translation>
    </message>
    <message>
        <source>Import Image ...</source>
        <translation>Импорт изображения ...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Import and Fit Image ...</source>
        <translation>Импорт с подгонкой ...</translation>
    </message>
    <message>
        <source>portrait and search screens</source>
        <translation>вертикального экрана и экрана поиска</translation>
    </message>
    <message>
        <source>landscape screen</source>
        <translation>горизонтального экрана</translation>
    </message>
    <message>
        <source>Portrait background picture</source>
        <translation>Фоновое изображение вертикального экрана</translation>
    </message>
    <message>
        <source>Landscape background picture</source>
        <translation>Фоновое изображение горизонтального экрана</translation>
    </message>
    <message>
        <source>Puts a %1 PNG, GIF or JPEG picture behind the %2</source>
        <translation>Помещает изображение PNG, GIF или JPEG размером %1 на фон %2</translation>
    </message>
    <message>
        <source>Scales and crops a picture of any size to %1 and puts it behind the %2</source>
        <translation>Масштабирует и обрезает изображение любого размера до %1 и помещает его на фон %2</translation>
    </message>
    <message>
        <source>Takes the picture away from behind the %1</source>
        <translation>Убирает фоновое изображение %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ColorPages</name>
    <message>
        <source>%1 is now %2</source>
        <extracomment>Said to a screen reader: a colour&apos;s name (%1) and its new value (%2, hexadecimal RRGGBB).</extracomment>
        <translation>%1 теперь %2</translation>
    </message>
    <message numerus="yes">
        <source>%n colours changed</source>
        <extracomment>Said to a screen reader when one step (a scheme, an undo) changed several colours; %n is at least 2.</extracomment>
        <translation>
            <numerusform>Изменён %n цвет</numerusform>
            <numerusform>Изменено %n цвета</numerusform>
            <numerusform>Изменено %n цветов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::CropDialog</name>
    <message>
        <source>Choose the part of the picture</source>
        <translation>Выбор части изображения</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move it (Shift: by ten), the wheel or + and - to resize it; Enter takes it, Escape cancels</source>
        <translation>Перетащите рамку или двигайте её стрелками (Shift: по десять), колесом или + и - меняйте размер; Enter — принять, Escape — отменить</translation>
    </message>
    <message>
        <source>Allow &amp;enlarging</source>
        <extracomment>crop dialog: lets the frame be smaller than the screen</extracomment>
        <translation>Разрешить &amp;увеличение</translation>
    </message>
</context>
<context>
    <name>velmora::DocumentActions</name>
    <message>
        <source>Sony Ericsson themes (*.thm)|*.thm</source>
        <translation>Темы Sony Ericsson (*.thm)|*.thm</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>безымянный</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (в папке %2)</translation>
    </message>
    <message>
        <source>Create &amp;New</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Load Theme ...</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Открыть тему ...</translation>
    </message>
    <message>
        <source>&amp;Save Theme</source>
        <extracomment>menu: File</extracomment>
        <translation>Со&amp;хранить тему</translation>
    </message>
    <message>
        <source>Save Theme &amp;As ...</source>
        <extracomment>menu: File</extracomment>
        <translation>Сохранить тему &amp;как ...</translation>
    </message>
    <message>
        <source>&amp;Properties ...</source>
        <extracomment>menu: File</extracomment>
        <translation>С&amp;войства ...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Recent &amp;Themes</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Недавние темы</translation>
    </message>
    <message>
        <source>WARNING! The document &apos;%1&apos; has changed.</source>
        <translation>ВНИМАНИЕ! Документ «%1» был изменён.</translation>
    </message>
    <message>
        <source>All your edits will be lost if you&apos;ll continue.</source>
        <translation>Если продолжить, все изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Would you like to %1?</source>
        <translation>Вы хотите %1?</translation>
    </message>
    <message>
        <source>Press NO if you want to save edits before continue</source>
        <translation>Нажмите «Нет», если хотите сначала сохранить изменения</translation>
    </message>
    <message>
        <source>start a new theme</source>
        <translation>создать новую тему</translation>
    </message>
    <message>
        <source>load another theme</source>
        <translation>открыть другую тему</translation>
    </message>
    <message>
        <source>untitled.thm</source>
        <translation>безымянный.thm</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>Файл %1 уже существует.<byte value="xd"/>Заменить его?</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <extracomment>menu: Recent Themes</extracomment>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>%1 is open in another Velmora window. Open it here as well?</source>
        <translation>Файл %1 уже открыт в другом окне Velmora. Открыть его и здесь?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Решить позже</translation>
    </message>
    <message>
        <source>Velmora closed before these changes were saved:</source>
        <translation>Velmora была закрыта до сохранения этих изменений:</translation>
    </message>
    <message>
        <source>Last kept: %1</source>
        <translation>Последняя копия: %1</translation>
    </message>
    <message>
        <source>The recovery copy of %1 could not be read.<byte value="xd"/>It is kept as %2.</source>
        <translation>Не удалось прочитать резервную копию %1.<byte value="xd"/>Она сохранена как %2.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened.</source>
        <translation>Файл %1 был изменён другой программой после открытия.</translation>
    </message>
    <message>
        <source>Replacing it loses what the other program saved.</source>
        <translation>При замене будет потеряно то, что сохранила другая программа.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Сохранить как ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The theme can no longer be saved whole, but your colours are kept in this window: load the file again and set them there; XML Lines shows them to copy or export.</source>
        <translation>Тему больше нельзя сохранить целиком, но ваши цвета остаются в этом окне: откройте файл заново и задайте их там; Строки XML показывают их для копирования или экспорта.</translation>
    </message>
</context>
<context>
    <name>velmora::ElementListModel</name>
    <message>
        <source>Element</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Colour or file</source>
        <translation>Цвет или файл</translation>
    </message>
</context>
<context>
    <name>velmora::MaskedEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Недопустимое значение.  Нажмите Esc, чтобы отменить изменения</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить в&amp;сё</translation>
    </message>
</context>
<context>
    <name>velmora::ReadabilityView</name>
    <message>
        <source>How readable the texts of the three screens are</source>
        <translation>Насколько читаемы тексты трёх экранов</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Цвета</translation>
    </message>
    <message>
        <source>&amp;Scheme From Background</source>
        <translation>Цветовая &amp;схема по фону</translation>
    </message>
    <message>
        <source>Scheme From Background</source>
        <translation>подбор цветовой схемы по фону</translation>
    </message>
    <message>
        <source>&amp;Go to Hard-to-Read Colour</source>
        <translation>&amp;Перейти к плохо читаемому цвету</translation>
    </message>
    <message>
        <source>Click, or press %1, to go to the first colour that is hard to read</source>
        <translation>Щёлкните или нажмите %1, чтобы перейти к первому плохо читаемому цвету</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Said to a screen reader: a colour&apos;s name (%1) and what is hard to read about it (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: readable again</source>
        <extracomment>Said to a screen reader: the colour named by %1 no longer has a readability warning.</extracomment>
        <translation>%1: снова хорошо читается</translation>
    </message>
</context>
<context>
    <name>velmora::ScreenArea</name>
    <message>
        <source>Show &amp;Images</source>
        <translation>Показывать &amp;изображения</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Сохранить предпросмотр ...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Масштаб</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Portrait Preview</source>
        <translation>Вертикальный экран</translation>
    </message>
    <message>
        <source>Landscape Preview</source>
        <translation>Горизонтальный экран</translation>
    </message>
    <message>
        <source>Search Preview</source>
        <translation>Экран поиска</translation>
    </message>
    <message>
        <source>Portrait screen</source>
        <translation>Вертикальный экран</translation>
    </message>
    <message>
        <source>Landscape screen</source>
        <translation>Горизонтальный экран</translation>
    </message>
    <message>
        <source>Search screen</source>
        <translation>Экран поиска</translation>
    </message>
</context>
<context>
    <name>velmora::TAboutForm</name>
    <message>
        <source>Colours and backgrounds of the phone&apos;s media player.</source>
        <translation>Цвета и фоны медиаплеера телефона.</translation>
    </message>
    <message>
        <source>Support SonyEricsson Phones, Themes Version 4.6 and 4.7</source>
        <translation>Поддержка телефонов SonyEricsson, темы версий 4.6 и 4.7</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>О программе Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::TColorPanel</name>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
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
        <translation>Диалог выбора цвета: %1</translation>
    </message>
</context>
<context>
    <name>velmora::TMainForm</name>
    <message>
        <source>Please check the &quot;Show Images&quot; item at the View menu <byte value="xd"/>to see selected image on the display preview.</source>
        <translation>Включите пункт «Показывать изображения» в меню «Вид», <byte value="xd"/>чтобы увидеть выбранное изображение на экране предпросмотра.</translation>
    </message>
    <message>
        <source>%1: not shown in the previews</source>
        <translation>%1: не отображается в предпросмотре</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Вертикальный</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Горизонтальный</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>XML Lines</source>
        <translation>Строки XML</translation>
    </message>
    <message>
        <source>Velmora by Tessaly</source>
        <translation>Velmora от Tessaly</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>close the Velmora</source>
        <translation>закрыть Velmora</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Save Pre&amp;view of</source>
        <extracomment>menu: File</extracomment>
        <translation>Сохранить &amp;предпросмотр</translation>
    </message>
    <message>
        <source>&amp;Portrait Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>&amp;Вертикальный экран</translation>
    </message>
    <message>
        <source>&amp;Landscape Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>&amp;Горизонтальный экран</translation>
    </message>
    <message>
        <source>&amp;Search Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>Экран &amp;поиска</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <extracomment>menu: File</extracomment>
        <translation>В&amp;ыход из Velmora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Copy &amp;Portrait Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Копировать &amp;вертикальный экран</translation>
    </message>
    <message>
        <source>Copy &amp;Landscape Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Копировать &amp;горизонтальный экран</translation>
    </message>
    <message>
        <source>Copy &amp;Search Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Копировать экран по&amp;иска</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Preview &amp;All Screens...</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Предпросмотр всех экранов ...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Вертикальный</translation>
    </message>
    <message>
        <source>La&amp;ndscape</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Горизонтальный</translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <extracomment>menu: View</extracomment>
        <translation>П&amp;оиск</translation>
    </message>
    <message>
        <source>X&amp;ML Lines</source>
        <extracomment>menu: View</extracomment>
        <translation>Строки &amp;XML</translation>
    </message>
    <message>
        <source>Tessaly on the Web</source>
        <translation>Tessaly в Интернете</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>О программе ...</translation>
    </message>
    <message>
        <source>No recovery copy of the unsaved changes can be kept: %1</source>
        <translation>Не удаётся сохранить резервную копию несохранённых изменений: %1</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>цвет «%1»</translation>
    </message>
    <message>
        <source>%1 colour (%2)</source>
        <translation>цвет «%1» (%2)</translation>
    </message>
    <message>
        <source>Remove Portrait Image</source>
        <translation>удаление изображения вертикального экрана</translation>
    </message>
    <message>
        <source>Import and Fit Portrait Image</source>
        <translation>импорт с подгонкой изображения вертикального экрана</translation>
    </message>
    <message>
        <source>Import Portrait Image</source>
        <translation>импорт изображения вертикального экрана</translation>
    </message>
    <message>
        <source>Remove Landscape Image</source>
        <translation>удаление изображения горизонтального экрана</translation>
    </message>
    <message>
        <source>Import and Fit Landscape Image</source>
        <translation>импорт с подгонкой изображения горизонтального экрана</translation>
    </message>
    <message>
        <source>Import Landscape Image</source>
        <translation>импорт изображения горизонтального экрана</translation>
    </message>
    <message>
        <source>Shows the portrait screen and its colours (F5)</source>
        <translation>Показывает вертикальный экран и его цвета (F5)</translation>
    </message>
    <message>
        <source>Shows the landscape screen and its colours (F6)</source>
        <translation>Показывает горизонтальный экран и его цвета (F6)</translation>
    </message>
    <message>
        <source>Shows the search screen and its colours (F7)</source>
        <translation>Показывает экран поиска и его цвета (F7)</translation>
    </message>
    <message>
        <source>Shows the colours as lines of the theme description (F8)</source>
        <translation>Показывает цвета в виде строк описания темы (F8)</translation>
    </message>
    <message>
        <source>Portrait colours</source>
        <translation>Цвета вертикального экрана</translation>
    </message>
    <message>
        <source>Landscape colours</source>
        <translation>Цвета горизонтального экрана</translation>
    </message>
    <message>
        <source>Search colours</source>
        <translation>Цвета экрана поиска</translation>
    </message>
    <message>
        <source>XML lines</source>
        <translation>Строки XML</translation>
    </message>
    <message>
        <source>The media player&apos;s gallery list as the phone shows it upright with these colours: history bar, media line, list texts and the selected item, over the background colour or picture</source>
        <translation>Список галерей медиаплеера так, как его показывает телефон в вертикальном положении, с этими цветами: панель истории, линия галерей, тексты списка и выбранный элемент — поверх цвета или изображения фона</translation>
    </message>
    <message>
        <source>The media player playing a track as the phone shows it sideways with these colours: track texts, progress bar, play modes and the navigation wheel, over the background colour or picture</source>
        <translation>Медиаплеер во время воспроизведения трека так, как его показывает телефон в горизонтальном положении, с этими цветами: тексты трека, индикатор прогресса, режимы плеера и колесо навигации — поверх цвета или изображения фона</translation>
    </message>
    <message>
        <source>The media player&apos;s track list while the user types a search, with these colours: the selected track and the multiletter search box, over the background colour or picture</source>
        <translation>Список треков медиаплеера, пока пользователь вводит поисковый запрос, с этими цветами: выбранный трек и поле поиска по нескольким буквам — поверх цвета или изображения фона</translation>
    </message>
    <message>
        <source>%1: colours the portrait screen</source>
        <translation>%1: окрашивает вертикальный экран</translation>
    </message>
    <message>
        <source>%1: colours the landscape screen</source>
        <translation>%1: окрашивает горизонтальный экран</translation>
    </message>
    <message>
        <source>%1: colours the portrait and landscape screens</source>
        <translation>%1: окрашивает вертикальный и горизонтальный экраны</translation>
    </message>
    <message>
        <source>%1: colours the search screen</source>
        <translation>%1: окрашивает экран поиска</translation>
    </message>
    <message>
        <source>%1: colours the portrait and search screens</source>
        <translation>%1: окрашивает вертикальный экран и экран поиска</translation>
    </message>
    <message>
        <source>%1: colours the landscape and search screens</source>
        <translation>%1: окрашивает горизонтальный экран и экран поиска</translation>
    </message>
    <message>
        <source>%1: colours the portrait, landscape and search screens</source>
        <translation>%1: окрашивает вертикальный и горизонтальный экраны и экран поиска</translation>
    </message>
    <message>
        <source>All text readable</source>
        <translation>Весь текст хорошо читается</translation>
    </message>
    <message numerus="yes">
        <source>%n colour hard to read</source>
        <extracomment>The same translation as for &quot;%n colours hard to read&quot;: this one is used when the number is 1.</extracomment>
        <translation>
            <numerusform>%n трудночитаемый цвет</numerusform>
            <numerusform>%n трудночитаемых цвета</numerusform>
            <numerusform>%n трудночитаемых цветов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours hard to read</source>
        <extracomment>The same translation as for &quot;%n colour hard to read&quot;: this one is used when the number is not 1.</extracomment>
        <translation>
            <numerusform>%n трудночитаемый цвет</numerusform>
            <numerusform>%n трудночитаемых цвета</numerusform>
            <numerusform>%n трудночитаемых цветов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or the Menu key: save or copy the screen</source>
        <translation>%1 или клавиша контекстного меню: сохранить или скопировать экран</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is:<byte value="xd"/>%1</source>
        <translation>Не удалось открыть веб-браузер. Адрес страницы:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>All Elements</source>
        <translation>Все элементы</translation>
    </message>
    <message>
        <source>All &amp;Elements</source>
        <extracomment>menu: View</extracomment>
        <translation>Все &amp;элементы</translation>
    </message>
    <message>
        <source>Shows every other colour and picture of the theme (F9)</source>
        <translation>Показывает все остальные цвета и изображения темы (F9)</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Все элементы</translation>
    </message>
    <message>
        <source>Colour: %1</source>
        <translation>цвет «%1»</translation>
    </message>
    <message>
        <source>Import Picture: %1</source>
        <translation>импорт изображения «%1»</translation>
    </message>
    <message>
        <source>Import and Fit Picture: %1</source>
        <translation>импорт с подгонкой изображения «%1»</translation>
    </message>
    <message>
        <source>Revert Picture: %1</source>
        <translation>возврат изображения «%1»</translation>
    </message>
</context>
<context>
    <name>velmora::TPreviewForm</name>
    <message>
        <source>Velmora %1 - Skin Preview</source>
        <translation>Velmora %1 - Предпросмотр темы</translation>
    </message>
    <message>
        <source>Skin Preview</source>
        <translation>Предпросмотр темы</translation>
    </message>
    <message>
        <source>What you see here is the file Save Preview writes.</source>
        <translation>Здесь показано то, что команда «Сохранить предпросмотр» запишет в файл.</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Сохранить предпросмотр ...</translation>
    </message>
    <message>
        <source>Show Images</source>
        <translation>Показывать изображения</translation>
    </message>
    <message>
        <source>Save Preview ...</source>
        <translation>Сохранить предпросмотр ...</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Закрыть предпросмотр</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Формат изображения:</translation>
    </message>
    <message>
        <source>JPEG Options</source>
        <translation>Параметры JPEG</translation>
    </message>
    <message>
        <source>JPEG Quality:</source>
        <translation>Качество JPEG:</translation>
    </message>
    <message>
        <source>PNG Options</source>
        <translation>Параметры PNG</translation>
    </message>
    <message>
        <source>Transparent Image</source>
        <translation>Прозрачное изображение</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Формат изображения</translation>
    </message>
    <message>
        <source>JPEG quality in percent</source>
        <translation>Качество JPEG в процентах</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>Качество JPEG</translation>
    </message>
    <message>
        <source>Colour dialog for the background colour</source>
        <translation>Диалог выбора цвета фона</translation>
    </message>
    <message>
        <source>The colour under the screens of a picture without transparency</source>
        <translation>Цвет под экранами на изображении без прозрачности</translation>
    </message>
    <message>
        <source>Skin preview</source>
        <translation>Предпросмотр темы</translation>
    </message>
    <message>
        <source>Background colour, %1</source>
        <translation>Цвет фона, %1</translation>
    </message>
    <message>
        <source>1 to 100; %1 and %2 change it by 1, %3 and %4 by 10</source>
        <translation>От 1 до 100; клавиши %1 и %2 изменяют значение на 1, %3 и %4 — на 10</translation>
    </message>
    <message>
        <source>%1 or %2 opens the colour dialog</source>
        <translation>%1 или %2 открывает диалог выбора цвета</translation>
    </message>
    <message>
        <source>The portrait and search screens side by side and the landscape screen below them, as Save Preview writes them; %1 or the Menu key opens the window&apos;s menu</source>
        <translation>Вертикальный экран и экран поиска рядом, а под ними горизонтальный экран — так, как их записывает команда «Сохранить предпросмотр»; %1 или клавиша контекстного меню открывает меню окна</translation>
    </message>
    <message>
        <source>Show Images (%1)</source>
        <translation>Показывать изображения (%1)</translation>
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
        <translation>Свойства темы</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(не сохранено)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Полный путь:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Используется</translation>
    </message>
    <message>
        <source>theme description</source>
        <translation>описание темы</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Общий размер:</translation>
    </message>
    <message>
        <source>Files in the theme</source>
        <translation>Файлы темы</translation>
    </message>
    <message>
        <source>Portrait background picture</source>
        <translation>Фоновое изображение вертикального экрана</translation>
    </message>
    <message>
        <source>Landscape background picture</source>
        <translation>Фоновое изображение горизонтального экрана</translation>
    </message>
</context>
<context>
    <name>velmora::XmlLinesPage</name>
    <message>
        <source>&amp;Export XML Lines ...</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Экспорт строк XML ...</translation>
    </message>
    <message>
        <source>Copy &amp;XML Lines</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Копировать строки &amp;XML</translation>
    </message>
    <message>
        <source>Save As XML File ...</source>
        <translation>Сохранить как файл XML ...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <extracomment>menu: XML Lines Context</extracomment>
        <translation>Выделить в&amp;сё</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Копировать выделенное в буфер обмена</translation>
    </message>
    <message>
        <source>Copy All to Clipboard</source>
        <translation>Копировать всё в буфер обмена</translation>
    </message>
    <message>
        <source>Save to &amp;XML</source>
        <extracomment>menu: XML Lines Context</extracomment>
        <translation>Сохранить в &amp;XML</translation>
    </message>
    <message>
        <source>XML lines</source>
        <translation>Строки XML</translation>
    </message>
    <message>
        <source>One line for each media player colour, as it stands in the theme</source>
        <translation>По одной строке на каждый цвет медиаплеера — в том виде, в каком он записан в теме</translation>
    </message>
    <message>
        <source>Saves the XML lines as a text file</source>
        <translation>Сохраняет строки XML в текстовый файл</translation>
    </message>
    <message>
        <source>Copies the XML lines to the clipboard</source>
        <translation>Копирует строки XML в буфер обмена</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>безымянный</translation>
    </message>
</context>
</TS>
