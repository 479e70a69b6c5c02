/*
 * Builds the controls of the preferences dialog: two checkable buttons on top, a stack with the
 * General and Files pages, and an empty row at the bottom. setupUi makes the pages before it calls
 * SetupGeneralPage and SetupFilesPage, which use them as parents, and ends with retranslateUi. The
 * controls get starting states but no signal connections, so reacting to them and loading stored
 * values is up to the code that holds the object.
 */
#include "Brisken/UI/Ui_PreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Kelvor::Brisken {
namespace {

// Widget needs a constructor that takes just the parent. The parent owns the result, but a layout
// still has to place it.
template <class Widget>
Widget* Make(QWidget* parent, char const* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A box layout has no indent for a single widget, so the widget gets a row of its own with a left
// margin. The column takes over the row; the row is returned so that a caller can add more to it.
QHBoxLayout* Indented(QVBoxLayout* column, int indent, QWidget* widget)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(indent, 0, 0, 0);
    row->addWidget(widget);
    column->addLayout(row);
    return row;
}

} // namespace

void Ui_PreferencesDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PreferencesDialog"));
    dialog->resize(379, 245);
    // A click on an empty part of the dialog takes the focus away from the control being edited.
    dialog->setFocusPolicy(Qt::ClickFocus);
    auto* outer = new QVBoxLayout(dialog);
    outer->setSpacing(0);
    outer->setContentsMargins(14, 20, 14, 20);

    auto* pages = new QHBoxLayout();
    pages->setSpacing(4);
    // This stretch and the one after the buttons share the spare width, which keeps the pair
    // centred.
    pages->addStretch();
    generalButton = Make<QToolButton>(dialog, "generalButton");
    generalButton->setCheckable(true);
    // Matches page 0, chosen below. The two buttons are not made exclusive here, so whoever
    // switches pages must keep both checked states and the page index in step.
    generalButton->setChecked(true);
    filesButton = Make<QToolButton>(dialog, "filesButton");
    filesButton->setCheckable(true);
    pages->addWidget(generalButton);
    pages->addWidget(filesButton);
    pages->addStretch();
    outer->addLayout(pages);
    outer->addSpacing(19);

    stackedWidget = Make<QStackedWidget>(dialog, "stackedWidget");
    generalPage = Make<QWidget>(stackedWidget, "generalPage");
    filesPage = Make<QWidget>(stackedWidget, "filesPage");
    stackedWidget->addWidget(generalPage);
    stackedWidget->addWidget(filesPage);
    SetupGeneralPage();
    SetupFilesPage();
    outer->addWidget(stackedWidget);
    stackedWidget->setCurrentIndex(0);

    // Stays empty here; the public member lets the dialog add its own widgets.
    bottomRow = new QHBoxLayout();
    bottomRow->setSpacing(12);
    outer->addLayout(bottomRow);
    retranslateUi(dialog);
}

void Ui_PreferencesDialog::SetupGeneralPage()
{
    auto* column = new QVBoxLayout(generalPage);
    auto* languages = new QHBoxLayout();
    labelLanguages = Make<QLabel>(generalPage, "labelLanguages");
    comboBoxLanguages = Make<QComboBox>(generalPage, "comboBoxLanguages");
    languages->addWidget(labelLanguages);
    languages->addWidget(comboBoxLanguages, 1);
    column->addLayout(languages);
    checkBoxAutoUpdate = Make<QCheckBox>(generalPage, "checkBoxAutoUpdate");
    column->addWidget(checkBoxAutoUpdate);
    checkBoxAutoDownload = Make<QCheckBox>(generalPage, "checkBoxAutoDownload");
    // Set in by 32 pixels to show that it depends on checkBoxAutoUpdate above.
    Indented(column, 32, checkBoxAutoDownload);
    checkBoxExtendedLog = Make<QCheckBox>(generalPage, "checkBoxExtendedLog");
    column->addWidget(checkBoxExtendedLog);
    // One frame holds the check box and its link, so hiding the frame hides both.
    statisticsFrame = Make<QFrame>(generalPage, "statisticsFrame");
    auto* statistics = new QHBoxLayout(statisticsFrame);
    statistics->setSpacing(8);
    statistics->setContentsMargins(0, 0, 0, 0);
    checkBoxSendStatistics = Make<QCheckBox>(statisticsFrame, "checkBoxSendStatistics");
    learnMore = Make<QLabel>(statisticsFrame, "learnMore");
    learnMore->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With this off, a click on a link makes the label emit linkActivated instead of opening a
    // browser itself.
    learnMore->setOpenExternalLinks(false);
    statistics->addWidget(checkBoxSendStatistics);
    statistics->addWidget(learnMore, 1);
    column->addWidget(statisticsFrame);
    column->addStretch();
}

void Ui_PreferencesDialog::SetupFilesPage()
{
    auto* column = new QVBoxLayout(filesPage);
    auto* archive = new QHBoxLayout();
    archive->setContentsMargins(28, 0, 0, 0);
    archive->setSpacing(12);
    labelArchiveStorageDuration = Make<QLabel>(filesPage, "labelArchiveStorageDuration");
    spinBoxArchiveStorageDuration = Make<QSpinBox>(filesPage, "spinBoxArchiveStorageDuration");
    // Set before the value because a spin box clamps to its range: a later setValue(0) gives 1 and
    // setValue(400) gives 365.
    spinBoxArchiveStorageDuration->setRange(1, 365);
    spinBoxArchiveStorageDuration->setValue(30);
    spinBoxArchiveStorageDuration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only the arrows go; typing and the arrow keys still change the number.
    spinBoxArchiveStorageDuration->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spinBoxArchiveStorageDuration->setGroupSeparatorShown(false);
    archive->addWidget(labelArchiveStorageDuration);
    archive->addWidget(spinBoxArchiveStorageDuration);
    archive->addStretch();
    column->addLayout(archive);
    checkBoxShowNameOnPhoto = Make<QCheckBox>(filesPage, "checkBoxShowNameOnPhoto");
    column->addWidget(checkBoxShowNameOnPhoto);
    checkBoxResetUndoOnExit = Make<QCheckBox>(filesPage, "checkBoxResetUndoOnExit");
    column->addWidget(checkBoxResetUndoOnExit);
    buttonResetUndoNow = Make<QToolButton>(filesPage, "buttonResetUndoNow");
    buttonResetUndoNow->setProperty("styleTag", QStringLiteral("blueButtonOnDialog"));
    column->addWidget(buttonResetUndoNow);
    column->addStretch();
}

// Sets fixed texts only. The check boxes and learnMore get none in this class, so the dialog has
// to supply theirs, also after a language change.
void Ui_PreferencesDialog::retranslateUi(QDialog*)
{
    generalButton->setText(tr("General"));
    filesButton->setText(tr("Files"));
    labelLanguages->setText(tr("Languages"));
    labelArchiveStorageDuration->setText(tr("Archiving Days"));
    buttonResetUndoNow->setText(tr("Cleanup undo now"));
}

} // namespace Kelvor::Brisken
