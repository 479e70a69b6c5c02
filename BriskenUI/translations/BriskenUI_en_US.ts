<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BriskenDataName</name>
    <message>
        <source>AllAlbums</source>
        <translation>All albums</translation>
    </message>
    <message>
        <source>AllPhotos</source>
        <translation>All photos</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>ArchiveAlbums</source>
        <translation>Archived albums</translation>
    </message>
    <message>
        <source>ArchivePhotos</source>
        <translation>Archived photos</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>FamilyAlbums</source>
        <translation>Family albums</translation>
    </message>
    <message>
        <source>FamilyPhotos</source>
        <translation>Family photos</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>FavoritesAlbums</source>
        <translation>Favourite albums</translation>
    </message>
    <message>
        <source>FavoritesPhotos</source>
        <translation>Favourite photos</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Hobby</source>
        <translation>Hobby</translation>
    </message>
    <message>
        <source>HobbyAlbums</source>
        <translation>Hobby albums</translation>
    </message>
    <message>
        <source>HobbyPhotos</source>
        <translation>Hobby photos</translation>
    </message>
    <message>
        <source>Landscapes</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>LandscapesAlbums</source>
        <translation>Landscape albums</translation>
    </message>
    <message>
        <source>LandscapesPhotos</source>
        <translation>Landscape photos</translation>
    </message>
    <message>
        <source>NewAlbums</source>
        <translation>New albums</translation>
    </message>
    <message>
        <source>NewPhotos</source>
        <translation>New photos</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>SimilarPhotos</source>
        <translation>Similar photos</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>TravelAlbums</source>
        <translation>Travel albums</translation>
    </message>
    <message>
        <source>TravelPhotos</source>
        <translation>Travel photos</translation>
    </message>
    <message>
        <source>Unordered</source>
        <translation>Unsorted</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::BriskenDownloadableButton</name>
    <message>
        <source>AlignerTooltip</source>
        <translation>Align the horizon</translation>
    </message>
    <message>
        <source>Resourses are not downloaded!</source>
        <translation>Resources are not downloaded.</translation>
    </message>
    <message>
        <source>Resourses are downloading!</source>
        <translation>Resources are downloading…</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::ButtonWithActionMenu</name>
    <message>
        <source>ADD_PHOTO_FROM_BRISKEN</source>
        <translation>Add photos from the catalogue</translation>
    </message>
    <message>
        <source>ADD_TAG</source>
        <translation>Add tag</translation>
    </message>
    <message>
        <source>LOAD_PHOTO</source>
        <translation>Load photos from disk</translation>
    </message>
    <message>
        <source>REMOVE_TAG</source>
        <translation>Remove tag</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::DemoWidget</name>
    <message>
        <source>AlbumExport_1</source>
        <translation>Export an album</translation>
    </message>
    <message>
        <source>AlbumExport_Description_1</source>
        <translation>Copy every photo of an album to a folder of your choice from here.</translation>
    </message>
    <message>
        <source>AlbumsCreation_1</source>
        <translation>New album</translation>
    </message>
    <message>
        <source>AlbumsCreation_Description_1</source>
        <translation>Give the selected photos an album of their own with this button.</translation>
    </message>
    <message>
        <source>ArchiveAlbum_1</source>
        <translation>Archived albums</translation>
    </message>
    <message>
        <source>ArchiveAlbum_Description_1</source>
        <translation>Restore the selected albums from the archive, or delete them for good.</translation>
    </message>
    <message>
        <source>ArchivePhoto_1</source>
        <translation>Archived photos</translation>
    </message>
    <message>
        <source>ArchivePhoto_Description_1</source>
        <translation>Restore the selected photos from the archive, or delete them for good.</translation>
    </message>
    <message>
        <source>FirstStart_1</source>
        <translation>Your catalogue</translation>
    </message>
    <message>
        <source>FirstStart_2</source>
        <translation>Your photos</translation>
    </message>
    <message>
        <source>FirstStart_3</source>
        <translation>Tile size</translation>
    </message>
    <message>
        <source>FirstStart_4</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>FirstStart_Description_1</source>
        <translation>Photos, albums, places and tags are listed here. Pick one to see what it holds.</translation>
    </message>
    <message>
        <source>FirstStart_Description_2</source>
        <translation>The photos of the chosen item are shown here as tiles, grouped by the day they were taken.</translation>
    </message>
    <message>
        <source>FirstStart_Description_3</source>
        <translation>Make the tiles smaller to see more photos at once, or larger to see more detail.</translation>
    </message>
    <message>
        <source>FirstStart_Description_4</source>
        <translation>Type a name, a place, a tag or a date here to find your photos quickly.</translation>
    </message>
    <message>
        <source>FullscreenFirstStart_1</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>FullscreenFirstStart_Description_1</source>
        <translation>Press Esc to leave the full-screen view.</translation>
    </message>
    <message>
        <source>Hand_1</source>
        <translation>Moving around</translation>
    </message>
    <message>
        <source>Hand_Description_1</source>
        <translation>Drag the zoomed photo with the mouse to see another part of it.</translation>
    </message>
    <message>
        <source>ImageProcessing_1</source>
        <translation>Improve a photo</translation>
    </message>
    <message>
        <source>ImageProcessing_Description_1</source>
        <translation>Choose an enhancement, look at the result, then apply it or cancel.</translation>
    </message>
    <message>
        <source>InstrumentsPanel_1</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>InstrumentsPanel_Description_1</source>
        <translation>Selected photos can be rotated, tagged, added to an album or exported with the buttons here.</translation>
    </message>
    <message>
        <source>PhotoOrAlbumDelete_1</source>
        <translation>Deleting</translation>
    </message>
    <message>
        <source>PhotoOrAlbumDelete_Description_1</source>
        <translation>Deleted photos and albums go to the archive first, so you can still bring them back.</translation>
    </message>
    <message>
        <source>QualityStar_1</source>
        <translation>Best shot</translation>
    </message>
    <message>
        <source>QualityStar_Description_1</source>
        <translation>In each group of similar photos the star marks the best shot: keep it and remove the rest.</translation>
    </message>
    <message>
        <source>Search_1</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search_Description_1</source>
        <translation>Type a few letters: matching albums, places and tags are offered as you type.</translation>
    </message>
    <message>
        <source>SimilarPhotos_1</source>
        <translation>Similar photos</translation>
    </message>
    <message>
        <source>SimilarPhotos_Description_1</source>
        <translation>Photos that look alike are gathered here, so you can keep the best and remove the rest.</translation>
    </message>
    <message>
        <source>ViewPhotoFirstStart_1</source>
        <translation>Viewing a photo</translation>
    </message>
    <message>
        <source>ViewPhotoFirstStart_2</source>
        <translation>Photo tools</translation>
    </message>
    <message>
        <source>ViewPhotoFirstStart_Description_1</source>
        <translation>Use the arrow keys or the mouse wheel to go to the next or the previous photo.</translation>
    </message>
    <message>
        <source>ViewPhotoFirstStart_Description_2</source>
        <translation>Rotate, enhance, tag or delete the photo you are looking at with these buttons.</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::EmptyDataWidget</name>
    <message>
        <source>CreateAlbum</source>
        <translation>Create album</translation>
    </message>
    <message>
        <source>LoadPhotos</source>
        <translation>Load photos</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::SortByWidget</name>
    <message>
        <source>DateCreated</source>
        <translation>Date created</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::TileButtonBase</name>
    <message>
        <source>AutoAlign</source>
        <translation>Auto align</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Auto enhance</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Add to favourites</translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation>Remove from favourites</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>albumSearch</source>
        <translation>albums</translation>
    </message>
    <message>
        <source>photoSearch</source>
        <translation>photos</translation>
    </message>
    <message>
        <source>photobyDatesSearch</source>
        <translation>photos by date</translation>
    </message>
    <message>
        <source>placeSearch</source>
        <translation>place</translation>
    </message>
    <message>
        <source>tagSearch</source>
        <translation>tag</translation>
    </message>
    <message>
        <source>Continue without export matched photos?</source>
        <translation>Some of the photos are already in this folder. Continue without exporting them?</translation>
    </message>
    <message>
        <source>The file name can not begin with a dot</source>
        <translation>A file name cannot begin with a dot</translation>
    </message>
    <message>
        <source>The filename can not end with a space</source>
        <translation>A file name cannot end with a space</translation>
    </message>
