/*
 * Gives the preferences dialog access to its controls through public pointers, which setupUi fills
 * and retranslateUi labels. The dialog passed to setupUi owns the widgets through Qt's parent
 * chain, so the pointers must not be used after it is gone.
 */
#pragma once

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace Kelvor::Brisken {

// The controls of the preferences dialog: a General and a Files page.
class Ui_PreferencesDialog {
    // Translations are looked up under PreferencesDialog, not under this class's name.
    Q_DECLARE_TR_FUNCTIONS(PreferencesDialog)
public:
    void setupUi(QDialog* dialog);
    // Needs setupUi to have run, as it writes through the pointers.
    void retranslateUi(QDialog* dialog);

    QToolButton* generalButton = nullptr;
    QToolButton* filesButton = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* generalPage = nullptr;
    QWidget* filesPage = nullptr;
    QLabel* labelLanguages = nullptr;
    QComboBox* comboBoxLanguages = nullptr;
    QCheckBox* checkBoxAutoUpdate = nullptr;
    QCheckBox* checkBoxAutoDownload = nullptr;
    QCheckBox* checkBoxExtendedLog = nullptr;
    QFrame* statisticsFrame = nullptr;
    QCheckBox* checkBoxSendStatistics = nullptr;
    QLabel* learnMore = nullptr;
    QLabel* labelArchiveStorageDuration = nullptr;
    QSpinBox* spinBoxArchiveStorageDuration = nullptr;
    QCheckBox* checkBoxShowNameOnPhoto = nullptr;
    QCheckBox* checkBoxResetUndoOnExit = nullptr;
    QToolButton* buttonResetUndoNow = nullptr;
    QHBoxLayout* bottomRow = nullptr;

private:
    void SetupGeneralPage();
    void SetupFilesPage();
};

} // namespace Kelvor::Brisken
