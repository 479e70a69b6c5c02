<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Kelvor::Brisken::Utils</name>
    <message>
        <source>One day</source>
        <translation>день</translation>
    </message>
    <message>
        <source>Nominative day</source>
        <translation>день</translation>
    </message>
    <message>
        <source>Genetive day</source>
        <translation>дня</translation>
    </message>
    <message>
        <source>Plural day</source>
        <translation>дней</translation>
    </message>
    <message>
        <source>day</source>
        <translation>день</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дней</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Срок истёк</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>One photo</source>
        <translation>фото</translation>
    </message>
    <message>
        <source>Nominative photo</source>
        <translation>фото</translation>
    </message>
    <message>
        <source>Genetive photo</source>
        <translation>фото</translation>
    </message>
    <message>
        <source>Plural photo</source>
        <translation>фото</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>фото</translation>
    </message>
    <message>
        <source>photos</source>
        <translation>фото</translation>
    </message>
    <message>
        <source>One album</source>
        <translation>альбом</translation>
    </message>
    <message>
        <source>Nominative album</source>
        <translation>альбом</translation>
    </message>
    <message>
        <source>Genetive album</source>
        <translation>альбома</translation>
    </message>
    <message>
        <source>Plural album</source>
        <translation>альбомов</translation>
    </message>
    <message>
        <source>album</source>
        <translation>альбом</translation>
    </message>
    <message>
        <source>albums</source>
        <translation>альбомов</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Some of the selected files cannot be added: they are not photos, or their names are not valid UTF-8. The details say why for each file.</source>
        <translation>Некоторые из выбранных файлов нельзя добавить: это не фото, или их имена не в кодировке UTF-8. В подробностях сказано, почему для каждого файла.</translation>
    </message>
    <message>
        <source>There is not enough space on the disk %1</source>
        <translation>Недостаточно места на диске %1</translation>
    </message>
    <message>
        <source>You do not have permission to edit files in this folder: %1</source>
        <translation>Нет прав на изменение файлов в этой папке: %1</translation>
    </message>
    <message>
        <source>You do not have permission to edit file: %1</source>
        <translation>Нет прав на изменение файла: %1</translation>
    </message>
    <message>
        <source>Some of the selected photos are in read-only formats (for example, %1). They will be converted to JPG or PNG after applying the tool.</source>
        <translation>Некоторые из выбранных фото в форматах только для чтения (например, %1). После применения инструмента они будут сохранены в JPG или PNG.</translation>
    </message>
    <message>
        <source>The selected photo is in read-only formats (%1). It will be converted to JPG or PNG after applying the tool.</source>
        <translation>Выбранное фото в формате только для чтения (%1). После применения инструмента оно будет сохранено в JPG или PNG.</translation>
    </message>
    <message>
        <source>Some of the selected photos are on removable storage. Would you like copy they to your hard drive?</source>
        <translation>Некоторые из выбранных фото находятся на съёмном носителе. Скопировать их на жёсткий диск?</translation>
    </message>
    <message>
        <source>The selected directory is temporary, select another directory.</source>
        <translation>Выбранная папка временная, выберите другую.</translation>
    </message>
    <message>
        <source>Some of the selected files do not have read permissions, they will not be added.</source>
        <translation>Некоторые из выбранных файлов недоступны для чтения и не будут добавлены.</translation>
    </message>
    <message>
        <source>All of the selected files do not have read permissions, they will not be added.</source>
        <translation>Ни один из выбранных файлов не доступен для чтения, они не будут добавлены.</translation>
    </message>
    <message>
        <source>Some of the selected files cannot be added. The details say why for each file.</source>
        <translation>Некоторые из выбранных файлов нельзя добавить. Причина для каждого файла — в подробностях.</translation>
    </message>
    <message>
        <source>None of the selected files can be added. The details say why for each file.</source>
        <translation>Ни один из выбранных файлов нельзя добавить. Причина для каждого файла — в подробностях.</translation>
    </message>
    <message>
        <source>its folder cannot be read</source>
        <translation>его папку нельзя прочитать</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be kept in the catalogue</source>
        <translation>его имя не в кодировке UTF-8, поэтому его нельзя хранить в каталоге</translation>
    </message>
    <message>
        <source>it is a folder, not a photo file</source>
        <translation>это папка, а не файл фото</translation>
    </message>
    <message>
        <source>it is a named pipe, not a photo file</source>
        <translation>это именованный канал, а не файл фото</translation>
    </message>
    <message>
        <source>it is a socket, not a photo file</source>
        <translation>это сокет, а не файл фото</translation>
    </message>
    <message>
        <source>it is a device, not a photo file</source>
        <translation>это устройство, а не файл фото</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>его нельзя открыть: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select folder</source>
        <translation>Выберите папку</translation>
    </message>
</context>
</TS>
