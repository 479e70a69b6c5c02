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
        <source>All photos added to the Brisken are stored here.</source>
        <translation>Здесь хранятся все фото, добавленные в Brisken.</translation>
    </message>
    <message numerus="yes">
        <source>In the "Archive" for %n** days stored photos and albums that have been removed from the Brisken.</source>
        <translation>
            <numerusform>Фото и альбомы, удалённые из Brisken, хранятся в «Архиве» %n** день.</numerusform>
            <numerusform>Фото и альбомы, удалённые из Brisken, хранятся в «Архиве» %n** дня.</numerusform>
            <numerusform>Фото и альбомы, удалённые из Brisken, хранятся в «Архиве» %n** дней.</numerusform>
        </translation>
    </message>
    <message>
        <source>**The retention period for files in the archive can be set in the “Settings” section.</source>
        <translation>**Срок хранения файлов в архиве можно изменить в разделе «Настройки».</translation>
    </message>
    <message>
        <source>Check the photos you like the most and they’ll go right there.</source>
        <translation>Отмечайте фото, которые нравятся вам больше всего, — они появятся здесь.</translation>
    </message>
    <message>
        <source>As soon as the Brisken completes the indexing of the downloaded files, all the people found on your photos will appear here.</source>
        <translation>Как только Brisken проиндексирует загруженные файлы, здесь появятся все люди, найденные на ваших фото.</translation>
    </message>
    <message>
        <source>Here all your photos that have geolocation will be sorted by country.</source>
        <translation>Здесь ваши фото с геоданными будут разложены по странам.</translation>
    </message>
    <message>
        <source>As soon as the Brisken completes the indexing of the downloaded
 files, groups of similar photos will appear here.</source>
        <translation>Как только Brisken проиндексирует загруженные
файлы, здесь появятся группы похожих фото.</translation>
    </message>
    <message>
        <source>Assign tags to photos and albums - it will be even easier to find them</source>
        <translation>Присваивайте фото и альбомам теги — так их будет ещё проще найти</translation>
    </message>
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
    <message>
        <source>Add album</source>
        <translation>Добавить альбом</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Добавить фото</translation>
    </message>
    <message>
        <source>Create album</source>
        <translation>Создать альбом</translation>
    </message>
    <message>
        <source>Select album in tag</source>
        <translation>Выберите альбомы для тега</translation>
    </message>
    <message>
        <source>Select photo in album</source>
        <translation>Выберите фото для альбома</translation>
    </message>
    <message>
        <source>Select photo in tag</source>
        <translation>Выберите фото для тега</translation>
    </message>
    <message>
        <source>Del. permanently</source>
        <translation>Удал. навсегда</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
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
    <message>
        <source>First Name</source>
        <translation>Название</translation>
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
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Would you like to save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Would you like to save %1 changed files?</source>
        <translation>Сохранить изменённые файлы (%1)?</translation>
    </message>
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
    <message>
        <source>hold b</source>
        <translation>Удерживайте B, чтобы увидеть фото до изменений</translation>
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
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>View Photo</source>
        <translation>Открыть фото</translation>
    </message>
    <message>
        <source>View Photo In Fullscreen</source>
        <translation>Открыть во весь экран</translation>
    </message>
    <message>
        <source>View Contents</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rename Album</source>
        <translation>Переименовать альбом</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Album Properties</source>
        <translation>Свойства альбома</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Open with Marbleo</source>
        <translation>Открыть в Marbleo</translation>
    </message>
    <message>
        <source>Add Tags</source>
        <translation>Добавить теги</translation>
    </message>
    <message>
        <source>Remove Tags</source>
        <translation>Удалить теги</translation>
    </message>
    <message>
        <source>Add to Album</source>
        <translation>Добавить в альбом</translation>
    </message>
    <message>
        <source>Clusterize</source>
        <translation>Сгруппировать похожие</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти файл</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Найти дубликаты</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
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
    <message>
        <source>Do you want to change export directory?</source>
        <translation>Выбрать другую папку для экспорта?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>You have no permission to write to &quot;%1&quot;.</source>
        <translation>Нет прав на запись в «%1».</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Выберите папку для экспорта</translation>
    </message>
    <message>
        <source>Directory permission error</source>
        <translation>Нет доступа к папке</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>Недостаточно места на диске</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Недостаточно места на диске.</translation>
    </message>
    <message>
        <source>Matching error</source>
        <translation>Фото уже есть в папке</translation>
    </message>
    <message>
        <source>Change export directory</source>
        <translation>Смена папки экспорта</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Не удалось создать папку «%1».</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Demo mode is on!</source>
        <translation>Подсказки обучения будут показаны снова.</translation>
    </message>
    <message>
        <source>The rename could not be completed: %1</source>
        <translation>Не удалось переименовать: %1</translation>
    </message>
    <message>
        <source>Remove selection</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>it is not a photo that can be read</source>
        <translation>это не фото, которое можно прочитать</translation>
    </message>
    <message>
        <source>it is too large (%1 × %2 pixels; no photo this large can be shown)</source>
        <translation>слишком большой размер (%1 × %2 пикселей; такое фото показать нельзя)</translation>
    </message>
    <message>
        <source>its metadata cannot be read</source>
        <translation>не удаётся прочитать метаданные</translation>
    </message>
    <message>
        <source>it could not be read as a photo</source>
        <translation>не удалось прочитать как фото</translation>
    </message>
    <message>
        <source>New albums</source>
        <translation>Новые альбомы</translation>
    </message>
    <message>
        <source>All albums</source>
        <translation>Все альбомы</translation>
    </message>
    <message>
        <source>New photos</source>
        <translation>Новые фото</translation>
    </message>
    <message>
        <source>ddd, dd MMMM yyyy</source>
        <translation>ddd, d MMMM yyyy</translation>
    </message>
    <message>
        <source>These photos could not be copied and will not be added:
