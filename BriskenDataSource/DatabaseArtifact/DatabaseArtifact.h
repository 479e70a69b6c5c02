#pragma once

#include "BriskenDataSource/DatabaseArtifact/MigrationResult.h"

#include "DataBase/IDataBaseConnection.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// The catalogue schema: the named statements, the creators of new catalogue and geo files,
// the version read, the migration runner and the clean-up lists.
class DatabaseArtifact {
public:
    using Creator = std::function<void(Ambrel::IDataBaseConnection&)>;
    using CleanupSteps = std::vector<std::pair<QString, QString>>;

    // The schema version this program writes and reads.
    static constexpr int CURRENT_VERSION = 4;

    // The stored schema version; Core::CoreException "Cannot read current database version" without a row.
    static int GetDBVersion(Ambrel::IDataBaseConnection& connection);
    // Prepares the statement once and runs it once per parameter set, in order.
    static void Execute(QString const& statement, std::vector<Ambrel::QueryParameters> const& parameterSets,
                        Ambrel::ISQLTransaction& transaction);
    // The SQL expression of the path key of a path expression; the path itself on this platform.
    static QString PlatformPathLower(QString const& expression);
    static CleanupSteps GetCleanupOnExitQuery();
    static CleanupSteps GetCleanupOnStartQuery();
    // 1 when the start's clean-up has something to remove, else 0.
    static QString const SelectCleanupOnStartNeeded;

    static Creator CreateBriskenDatabase();
    static Creator CreateGeoDatabase();

