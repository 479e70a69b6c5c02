/*
 * Checks how photos picked for adding are planned for copying from removable storage, copied, and
 * screened for readability. Callbacks stand in for the removable-drive test, the alert box and the
 * folder dialog, so no card or user is needed, and the tests compare the returned lists with the
 * texts the boxes showed. These callbacks are set through static functions and outlast a fixture,
 * so both fixtures clear them in TearDown. The parameterised test makes one odd path per case and
 * expects it to be refused with its own reason, while an ordinary photo beside it passes.
 */
#include "BriskenUtil/Util/CheckFilesBeforeAdd.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/FileSystemChecks.h"
#include "Oskelt/StandardDialogs.h"
#include "SorventUtil/Removable.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>

using namespace Kelvor;
using Plan = QList<QPair<QString, QString>>;

namespace {

class CheckFilesBeforeAddTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto const* folder : {"card1", "card2", "disk", "target"})
            QDir(dir.Path()).mkpath(folder);
        // A path with "/card" in it counts as removable, so card1 and card2 act as two cards, and
        // disk as a fixed drive.
        Sorvent::SetRemovableProvider([this](QString const& path) { return path.contains("/card"); });
        // Answers with the value `answer` has when the box appears, so a test can change it
        // between calls; the recorded texts also show how many boxes there were.
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            texts.append(box.GetText());
            return answer;
        });
        Gui::StandardDialogs::SetDirectoryAnswerProvider([this](auto const&) { return dir.File("target"); });
    }
    void TearDown() override
    {
        // The callbacks refer to the fixture or to a test's locals, so they must be gone before
        // the next test runs.
        Sorvent::SetRemovableProvider({});
        Util::AlertBox::SetAnswerProvider({});
        Gui::StandardDialogs::SetDirectoryAnswerProvider({});
        Util::SetCanReadFileInProvider({});
    }
    // Returns the canonical path, so that comparisons hold when the temporary folder is reached
    // through a symbolic link. Qt gives an empty canonical path for a missing file, hence the
    // write first.
    QString Make(QString const& name)
    {
        TestSupport::WriteAll(dir.File(name), "x");
        return QFileInfo(dir.File(name)).canonicalFilePath();
    }

    TestSupport::TempDir dir;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList texts;
};

} // namespace

TEST_F(CheckFilesBeforeAddTest, FixedDrivesNeedNoQuestion)
{
    auto const a = Make("disk/a.jpg");
    auto const b = Make("disk/b.jpg");
    // An empty first path marks a file that is added from where it lies; otherwise the entry is a
    // pair of source and copy.
    EXPECT_EQ(Util::CheckFilesToCopyBeforeAddDialog({a, b}), (Plan{{QString(), a}, {QString(), b}}));
    EXPECT_TRUE(texts.isEmpty());
}

TEST_F(CheckFilesBeforeAddTest, CopiesGetDistinctNamesIgnoringCaseAndNeverExistingOnes)
{
    auto const fixed = Make("disk/f.jpg");
    auto const first = Make("card1/a.jpg");
    auto const second = Make("card2/A.JPG");
    auto const target = QFileInfo(dir.File("target")).canonicalFilePath();
    // Takes the name that A.JPG would get next: A.JPG clashes with the planned a.jpg when case is
    // ignored, and A(1).JPG is already on disk, so A(1)(3).JPG is expected.
    Make("target/A(1).JPG");

    auto const plan = Util::CheckFilesToCopyBeforeAddDialog({first, fixed, second});

    ASSERT_EQ(plan.size(), 3);
    // The fixed file is passed second but expected first: files that stay in place lead the plan,
    // and the copies follow in the order given.
    EXPECT_EQ(plan[0], (QPair<QString, QString>(QString(), fixed)));
    EXPECT_EQ(plan[1], (QPair<QString, QString>(first, dir.File("target") + "/a.jpg")));
    EXPECT_EQ(plan[2].second, dir.File("target") + "/A(1)(3).JPG");
    EXPECT_EQ(texts, QStringList{"Some of the selected photos are on removable storage. Would you like copy they to "
                                 "your hard drive?"});
    // Both copies go into the chosen folder, under names that differ ignoring case and that no file there has.
    for (int i : {1, 2}) {
        // The plan only names the copies and writes nothing, so the paths must still be free.
        // Folders are compared in canonical form, because the plan keeps the folder as the dialog
        // returned it.
        QFileInfo const copy(plan[i].second);
        EXPECT_EQ(QFileInfo(copy.absolutePath()).canonicalFilePath(), target) << plan[i].second.toStdString();
        EXPECT_FALSE(copy.exists()) << plan[i].second.toStdString();
    }
    EXPECT_NE(plan[1].second.toLower(), plan[2].second.toLower());
}

// No keeps the card file where it is, as an entry with an empty source. Cancel gives an empty
// plan, so not even that entry is left to add.
TEST_F(CheckFilesBeforeAddTest, AnswersNoAndCancel)
{
    auto const file = Make("card1/a.jpg");
    answer = QMessageBox::No;
    EXPECT_EQ(Util::CheckFilesToCopyBeforeAddDialog({file}), (Plan{{QString(), file}}));
    answer = QMessageBox::Cancel;
    EXPECT_TRUE(Util::CheckFilesToCopyBeforeAddDialog({file}).isEmpty());
}

