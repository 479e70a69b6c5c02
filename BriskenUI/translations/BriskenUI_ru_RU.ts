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
    <message>
        <source>Root</source>
        <translation>Каталог</translation>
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
    <message>
        <source>ADD_PHOTO_FROM_BRISKEN</source>
        <translation>Добавить фото из каталога</translation>
    </message>
    <message>
        <source>LOAD_PHOTO</source>
        <translation>Загрузить фото с диска</translation>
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
    <message>
        <source>AlbumExport_1</source>
        <translation>Экспорт альбома</translation>
    </message>
    <message>
        <source>AlbumExport_Description_1</source>
        <translation>Отсюда все фото альбома можно скопировать в выбранную папку.</translation>
    </message>
    <message>
        <source>AlbumsCreation_1</source>
        <translation>Новый альбом</translation>
    </message>
    <message>
        <source>AlbumsCreation_Description_1</source>
        <translation>Эта кнопка создаёт для выбранных фото отдельный альбом.</translation>
    </message>
    <message>
        <source>ArchiveAlbum_1</source>
        <translation>Альбомы в архиве</translation>
    </message>
    <message>
        <source>ArchiveAlbum_Description_1</source>
        <translation>Восстановите выбранные альбомы из архива или удалите их навсегда.</translation>
    </message>
    <message>
        <source>ArchivePhoto_1</source>
        <translation>Фото в архиве</translation>
    </message>
    <message>
        <source>ArchivePhoto_Description_1</source>
        <translation>Восстановите выбранные фото из архива или удалите их навсегда.</translation>
    </message>
    <message>
        <source>FirstStart_1</source>
        <translation>Ваш каталог</translation>
    </message>
    <message>
        <source>FirstStart_2</source>
        <translation>Ваши фото</translation>
    </message>
    <message>
        <source>FirstStart_3</source>
        <translation>Размер плиток</translation>
    </message>
    <message>
        <source>FirstStart_4</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>FirstStart_Description_1</source>
        <translation>Здесь собраны фото, альбомы, места и теги. Выберите пункт, чтобы увидеть, что в нём.</translation>
    </message>
    <message>
        <source>FirstStart_Description_2</source>
        <translation>Здесь плитками показаны фото выбранного пункта, по дням съёмки.</translation>
    </message>
    <message>
        <source>FirstStart_Description_3</source>
        <translation>Уменьшите плитки, чтобы видеть больше фото сразу, или увеличьте, чтобы разглядеть детали.</translation>
    </message>
    <message>
        <source>FirstStart_Description_4</source>
        <translation>Введите здесь имя, место, тег или дату, чтобы быстро найти фото.</translation>
    </message>
    <message>
        <source>FullscreenFirstStart_1</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>FullscreenFirstStart_Description_1</source>
        <translation>Нажмите Esc, чтобы выйти из полноэкранного режима.</translation>
    </message>
    <message>
        <source>Hand_1</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Hand_Description_1</source>
        <translation>Перетащите увеличенное фото мышью, чтобы увидеть другую его часть.</translation>
    </message>
    <message>
        <source>ImageProcessing_1</source>
        <translation>Улучшение фото</translation>
    </message>
    <message>
        <source>ImageProcessing_Description_1</source>
        <translation>Выберите улучшение, оцените результат, затем примените его или отмените.</translation>
    </message>
    <message>
        <source>InstrumentsPanel_1</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>InstrumentsPanel_Description_1</source>
        <translation>Кнопки здесь поворачивают выбранные фото, отмечают их тегами, добавляют в альбом или экспортируют.</translation>
    </message>
    <message>
        <source>PhotoOrAlbumDelete_1</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>PhotoOrAlbumDelete_Description_1</source>
        <translation>Удалённые фото и альбомы сначала попадают в архив, откуда их ещё можно вернуть.</translation>
    </message>
    <message>
        <source>QualityStar_1</source>
        <translation>Лучший снимок</translation>
    </message>
    <message>
        <source>QualityStar_Description_1</source>
        <translation>В каждой группе похожих фото звёздочка отмечает лучший снимок: оставьте его, а остальные удалите.</translation>
    </message>
    <message>
        <source>Search_1</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search_Description_1</source>
        <translation>Введите несколько букв — подходящие альбомы, места и теги появятся по ходу ввода.</translation>
    </message>
    <message>
        <source>SimilarPhotos_1</source>
        <translation>Похожие фото</translation>
    </message>
    <message>
        <source>SimilarPhotos_Description_1</source>
        <translation>Здесь собраны похожие друг на друга фото: оставьте лучшие, а остальные удалите.</translation>
    </message>
    <message>
        <source>ViewPhotoFirstStart_1</source>
        <translation>Просмотр фото</translation>
    </message>
    <message>
        <source>ViewPhotoFirstStart_2</source>
        <translation>Инструменты для фото</translation>
    </message>
    <message>
        <source>ViewPhotoFirstStart_Description_1</source>
        <translation>Клавиши со стрелками или колесо мыши переключают на следующее или предыдущее фото.</translation>
    </message>
    <message>
        <source>ViewPhotoFirstStart_Description_2</source>
        <translation>Этими кнопками открытое фото можно повернуть, улучшить, отметить тегом или удалить.</translation>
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
    <message>
        <source>DateCreated</source>
        <translation>Дата создания</translation>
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
    <message numerus="yes">
        <source>%1 photos added to album &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 фотография добавлена в альбом «%2».</numerusform>
            <numerusform>%1 фотографии добавлены в альбом «%2».</numerusform>
            <numerusform>%1 фотографий добавлено в альбом «%2».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos moved to archive.</source>
        <translation>
            <numerusform>%1 фотография перемещена в архив.</numerusform>
            <numerusform>%1 фотографии перемещены в архив.</numerusform>
            <numerusform>%1 фотографий перемещено в архив.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos added to tags.</source>
        <translation>
            <numerusform>%1 фотография добавлена в теги.</numerusform>
            <numerusform>%1 фотографии добавлены в теги.</numerusform>
            <numerusform>%1 фотографий добавлено в теги.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos removed from tags</source>
        <translation>
            <numerusform>%1 фотография удалена из тегов.</numerusform>
            <numerusform>%1 фотографии удалены из тегов.</numerusform>
            <numerusform>%1 фотографий удалено из тегов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos added to favorites.</source>
        <translation>
            <numerusform>%1 фотография добавлена в избранное.</numerusform>
            <numerusform>%1 фотографии добавлены в избранное.</numerusform>
            <numerusform>%1 фотографий добавлено в избранное.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos removed from favorites</source>
        <translation>
            <numerusform>%1 фотография удалена из избранного.</numerusform>
            <numerusform>%1 фотографии удалены из избранного.</numerusform>
            <numerusform>%1 фотографий удалено из избранного.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos renamed.</source>
        <translation>
            <numerusform>%1 фотография переименована.</numerusform>
            <numerusform>%1 фотографии переименованы.</numerusform>
            <numerusform>%1 фотографий переименовано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos exported on PC.</source>
        <translation>
            <numerusform>%1 фотография экспортирована.</numerusform>
            <numerusform>%1 фотографии экспортированы.</numerusform>
            <numerusform>%1 фотографий экспортировано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos restored from archive.</source>
        <translation>
            <numerusform>%1 фотография восстановлена из архива.</numerusform>
            <numerusform>%1 фотографии восстановлены из архива.</numerusform>
            <numerusform>%1 фотографий восстановлено из архива.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos deleted from Brisken.</source>
        <translation>
            <numerusform>%1 фотография удалена из Brisken.</numerusform>
            <numerusform>%1 фотографии удалены из Brisken.</numerusform>
            <numerusform>%1 фотографий удалено из Brisken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Created albums &quot;%1&quot;.</source>
        <translation>Создан альбом «%1».</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::BriskenDownloadableButton</name>
    <message>
        <source>This build cannot download resources.</source>
        <translation>Эта сборка не может загружать ресурсы.</translation>
    </message>
    <message>
        <source>AlignerTooltip</source>
        <translation>Выровнять горизонт</translation>
    </message>
    <message>
        <source>Resourses are not downloaded!</source>
        <translation>Ресурсы не загружены.</translation>
    </message>
    <message>
        <source>Resourses are downloading!</source>
        <translation>Ресурсы загружаются…</translation>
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
<context>
    <name>Kelvor::Brisken::TileButtonBase</name>
    <message>
        <source>AutoAlign</source>
        <translation>Автовыравнивание</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Автоулучшение</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation>Убрать из избранного</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>albumSearch</source>
        <translation>альбомов</translation>
    </message>
    <message>
        <source>photoSearch</source>
        <translation>фото</translation>
    </message>
    <message>
        <source>photobyDatesSearch</source>
        <translation>фото по дате</translation>
    </message>
    <message>
        <source>placeSearch</source>
        <translation>по месту</translation>
    </message>
    <message>
        <source>tagSearch</source>
        <translation>по тегу</translation>
    </message>
    <message>
        <source>Continue without export matched photos?</source>
        <translation>Часть фото уже есть в этой папке. Продолжить, не экспортируя их?</translation>
    </message>
    <message>
        <source>The file name can not begin with a dot</source>
        <translation>Имя файла не может начинаться с точки</translation>
    </message>
    <message>
        <source>The filename can not end with a space</source>
        <translation>Имя файла не может заканчиваться пробелом</translation>
    </message>
    <message>
        <source>albums</source>
        <translation>альбомов</translation>
    </message>
    <message>
        <source>photos</source>
        <translation>фото</translation>
    </message>
