<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ColorTips</name>
    <message>
        <source>%1: %2, not shown in the previews</source>
        <translation>%1: %2, não aparece nas visualizações</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait screen</source>
        <translation>%1: %2, na tela retrato</translation>
    </message>
    <message>
        <source>%1: %2, on the landscape screen</source>
        <translation>%1: %2, na tela paisagem</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait and landscape screens</source>
        <translation>%1: %2, nas telas retrato e paisagem</translation>
    </message>
    <message>
        <source>%1: %2, on the search screen</source>
        <translation>%1: %2, na tela de pesquisa</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait and search screens</source>
        <translation>%1: %2, nas telas retrato e de pesquisa</translation>
    </message>
    <message>
        <source>%1: %2, on the landscape and search screens</source>
        <translation>%1: %2, nas telas paisagem e de pesquisa</translation>
    </message>
    <message>
        <source>%1: %2, on the portrait, landscape and search screens</source>
        <translation>%1: %2, nas telas retrato, paisagem e de pesquisa</translation>
    </message>
    <message>
        <source>%1 or %2 opens the colour dialog</source>
        <translation>%1 ou %2 abre a caixa de diálogo de cor</translation>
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
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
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
        <translation>Fundo de mídia</translation>
    </message>
    <message>
        <source>Media background search</source>
        <translation>Fundo de mídia da pesquisa</translation>
    </message>
    <message>
        <source>Media icon</source>
        <translation>Ícone de mídia</translation>
    </message>
    <message>
        <source>Media text</source>
        <translation>Texto de mídia</translation>
    </message>
    <message>
        <source>Media text background</source>
        <translation>Fundo do texto de mídia</translation>
    </message>
    <message>
        <source>Media highlight icon</source>
        <translation>Ícone de destaque de mídia</translation>
    </message>
    <message>
        <source>Media highlight text</source>
        <translation>Texto de destaque de mídia</translation>
    </message>
    <message>
        <source>Media highlight text background</source>
        <translation>Fundo do texto de destaque de mídia</translation>
    </message>
    <message>
        <source>Media multiletter search</source>
        <translation>Pesquisa por várias letras de mídia</translation>
    </message>
    <message>
        <source>Media history bar</source>
        <translation>Barra de histórico de mídia</translation>
    </message>
    <message>
        <source>Media line</source>
        <translation>Linha de mídia</translation>
    </message>
    <message>
        <source>Media particle</source>
        <translation>Partícula de mídia</translation>
    </message>
    <message>
        <source>Media walkman icon</source>
        <translation>Ícone do Walkman de mídia</translation>
    </message>
    <message>
        <source>Media walkman highlight</source>
        <translation>Destaque do Walkman de mídia</translation>
    </message>
    <message>
        <source>Media walkman particle</source>
        <translation>Partícula do Walkman de mídia</translation>
    </message>
    <message>
        <source>Media progressbar background</source>
        <translation>Fundo da barra de progresso de mídia</translation>
    </message>
    <message>
        <source>Media progressbar</source>
        <translation>Barra de progresso de mídia</translation>
    </message>
    <message>
        <source>Media progressbar buffer</source>
        <translation>Buffer da barra de progresso de mídia</translation>
    </message>
    <message>
        <source>Media wheel icon</source>
        <translation>Ícone da roda de mídia</translation>
    </message>
    <message>
        <source>Media walkman state icon</source>
        <translation>Ícone de estado do Walkman de mídia</translation>
    </message>
    <message>
        <source>Media walkman mode icon</source>
        <translation>Ícone de modo do Walkman de mídia</translation>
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
        <translation>ERRO. O formato do arquivo não é suportado<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please<byte value="xd"/>This picture is %2 pixels: Import and Fit Image ... scales and crops a picture of any size to fill the screen.</source>
        <translation>ERRO! As dimensões da imagem devem ser de %1 pixels.<byte value="xd"/>Escolha o arquivo correto, por favor<byte value="xd"/>Esta imagem tem %2 pixels: Importar e ajustar imagem ... redimensiona e recorta uma imagem de qualquer tamanho para preencher a tela.</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please</source>
        <translation>ERRO! As dimensões da imagem devem ser de %1 pixels.<byte value="xd"/>Escolha o arquivo correto, por favor</translation>
    </message>
    <message>
        <source>No XML in the theme file %1</source>
        <translation>Não há XML no arquivo de tema %1</translation>
    </message>
    <message>
        <source>Error in XML file %1</source>
        <translation>Erro no arquivo XML %1</translation>
    </message>
    <message>
        <source>You&apos;re trying to load the theme version %1<byte value="xd"/>The Velmora supports themes ver 4.6 and ver 4.7 only. </source>
        <translation>Você está tentando abrir um tema da versão %1<byte value="xd"/>O Velmora suporta apenas temas das versões 4.6 e 4.7. </translation>
    </message>
    <message>
        <source>Error in theme file %1</source>
        <translation>Erro no arquivo de tema %1</translation>
    </message>
    <message>
        <source>The theme file ends inside the file %1.<byte value="xd"/>That file could not be read and is missing from the theme.</source>
        <translation>O arquivo de tema termina no meio do arquivo %1.<byte value="xd"/>Esse arquivo não pôde ser lido e está faltando no tema.</translation>
    </message>
    <message>
        <source>The theme file %1 ends inside the file %2.<byte value="xd"/>That file could not be read and is missing from the theme.</source>
        <translation>O arquivo de tema %1 termina no meio do arquivo %2.<byte value="xd"/>Esse arquivo não pôde ser lido e está faltando no tema.</translation>
    </message>
    <message>
        <source>The theme file %1 is too large: %2 bytes, more than 1 GB.<byte value="xd"/>It was not read.</source>
        <translation>O arquivo de tema %1 é grande demais: %2 bytes, mais de 1 GB.<byte value="xd"/>Ele não foi lido.</translation>
    </message>
    <message>
        <source>ERROR. The file is too large for a background picture (more than 256 MB)<byte value="xd"/>%1</source>
        <translation>ERRO. O arquivo é grande demais para uma imagem de fundo (mais de 256 MB)<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR. The file name is too long to be stored in the theme<byte value="xd"/>%1</source>
        <translation>ERRO. O nome do arquivo é longo demais para ser armazenado no tema<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura do fluxo</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de gravação do fluxo</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Não foi possível gravar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Invalid GIF picture: %1</source>
        <translation>Imagem GIF inválida: %1</translation>
    </message>
    <message>
        <source>Invalid JPEG picture: the file is empty</source>
        <translation>Imagem JPEG inválida: o arquivo está vazio</translation>
    </message>
    <message>
        <source>Invalid JPEG picture: %1</source>
        <translation>Imagem JPEG inválida: %1</translation>
    </message>
    <message>
        <source>Cannot write JPEG picture: %1</source>
        <translation>Não foi possível gravar a imagem JPEG: %1</translation>
    </message>
    <message>
        <source>The picture %1 has no pixels</source>
        <translation>A imagem %1 não tem pixels</translation>
    </message>
    <message>
        <source>Invalid PNG picture: %1</source>
        <translation>Imagem PNG inválida: %1</translation>
    </message>
    <message>
        <source>There is no theme to save</source>
        <translation>Não há tema para salvar</translation>
    </message>
    <message>
        <source>There is no preview picture to save</source>
        <translation>Não há imagem de visualização para salvar</translation>
    </message>
    <message>
        <source>ERROR. Velmora cannot read %1, so it can only be replaced by a file with the same extension<byte value="xd"/>%2</source>
        <translation>ERRO. O Velmora não consegue ler %1, então ele só pode ser substituído por um arquivo com a mesma extensão<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>ERROR! Image dimensions must be %1 pixels.<byte value="xd"/>Choose the correct file, please<byte value="xd"/>This picture is %2 pixels: Import and Fit scales and crops a picture of any size to the size of the one it replaces.</source>
        <translation>ERRO! As dimensões da imagem devem ser de %1 pixels.<byte value="xd"/>Escolha o arquivo correto, por favor<byte value="xd"/>Esta imagem tem %2 pixels: Importar e ajustar redimensiona e recorta uma imagem de qualquer tamanho para o tamanho da imagem que ela substitui.</translation>
    </message>
    <message>
        <source>ERROR. The file is too large for a theme picture (more than 256 MB)<byte value="xd"/>%1</source>
        <translation>ERRO. O arquivo é grande demais para uma imagem do tema (mais de 256 MB)<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ERROR. A picture cannot be stored under a name ending in .xml<byte value="xd"/>%1</source>
        <translation>ERRO. Uma imagem não pode ser armazenada com um nome terminado em .xml<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The theme file is damaged at the file %1.<byte value="xd"/>That file and the files after it could not be read and are missing from the theme.</source>
        <translation>O arquivo de tema está danificado no arquivo %1.<byte value="xd"/>Esse arquivo e os seguintes não puderam ser lidos e estão faltando no tema.</translation>
    </message>
    <message>
        <source>The theme file %1 is damaged at the file %2.<byte value="xd"/>That file and the files after it could not be read and are missing from the theme.</source>
        <translation>O arquivo de tema %1 está danificado no arquivo %2.<byte value="xd"/>Esse arquivo e os seguintes não puderam ser lidos e estão faltando no tema.</translation>
    </message>
    <message>
        <source>The theme description %1 is inside a folder of the theme file.<byte value="xd"/>A phone looks for it at the top of the theme file.</source>
        <translation>A descrição do tema %1 está dentro de uma pasta do arquivo de tema.<byte value="xd"/>Um telefone a procura no nível superior do arquivo de tema.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>PanelTable</name>
    <message>
        <source>Changing this can takes no effects at the actual phone</source>
        <translation>Alterar esta cor pode não ter efeito no telefone real</translation>
    </message>
    <message>
        <source>Media player background</source>
        <translation>Fundo do reprodutor de mídia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>History bar</source>
        <translation>Barra de histórico</translation>
    </message>
    <message>
        <source>Media line</source>
        <translation>Linha de mídia</translation>
    </message>
    <message>
        <source>Default gallery</source>
        <translation>Galeria padrão</translation>
    </message>
    <message>
        <source>All galleries</source>
        <translation>Todas as galerias</translation>
    </message>
    <message>
        <source>Default is the &quot;Photos&quot; gallery for Cyber-shot, &quot;Music&quot; for Walkman etc.</source>
        <translation>A galeria padrão é a &quot;Photos&quot; no Cyber-shot, a &quot;Music&quot; no Walkman etc.</translation>
    </message>
    <message>
        <source>Media player text color</source>
        <translation>Cor do texto do reprodutor de mídia</translation>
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
        <translation>Item selecionado</translation>
    </message>
    <message>
        <source>Navigation wheel</source>
        <translation>Roda de navegação</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>Player modes (equalizer, shuffle, loop)</source>
        <translation>Modos do reprodutor (equalizador, aleatório, repetição)</translation>
    </message>
    <message>
        <source>Player state icons</source>
        <translation>Ícones de estado do reprodutor</translation>
    </message>
    <message>
        <source>Selected track</source>
        <translation>Faixa selecionada</translation>
    </message>
    <message>
        <source>Multiletter search</source>
        <translation>Pesquisa por várias letras</translation>
    </message>
    <message>
        <source>Flying bubbles</source>
        <translation>Bolhas flutuantes</translation>
    </message>
    <message>
        <source>Media galleries&apos; icons color</source>
        <translation>Cor dos ícones das galerias de mídia</translation>
    </message>
    <message>
        <source>List items</source>
        <translation>Itens da lista</translation>
    </message>
    <message>
        <source>Walkman icon</source>
        <translation>Ícone do Walkman</translation>
    </message>
