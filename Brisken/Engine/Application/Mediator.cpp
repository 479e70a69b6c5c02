/*
 * Ties the application object, the main window and the object bus together, and answers the
 * window's menu commands with dialogs and notices. The constructor sets up logging, registers this
 * object on the bus and listens to the application's signals. Initialize does the window's share
 * later, because the window is handed in separately and may be null. The dialogs and notices take
 * the stored window as their parent, through a pointer that turns null once the window is
 * destroyed.
 */
#include "Brisken/Engine/Application/Mediator.h"

#include "Brisken/Engine/Application/ActionParser.h"
#include "Brisken/Engine/Application/Application.h"
#include "Brisken/Engine/Application/IPCController.h"
#include "Brisken/UI/FeedbackDialog.h"
#include "Brisken/UI/MainWindow.h"
#include "Brisken/UI/PreferencesDialog.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/FileWatcher.h"
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"
#include "BriskenUI/UI/Dialogs/CalendarDialog.h"
#include "BriskenUI/UI/Search/SearchPanel.h"

#include "Quolm/Application.h"
#include "Quolm/URLKeys.h"

#include "Crestal/IStatisticsEventHandler.h"
#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"
#include "Velmora/Logging.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpacerItem>

#include <glog/logging.h>

#include <climits>

namespace Kelvor::Brisken {

// The watcher is created in the initialiser list, so it exists before the bus registration below
// lets others ask for it.
Mediator::Mediator(int, char**) : m_fileWatcher(FileWatcher::Create())
{
    SetupLog();
    new ActionParser(this);
    new IPCController(this, App::Application::GetCustomizationManager());
    namespace Id = IObjectsConnectorID;
    // SLOT and SIGNAL turn these signatures into text that is matched at run time. Renaming the
    // method or changing its parameter without changing this line still compiles, but the lookup
    // then fails.
    Util::ObjectsConnector::registerReceiver(Id::GET_FILE_WATCHER, this, SLOT(OnGetFileWatcher(IFileWatcher*&)), false);
    Util::ObjectsConnector::registerEmitter(Id::APPLICATION_STARTED, this, SIGNAL(applicationStarted()), false);
    // Without an application object the signals stay unconnected, while the bus registrations
    // above hold all the same.
    if (Application* application = Application::Instance()) {
        connect(application, &App::ConfigurableApplication::ApplicationStarted, this,
                &Mediator::HandleApplicationStarted);
        connect(application, &App::ConfigurableApplication::AutoUpdateCheckRequested, this,
                &Mediator::HandleCheckForAutoUpdates);
        connect(application, &App::ConfigurableApplication::LinkUnavailable, this, &Mediator::HandleLinkUnavailable);
        connect(application, &App::ConfigurableApplication::LinkNotOpened, this, &Mediator::HandleLinkNotOpened);
    }
}

// Defined here because the header only forward-declares IFileWatcher, and the unique_ptr needs the
// complete type to delete it.
Mediator::~Mediator() = default;

void Mediator::SetupLog()
{
    // True means that the environment has set the level, and the preference is then not consulted.
    // Otherwise the preference picks glog's lowest severity: 0 lets everything from INFO upwards
    // through, 2 starts at ERROR.
    if (!Logging::ResetLogLevelToEnvironment()) {
        if (PreferencesDialog::IsExtendedLog()) {
            FLAGS_minloglevel = 0;
            Logging::SetLogLevel(INT_MAX);
        } else {
            Logging::SetLogLevel(0);
            FLAGS_minloglevel = 2;
        }
    }
    // Checked after both branches, so it also holds for a level set by the environment. 30 is the
    // level of this file's own VLOG lines; a buffer level of -1 in glog means that messages are
    // written out at once.
    if (FLAGS_v >= 30)
        Logging::SetLogBufLevel(-1);
}

// Accepts a null window: the parts that need one are skipped and the rest still runs. Call it once
// per window, since these connections are not unique and a second call would make each menu
// command run its handler twice.
void Mediator::Initialize(MainWindow* window)
{
    m_mainWindow = window;
    SearchPanel::SetPeriodChooser(&CalendarDialog::ChoosePeriod);
    if (window)
        window->ParseControls();
    App::Application::SetMainWindow(window);
    if (window) {
        connect(window, &MainWindow::showPreferencesDialog, this, &Mediator::HandlePreferencesDialog);
        connect(window, &MainWindow::showAbout, this, &Mediator::HandleAbout);
        connect(window, &MainWindow::showUpdatesDialog, this, &Mediator::HandleCheckForUpdates);
        connect(window, &MainWindow::showNPSDialog, this, &Mediator::HandleSendNPS);
        connect(window, &MainWindow::showFeedbackDialog, this, &Mediator::HandleSendFeedback);
        connect(window, &MainWindow::showShortcutDialog, this, &Mediator::HandleShortcutDialog);
    }
    ShareStatistics();
    if (window)
        window->UpdateWindowTitle();
}

void Mediator::ShareStatistics()
{
    // Needs both the application object and a user interface controller of the expected type. If
    // either is absent nothing is set, and nothing here tries again later, so the controller must
    // be in place before Initialize runs.
    Application* application = Application::Instance();
    auto* ui = dynamic_cast<BriskenUiController*>(GetUIController());
    if (application && ui)
        ui->SetStatisticsEventHandler(application->SharedStatisticsEventHandler());
}

// The mediator keeps ownership: the pointer is valid only as long as the mediator lives, and
// callers must not delete it.
IFileWatcher* Mediator::FileWatcher() const
{
    return m_fileWatcher.get();
}

QWidget* Mediator::Window() const
{
    return m_mainWindow.data();
}

// The bus form of FileWatcher(): the answer comes back through the reference, overwriting what the
// caller had in it.
void Mediator::OnGetFileWatcher(IFileWatcher*& out)
{
    out = m_fileWatcher.get();
}

void Mediator::HandlePreferencesDialog()
{
    PreferencesDialog dialog(Window(), {});
    // SetupLog takes nothing from the signal and reads the preference again, so a change in the
    // dialog reaches the log without a restart.
    connect(&dialog, &PreferencesDialog::writeExtendedLogChanged, this, &Mediator::SetupLog);
    connect(&dialog, &PreferencesDialog::sendStatisticsChanged, this,
            [](bool enabled) { VLOG(30) << "Usage statistics " << (enabled ? "on" : "off"); });
    connect(&dialog, &PreferencesDialog::linkUnavailable, this, &Mediator::HandleLinkUnavailable);
    connect(&dialog, &PreferencesDialog::linkNotOpened, this, &Mediator::HandleLinkNotOpened);
    dialog.exec();
}

void Mediator::HandleAbout()
{
    auto const customization = App::Application::GetCustomizationManager();
    QString const name = QString::fromStdString(customization ? customization->GetProductNameAbout() : std::string());
    QString const address = App::Application::GetUrl(URLKeys::HOMEPAGE_URL_menuabout);
    QString const version = customization ? customization->GetProductVersion().ToString() : QString();
    // The box shows rich text, so the values are escaped; an ampersand or angle bracket in a name
    // would otherwise be read as markup. The window title below is plain text and gets the name
    // unescaped.
    QString text = QStringLiteral("<b>%1</b><br>%2").arg(name.toHtmlEscaped(), version.toHtmlEscaped());
    // Without a home page in the customisation values the box names none.
    if (!address.isEmpty())
        text += QStringLiteral("<br><a href=\"%1\">%1</a>").arg(address.toHtmlEscaped());
    QMessageBox box(QMessageBox::NoIcon, name, text, QMessageBox::Ok, Window());
    // A box without an icon of its own reports the application's. actualSize may answer with less
    // than 64 by 64 but not with more, so a small icon is not stretched.
    QIcon const icon = box.windowIcon();
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    KeepTitleWhole(box);
    box.exec();
}

// A box as narrow as its few lines would cut its own title in the window manager's bar: it is made
// as wide as the title in bold and the bar's buttons.
void Mediator::KeepTitleWhole(QMessageBox& box)
{
    // The width is put into the grid that QMessageBox uses as its layout. With another kind of
    // layout the box is left as it is.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    // The title must be set before this is measured. A title 200 pixels wide in bold gives 200 +
    // 140 = 340.
    int const width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + TITLE_BAR_CONTROLS;
    // The spacer goes into a new row below the last one and spans all columns, so it forces the
    // width of the whole grid. Its height of 0 adds no visible line.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The menu's command gets a notice, whereas HandleSendNPS only writes to the log.
void Mediator::HandleCheckForUpdates()
{
    VLOG(30) << "Update checks have no counterpart on this platform";
    TellNotAvailable(tr("Checking for updates"));
}

void Mediator::HandleSendNPS()
{
    VLOG(30) << "The satisfaction survey has no counterpart on this platform";
}

void Mediator::HandleSendFeedback()
{
    FeedbackDialog dialog(Window());
    dialog.exec();
}

void Mediator::HandleShortcutDialog()
{
    VLOG(30) << "Shortcuts follow the default table on this platform";
    TellNotAvailable(tr("The shortcut editor"));
}

QString Mediator::EntryName(QString const& what)
{
    // Removes an ampersand unless another follows it, so a doubled one shrinks to one: "&Home
    // page..." ends as "Home page", and "Tips && Tricks" as "Tips & Tricks". Dots are cut only at
    // the very end of the text, as three full stops or as one ellipsis character.
    QString name = QString(what).remove(QRegularExpression(QStringLiteral("&(?!&)")));
    name.remove(QRegularExpression(QStringLiteral("(\\.\\.\\.|\u2026)$")));
    return name.trimmed();
}

void Mediator::HandleLinkUnavailable(QString const& what)
{
    TellNotAvailable(EntryName(what));
}

void Mediator::HandleLinkNotOpened(QString const& what, QString const& address)
{
    QString const name = EntryName(what);
    Util::AlertBox(
        Util::AlertBox::Information, name,
        tr("%1 could not be opened: no web browser was found on this computer. Its address is %2.").arg(name, address),
        QMessageBox::Ok, Window())
        .Exec();
}

// The text serves as both the title and the start of the sentence, so callers pass a plain name;
// menu texts go through EntryName first.
void Mediator::TellNotAvailable(QString const& what) const
{
    Util::AlertBox(Util::AlertBox::Information, what, tr("%1 is not available in this build.").arg(what),
                   QMessageBox::Ok, Window())
        .Exec();
}

void Mediator::HandleApplicationStarted()
{
    // The bus knows this object's own signal as the emitter of the start-up event, so the
    // application's signal has to be passed on through it.
    emit applicationStarted();
}

void Mediator::HandleCheckForAutoUpdates()
{}

} // namespace Kelvor::Brisken