</context>
<context>
    <name>DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step &lt;span style=&quot; color:#009f5f;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Шаг &lt;b&gt;%1&lt;/b&gt; из %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DeleteDuplicateDialog</name>
    <message>
        <source>Would you like to delete selected photo from Brisken or drive?</source>
        <translation>Удалить выбранные фото только из Brisken или также с диска?</translation>
    </message>
</context>
<context>
    <name>FindFileDialog</name>
    <message>
        <source>Found %1 photo</source>
        <translation>Поиск фото…</translation>
    </message>
</context>
<context>
    <name>FindFileDialogProgress</name>
    <message>
        <source>Please wait, search is on...</source>
        <translation>Подождите, идёт поиск…</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::ControllerBrisken</name>
    <message>
        <source>Can't create album, there are albums with same name!</source>
        <translation>Альбом не создан: альбом с таким именем уже есть.</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::DuplicateDialog</name>
    <message>
        <source>Finded %1 photo:</source>
        <translation>Найдено фото: %1</translation>
    </message>
    <message>
        <source>%1 photo from %2</source>
        <translation>Фото %1 из %2</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::FindFileDialog</name>
    <message>
        <source>Found %1 images</source>
        <translation>Найдено изображений: %1</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::RemoveTagDialog</name>
    <message>
        <source>Ups! No more tags</source>
        <translation>Тегов больше нет</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::SingleManipulationWidget</name>
    <message>
        <source>Would you like save changes before process this image with Kelvor Marbleo?</source>
        <translation>Сохранить изменения, прежде чем открыть это фото в Kelvor Marbleo?</translation>
    </message>
</context>
<context>
    <name>SearchSubTitleTextSource</name>
    <message>
        <source>: found %1 %2</source>
        <translation>: найдено %2: %1</translation>
    </message>
    <message>
        <source>Search result by %1 by &quot;&lt;b&gt;%2&lt;/b&gt;&quot;%3</source>
        <translation>Поиск %1 «&lt;b&gt;%2&lt;/b&gt;»%3</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::ProcessingInfoTipProvider</name>
    <message numerus="yes">
        <source>%1 photo(s) processed.</source>
        <translation>
            <numerusform>%1 фотография обработана.</numerusform>
            <numerusform>%1 фотографии обработаны.</numerusform>
            <numerusform>%1 фотографий обработано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photo(s) left unchanged.</source>
        <translation>
            <numerusform>%1 фотография осталась без изменений.</numerusform>
            <numerusform>%1 фотографии остались без изменений.</numerusform>
            <numerusform>%1 фотографий осталось без изменений.</numerusform>
        </translation>
    </message>
</context>
</TS>
