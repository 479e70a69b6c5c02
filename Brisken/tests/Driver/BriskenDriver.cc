// The real program, started with the objects that main builds, driven through the main road with
// QtTest events on its main window. Each step prints one line ("KEY value") that the end-to-end
// test reads; the exit code is the event loop's, as for the program.
//
//   BriskenDriver first <photo folder>     empty start, "Add files..." of the made photos, places, a
//                                          tag, a search, archive and restore, quit
//   BriskenDriver second <photo count>     a later start on the same catalogue, quit
//   BriskenDriver screenshots <folder>     the screens as PNGs (BRISKEN_SCREENSHOT_DIR), quit
//   BriskenDriver texts <folder>           the main screens' visible texts that look like keys, quit
//   BriskenDriver keyboard <photo folder>  the grid and the viewer from the keyboard alone, keys sent to
//                                          whatever has the focus (run it on a real display), and a
//                                          click on a tile followed by keys, quit
//   BriskenDriver search <photo folder>    one search suggestion of every kind picked, by text and by
//                                          days, each with its result page, quit
//   BriskenDriver rename-import <folder>   five photos with places and cameras added, quit
//   BriskenDriver rename <text> [records]  all photos renamed with the text put after their names, by the
//                                          batch bar or with the grid's records, quit
//   BriskenDriver search-field <folder>    the search field through a date search and its result page,
//                                          Back and the close button, every kind of suggestion taken with
//                                          Down and Return (run it on a real display), quit
//   BriskenDriver return-and-zoom <folder> File > Add files taken with Return in its dialog, a small photo
//                                          zoomed in with + in the viewer (run it on a real display), quit
//   BriskenDriver look <folder> <W>x<H>     every screen, dialog, pop-up and notice at that window size,
//                                          on real photos, with what the look inspector finds (X only)
//   BriskenDriver language <photo folder>  Russian chosen with a photo selected, then the shown texts that
//                                          are English although a catalogue translates them, quit
//   BriskenDriver silence <photo folder>   a social link, Explore and Rotate of an unreadable photo where
//                                          no browser or file manager answers: what each says, quit
//   BriskenDriver memory <photo folder>    the folder's photos added when the catalogue is empty, their
//                                          tiles shown, the first opened in the viewer twice (Escape
//                                          between), then the peak resident memory (PEAK_MIB), quit
//   BriskenDriver memory-enhance <folder>  the same, then every photo selected and auto enhanced as one
//                                          batch (ENHANCED, how many files changed), the peak, quit

#include "Brisken/Engine/Application/Application.h"
#include "Brisken/Engine/Application/Mediator.h"
#include "Brisken/Program.h"
#include "Brisken/UI/MainWindow.h"
#include "Brisken/UI/Ui_MainWindow.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/ITileRenamable.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/ModelDuplicate.h"
#include "BriskenUI/Model/IItemModelTree.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/Model/ModelPreviewSimple.h"
#include "BriskenUI/Model/ModelSearch.h"
#include "BriskenUI/Model/ModelTreeRoles.h"
#include "BriskenUI/Model/NewTagParameters.h"
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"
#include "BriskenUI/UI/Dialogs/CalendarDialog.h"
#include "BriskenUI/UI/Dialogs/DuplicateDelegate.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"
#include "BriskenUI/UI/Tiles/ItemRowWidget.h"
#include "BriskenUI/UI/Tiles/TilePhotoButton.h"
#include "BriskenUI/UI/Tiles/TilePlaceButton.h"
#include "BriskenUI/UI/Tree/ListViewWithCustomHandleEvents.h"

#include "BriskenUI/UI/Search/SearchPanel.h"
#include "BriskenUI/UI/Workspace/WorkspaceWidget.h"
#include "SorventUtil/ToolButtonWithImage.h"
#include "SorventUtil/WorkspaceView.h"

#include "BriskenInt/SystemID.h"
#include "BriskenUtil/SearchHelper.h"
#include "BriskenUtil/UI/ElidedLabel.h"

#include "BriskenInt/Album.h"
#include "BriskenInt/DataModel.h"
#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/LaunchMode.h"

#include "Crestal/MetadataSettings.h"
#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"
#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/PreviewService.h"
#include "SorventUtil/Uuid.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>

#include "LookInspector.h"
#include "TestSupport/RealPhotos.h"

#include <glog/logging.h>

#include <algorithm>
#include <map>

#include <cstdio>
#include <functional>
#include <set>
#include <tuple>

using namespace Kelvor;
using namespace Kelvor::Brisken;

namespace {

void Say(QString const& key, QString const& value)
{
    std::printf("%s %s\n", key.toUtf8().constData(), value.toUtf8().constData());
    std::fflush(stdout);
}

// Lets the event loop and the workers run until the condition holds; false after 10 s.
bool Until(std::function<bool()> const& condition)
{
    QDeadlineTimer const deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

void MakePhoto(QString const& path, QColor const& colour, char const* taken, char const* latitude,
               char const* longitude)
{
    QImage image(640, 480, QImage::Format_RGB888);
    image.fill(colour);
    QPainter(&image).fillRect(0, 0, 320, 240, Qt::white);
    image.save(path, "JPG", 90);
    Crestal::MetadataSettings settings;
    settings.CreateMetadata(ioPath(path.toStdString()), SP<Conf::IFormatCodecVideo const>());
    auto metadata = settings.GetMetadata();
    metadata->Set("Exif", "Photo", "DateTimeOriginal", taken);
    if (latitude) {
        metadata->Set("Exif", "GPSInfo", "GPSLatitudeRef", "N");
        metadata->Set("Exif", "GPSInfo", "GPSLatitude", latitude);
        metadata->Set("Exif", "GPSInfo", "GPSLongitudeRef", "E");
        metadata->Set("Exif", "GPSInfo", "GPSLongitude", longitude);
    }
    settings.SaveMetadata(ioPath(path.toStdString()));
}

QList<QString> MakePhotos(QDir const& folder)
{
    folder.mkpath(".");
    MakePhoto(folder.filePath("morning.jpg"), Qt::red, "2024:05:01 09:00:00", "48/1 51/1 0/1", "2/1 21/1 0/1");
    MakePhoto(folder.filePath("noon.jpg"), Qt::green, "2024:05:01 12:30:00", "48/1 51/1 0/1", "2/1 21/1 0/1");
    MakePhoto(folder.filePath("summer.jpg"), Qt::blue, "2024:06:15 18:00:00", "52/1 31/1 0/1", "13/1 24/1 0/1");
    QImage drawing(400, 300, QImage::Format_RGB888);
    drawing.fill(Qt::yellow);
    drawing.save(folder.filePath("drawing.png"), "PNG");
    QFile broken(folder.filePath("broken.jpg"));
    broken.open(QIODevice::WriteOnly);
    broken.write("\xFF\xD8\xFF this is not a picture");
    broken.close();
    return {folder.filePath("morning.jpg"), folder.filePath("noon.jpg"), folder.filePath("summer.jpg"),
            folder.filePath("drawing.png"), folder.filePath("broken.jpg")};
}

// Sends the archive and restore commands that the tiles' context menu sends, and the tree's request
// for a new tag.
class Commands : public QObject {
    Q_OBJECT
public:
    Commands()
    {
        namespace Shared = BriskenInt::IObjectsConnectorID;
        Util::ObjectsConnector::registerEmitter(Shared::DELETE_DATA, this,
                                                SIGNAL(deleteData(LaunchMode, const DataModels&, bool)), false);
        Util::ObjectsConnector::registerEmitter(Shared::RESTORE_DATA, this,
                                                SIGNAL(restoreData(LaunchMode, const DataModels&, bool)), false);
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::CREATE_NEW_TAG, this,
                                                SIGNAL(createNewTag(LaunchMode, const QString&, const QString&)),
                                                false);
    }

signals:
    void createNewTag(LaunchMode mode, QString const& name, QString const& icon);
    void deleteData(LaunchMode mode, DataModels const& items, bool record);
    void restoreData(LaunchMode mode, DataModels const& items, bool record);
};

// A widget built later asks the shell's parsers, over the bus, for its shortcuts.
class ParseAsker : public QObject {
    Q_OBJECT
public:
    ParseAsker()
    {
        namespace Id = Sorvent::Hotkey::IObjectsConnectorID;
        Util::ObjectsConnector::registerEmitter(Id::PARSE_WIDGET, this, SIGNAL(parseWidget(QWidget*)), false);
        Util::ObjectsConnector::registerEmitter(Id::PARSE_MENU, this, SIGNAL(parseMenu(QMenu*)), false);
    }

signals:
    void parseWidget(QWidget* widget);
    void parseMenu(QMenu* menu);
};

void SayShortcuts(MainWindow const& window)
{
    Say("ADD_FILES_SHORTCUT", window.Ui().actionAddFiles->shortcut().toString(QKeySequence::PortableText));
    QWidget page;
    auto* help = new QToolButton(&page);
    help->setProperty("hotkeyTag", "help");
    QMenu menu;
    QAction* copy = menu.addAction("Copy");
    copy->setProperty("hotkeyTag", "copy");
    ParseAsker asker;
    emit asker.parseWidget(&page);
    emit asker.parseMenu(&menu);
    Say("BUTTON_SHORTCUT", help->shortcut().toString(QKeySequence::PortableText));
    Say("MENU_SHORTCUT", copy->shortcut().toString(QKeySequence::PortableText));
}

// A text is key-like when it has no space and joins words by case or by underscores ("AllPhotos").
bool KeyLike(QString const& text)
{
    static QRegularExpression const joined(QStringLiteral("^\\S*([a-z][A-Z]|[A-Za-z]_[A-Za-z0-9])\\S*$"));
    return joined.match(text.trimmed()).hasMatch();
}

// Tells of every key-like text that no installed catalogue knows; it asks them itself, so the order
// in which the catalogues were installed does not matter.
class MissingTextRecorder : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(char const* context, char const* source, char const* disambiguation, int n) const override
    {
        static thread_local bool asking = false;
        if (asking)
            return QString();
        QString const text = QString::fromUtf8(source);
        if (!KeyLike(text))
            return QString();
        asking = true;
        bool const known = QCoreApplication::translate(context, source, disambiguation, n) != text;
        asking = false;
        if (!known)
            Say("UNTRANSLATED", QString::fromUtf8(context) + '|' + text);
        return QString();
    }

private:
    mutable bool asking = false;
};

// The visible labels and buttons whose text looks like a key.
void SayKeyLikeTexts(QWidget* window, QString const& screen)
{
    auto say = [&screen](QWidget* widget, QString const& text) {
        QString const plain = QTextDocumentFragment::fromHtml(text).toPlainText();
        if (widget->isVisible() && KeyLike(plain))
            Say("KEYLIKE", screen + ' ' + widget->objectName() + ' ' + plain);
    };
    for (QLabel* label : window->findChildren<QLabel*>())
        say(label, label->text());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        say(button, button->text());
}

// The visible buttons that show neither a text nor an icon: empty squares to the user.
void SayBareButtons(QWidget* window, QString const& screen)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A tile's image button paints the photo itself.
        bool const paintsItself = button->inherits("Kelvor::Sorvent::ToolButtonWithImage");
        bool const bare = button->text().isEmpty() && button->icon().isNull() && !paintsItself;
        if (button->isVisible() && bare && button->width() > 4 && button->height() > 4)
            Say("BARE", screen + ' ' + button->objectName() + ' ' + button->metaObject()->className() + ' ' +
                            (button->parentWidget() ? button->parentWidget()->objectName() : QString()));
    }
}

class Driver {
public:
    explicit Driver(Program& program) : m_program(program) {}

    BriskenUiController* Ui() const { return m_program.GetMainWindow()->Ui().briskenUI->GetUiController(); }

    QAbstractItemModel* Grid() const
    {
        auto* ui = Ui();
        return ui && ui->GetPreviewPage() ? ui->GetPreviewPage()->GetPreviewModel() : nullptr;
    }

    int PhotoCount() const
    {
        QAbstractItemModel* grid = Grid();
        return grid ? grid->data(QModelIndex(), RoleTotalCount).toInt() : 0;
    }

    void SayState() const
    {
        auto* ui = Ui();
        if (!ui) {
            Say("STATE", "none");
            return;
        }
        QString const name = BriskenStateToString(ui->GetCurrentState());
        Say("STATE", name.isEmpty() ? QString::number(static_cast<int>(ui->GetCurrentState())) : name);
    }