</context>
<context>
    <name>DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step &lt;span style=&quot; color:#009f5f;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step &lt;b&gt;%1&lt;/b&gt; of %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DeleteDuplicateDialog</name>
    <message>
        <source>Would you like to delete selected photo from Brisken or drive?</source>
        <translation>Delete the selected photos from Brisken only, or from the drive as well?</translation>
    </message>
</context>
<context>
    <name>FindFileDialog</name>
    <message>
        <source>Found %1 photo</source>
        <translation>Looking for the photo…</translation>
    </message>
</context>
<context>
    <name>FindFileDialogProgress</name>
    <message>
        <source>Please wait, search is on...</source>
        <translation>Please wait, searching…</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::BriskenState::Default</name>
    <message>
        <source>Back to galery</source>
        <translation>Back to gallery</translation>
    </message>
    <message>
        <source>Add to favorite</source>
        <translation>Add to favourites</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::ControllerBrisken</name>
    <message>
        <source>Can't create album, there are albums with same name!</source>
        <translation>The album cannot be created: an album with this name already exists.</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::DuplicateDialog</name>
    <message>
        <source>Finded %1 photo:</source>
        <translation>Photos found: %1</translation>
    </message>
    <message>
        <source>%1 photo from %2</source>
        <translation>Photo %1 of %2</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::FindFileDialog</name>
    <message>
        <source>Found %1 images</source>
        <translation>Images found: %1</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::RemoveTagDialog</name>
    <message>
        <source>Ups! No more tags</source>
        <translation>No more tags</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::SingleManipulationWidget</name>
    <message>
        <source>Would you like save changes before process this image with Kelvor Marbleo?</source>
        <translation>Would you like to save the changes before opening this image in Kelvor Marbleo?</translation>
    </message>
