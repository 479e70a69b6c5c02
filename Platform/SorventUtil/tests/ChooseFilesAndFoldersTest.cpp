/*
 * Drives the dialog that takes folders and files together with real mouse clicks and key presses,
 * then reads back what was chosen. Each test fills a temporary folder, creates the dialog on it,
 * waits for the window, selects or types, confirms, and checks the dialog's result before the
 * chosen paths. The waits matter: the dialog's file model reads folders in the background, so
 * entries must have arrived before they are selected or counted. Widgets are looked up by the
 * object names Qt gives them in its own dialog, so the tests depend on the dialog not being the
 * platform's native one.
 */
#include "SorventUtil/ChooseFilesAndFolders.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Kelvor::Sorvent {
namespace {

// Selects the entries named in the dialog's list, as a user's Ctrl+click does.
void Select(QFileDialog& dialog, QStringList const& paths)
{
    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    // ASSERT macros return from the function on failure without a value, so a helper that uses
    // them has to return void.
    ASSERT_TRUE(model && view);
    for (auto const& path : paths) {
        // The model learns of the entries in a background thread. Selecting an index that is not
        // valid yet would select nothing, so wait up to five seconds for each path.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->index(path).isValid(); }, 5000)) << path.toStdString();
        // Select without Clear adds to the selection, so the paths of earlier rounds stay
        // selected. Rows widens the selection from one cell to the entry's whole row.
        view->selectionModel()->select(model->index(path), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

} // namespace

// One Open takes a folder and a file together, as they stand selected, instead of going into the folder.
TEST(ChooseFilesAndFoldersTest, OpenTakesSelectedFoldersAndFilesTogether)
{
    TestSupport::TempDir dir;
    QDir root(dir.Path());
    ASSERT_TRUE(root.mkpath("holiday"));
    TestSupport::WriteImage(TestSupport::QuadrantImage(8, 8), root.filePath("single.jpg"));
    // The dialog gets no parent, so no other object deletes it and the unique_ptr has to.
    std::unique_ptr<QFileDialog> dialog(CreateFilesAndFoldersDialog(nullptr, "Select photos", dir.Path()));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));

    Select(*dialog, {root.filePath("holiday"), root.filePath("single.jpg")});
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);

    // qWaitFor keeps handling events while it polls. A dialog that went into the folder instead of
    // closing would stay visible and fail here after five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    QStringList chosen = ChosenFilesAndFolders(*dialog);
    // The test makes no demand on the order of the chosen paths. Sorting puts "holiday" before
    // "single.jpg", as in the expected list.
    chosen.sort();
    EXPECT_EQ(chosen, (QStringList{root.filePath("holiday"), root.filePath("single.jpg")}));
    // A native dialog would have none of the child widgets that the lookups above need.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
}

// One row of the table below. The name becomes the last part of the test's name, so it must be
// unique and made of letters and digits.
struct ReturnCase {
    char const* name;
    char const* target; // the object name of the widget that has the keyboard when Return is pressed
    bool folder; // a folder among the files, the list's current entry
};

// The parameterized tests need a suite name of their own, since GoogleTest wants one fixture class
// for all tests of a suite and the plain tests here use another.
class ChooseFilesAndFoldersReturnTest : public ::testing::TestWithParam<ReturnCase> {};

// Ctrl+A in the list selects every entry and fills the File name field with every name; Return, in
// the list or in that field, then takes them all, as Open does.
TEST_P(ChooseFilesAndFoldersReturnTest, ReturnTakesTheSelectionAsOpenDoes)
{
    TestSupport::TempDir dir;
    QDir root(dir.Path());
    // Filled in sorted order ("holiday", "one.jpg", "two.jpg"), because it is compared with the
    // sorted result without being sorted itself.
    QStringList expected;
    if (GetParam().folder) {
        ASSERT_TRUE(root.mkpath("holiday"));
        expected << root.filePath("holiday");
    }
    for (char const* name : {"one.jpg", "two.jpg"})
        TestSupport::WriteImage(TestSupport::QuadrantImage(8, 8), root.filePath(name));
    expected << root.filePath("one.jpg") << root.filePath("two.jpg");
    std::unique_ptr<QFileDialog> dialog(CreateFilesAndFoldersDialog(nullptr, "Select photos", dir.Path()));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* model = dialog->findChild<QFileSystemModel*>();
    auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_TRUE(model && list);
    // Ctrl+A selects just the entries that are listed at that moment, so wait for all of them:
    // three rows with the folder, two without.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(dir.Path())) == expected.size(); }, 5000));
    list->setFocus();
    // With a folder in the case, expected.front() is that folder. This makes it the current entry,
    // the one Return in a list would normally open, which is the behaviour the test must rule out.
    list->setCurrentIndex(model->index(expected.front()));
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    // selectedRows counts an entry once, however many columns its row has, so the number can be
    // compared with the number of paths.
    ASSERT_EQ(list->selectionModel()->selectedRows().size(), expected.size());

    auto* target = dialog->findChild<QWidget*>(QString::fromLatin1(GetParam().target));
    ASSERT_TRUE(target);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000)) << "the dialog went on";
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    QStringList chosen = ChosenFilesAndFolders(*dialog);
    chosen.sort();
    EXPECT_EQ(chosen, expected);
}