    void SayGrid() const
    {
        QAbstractItemModel* grid = Grid();
        Say("PHOTOS", QString::number(PhotoCount()));
        if (!grid)
            return;
        QStringList days;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QString const day = grid->index(row, 0).data(RoleGroupName).toString();
            if (!day.isEmpty() && !days.contains(day))
                days << day;
        }
        Say("DAYS", QString::number(days.size()));
        Say("TILES_PER_ROW", grid->data(QModelIndex(), RoleTileCount).toString());
    }

    void AddFiles(QList<QString> const& paths)
    {
        BriskenUiController::SetFileChooser([paths](QWidget*) { return paths; });
        m_program.GetMainWindow()->Ui().actionAddFiles->trigger();
    }

    void Shoot(QString const& name) const
    {
        QString const folder = qEnvironmentVariable("BRISKEN_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QCoreApplication::processEvents();
        m_program.GetMainWindow()->grab().save(QDir(folder).filePath(name + ".png"));
        Say("SCREENSHOT", name);
    }

    // Opens a menu command's modal dialog, keeps a picture of it and closes it again.
    void ShootDialog(QAction* command, QString const& name) const
    {
        QTimer::singleShot(0, [this, name] {
            QDeadlineTimer const pause(500);
            while (!pause.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            Save(dialog->grab(), name);
            dialog->close();
        });
        command->trigger();
    }

    static void Save(QPixmap const& picture, QString const& name)
    {
        QString const folder = qEnvironmentVariable("BRISKEN_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        picture.save(QDir(folder).filePath(name + ".png"));
        Say("SCREENSHOT", name);
    }

    // Opens a tree item as its click does, and lets the screen settle.
    void Open(QString const& id) const
    {
        if (auto* ui = Ui()) {
            BriskenEvent click(BriskenEvent::TreeItemClicked, {{BriskenEvent::KEY_ID, id}});
            ui->HandleBriskenEvent(click);
            Until([&] { return Grid() && ui->GetController()->GetCurrentIDModelPreview() == id; });
        }
        Settle();
        SayState();
    }

    // The tree row that shows the item, found by id or, with an empty id, by name.
    std::pair<ListViewWithCustomHandleEvents*, QModelIndex> TreeRow(QString const& id, QString const& name = {}) const
    {
        for (auto* view : Window().findChildren<ListViewWithCustomHandleEvents*>()) {
            QAbstractItemModel* section = view->model();
            for (int row = 0; section && row < section->rowCount(); ++row) {
                QModelIndex const index = section->index(row, 0);
                auto const* item = index.data(TreeRoleItem).value<IItemModelTree::Ptr>();
                if (item && item->GetData() &&
                    (id.isEmpty() ? item->GetData()->name == name : item->GetData()->id == id))
                    return {view, index};
            }
        }
        return {nullptr, QModelIndex()};
    }

    // Clicks the tree row of the item with the mouse, as the user does; a row the layout gives no
    // room is made current as the keyboard does, and said so. False when no row shows the item.
    bool ClickTreeRow(QString const& id) const
    {
        auto const [view, index] = TreeRow(id);
        if (!view)
            return false;
        view->scrollTo(index);
        QRect const row = view->visualRect(index);
        if (row.isEmpty() || !view->viewport()->rect().contains(row.center())) {
            Say("TREE_ROW_HIDDEN", id);
            view->setCurrentIndex(index);
            return true;
        }
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        return true;
    }

    // Clicks the item's tree row and waits for the screen it opens, whose state and grid it tells.
    void OpenThroughTree(QString const& key, QString const& id, BriskenState expected) const
    {
        bool const clicked = ClickTreeRow(id);
        bool const opened = clicked && Until([&] { return Ui()->GetCurrentState() == expected && Grid(); });
        Say(key, opened ? QString::number(PhotoCount()) : QStringLiteral("no"));
        SayState();
    }

    // Waits until every place tile on screen shows its count badge, which the catalogue's request worker
    // answers, and says how many do, out of how many, and whether each shows its place's photo count.
    void SayPlaceCounts() const
    {
        auto const tiles = [&] {
            std::vector<TilePlaceButton*> shown;
            for (auto* tile : Window().findChildren<TilePlaceButton*>())
                if (tile->isVisible() && tile->IsDataReady())
                    shown.push_back(tile);
            return shown;
        };
        auto const counted = [](TilePlaceButton* tile) {
            auto* badge = tile->findChild<QLabel*>("countLabel");
            return badge && badge->isVisible() && !badge->text().isEmpty();
        };
        Until([&] {
            auto const shown = tiles();
            return !shown.empty() && std::all_of(shown.begin(), shown.end(), counted);
        });
        auto const shown = tiles();
        int withCount = 0;
        QStringList wrong;
        for (auto* tile : shown) {
            if (!counted(tile))
                continue;
            ++withCount;
            QString const badge = tile->findChild<QLabel*>("countLabel")->text();
            auto const photos = Ui()->GetController()->GetChildren(tile->GetData().id).size();
            if (badge != QString::number(photos))
                wrong << tile->GetData().name + '=' + badge;
        }
        Say("PLACE_COUNTS", QString("%1/%2").arg(withCount).arg(shown.size()));
        Say("PLACE_COUNTS_WRONG", wrong.isEmpty() ? QStringLiteral("none") : wrong.join(','));
    }

    // Closes a running tour with its balloon's close button, as the user does.
    void CloseTour() const
    {
        for (auto* balloon : QApplication::topLevelWidgets() + Window().findChildren<QWidget*>("DemoWidget"))
            if (balloon->objectName() == "DemoWidget" && balloon->isVisible())
                if (auto* close = balloon->findChild<QToolButton*>("closeButton"))
                    QTest::mouseClick(close, Qt::LeftButton);
        Settle();
    }

    // Double-clicks the first photo tile on screen whose file can be shown, as the user opens a photo, and
    // waits for the viewer.
    void OpenFirstPhotoByDoubleClick(QString const& key) const
    {
        CloseTour();
        TilePhotoButton* first = nullptr;
        for (auto* tile : Window().findChildren<TilePhotoButton*>())
            if (tile->isVisible() && !tile->IsBroken() &&
                (!first || tile->mapTo(&Window(), QPoint()).y() < first->mapTo(&Window(), QPoint()).y()))
                first = tile;
        if (!first) {
            Say(key, "no");
            return;
        }
        QWidget* image = first->findChild<Sorvent::ToolButtonWithImage*>();
        if (!image)
            image = first;
        QTest::mouseClick(image, Qt::LeftButton, {}, image->rect().center());
        QTest::mouseDClick(image, Qt::LeftButton, {}, image->rect().center());
        bool const opened = Until([&] { return Ui()->GetCurrentState() == BriskenState::ViewPhoto; });
        Settle();
        Say(key, opened ? QStringLiteral("yes") : QStringLiteral("no"));
        SayState();
    }

    // Keeps a picture of the viewer in side-by-side compare, then ends the compare.
    void ShootSideBySide() const
    {
        auto* compare = Window().findChild<QToolButton*>("sideBySideBtn");
        if (!compare)
            return;
        compare->click();
        Settle();
        Shoot("viewer-side-by-side");
        compare->click();
        Settle();
    }

    // Opens the first tile of the grid as its click does.
    void OpenFirstTile(QString const& key, BriskenState expected) const
    {
        DataModels const shown = Shown();
        if (shown.empty()) {
            Say(key, "no");
            return;
        }
        BriskenEvent click(BriskenEvent::PreviewItemClicked,
                           {{BriskenEvent::KEY_ID, shown.front().id},
                            {BriskenEvent::KEY_LAUNCH_MODE, static_cast<int>(LaunchMode::ContextMenu)}});
        Ui()->HandleBriskenEvent(click);
        bool const opened = Until([&] { return Ui()->GetCurrentState() == expected && PhotoCount() > 0; });
        Say(key, opened ? QString::number(PhotoCount()) : QStringLiteral("no"));
        SayState();
    }

    // Makes a tag as the tree's add-tag label asks for one, puts the named photo in it through the
    // controller and returns the tag's id from its new tree row.
    QString TagPhoto(QString const& tagName, QString const& photoName) const
    {
        Commands commands;
        emit commands.createNewTag(LaunchMode::TreeItemLabelButton, tagName, ":/BriskenUI/IconTag/art/%1.png");
        auto const [view, index] = TreeRow(QString(), tagName);
        if (!view) {
            Say("TAG", "not in the tree");
            return {};
        }
        QString const tagId = index.data(TreeRoleItem).value<IItemModelTree::Ptr>()->GetData()->id;
        for (auto const& photo : Shown())
            if (photo.name == photoName)
                Ui()->GetController()->AddDataToTag(LaunchMode::ContextMenu, tagId, {photo.id});
        return tagId;
    }

    // Types part of a name in the search field, ends the typing pause and picks the suggestion.
    void Search(QString const& typed, QString const& expectedName) const
    {
        auto* panel = Window().findChild<SearchPanel*>();
        if (!panel) {
            Say("SEARCH", "no panel");
            return;
        }
        panel->GetComboBox()->setFocus();
        QTest::keyClicks(panel->GetComboBox()->lineEdit(), typed);
        QTimer& pause = panel->GetPauseTimer();
        Say("SEARCH_PAUSE", QString::number(pause.isActive() ? pause.interval() : -1));
        QMetaObject::invokeMethod(&pause, "timeout");
        QAbstractItemModel* suggestions = panel->GetModel();
        int row = -1;
        Until([&] {
            for (int r = 0; suggestions && r < suggestions->rowCount(); ++r)
                if (suggestions->index(r, 0).data(SearchRoleRecord).value<SearchInfoRecord>().name == expectedName)
                    row = r;
            return row >= 0;
        });
        if (row < 0) {
            Say("SEARCH", "no suggestion");
            return;
        }
        emit panel->GetCurrentCompleter()->activated(suggestions->index(row, 0));
        bool const found = Until([&] {
            DataModels const shown = Shown();
            return Ui()->GetCurrentState() == BriskenState::SearchPhotos && shown.size() == 1 &&
                   shown.front().name == expectedName;
        });
        SayState();
        Say("SEARCH", found ? expectedName : QStringLiteral("not found"));
    }

    QString SearchStateName() const
    {
        switch (Ui()->GetCurrentState()) {
        case BriskenState::SearchPhotos:
            return QStringLiteral("SearchPhotos");
        case BriskenState::SearchAlbums:
            return QStringLiteral("SearchAlbums");
        case BriskenState::SearchTags:
            return QStringLiteral("SearchTags");
        case BriskenState::SearchPlaces:
            return QStringLiteral("SearchPlaces");
        default:
            return QString::number(static_cast<int>(Ui()->GetCurrentState()));
        }
    }

    // The search results on screen: a search state with something to show.
    bool SearchResultShown() const
    {
        BriskenState const state = Ui()->GetCurrentState();
        bool const search = state == BriskenState::SearchPhotos || state == BriskenState::SearchAlbums ||
                            state == BriskenState::SearchTags || state == BriskenState::SearchPlaces;
        return search && PhotoCount() > 0;
    }

    // Picks the suggestion, as a click on it in the popup does, and tells what the result page shows.
    void PickSuggestion(QString const& label, QModelIndex const& suggestion) const
    {
        auto* panel = Window().findChild<SearchPanel*>();
        auto const record = suggestion.data(SearchRoleRecord).value<SearchInfoRecord>();
        emit panel->GetCurrentCompleter()->activated(suggestion);
        bool const shown = Until([&] { return SearchResultShown(); });
        Settle();
        Say("PICKED", QString("%1 %2 %3 %4").arg(label, record.name, SearchStateName()).arg(shown ? PhotoCount() : 0));
    }

    // The rows of the popup that a click can take, once the search has filled it.
    std::vector<QModelIndex> Suggestions() const
    {
        auto* panel = Window().findChild<SearchPanel*>();
        QAbstractItemModel* model = panel->GetModel();
        std::vector<QModelIndex> rows;
        Until([&] {
            rows.clear();
            for (int row = 0; model && row < model->rowCount(); ++row)
                if (model->flags(model->index(row, 0)) & Qt::ItemIsEnabled)
                    rows.push_back(model->index(row, 0));
            return !rows.empty();
        });
        return rows;
    }

    // Types the text into a search field that starts empty and ends the typing pause.
    void TypeSearch(QString const& typed) const
    {
        Open(SystemID::AllPhotos);
        auto* panel = Window().findChild<SearchPanel*>();
        panel->GetComboBox()->setFocus();
        panel->GetComboBox()->lineEdit()->clear();
        QTest::keyClicks(panel->GetComboBox()->lineEdit(), typed);
        QMetaObject::invokeMethod(&panel->GetPauseTimer(), "timeout");
    }

    // Chooses the days with the calendar button and the calendar's Ok, as a person does.
    bool ChooseDays(QDate const& from, QDate const& to) const
    {
        Open(SystemID::AllPhotos);
        auto* panel = Window().findChild<SearchPanel*>();
        auto* button = panel->findChild<QToolButton*>("calendarButton");
        if (!button)
            return false;
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            CalendarDialog* calendar = nullptr;
            Until([&] {
                calendar = qobject_cast<CalendarDialog*>(QApplication::activeModalWidget());
                return calendar && calendar->isVisible();
            });
            if (!calendar)
                return;
            calendar->SetSelectedDates(from, to);
            if (auto* ok = calendar->findChild<QToolButton*>("okButton")) {
                QTest::mouseClick(ok, Qt::LeftButton);
                chosen = true;
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        return chosen;
    }

    // Paints the window and waits until the workers have made the thumbnails its tiles on screen asked for.
    void SayThumbnails() const
    {
        auto& previews = Sorvent::PreviewService::Instance();
        Window().grab();
        bool const made = Until([&] { return previews.IsIdle() && previews.GetCachedCount() > 0; });
        Say("THUMBNAILS", made ? QString::number(previews.GetCachedCount())
                               : QString("no %1 idle %2").arg(previews.GetCachedCount()).arg(previews.IsIdle()));
    }

    // Moves the tiles-per-row slider to its last position (the fewest tiles) with the keyboard.
    void ChangeTilesPerRow() const
    {
        auto* slider = Window().findChild<QAbstractSlider*>("countSlider");
        if (!slider)
            return;
        int const before = Grid() ? Grid()->data(QModelIndex(), RoleTileCount).toInt() : 0;
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_End);
        Until([&] { return Grid() && Grid()->data(QModelIndex(), RoleTileCount).toInt() != before; });
    }

    // Moves and resizes the window as a user would before quitting.
    void MoveWindow() const
    {
        Window().setGeometry(QRect(140, 90, 1280, 800));
        QCoreApplication::processEvents();
    }

    void SayGeometry() const
    {
        QRect const frame = Window().geometry();
        Say("GEOMETRY", QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
    }

    // Runs the event loop until the thumbnails asked for by the screen have arrived.
    // The last shown tool button of that object name: the page on screen holds it, hidden pages keep theirs.
    QToolButton* LastVisibleButton(QString const& name) const
    {
        QToolButton* found = nullptr;
        for (auto* button : Window().findChildren<QToolButton*>(name))
            if (button->isVisible())
                found = button;
        return found;
    }

    static void Settle()
    {
        auto& previews = Sorvent::PreviewService::Instance();
        QCoreApplication::processEvents();
        Until([&] { return previews.IsIdle(); });
        QCoreApplication::processEvents();
    }

    DataModels Shown() const
    {
        QAbstractItemModel* grid = Grid();
        return grid ? grid->data(QModelIndex(), RoleAllData).value<DataModels>() : DataModels();
    }

    // Moves the first photo on screen to the archive, looks at the archive, and brings it back.
    void ArchiveAndRestore() const
    {
        DataModels const shown = Shown();
        if (shown.empty())
            return;
        DataModels const one = {shown.front()};
        int const before = PhotoCount();
        Commands commands;
        emit commands.deleteData(LaunchMode::ContextMenu, one, true);
        Say("ARCHIVED", Until([&] { return PhotoCount() == before - 1; }) ? "yes" : "no");
        Open(SystemID::Archive);
        Say("IN_ARCHIVE", QString::number(PhotoCount()));
        emit commands.restoreData(LaunchMode::ContextMenu, one, true);
        Open(SystemID::AllPhotos);
        Say("RESTORED", Until([&] { return PhotoCount() == before; }) ? "yes" : "no");
    }

    // A key as the window system delivers it: to the widget that has the keyboard focus.
    static bool Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return false;
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
        QCoreApplication::processEvents();
        return true;
    }

    static QString FocusClass()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? QString::fromLatin1(focus->metaObject()->className()) : QStringLiteral("none");
    }

    int RibbonRow() const
    {
        auto* ribbon = Window().findChild<QAbstractItemView*>("ribbonView");
        return ribbon && ribbon->isVisible() ? ribbon->currentIndex().row() : -1;
    }

    // In the viewer: the shown photo flipped with the bar's button and saved with the platform's Save key.
    void SaveByKey(QDir const& photoFolder) const
    {
        QAction* save = nullptr;
        for (auto* action : Window().findChildren<QAction*>())
            if (action->property("hotkeyTag").toString() == "save")
                save = action;
        Say("VIEWER_SAVE_KEYS",
            save ? QKeySequence::listToString(save->shortcuts(), QKeySequence::PortableText) : QStringLiteral("none"));
        std::map<QString, QDateTime> written;
        for (QFileInfo const& file : photoFolder.entryInfoList(QDir::Files))
            written[file.filePath()] = file.lastModified();
        QToolButton* flip = LastVisibleButton("flipH");
        if (!flip) {
            Say("SAVED_BY_KEY", "no flip button");
            return;
        }
        QTest::mouseClick(flip, Qt::LeftButton);
        Settle();
        Key(Qt::Key_S, Qt::ControlModifier);
        bool const saved = Until([&] {
            for (auto const& [path, time] : written)
                if (QFileInfo(path).lastModified() != time)
                    return true;
            return false;
        });
        Settle();
        Say("SAVED_BY_KEY", saved ? "yes" : "no");
    }

    // All photos, then Tab into the grid, two arrows, Return, Right in the viewer, the Save key and Escape back.
    void KeyboardRoad(QDir const& photoFolder) const
    {
        Open(SystemID::AllPhotos);
        CloseTour();
        Window().activateWindow();
        Until([&] { return QApplication::activeWindow() == &Window(); });
        QWidget* grid = Ui()->GetPreviewPage()->GetViewWidget();
        // Where a Tab from the tree lands.
        grid->setFocus(Qt::TabFocusReason);
        Until([&] { return grid->hasFocus(); });
        Say("GRID_FOCUS", FocusClass());
        Key(Qt::Key_Right);
        Key(Qt::Key_Right);
        Key(Qt::Key_Return);
        bool const opened =
            Until([&] { return Ui()->GetCurrentState() == BriskenState::ViewPhoto && RibbonRow() >= 0; });
        Settle();
        Say("VIEWER_BY_RETURN", opened ? "yes" : "no");
        Say("VIEWER_ROW", QString::number(RibbonRow()));
        Until([&] { return FocusClass().contains("WorkspaceView"); });
        Say("VIEWER_FOCUS", FocusClass());
        int const row = RibbonRow();
        Key(Qt::Key_Right);
        Say("PAGED", Until([&] { return RibbonRow() == row + 1; }) ? "yes" : "no");
        Settle();
        SaveByKey(photoFolder);
        Key(Qt::Key_Escape);
        Say("BACK", Until([&] { return Ui()->GetCurrentState() == BriskenState::ViewAllPhoto; }) ? "yes" : "no");
        Settle();
        Say("BACK_FOCUS", FocusClass());
        Key(Qt::Key_Right);
        Say("BACK_CURRENT", Ui()->GetPreviewPage()->GetViewWidget()->hasFocus() ? "grid" : "elsewhere");
        UndoByKey(photoFolder);
        SayState();
    }

    // In the grid: the platform's Undo key takes back the save, which writes the photo once more.
    void UndoByKey(QDir const& photoFolder) const
    {
        std::map<QString, QByteArray> written;
        for (QFileInfo const& file : photoFolder.entryInfoList(QDir::Files)) {
            QFile photo(file.filePath());
            if (photo.open(QIODevice::ReadOnly))
                written[file.filePath()] = photo.readAll();
        }
        Key(Qt::Key_Z, Qt::ControlModifier);
        bool const undone = Until([&] {
            for (auto const& [path, bytes] : written) {
                QFile photo(path);
                if (photo.open(QIODevice::ReadOnly) && photo.readAll() != bytes)
                    return true;
            }
            return false;
        });
        Settle();
        Say("UNDONE_BY_KEY", undone ? "yes" : "no");
    }

    // Brings the main window to the front, as the window system does for a click on it.
    void Activate() const
    {
        Window().activateWindow();
        Until([&] { return QApplication::activeWindow() == &Window(); });
    }

    // The photo tiles on screen as the grid's lines, top to bottom, each left to right.
    std::vector<std::vector<TilePhotoButton*>> TileLines() const
    {
        std::map<int, std::vector<TilePhotoButton*>> byTop;
        for (auto* tile : Window().findChildren<TilePhotoButton*>())
            if (tile->isVisible() && tile->IsDataReady())
                byTop[tile->mapTo(&Window(), QPoint()).y()].push_back(tile);
        std::vector<std::vector<TilePhotoButton*>> lines;
        for (auto& [top, line] : byTop) {
            std::sort(line.begin(), line.end(), [&](TilePhotoButton* a, TilePhotoButton* b) {
                return a->mapTo(&Window(), QPoint()).x() < b->mapTo(&Window(), QPoint()).x();
            });
            lines.push_back(line);
        }
        return lines;
    }

    static QWidget* PictureOf(QWidget* tile)
    {
        QWidget* picture = tile->findChild<Sorvent::ToolButtonWithImage*>();
        return picture ? picture : tile;
    }

    // The keyboard's ring on the grid, when one is shown.
    QWidget* FocusRing() const
    {
        for (auto* ring : Window().findChildren<QWidget*>("tileKeyboardMarker"))
            if (ring->isVisible())
                return ring;
        return nullptr;
    }

    // The photo the viewer shows now.
    QString ShownInViewer() const
    {
        auto* ribbon = Window().findChild<QAbstractItemView*>("ribbonView");
        if (!ribbon || !ribbon->isVisible() || !ribbon->currentIndex().isValid())
            return QStringLiteral("none");
        return ribbon->currentIndex().data(SimpleRoleData).value<DataModel>().name;
    }

    // A click on a tile's picture, as a person does, then Right, Down and Return to whatever has the
    // keyboard: the viewer shows the photo the keys took the ring to.
    void ClickThenKeys() const
    {
        Open(SystemID::AllPhotos);
        CloseTour();
        Ui()->GetController()->SelectItems({}, true);
        Settle();
        auto const lines = TileLines();
        if (lines.size() < 2) {
            Say("CLICK_KEYS", "too few lines");
            return;
        }
        // Where Right and then Down go from the first tile.
        std::size_t line = lines[0].size() > 1 ? 0 : 1;
        std::size_t column = lines[0].size() > 1 ? 1 : 0;
        if (line + 1 < lines.size()) {
            ++line;
            column = std::min(column, lines[line].size() - 1);
        }
        TilePhotoButton* target = lines[line][column];
        // The keyboard is elsewhere before the click: in the search field.
        if (auto* panel = Window().findChild<SearchPanel*>())
            panel->GetComboBox()->setFocus(Qt::MouseFocusReason);
        QWidget* picture = PictureOf(lines[0][0]);
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        Settle();
        Say("CLICKED", lines[0][0]->GetData().name);
        Say("CLICK_FOCUS", FocusClass());
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
        Settle();
        QWidget* ring = FocusRing();
        QRect const tileArea(target->mapToGlobal(QPoint()), target->size());
        Say("FOCUS_RING", ring && QRect(ring->mapToGlobal(QPoint()), ring->size()) == tileArea ? target->GetData().name
                                                                                               : "elsewhere");
        Say("CLICK_KEYS_EXPECTED", target->GetData().name);
        Key(Qt::Key_Return);
        bool const opened =
            Until([&] { return Ui()->GetCurrentState() == BriskenState::ViewPhoto && ShownInViewer() != "none"; });
        Settle();
        Say("CLICK_KEYS_SHOWN", opened ? ShownInViewer() : QStringLiteral("no viewer"));
        Key(Qt::Key_Escape);
        Until([&] { return Ui()->GetCurrentState() == BriskenState::ViewAllPhoto; });
        Settle();
    }

    // Archives two photos, opens the archive, clicks one and presses "Delete permanently" once.
    void DeleteForGoodFromTheArchive() const
    {
        Open(SystemID::AllPhotos);
        DataModels const shown = Shown();
        if (shown.size() < 2)
            return;
        Commands commands;
        emit commands.deleteData(LaunchMode::ContextMenu, DataModels(shown.begin(), shown.begin() + 2), true);
        Open(SystemID::Archive);
        int const before = PhotoCount();
        Say("ARCHIVE_BEFORE", QString::number(before));
        CloseTour();
        // The user picks the photo with a click on its tile.
        TilePhotoButton* tile = nullptr;
        for (auto* candidate : Window().findChildren<TilePhotoButton*>())
            if (candidate->isVisible())
                tile = candidate;
        if (!tile) {
            Say("ARCHIVE_DELETE", "no tile");
            return;
        }
        QWidget* image = tile->findChild<Sorvent::ToolButtonWithImage*>();
        QTest::mouseClick(image ? image : tile, Qt::LeftButton, {}, (image ? image : tile)->rect().center());
        Settle();
        Say("ARCHIVE_SELECTED", QString::number(Ui()->GetController()->GetSelectedCount()));
        QToolButton* press = LastVisibleButton(Retranslatable::BUTTON_DELETE_PERMANENTLY);
        if (!press) {
            Say("ARCHIVE_DELETE", "no button");
            return;
        }
        QTest::mouseClick(press, Qt::LeftButton);
        bool const gone = Until([&] { return PhotoCount() == before - 1; });
        Settle();
        Say("ARCHIVE_DELETE", gone ? "yes" : "no");
        SayState();
    }

    // Opens the photo left in the archive and presses the viewer's "Delete permanently" once.
    void DeleteForGoodFromTheArchiveViewer() const
    {
        DataModels const shown = Shown();
        if (shown.empty())
            return;
        // A double click selects the tile it opens.
        Ui()->GetController()->SelectItems({shown.front().id}, true);
        OpenFirstTile("ARCHIVE_VIEWER", BriskenState::ViewArchivePhoto);
        Settle();
        QToolButton* press = LastVisibleButton(Retranslatable::BUTTON_DELETE_PERMANENTLY_SINGLE);
        if (!press) {
            Say("VIEWER_DELETE", "no button");
            return;
        }
        QTest::mouseClick(press, Qt::LeftButton);
        bool const left = Until([&] { return Ui()->GetCurrentState() != BriskenState::ViewArchivePhoto; });
        Settle();
        Say("VIEWER_DELETE", left ? "yes" : "no");
        SayState();
        Open(SystemID::Archive);
        Say("ARCHIVE_AFTER", QString::number(PhotoCount()));
    }

    void Quit() const { m_program.GetMainWindow()->close(); }
    MainWindow& Window() const { return *m_program.GetMainWindow(); }

private:
    Program& m_program;
};

void Import(Driver& driver, QString const& photoFolder)
{
    driver.SayState();
    Say("CORE_EVENTS", driver.Ui()->GetCoreEventHandler() ? "yes" : "no");
    SayShortcuts(driver.Window());
    // The names of files not added, with their reasons, are in the box's detailed text.
    Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
        auto& shown = const_cast<Util::AlertBox&>(box).GetMessageBox();
        Say("ALERT", (box.GetText() + " " + shown.detailedText()).simplified());
        return QMessageBox::Ok;
    });
    driver.AddFiles(MakePhotos(QDir(photoFolder)));
    Say("IMPORTED", Until([&] { return driver.PhotoCount() >= 4; }) ? "yes" : "no");
    driver.SayState();
    driver.SayGrid();
}

