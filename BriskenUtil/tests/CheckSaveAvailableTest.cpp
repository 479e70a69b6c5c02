/*
 * Checks what is verified before photos are saved: free space on each volume, writable folders and
 * files, and formats that can be written. Disk space, folder permission and the user's answer come
 * from callbacks that tests set and TearDown clears, while file permission is tried on real
 * entries in a temporary folder. Functions that return a pair are checked for result and text,
 * their dialog versions for what they show and whether they let the save go on.
 */
#include "BriskenUtil/Util/CheckSaveAvailable.h"

#include "Oskelt/FileSystemChecks.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QStorageInfo>

#include <gtest/gtest.h>

using namespace Kelvor;
using Brisken::DataModel;

namespace {

// Fills in the path and the size without touching the disk, so an item can stand for a file that
// does not exist.
DataModel Item(QString const& path, unsigned long long size)
{
    DataModel item;
    item.path = ioPath(path.toStdString());
    item.file_size = size;
    return item;
}

class CheckSaveAvailableTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Util::SetAvailableDiskSpaceProvider({});
        Util::SetCanCreateFileInProvider({});
        Util::AlertBox::SetAnswerProvider({});
    }

    // Writes exactly `size` bytes, so the recorded size and the size on disk agree.
    DataModel Existing(QString const& name, unsigned long long size)
    {
        TestSupport::WriteAll(dir.File(name), QByteArray(static_cast<int>(size), 'x'));
        return Item(dir.File(name), size);
    }

    TestSupport::TempDir dir;
};

} // namespace

TEST_F(CheckSaveAvailableTest, EmptyListPasses)
{
    auto const [failed, message] = Util::CheckSaveAvailable({}, Util::CheckSaveAvailableMode(7));
    EXPECT_EQ(failed, Util::None);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(Util::CheckFormatsWritable({}).first);
}

TEST_F(CheckSaveAvailableTest, DiskSpaceIsSummedPerMountPointAndNamesIt)
{
    std::vector<DataModel> const items{Existing("a.jpg", 600), Existing("b.jpg", 500)};
    auto const mount = QStorageInfo(dir.Path()).rootPath();
    struct Case {
        std::int64_t free;
        Util::CheckSaveAvailableMode expected;
    };
    // Both files together need 600 + 500 = 1100 bytes. With 1000 free either would fit alone, so
    // the failure shows that sizes are summed; 1100 is just enough. Free space of 0 or -1 passes,
    // so it is not taken as a shortage.
    for (auto const& c :
         {Case{1000, Util::DiskSpace}, Case{1100, Util::None}, Case{0, Util::None}, Case{-1, Util::None}}) {
        // The question must name the mount point, not the photo's folder. The callback refers to
        // the loop's `c`, so it is set again for each case.
        Util::SetAvailableDiskSpaceProvider([&](ioPath const& volume) {
            EXPECT_EQ(volume.toQString(), mount);
            return c.free;
        });
        auto const [failed, message] = Util::CheckSaveAvailable(items, Util::CheckSaveAvailableMode(7));
        EXPECT_EQ(failed, c.expected) << c.free;
        if (c.expected == Util::DiskSpace) {
            EXPECT_EQ(message, QString("There is not enough space on the disk %1").arg(mount));
        }
    }
}

TEST_F(CheckSaveAvailableTest, ModeSixNeverAsksForFreeSpace)
{
    bool asked = false;
    // Notes the call and reports one free byte, too little for the 600-byte item.
    Util::SetAvailableDiskSpaceProvider([&](ioPath const&) { return asked = true, 1; });
    Util::CheckSaveAvailable({Existing("a.jpg", 600)}, Util::FolderWritable | Util::FileWritable);
    EXPECT_FALSE(asked);
}

