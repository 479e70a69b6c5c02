/*
 * Shows the preferences, collects the changes and writes them to the settings when the user
 * accepts. Each value is held twice in PreferencesDialogSettings: as read at the start, and as a
 * current copy that the controls edit. OnAccepted compares the two and writes and announces just
 * the differences, so cancelling leaves the stored values alone. Apart from that, the dialog
 * follows the undo object to switch its reset button, and opens the privacy policy link in a
 * browser.
 */
#include "Brisken/UI/PreferencesDialog.h"

#include "Brisken/UI/Ui_PreferencesDialog.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/SystemID.h"

#include "Quolm/Application.h"
#include "Quolm/LookAndFeelActionHandler.h"
#include "Quolm/SettingsKeys.h"
#include "Quolm/URLKeys.h"

#include "AmbrelInt/Settings.h"
#include "Oskelt/ObjectsConnector.h"
#include "Oskelt/WidgetStyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

// Stamps are written and parsed with this same pattern. After a change to it, a stamp stored
// before might no longer parse, and the extended log would then read as off.
QString const DATE_TIME_FORMAT = QStringLiteral("yyyyMMddhhmmss");
// Only marked for translation here; tr() looks it up at each use, so the text follows a change of
// language.
std::string const LEARN_MORE = QT_TRANSLATE_NOOP("Kelvor::Brisken::PreferencesDialog", "Learn more...");
// Four hours: 4 x 3600 seconds.
constexpr qint64 EXTENDED_LOG_SECONDS = 14400;

std::shared_ptr<App::ISettingsManager> Product()
{
    return App::Application::GetProductSettingsManager();
}

std::shared_ptr<App::ISettingsManager> General()
{
    return App::Application::GetSettingsManager();
}

bool ReadBool(App::ISettingsManager const& store, QString const& key, bool fallback)
{
    return store.Read(key, fallback).toBool();
}

// One opener shared by all dialogs, created empty on first use. While it is empty, OpenLink goes
// to the desktop services.
PreferencesDialog::LinkOpener& CurrentLinkOpener()
{
    static PreferencesDialog::LinkOpener opener;
    return opener;
}

QToolButton* MakeBottomButton(QWidget* parent, char const* name, QString const& style)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    Util::ApplyWidgetStyle(button, style, "styleTag");
    return button;
}

} // namespace

// Some values live in the product store and others in the general one. OnAccepted must write each
// back to the store it is read from here, or the change would not be seen the next time.
PreferencesDialog::PreferencesDialogSettings::PreferencesDialogSettings()
{
    auto const product = Product();
    auto const general = General();
    locale = product->Read(App::ILookAndFeelManager::locale_key, QString()).toString().toStdString();
    // 30 applies when nothing has been stored yet.
    archiveStorageDuration = general->Read(SystemID::ArchiveStorageDuration, 30).toInt();
    resetUndoOnExit = ReadBool(*general, SystemID::ResetUndoOnExit, true);
    showPhotoName = ReadBool(*general, SystemID::ShowPhotoName, true);
    autoUpdate = ReadBool(*product, App::SettingsKeys::KEY_AUTOUPDATE, App::SettingsKeys::DEFAULT_AUTOUPDATE);
    downloadBackgroundUpdate = ReadBool(*general, Ambrel::Settings::KEY_DOWNLOAD_BACKGROUND_UPDATE,
                                        Ambrel::Settings::DEFAULT_DOWNLOAD_BACKGROUND_UPDATE);
    sendStatistics = ReadBool(*product, App::SettingsKeys::KEY_STATISTICS, App::SettingsKeys::DEFAULT_STATISTICS);
    // Not a stored flag: it is worked out from the age of a time stamp, so it turns false by
    // itself.
    extendedLog = IsExtendedLog();
    // Both copies start equal, so accepting without an edit writes nothing.
    localeCurrent = locale;
    archiveStorageDurationCurrent = archiveStorageDuration;
    resetUndoOnExitCurrent = resetUndoOnExit;
    showPhotoNameCurrent = showPhotoName;
    autoUpdateCurrent = autoUpdate;
    downloadBackgroundUpdateCurrent = downloadBackgroundUpdate;
    sendStatisticsCurrent = sendStatistics;
    extendedLogCurrent = extendedLog;
}