void SayFirstTileMenu(Driver& driver, QString const& key);

void First(Driver& driver, QString const& photoFolder)
{
    Import(driver, photoFolder);
    driver.SayThumbnails();
    QString const tagId = driver.TagPhoto("Holidays", "summer");
    driver.OpenThroughTree("PLACES", SystemID::Places, BriskenState::ViewAllPlaces);
    driver.SayPlaceCounts();
    driver.OpenFirstTile("PLACE_PHOTOS", BriskenState::ViewPlace);
    SayFirstTileMenu(driver, "PLACE_MENU");
    driver.OpenThroughTree("TAG_PHOTOS", tagId, BriskenState::ViewTag);
    driver.OpenThroughTree("ALL_PHOTOS", SystemID::AllPhotos, BriskenState::ViewAllPhoto);
    driver.Search("summ", "summer");
    driver.Open(SystemID::AllPhotos);
    driver.ArchiveAndRestore();
    driver.OpenFirstPhotoByDoubleClick("VIEWER");
    driver.Open(SystemID::AllPhotos);
    driver.ChangeTilesPerRow();
    driver.MoveWindow();
    driver.SayGrid();
    driver.SayGeometry();
    driver.Quit();
}

void Texts(Driver& driver, QString const& photoFolder)
{
    Import(driver, photoFolder);
    for (QString const& id : {SystemID::AllPhotos, SystemID::Places, SystemID::AllAlbums}) {
        driver.Open(id);
        SayKeyLikeTexts(&driver.Window(), id);
        SayBareButtons(&driver.Window(), id);
    }
    // With every photo selected, the bar of batch commands shows.
    driver.Open(SystemID::AllPhotos);
    for (QAbstractButton* button : driver.Window().findChildren<QAbstractButton*>("selectAllButton"))
        if (button->isVisible())
            button->click();
    driver.Settle();
    auto* bar = driver.Window().findChild<QWidget*>("BatchProcessingWidget");
    Say("BATCH_BAR", bar && bar->isVisible() ? "shown" : "hidden");
    SayKeyLikeTexts(&driver.Window(), "selection");
    SayBareButtons(&driver.Window(), "selection");
    driver.Open(SystemID::AllPhotos);
    driver.OpenFirstPhotoByDoubleClick("VIEWER");
    SayKeyLikeTexts(&driver.Window(), "viewer");
    SayBareButtons(&driver.Window(), "viewer");
    driver.Quit();
}

// Many small photos, one picture with a different tail each, so that every file is a photo of its own.
QList<QString> MakeManyPhotos(QDir const& folder, int count)
{
    folder.mkpath(".");
    QImage picture(160, 120, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 80);
    QList<QString> paths;
    for (int i = 0; i < count; ++i) {
        QString const path = folder.filePath(QString("many%1.jpg").arg(i, 5, 10, QChar('0')));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(jpeg + QByteArray::number(i));
        paths << path;
    }
    return paths;
}

// Closes the main window after a large import, with what its end shows still on screen.
void CloseInImport(Driver& driver, QString const& photoFolder, int count)
{
    Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
        Say("ALERT", box.GetText().simplified());
        return QMessageBox::Ok;
    });
    driver.Open(SystemID::AllPhotos);
    QList<QString> const photos = MakeManyPhotos(QDir(photoFolder), count);
    Say("IMPORTING", QString::number(count));
    driver.AddFiles(photos);
    Until([&] { return driver.PhotoCount() >= count; });
    // The notices and tips of the import's end come up meanwhile.
    QDeadlineTimer const settle(1500);
    Until([&] { return settle.hasExpired(); });
    Say("IMPORTED_BEFORE_CLOSE", QString::number(driver.PhotoCount()));
    QStringList helpers;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != &driver.Window())
            helpers << window->metaObject()->className();
    Say("HELPER_WINDOWS", helpers.join(','));
    Say("CLOSING", "now");
    driver.Quit();
}

void Keyboard(Driver& driver, QString const& photoFolder)
{
    Import(driver, photoFolder);
    driver.KeyboardRoad(QDir(photoFolder));
    driver.ClickThenKeys();
    driver.DeleteForGoodFromTheArchive();
    driver.DeleteForGoodFromTheArchiveViewer();
    driver.Quit();
}

// Tags the photo "summer" with "Holidays" and puts it in the album "Summer trip".
void MakeAlbumAndTag(Driver& driver)
{
    driver.TagPhoto("Holidays", "summer");
    std::vector<QString> summer;
    for (auto const& photo : driver.Shown())
        if (photo.name == "summer")
            summer.push_back(photo.id);
    driver.Ui()->GetController()->CreateNewAlbum(
        LaunchMode::ContextMenu, Album(DataModel("Summer trip", Sorvent::GenerateUuid(), ItemType::Album), summer, {}));
    driver.Settle();
}

struct SearchableKind {
    char const* label;
    char const* typed;
    SearchInfoRecord::RecordType type;
};

// Every kind of text suggestion, with what to type to be offered one, after MakeAlbumAndTag.
std::vector<SearchableKind> SearchableKinds()
{
    return {{"name", "summ", SearchInfoRecord::Photo},
            {"album", "summ", SearchInfoRecord::Album},
            {"tag", "holi", SearchInfoRecord::Tag},
            {"city", "par", SearchInfoRecord::Place},
            {"country", "fra", SearchInfoRecord::Place}};
}

// One suggestion of every kind the search offers, each picked as a person picks it, with the result
// page it opens: a photo's name, an album, a tag, a city and a country by text; the days of a period.
void SearchKinds(Driver& driver, QString const& photoFolder)
{
    Import(driver, photoFolder);
    driver.CloseTour();
    MakeAlbumAndTag(driver);
    for (SearchableKind const kind : SearchableKinds()) {
        driver.TypeSearch(kind.typed);
        QModelIndex pick;
        for (QModelIndex const& row : driver.Suggestions()) {
            auto const record = row.data(SearchRoleRecord).value<SearchInfoRecord>();
            if (record.type == kind.type && record.name.startsWith(kind.typed, Qt::CaseInsensitive) && !pick.isValid())
                pick = row;
        }
        if (!pick.isValid()) {
            Say("PICKED", QString("%1 none").arg(kind.label));
            continue;
        }
        driver.PickSuggestion(kind.label, pick);
    }
    // A day and a period of days; every suggestion of each.
    for (auto const& [label, from, to] : {std::tuple{"day", QDate(2024, 5, 1), QDate(2024, 5, 1)},
                                          std::tuple{"period", QDate(2024, 4, 1), QDate(2024, 6, 30)}}) {
        std::size_t const count = driver.ChooseDays(from, to) ? driver.Suggestions().size() : 0;
        Say("DATE_SUGGESTIONS", QString("%1 %2").arg(label).arg(count));
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0 && !driver.ChooseDays(from, to))
                break;
            auto const rows = driver.Suggestions();
            if (i < rows.size())
                driver.PickSuggestion(label, rows[i]);
        }
    }
    // The window goes on: All photos again.
    driver.Open(SystemID::AllPhotos);
    Say("AFTER_SEARCH", QString::number(driver.PhotoCount()));
    driver.Quit();
}

// A key as the window system delivers it: to the open pop-up (or what has the keyboard in it) while
// one is open, else to the widget that has the keyboard focus.
bool DeliveredKey(int key)
{
    QWidget* target = QApplication::activePopupWidget();
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        return false;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    QCoreApplication::processEvents();
    return true;
}

// What the search field shows and whether it takes typing: "<text>|read-only" or "<text>|writable".
QString FieldState(SearchPanel const& panel)
{
    QLineEdit const* field = panel.GetComboBox()->lineEdit();
    return field->text() + (field->isReadOnly() ? "|read-only" : "|writable");
}

// Presses Down until the popup highlights the row, at most once per row, then Return; says how many
// Downs it took and what the pick opened.
void PickByKeys(Driver& driver, QString const& label, QModelIndex const& suggestion)
{
    auto* panel = driver.Window().findChild<SearchPanel*>();
    QAbstractItemView* popup = panel->GetCurrentCompleter()->popup();
    if (!Until([&] { return popup->isVisible(); })) {
        Say("PICKED_BY_KEYS", QString("%1 no popup").arg(label));
        return;
    }
    int downs = 0;
    while (popup->currentIndex().row() != suggestion.row() && downs <= suggestion.model()->rowCount()) {
        DeliveredKey(Qt::Key_Down);
        ++downs;
    }
    auto const record = suggestion.data(SearchRoleRecord).value<SearchInfoRecord>();
    DeliveredKey(Qt::Key_Return);
    bool const shown = Until([&] { return driver.SearchResultShown(); });
    driver.Settle();
    Say("PICKED_BY_KEYS", QString("%1 %2 %3 %4 %5")
                              .arg(label, record.name, driver.SearchStateName())
                              .arg(shown ? driver.PhotoCount() : 0)
                              .arg(downs));
}

// Clicks the suggestion's row in the popup, as a person does, and says what the pick opened.
void ClickSuggestion(Driver& driver, QString const& label, QModelIndex const& suggestion)
{
    auto* panel = driver.Window().findChild<SearchPanel*>();
    QAbstractItemView* popup = panel->GetCurrentCompleter()->popup();
    if (!Until([&] { return popup->isVisible(); })) {
        Say("PICKED_BY_CLICK", QString("%1 no popup").arg(label));
        return;
    }
    auto const record = suggestion.data(SearchRoleRecord).value<SearchInfoRecord>();
    QModelIndex const row = popup->model()->index(suggestion.row(), 0);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(row).center());
    bool const shown = Until([&] { return driver.SearchResultShown(); });
    driver.Settle();
    Say("PICKED_BY_CLICK",
        QString("%1 %2 %3 %4").arg(label, record.name, driver.SearchStateName()).arg(shown ? driver.PhotoCount() : 0));
}

// The search field through a date search, as a person walks it: the calendar's Ok, the first
// suggestion taken with Down and Return, its result page, Back, All photos, typing, and the close
// button; then one suggestion of every text kind taken with Down and Return.
void SearchFieldWalk(Driver& driver, QString const& photoFolder)
{
    Import(driver, photoFolder);
    driver.CloseTour();
    MakeAlbumAndTag(driver);
    driver.Activate();
    auto* panel = driver.Window().findChild<SearchPanel*>();
    QLineEdit* field = panel->GetComboBox()->lineEdit();
    bool const chosen = driver.ChooseDays(QDate(2024, 5, 1), QDate(2024, 5, 1));
    Say("CALENDAR_OK", chosen ? "yes" : "no");
    Say("RANGE_TEXT", SearchHelper::GetDatesStrLocalized(panel->GetDates()));
    Say("FIELD_CALENDAR", FieldState(*panel));
    Say("FIELD_COLOUR_DAYS", panel->GetComboBox()->palette().color(QPalette::Text).name());
    auto const rows = driver.Suggestions();
    if (!rows.empty())
        PickByKeys(driver, "day", rows.front());
    Say("FIELD_RESULT", FieldState(*panel));
    driver.Shoot("search-field-after-date-search");
    if (auto* back = driver.LastVisibleButton("btnBack"))
        QTest::mouseClick(back, Qt::LeftButton);
    Until([&] { return driver.Ui()->GetCurrentState() == BriskenState::ViewAllPhoto; });
    driver.Settle();
    Say("FIELD_BACK", FieldState(*panel));
    driver.ClickTreeRow(SystemID::AllPhotos);
    Until([&] { return driver.Ui()->GetCurrentState() == BriskenState::ViewAllPhoto && driver.Grid(); });
    driver.Settle();
    Say("FIELD_ALL_PHOTOS", FieldState(*panel));
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, "zz");
    Say("FIELD_TYPED", FieldState(*panel));
    QTest::mouseClick(panel->findChild<QToolButton*>("closeButton"), Qt::LeftButton);
    Say("FIELD_CLEARED", FieldState(*panel));
    Say("FIELD_COLOUR_TYPED", panel->GetComboBox()->palette().color(QPalette::Text).name());
    QTest::keyClicks(field, "su");
    Say("FIELD_TYPED_AFTER_CLEAR", FieldState(*panel));
    // The same days, the suggestion taken with a click.
    driver.ChooseDays(QDate(2024, 5, 1), QDate(2024, 5, 1));
    ClickSuggestion(driver, "day", driver.Suggestions().front());
    Say("FIELD_CLICKED_RESULT", FieldState(*panel));
    QTest::mouseClick(panel->findChild<QToolButton*>("closeButton"), Qt::LeftButton);

    for (auto const& [label, typed, type] : SearchableKinds()) {
        driver.TypeSearch(typed);
        QModelIndex pick;
        for (QModelIndex const& row : driver.Suggestions()) {
            auto const record = row.data(SearchRoleRecord).value<SearchInfoRecord>();
            if (record.type == type && record.name.startsWith(typed, Qt::CaseInsensitive) && !pick.isValid())
                pick = row;
        }
        if (pick.isValid())
            PickByKeys(driver, label, pick);
        else
            Say("PICKED_BY_KEYS", QString("%1 none").arg(label));
    }
    driver.Quit();
}

