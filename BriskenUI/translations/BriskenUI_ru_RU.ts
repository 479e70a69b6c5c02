<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AllSelectWidget</name>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Снять выбор</translation>
    </message>
</context>
<context>
    <name>BatchProcessingWidget</name>
    <message>
        <source>Align</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>Auto enh.</source>
        <translation>Автоулучш.</translation>
    </message>
    <message>
        <source>Auto enhance</source>
        <translation>Автоулучшение</translation>
    </message>
    <message>
        <source>Flip hor.</source>
        <translation>Отразить гориз.</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip vert.</source>
        <translation>Отразить верт.</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Rotate clock.</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>Rotate count.clock</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
</context>
<context>
    <name>SingleProcessingWidget</name>
    <message>
        <source>Align</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>Auto enh.</source>
        <translation>Автоулучш.</translation>
    </message>
    <message>
        <source>Auto enhance</source>
        <translation>Автоулучшение</translation>
    </message>
    <message>
        <source>Flip hor.</source>
        <translation>Отразить гориз.</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip vert.</source>
        <translation>Отразить верт.</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Rotate clock.</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>Rotate count.clock</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
</context>
<context>
    <name>BriskenDataName</name>
    <message>
        <source>AllAlbums</source>
        <translation>Все альбомы</translation>
    </message>
    <message>
        <source>AllPhotos</source>
        <translation>Все фото</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>ArchiveAlbums</source>
        <translation>Альбомы в архиве</translation>
    </message>
    <message>
        <source>ArchivePhotos</source>
        <translation>Фото в архиве</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Семья</translation>
    </message>
    <message>
        <source>FamilyAlbums</source>
        <translation>Семейные альбомы</translation>
    </message>
    <message>
        <source>FamilyPhotos</source>
        <translation>Семейные фото</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>FavoritesAlbums</source>
        <translation>Избранные альбомы</translation>
    </message>
    <message>
        <source>FavoritesPhotos</source>
        <translation>Избранные фото</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Галерея</translation>
    </message>
    <message>
        <source>Hobby</source>
        <translation>Хобби</translation>
    </message>
    <message>
        <source>HobbyAlbums</source>
        <translation>Альбомы хобби</translation>
    </message>
    <message>
        <source>HobbyPhotos</source>
        <translation>Фото хобби</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <source>Landscapes</source>
        <translation>Пейзажи</translation>
    </message>
    <message>
        <source>LandscapesAlbums</source>
        <translation>Альбомы пейзажей</translation>
    </message>
    <message>
        <source>LandscapesPhotos</source>
        <translation>Фото пейзажей</translation>
    </message>
    <message>
        <source>NewAlbums</source>
        <translation>Новые альбомы</translation>
    </message>
    <message>
        <source>NewPhotos</source>
        <translation>Новые фото</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>SimilarPhotos</source>
        <translation>Похожие фото</translation>
    </message>
    <message>
        <source>Similar photos</source>
        <translation>Похожие фото</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Путешествия</translation>
    </message>
    <message>
        <source>TravelAlbums</source>
        <translation>Альбомы путешествий</translation>
    </message>
    <message>
        <source>TravelPhotos</source>
        <translation>Фото путешествий</translation>
    </message>
    <message>
        <source>Unordered</source>
        <translation>Неразобранные</translation>
    </message>
</context>
<context>
    <name>EmptyDataWidget</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::EmptyDataWidget</name>
    <message>
        <source>CreateAlbum</source>
        <translation>Создать альбом</translation>
    </message>
    <message>
        <source>LoadPhotos</source>
        <translation>Загрузить фото</translation>
    </message>
    <message>
        <source>Load photos</source>
        <translation>Загрузить фото</translation>
    </message>
    <message>
        <source>Here are stored photos that have not been added to albums or tags, so that you have quick access to those photos that need to be organized</source>
        <translation>Здесь хранятся фото, которые ещё не добавлены в альбомы или теги, чтобы у вас был быстрый доступ к фото, которые нужно разобрать</translation>
    </message>
    <message>
        <source>Here you can create new albums, as well as edit, export and delete existing ones.</source>
        <translation>Здесь можно создавать новые альбомы, а также изменять, экспортировать и удалять существующие.</translation>
    </message>