TEST_F(CheckFilesBeforeAddTest, CopyingNeverOverwritesAndReportsFailures)
{
    auto const source = Make("card1/a.jpg");
    auto const taken = Make("target/taken.jpg");
    TestSupport::WriteAll(taken, "keep me");

    // The second copy fails because its target exists, and its pair is returned in `failed`; the
    // first is still reported as added.
    auto const result = Util::CopyFilesBeforeAdd({{source, dir.File("target/new.jpg")}, {source, taken}});

    EXPECT_EQ(result.added, QList<QString>{dir.File("target/new.jpg")});
    ASSERT_EQ(result.failed.size(), 1);
    EXPECT_EQ(result.failed.front().second, taken);
    EXPECT_EQ(TestSupport::ReadAll(taken), "keep me");
}

TEST_F(CheckFilesBeforeAddTest, UnreadableFoldersAreAskedOnceAndReported)
{
    auto const a = Make("card1/a.jpg");
    auto const b = Make("card1/b.jpg");
    auto const c = Make("disk/c.jpg");
    int asked = 0;
    // Refuses card1 and counts the questions. Two photos lie in that folder, so a count of 1 shows
    // that the answer is reused for the folder and not asked for each file.
    Util::SetCanReadFileInProvider([&](QString const& folder) {
        if (folder.endsWith("card1"))
            return ++asked, false;
        return true;
    });
    // This box offers Ok and Cancel when some files are left, so the fixture's default of Yes
    // would not be one of its buttons.
    answer = QMessageBox::Ok;

    EXPECT_EQ(Util::CheckFilesReadableDialog({a, b, c}), QList<QString>{c});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(texts, QStringList{"Some of the selected files do not have read permissions, they will not be added."});
}