// In the Add files dialog, once it shows: goes to the folder, selects every entry with Ctrl+A in the
// list, as a person does, and presses Return.
void ReturnInTheFileDialog(QString const& folder, int entries)
{
    QTimer::singleShot(0, [folder, entries] {
        QFileDialog* dialog = nullptr;
        Until([&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr; });
        if (!dialog) {
            Say("FILE_DIALOG", "none");
            return;
        }
        dialog->setDirectory(folder);
        auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        Until([&] { return list && list->model() && list->model()->rowCount(list->rootIndex()) == entries; });
        // Without a window manager the dialog becomes the active window a while after it shows; until
        // then the key would reach the main window's focus.
        dialog->activateWindow();
        list->setFocus(Qt::MouseFocusReason);
        Until([&] { return QApplication::focusWidget() == list; });
        list->setCurrentIndex(list->model()->index(0, 0, list->rootIndex()));
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        Say("FILE_SELECTED", QString::number(list->selectionModel()->selectedRows().size()));
        Driver::Key(Qt::Key_Return);
        Say("FILE_DIALOG", dialog->isVisible() ? "open" : "closed");
    });
}

// File > Add files through its dialog, taken with Return; then the smallest photo in the viewer,
// zoomed in with +.
void ReturnAndZoomWalk(Driver& driver, QString const& photoFolder)
{
    QDir const folder(photoFolder);
    folder.mkpath(".");
    MakePhoto(folder.filePath("morning.jpg"), Qt::red, "2024:05:01 09:00:00", nullptr, nullptr);
    MakePhoto(folder.filePath("noon.jpg"), Qt::green, "2024:05:01 12:30:00", nullptr, nullptr);
    QImage stamp(75, 100, QImage::Format_RGB888);
    stamp.fill(Qt::darkMagenta);
    QPainter(&stamp).fillRect(0, 0, 37, 50, Qt::white);
    stamp.save(folder.filePath("stamp.jpg"), "JPG", 90);
    driver.Activate();
    ReturnInTheFileDialog(photoFolder, 3);
    driver.Window().Ui().actionAddFiles->trigger();
    Say("ADDED_BY_RETURN",
        Until([&] { return driver.PhotoCount() == 3; }) ? "3" : QString::number(driver.PhotoCount()));
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();

    TilePhotoButton* small = nullptr;
    for (auto* tile : driver.Window().findChildren<TilePhotoButton*>())
        if (tile->isVisible() && tile->GetData().name == "stamp")
            small = tile;
    if (!small) {
        Say("ZOOM", "no tile");
        driver.Quit();
        return;
    }
    QWidget* picture = Driver::PictureOf(small);
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
    bool const opened = Until([&] { return driver.Ui()->GetCurrentState() == BriskenState::ViewPhoto; });
    driver.Settle();
    auto* view = driver.Window().findChild<Sorvent::WorkspaceView*>();
    auto* label = driver.Window().findChild<QLabel*>(QStringLiteral("labelZoom"));
    QToolButton* plus = driver.LastVisibleButton(QStringLiteral("btnZoomIn"));
    if (!opened || !view || !label || !plus) {
        Say("ZOOM", "no viewer");
        driver.Quit();
        return;
    }
    Until([&] { return view->scene() && !view->scene()->sceneRect().isEmpty(); });
    driver.Settle();
    int const fitted = view->GetShownZoom();
    Say("ZOOM_FIT", QString::number(fitted));
    for (int step = 1; step <= 2; ++step) {
        QTest::mouseClick(plus, Qt::LeftButton);
        driver.Settle();
        Say("ZOOM_IN", QString("%1 %2 %3").arg(step).arg(label->text()).arg(view->GetShownZoom()));
    }
    driver.Shoot("small-photo-zoomed-in");
    driver.Quit();
}

// The views' side of the channels that open the catalogue's dialogs and mark favourites.
class DialogCommands : public QObject {
    Q_OBJECT
public:
    DialogCommands()
    {
        namespace Id = IObjectsConnectorID;
        using Util::ObjectsConnector;
        ObjectsConnector::registerEmitter(Id::ADD_PHOTO_TO_ALBUM, this,
                                          SIGNAL(addToAlbum(LaunchMode, const std::vector<QString>&)), false);
        ObjectsConnector::registerEmitter(Id::SHOW_ALBUM_INFO, this,
                                          SIGNAL(showAlbumInfo(LaunchMode, const DataModel&, ITileRenamable*)), false);
        ObjectsConnector::registerEmitter(Id::FIND_FILE, this, SIGNAL(findFile(LaunchMode, const DataModel&)), false);
        ObjectsConnector::registerEmitter(Id::SHOW_DUPLICATE_DIALOG_SINGLE, this,
                                          SIGNAL(showDuplicateDialog(LaunchMode, DataModels)), false);
        ObjectsConnector::registerEmitter(Id::SHOW_DATA_INFO, this, SIGNAL(showDataInfo(LaunchMode, const DataModel&)),
                                          false);
        ObjectsConnector::registerEmitter(Id::GET_NEW_TAG_PARAMETERS, this,
                                          SIGNAL(getNewTagParameters(NewTagParameters&)), false);
        ObjectsConnector::registerEmitter(Id::ADD_DATA_TO_TAG_DIALOG, this,
                                          SIGNAL(addDataToTag(LaunchMode, const std::vector<QString>&)), false);
        ObjectsConnector::registerEmitter(Id::REMOVE_TAG_FROM_DATA, this,
                                          SIGNAL(removeTagFromData(LaunchMode, const std::vector<QString>&)), false);
        ObjectsConnector::registerEmitter(Id::SET_ICON_TAG, this, SIGNAL(setIconTag(LaunchMode, const QString&)),
                                          false);
        ObjectsConnector::registerEmitter(Id::SET_FAVORITE, this,
                                          SIGNAL(setFavorite(LaunchMode, const DataModels&, bool)), false);
    }

signals:
    void addToAlbum(LaunchMode mode, std::vector<QString> const& ids);
    void showAlbumInfo(LaunchMode mode, DataModel const& album, ITileRenamable* tile);
    void findFile(LaunchMode mode, DataModel const& lost);
    void showDuplicateDialog(LaunchMode mode, DataModels items);
    void showDataInfo(LaunchMode mode, DataModel const& item);
    void getNewTagParameters(NewTagParameters& parameters);
    void addDataToTag(LaunchMode mode, std::vector<QString> const& ids);
    void removeTagFromData(LaunchMode mode, std::vector<QString> const& ids);
    void setIconTag(LaunchMode mode, QString const& id);
    void setFavorite(LaunchMode mode, DataModels const& items, bool favorite);
};

// Lets the event loop run for a while, workers included.
void Pause(int milliseconds)
{
    QDeadlineTimer const pause(milliseconds);
    while (!pause.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool UntilWithin(int milliseconds, std::function<bool()> const& condition)
{
    QDeadlineTimer const deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The pop-up menu that shows within the time given, or null.
QMenu* ShownPopupMenu(int milliseconds)
{
    QMenu* menu = nullptr;
    UntilWithin(milliseconds, [&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    });
    return menu;
}

// Runs `open`; once the modal dialog it brings up is shown, hands it to `step` and closes it again.
void OnTheModal(std::function<void(QWidget*)> const& step, std::function<void()> const& open)
{
    QTimer::singleShot(0, [step] {
        QWidget* dialog = nullptr;
        UntilWithin(4000, [&] {
            dialog = QApplication::activeModalWidget();
            return dialog && dialog->isVisible();
        });
        if (!dialog)
            return;
        step(dialog);
        if (auto* modal = qobject_cast<QDialog*>(dialog))
            modal->reject();
        else
            dialog->close();
    });
    open();
}

// Every screen of the state machine, every dialog, pop-up and notice, one after the other, each
// told ("LOOK_SCREEN name") with what the look inspector finds on it ("LOOK_FAULT name fault").
class LookWalk {
public:
    explicit LookWalk(Driver& driver) : m_driver(driver), m_inspector(&driver.Window()) {}

    // The windows shown now: the main window, then every other visible window above it.
    static std::vector<QWidget*> ShownWindows(QWidget* main)
    {
        std::vector<QWidget*> windows{main};
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != main && top->isVisible() && !top->isMinimized())
                windows.push_back(top);
        return windows;
    }

    void Check(QString const& name, std::vector<QWidget*> windows = {})
    {
        QCoreApplication::processEvents();
        Driver::Settle();
        Pause(150);
        if (windows.empty())
            windows = ShownWindows(&m_driver.Window());
        Say("LOOK_SCREEN", name);
        Shoot(name, windows);
        for (QString const& fault : m_inspector.Inspect(windows))
            Say("LOOK_FAULT", name + ' ' + fault);
        m_checked << name;
    }

    // Hides the notices on screen, so that the next command's notice is the one checked.
    static void HideNotices()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("Kelvor::Brisken::InfoTipBriskenWidget") && top->isVisible())
                top->hide();
        QCoreApplication::processEvents();
    }

    // The notice that the last command brings: checked over the screen, its text told, then hidden.
    void CheckNotice(QString const& name)
    {
        QWidget* notice = nullptr;
        UntilWithin(3000, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->inherits("Kelvor::Brisken::InfoTipBriskenWidget") && top->isVisible())
                    notice = top;
            return notice != nullptr;
        });
        if (!notice) {
            Say("LOOK_SCREEN", name);
            Say("LOOK_FAULT", name + " MISSING no notice was shown");
            return;
        }
        Check(name);
        QString text;
        for (auto* label : notice->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                text += (text.isEmpty() ? "" : " | ") + Look::Plain(label->text());
        Say("NOTICE", name + ' ' + text);
        if (text.isEmpty())
            Say("LOOK_FAULT", name + " EMPTY the notice says nothing");
        notice->hide();
        QCoreApplication::processEvents();
    }

    // The modal dialog that `open` brings up, checked alone (after `prepare`, when given) and closed again.
    void CheckDialog(QString const& name, std::function<void()> const& open,
                     std::function<void(QWidget*)> const& prepare = {})
    {
        bool seen = false;
        OnTheModal(
            [this, name, &seen, &prepare](QWidget* dialog) {
                seen = true;
                if (prepare)
                    prepare(dialog);
                Pause(300);
                Check(name, ShownWindowsBut(&m_driver.Window()));
            },
            open);
        if (!seen) {
            Say("LOOK_SCREEN", name);
            Say("LOOK_FAULT", name + " MISSING the dialog did not open");
        }
        QCoreApplication::processEvents();
    }

    // The windows above the main one, the newest modal dialog first.
    static std::vector<QWidget*> ShownWindowsBut(QWidget* main)
    {
        std::vector<QWidget*> windows;
        if (QWidget* modal = QApplication::activeModalWidget())
            windows.push_back(modal);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != main && top->isVisible() && std::find(windows.begin(), windows.end(), top) == windows.end())
                windows.push_back(top);
        return windows;
    }

    void Shoot(QString const& name, std::vector<QWidget*> const& windows) const
    {
        QString const folder = qEnvironmentVariable("BRISKEN_LOOK_SHOTS");
        if (folder.isEmpty() || windows.empty())
            return;
        QDir().mkpath(folder);
        QRect area;
        for (QWidget* window : windows)
            area |= window->frameGeometry();
        QScreen* screen = QGuiApplication::primaryScreen();
        area &= screen->geometry();
        screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(QDir(folder).filePath("look-" + name + ".png"));
    }

    QStringList Checked() const { return m_checked; }

private:
    Driver& m_driver;
    Look::Inspector m_inspector;
    QStringList m_checked;
};

DataModels PhotosShown(Driver& driver)
{
    DataModels photos;
    for (auto const& item : driver.Shown())
        if (item.type == ItemType::Photo)
            photos.push_back(item);
    return photos;
}

std::vector<QString> Ids(DataModels const& items)
{
    std::vector<QString> ids;
    for (auto const& item : items)
        ids.push_back(item.id);
    return ids;
}

void SelectAll(Driver& driver)
{
    for (QAbstractButton* button : driver.Window().findChildren<QAbstractButton*>("selectAllButton"))
        if (button->isVisible())
            button->click();
    Driver::Settle();
}

void CheckTileNames(Driver& driver, QString const& screen);

void LookAtScreens(Driver& driver, LookWalk& walk, QString const& tagId)
{
    DialogCommands commands;
    driver.Open(SystemID::AllPhotos);
    walk.Check("AllPhotosByDay");
    CheckTileNames(driver, "AllPhotosByDay");
    SelectAll(driver);
    walk.Check("BatchBar");
    for (auto* tag : driver.Window().findChildren<QAbstractButton*>("btnTag"))
        if (tag->isVisible()) {
            tag->click();
            QMenu* menu = ShownPopupMenu(2000);
            walk.Check("TagMenu");
            if (menu)
                menu->close();
            break;
        }
    for (auto const& [button, dialog] : {std::pair{"resize", "ResizeDialog"}, std::pair{"btnRename", "RenameDialog"}})
        for (auto* shown : driver.Window().findChildren<QAbstractButton*>(button))
            if (shown->isVisible() && shown->isEnabled()) {
                walk.CheckDialog(dialog, [shown] { shown->click(); });
                break;
            }
    driver.Open(SystemID::AllPhotos);
    DataModels const photos = PhotosShown(driver);
    if (photos.size() < 4) {
        Say("LOOK_FAULT", "AllPhotosByDay MISSING too few photos: " + QString::number(photos.size()));
        return;
    }
    LookWalk::HideNotices();
    emit commands.setFavorite(LaunchMode::ContextMenu, {photos[0], photos[1]}, true);
    walk.CheckNotice("FavoriteNotice");
    driver.Open(SystemID::Favorites);
    walk.Check("Favorites");
    driver.Open(SystemID::Unordered);
    walk.Check("Unsorted");
    driver.Open(SystemID::SimilarPhotos);
    walk.Check("SimilarPhotos");
    CheckTileNames(driver, "SimilarPhotos");
    driver.OpenThroughTree("PLACES", SystemID::Places, BriskenState::ViewAllPlaces);
    walk.Check("Places");
    driver.OpenFirstTile("PLACE_PHOTOS", BriskenState::ViewPlace);
    walk.Check("Place");
    driver.Open(SystemID::AllPhotos);
    LookWalk::HideNotices();
    driver.Ui()->GetController()->CreateNewAlbum(LaunchMode::ContextMenu,
                                                 Album(DataModel("Summer holidays by the sea with the whole family",
                                                                 Sorvent::GenerateUuid(), ItemType::Album),
                                                       Ids({photos[2], photos[3]}), {}));
    walk.CheckNotice("AlbumNotice");
    driver.Open(SystemID::AllAlbums);
    walk.Check("Albums");
    driver.OpenFirstTile("ALBUM_PHOTOS", BriskenState::ViewAlbum);
    walk.Check("Album");
    if (!tagId.isEmpty()) {
        driver.OpenThroughTree("TAG_PHOTOS", tagId, BriskenState::ViewTag);
        walk.Check("Tag");
    }
    driver.Open(SystemID::AllPhotos);
    Commands deletion;
    LookWalk::HideNotices();
    emit deletion.deleteData(LaunchMode::ContextMenu, {photos.back()}, true);
    walk.CheckNotice("DeleteNotice");
    driver.Open(SystemID::Archive);
    walk.Check("Archive");
    // The tour that the archive brings is closed, as the user does before going on.
    driver.CloseTour();
    driver.Open(SystemID::AllPhotos);
    if (auto* undo = driver.Window().findChild<QAction*>("MenuActionUndo")) {
        LookWalk::HideNotices();
        undo->trigger();
        walk.CheckNotice("UndoNotice");
    }
}

