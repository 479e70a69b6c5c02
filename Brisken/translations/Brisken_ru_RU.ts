<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>About product</source>
        <translation>О продукте</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Проверить обновления...</translation>
    </message>
    <message>
        <source>Hide others</source>
        <translation>Скрыть остальные</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>Добавить файлы...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Vkontakte</source>
        <translation>ВКонтакте</translation>
    </message>
    <message>
        <source>Odnoklassniki</source>
        <translation>Одноклассники</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Скрыть %1</translation>
    </message>
    <message>
        <source>Get more...</source>
        <translation>Другие программы...</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Оставить отзыв</translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation>Оставить отзыв</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>About AppStore...</source>
        <translation>Об AppStore...</translation>
    </message>
    <message>
        <source>Reshow demo</source>
        <translation>Показать обучение снова</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Kelvor social</source>
        <translation>Kelvor в соцсетях</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Archiving Days</source>
        <translation>Дней в архиве</translation>
    </message>
    <message>
        <source>Cleanup undo now</source>
        <translation>Очистить историю отмены</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::PreferencesDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Автоматически проверять обновления</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>Загружать обновления в фоне</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>Сохранять подробный журнал для технической поддержки</translation>
    </message>
    <message>
        <source>Send anonymous data to Kelvor about the work of the program</source>
        <translation>Отправлять в Kelvor анонимные данные о работе программы</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Подробнее...</translation>
    </message>
    <message>
        <source>Cleanup undo on exit</source>
        <translation>Очищать историю отмены при выходе</translation>
    </message>
    <message>
        <source>Show photo name</source>
        <translation>Показывать имя фото</translation>
    </message>
</context>
<context>
    <name>Kelvor::Sorvent::FeedbackWidget</name>
    <message>
        <source>Tell us what you think of the program</source>
        <translation>Расскажите, что вы думаете о программе</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Please write your feedback first.</source>
        <translation>Сначала напишите отзыв.</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this computer.</source>
        <translation>С этого компьютера отзыв отправить нельзя.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Your feedback was saved to %1. Please attach this file when you write to support.</source>
        <translation>Ваш отзыв сохранён в %1. Приложите этот файл, когда будете писать в поддержку.</translation>
    </message>
    <message>
        <source>Feedback cannot be sent: %1</source>
        <translation>Отзыв отправить нельзя: %1</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::Mediator</name>
    <message>
        <source>%1 could not be opened: no web browser was found on this computer. Its address is %2.</source>
        <translation>Не удалось открыть %1: на этом компьютере не найден веб-браузер. Адрес: %2.</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 недоступно в этой сборке.</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>The shortcut editor</source>
        <translation>Редактор горячих клавиш</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::IPCController</name>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>You are currently editing a photo in Kelvor Marbleo. After exiting, the edited and saved photo will not be automatically updated in Kelvor Brisken library.
Do you want to exit?</source>
        <translation>Сейчас фото открыто для правки в Kelvor Marbleo. Если выйти, изменённое и сохранённое фото не обновится в каталоге Kelvor Brisken само.
Выйти?</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::Program</name>
    <message>
        <source>Settings will not be kept</source>
        <translation>Настройки не сохранятся</translation>
    </message>
    <message>
        <source>Brisken cannot keep its settings: %1.

Changes to the settings and the window&apos;s place last only until Brisken closes. Free space on that disk or make the folder writable to keep them.</source>
        <translation>Brisken не может сохранить настройки: %1.

Изменения настроек и положение окна сохранятся только до закрытия Brisken. Чтобы их сохранить, освободите место на этом диске или разрешите запись в папку.</translation>
    </message>
</context>
</TS>