%1</source>
        <translation>Эти фото не удалось скопировать, и они не будут добавлены:
%1</translation>
    </message>
    <message>
        <source>the disk that holds the catalogue is full</source>
        <translation>на диске с каталогом нет места</translation>
    </message>
    <message>
        <source>the catalogue cannot be written (it is read-only)</source>
        <translation>каталог нельзя изменить (он только для чтения)</translation>
    </message>
    <message>
        <source>the catalogue is in use by another program</source>
        <translation>каталог занят другой программой</translation>
    </message>
    <message>
        <source>the catalogue could not be written</source>
        <translation>не удалось записать каталог</translation>
    </message>
    <message>
        <source>The photos were not added: %1. Nothing else in the catalogue was changed; add them again when the cause is mended.</source>
        <translation>Фото не добавлены: %1. Больше ничего в каталоге не изменилось; добавьте их снова, когда причина будет устранена.</translation>
    </message>
    <message>
        <source>%1 of the %2 photos were added before the disk that holds the catalogue was full; the others were not added. Nothing else in the catalogue was changed; add the others again when there is room.</source>
        <translation>Добавлено фото: %1 из %2, затем на диске с каталогом кончилось место; остальные не добавлены. Больше ничего в каталоге не изменилось; добавьте остальные снова, когда освободится место.</translation>
    </message>
    <message>
        <source>%1 of the %2 photos were added before the catalogue could not be written any more (%3); the others were not added. Nothing else in the catalogue was changed; add the others again when the cause is mended.</source>
        <translation>Добавлено фото: %1 из %2, затем каталог перестал записываться (%3); остальные не добавлены. Больше ничего в каталоге не изменилось; добавьте остальные снова, когда причина будет устранена.</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>A file name can not hold \ / : * ? &quot; &lt; &gt; | + or control characters</source>
        <translation>Имя файла не может содержать \ / : * ? &quot; &lt; &gt; | + и управляющие символы</translation>
    </message>
</context>
<context>
    <name>DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step &lt;span style=&quot; color:#009f5f;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Шаг &lt;b&gt;%1&lt;/b&gt; из %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>DeleteDuplicateDialog</name>
    <message>
        <source>Would you like to delete selected photo from Brisken or drive?</source>
        <translation>Удалить выбранные фото только из Brisken или также с диска?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete from Brisken</source>
        <translation>Удалить из Brisken</translation>
    </message>
    <message>
        <source>Delete from Drive</source>
        <translation>Удалить с диска</translation>
    </message>