void LookAtSearch(Driver& driver, LookWalk& walk)
{
    driver.Open(SystemID::AllPhotos);
    auto* panel = driver.Window().findChild<SearchPanel*>();
    if (!panel) {
        Say("LOOK_FAULT", "SearchPopup MISSING no search panel");
        return;
    }
    panel->GetComboBox()->setFocus();
    QTest::keyClicks(panel->GetComboBox()->lineEdit(), "the");
    QMetaObject::invokeMethod(&panel->GetPauseTimer(), "timeout");
    QAbstractItemView* popup = panel->GetCurrentCompleter() ? panel->GetCurrentCompleter()->popup() : nullptr;
    UntilWithin(3000, [&] { return popup && popup->isVisible() && popup->model()->rowCount() > 0; });
    walk.Check("SearchPopup");
    QAbstractItemModel* suggestions = panel->GetModel();
    // The first hit that a click can take (the headers above the hits take none).
    QModelIndex hit;
    for (int row = 0; suggestions && row < suggestions->rowCount() && !hit.isValid(); ++row)
        if (suggestions->flags(suggestions->index(row, 0)) & Qt::ItemIsEnabled)
            hit = suggestions->index(row, 0);
    if (hit.isValid()) {
        emit panel->GetCurrentCompleter()->activated(hit);
        Until([&] { return driver.Ui()->GetCurrentState() == BriskenState::SearchPhotos; });
        walk.Check("SearchResults");
    }
    panel->GetComboBox()->lineEdit()->clear();
    driver.Open(SystemID::AllPhotos);
    walk.CheckDialog("CalendarDialog",
                     [&] { CalendarDialog::ChoosePeriod(&driver.Window(), panel, QPoint(0, 0), {}); });
    // A search by days, as the calendar's Ok and a click on its suggestion make it.
    if (driver.ChooseDays(QDate(2024, 5, 1), QDate(2024, 5, 4))) {
        auto const rows = driver.Suggestions();
        if (!rows.empty())
            driver.PickSuggestion("days", rows.front());
    }
    walk.Check("DateSearchResults");
    if (!driver.SearchResultShown())
        Say("LOOK_FAULT", "DateSearchResults MISSING the search by days shows no results");
    driver.Open(SystemID::AllPhotos);
}

// The keyboard's ring on a tile: each of its sides stands out (3:1, the rule for what is not text)
// against the photo inside it and against the grid around it, by its light line or by its dark one.
QStringList FocusRingFaults(QWidget* ring, QString const& tile)
{
    constexpr double RING_CONTRAST = 3.0;
    constexpr int MARGIN = 3;
    QPoint const origin = ring->mapToGlobal(QPoint());
    QImage const shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, origin.x() - MARGIN, origin.y() - MARGIN, ring->width() + 2 * MARGIN,
                                         ring->height() + 2 * MARGIN)
                            .toImage();
    int const w = ring->width();
    int const h = ring->height();
    // The pixel `inset` pixels inside the ring's outer edge (negative: outside it) on a side, `along` it.
    auto at = [&](char side, int along, int inset) {
        QPoint const p = side == 't'   ? QPoint(along, inset)
                         : side == 'b' ? QPoint(along, h - 1 - inset)
                         : side == 'l' ? QPoint(inset, along)
                                       : QPoint(w - 1 - inset, along);
        return Look::Luminance(shot.pixel(p + QPoint(MARGIN, MARGIN)));
    };
    QStringList faults;
    for (char side : {'t', 'b', 'l', 'r'}) {
        int const length = side == 't' || side == 'b' ? w : h;
        for (int along : {length / 4, length / 2, 3 * length / 4}) {
            double const outline = at(side, along, 0);
            double const line = at(side, along, 1);
            double const inner = at(side, along, 3);
            double const photo = at(side, along, 5);
            double const grid = at(side, along, -2);
            double const onPhoto = std::max(Look::Contrast(line, photo), Look::Contrast(inner, photo));
            double const onGrid = std::max(Look::Contrast(line, grid), Look::Contrast(outline, grid));
            if (std::min(onPhoto, onGrid) >= RING_CONTRAST)
                continue;
            faults << QString("CONTRAST the focus ring on %1, side %2 at %3: %4:1 against the photo, %5:1 against "
                              "the grid")
                          .arg(tile)
                          .arg(side)
                          .arg(along)
                          .arg(onPhoto, 0, 'f', 2)
                          .arg(onGrid, 0, 'f', 2);
            break;
        }
    }
    return faults;
}

// A tile clicked, then the ring moved on over the next tiles with Right: on light photos and dark
// ones alike the ring must stand out.
void LookAtTileFocus(Driver& driver, LookWalk& walk)
{
    constexpr std::size_t RINGED_TILES = 6;
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();
    std::vector<TilePhotoButton*> tiles;
    for (auto const& line : driver.TileLines())
        tiles.insert(tiles.end(), line.begin(), line.end());
    if (tiles.empty()) {
        Say("LOOK_SCREEN", "TileFocus");
        Say("LOOK_FAULT", "TileFocus MISSING no tiles");
        return;
    }
    // A person's click brings the window to the front; the walk's dialogs may have left it behind.
    driver.Activate();
    std::vector<QString> names;
    for (std::size_t i = 0; i < std::min(RINGED_TILES, tiles.size()); ++i)
        names.push_back(tiles[i]->GetData().name);
    QWidget* picture = Driver::PictureOf(tiles.front());
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    Driver::Settle();
    QStringList faults;
    for (std::size_t tile = 0; tile < names.size(); ++tile) {
        if (tile > 0)
            Driver::Key(Qt::Key_Right);
        Driver::Settle();
        Pause(100);
        QWidget* ring = driver.FocusRing();
        if (!ring) {
            faults << "MISSING no focus ring on " + names[tile];
            continue;
        }
        faults << FocusRingFaults(ring, names[tile]);
        if (tile == 0)
            walk.Check("TileFocus");
    }
    for (QString const& fault : faults)
        Say("LOOK_FAULT", "TileFocus " + fault);
    driver.Ui()->GetController()->SelectItems({}, true);
}

void LookAtViewer(Driver& driver, LookWalk& walk)
{
    driver.Open(SystemID::AllPhotos);
    DataModels const photos = PhotosShown(driver);
    driver.OpenFirstPhotoByDoubleClick("VIEWER");
    walk.Check("Viewer");
    if (!photos.empty()) {
        BriskenEvent full(BriskenEvent::OpenPhotoInFullScreen,
                          {{BriskenEvent::KEY_ID, photos.front().id},
                           {BriskenEvent::KEY_LAUNCH_MODE, static_cast<int>(LaunchMode::ContextMenu)}});
        driver.Open(SystemID::AllPhotos);
        // As the tile's menu does: the photo is selected, then opened.
        driver.Ui()->GetController()->SelectItems({photos.front().id}, true);
        driver.Ui()->HandleBriskenEvent(full);
        Until([&] { return driver.Ui()->GetCurrentState() == BriskenState::ViewPhotoInFullScreen; });
        walk.Check("FullScreen");
        // Left as the user leaves it, with Escape.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &driver.Window(), Qt::Key_Escape);
        Until([&] { return driver.Ui()->GetCurrentState() != BriskenState::ViewPhotoInFullScreen; });
        driver.SayState();
    }
    driver.Open(SystemID::AllPhotos);
}

void SayCut(QString const& screen, QString const& what)
{
    Say("LOOK_FAULT", screen + " CUT " + what);
}

// The duplicates' paths: the list takes the dialog's width; a path is cut only at its start, where it does
// not fit (its tip, the whole path, is the delegate's own test's).
void CheckDuplicatePaths(QWidget* dialog)
{
    QString const screen = QStringLiteral("DuplicateDialog");
    auto* stack = dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    auto* page = dialog->findChild<QWidget*>(QStringLiteral("duplicatePage"));
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    if (!UntilWithin(10000, [&] { return stack && page && list && stack->currentWidget() == page; })) {
        Say("LOOK_FAULT", screen + " MISSING no duplicates were listed");
        return;
    }
    Pause(200);
    if (list->width() < dialog->width() - 60)
        SayCut(screen,
               QString("the path list is %1 px wide in a %2 px dialog").arg(list->width()).arg(dialog->width()));
    QAbstractItemModel* model = list->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        QModelIndex const index = model->index(row, 0);
        QString const path = index.data(DuplicateRolePath).value<ioPath>().toQString();
        QRect const rect = list->visualRect(index);
        QString const shown = DuplicateDelegate::ShownPath(path, rect.width(), list->viewport()->font());
        if (shown == path)
            continue;
        if (!shown.startsWith(QChar(0x2026)) || !path.endsWith(shown.mid(1)))
            SayCut(screen, "the path \"" + path + "\" is cut elsewhere than at its start: \"" + shown + "\"");
    }
}

// The place of the properties is whole where the box has room for it.
void CheckPropertiesPlace(QWidget* dialog)
{
    auto* place = dialog->findChild<ElidedLabel*>(QStringLiteral("lblGeoLocation"));
    if (!place || !place->isVisible())
        return;
    Pause(200);
    QString const whole = place->GetOriginText();
    int const padding = place->width() - place->contentsRect().width();
    int const end = place->mapTo(dialog, QPoint()).x() + place->fontMetrics().horizontalAdvance(whole) + padding;
    if (place->text() != whole && end <= dialog->width() - 20)
        SayCut("DataInfoDialog", "the place \"" + whole + "\" reads \"" + place->text() + "\" in a " +
                                     QString::number(dialog->width()) + " px box");
}

// The About box holds its title whole in a window manager's bar.
void CheckAboutTitle(QWidget* box)
{
    QFont bold = box->font();
    bold.setBold(true);
    int const needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + Mediator::TITLE_BAR_CONTROLS;
    if (box->width() < needed)
        SayCut("AboutBox", QString("the title \"%1\" needs %2 px in a %3 px box")
                               .arg(box->windowTitle())
                               .arg(needed)
                               .arg(box->width()));
}

// Each photo tile's name takes the tile's width less its margins and the favourite button, is cut only
// with its whole as tip, and two different names never read alike.
void CheckTileNames(Driver& driver, QString const& screen)
{
    std::map<QString, QString> shownByName;
    for (auto* tile : driver.Window().findChildren<TilePhotoButton*>()) {
        auto* label = tile->findChild<QLabel*>(QStringLiteral("photoNameLabel"));
        if (!tile->isVisible() || !label || !tile->GetImageButton()->layout())
            continue;
        tile->SetPhotoName();
        QString const name = tile->GetData().path.filename().toQString();
        QMargins const margins = tile->GetImageButton()->layout()->contentsMargins();
        QToolButton* favourite = tile->GetFavoriteButton();
        int const room = tile->width() - margins.left() - margins.right() -
                         (favourite->isHidden() ? 0 : favourite->sizeHint().width());
        if (label->maximumWidth() < room - 2)
            SayCut(screen, QString("the name of \"%1\" has %2 px of the %3 px its row leaves")
                               .arg(name)
                               .arg(label->maximumWidth())
                               .arg(room));
        if (label->text() != name && Look::Plain(label->toolTip()) != name)
            SayCut(screen, "the name \"" + name + "\" reads \"" + label->text() + "\" with no tip");
        shownByName[name] = label->text();
    }
    std::map<QString, QString> nameByShown;
    for (auto const& [name, shown] : shownByName) {
        auto const [first, fresh] = nameByShown.emplace(shown, name);
        if (!fresh)
            SayCut(screen, "\"" + first->second + "\" and \"" + name + "\" both read \"" + shown + "\"");
    }
}

void LookAtDialogs(Driver& driver, LookWalk& walk, QString const& tagId)
{
    DialogCommands commands;
    driver.Open(SystemID::AllPhotos);
    DataModels const photos = PhotosShown(driver);
    if (photos.empty())
        return;
    auto& ui = driver.Window().Ui();
    walk.CheckDialog("PreferencesDialog", [&] { ui.actionPreferencesWin->trigger(); });
    walk.CheckDialog("FeedbackDialog", [&] { ui.actionSendFeedbackWin->trigger(); });
    walk.CheckDialog("FindFileDialog", [&] { emit commands.findFile(LaunchMode::ContextMenu, photos.front()); });
    walk.CheckDialog(
        "DuplicateDialog", [&] { emit commands.showDuplicateDialog(LaunchMode::ContextMenu, photos); },
        CheckDuplicatePaths);
    auto const placed = std::find_if(photos.begin(), photos.end(), [](auto const& p) { return p.geo.geo_id != 0; });
    DataModel const& described = placed != photos.end() ? *placed : photos.front();
    walk.CheckDialog(
        "DataInfoDialog", [&] { emit commands.showDataInfo(LaunchMode::ContextMenu, described); },
        CheckPropertiesPlace);
    walk.CheckDialog(
        "AboutBox", [&] { ui.actionAboutWin->trigger(); }, CheckAboutTitle);
    walk.CheckDialog("AddToAlbumDialog", [&] { emit commands.addToAlbum(LaunchMode::ContextMenu, {photos[0].id}); });
    walk.CheckDialog("AddTagDialog", [&] { emit commands.addDataToTag(LaunchMode::ContextMenu, {photos[0].id}); });
    walk.CheckDialog("RemoveTagDialog", [&] {
        DataModels const all = driver.Shown();
        emit commands.removeTagFromData(LaunchMode::ContextMenu, Ids(all));
    });
    walk.CheckDialog("CreateTagDialog", [&] {
        NewTagParameters parameters;
        emit commands.getNewTagParameters(parameters);
    });
    if (!tagId.isEmpty())
        walk.CheckDialog("IconDialog", [&] { emit commands.setIconTag(LaunchMode::ContextMenu, tagId); });
    driver.Open(SystemID::AllAlbums);
    DataModels const albums = driver.Shown();
    if (!albums.empty())
        walk.CheckDialog("AlbumInfoDialog",
                         [&] { emit commands.showAlbumInfo(LaunchMode::ContextMenu, albums.front(), nullptr); });
    driver.Open(SystemID::AllPhotos);
}

// The box that names the files not added, its details open, with Ok, Cancel and the details button:
// a chosen folder with a photo, a file whose name is not UTF-8 and a folder named like a photo, and a
// chosen file that is gone, so that every kind of refusal is listed.
void LookAtNotAdded(Driver& driver, LookWalk& walk, QString const& folder)
{
    QDir const chosen(QDir(folder).filePath("not added"));
    chosen.mkpath("a folder named like a photo.jpg");
    QImage photo(64, 48, QImage::Format_RGB888);
    photo.fill(Qt::darkYellow);
    photo.save(chosen.filePath("the one photo that is added.jpg"), "JPG");
    QByteArray const odd = QFile::encodeName(chosen.path()) + "/caf\xE9-latin1.jpg";
    if (FILE* file = std::fopen(odd.constData(), "wb"))
        std::fclose(file);
    Util::AlertBox::SetAnswerProvider({});
    walk.CheckDialog(
        "NotAddedBox",
        [&] {
            driver.AddFiles({chosen.path(), chosen.filePath("gone.jpg")});
        },
        [](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box)
                return;
            // Clicked as a person does, so that the button takes the focus too.
            for (auto* button : box->findChildren<QPushButton*>())
                if (box->buttonRole(button) == QMessageBox::ActionRole)
                    QTest::mouseClick(button, Qt::LeftButton);
        });
    Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
        Say("ALERT", box.GetText().simplified());
        return QMessageBox::Ok;
    });
    // Qt cannot name a file whose name is not in the locale's encoding, so the temporary folder it
    // removes at the end would keep this one, and itself.
    std::remove(odd.constData());
}

std::vector<QWidget*> PhotoTiles(Driver& driver);

// Puts the real pointer over the widget, as a person hovers it; false when the widget never learns of it.
bool HoverOver(QWidget* widget)
{
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
    return UntilWithin(2000, [widget] { return widget->underMouse(); });
}

// A button as a person holds it: under the pointer, then held down by it. The press is let go off the
// button, so that nothing is triggered.
void CheckHoveredAndPressed(LookWalk& walk, QAbstractButton* button, QString const& name,
                            std::function<std::vector<QWidget*>()> const& windows)
{
    if (!button || !button->isVisible()) {
        Say("LOOK_SCREEN", name + "Hovered");
        Say("LOOK_FAULT", name + "Hovered MISSING no such button on screen");
        return;
    }
    if (!HoverOver(button))
        Say("LOOK_FAULT", name + "Hovered MISSING the pointer does not reach the button");
    walk.Check(name + "Hovered", windows());
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    if (!button->isDown())
        Say("LOOK_FAULT", name + "Pressed MISSING the button is not held down");
    walk.Check(name + "Pressed", windows());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-40, -40));
}

QWidget* VisibleChild(QWidget& window, QString const& name)
{
    for (QWidget* child : window.findChildren<QWidget*>(name))
        if (child->isVisible())
            return child;
    return nullptr;
}

