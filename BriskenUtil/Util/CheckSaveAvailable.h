#pragma once

#include "BriskenInt/DataModel.h"

#include "Oskelt/AlertBox.h"

#include <QString>

#include <cstdio>
#include <utility>
#include <vector>

namespace Kelvor::Util {

// Which checks to run before writing photo files, as bit flags.
enum CheckSaveAvailableMode : int {
    None = 0,
    DiskSpace = 1, // enough free space on each volume for the items' files
    FolderWritable = 2, // a file can be created in each folder that holds an item
    FileWritable = 4, // each item's file can be opened for writing
};

inline CheckSaveAvailableMode operator|(CheckSaveAvailableMode a, CheckSaveAvailableMode b)
{
    return static_cast<CheckSaveAvailableMode>(static_cast<int>(a) | static_cast<int>(b));
}

// The check that failed (None when all passed) and the translated reason (empty when all passed).
std::pair<CheckSaveAvailableMode, QString> CheckSaveAvailable(std::vector<Brisken::DataModel> const& items,
                                                              CheckSaveAvailableMode mode);
// True when the write may go on; otherwise shows why not and returns false.
bool CheckSaveAvailableDialog(std::vector<Brisken::DataModel> const& items, CheckSaveAvailableMode mode);
// Whether every item can be written back in its own format, and the message about read-only formats.
std::pair<bool, QString> CheckFormatsWritable(std::vector<Brisken::DataModel> const& items);
// True when the formats are writable or the user accepts the conversion.
bool CheckFormatsWritableDialog(std::vector<Brisken::DataModel> const& items);

// Shows the warning box titled "Attention" over the main window and returns the button that closed it.
QMessageBox::StandardButton ShowWarningBox(AlertBox::Level level, QString const& text,
                                           QMessageBox::StandardButtons buttons);
// Closes a file opened for a check; nothing for a null pointer.
void FClose(std::FILE* file);
// The texts of these checks, translated in the context "Kelvor::Brisken::Utils".
QString TranslateUtils(char const* text);

extern char const* const ATTENTION;
extern char const* const NOT_ENOUGH_DISK_SPACE;
extern char const* const NO_PERMISSION_TO_WRITE_TO_FOLDER;
extern char const* const NO_PERMISSION_TO_EDIT_FILE;
extern char const* const READ_ONLY_FORMATS_FOUND;
extern char const* const READ_ONLY_FORMAT_FOUND;

} // namespace Kelvor::Util