</context>
<context>
    <name>FindFileDialog</name>
    <message>
        <source>Found %1 photo</source>
        <translation>Поиск фото…</translation>
    </message>
    <message>
        <source>Double click it to replace</source>
        <translation>Дважды щёлкните, чтобы заменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select file manually</source>
        <translation>Выбрать файл вручную</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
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
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; could not be created.</source>
        <translation>Не удалось создать альбом «%1».</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>The selected image has already been added to Brisken</source>
        <translation>Выбранное фото уже есть в Brisken.</translation>
    </message>
    <message>
        <source>All selected images have already been added to Brisken</source>
        <translation>Все выбранные фото уже есть в Brisken.</translation>
    </message>
    <message>
        <source>One of %2 selected images has already been added to Brisken. Only new images will be added!</source>
        <translation>Одно из выбранных фото (всего %2) уже есть в Brisken. Будут добавлены только новые.</translation>
    </message>
    <message>
        <source>%1 of %2 selected images have already been added to Brisken. Only new images will be added!</source>
        <translation>Уже есть в Brisken: %1 из %2 выбранных фото. Будут добавлены только новые.</translation>
    </message>
    <message>
        <source>Do you want to delete photos from the album or transfer them to the archive?</source>
        <translation>Убрать фото только из альбома или переместить их в архив?</translation>
    </message>
    <message>
        <source>Delete from album</source>
        <translation>Убрать из альбома</translation>
    </message>
    <message>
        <source>Transfer to archive</source>
        <translation>В архив</translation>
    </message>
    <message>
        <source>Among the selected photos are the lost ones. Such photos will be removed without any space in the Archive!</source>
        <translation>Среди выбранных есть фото, файлы которых не найдены. Такие фото будут удалены сразу, без переноса в архив.</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>Введите название альбома</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select icon</source>
        <translation>Выберите значок</translation>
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
    <message>
        <source>Warning!</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Every copy of this photo is marked. If you delete them from the drive, no copy of the photo will remain. Delete all of them?</source>
        <translation>Отмечены все копии этого фото. Если удалить их с диска, не останется ни одной. Удалить все?</translation>
    </message>
    <message>
        <source>%1 files have not been deleted</source>
        <translation>Не удалось удалить файлы: %1</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::FindFileDialog</name>
    <message>
        <source>Found %1 images</source>
        <translation>Найдено изображений: %1</translation>
    </message>
    <message>
        <source>Double click to select</source>
        <translation>Дважды щёлкните, чтобы выбрать</translation>
    </message>
    <message>
        <source>Sorry, nothing was found. Please try to browse manually</source>
        <translation>Ничего не найдено. Попробуйте выбрать файл вручную.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>The selected image has already been added to Brisken</source>
        <translation>Выбранное фото уже есть в Brisken.</translation>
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
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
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
<context>
    <name>Kelvor::Brisken::BriskenUiController</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>You have not created any albums yet!</source>
        <translation>Вы ещё не создали ни одного альбома.</translation>
    </message>
    <message>
        <source>You have not loaded any photos yet!</source>
        <translation>Вы ещё не загрузили ни одного фото.</translation>
    </message>
    <message>
        <source>Select photos</source>
        <translation>Выберите фото</translation>
    </message>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Не удалось выполнить операцию.</translation>
    </message>
</context>
<context>
    <name>BriskenEventHandler</name>
    <message>
        <source>Do you want to leave the album creation mode? The album will not be saved.</source>
        <translation>Выйти из создания альбома? Альбом не будет сохранён.</translation>
    </message>
    <message>
        <source>Are you sure you want to change the tab? Photos will not be added to the album!</source>
        <translation>Перейти на другую вкладку? Фото не будут добавлены в альбом.</translation>
    </message>
    <message>
        <source>Are you sure you want to change the tab? Photos will not be added to the tag!</source>
        <translation>Перейти на другую вкладку? Фото не будут отмечены тегом.</translation>
    </message>
    <message>
        <source>Are you sure you want to change the tab? Album will not be added to the tag!</source>
        <translation>Перейти на другую вкладку? Альбом не будет отмечен тегом.</translation>
    </message>
</context>
<context>
    <name>AddItemsToCatalogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AddPhotoToAlbumDialog</name>
    <message>
        <source>Add to album</source>
        <translation>Добавить в альбом</translation>
    </message>
    <message>
        <source>Select album to add photos</source>
        <translation>Выберите альбом для фото</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AlbumInfoDialog</name>
    <message>
        <source>File Info</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Album Name</source>
        <translation>Название альбома</translation>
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
    <name>CalendarDialog</name>
    <message>
        <source>To select a period, press the Shift key.</source>
        <translation>Чтобы выбрать период, удерживайте Shift.</translation>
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
    <name>CreateTagDialog</name>
    <message>
        <source>Create new tag</source>
        <translation>Новый тег</translation>
    </message>
    <message>
        <source>New tag:</source>
        <translation>Новый тег:</translation>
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
    <name>DataInfoDialog</name>
    <message>
        <source>File Info</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DuplicateDialog</name>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Duplicates not found</source>
        <translation>Дубликаты не найдены</translation>
    </message>
    <message>
        <source>Duplicate photos</source>
        <translation>Дубликаты фото</translation>
    </message>
    <message>
        <source>Delete photo</source>
        <translation>Удалить фото</translation>
    </message>
