<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Kelvor::Brisken::BriskenResize::ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Set photo size</source>
        <translation>Задайте размер фото</translation>
    </message>
    <message>
        <source>Fit into size</source>
        <translation>Вписать в размер</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Orientation of the photo</source>
        <translation>Учитывать ориентацию фото</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>PresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>Другой размер</translation>
    </message>
</context>
<context>
    <name>UOM</name>
    <message>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>проценты</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>дюймы</translation>
    </message>
    <message>
        <source> px</source>
        <translation> пикс.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> см</translation>
    </message>
    <message>
        <source> inches</source>
        <translation> дюйм.</translation>
    </message>
</context>
<context>
    <name>UOM_Title</name>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Проценты</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Сантиметры</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
</context>
</TS>