PreferencesDialog::PreferencesDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui_PreferencesDialog>()), m_settings(std::make_unique<PreferencesDialogSettings>())
{
    m_ui->setupUi(this);
    auto* cancelButton = MakeBottomButton(this, "cancelButton", QStringLiteral("blueButtonOnDialog"));
    auto* okButton = MakeBottomButton(this, "okButton", QStringLiteral("greenButtonOnDialog"));
    cancelButton->setText(tr("Cancel"));
    okButton->setText(tr("Ok"));
    m_ui->bottomRow->addStretch();
    m_ui->bottomRow->addWidget(cancelButton);
    m_ui->bottomRow->addWidget(okButton);
    m_ui->bottomRow->addStretch();

    SetupGeneralPage();
    if (auto const customization = App::Application::GetCustomizationManager()) {
        customization->UpdateControls(this);
        // Background downloads belong to update checks; without them both boxes go.
        m_ui->checkBoxAutoUpdate->setHidden(customization->IsUpdatesDisabled());
        m_ui->checkBoxAutoDownload->setHidden(customization->IsUpdatesDisabled());
    }
    // The button ids are the page indexes, 0 for general and 1 for files, so a click can be passed
    // straight to setCurrentIndex. Reordering the pages means changing the ids too.
    auto* pages = new QButtonGroup(this);
    pages->addButton(m_ui->generalButton, 0);
    pages->addButton(m_ui->filesButton, 1);
    connect(pages, &QButtonGroup::idClicked, m_ui->stackedWidget, &QStackedWidget::setCurrentIndex);
    SetupLanguages();
    SetupFilesPage();

    connect(okButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QToolButton::clicked, this, &QDialog::reject);
    // Resetting undo is sent at the click; it does not wait for Ok, and Cancel does not take it
    // back.
    connect(m_ui->buttonResetUndoNow, &QToolButton::clicked, this, &PreferencesDialog::resetUndo);
    connect(this, &QDialog::accepted, this, &PreferencesDialog::OnAccepted);
    connect(m_ui->learnMore, &QLabel::linkActivated, this, &PreferencesDialog::OpenLink);

    using Util::ObjectsConnector;
    namespace Id = IObjectsConnectorID;
    ObjectsConnector::registerEmitter(Id::ARCHIVE_STORAGE_DURATION_CHANGED, this,
                                      SIGNAL(archiveStorageDurationChanged(int, int)), true);
    ObjectsConnector::registerEmitter(Id::RESET_UNDO, this, SIGNAL(resetUndo()), true);
    ObjectsConnector::registerEmitter(Id::SHOW_PHOTO_NAME_CHANGED, this, SIGNAL(showPhotoNameChanged()), true);
    ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::GET_BATCH_UNDO, this,
                                      SIGNAL(getUndo(SP<IUndo>&)), false);
    // Follows the registration of getUndo, because it emits that signal at once and needs the
    // answer.
    SetupUndo();
    Util::RemoveMacFocusBorder(m_ui->spinBoxArchiveStorageDuration);
    SetupLink();
}

PreferencesDialog::~PreferencesDialog()
{
    // The undo object is shared and may outlive the dialog, so it must not keep a pointer to it.
    if (m_undo)
        m_undo->UnregisterEventHandler(this);
}

void PreferencesDialog::SetupGeneralPage()
{
    auto& ui = *m_ui;
    ui.checkBoxAutoUpdate->setText(tr("Automatically check for updates"));
    ui.checkBoxAutoDownload->setText(tr("Download updates in the background"));
    ui.checkBoxExtendedLog->setText(tr("Save extended logs for technical support"));
    ui.checkBoxSendStatistics->setText(tr("Send anonymous data to Kelvor about the work of the program"));
    // The boxes are filled before their toggled signals are connected, so the filling does not run
    // the handlers.
    ui.checkBoxAutoUpdate->setChecked(m_settings->autoUpdateCurrent);
    ui.checkBoxAutoDownload->setChecked(m_settings->downloadBackgroundUpdateCurrent);
    ui.checkBoxSendStatistics->setChecked(m_settings->sendStatisticsCurrent);
    ui.checkBoxExtendedLog->setChecked(m_settings->extendedLogCurrent);
    // Set by hand because the handler that keeps the two boxes in step is connected below.
    // Background download is only greyed out when checking is off; its own tick and value are
    // kept.
    ui.checkBoxAutoDownload->setEnabled(ui.checkBoxAutoUpdate->isChecked());
    connect(ui.checkBoxAutoUpdate, &QCheckBox::toggled, this, [this](bool checked) {
        m_settings->autoUpdateCurrent = checked;
        m_ui->checkBoxAutoDownload->setEnabled(checked);
    });
    connect(ui.checkBoxAutoDownload, &QCheckBox::toggled, this,
            [this](bool checked) { m_settings->downloadBackgroundUpdateCurrent = checked; });
    connect(ui.checkBoxSendStatistics, &QCheckBox::toggled, this,
            [this](bool checked) { m_settings->sendStatisticsCurrent = checked; });
    connect(ui.checkBoxExtendedLog, &QCheckBox::toggled, this,
            [this](bool checked) { m_settings->extendedLogCurrent = checked; });
}

