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
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select folder</source>
        <translation>Выберите папку</translation>
    </message>
</context>
</TS>
