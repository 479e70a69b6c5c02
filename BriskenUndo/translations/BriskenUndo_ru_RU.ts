<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Kelvor::Brisken::BatchUndoWidget</name>
    <message>
        <source>Undo changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Повторить изменения</translation>
    </message>
    <message>
        <source>Undo %1 %2 (%3)</source>
        <translation>Отменить: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Redo %1 %2 (%3)</source>
        <translation>Повторить: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>%1 %2 (%3) was canceled</source>
        <translation>Отменено: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>%1 %2 (%3) was reapplied</source>
        <translation>Повторено: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>add</source>
        <translation>добавление</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>переименование</translation>
    </message>
    <message>
        <source>process</source>
        <translation>обработка</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>удаление</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>восстановление</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>фото</translation>
    </message>
    <message>
        <source>album</source>
        <translation>альбомов</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>тегов</translation>
    </message>
    <message>
        <source>Some files were processed with errors: %1</source>
        <translation>Часть файлов обработана с ошибками: %1</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Внимание!</translation>
    </message>
</context>
</TS>