    // Brings an open catalogue to CURRENT_VERSION in one transaction (steps 1 to 4).
    static MigrationResult Migrate(Ambrel::IDataBaseConnection& connection);
    // Indexes of a current catalogue that no schema version names: the place searches need one, so that
    // finding the photos of a place does not read every photo, and finding the photos in no album
    // another, so that it does not walk every album for each photo. Harmless to files of any version.
    static void EnsureSearchIndexes(Ambrel::IDataBaseConnection& connection);
    // Whether every index that EnsureSearchIndexes makes is in the catalogue.
    static bool HasSearchIndexes(Ambrel::IDataBaseConnection& connection);
    // The folder of the item whose path column is `path`: the path up to its last '/', without it
    // (empty for a path without one, or without a path), as the index of folders holds it.
    static QString FolderOfPath(QString const& path);
    // The time of day ("HH:mm:ss") of the taken time in the column `dateTime` as an item's taken time
    // reads it: the text without the spaces around it, whose first 19 characters are a valid date and
    // time ("yyyy-MM-dd HH:mm:ss", or a 'T' between them); null for any other text.
    static QString TimeOfDayOf(QString const& dateTime);
    // The day ("yyyy-MM-dd") of the same taken time, read the same way: null where TimeOfDayOf is.
    static QString TakenDayOf(QString const& dateTime);
    // The import time in the column `importTime` as an item's import time reads it, in the stored
    // form ("yyyy-MM-dd HH:mm:ss", UTC): a text read as TimeOfDayOf reads a taken time; null for no
    // import time, any other text and any value that is no text.
    static QString ImportTimeOf(QString const& importTime);
    // Whether the import time in the column `importTime` is stored in another form than the one this
    // program writes, a valid "yyyy-MM-dd HH:mm:ss" (any other text, a number, a blob; no import time
    // is none): those are found from an index of their own, as the only ones whose stored text may
    // stand outside the texts of their day.
    static QString OddImportTime(QString const& importTime);
    // The extension of the file name of the path column `path`, from its last '.' on, as a path's
    // extension reads it: empty without a '.' past the name's first character, for ".." and for no path.
    static QString ExtensionOfPath(QString const& path);
    // The text of the name column `name` before its first digit (all of it without one), compared
    // with the ASCII letters folded, and the number that the digits from there read as (0 without
    // them), as the index of names holds them: for a name of ASCII characters whose runs of digits
    // are shorter than 19, the grid's natural order of names follows them.
    static QString NameTextOf(QString const& name);
    static QString NameNumberOf(QString const& name);
    // Whether the grid may order the name in the column `name` otherwise: a name that is no text or
    // holds a NUL, a character beyond ASCII or a run of 19 digits or more.
    static QString NameOutOfOrder(QString const& name);
    // The kept counts: a side table of the live members of every folder, of the archive and of the
    // unordered photos, kept by triggers in the same transaction as every change of the catalogue, by
    // this program or any other, so that a count is one look-up instead of a walk of the catalogue.
    // Made and filled at open when missing or incomplete; no schema table changes.
    static void EnsureKeptCounts(Ambrel::IDataBaseConnection& connection);
    // Makes the kept counts and their triggers afresh in one transaction; throws when it cannot.
    static void WriteKeptCounts(Ambrel::IDataBaseConnection& connection);
    // The kept counts and every trigger that keeps them are in the catalogue.
    static bool HasKeptCounts(Ambrel::IDataBaseConnection const& connection);
    // The search key `name_lower` of a name written by a program without this one's Unicode lower():
    // triggers keep such items in the side table name_key_queue, and the open lowers them again.
    static void EnsureNameKeys(Ambrel::IDataBaseConnection& connection);
    // Whether EnsureNameKeys has anything to write: the side table or a trigger is missing, or names wait.
    static bool NameKeysPending(Ambrel::IDataBaseConnection& connection);
    // The writes of EnsureNameKeys; throws when they fail.
    static void MakeNameKeys(Ambrel::IDataBaseConnection& connection);
    // Quality scores (attribute 6) once read higher as better, then lower as better from the pixels alone,
    // then with the file's own evidence, then with noise and sharpness measured where a camera's compression
    // keeps them, then with the sharpness taken apart from the noise, then with a WebP's quantisation, then
    // with a crop's trace on its shifted grid and the share at white; now a turn's corners are found also
    // where the photo's own dark meets them. A catalogue without the side table of the current
    // formula (quality_score_turn_beside_dark) drops the scores it holds, queues their photos for the
    // quality step again and gets the table, so no old score is ranked against a new one.
    static void EnsureQualityScoresLowerIsBetter(Ambrel::IDataBaseConnection& connection);
    // Whether the catalogue still lacks that side table.
    static bool QualityScoresPending(Ambrel::IDataBaseConnection& connection);
    // The write of EnsureQualityScoresLowerIsBetter, in one transaction; throws when it fails.
    static void QueueQualityScoresAgain(Ambrel::IDataBaseConnection& connection);