</context>
<context>
    <name>SearchSubTitleTextSource</name>
    <message>
        <source>: found %1 %2</source>
        <translation>: %2 found: %1</translation>
    </message>
    <message>
        <source>Search result by %1 by &quot;&lt;b&gt;%2&lt;/b&gt;&quot;%3</source>
        <translation>Search results in %1 for &quot;&lt;b&gt;%2&lt;/b&gt;&quot;%3</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::NotificationGenerator</name>
    <message numerus="yes">
        <source>%1 photos added to album &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 photo added to the album &quot;%2&quot;.</numerusform>
            <numerusform>%1 photos added to the album &quot;%2&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1 photos.</source>
        <translation>
            <numerusform>Loaded %1 photo.</numerusform>
            <numerusform>Loaded %1 photos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos moved to archive.</source>
        <translation>
            <numerusform>%1 photo moved to the archive.</numerusform>
            <numerusform>%1 photos moved to the archive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos added to tags.</source>
        <translation>
            <numerusform>%1 photo added to tags.</numerusform>
            <numerusform>%1 photos added to tags.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos removed from tags</source>
        <translation>
            <numerusform>%1 photo removed from tags.</numerusform>
            <numerusform>%1 photos removed from tags.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos added to favorites.</source>
        <translation>
            <numerusform>%1 photo added to favourites.</numerusform>
            <numerusform>%1 photos added to favourites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos removed from favorites</source>
        <translation>
            <numerusform>%1 photo removed from favourites.</numerusform>
            <numerusform>%1 photos removed from favourites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos renamed.</source>
        <translation>
            <numerusform>%1 photo renamed.</numerusform>
            <numerusform>%1 photos renamed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos exported on PC.</source>
        <translation>
            <numerusform>%1 photo exported.</numerusform>
            <numerusform>%1 photos exported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos restored from archive.</source>
        <translation>
            <numerusform>%1 photo restored from the archive.</numerusform>
            <numerusform>%1 photos restored from the archive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photos deleted from Brisken.</source>
        <translation>
            <numerusform>%1 photo deleted from Brisken.</numerusform>
            <numerusform>%1 photos deleted from Brisken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Created albums &quot;%1&quot;.</source>
        <translation>Created the album &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Kelvor::Brisken::ProcessingInfoTipProvider</name>
    <message numerus="yes">
        <source>%1 photo(s) processed.</source>
        <translation>
            <numerusform>%1 photo processed.</numerusform>
            <numerusform>%1 photos processed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 photo(s) left unchanged.</source>
        <translation>
            <numerusform>%1 photo left unchanged.</numerusform>
            <numerusform>%1 photos left unchanged.</numerusform>
        </translation>
    </message>
</context>
</TS>