</context>
<context>
    <name>Readability</name>
    <message>
        <source>Hard to read on the portrait screen: contrast %1, needs %2</source>
        <translation>Difícil de ler na tela retrato: contraste %1, precisa de %2</translation>
    </message>
    <message>
        <source>Hard to read on the landscape screen: contrast %1, needs %2</source>
        <translation>Difícil de ler na tela paisagem: contraste %1, precisa de %2</translation>
    </message>
    <message>
        <source>Hard to read on the search screen: contrast %1, needs %2</source>
        <translation>Difícil de ler na tela de pesquisa: contraste %1, precisa de %2</translation>
    </message>
    <message>
        <source>No colour makes these readable; the scheme keeps the best it found:</source>
        <translation>Nenhuma cor deixa estes elementos legíveis; o esquema mantém a melhor que encontrou:</translation>
    </message>
    <message>
        <source>%1, on the portrait screen: contrast %2, needs %3</source>
        <extracomment>%1 is the name of a colour, as its panel shows it.</extracomment>
        <translation>%1, na tela retrato: contraste %2, precisa de %3</translation>
    </message>
    <message>
        <source>%1, on the landscape screen: contrast %2, needs %3</source>
        <translation>%1, na tela paisagem: contraste %2, precisa de %3</translation>
    </message>
    <message>
        <source>%1, on the search screen: contrast %2, needs %3</source>
        <translation>%1, na tela de pesquisa: contraste %2, precisa de %3</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>It is shorter than when it was opened</source>
        <translation>Ele está menor do que quando foi aberto.</translation>
    </message>
    <message>
        <source>It was changed by another program after it was opened</source>
        <translation>Ele foi alterado por outro programa depois de aberto.</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>o arquivo não contém nenhuma imagem</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está truncado</translation>
    </message>
    <message>
        <source>the picture data is damaged</source>
        <translation>os dados da imagem estão danificados</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>memória insuficiente para a imagem</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>a imagem é grande demais</translation>
    </message>
    <message>
        <source>this kind of JPEG picture is not supported</source>
        <translation>este tipo de imagem JPEG não é suportado</translation>
    </message>
    <message>
        <source>the PNG signature is incomplete</source>
        <translation>a assinatura PNG está incompleta</translation>
    </message>
    <message>
        <source>the file is too short for the picture it declares</source>
        <translation>o arquivo é curto demais para a imagem que declara</translation>
    </message>
    <message>
        <source>a chunk is longer than the format allows</source>
        <translation>um bloco é maior do que o formato permite</translation>
    </message>
    <message>
        <source>invalid chunk checksum</source>
        <translation>soma de verificação de bloco inválida</translation>
    </message>
    <message>
        <source>the image data ends too early</source>
        <translation>os dados da imagem terminam cedo demais</translation>
    </message>
    <message>
        <source>invalid scanline filter</source>
        <translation>filtro de linha inválido</translation>
    </message>
    <message>
        <source>unsupported colour type</source>
        <translation>tipo de cor não suportado</translation>
    </message>
    <message>
        <source>invalid chunk length</source>
        <translation>comprimento de bloco inválido</translation>
    </message>
    <message>
        <source>invalid chunk position</source>
        <translation>posição de bloco inválida</translation>
    </message>
    <message>
        <source>there is no image data</source>
        <translation>não há dados de imagem</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>not a tar archive</source>
        <translation>não é um arquivo TAR</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>o arquivo TAR não contém nenhum arquivo</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings in %1 could not be read: Velmora uses its defaults.</source>
        <translation>Não foi possível ler as configurações em %1: o Velmora usará os valores padrão.</translation>
    </message>
    <message>
        <source>The settings in %1 could not be written: changes to them are not kept.</source>
        <translation>Não foi possível gravar as configurações em %1: as alterações nelas não serão mantidas.</translation>
    </message>