    // The item insert of the current schema, which fills the lower-case columns itself.
    static QString const InsertToDataTable;
    static QString const SelectSingleDataByPath;
    static QString const UpdateData;
    static QString const UpdateDataName;
    static QString const UpdateDeletedStatus;
    static QString const EraseGPSInfo;
    static QString const SelectSingleData;
    static QString const SelectSingleDataLocalized;
    static QString const SelectSingleDataByNameAndType;
    static QString const SelectDataType;
    static QString const SelectLastImportedNonAlbumedPhoto;
    static QString const SelectArchiveCount;
    static QString const SelectUnorderedCount;
    // The condition on `data d` of a photo in no live album and no photo folder of a live tag, with the
    // parameters :all_albums_id and :tags_id; cheaper than the schema's statement, with its rows.
    static QString const UnorderedCondition;
    static QString const InsertToChildTable;
    static QString const InsertParentsCopy;
    static QString const UpdateChildPermutation;
    static QString const DeleteFromChildsTable;
    static QString const SelectChildrenSimple;
    static QString const SelectChildrenSimpleTyped;
    static QString const SelectChildrenByNameAndType;
    static QString const SelectChildrenLocalized;
    static QString const SelectChildrenPaths;
    static QString const SelectChildrenWithGeo;
    static QString const SelectChildrenWithGeoUnordered;
    static QString const SelectChildrenCount;
    static QString const SelectChildMaxNumber;
    static QString const SelectChildPermutation;
    static QString const SelectHasChildren;
    static QString const SelectParentID;
    static QString const InsertToDataAttributeTable;
    static QString const UpdateDataAttribute;
    static QString const SelectDataAttribute;
    static QString const SelectChildDataAttribute;
    static QString const InsertToDataFolderTable;
    static QString const SelectDataFolder;
    static QString const UpdateConstant;
    static QString const SelectConstant;
    // The constant that names the kind of vectors that made the similar-photo groups.
    static QString const SignatureVersionConstant;
    static QString const SelectNameUnlocalized;
    static QString const InsertToProcessQueue;
    // The same for an item that the transaction has just written: a single row, without reading the
    // table it writes through a copy.
    static QString const InsertAddedToProcessQueue;
    static QString const MergeToProcessQueue;
    static QString const SelectProcessQueue;
    static QString const SelectProcessQueueAfter;
    static QString const SelectProcessed;
    static QString const SelectChanges;
    static QString const SelectChangesTotal;
    static QString const SelectLastRowId;
    static QString const TempCreateTable;
    static QString const TempInsertIntoTableCheckDataAdd;
    static QString const TempInsertIntoTableIds;
    static QString const TempInsertIntoTableIds2;
    static QString const TempSelectOnCheckDataAdd;
    static QString const TempSelectOnCheckDataTagged;
    static QString const TempSelectOnChildrenAdd;
    static QString const TempSelectOnChildren;
    static QString const TempSelectOnTagsAdd;
    static QString const TempSelectOnTagsGet;
    static QString const TempSelectDataByIdList;
    static QString const TempSelectOnTagsRemove;
    static QString const TempUpdateDeletedStatus;
    static QString const InsertToPreviewCacheTable;
    static QString const SelectPreviewCache;
    static QString const DeleteFromPreviewCacheTable;
    static QString const InsertToFacePreviewCacheTable;
    static QString const SelectFacePreviewCache;
    static QString const InsertToAlbumPreviewIdsTable;
    static QString const SelectPreviewData;
    static QString const DeleteFromPreviewIds;
    static QString const InsertToPersonTable;
    static QString const InsertToFaceTable;
    static QString const InsertToFeaturesTable;
    static QString const UpdatePersonFaceId;
    static QString const UpdatePersonName;
    static QString const SelectPreviewFaceData;
    static QString const SelectDataByPerson;
    static QString const SelectPersonChildrenCount;
    static QString const SelectAllPersons;
    static QString const SelectPerson;
    static QString const SelectAllFaces;
    static QString const SelectFacePerson;
    static QString const InsertUndoItem;
    static QString const InsertUndoStrDataRename;
    static QString const InsertUndoStrDelete;
    static QString const InsertUndoStrFileRename;
    static QString const InsertUndoStrImageProcess;
    static QString const UpdateUndoIndex;
    static QString const SelectUndoCurrentIndex;
    static QString const SelectUndoItem;
    static QString const SelectUndoStrDataRename;
    static QString const SelectUndoStrDelete;
    static QString const SelectUndoStrFileRename;
    static QString const SelectUndoStrImageProcess;
    static QString const DeleteFromUndoItem;
    static QString const SelectLocaleId;
    static QString const SelectAllCountries;
    static QString const SelectCountryChildrenCount;
    static QString const SelectCountry;
    static QString const SelectDataByCountry;
    static QString const SelectCountryDataAttribute;
    static QString const SelectDataByCity;
    static QString const SelectSearchPhotos;
    static QString const SelectSearchAlbums;
    static QString const SelectSearchTags;
    static QString const SelectSearchCities;
    static QString const SelectSearchCountries;
    static QString const SelectSearchPhotoByDate;
    static QString const SelectPhotoByDate;
};

} // namespace Kelvor::Brisken