namespace {

// A listening socket at `path`, closed (the name stays) when the test ends.
struct SocketFile {
    explicit SocketFile(QString const& path)
    {
        descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        auto const name = QFile::encodeName(path);
        // The address is zeroed and its last byte is left out of the copy, so the name ends in a
        // zero even when it fills the field.
        std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
        // Binding creates the name on disk. ASSERT macros cannot be used in a constructor, so the
        // outcome is kept for the test to assert.
        bound = ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~SocketFile() { ::close(descriptor); }
    int descriptor = -1;
    bool bound = false;
};

char const* const SOME_UNREADABLE = "Some of the selected files do not have read permissions, they will not be added.";
char const* const SOME_REFUSED = "Some of the selected files cannot be added. The details say why for each file.";

struct SpecialCase {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    char const* name;
    std::function<QString(TestSupport::TempDir&)> make; // returns the path as the caller passes it
    char const* reason;
    char const* heading;
};

// GoogleTest finds this by the argument's namespace and prints the case's name instead of the
// bytes of the struct, so it must stay in the namespace of SpecialCase.
void PrintTo(SpecialCase const& c, std::ostream* out)
{
    *out << c.name;
}

class UnreadableReasonTest : public ::testing::TestWithParam<SpecialCase> {
protected:
    // The callback refers to locals of the test body, which are gone by now.
    void TearDown() override { Util::AlertBox::SetAnswerProvider({}); }
};

} // namespace

// Each file that cannot be added is named with its reason in the box's details, under a heading that
// says which kind of refusal it is: a file that fails the read test keeps the read-permission text, one
// that is no photo file or has a name that cannot be kept is told so. The check never waits on a file
// (a pipe without a writer would block an open).
TEST_P(UnreadableReasonTest, IsListedWithItsReasonAndNeverBlocks)
{
    TestSupport::TempDir dir;
    QString const photo = dir.File("photo.jpg");
    TestSupport::WriteAll(photo, "x");
    QString const odd = GetParam().make(dir);
    std::unique_ptr<SocketFile> socket;
    // The descriptor has to stay open until the test ends, so the socket is bound here, and `make`
    // gives only its path.
    if (QString(GetParam().name) == "socket") {
        socket = std::make_unique<SocketFile>(odd);
        ASSERT_TRUE(socket->bound);
    }
    QString text;
    QString details;
    Util::AlertBox::SetAnswerProvider([&](Util::AlertBox const& box) {
        text = box.GetText();
        details = const_cast<Util::AlertBox&>(box).GetMessageBox().detailedText();
        return QMessageBox::Ok;
    });

    // Runs on its own thread so that a wait of more than five seconds is reported as a failure.
    // The state is tested before get(), which would wait without limit.
    auto checked = std::async(std::launch::async, [&] { return Util::CheckFilesReadableWithReasons({odd, photo}); });
    ASSERT_EQ(checked.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the check blocked";
    auto const check = checked.get();
    EXPECT_EQ(check.readable, QList<QString>{photo});
    ASSERT_EQ(check.unreadable.size(), 1);
    EXPECT_EQ(check.unreadable.front().path, odd);
    EXPECT_EQ(check.unreadable.front().reason, GetParam().reason);

    // Called on the test's own thread, unlike the check above, because it builds a message box and
    // Qt allows widgets only on the main thread.
    EXPECT_EQ(Util::CheckFilesReadableDialog({odd, photo}), QList<QString>{photo});
    EXPECT_EQ(text, GetParam().heading);
    EXPECT_EQ(details, QDir::toNativeSeparators(odd) + ": " + GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    SpecialFiles, UnreadableReasonTest,
    ::testing::Values(SpecialCase{"fifo",
                                  [](TestSupport::TempDir& dir) {
                                      auto const path = dir.File("pipe.jpg");
                                      // EXPECT and not ASSERT: a failing ASSERT returns without a
                                      // value, but this lambda must return a path.
                                      EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                                      return path;
                                  },
                                  "it is a named pipe, not a photo file", SOME_REFUSED},
                      SpecialCase{"socket", [](TestSupport::TempDir& dir) { return dir.File("socket.jpg"); },
                                  "it is a socket, not a photo file", SOME_REFUSED},
                      SpecialCase{"device", [](TestSupport::TempDir&) { return QString("/dev/null"); },
                                  "it is a device, not a photo file", SOME_REFUSED},
                      SpecialCase{"folder",
                                  [](TestSupport::TempDir& dir) {
                                      // The folder has a photo's extension, so the refusal must
                                      // come from what the entry is and not from its name.
                                      QDir(dir.Path()).mkpath("x.jpg");
                                      return dir.File("x.jpg");
                                  },
                                  "it is a folder, not a photo file", SOME_REFUSED},
                      SpecialCase{"missing", [](TestSupport::TempDir& dir) { return dir.File("gone.jpg"); },
                                  "the file does not exist", SOME_UNREADABLE},
                      // Qt decodes the bytes of a name that is not UTF-8 to replacement characters, which name no file.
                      SpecialCase{"notUtf8",
                                  [](TestSupport::TempDir& dir) {
                                      // The byte E9 opens a three-byte sequence in UTF-8, but a
                                      // dot follows, so the name is invalid. The file is made with
                                      // open(), which takes the raw bytes, whereas QFile takes a
                                      // QString.
                                      QByteArray const raw = QFile::encodeName(dir.Path()) + "/caf\xE9.jpg";
                                      ::close(::open(raw.constData(), O_CREAT | O_WRONLY, 0600));
                                      // The decoded path names no file, yet the expected reason is
                                      // the bad name and not a missing file.
                                      return QFile::decodeName(raw);
                                  },
                                  "its name is not valid UTF-8, so it cannot be kept in the catalogue", SOME_REFUSED}),
    [](auto const& info) { return std::string(info.param.name); });

// With every file refused, the box says so in its "All"/"None" form and offers only Ok; a set that
// mixes both kinds takes the read-permission heading, and its details still give each file its reason.
TEST_F(CheckFilesBeforeAddTest, TheHeadingFollowsTheKindsOfRefusal)
{
    auto const photo = Make("disk/photo.jpg");
    auto const folder = dir.File("disk/folder.jpg");
    QDir().mkpath(folder);
    auto const gone = dir.File("disk/gone.jpg");
    QStringList details;
    QList<QMessageBox::StandardButtons> buttons;
    // Replaces the fixture's callback, so that details and buttons are recorded along with each
    // text.
    Util::AlertBox::SetAnswerProvider([&](Util::AlertBox const& box) {
        texts.append(box.GetText());
        details.append(const_cast<Util::AlertBox&>(box).GetMessageBox().detailedText());
        buttons.append(box.GetButtons());
        return QMessageBox::Ok;
    });

    EXPECT_TRUE(Util::CheckFilesReadableDialog({folder}).isEmpty());
    EXPECT_TRUE(Util::CheckFilesReadableDialog({gone}).isEmpty());
    EXPECT_EQ(Util::CheckFilesReadableDialog({folder, gone, photo}), QList<QString>{photo});

    // The folder alone gives "None", the missing file alone gives the read-permission text with
    // "All". In the third call one folder among the refused is enough for the "cannot be added"
    // heading, although gone.jpg is refused too.
    EXPECT_EQ(texts, (QStringList{"None of the selected files can be added. The details say why for each file.",
                                  "All of the selected files do not have read permissions, they will not be added.",
                                  "Some of the selected files cannot be added. The details say why for each file."}));
    // Only the third call has a file left to add, photo.jpg, so only there is Cancel a choice of
    // its own.
    EXPECT_EQ(buttons, (QList<QMessageBox::StandardButtons>{QMessageBox::Ok, QMessageBox::Ok,
                                                            QMessageBox::Ok | QMessageBox::Cancel}));
    // One line for each refused file, in the order passed, with no line break at the end; the
    // readable photo is not listed.
    EXPECT_EQ(details.back(), folder + ": it is a folder, not a photo file\n" + gone + ": the file does not exist");
}