TEST_F(CheckSaveAvailableTest, FolderMessageWinsOverFileMessageAndLostItemsCountOnlyForFolders)
{
    // A folder in place of the file cannot be opened for writing, whoever runs the test.
    QDir(dir.Path()).mkdir("a.jpg");
    auto readOnly = Item(dir.File("a.jpg"), 10);
    DataModel lost = Item(dir.File("gone/lost.jpg"), 10); // lost: no file on disk
    Util::SetCanCreateFileInProvider([&](QString const& folder) { return !folder.endsWith("gone"); });

    // Both items fail, a.jpg as a file and "gone" as a folder. The folder is reported although the
    // unwritable file comes first in the list.
    auto const [failed, message] =
        Util::CheckSaveAvailable({readOnly, lost}, Util::FolderWritable | Util::FileWritable);
    EXPECT_EQ(failed, Util::FolderWritable);
    EXPECT_EQ(message, "You do not have permission to edit files in this folder: " + dir.File("gone"));

    // Without the folder check the lost item is passed over, even in first place: it has no file
    // to be refused, so the message names a.jpg.
    auto const [fileFailed, fileMessage] = Util::CheckSaveAvailable({lost, readOnly}, Util::FileWritable);
    EXPECT_EQ(fileFailed, Util::FileWritable);
    EXPECT_EQ(fileMessage, "You do not have permission to edit file: " + dir.File("a.jpg"));
}

TEST_F(CheckSaveAvailableTest, DialogShowsTheReasonWithOkOnlyAndRefuses)
{
    QDir(dir.Path()).mkdir("a.jpg");
    QString title, text;
    QMessageBox::StandardButtons buttons;
    Util::AlertBox::Level level{};
    Util::AlertBox::SetAnswerProvider([&](Util::AlertBox const& box) {
        title = box.GetTitle();
        text = box.GetText();
        buttons = box.GetButtons();
        level = box.GetLevel();
        return QMessageBox::Ok;
    });

    // No folder callback is set here, so the temporary folder passes on its real permissions and
    // the text is the one about the file.
    EXPECT_FALSE(Util::CheckSaveAvailableDialog({Item(dir.File("a.jpg"), 10)}, Util::CheckSaveAvailableMode(6)));
    EXPECT_EQ(title, "Attention");
    EXPECT_EQ(text, "You do not have permission to edit file: " + dir.File("a.jpg"));
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(level, Util::AlertBox::Level(1));
}

TEST_F(CheckSaveAvailableTest, FormatTexts)
{
    struct Case {
        std::vector<char const*> names;
        bool writable;
        QString text;
    };
    QString const plural = "Some of the selected photos are in read-only formats (for example, %1). They will be "
                           "converted to JPG or PNG after applying the tool.";
    QString const singular =
        "The selected photo is in read-only formats (%1). It will be converted to JPG or PNG after applying the tool.";
    // The names alone decide, as none of these files is created. One item takes the singular text,
    // several the plural; a .heic gives HEIF, and the other lists give RAW, even the unknown .xyz.
    // The last list is writable and still gets a text, so a caller must go by the flag and not by
    // an empty text.
    for (auto const& c :
         {Case{{"a.nef"}, false, singular.arg("RAW")}, Case{{"a.heic"}, false, singular.arg("HEIF")},
          Case{{"a.jpg", "b.png", "c.heic"}, false, plural.arg("HEIF")}, Case{{"a.xyz"}, false, singular.arg("RAW")},
          Case{{"a.jpg", "b.png"}, true, plural.arg("RAW")}}) {
        std::vector<DataModel> items;
        for (auto const* name : c.names)
            items.push_back(Item(dir.File(name), 1));
        auto const [writable, text] = Util::CheckFormatsWritable(items);
        EXPECT_EQ(writable, c.writable) << c.names.front();
        EXPECT_EQ(text, c.text) << c.names.front();
    }
}

TEST_F(CheckSaveAvailableTest, FormatDialogGoesOnOnlyWithOk)
{
    std::vector<DataModel> const items{Item(dir.File("a.nef"), 1)};
    for (auto const& [answer, expected] : {std::pair{QMessageBox::Ok, true}, {QMessageBox::Cancel, false}}) {
        // The answer is copied by an init capture, because C++17 does not let a lambda capture a
        // structured binding by its name.
        Util::AlertBox::SetAnswerProvider([answer = answer](Util::AlertBox const& box) {
            EXPECT_EQ(box.GetButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            return answer;
        });
        EXPECT_EQ(Util::CheckFormatsWritableDialog(items), expected);
    }
}
