#include "SorventUtil/ChooseFilesAndFolders.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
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
    ASSERT_TRUE(model && view);
    for (auto const& path : paths) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->index(path).isValid(); }, 5000)) << path.toStdString();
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
    std::unique_ptr<QFileDialog> dialog(CreateFilesAndFoldersDialog(nullptr, "Select photos", dir.Path()));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));

    Select(*dialog, {root.filePath("holiday"), root.filePath("single.jpg")});
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    QStringList chosen = ChosenFilesAndFolders(*dialog);
    chosen.sort();
    EXPECT_EQ(chosen, (QStringList{root.filePath("holiday"), root.filePath("single.jpg")}));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
}

} // namespace Kelvor::Sorvent
