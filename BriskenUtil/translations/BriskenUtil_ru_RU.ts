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
</context>
</TS>