// Covers both places for the keyboard, each with and without a folder in the selection. The lambda
// turns the row's name into the readable end of the test name.
INSTANTIATE_TEST_SUITE_P(Places, ChooseFilesAndFoldersReturnTest,
                         ::testing::Values(ReturnCase{"FilesInTheList", "listView", false},
                                           ReturnCase{"FilesInTheFileNameField", "fileNameEdit", false},
                                           ReturnCase{"FolderAndFilesInTheList", "listView", true},
                                           ReturnCase{"FolderAndFilesInTheFileNameField", "fileNameEdit", true}),
                         [](auto const& info) { return std::string(info.param.name); });

// One row of the table for typed folders; the name ends up in the test's name, as in ReturnCase.
struct TypedFolderCase {
    char const* name;
    bool absolute; // the whole path typed, else the folder's name in the current folder
};

class ChooseFilesAndFoldersTypedFolderTest : public ::testing::TestWithParam<TypedFolderCase> {};

// A folder typed into the File name field, then Return, goes into that folder and takes nothing.
TEST_P(ChooseFilesAndFoldersTypedFolderTest, ReturnAfterATypedFolderGoesIntoIt)
{
    TestSupport::TempDir dir;
    QDir root(dir.Path());
    ASSERT_TRUE(root.mkpath("holiday"));
    TestSupport::WriteImage(TestSupport::QuadrantImage(8, 8), root.filePath("holiday/beach.jpg"));
    TestSupport::WriteImage(TestSupport::QuadrantImage(8, 8), root.filePath("single.jpg"));
    std::unique_ptr<QFileDialog> dialog(CreateFilesAndFoldersDialog(nullptr, "Select photos", dir.Path()));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_TRUE(model);
    // Two entries are expected, "holiday" and "single.jpg"; beach.jpg lies one level deeper and
    // does not count here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(dir.Path())) == 2; }, 5000));
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(field);
    field->setFocus();
    // The relative case types just "holiday", which has to be resolved against the folder the
    // dialog shows at that time.
    QTest::keyClicks(field, GetParam().absolute ? root.filePath("holiday") : QStringLiteral("holiday"));
    QTest::keyClick(field, Qt::Key_Return);

    // No wait is needed, since keyClick delivers the key before it returns.
    EXPECT_TRUE(dialog->isVisible());
    // Rejected is also the result a dialog has before it is finished, so this says that nothing
    // was accepted, not that the user cancelled.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, and then the same folder could have two spellings.
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(root.filePath("holiday")).canonicalPath());
    // An emptied field leaves no typed name behind that could be taken as a choice inside the new
    // folder.
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(ChosenFilesAndFolders(*dialog).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Paths, ChooseFilesAndFoldersTypedFolderTest,
                         ::testing::Values(TypedFolderCase{"WholePath", true}, TypedFolderCase{"NameHere", false}),
                         [](auto const& info) { return std::string(info.param.name); });

// A folder picked alone in the list is taken whole by Open.
TEST(ChooseFilesAndFoldersTest, OpenTakesAFolderPickedInTheList)
{
    TestSupport::TempDir dir;
    QDir root(dir.Path());
    ASSERT_TRUE(root.mkpath("holiday"));
    TestSupport::WriteImage(TestSupport::QuadrantImage(8, 8), root.filePath("single.jpg"));
    std::unique_ptr<QFileDialog> dialog(CreateFilesAndFoldersDialog(nullptr, "Select photos", dir.Path()));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));

    // Only the folder is selected, without a file beside it, so Open has no file that would
    // explain why the dialog closes.
    Select(*dialog, {root.filePath("holiday")});
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // One path is expected, so there is nothing to sort.
    EXPECT_EQ(ChosenFilesAndFolders(*dialog), QStringList{root.filePath("holiday")});
}

} // namespace Kelvor::Sorvent