// Drags the crop frame's top left corner into the photo with the mouse, as a person narrows the frame.
bool DragCropFrame(QGraphicsView* view)
{
    QWidget* port = view->viewport();
    QPoint const corner = view->mapFromScene(QPointF(1, 1));
    QPoint const inside = corner + (view->mapFromScene(view->sceneRect().center()) - corner) / 3;
    QTest::mousePress(port, Qt::LeftButton, {}, corner);
    for (int step = 1; step <= 8; ++step) {
        QPoint const at = corner + (inside - corner) * step / 8;
        QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(port, Qt::LeftButton, {}, inside);
    return true;
}

// The viewer's crop as a person uses it: crop mode on, the frame dragged, Apply under the pointer and
// held down, Cancel under the pointer; crop mode is left with Cancel.
void LookAtCrop(Driver& driver, LookWalk& walk)
{
    QPoint const pointer = QCursor::pos();
    driver.Open(SystemID::AllPhotos);
    driver.OpenFirstPhotoByDoubleClick("VIEWER");
    QToolButton* crop = driver.LastVisibleButton(Retranslatable::BUTTON_CROP);
    auto* view = qobject_cast<QGraphicsView*>(VisibleChild(driver.Window(), "graphicsView"));
    if (!crop || !view) {
        Say("LOOK_SCREEN", "CropFrameDragged");
        Say("LOOK_FAULT", "CropFrameDragged MISSING no crop button or photo view");
        return;
    }
    QTest::mouseClick(crop, Qt::LeftButton);
    QWidget* panel = nullptr;
    UntilWithin(3000, [&] { return (panel = VisibleChild(driver.Window(), "cropPanelWidget")) != nullptr; });
    QAbstractButton* apply = panel ? panel->findChild<QAbstractButton*>(Retranslatable::BUTTON_APPLY) : nullptr;
    QAbstractButton* cancel = panel ? panel->findChild<QAbstractButton*>(Retranslatable::BUTTON_CANCEL) : nullptr;
    Pause(300);
    DragCropFrame(view);
    bool const usable = apply && UntilWithin(2000, [&] { return apply->isEnabled(); });
    Say("CROP_APPLY_AFTER_DRAG", usable ? "enabled" : "disabled");
    walk.Check("CropFrameDragged");
    if (!usable)
        Say("LOOK_FAULT", "CropFrameDragged MISSING Apply is not enabled after the drag");
    auto const windows = [&driver] { return LookWalk::ShownWindows(&driver.Window()); };
    CheckHoveredAndPressed(walk, apply, "CropApply", windows);
    CheckHoveredAndPressed(walk, cancel, "CropCancel", windows);
    if (cancel)
        QTest::mouseClick(cancel, Qt::LeftButton);
    QCursor::setPos(pointer);
    driver.Open(SystemID::AllPhotos);
}

// The preferences as a person goes through them: the second page's checked tab, a toggle switched on
// and off again, and a button under the pointer and held down.
void LookAtPreferenceStates(Driver& driver, LookWalk& walk)
{
    QPoint const pointer = QCursor::pos();
    bool seen = false;
    OnTheModal(
        [&](QWidget* dialog) {
            seen = true;
            Pause(300);
            auto const windows = [&driver] { return LookWalk::ShownWindowsBut(&driver.Window()); };
            if (auto* files = dialog->findChild<QToolButton*>("filesButton")) {
                QTest::mouseClick(files, Qt::LeftButton);
                walk.Check("PreferencesTabChecked", windows());
            }
            if (auto* toggle = dialog->findChild<QCheckBox*>("checkBoxResetUndoOnExit")) {
                bool const before = toggle->isChecked();
                for (bool const on : {!before, before}) {
                    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(8, toggle->height() / 2));
                    walk.Check(on ? "PreferencesToggleOn" : "PreferencesToggleOff", windows());
                }
            }
            CheckHoveredAndPressed(walk, dialog->findChild<QToolButton*>("buttonResetUndoNow"), "PreferencesButton",
                                   windows);
        },
        [&] { driver.Window().Ui().actionPreferencesWin->trigger(); });
    if (!seen) {
        Say("LOOK_SCREEN", "PreferencesTabChecked");
        Say("LOOK_FAULT", "PreferencesTabChecked MISSING the dialog did not open");
    }
    QCursor::setPos(pointer);
}

// A tile chosen with a click, as a person selects a photo, and the selection cleared again.
void LookAtSelectedTile(Driver& driver, LookWalk& walk)
{
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();
    auto const tiles = PhotoTiles(driver);
    if (tiles.empty()) {
        Say("LOOK_SCREEN", "TileSelected");
        Say("LOOK_FAULT", "TileSelected MISSING no tile on screen");
        return;
    }
    QTest::mouseClick(tiles.front(), Qt::LeftButton, {}, tiles.front()->rect().center());
    UntilWithin(2000, [&] { return driver.Ui()->GetController()->GetSelectedCount() == 1; });
    walk.Check("TileSelected");
    for (QAbstractButton* button : driver.Window().findChildren<QAbstractButton*>("resetSelectionButton"))
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
    Driver::Settle();
}

// A menu of the menu bar opened with a click, its first entry under the pointer, closed with Escape.
void LookAtOpenMenu(Driver& driver, LookWalk& walk)
{
    QPoint const pointer = QCursor::pos();
    QMenuBar* bar = driver.Window().menuBar();
    QMenu* help = driver.Window().Ui().menuHelp;
    QRect const title = bar && help ? bar->actionGeometry(help->menuAction()) : QRect();
    if (title.isEmpty()) {
        Say("LOOK_SCREEN", "MenuOpen");
        Say("LOOK_FAULT", "MenuOpen MISSING no Help menu in the menu bar");
        return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
    UntilWithin(2000, [&] { return help->isVisible(); });
    QAction* first = nullptr;
    for (QAction* action : help->actions())
        if (!first && action->isVisible() && !action->isSeparator() && action->isEnabled())
            first = action;
    if (first) {
        QCursor::setPos(help->mapToGlobal(help->actionGeometry(first).center()));
        // A pop-up grabs the pointer: where the window system tells it no motion, the entry is
        // highlighted as the motion would.
        if (!UntilWithin(1000, [&] { return help->activeAction() == first; }))
            help->setActiveAction(first);
    }
    walk.Check("MenuOpen");
    QTest::keyClick(help, Qt::Key_Escape);
    UntilWithin(2000, [&] { return !help->isVisible(); });
    if (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
    QCursor::setPos(pointer);
}

// A tool tip as a person brings it up: the pointer rests on an icon button until its tip shows.
void LookAtToolTip(Driver& driver, LookWalk& walk)
{
    QPoint const pointer = QCursor::pos();
    driver.Open(SystemID::AllPhotos);
    QWidget* button = nullptr;
    for (auto* candidate : driver.Window().findChildren<QToolButton*>())
        if (!button && candidate->isVisible() && candidate->isEnabled() && !candidate->toolTip().isEmpty() &&
            candidate->toolButtonStyle() == Qt::ToolButtonIconOnly && !candidate->icon().isNull())
            button = candidate;
    QWidget* tip = nullptr;
    auto const shown = [&tip] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible())
                tip = top;
        return tip != nullptr;
    };
    if (button && HoverOver(button) && !UntilWithin(3000, shown)) {
        // A window the window system has not made active gets no tips by itself: the pointer's rest is
        // told to the button as Qt tells it.
        QPoint const at = button->rect().center();
        QHelpEvent rest(QEvent::ToolTip, at, button->mapToGlobal(at));
        QApplication::sendEvent(button, &rest);
        UntilWithin(2000, shown);
    }
    if (!tip) {
        Say("LOOK_SCREEN", "ToolTipShown");
        Say("LOOK_FAULT", "ToolTipShown MISSING no tool tip came up");
    } else {
        walk.Check("ToolTipShown");
    }
    QCursor::setPos(pointer);
    if (tip)
        tip->hide();
}

// The states a person brings about by hand, which no screen shows by itself.
void LookAtHandStates(Driver& driver, LookWalk& walk)
{
    LookAtCrop(driver, walk);
    LookAtToolTip(driver, walk);
    LookAtSelectedTile(driver, walk);
    LookAtOpenMenu(driver, walk);
    LookAtPreferenceStates(driver, walk);
    driver.Open(SystemID::AllPhotos);
}

void LookAround(Driver& driver, QString const& folder, QSize const& size)
{
    driver.Window().showNormal();
    driver.Window().setGeometry(QRect(QPoint(0, 0), size));
    driver.Window().activateWindow();
    QCoreApplication::processEvents();
    LookWalk walk(driver);
    Until([&] { return driver.Grid() != nullptr; });
    Pause(200);
    // The main window keeps the minimum size its form gives (1224 x 676) when asked for less.
    QSize const shown = driver.Window().frameGeometry().size();
    Say("LOOK_SIZE", QString("%1x%2").arg(shown.width()).arg(shown.height()));
    walk.Check("FirstStart");
    Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
        Say("ALERT", box.GetText().simplified());
        return QMessageBox::Ok;
    });
    QStringList paths = TestSupport::WriteRealPhotos(QDir(folder).filePath("photos"));
    // A copy under another name, for the duplicates dialog to list.
    if (!paths.isEmpty()) {
        QString const copy = QDir(folder).filePath("photos/The same portrait once more, copied from the camera.jpg");
        if (QFile::copy(paths.front(), copy))
            paths << copy;
    }
    driver.AddFiles(paths);
    Say("IMPORTED", Until([&] { return driver.PhotoCount() >= paths.size(); }) ? "yes" : "no");
    walk.CheckNotice("ImportNotice");
    driver.CloseTour();
    driver.SayThumbnails();
    driver.Open(SystemID::AllPhotos);
    QString const tagId = driver.TagPhoto("Places we would like to see again", PhotosShown(driver).front().name);
    LookAtScreens(driver, walk, tagId);
    LookAtSearch(driver, walk);
    LookAtTileFocus(driver, walk);
    LookAtViewer(driver, walk);
    LookAtDialogs(driver, walk, tagId);
    LookAtNotAdded(driver, walk, folder);
    LookAtHandStates(driver, walk);
    Say("LOOK_DONE", walk.Checked().join(' '));
    driver.Quit();
}

// Opens the modal dialog that `open` brings up, keeps a picture of it and closes it again.
void ShootModal(QString const& name, std::function<void()> const& open)
{
    OnTheModal(
        [name](QWidget* dialog) {
            Pause(500);
            Driver::Save(dialog->grab(), name);
        },
        open);
}

// The main screens on the catalogue of real photos: by day, places, albums, the viewer and a dialog.
// The bytes of each file, by path.
std::map<QString, QByteArray> Contents(QStringList const& paths)
{
    std::map<QString, QByteArray> contents;
    for (QString const& path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            contents[path] = file.readAll();
    }
    return contents;
}

// The names of the files whose bytes differ from those read before.
QStringList ChangedFiles(std::map<QString, QByteArray> const& before)
{
    QStringList paths;
    for (auto const& entry : before)
        paths << entry.first;
    QStringList changed;
    for (auto const& [path, bytes] : Contents(paths))
        if (bytes != before.at(path))
            changed << QFileInfo(path).fileName();
    return changed;
}

// The photo tiles on screen, top to bottom and left to right.
std::vector<QWidget*> PhotoTiles(Driver& driver)
{
    std::vector<QWidget*> tiles;
    for (auto* tile : driver.Window().findChildren<TilePhotoButton*>())
        if (tile->isVisible()) {
            QWidget* image = tile->findChild<Sorvent::ToolButtonWithImage*>();
            tiles.push_back(image ? image : tile);
        }
    std::sort(tiles.begin(), tiles.end(), [&](QWidget* a, QWidget* b) {
        QPoint const pa = a->mapTo(&driver.Window(), QPoint());
        QPoint const pb = b->mapTo(&driver.Window(), QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    return tiles;
}

// Real photos copied into a folder of their own: one is opened, enhanced and saved in the viewer, then three are
// selected in the grid, enhanced as one batch and the batch undone.
void EnhanceWalk(Driver& driver, QString const& folder)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (QString const name : {"astronaut.png", "coffee.png", "chelsea.png", "rocket.jpg"}) {
        QString const target = QDir(folder).filePath(name);
        QFile::copy(::Kelvor::TestSupport::SkimageData() + name, target);
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        paths << target;
    }
    // The question on leaving a changed photo is answered with Save, as the user saves it.
    Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
        Say("ALERT", box.GetText().simplified());
        return box.GetText().contains("changed files") ? QMessageBox::Save : QMessageBox::Ok;
    });
    driver.AddFiles(paths);
    Say("IMPORTED", Until([&] { return driver.PhotoCount() >= 4; }) ? "yes" : "no");
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();
    driver.Shoot("enhance-1-grid");

    auto const original = Contents(paths);
    driver.OpenFirstPhotoByDoubleClick("VIEWER");
    driver.Shoot("enhance-2-viewer");
    QToolButton* enhance = driver.LastVisibleButton("autoEnhance");
    Say("VIEWER_ENHANCE_ENABLED", enhance && enhance->isEnabled() ? "yes" : "no");
    if (enhance)
        QTest::mouseClick(enhance, Qt::LeftButton);
    Pause(3000);
    Driver::Settle();
    driver.Shoot("enhance-3-viewer-enhanced");
    Say("WRITTEN_BEFORE_SAVE", ChangedFiles(original).join(","));
    auto* back = driver.LastVisibleButton("btnBack");
    Say("BACK_BUTTON", back ? "yes" : "no");
    if (back)
        QTest::mouseClick(back, Qt::LeftButton);
    else
        driver.Open(SystemID::AllPhotos);
    bool const saved = UntilWithin(20000, [&] { return !ChangedFiles(original).isEmpty(); });
    Say("SAVED_ON_LEAVING", saved ? ChangedFiles(original).join(",") : QStringLiteral("nothing"));
    Pause(1000);
    Driver::Settle();
    driver.SayState();
    driver.Shoot("enhance-4-saved-back-in-grid");

    auto const beforeBatch = Contents(paths);
    // The photo last viewed comes back selected; the walk starts from no selection.
    for (QAbstractButton* button : driver.Window().findChildren<QAbstractButton*>("resetSelectionButton"))
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
    Driver::Settle();
    auto const tiles = PhotoTiles(driver);
    Say("TILES", QString::number(tiles.size()));
    for (std::size_t i = 0; i < std::min<std::size_t>(3, tiles.size()); ++i)
        QTest::mouseClick(tiles[i], Qt::LeftButton, Qt::ControlModifier, tiles[i]->rect().center());
    Driver::Settle();
    driver.Shoot("enhance-5-three-selected");
    QToolButton* batch = nullptr;
    if (auto* bar = driver.Window().findChild<QWidget*>("BatchProcessingWidget"))
        batch = bar->findChild<QToolButton*>("autoEnhance");
    Say("BATCH_ENHANCE_ENABLED", batch && batch->isVisible() && batch->isEnabled() ? "yes" : "no");
    if (batch)
        QTest::mouseClick(batch, Qt::LeftButton);
    bool const enhanced = UntilWithin(60000, [&] { return ChangedFiles(beforeBatch).size() >= 3; });
    Pause(2000);
    Driver::Settle();
    Say("BATCH_CHANGED", ChangedFiles(beforeBatch).join(",") + (enhanced ? "" : " (not all three)"));
    driver.Shoot("enhance-6-batch-done");
    // The enhanced files themselves, kept beside the screenshots to be looked at.
    if (QString const shots = qEnvironmentVariable("BRISKEN_SCREENSHOT_DIR"); !shots.isEmpty())
        for (QString const& path : paths)
            QFile::copy(path, QDir(shots).filePath("enhance-batch-" + QFileInfo(path).fileName()));
    if (auto* undo = driver.Window().findChild<QAction*>("MenuActionUndo")) {
        Say("UNDO_ENABLED", undo->isEnabled() ? "yes" : "no");
        undo->trigger();
    }
    bool const undone = UntilWithin(30000, [&] { return ChangedFiles(beforeBatch).isEmpty(); });
    Say("UNDO_BYTE_IDENTICAL", undone ? QStringLiteral("yes") : ChangedFiles(beforeBatch).join(","));
    Pause(2000);
    Driver::Settle();
    driver.Shoot("enhance-7-undone");
    driver.Quit();
}

// Near-copies of two of the photos (a smaller one, a brighter one), added once the other screens are
// taken; the analysis puts each beside its original in "Similar photos", with the copy of the portrait.
void ShootSimilarPhotos(Driver& driver, QString const& photoFolder, QStringList const& paths)
{
    QStringList copies;
    for (QString const& path : paths) {
        QString const name = QFileInfo(path).completeBaseName();
        QImage image = QImage(path).convertToFormat(QImage::Format_RGB888);
        if (name.startsWith("Morning coffee")) {
            copies << QDir(photoFolder).filePath("Morning coffee, a smaller copy for the album.jpg");
            image
                .scaled(image.width() * 6 / 10, image.height() * 6 / 10, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation)
                .save(copies.back(), "JPG", 90);
        } else if (name.startsWith("Chelsea")) {
            copies << QDir(photoFolder).filePath("Chelsea asleep, a moment later in brighter light.jpg");
            for (int y = 0; y < image.height(); ++y) {
                uchar* line = image.scanLine(y);
                for (int x = 0; x < image.width() * 3; ++x)
                    line[x] = static_cast<uchar>(std::min(255, line[x] * 11 / 10));
            }
            image.save(copies.back(), "JPG", 90);
        }
    }
    int const before = driver.PhotoCount();
    driver.AddFiles(copies);
    Until([&] { return driver.PhotoCount() >= before + copies.size(); });
    driver.CloseTour();
    bool const grouped = UntilWithin(120000, [&] {
        driver.Open(SystemID::SimilarPhotos);
        return PhotosShown(driver).size() >= static_cast<std::size_t>(2 + 2 * copies.size());
    });
    Say("SIMILAR_PHOTOS", QString::number(PhotosShown(driver).size()) + (grouped ? "" : " (not all grouped)"));
    driver.CloseTour();
    driver.Shoot("similar-photos");
}

// A JPEG cut off after its header, as a card pulled out while writing leaves it: its size is known,
// its picture is not there.
QString WriteTruncatedPhoto(QString const& path)
{
    QImage image(800, 600, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.left(bytes.indexOf(QByteArray("\xFF\xDA", 2))));
    return path;
}