</context>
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
</context>
<context>
    <name>Kelvor::Brisken::BriskenState::Default</name>
    <message>
        <source>Add tag</source>
        <translation>Добавить тег</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Добавить в</translation>
    </message>
    <message>
        <source>Add to album</source>
        <translation>Добавить в альбом</translation>
    </message>
    <message>
        <source>Add to favorite</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Analyse selected</source>
        <translation>Анализ выбранных</translation>
    </message>
    <message>
        <source>Analyse selected photo</source>
        <translation>Проанализировать выбранные фото</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>Обрезать фото</translation>
    </message>
    <message>
        <source>Del.</source>
        <translation>Удал.</translation>
    </message>
    <message>
        <source>Del. duplicate</source>
        <translation>Удал. дубликаты</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete duplicate</source>
        <translation>Удалить дубликаты</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Load photo</source>
        <translation>Загрузить фото</translation>
    </message>
    <message>
        <source>Open with Editor</source>
        <translation>Открыть в редакторе</translation>
    </message>
    <message>
        <source>Open with Kelvor Marbleo</source>
        <translation>Открыть в Kelvor Marbleo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rename files</source>
        <translation>Переименовать файлы</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Тег</translation>
    </message>
    <message>
        <source>Back to galery</source>
        <translation>Назад в галерею</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::ButtonWithActionMenu</name>
    <message>
        <source>ADD_TAG</source>
        <translation>Добавить тег</translation>
    </message>
    <message>
        <source>REMOVE_TAG</source>
        <translation>Удалить тег</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::DemoWidget</name>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::LabelWithCount</name>
    <message>
        <source>Selected: %1 %2</source>
        <translation>Выбрано: %1 %2</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::SortByWidget</name>
    <message>
        <source>Camera Model</source>
        <translation>Модель камеры</translation>
    </message>
    <message>
        <source>Date imported</source>
        <translation>Дата добавления</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Дата съёмки</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
</context>
<context>
    <name>SortByWidget</name>
    <message>
        <source>Sort by</source>
        <translation>Сортировка</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::NotificationGenerator</name>
    <message numerus="yes">
        <source>Loaded %1 photos.</source>
        <translation>
            <numerusform>Загружено фото: %1.</numerusform>
            <numerusform>Загружено фото: %1.</numerusform>
            <numerusform>Загружено фото: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::BriskenDownloadableButton</name>
    <message>
        <source>This build cannot download resources.</source>
        <translation>Эта сборка не может загружать ресурсы.</translation>
    </message>
</context>
<context>
    <name>Kelvor::Sorvent::InfoTipWidgetAbstract</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>Kelvor::Sorvent::WorkspaceScaleWidget</name>
    <message>
        <source>Fit</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>PreviewFrame</name>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>До / После</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>List backward</source>
        <translation>Листать назад</translation>
    </message>
    <message>
        <source>List forward</source>
        <translation>Листать вперёд</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Следующее фото</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Предыдущее фото</translation>
    </message>
    <message>
        <source>Please wait, image loading</source>
        <translation>Подождите, фото загружается</translation>
    </message>
</context>
<context>
    <name>TileImageButton</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::FileExplorer</name>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: no file manager was found on this computer.</source>
        <translation>Не удалось открыть папку %1: на этом компьютере не найден файловый менеджер.</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::UneditablePhotoNotice</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>%1 cannot be edited: the file is damaged or not a photo Brisken can read.</source>
        <translation>%1 нельзя изменить: файл повреждён или это не фото, которое Brisken может прочитать.</translation>
    </message>
</context>
</TS>