</context>
<context>
    <name>velmora::AllElementsPage</name>
    <message>
        <source>All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif</source>
        <translation>Todos os arquivos de imagem suportados|*.png;*.jpg;*.jpeg;*.gif|Arquivos PNG (*.png)|*.png|Arquivos JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Arquivos GIF (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Filter the elements</source>
        <translation>Filtrar os elementos</translation>
    </message>
    <message>
        <source>Shows only the elements whose names hold this text</source>
        <translation>Mostra apenas os elementos cujo nome contém este texto</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Every other colour and picture of the theme, grouped by the first word of the element&apos;s name</source>
        <translation>Todas as outras cores e imagens do tema, agrupadas pela primeira palavra do nome do elemento</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Import ...</source>
        <translation>Importar ...</translation>
    </message>
    <message>
        <source>Import and Fit ...</source>
        <translation>Importar e ajustar ...</translation>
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
        <translation>Substitui a imagem por um arquivo do mesmo tamanho ou, quando o Velmora não consegue exibi-la, do mesmo tipo</translation>
    </message>
    <message>
        <source>Scales and crops a picture of any size to the size of this one and puts it in its place</source>
        <translation>Redimensiona e recorta uma imagem de qualquer tamanho para o tamanho desta e a coloca em seu lugar</translation>
    </message>
    <message>
        <source>Saves the element&apos;s file as it is in the theme</source>
        <translation>Salva o arquivo do elemento como está no tema</translation>
    </message>
    <message>
        <source>Brings back the file the theme was opened with</source>
        <translation>Traz de volta o arquivo com que o tema foi aberto</translation>
    </message>
    <message>
        <source>This theme has no other elements with a colour or a picture.</source>
        <translation>Este tema não tem outros elementos com uma cor ou uma imagem.</translation>
    </message>
    <message>
        <source>Choose an element in the list to change its colour or picture.</source>
        <translation>Escolha um elemento na lista para alterar sua cor ou imagem.</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Cor: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>%1x%2 pixels, %3</source>
        <translation>%1x%2 pixels, %3</translation>
    </message>
    <message>
        <source>%1, a file Velmora cannot show</source>
        <translation>%1, um arquivo que o Velmora não consegue exibir</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>Imagem: %1</translation>
    </message>
    <message>
        <source>All files|*</source>
        <translation>Todos os arquivos|*</translation>
    </message>
    <message>
        <source>Files of the same kind (*%1)|*%1</source>
        <translation>Arquivos do mesmo tipo (*%1)|*%1</translation>
    </message>
</context>
<context>
    <name>velmora::BackgroundPage</name>
    <message>
        <source>All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif</source>
        <translation>Todos os arquivos de imagem suportados|*.png;*.jpg;*.jpeg;*.gif|Arquivos PNG (*.png)|*.png|Arquivos JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Arquivos GIF (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>MediaPlayer Portrait View (240x320)</source>
        <translation>Tela retrato do reprodutor de mídia (240x320)</translation>
    </message>
    <message>
        <source>MediaPlayer Landscape View (320x240)</source>
        <translation>Tela paisagem do reprodutor de mídia (320x240)</translation>
    </message>
    <message>
        <source>File: (No image)</source>
        <translation>Arquivo: (nenhuma imagem)</translation>
    </message>
    <message>
        <source>Import Image ...</source>
        <translation>Importar imagem ...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Import and Fit Image ...</source>
        <translation>Importar e ajustar imagem ...</translation>
    </message>
    <message>
        <source>portrait and search screens</source>
        <translation>as telas retrato e de pesquisa</translation>
    </message>
    <message>
        <source>landscape screen</source>
        <translation>a tela paisagem</translation>
    </message>
    <message>
        <source>Portrait background picture</source>
        <translation>Imagem de fundo retrato</translation>
    </message>
    <message>
        <source>Landscape background picture</source>
        <translation>Imagem de fundo paisagem</translation>
    </message>
    <message>
        <source>Puts a %1 PNG, GIF or JPEG picture behind the %2</source>
        <translation>Usa uma imagem PNG, GIF ou JPEG de %1 como fundo para %2</translation>
    </message>
    <message>
        <source>Scales and crops a picture of any size to %1 and puts it behind the %2</source>
        <translation>Redimensiona e recorta uma imagem de qualquer tamanho para %1 e a usa como fundo para %2</translation>
    </message>
    <message>
        <source>Takes the picture away from behind the %1</source>
        <translation>Remove a imagem usada como fundo para %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ColorPages</name>
    <message>
        <source>%1 is now %2</source>
        <extracomment>Said to a screen reader: a colour&apos;s name (%1) and its new value (%2, hexadecimal RRGGBB).</extracomment>
        <translation>%1 agora é %2</translation>
    </message>
    <message numerus="yes">
        <source>%n colours changed</source>
        <extracomment>Said to a screen reader when one step (a scheme, an undo) changed several colours; %n is at least 2.</extracomment>
        <translation>
            <numerusform>%n cor alterada</numerusform>
            <numerusform>%n cores alteradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::CropDialog</name>
    <message>
        <source>Choose the part of the picture</source>
        <translation>Escolher a parte da imagem</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move it (Shift: by ten), the wheel or + and - to resize it; Enter takes it, Escape cancels</source>
        <translation>Arraste a moldura ou mova-a com as setas (Shift: de dez em dez), mude o tamanho com a roda ou com + e -; Enter aceita, Esc cancela</translation>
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
        <translation>Temas Sony Ericsson (*.thm)|*.thm</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (em %2)</translation>
    </message>
    <message>
        <source>Create &amp;New</source>
        <extracomment>menu: File</extracomment>
        <translation>Criar &amp;novo</translation>
    </message>
    <message>
        <source>&amp;Load Theme ...</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Abrir tema ...</translation>
    </message>
    <message>
        <source>&amp;Save Theme</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Salvar tema</translation>
    </message>
    <message>
        <source>Save Theme &amp;As ...</source>
        <extracomment>menu: File</extracomment>
        <translation>Salvar tema c&amp;omo ...</translation>
    </message>
    <message>
        <source>&amp;Properties ...</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Propriedades ...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>menu: Edit</extracomment>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Recent &amp;Themes</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Temas recentes</translation>
    </message>
    <message>
        <source>WARNING! The document &apos;%1&apos; has changed.</source>
        <translation>ATENÇÃO! O documento &quot;%1&quot; foi alterado.</translation>
    </message>
    <message>
        <source>All your edits will be lost if you&apos;ll continue.</source>
        <translation>Todas as suas alterações serão perdidas se você continuar.</translation>
    </message>
    <message>
        <source>Would you like to %1?</source>
        <translation>Deseja %1?</translation>
    </message>
    <message>
        <source>Press NO if you want to save edits before continue</source>
        <translation>Clique em NÃO se quiser salvar as alterações antes de continuar</translation>
    </message>
    <message>
        <source>start a new theme</source>
        <translation>iniciar um novo tema</translation>
    </message>
    <message>
        <source>load another theme</source>
        <translation>abrir outro tema</translation>
    </message>
    <message>
        <source>untitled.thm</source>
        <translation>sem título.thm</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 já existe.<byte value="xd"/>Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <extracomment>menu: Recent Themes</extracomment>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>%1 is open in another Velmora window. Open it here as well?</source>
        <translation>%1 está aberto em outra janela do Velmora. Abrir aqui também?</translation>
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
        <translation>Decidir depois</translation>
    </message>
    <message>
        <source>Velmora closed before these changes were saved:</source>
        <translation>O Velmora foi fechado antes de estas alterações serem salvas:</translation>
    </message>
    <message>
        <source>Last kept: %1</source>
        <translation>Última cópia: %1</translation>
    </message>
    <message>
        <source>The recovery copy of %1 could not be read.<byte value="xd"/>It is kept as %2.</source>
        <translation>Não foi possível ler a cópia de recuperação de %1.<byte value="xd"/>Ela foi mantida como %2.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened.</source>
        <translation>%1 foi alterado por outro programa depois de aberto.</translation>
    </message>
    <message>
        <source>Replacing it loses what the other program saved.</source>
        <translation>Ao substituí-lo, perde-se o que o outro programa salvou.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Salvar como ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The theme can no longer be saved whole, but your colours are kept in this window: load the file again and set them there; XML Lines shows them to copy or export.</source>
        <translation>O tema não pode mais ser salvo por inteiro, mas suas cores continuam nesta janela: carregue o arquivo de novo e defina-as lá; Linhas XML as mostra para copiar ou exportar.</translation>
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
        <translation>Cor ou arquivo</translation>
    </message>
</context>
<context>
    <name>velmora::MaskedEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Valor de entrada inválido.  Use a tecla Esc para descartar as alterações</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>menu: Edit Context</extracomment>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
</context>
<context>
    <name>velmora::ReadabilityView</name>
    <message>
        <source>How readable the texts of the three screens are</source>
        <translation>Quão legíveis são os textos das três telas</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Cores</translation>
    </message>
    <message>
        <source>&amp;Scheme From Background</source>
        <translation>&amp;Esquema de cores da imagem de fundo</translation>
    </message>
    <message>
        <source>Scheme From Background</source>
        <translation>Esquema de cores da imagem de fundo</translation>
    </message>
    <message>
        <source>&amp;Go to Hard-to-Read Colour</source>
        <translation>&amp;Ir para a cor difícil de ler</translation>
    </message>
    <message>
        <source>Click, or press %1, to go to the first colour that is hard to read</source>
        <translation>Clique ou pressione %1 para ir para a primeira cor difícil de ler</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Said to a screen reader: a colour&apos;s name (%1) and what is hard to read about it (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: readable again</source>
        <extracomment>Said to a screen reader: the colour named by %1 no longer has a readability warning.</extracomment>
        <translation>%1: legível novamente</translation>
    </message>
</context>
<context>
    <name>velmora::ScreenArea</name>
    <message>
        <source>Show &amp;Images</source>
        <translation>Mostrar &amp;imagens</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Salvar visualização ...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>Portrait Preview</source>
        <translation>Visualização retrato</translation>
    </message>
    <message>
        <source>Landscape Preview</source>
        <translation>Visualização paisagem</translation>
    </message>
    <message>
        <source>Search Preview</source>
        <translation>Visualização de pesquisa</translation>
    </message>
    <message>
        <source>Portrait screen</source>
        <translation>Tela retrato</translation>
    </message>
    <message>
        <source>Landscape screen</source>
        <translation>Tela paisagem</translation>
    </message>
    <message>
        <source>Search screen</source>
        <translation>Tela de pesquisa</translation>
    </message>
</context>
<context>
    <name>velmora::TAboutForm</name>
    <message>
        <source>Colours and backgrounds of the phone&apos;s media player.</source>
        <translation>Cores e imagens de fundo do reprodutor de mídia do telefone.</translation>
    </message>
    <message>
        <source>Support SonyEricsson Phones, Themes Version 4.6 and 4.7</source>
        <translation>Suporta telefones SonyEricsson, temas das versões 4.6 e 4.7</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Sobre o Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::TColorPanel</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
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
        <translation>Caixa de diálogo de cor para %1</translation>
    </message>
</context>
<context>
    <name>velmora::TMainForm</name>
    <message>
        <source>Please check the &quot;Show Images&quot; item at the View menu <byte value="xd"/>to see selected image on the display preview.</source>
        <translation>Marque o item &quot;Mostrar imagens&quot; no menu Exibir <byte value="xd"/>para ver a imagem selecionada na visualização da tela.</translation>
    </message>
    <message>
        <source>%1: not shown in the previews</source>
        <translation>%1: não aparece nas visualizações</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>XML Lines</source>
        <translation>Linhas XML</translation>
    </message>
    <message>
        <source>Velmora by Tessaly</source>
        <translation>Velmora, por Tessaly</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>close the Velmora</source>
        <translation>fechar o Velmora</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Save Pre&amp;view of</source>
        <extracomment>menu: File</extracomment>
        <translation>Salvar &amp;visualização da</translation>
    </message>
    <message>
        <source>&amp;Portrait Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>Tela &amp;retrato</translation>
    </message>
    <message>
        <source>&amp;Landscape Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>Tela &amp;paisagem</translation>
    </message>
    <message>
        <source>&amp;Search Screen</source>
        <extracomment>menu: Save Preview of</extracomment>
        <translation>Tela de pe&amp;squisa</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <extracomment>menu: File</extracomment>
        <translation>Sai&amp;r do Velmora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Copy &amp;Portrait Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Copiar visualização re&amp;trato</translation>
    </message>
    <message>
        <source>Copy &amp;Landscape Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Copiar visualização &amp;paisagem</translation>
    </message>
    <message>
        <source>Copy &amp;Search Preview</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Copiar visualização de pe&amp;squisa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>menu: Menu Bar</extracomment>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Preview &amp;All Screens...</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Visualizar todas as telas ...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Retrato</translation>
    </message>
    <message>
        <source>La&amp;ndscape</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Paisagem</translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <extracomment>menu: View</extracomment>
        <translation>Pe&amp;squisa</translation>
    </message>
    <message>
        <source>X&amp;ML Lines</source>
        <extracomment>menu: View</extracomment>
        <translation>&amp;Linhas XML</translation>
    </message>
    <message>
        <source>Tessaly on the Web</source>
        <translation>Tessaly na Web</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Sobre ...</translation>
    </message>
    <message>
        <source>No recovery copy of the unsaved changes can be kept: %1</source>
        <translation>Não é possível manter uma cópia de recuperação das alterações não salvas: %1</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Cor: %1</translation>
    </message>
    <message>
        <source>%1 colour (%2)</source>
        <translation>Cor: %1 (%2)</translation>
    </message>
    <message>
        <source>Remove Portrait Image</source>
        <translation>Remover imagem retrato</translation>
    </message>
    <message>
        <source>Import and Fit Portrait Image</source>
        <translation>Importar e ajustar imagem retrato</translation>
    </message>
    <message>
        <source>Import Portrait Image</source>
        <translation>Importar imagem retrato</translation>
    </message>
    <message>
        <source>Remove Landscape Image</source>
        <translation>Remover imagem paisagem</translation>
    </message>
    <message>
        <source>Import and Fit Landscape Image</source>
        <translation>Importar e ajustar imagem paisagem</translation>
    </message>
    <message>
        <source>Import Landscape Image</source>
        <translation>Importar imagem paisagem</translation>
    </message>
    <message>
        <source>Shows the portrait screen and its colours (F5)</source>
        <translation>Mostra a tela retrato e suas cores (F5)</translation>
    </message>
    <message>
        <source>Shows the landscape screen and its colours (F6)</source>
        <translation>Mostra a tela paisagem e suas cores (F6)</translation>
    </message>
    <message>
        <source>Shows the search screen and its colours (F7)</source>
        <translation>Mostra a tela de pesquisa e suas cores (F7)</translation>
    </message>
    <message>
        <source>Shows the colours as lines of the theme description (F8)</source>
        <translation>Mostra as cores como linhas da descrição do tema (F8)</translation>
    </message>
    <message>
        <source>Portrait colours</source>
        <translation>Cores da tela retrato</translation>
    </message>
    <message>
        <source>Landscape colours</source>
        <translation>Cores da tela paisagem</translation>
    </message>
    <message>
        <source>Search colours</source>
        <translation>Cores da tela de pesquisa</translation>
    </message>
    <message>
        <source>XML lines</source>
        <translation>Linhas XML</translation>
    </message>
    <message>
        <source>The media player&apos;s gallery list as the phone shows it upright with these colours: history bar, media line, list texts and the selected item, over the background colour or picture</source>
        <translation>A lista de galerias do reprodutor de mídia como o telefone a mostra na vertical, com estas cores: barra de histórico, linha de mídia, textos da lista e o item selecionado, sobre a cor ou imagem de fundo</translation>
    </message>
    <message>
        <source>The media player playing a track as the phone shows it sideways with these colours: track texts, progress bar, play modes and the navigation wheel, over the background colour or picture</source>
        <translation>O reprodutor de mídia tocando uma faixa como o telefone o mostra na horizontal, com estas cores: textos da faixa, barra de progresso, modos de reprodução e a roda de navegação, sobre a cor ou imagem de fundo</translation>
    </message>
    <message>
        <source>The media player&apos;s track list while the user types a search, with these colours: the selected track and the multiletter search box, over the background colour or picture</source>
        <translation>A lista de faixas do reprodutor de mídia enquanto o usuário digita uma pesquisa, com estas cores: a faixa selecionada e a caixa de pesquisa por várias letras, sobre a cor ou imagem de fundo</translation>
    </message>
    <message>
        <source>%1: colours the portrait screen</source>
        <translation>%1: colore a tela retrato</translation>
    </message>
    <message>
        <source>%1: colours the landscape screen</source>
        <translation>%1: colore a tela paisagem</translation>
    </message>
    <message>
        <source>%1: colours the portrait and landscape screens</source>
        <translation>%1: colore as telas retrato e paisagem</translation>
    </message>
    <message>
        <source>%1: colours the search screen</source>
        <translation>%1: colore a tela de pesquisa</translation>
    </message>
    <message>
        <source>%1: colours the portrait and search screens</source>
        <translation>%1: colore as telas retrato e de pesquisa</translation>
    </message>
    <message>
        <source>%1: colours the landscape and search screens</source>
        <translation>%1: colore as telas paisagem e de pesquisa</translation>
    </message>
    <message>
        <source>%1: colours the portrait, landscape and search screens</source>
        <translation>%1: colore as telas retrato, paisagem e de pesquisa</translation>
    </message>
    <message>
        <source>All text readable</source>
        <translation>Todo o texto está legível</translation>
    </message>
    <message numerus="yes">
        <source>%n colour hard to read</source>
        <extracomment>The same translation as for &quot;%n colours hard to read&quot;: this one is used when the number is 1.</extracomment>
        <translation>
            <numerusform>%n cor difícil de ler</numerusform>
            <numerusform>%n cores difíceis de ler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours hard to read</source>
        <extracomment>The same translation as for &quot;%n colour hard to read&quot;: this one is used when the number is not 1.</extracomment>
        <translation>
            <numerusform>%n cor difícil de ler</numerusform>
            <numerusform>%n cores difíceis de ler</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or the Menu key: save or copy the screen</source>
        <translation>%1 ou a tecla Menu: salvar ou copiar a tela</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is:<byte value="xd"/>%1</source>
        <translation>Nenhum navegador pôde ser aberto. A página é:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>All Elements</source>
        <translation>Todos os elementos</translation>
    </message>
    <message>
        <source>All &amp;Elements</source>
        <extracomment>menu: View</extracomment>
        <translation>Todos os &amp;elementos</translation>
    </message>
    <message>
        <source>Shows every other colour and picture of the theme (F9)</source>
        <translation>Mostra todas as outras cores e imagens do tema (F9)</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Todos os elementos</translation>
    </message>
    <message>
        <source>Colour: %1</source>
        <translation>Cor: %1</translation>
    </message>
    <message>
        <source>Import Picture: %1</source>
        <translation>Importar imagem: %1</translation>
    </message>
    <message>
        <source>Import and Fit Picture: %1</source>
        <translation>Importar e ajustar imagem: %1</translation>
    </message>
    <message>
        <source>Revert Picture: %1</source>
        <translation>Restaurar imagem: %1</translation>
    </message>
</context>
<context>
    <name>velmora::TPreviewForm</name>
    <message>
        <source>Velmora %1 - Skin Preview</source>
        <translation>Velmora %1 - Visualização do tema</translation>
    </message>
    <message>
        <source>Skin Preview</source>
        <translation>Visualização do tema</translation>
    </message>
    <message>
        <source>What you see here is the file Save Preview writes.</source>
        <translation>O que você vê aqui é o arquivo que Salvar visualização grava.</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Salvar visualização ...</translation>
    </message>
    <message>
        <source>Show Images</source>
        <translation>Mostrar imagens</translation>
    </message>
    <message>
        <source>Save Preview ...</source>
        <translation>Salvar visualização ...</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Fechar visualização</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Formato da imagem:</translation>
    </message>
    <message>
        <source>JPEG Options</source>
        <translation>Opções de JPEG</translation>
    </message>
    <message>
        <source>JPEG Quality:</source>
        <translation>Qualidade JPEG:</translation>
    </message>
    <message>
        <source>PNG Options</source>
        <translation>Opções de PNG</translation>
    </message>
    <message>
        <source>Transparent Image</source>
        <translation>Imagem transparente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato da imagem</translation>
    </message>
    <message>
        <source>JPEG quality in percent</source>
        <translation>Qualidade JPEG em porcentagem</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>Qualidade JPEG</translation>
    </message>
    <message>
        <source>Colour dialog for the background colour</source>
        <translation>Caixa de diálogo de cor para a cor de fundo</translation>
    </message>
    <message>
        <source>The colour under the screens of a picture without transparency</source>
        <translation>A cor sob as telas de uma imagem sem transparência</translation>
    </message>
    <message>
        <source>Skin preview</source>
        <translation>Visualização do tema</translation>
    </message>
    <message>
        <source>Background colour, %1</source>
        <translation>Cor de fundo, %1</translation>
    </message>
    <message>
        <source>1 to 100; %1 and %2 change it by 1, %3 and %4 by 10</source>
        <translation>De 1 a 100; %1 e %2 alteram de 1 em 1, %3 e %4 de 10 em 10</translation>
    </message>
    <message>
        <source>%1 or %2 opens the colour dialog</source>
        <translation>%1 ou %2 abre a caixa de diálogo de cor</translation>
    </message>
    <message>
        <source>The portrait and search screens side by side and the landscape screen below them, as Save Preview writes them; %1 or the Menu key opens the window&apos;s menu</source>
        <translation>As telas retrato e de pesquisa lado a lado e a tela paisagem abaixo delas, como Salvar visualização as grava; %1 ou a tecla Menu abre o menu da janela</translation>
    </message>
    <message>
        <source>Show Images (%1)</source>
        <translation>Mostrar imagens (%1)</translation>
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
        <translation>Propriedades do tema</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(não salvo)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Caminho completo:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Usado por</translation>
    </message>
    <message>
        <source>theme description</source>
        <translation>descrição do tema</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Tamanho total:</translation>
    </message>
    <message>
        <source>Files in the theme</source>
        <translation>Arquivos do tema</translation>
    </message>
    <message>
        <source>Portrait background picture</source>
        <translation>Imagem de fundo retrato</translation>
    </message>
    <message>
        <source>Landscape background picture</source>
        <translation>Imagem de fundo paisagem</translation>
    </message>
</context>
<context>
    <name>velmora::XmlLinesPage</name>
    <message>
        <source>&amp;Export XML Lines ...</source>
        <extracomment>menu: File</extracomment>
        <translation>&amp;Exportar linhas XML ...</translation>
    </message>
    <message>
        <source>Copy &amp;XML Lines</source>
        <extracomment>menu: Edit</extracomment>
        <translation>Copiar &amp;linhas XML</translation>
    </message>
    <message>
        <source>Save As XML File ...</source>
        <translation>Salvar como arquivo XML ...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <extracomment>menu: XML Lines Context</extracomment>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Copiar seleção para a área de transferência</translation>
    </message>
    <message>
        <source>Copy All to Clipboard</source>
        <translation>Copiar tudo para a área de transferência</translation>
    </message>
    <message>
        <source>Save to &amp;XML</source>
        <extracomment>menu: XML Lines Context</extracomment>
        <translation>Salvar como &amp;XML</translation>
    </message>
    <message>
        <source>XML lines</source>
        <translation>Linhas XML</translation>
    </message>
    <message>
        <source>One line for each media player colour, as it stands in the theme</source>
        <translation>Uma linha para cada cor do reprodutor de mídia, tal como está no tema</translation>
    </message>
    <message>
        <source>Saves the XML lines as a text file</source>
        <translation>Salva as linhas XML como um arquivo de texto</translation>
    </message>
    <message>
        <source>Copies the XML lines to the clipboard</source>
        <translation>Copia as linhas XML para a área de transferência</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
</context>
</TS>