// The grid with the keyboard's ring, a tile whose file is broken, hovered, and the viewer opened on it.
void ShootFocusAndBrokenFile(Driver& driver)
{
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();
    driver.Activate();
    auto lines = driver.TileLines();
    if (lines.empty())
        return;
    QWidget* first = Driver::PictureOf(lines[0][0]);
    QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
    Driver::Key(Qt::Key_Right);
    Driver::Key(Qt::Key_Down);
    Driver::Settle();
    Pause(300);
    driver.Shoot("grid-keyboard-focus");
    driver.Ui()->GetController()->SelectItems({}, true);
    Driver::Settle();
    TilePhotoButton* broken = nullptr;
    for (auto* tile : driver.Window().findChildren<TilePhotoButton*>())
        if (tile->isVisible() && tile->IsBroken())
            broken = tile;
    Say("BROKEN_TILE", broken ? broken->GetData().name : QStringLiteral("none"));
    if (!broken)
        return;
    QWidget* picture = Driver::PictureOf(broken);
    QTest::mouseMove(picture, picture->rect().center());
    QHelpEvent tip(QEvent::ToolTip, picture->rect().center(), picture->mapToGlobal(picture->rect().center()));
    QCoreApplication::sendEvent(picture, &tip);
    Pause(500);
    driver.Shoot("grid-broken-file");
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
    Until([&] { return driver.Ui()->GetCurrentState() == BriskenState::ViewPhoto; });
    Driver::Settle();
    Pause(800);
    Say("BROKEN_VIEWER", driver.ShownInViewer());
    driver.Shoot("viewer-broken-file");
}

void Screenshots(Driver& driver, QString const& photoFolder)
{
    driver.Window().showNormal();
    driver.Window().setGeometry(0, 0, 1600, 1000);
    Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
        Say("ALERT", box.GetText().simplified());
        return QMessageBox::Ok;
    });
    QStringList paths = TestSupport::WriteRealPhotos(QDir(photoFolder));
    if (!paths.isEmpty() && QFile::copy(paths.front(), QDir(photoFolder).filePath("A copy of the crew portrait.jpg")))
        paths << QDir(photoFolder).filePath("A copy of the crew portrait.jpg");
    paths << WriteTruncatedPhoto(QDir(photoFolder).filePath("A photo cut short on the old card.jpg"));
    driver.AddFiles(paths);
    Say("IMPORTED", Until([&] { return driver.PhotoCount() >= paths.size(); }) ? "yes" : "no");
    driver.CloseTour();
    driver.Open(SystemID::AllPhotos);
    DataModels const photos = PhotosShown(driver);
    if (photos.size() >= 4)
        driver.Ui()->GetController()->CreateNewAlbum(LaunchMode::ContextMenu,
                                                     Album(DataModel("A summer at the seaside", Sorvent::GenerateUuid(),
                                                                     ItemType::Album),
                                                           Ids({photos[0], photos[1], photos[2], photos[3]}), {}));
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("Kelvor::Brisken::InfoTipBriskenWidget"))
            top->hide();
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();
    driver.Shoot("all-photos-by-day");
    driver.Open(SystemID::Places);
    driver.CloseTour();
    driver.SayPlaceCounts();
    driver.Shoot("places");
    driver.Open(SystemID::AllAlbums);
    driver.CloseTour();
    driver.Shoot("albums");
    driver.Open(SystemID::AllPhotos);
    driver.OpenFirstPhotoByDoubleClick("VIEWER");
    driver.CloseTour();
    driver.Shoot("viewer");
    driver.ShootSideBySide();
    driver.Open(SystemID::AllPhotos);
    DialogCommands commands;
    ShootModal("duplicates", [&] { emit commands.showDuplicateDialog(LaunchMode::ContextMenu, PhotosShown(driver)); });
    driver.ShootDialog(driver.Window().Ui().actionPreferencesWin, "preferences");
    driver.ShootDialog(driver.Window().Ui().actionSendFeedbackWin, "feedback");
    ShootFocusAndBrokenFile(driver);
    ShootSimilarPhotos(driver, photoFolder, paths);
    driver.Quit();
}

// The English texts that a Russian catalogue of the sources words otherwise, each as it reads in
// English (through the English catalogue of its module for a key): a text shown so after the switch
// to Russian is one the window failed to translate. Texts with arguments match as patterns.
class TranslatedEnglish {
public:
    explicit TranslatedEnglish(QString const& sourceDir)
    {
        QDir const source(sourceDir);
        for (QString const& module : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QString const file = source.filePath(module + "/translations/" + module + "_ru_RU.ts");
            if (QFileInfo::exists(file))
                Read(module, file);
        }
    }

    bool Has(QString const& shown) const
    {
        QString const text = Plain(shown);
        if (m_plain.count(text))
            return true;
        return std::any_of(m_patterns.begin(), m_patterns.end(),
                           [&text](QRegularExpression const& pattern) { return pattern.match(text).hasMatch(); });
    }

    int Count() const { return static_cast<int>(m_plain.size() + m_patterns.size()); }

    // Without mnemonics, markup and surrounding space.
    static QString Plain(QString const& text)
    {
        QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
        plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return plain.simplified();
    }

private:
    void Read(QString const& module, QString const& path)
    {
        QTranslator english;
        english.load(QStringLiteral(":/%1/translations/%1_en_US.qm").arg(module));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context, source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                // A numerus message's forms read as one text here: only their being English counts.
                bool const done = xml.attributes().value(QLatin1String("type")).isEmpty();
                QString const russian = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (done)
                    Add(english, context, source, russian);
            }
        }
    }

    void Add(QTranslator const& english, QString const& context, QString const& source, QString const& russian)
    {
        QByteArray const c = context.toUtf8(), s = source.toUtf8();
        for (int n : {-1, 1, 5}) {
            QString worded = english.translate(c.constData(), s.constData(), nullptr, n);
            if (worded.isEmpty())
                worded = source;
            worded = Plain(worded);
            if (worded.isEmpty() || worded == Plain(russian))
                continue;
            if (!worded.contains(QRegularExpression(QStringLiteral("%[0-9L]")))) {
                m_plain.insert(worded);
                continue;
            }
            QString const literal = QString(worded).remove(QRegularExpression(QStringLiteral("%L?[0-9]")));
            if (literal.count(QRegularExpression(QStringLiteral("[A-Za-z]"))) < 3)
                continue;
            QString pattern = QRegularExpression::escape(worded);
            pattern.replace(QRegularExpression(QStringLiteral("%L?[0-9]")), QStringLiteral(".+"));
            m_patterns.emplace_back(QStringLiteral("^") + pattern + QStringLiteral("$"));
        }
    }

    std::set<QString> m_plain;
    std::vector<QRegularExpression> m_patterns;
};

// A row's text: the side list paints its records' names through the catalogue of data names.
QString RowText(QModelIndex const& index)
{
    if (auto* item = index.data(TreeRoleItem).value<IItemModelTree::Ptr>())
        if (DataModel const* record = item->GetData())
            return QCoreApplication::translate("BriskenDataName", record->name.toUtf8().constData());
    return index.data(Qt::DisplayRole).toString();
}

// Every text the window shows now: labels, buttons, fields' hints, the menu bar's titles and the
// visible rows of its lists and trees, each with the object that shows it.
std::vector<std::pair<QString, QString>> ShownTexts(QWidget* window)
{
    std::vector<std::pair<QString, QString>> shown;
    auto add = [&shown](QWidget* widget, QString const& text) {
        if (widget->isVisible() && !TranslatedEnglish::Plain(text).isEmpty())
            shown.emplace_back(widget->objectName(), text);
    };
    for (auto* label : window->findChildren<QLabel*>())
        add(label, label->text());
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        auto* tool = qobject_cast<QToolButton*>(button);
        bool const iconOnly = tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull();
        if (!iconOnly)
            add(button, button->text());
    }
    for (auto* field : window->findChildren<QLineEdit*>())
        add(field, field->placeholderText());
    for (auto* box : window->findChildren<QComboBox*>())
        add(box, box->currentText());
    for (auto* bar : window->findChildren<QMenuBar*>())
        for (QAction* action : bar->actions())
            if (action->isVisible())
                add(bar, action->text());
    for (auto* view : window->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = view->model();
        if (!model || !view->isVisible())
            continue;
        bool const tree = qobject_cast<QTreeView*>(view) != nullptr;
        std::function<void(QModelIndex const&)> rows = [&](QModelIndex const& parent) {
            for (int row = 0; row < std::min(model->rowCount(parent), 200); ++row) {
                QModelIndex const index = model->index(row, 0, parent);
                if (view->visualRect(index).intersects(view->viewport()->rect()))
                    add(view, RowText(index));
                // A list model's rows have no children to ask for.
                if (tree)
                    rows(index);
            }
        };
        rows(QModelIndex());
    }
    return shown;
}

// Says one shown text ("SHOWN screen object text"), and again when it is English although the
// catalogues translate it ("ENGLISH screen object text").
void SayShownText(QString const& screen, QString const& object, QString const& text,
                  TranslatedEnglish const& translated)
{
    Say("SHOWN", screen + ' ' + object + ' ' + TranslatedEnglish::Plain(text));
    if (translated.Has(text))
        Say("ENGLISH", screen + ' ' + object + ' ' + TranslatedEnglish::Plain(text));
}

// Says every shown text of a window, and how many texts were looked at.
void SayEnglishTexts(QWidget* window, QString const& screen, TranslatedEnglish const& translated)
{
    auto const shown = ShownTexts(window);
    for (auto const& [object, text] : shown)
        SayShownText(screen, object, text, translated);
    Say("TEXTS_LOOKED_AT", screen + ' ' + QString::number(shown.size()));
}

// The places beside the day headings on screen, top first, once the headings have settled on them.
QString DayPlaces(Driver& driver)
{
    QStringList places;
    Until([&] {
        Driver::Settle();
        places.clear();
        for (auto* header : driver.Window().findChildren<ItemRowWidget*>())
            if (header->isVisible() && !header->GeoText().isEmpty())
                places << header->GeoText();
        return places.size() >= 2;
    });
    places.sort();
    return places.join(" | ");
}

// Says every entry of the pop-up menu that opens next, its sub-menus' among them ("TILE_MENU text"),
// keeps a picture of it, and closes it.
void SayThePopupsEntries(QString const& shot, QString const& key)
{
    QTimer::singleShot(0, [shot, key] {
        QMenu* menu = ShownPopupMenu(4000);
        if (!menu)
            return;
        std::function<void(QMenu*)> entries = [&entries, &key](QMenu* shown) {
            for (QAction* action : shown->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                Say(key, TranslatedEnglish::Plain(action->text()));
                if (action->menu())
                    entries(action->menu());
            }
        };
        entries(menu);
        Driver::Save(menu->grab(), shot);
        menu->close();
    });
}

// The notice shown now (an undo's, a deletion's), or none within the time given.
QWidget* ShownNotice(int milliseconds)
{
    QWidget* notice = nullptr;
    UntilWithin(milliseconds, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("Kelvor::Brisken::InfoTipBriskenWidget") && top->isVisible())
                notice = top;
        return notice != nullptr;
    });
    return notice;
}

// The question on leaving a photo flipped in the viewer: its title, text and buttons, answered with
// Discard so that the photo stays as it was.
void SayTheSaveQuestion(Driver& driver, TranslatedEnglish const& translated)
{
    bool asked = false;
    Util::AlertBox::SetAnswerProvider([&asked, &translated](Util::AlertBox const& box) {
        asked = true;
        auto& shown = const_cast<Util::AlertBox&>(box).GetMessageBox();
        SayShownText("save-question", "title", box.GetTitle(), translated);
        SayShownText("save-question", "text", box.GetText(), translated);
        QList<QAbstractButton*> const buttons = shown.buttons();
        for (QAbstractButton* button : buttons)
            SayShownText("save-question", "button", button->text(), translated);
        Say("TEXTS_LOOKED_AT", "save-question " + QString::number(2 + buttons.size()));
        shown.adjustSize();
        Driver::Save(shown.grab(), "russian-save-question");
        return QMessageBox::Discard;
    });
    // A photo whose flip shows (the first one may be a plain colour).
    if (QToolButton* next = driver.LastVisibleButton("toolButtonImageNext")) {
        int const row = driver.RibbonRow();
        QTest::mouseClick(next, Qt::LeftButton);
        Until([&] { return driver.RibbonRow() != row; });
        Driver::Settle();
    }
    QToolButton* flip = driver.LastVisibleButton("flipH");
    QToolButton* back = driver.LastVisibleButton("btnBack");
    if (flip && back) {
        QTest::mouseClick(flip, Qt::LeftButton);
        Driver::Settle();
        Pause(500);
        QTest::mouseClick(back, Qt::LeftButton);
        Until([&] { return asked; });
    }
    if (!asked)
        Say("SCREEN_MISSING", QStringLiteral("save-question flip %1 back %2 row %3")
                                  .arg(flip != nullptr)
                                  .arg(back != nullptr)
                                  .arg(driver.RibbonRow()));
    Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
        Say("ALERT", box.GetText().simplified());
        return QMessageBox::Ok;
    });
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();
}

// The archive before anything was removed: its empty page's text and footnote.
void SayTheEmptyArchive(Driver& driver, TranslatedEnglish const& translated)
{
    driver.Open(SystemID::Archive);
    driver.CloseTour();
    SayEnglishTexts(&driver.Window(), "archive", translated);
    driver.Shoot("russian-archive");
}

// The resize dialog of the photos selected, as the batch bar's button opens it.
void SayTheResizeDialog(Driver& driver, TranslatedEnglish const& translated)
{
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();
    SelectAll(driver);
    bool seen = false;
    for (auto* shown : driver.Window().findChildren<QAbstractButton*>("resize"))
        if (shown->isVisible() && shown->isEnabled()) {
            OnTheModal(
                [&](QWidget* dialog) {
                    seen = true;
                    Driver::Settle();
                    SayEnglishTexts(dialog, "resize", translated);
                    Driver::Save(dialog->grab(), "russian-resize");
                },
                [shown] { shown->click(); });
            break;
        }
    if (!seen)
        Say("SCREEN_MISSING", "resize");
    driver.Ui()->GetController()->SelectItems({}, true);
    Driver::Settle();
}

// A photo removed to the archive, the removal undone and redone: the two notices that say so.
void SayTheUndoAndRedoNotices(Driver& driver, TranslatedEnglish const& translated)
{
    driver.Open(SystemID::AllPhotos);
    DataModels const photos = PhotosShown(driver);
    auto* undo = driver.Window().findChild<QAction*>("MenuActionUndo");
    auto* redo = driver.Window().findChild<QAction*>("MenuActionRedo");
    if (photos.empty() || !undo || !redo) {
        Say("SCREEN_MISSING", "undo-notice redo-notice");
        return;
    }
    Commands deletion;
    LookWalk::HideNotices();
    emit deletion.deleteData(LaunchMode::ContextMenu, {photos.back()}, true);
    // The removal's own notice comes first.
    if (QWidget* removed = ShownNotice(10000))
        removed->hide();
    for (auto const& [action, screen] : {std::pair{undo, "undo-notice"}, std::pair{redo, "redo-notice"}}) {
        Until([action = action] { return action->isEnabled(); });
        action->trigger();
        QWidget* notice = ShownNotice(10000);
        if (!notice) {
            Say("SCREEN_MISSING", screen);
            continue;
        }
        Driver::Settle();
        SayEnglishTexts(notice, screen, translated);
        Driver::Save(notice->grab(), QStringLiteral("russian-") + screen);
        notice->hide();
    }
}