</context>
<context>
    <name>EditTagDialog</name>
    <message>
        <source>Edit tags dialog</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Изменить теги</translation>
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
    <name>IconDialog</name>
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
    <name>InputNameWidget</name>
    <message>
        <source>Name the album</source>
        <translation>Название альбома</translation>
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
    <name>PreviewCountWidget</name>
    <message>
        <source>Smaller tiles</source>
        <translation>Уменьшить плитки</translation>
    </message>
    <message>
        <source>Larger tiles</source>
        <translation>Увеличить плитки</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::EditTagDialog</name>
    <message>
        <source>Add a tag</source>
        <translation>Добавление тега</translation>
    </message>
    <message>
        <source>To add a tag, click on it</source>
        <translation>Щёлкните тег, чтобы добавить его</translation>
    </message>
    <message>
        <source>Deleting a photo tag</source>
        <translation>Удаление тега</translation>
    </message>
    <message>
        <source>To remove the tag, click on it</source>
        <translation>Щёлкните тег, чтобы удалить его</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::AlbumInfoDialog</name>
    <message>
        <source>Album name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Album Properties</source>
        <translation>Свойства альбома</translation>
    </message>
    <message>
        <source>Photos Quantity</source>
        <translation>Количество фото</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата создания</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::DataInfoDialog</name>
    <message>
        <source>Photo Properties %1</source>
        <translation>Свойства фото %1</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Editing Date</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Место съёмки</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер фото</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Нет данных</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::CreateTagDialog</name>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Тег с таким именем уже есть.</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::TreeDelegate</name>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Тег с таким именем уже есть.</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::CatalogueNameValidator</name>
    <message>
        <source>A name can not start with a space, nor hold \ / | : &lt; &quot; &gt; * ? or control characters</source>
        <translation>Имя не может начинаться с пробела или содержать \ / | : &lt; &quot; &gt; * ? и управляющие символы</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::ViewerSave</name>
    <message>
        <source>The photo &quot;%1&quot; could not be saved.</source>
        <translation>Не удалось сохранить фото «%1».</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::SingleProcessingWidget</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>The effect could not be applied.</source>
        <translation>Не удалось применить эффект.</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::BackButtonWidget</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::ModelPhotosOrAlbumsSelector</name>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Альбомы</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::FileUnavailableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>не найден</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::FullScreenModeController</name>
    <message>
        <source>To exit, click %1 or Esc</source>
        <translation>Чтобы выйти, нажмите %1 или Esc</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::LabelWithStorageDuration</name>
    <message>
        <source>Photo archived for %1</source>
        <translation>Фото хранятся в архиве %1</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::ModelDuplicate</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Показать в папке</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::ModelTree</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Set icon</source>
        <translation>Выбрать значок</translation>
    </message>
</context>
<context>
    <name>Kelvor::Util::FormatFileSize</name>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ПБ</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Create new album</source>
        <translation>Создать альбом</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Rename mode</source>
        <translation>Способ</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>Добавить номер</translation>
    </message>
    <message>
        <source>Add date</source>
        <translation>Добавить дату</translation>
    </message>
    <message>
        <source>Add date and time</source>
        <translation>Добавить дату и время</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Куда</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>After</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Instead</source>
        <translation>Вместо имени</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Starting with</source>
        <translation>Начиная с</translation>
    </message>
    <message>
        <source>Current name</source>
        <translation>Текущее имя</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Новое имя</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cannot rename: %1</source>
        <translation>Нельзя переименовать: %1</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::RenameProgressBar</name>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::ItemNewTag</name>
    <message>
        <source>Create tag</source>
        <translation>Создать тег</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::Retranslatable</name>
    <message>
        <source>Similar photo</source>
        <translation>Похожие фото</translation>
    </message>
    <message>
        <source>No camera information</source>
        <translation>Нет данных о камере</translation>
    </message>
</context>
<context>
    <name>BriskenSearchSimilarPhotosContext</name>
    <message>
        <source>Search results for similar photos</source>
        <translation>Результаты поиска похожих фото</translation>
    </message>
</context>
<context>
    <name>BriskenCreateAlbumContext</name>
    <message>
        <source>Create an album</source>
        <translation>Создание альбома</translation>
    </message>
</context>
</TS>
