#pragma once

#include "BriskenInt/IUndo.h"

#include "Velmora/RefCount.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Kelvor::Brisken {

class Ui_PreferencesDialog;

// The preferences: language, update checks, extended logging, statistics, archive duration, photo
// names on tiles and the batch undo's clean-up. Confirming writes only what the user changed.
class PreferencesDialog : public QDialog, private virtual IUndoEventHandler {
    Q_OBJECT
public:
    // The values as read when the dialog was built, and as the controls changed them since.
    struct PreferencesDialogSettings {
        PreferencesDialogSettings();

        std::string locale, localeCurrent;
        int archiveStorageDuration, archiveStorageDurationCurrent;
        bool resetUndoOnExit, resetUndoOnExitCurrent;
        bool showPhotoName, showPhotoNameCurrent;
        bool autoUpdate, autoUpdateCurrent;
        bool downloadBackgroundUpdate, downloadBackgroundUpdateCurrent;
        bool sendStatistics, sendStatisticsCurrent;
        bool extendedLog, extendedLogCurrent;

        void SetArchiveStorageDurationDays(int const& days) { archiveStorageDurationCurrent = days; }
        void SetResetUndoOnExit(bool const& value) { resetUndoOnExitCurrent = value; }
        void SetShowPhotoName(bool const& value) { showPhotoNameCurrent = value; }
    };

    PreferencesDialog(QWidget* parent, Qt::WindowFlags flags);
    ~PreferencesDialog() override;

    // Whether extended logging is in force: the stored moment of switching it on is less than four
    // hours ago. A moment in the future (a clock set back, a hand-edited file) counts as off.
    static bool IsExtendedLog();
    // The same rule for a stored text and a given present moment.
    static bool IsExtendedLogStamp(QString const& stamp, QDateTime const& now);

    // Whether a browser took the address.
    using LinkOpener = std::function<bool(QString const& address)>;
    // Replaces the system browser (tests and unattended runs); an empty opener restores it.
    static void SetLinkOpener(LinkOpener opener);

    PreferencesDialogSettings const& Settings() const;
    Ui_PreferencesDialog& Ui() const;

signals:
    void archiveStorageDurationChanged(int previous, int current);
    void resetUndo();
    void getUndo(SP<IUndo>& undo);
    void sendStatisticsChanged(bool enabled);
    void writeExtendedLogChanged();
    void showPhotoNameChanged();
    // The privacy link has no web address in this build; `what` is the link's text.
    void linkUnavailable(QString const& what);
    // No browser opened the privacy link's address.
    void linkNotOpened(QString const& what, QString const& address);

public slots:
    void OnAccepted();

protected:
    void changeEvent(QEvent* event) override;

private:
    void HandleChange(UndoRedoMode mode) override;
    void HandleDataUpdateBefore(UndoRedoMode, UndoItem const&, std::vector<DataModel> const&) override {}
    void HandleDataUpdateAfter(UndoRedoMode, UndoItem const&, std::vector<DataModel> const&) override {}
    void HandleError(UndoRedoMode, std::size_t, QString const&) override {}

    void SetupLink();
    void OpenLink();
    void SetupGeneralPage();
    void SetupLanguages();
    void SetupFilesPage();
    void SetupUndo();
    void WriteLocale();

    std::unique_ptr<Ui_PreferencesDialog> m_ui;
    std::unique_ptr<PreferencesDialogSettings> m_settings;
    SP<IUndo> m_undo;
};

} // namespace Kelvor::Brisken