// Near-copies of two photos added, and the page of similar photos once it groups them: its caption
// and each group's title.
void SayTheSimilarPhotos(Driver& driver, QString const& photoFolder, TranslatedEnglish const& translated)
{
    QDir const folder(photoFolder);
    QStringList copies;
    for (QString const name : {"morning.jpg", "summer.jpg"}) {
        QImage image(folder.filePath(name));
        if (image.isNull())
            continue;
        copies << folder.filePath(QFileInfo(name).completeBaseName() + "-copy.jpg");
        image.scaled(image.size() * 9 / 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(copies.back(), "JPG", 90);
    }
    int const before = driver.PhotoCount();
    driver.AddFiles(copies);
    Until([&] { return driver.PhotoCount() >= before + copies.size(); });
    driver.CloseTour();
    bool const grouped = UntilWithin(40000, [&] {
        driver.Open(SystemID::SimilarPhotos);
        return PhotosShown(driver).size() >= 2;
    });
    driver.CloseTour();
    Driver::Settle();
    if (!grouped)
        Say("SCREEN_MISSING", "similar-photos");
    SayEnglishTexts(&driver.Window(), "similar-photos", translated);
    driver.Shoot("russian-similar-photos");
}

// The entries of the first photo tile's menu on the screen shown ("<key> text"), as a right click opens it.
void SayFirstTileMenu(Driver& driver, QString const& key)
{
    driver.CloseTour();
    for (auto* tile : driver.Window().findChildren<TilePhotoButton*>())
        if (tile->isVisible()) {
            SayThePopupsEntries(key.toLower(), key);
            emit tile->customContextMenuRequested(tile->rect().center());
            Driver::Settle();
            return;
        }
    Say(key, "no tile");
}

// Settings › Language › Russian with photos on screen and one selected, then every main screen and
// the viewer looked at for English that has a Russian wording.
void Language(Driver& driver, QString const& photoFolder)
{
    Import(driver, photoFolder);
    TranslatedEnglish const translated(QStringLiteral(BRISKEN_SOURCE_DIR));
    Say("TRANSLATED_TEXTS", QString::number(translated.Count()));
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();
    DataModels const photos = PhotosShown(driver);
    if (!photos.empty())
        driver.Ui()->GetController()->SelectItems({photos.front().id}, true);
    driver.Settle();
    Say("DAY_PLACES_BEFORE", DayPlaces(driver));
    driver.Shoot("english-selection");
    // A tour's balloon on screen (Help › Reshow demo, or the tour of similar photos once they are
    // found) while the language changes: it changes with the window.
    driver.Window().Ui().actionReshowDemo->trigger();
    auto const balloon = [&driver]() -> QLabel* {
        for (auto* shown : driver.Window().findChildren<QWidget*>("DemoWidget"))
            if (shown->isVisible())
                return shown->findChild<QLabel*>("nameLabel");
        return nullptr;
    };
    Until([&] { return balloon() != nullptr; });
    driver.Shoot("english-tour");
    driver.Window().OnLocaleChangeRequest("ru_RU");
    Until([&] { return driver.Window().Ui().menuFile->title() != "File"; });
    Driver::Settle();
    Say("MENU_FILE", driver.Window().Ui().menuFile->title());
    Say("TOUR", balloon() ? balloon()->text() : QStringLiteral("none"));
    Say("DAY_PLACES_AFTER", DayPlaces(driver));
    SayEnglishTexts(&driver.Window(), "selection", translated);
    driver.Shoot("russian-selection");
    for (auto const& [id, screen] : {std::pair{SystemID::AllPhotos, "all-photos"},
                                     std::pair{SystemID::Places, "places"}, std::pair{SystemID::AllAlbums, "albums"}}) {
        driver.Open(id);
        driver.CloseTour();
        SayEnglishTexts(&driver.Window(), screen, translated);
        driver.Shoot(QStringLiteral("russian-") + screen);
    }
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();
    for (auto* tile : driver.Window().findChildren<TilePhotoButton*>())
        if (tile->isVisible()) {
            SayThePopupsEntries("russian-tile-menu", "TILE_MENU");
            emit tile->customContextMenuRequested(tile->rect().center());
            Driver::Settle();
            break;
        }
    driver.OpenFirstPhotoByDoubleClick("VIEWER");
    driver.CloseTour();
    SayEnglishTexts(&driver.Window(), "viewer", translated);
    driver.Shoot("russian-viewer");
    SayTheSaveQuestion(driver, translated);
    SayTheEmptyArchive(driver, translated);
    SayTheResizeDialog(driver, translated);
    SayTheUndoAndRedoNotices(driver, translated);
    SayTheSimilarPhotos(driver, photoFolder, translated);
    driver.Quit();
}

// Triggers the entry of the open pop-up menu whose text is `text`, once the menu shows.
void PickInThePopup(QString const& text)
{
    QTimer::singleShot(0, [text] {
        QMenu* menu = ShownPopupMenu(4000);
        if (!menu)
            return;
        QAction* picked = nullptr;
        for (QAction* action : menu->actions())
            if (TranslatedEnglish::Plain(action->text()) == text)
                picked = action;
        Say("MENU_ENTRY", picked ? text : QStringLiteral("none"));
        menu->close();
        if (picked)
            picked->trigger();
    });
}

// The commands that hand their work to the desktop (a social link, the tile menu's Explore) on a
// desktop without a browser or a file manager, and an edit of a photo that cannot be read: each
// says what happened ("ALERT text") instead of nothing.
void Silence(Driver& driver, QString const& photoFolder)
{
    Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
        Say("ALERT", box.GetText().simplified());
        return QMessageBox::Ok;
    });
    QList<QString> paths = MakePhotos(QDir(photoFolder));
    QString const cut = WriteTruncatedPhoto(QDir(photoFolder).filePath("A photo cut short.jpg"));
    QByteArray const before = Contents({cut}).begin()->second;
    driver.AddFiles(paths << cut);
    // The made photos hold one file that is no photo at all: it is refused, the cut one is added.
    Say("IMPORTED", Until([&] { return driver.PhotoCount() >= paths.size() - 1; }) ? "yes" : "no");
    driver.CloseTour();
    Say("STEP", "social link");
    driver.Window().Ui().actionYoutube->trigger();
    Driver::Settle();
    Say("STEP", "explore");
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();
    for (auto* tile : driver.Window().findChildren<TilePhotoButton*>())
        if (tile->isVisible() && !tile->IsBroken()) {
            PickInThePopup(QStringLiteral("Explore"));
            emit tile->customContextMenuRequested(tile->rect().center());
            Driver::Settle();
            break;
        }
    Say("STEP", "rotate");
    TilePhotoButton* broken = nullptr;
    Until([&] {
        for (auto* tile : driver.Window().findChildren<TilePhotoButton*>())
            if (tile->isVisible() && tile->IsBroken())
                broken = tile;
        return broken != nullptr;
    });
    Say("BROKEN_TILE", broken ? broken->GetData().name : QStringLiteral("none"));
    if (broken) {
        QWidget* picture = Driver::PictureOf(broken);
        QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
        Until([&] { return driver.Ui()->GetCurrentState() == BriskenState::ViewPhoto; });
        Driver::Settle();
        if (QToolButton* rotate = driver.LastVisibleButton(QStringLiteral("transposeRight")))
            rotate->click();
        Driver::Settle();
    }
    Say("CUT_FILE", Contents({cut}).begin()->second == before ? "unchanged" : "changed");
    driver.Quit();
}

void Second(Driver& driver, int expected)
{
    Until([&] { return driver.Grid() != nullptr; });
    driver.SayState();
    driver.Open(SystemID::AllPhotos);
    Say("FOUND", Until([&] { return driver.PhotoCount() >= expected; }) ? "yes" : "no");
    driver.SayGrid();
    driver.SayGeometry();
    driver.Quit();
}

// Five photos taken in Tuscany, each with its camera, as a phone leaves them.
QList<QString> MakeTuscanPhotos(QDir const& folder)
{
    folder.mkpath(".");
    struct Shot {
        char const* name;
        char const* taken;
        char const* latitude;
        char const* longitude;
        char const* camera;
    };
    Shot const shots[] = {{"arezzo", "2023:09:01 10:00:00", "43/1 27/1 48/1", "11/1 52/1 48/1", "Lumo One"},
                          {"firenze", "2023:09:02 11:00:00", "43/1 46/1 12/1", "11/1 15/1 0/1", "Lumo One"},
                          {"siena", "2023:09:03 12:00:00", "43/1 19/1 12/1", "11/1 19/1 48/1", "Lumo Two"},
                          {"pisa", "2023:09:04 13:00:00", "43/1 43/1 12/1", "10/1 24/1 0/1", "Lumo Two"},
                          {"lucca", "2023:09:05 14:00:00", "43/1 50/1 24/1", "10/1 30/1 0/1", "Lumo Three"}};
    QList<QString> paths;
    int shade = 0;
    for (auto const& shot : shots) {
        QString const path = folder.filePath(QString(shot.name) + ".jpg");
        MakePhoto(path, QColor::fromHsv(shade, 200, 200), shot.taken, shot.latitude, shot.longitude);
        shade += 60;
        Crestal::MetadataSettings settings;
        settings.CreateMetadata(ioPath(path.toStdString()), SP<Conf::IFormatCodecVideo const>());
        settings.GetMetadata()->Set("Exif", "Image", "Model", shot.camera);
        settings.SaveMetadata(ioPath(path.toStdString()));
        paths << path;
    }
    return paths;
}

// The photo tiles on screen and how many of them show a file that is there.
void SayTiles(Driver& driver, QString const& key)
{
    int shown = 0;
    int present = 0;
    for (auto* tile : driver.Window().findChildren<TilePhotoButton*>())
        if (tile->isVisible() && tile->IsDataReady()) {
            ++shown;
            present += tile->GetData().path.exists() ? 1 : 0;
        }
    Say(key, QString("%1/%2").arg(present).arg(shown));
}

void RenameImport(Driver& driver, QString const& photoFolder)
{
    QList<QString> const paths = MakeTuscanPhotos(QDir(photoFolder));
    driver.AddFiles(paths);
    Say("IMPORTED", Until([&] { return driver.PhotoCount() >= paths.size(); }) ? "yes" : "no");
    driver.CloseTour();
    Driver::Settle();
    driver.Quit();
}

// Asks for a rename of records over the bus, as a tile's context menu does.
class RenameCommand : public QObject {
    Q_OBJECT
public:
    RenameCommand()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::RENAME_DATA, this,
                                                SIGNAL(renameData(LaunchMode, const DataModels&)), false);
    }

signals:
    void renameData(LaunchMode mode, DataModels const& items);
};

// The rename dialog answered with a text put after every name, asked for all photos of the grid: by
// the batch bar's button on the selection, or with the grid's records (`records`). The renamed tiles
// stay on screen while their files' watches report the moves.
void RenameWalk(Driver& driver, QString const& text, bool records)
{
    Until([&] { return driver.Grid() != nullptr; });
    driver.Open(SystemID::AllPhotos);
    driver.CloseTour();
    SayTiles(driver, "TILES_BEFORE");
    if (!records)
        SelectAll(driver);
    QAbstractButton* rename = nullptr;
    for (auto* button : driver.Window().findChildren<QAbstractButton*>("btnRename"))
        if (button->isVisible() && button->isEnabled())
            rename = button;
    Say("RENAME_BUTTON", rename ? "yes" : "no");
    if (!rename && !records) {
        driver.Quit();
        return;
    }
    QTimer::singleShot(0, [text] {
        QWidget* dialog = nullptr;
        UntilWithin(4000, [&] {
            dialog = QApplication::activeModalWidget();
            return dialog && dialog->isVisible() && dialog->objectName() == "RenameDialog";
        });
        Say("RENAME_DIALOG", dialog ? "yes" : "no");
        if (!dialog)
            return;
        dialog->findChild<QComboBox*>("cbMode")->setCurrentIndex(0);
        dialog->findChild<QComboBox*>("cbWhere")->setCurrentIndex(1);
        auto* edit = dialog->findChild<QLineEdit*>("editText");
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // A person reads the new name before saying Ok; the grid behind the dialog goes on meanwhile.
        Pause(1500);
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("okButton"), Qt::LeftButton);
    });
    RenameCommand command;
    if (records)
        emit command.renameData(LaunchMode::ContextMenu, PhotosShown(driver));
    else
        rename->click();
    bool const renamed = Until([&] {
        DataModels const shown = PhotosShown(driver);
        return !shown.empty() &&
               std::all_of(shown.begin(), shown.end(), [&](DataModel const& item) { return item.name.endsWith(text); });
    });
    Say("RENAMED", renamed ? "yes" : "no");
    // Long enough for the watches of the old files to fire and their refresh to be delivered.
    Pause(3000);
    Driver::Settle();
    SayTiles(driver, "TILES_AFTER");
    driver.Shoot("grid-after-rename");
    driver.Quit();
}

// The peak resident memory of the program so far, in MiB (VmHWM).
QString PeakMiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    for (QByteArray const& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return QString::number(line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024);
    return QStringLiteral("unknown");
}

// Every photo of the grid selected and auto enhanced as one batch; says how many photos it wrote (a photo
// of a read-only format is written as a new file beside it).
void EnhanceAll(Driver& driver, QString const& folder, QStringList const& paths)
{
    Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
        Say("ALERT", box.GetText().simplified());
        return QMessageBox::Ok;
    });
    auto const before = Contents(paths);
    auto written = [&] {
        auto const files = QDir(folder).entryList(QDir::Files).size();
        return ChangedFiles(before).size() + files - paths.size();
    };
    // The photo last viewed comes back selected; the selection starts from none.
    for (QAbstractButton* button : driver.Window().findChildren<QAbstractButton*>("resetSelectionButton"))
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
    Driver::Settle();
    for (QWidget* tile : PhotoTiles(driver))
        QTest::mouseClick(tile, Qt::LeftButton, Qt::ControlModifier, tile->rect().center());
    Driver::Settle();
    QToolButton* batch = nullptr;
    if (auto* bar = driver.Window().findChild<QWidget*>("BatchProcessingWidget"))
        batch = bar->findChild<QToolButton*>("autoEnhance");
    if (batch && batch->isVisible() && batch->isEnabled())
        QTest::mouseClick(batch, Qt::LeftButton);
    UntilWithin(180000, [&] { return written() >= paths.size(); });
    Pause(1000);
    Driver::Settle();
    Say("ENHANCED", QString::number(written()));
}

// The road of a person with a few large photos: added once, shown at every start, opened in the viewer
// (and, with `enhance`, all of them auto enhanced in one batch).
void MemoryWalk(Driver& driver, QString const& folder, bool enhance)
{
    Until([&] { return driver.Grid() != nullptr; });
    driver.Open(SystemID::AllPhotos);
    QList<QString> paths;
    for (QFileInfo const& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        paths << file.absoluteFilePath();
    if (driver.PhotoCount() == 0 && !paths.isEmpty()) {
        driver.AddFiles(paths);
        Say("IMPORTED", Until([&] { return driver.PhotoCount() >= paths.size(); }) ? "yes" : "no");
        driver.Open(SystemID::AllPhotos);
    }
    driver.CloseTour();
    Say("THUMBNAILS", UntilWithin(60000, [] { return Sorvent::PreviewService::Instance().IsIdle(); }) ? "yes" : "no");
    Driver::Settle();
    Say("PEAK_AT_GRID_MIB", PeakMiB());
    for (QString const key : {"VIEWER", "VIEWER_AGAIN"}) {
        driver.OpenFirstPhotoByDoubleClick(key);
        Pause(2000);
        Driver::Settle();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &driver.Window(), Qt::Key_Escape);
        Until([&] { return driver.Grid() != nullptr && driver.PhotoCount() > 0; });
        Pause(1000);
        Driver::Settle();
    }
    if (enhance)
        EnhanceAll(driver, folder, paths);
    Say("PEAK_MIB", PeakMiB());
    driver.Quit();
}

// Every photo under the folder imported as a person adds a folder's files; once the file ".quit" appears in
// the folder (the caller sees the analysis done in the catalogue), "Similar photos" is opened and every item
// it shows is said in its order, a group's first photo (the one with the star) first.
void Groups(Driver& driver, QString const& folder)
{
    QList<QString> paths;
    QDirIterator files(folder, {"*.jpg", "*.jpeg", "*.png", "*.webp", "*.tif", "*.tiff", "*.heic"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << files.next();
    Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
        auto& shown = const_cast<Util::AlertBox&>(box).GetMessageBox();
        Say("ALERT", (box.GetText() + " " + shown.detailedText()).simplified());
        return QMessageBox::Ok;
    });
    driver.AddFiles(paths);
    bool const imported = UntilWithin(600000, [&] { return driver.PhotoCount() >= paths.size(); });
    Say("IMPORTED", QString("%1 of %2%3").arg(driver.PhotoCount()).arg(paths.size()).arg(imported ? "" : " (not all)"));
    driver.CloseTour();
    UntilWithin(3600000, [&] { return QFile::exists(QDir(folder).filePath(".quit")); });
    driver.Open(SystemID::SimilarPhotos);
    Driver::Settle();
    driver.CloseTour();
    for (auto const& item : driver.Shown())
        Say("SHOWN", QString("%1 %2")
                         .arg(static_cast<int>(item.type))
                         .arg(item.path.toQString().isEmpty() ? item.name : item.path.toQString()));
    driver.Shoot("groups");
    driver.Quit();
}

QSize LookSize(QString const& text)
{
    QStringList const sides = text.split('x');
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize(1600, 1000);
}

} // namespace

int main(int argc, char** argv)
{
    google::InitGoogleLogging(argv[0]);
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: BriskenDriver first <photo folder> | second <count> | screenshots <folder> | texts <folder> | "
            "close-in-import <photo folder> <count> | keyboard <photo folder> | search <photo folder> | enhance <photo "
            "folder> | rename-import <folder> | rename <text> [records] | search-field <folder> | return-and-zoom "
            "<folder> | look <folder> "
            "<width>x<height> | language <photo folder> | silence <photo folder> | memory <photo folder> | "
            "memory-enhance <photo folder> | groups <photo folder>\n");
        return 2;
    }
    QString const mode = QString::fromLocal8Bit(argv[1]);
    QString const argument = QString::fromLocal8Bit(argv[2]);
    int programArgc = 1;
    Program program;
    MissingTextRecorder missing;
    bool const texts = mode == "texts";
    try {
        program.StartUp(programArgc, argv);
    } catch (std::exception const& e) {
        std::fprintf(stderr, "start-up failed: %s\n", e.what());
        return 1;
    }
    if (texts)
        QCoreApplication::installTranslator(&missing);
    Driver driver(program);
    QTimer::singleShot(0, [&] {
        if (mode == "second")
            Second(driver, argument.toInt());
        else if (mode == "screenshots")
            Screenshots(driver, QDir(argument).filePath("photos"));
        else if (texts)
            Texts(driver, argument);
        else if (mode == "close-in-import")
            CloseInImport(driver, argument, argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 2000);
        else if (mode == "keyboard")
            Keyboard(driver, argument);
        else if (mode == "search")
            SearchKinds(driver, argument);
        else if (mode == "search-field")
            SearchFieldWalk(driver, argument);
        else if (mode == "return-and-zoom")
            ReturnAndZoomWalk(driver, argument);
        else if (mode == "enhance")
            EnhanceWalk(driver, argument);
        else if (mode == "rename-import")
            RenameImport(driver, argument);
        else if (mode == "rename")
            RenameWalk(driver, argument, argc > 3 && QString::fromLocal8Bit(argv[3]) == "records");
        else if (mode == "look" && argc > 3)
            LookAround(driver, argument, LookSize(QString::fromLocal8Bit(argv[3])));
        else if (mode == "language")
            Language(driver, argument);
        else if (mode == "silence")
            Silence(driver, argument);
        else if (mode == "groups")
            Groups(driver, argument);
        else if (mode == "memory" || mode == "memory-enhance")
            MemoryWalk(driver, argument, mode == "memory-enhance");
        else
            First(driver, argument);
    });
    return program.Exec();
}

#include "BriskenDriver.moc"