void PreferencesDialog::SetupLanguages()
{
    QComboBox* combo = m_ui->comboBoxLanguages;
    for (std::string const& locale : App::Application::GetLookAndFeel()->availableLocales())
        combo->addItem(App::LookAndFeelActionHandler::DisplayName(locale), QString::fromStdString(locale));
    // findData returns -1 for a locale that is empty or not offered, and the box then shows no
    // selection. The handler is connected afterwards, so localeCurrent keeps the stored value and
    // the locale is not rewritten unless the user picks one.
    combo->setCurrentIndex(combo->findData(QString::fromStdString(m_settings->localeCurrent)));
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, combo](int index) { m_settings->localeCurrent = combo->itemData(index).toString().toStdString(); });
}

void PreferencesDialog::SetupFilesPage()
{
    auto& ui = *m_ui;
    // The spin box limits the number to its own range. As the handler is not yet connected, a
    // stored number outside that range does not count as an edit.
    ui.spinBoxArchiveStorageDuration->setValue(m_settings->archiveStorageDurationCurrent);
    connect(ui.spinBoxArchiveStorageDuration, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int days) { m_settings->SetArchiveStorageDurationDays(days); });
    ui.checkBoxResetUndoOnExit->setText(tr("Cleanup undo on exit"));
    ui.checkBoxShowNameOnPhoto->setText(tr("Show photo name"));
    ui.checkBoxResetUndoOnExit->setChecked(m_settings->resetUndoOnExitCurrent);
    ui.checkBoxShowNameOnPhoto->setChecked(m_settings->showPhotoNameCurrent);
    connect(ui.checkBoxResetUndoOnExit, &QCheckBox::toggled, this,
            [this](bool checked) { m_settings->SetResetUndoOnExit(checked); });
    connect(ui.checkBoxShowNameOnPhoto, &QCheckBox::toggled, this,
            [this](bool checked) { m_settings->SetShowPhotoName(checked); });
}

void PreferencesDialog::SetupUndo()
{
    // The member is passed by reference for the receiver to fill. If nobody answers, it stays null
    // and the reset button stays disabled.
    emit getUndo(m_undo);
    if (m_undo)
        m_undo->RegisterEventHandler(this);
    // Called once by hand to set the button's first state; later calls come from the undo object.
    HandleChange(UndoRedoMode::None);
}

// The mode is ignored and the undo object is asked directly. One undo or one redo step is enough
// to enable the button, since resetting clears something in either case.
void PreferencesDialog::HandleChange(UndoRedoMode)
{
    m_ui->buttonResetUndoNow->setEnabled(m_undo && (m_undo->IsUndoEnabled() || m_undo->IsRedoEnabled()));
}

void PreferencesDialog::SetupLink()
{
    QString const address = App::Application::GetUrl(URLKeys::PRIVACY_POLICY_URL);
    // The address and the text are both escaped, as a quote or an ampersand in them would
    // otherwise break the label's markup.
    m_ui->learnMore->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), tr(LEARN_MORE.c_str()).toHtmlEscaped()));
}

// The address is read again at the click: the link is only as good as the configured values.
void PreferencesDialog::OpenLink()
{
    QString const what = tr(LEARN_MORE.c_str());
    QUrl const url(App::Application::GetUrl(URLKeys::PRIVACY_POLICY_URL));
    // Only http and https go on to the browser; an empty address or another scheme, such as file,
    // is reported as unavailable.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        LOG(WARNING) << "No web address for the privacy policy";
        emit linkUnavailable(what);
        return;
    }
    QString const address = url.toString();
    // A replacement opener takes precedence, and its result decides in the same way whether the
    // failure is reported.
    bool const opened = CurrentLinkOpener() ? CurrentLinkOpener()(address) : QDesktopServices::openUrl(url);
    if (opened)
        return;
    LOG(WARNING) << "No web browser opened " << address.toStdString();
    emit linkNotOpened(what, address);
}

// Applies to dialogs already open as well, since the opener is looked up at the click. An empty
// one brings the desktop services back.
void PreferencesDialog::SetLinkOpener(LinkOpener opener)
{
    CurrentLinkOpener() = std::move(opener);
}

void PreferencesDialog::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(this);
    // The link's markup is put together in code, so it has to be built again in the new language.
    SetupLink();
}

// Takes the present time as an argument, so the result depends on nothing but its inputs. An empty
// or unreadable stamp counts as off.
bool PreferencesDialog::IsExtendedLogStamp(QString const& stamp, QDateTime const& now)
{
    if (stamp.isEmpty())
        return false;
    QDateTime const since = QDateTime::fromString(stamp, DATE_TIME_FORMAT);
    if (!since.isValid())
        return false;
    qint64 const seconds = since.secsTo(now);
    // On from 0 up to 14399 seconds after the stamp, off from 14400. A stamp in the future gives a
    // negative number and counts as off, so a clock set back does not prolong the log.
    return seconds >= 0 && seconds < EXTENDED_LOG_SECONDS;
}

bool PreferencesDialog::IsExtendedLog()
{
    QString const stamp = Product()->Read(Ambrel::Settings::WRITE_EXTENDED_LOG, QString()).toString();
    return IsExtendedLogStamp(stamp, QDateTime::currentDateTime());
}

PreferencesDialog::PreferencesDialogSettings const& PreferencesDialog::Settings() const
{
    return *m_settings;
}

Ui_PreferencesDialog& PreferencesDialog::Ui() const
{
    return *m_ui;
}

// The choice is stored before it is applied to the running program.
void PreferencesDialog::WriteLocale()
{
    std::string const& locale = m_settings->localeCurrent;
    Product()->Write(App::ILookAndFeelManager::locale_key, QString::fromStdString(locale));
    App::Application::GetLookAndFeel()->SetLocale(locale);
    if (auto const customization = App::Application::GetCustomizationManager())
        customization->SetCurrentLocale(locale);
}

// Compares with the values read at construction, which are not changed here. A duration edited
// from 30 to 45 and back to 30 writes nothing and sends no signal.
void PreferencesDialog::OnAccepted()
{
    auto& s = *m_settings;
    auto const general = General();
    auto const product = Product();
    if (s.localeCurrent != s.locale)
        WriteLocale();
    if (s.archiveStorageDurationCurrent != s.archiveStorageDuration) {
        // Written before the signal, so a receiver that reads the store finds the new number. The
        // signal carries old and new, for example 30 and 45.
        general->Write(SystemID::ArchiveStorageDuration, s.archiveStorageDurationCurrent);
        emit archiveStorageDurationChanged(s.archiveStorageDuration, s.archiveStorageDurationCurrent);
    }
    if (s.resetUndoOnExitCurrent != s.resetUndoOnExit)
        general->Write(SystemID::ResetUndoOnExit, s.resetUndoOnExitCurrent);
    if (s.showPhotoNameCurrent != s.showPhotoName) {
        // The signal has no argument, so the new value must already be in the store when it goes
        // out.
        general->Write(SystemID::ShowPhotoName, s.showPhotoNameCurrent);
        emit showPhotoNameChanged();
    }
    if (s.autoUpdateCurrent != s.autoUpdate)
        product->Write(App::SettingsKeys::KEY_AUTOUPDATE, s.autoUpdateCurrent);
    if (s.downloadBackgroundUpdateCurrent != s.downloadBackgroundUpdate)
        general->Write(Ambrel::Settings::KEY_DOWNLOAD_BACKGROUND_UPDATE, s.downloadBackgroundUpdateCurrent);
    if (s.sendStatisticsCurrent != s.sendStatistics) {
        product->Write(App::SettingsKeys::KEY_STATISTICS, s.sendStatisticsCurrent);
        emit sendStatisticsChanged(s.sendStatisticsCurrent);
    }
    // Ticking stores the present time and unticking clears the stamp. A box left ticked does not
    // renew it: the four hours still count from the first tick, and to start them afresh the user
    // unticks, accepts, and ticks again.
    if (s.extendedLogCurrent != s.extendedLog) {
        QString const stamp =
            s.extendedLogCurrent ? QDateTime::currentDateTime().toString(DATE_TIME_FORMAT) : QString();
        product->Write(Ambrel::Settings::WRITE_EXTENDED_LOG, stamp);
        emit writeExtendedLogChanged();
    }
}

} // namespace Kelvor::Brisken
