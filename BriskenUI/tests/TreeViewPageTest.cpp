/*
 * Drives the tree page with mouse, keyboard and drag events over a real controller and a temporary
 * catalogue. The fixture creates four tags, lets the controller make the three section models and
 * shows them on a page. Helpers act on the viewport of a section, and the outcome is read from the
 * model, from the catalogue through source, or from the clicks that ClickRecorder receives over
 * the bus. Section 0 is the gallery, section 1 the editable tags and section 2 the garbage. The
 * painting tests render a single row through the delegate and look for the style's colours.
 */
#include "ControllerCommandsTest.h"

#include "TestSupport/Screenshot.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelTree.h"
#include "BriskenUI/UI/Notices/ToolTipWidget.h"
#include "BriskenUI/UI/Tree/ListViewWithCustomHandleEvents.h"
#include "BriskenUI/UI/Tree/TreeDelegate.h"
#include "BriskenUI/UI/Tree/TreeItemLabel.h"
#include "BriskenUI/UI/Tree/TreeViewPage.h"

#include "Quolm/LookAndFeelManager.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

namespace Kelvor::Brisken::Test {
namespace {

// Has to equal PropertyItemHeight in TREE_STYLE, since expected heights and the painted image are
// computed from it.
constexpr int ROW_HEIGHT = 30;
// The longest wait for children counts, which reach the model through the event loop.
constexpr int ANSWER_WAIT_MS = 5000;

// The looks that the application's style sheet gives the tree lists, with colours easy to find in a picture.
QString const TREE_STYLE = QStringLiteral(
    "Kelvor--Brisken--ListViewWithCustomHandleEvents {"
    " qproperty-PropertyItemHeight: 30; qproperty-PropertyItemWidth: 240;"
    " qproperty-PropertyItemTextNormalColor: 'lime'; qproperty-PropertyItemTextHoverColor: 'yellow';"
    " qproperty-PropertyItemTextSelectedColor: 'cyan'; qproperty-PropertyItemNumberNormalColor: 'red';"
    " qproperty-PropertyItemNumberHoverColor: 'magenta'; qproperty-PropertyItemNumberSelectedColor: 'blue';"
    " qproperty-PropertyBackgroundColorInEditMode: 'white'; border: none; }");

// The tree clicks that reach the bus, as the screen state machine receives them.
class ClickRecorder : public QObject {
    Q_OBJECT
public:
    ClickRecorder()
    {
        // The slot is named by text: the leading 1 is what Qt's SLOT macro puts before a
        // signature. A mismatch would show only at run time, so the result is kept for the tests
        // to assert.
        registered = Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                                              "1OnNotify(BriskenEvent&)", false);
    }
    bool registered = false;
    std::vector<QString> clicked;

public slots:
    void OnNotify(BriskenEvent& event)
    {
        // Other notifications share this connection and are ignored, so clicked holds tree clicks
        // alone, in order of arrival.
        if (event.GetType() == BriskenEvent::TreeItemClicked)
            clicked.push_back(event.GetStringValue(BriskenEvent::KEY_ID));
    }
};

QString IdAt(QAbstractItemModel const& model, int row)
{
    // The row has to exist: for an invalid index the role gives an empty pointer, which is
    // dereferenced here.
    return model.index(row, 0).data(TreeRoleItem).value<IItemModelTree::Ptr>()->GetData()->id;
}

// Ids from top to bottom, so that comparing two results compares the order of the rows as well as
// their presence.
std::vector<QString> Ids(QAbstractItemModel const& model)
{
    std::vector<QString> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.push_back(IdAt(model, row));
    return ids;
}

// The real controller's navigation sections shown on the tree page, over a temporary catalogue.
// Asks for a new tag over the bus, as the add-tag label of the tags section does.
class TagCreator : public QObject {
    Q_OBJECT
public:
    TagCreator()
    {
        // The connection is made by signature text, so the signal below has to keep exactly these
        // parameter types.
        registered =
            Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::CREATE_NEW_TAG, this,
                                                    SIGNAL(addNewTag(LaunchMode, const QString&, const QString&)),
                                                    false);
    }
    bool registered = false;

signals:
    void addNewTag(LaunchMode mode, QString const& name, QString const& icon);
};

class TreeViewPageTest : public ControllerCommandsTest {
protected:
    void SetUp() override
    {
        ControllerCommandsTest::SetUp();
        // Has to exist before Build, which clears its clicks.
        recorder = std::make_unique<ClickRecorder>();
        // Set before Build, so the page takes its row height and colours from this sheet when it
        // is first shown.
        qApp->setStyleSheet(TREE_STYLE);
        // New tags go to the top of the section, so tags[0], "Alpha", ends in row 3 and tags[3],
        // "Delta", in row 0.
        for (auto const& name : {"Alpha", "Beta", "Gamma", "Delta"})
            tags.push_back(
                m_controller->OnCreateNewTag(LaunchMode::Dialog, NewId(), name, ":/BriskenUI/IconTag/art/%1.png"));
        Build();
    }

    void TearDown() override
    {
        // The providers set by tests capture locals or the fixture, so none may outlive its test.
        ListViewWithCustomHandleEvents::SetMenuAnswerProvider({});
        // A refusal tip is a top-level widget and does not go with the page; left alone, it could
        // be found by the next rename test. The list is a copy, so deleting while going through it
        // does not disturb the loop.
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<ToolTipWidget*>(widget))
                delete widget;
        }
        // The page shows models made by the controller, so it goes before the base class takes the
        // controller down.
        page.reset();
        qApp->setStyleSheet(QString());
        ControllerCommandsTest::TearDown();
    }

    void Build()
    {
        sections = static_cast<IModelFactory&>(*m_controller).CreateModel(IModelFactory::Tree, {});
        page = std::make_unique<TreeViewPage>(nullptr);
        page->SetModels(m_ui, sections);
        // The height leaves room under the last tag, which the drop below the last row needs.
        page->resize(322, 1400);
        page->show();
        // An activation arriving late would take the focus from an editor opened by then, which closes it.
        page->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
        QCoreApplication::processEvents();
        // Showing and activating the page may already report a row; the tests start from an empty
        // record.
        recorder->clicked.clear();
    }

    // A restart: the page and the controller go, a new controller opens the same catalogue.
    void Restart()
    {
        // Users go before what they use: first the page, then the bus, then the old controller,
        // which has to be gone before another opens the same catalogue. Build then fetches the
        // models of the new controller, so references obtained from Section or View before a
        // restart must not be kept.
        page.reset();
        bus.reset();
        m_controller.reset();
        m_controller = std::make_unique<ControllerBrisken>(m_ui, nullptr);
        m_controller->CreateSource();
        bus = std::make_unique<CommandBus>();
        Build();
    }

    ListViewWithCustomHandleEvents& View(int section) const
    {
        // findChildren returns the lists in the order in which they were added to the page, which
        // is the order of the sections.
        auto views = page->findChildren<ListViewWithCustomHandleEvents*>();
        return *views.at(section);
    }
    ModelTree& Section(int section) const
    {
        // The cast is unchecked and relies on the Tree kind of model being a ModelTree.
        return *static_cast<ModelTree*>(sections.at(static_cast<size_t>(section)));
    }

    // The point is in viewport coordinates, so events built from it have to be sent to the
    // viewport and not to the view.
    QPoint Centre(int section, int row) const { return View(section).visualRect(Section(section).index(row)).center(); }

    void Click(int section, int row) const
    {
        QTest::mouseClick(View(section).viewport(), Qt::LeftButton, {}, Centre(section, row));
    }

    // Returns whether the drop was accepted, which is what a drag source learns about its data.
    bool Drop(int section, QPoint const& at, QMimeData* data) const
    {
        // The drop goes to the widget that accepted the drag's entry.
        QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(View(section).viewport(), &enter);
        QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(View(section).viewport(), &drop);
        return drop.isAccepted();
    }

    void RightClick(int section, int row) const
    {
        QPoint const at = Centre(section, row);
        QTest::mousePress(View(section).viewport(), Qt::RightButton, {}, at);
        // The menu request is sent by hand between press and release. It carries the global
        // position too, since a menu opens in screen coordinates.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, View(section).viewport()->mapToGlobal(at));
        QApplication::sendEvent(View(section).viewport(), &menu);
        QTest::mouseRelease(View(section).viewport(), Qt::RightButton, {}, at);
    }

    std::vector<QString> TagsOf(QString const& photo) const { return source->GetTags({photo}); }

    std::unique_ptr<ClickRecorder> recorder;
    // In order of creation, which is the reverse of their rows at the start.
    std::vector<DataModel> tags;
    std::vector<QAbstractListModel*> sections;
    std::unique_ptr<TreeViewPage> page;
};

TEST_F(TreeViewPageTest, ShowsTheThreeSectionsInStoredOrderWithTitlesAndFixedHeights)
{
    // The helpers index the sections without a check of their own, so a wrong count has to end the
    // test here.
    ASSERT_EQ(sections.size(), 3u);
    auto const labels = page->findChildren<TreeItemLabel*>();
    ASSERT_EQ(labels.size(), 3);
    for (int section = 0; section < 3; ++section) {
        // The section's title is stored under the invalid index, as it belongs to no row.
        EXPECT_EQ(labels[section]->text(), Section(section).data(QModelIndex(), TreeRoleSectionName).toString());
        EXPECT_EQ(labels[section]->textFormat(), Qt::PlainText);
        bool const editable = section == 1;
        EXPECT_EQ(labels[section]->findChild<QToolButton*>("addButton")->isVisibleTo(page.get()), editable);
        EXPECT_EQ(View(section).acceptDrops(), editable);
        // The gallery and the garbage are exactly as high as their rows, for instance 6 * 30 = 180
        // pixels for six rows. The tags section is left out because its height does not follow its
        // row count.
        if (!editable) {
            EXPECT_EQ(View(section).height(), Section(section).rowCount() * ROW_HEIGHT) << section;
        }
    }
    TestSupport::SaveScreenshot(page->grab(), "TreeViewPage");
    EXPECT_EQ(Section(0).GetSettingsId(), SystemID::Gallery);
    EXPECT_EQ(Section(2).GetSettingsId(), SystemID::Garbage);
    auto const order = Ids(Section(1));
    ASSERT_GE(order.size(), 4u);
    // Newest first: Delta, Gamma, Beta, Alpha. Only the first four rows are compared, so further
    // tags below them would not matter.
    EXPECT_EQ(std::vector<QString>(order.begin(), order.begin() + 4),
              (std::vector<QString>{tags[3].id, tags[2].id, tags[1].id, tags[0].id}));
}

// The program's own theme, as the application applies it at start-up.
class TreeViewPageThemeTest : public TreeViewPageTest {
protected:
    void SetUp() override
    {
        TreeViewPageTest::SetUp();
        // The base class has already built a page under TREE_STYLE. It is dropped and built again,
        // so that the theme is in force from the first show.
        page.reset();
        App::LookAndFeelManager theme({}, "ThemeName", {}, {});
        theme.SetTheme("DarkBrisken");
        qApp->setStyleSheet(QString::fromStdString(theme.styleSheet()));
        Build();
    }

    // Converts a rectangle to page coordinates; titles and rows belong to different widgets and
    // could not be compared otherwise.
    QRect InPage(QWidget const& widget, QRect const& rect) const
    {
        return QRect(widget.mapTo(page.get(), rect.topLeft()), rect.size());
    }
};

TEST_F(TreeViewPageThemeTest, EveryRowOfEachSectionIsVisibleBelowItsTitle)
{
    auto const labels = page->findChildren<TreeItemLabel*>();
    ASSERT_EQ(labels.size(), 3);
    // Enough rows for an overlap or a cut-off list to show; with an empty gallery the loop would
    // prove nothing.
    ASSERT_GE(Section(0).rowCount(), 6);
    for (int section = 0; section < 3; ++section) {
        ListViewWithCustomHandleEvents& view = View(section);
        int const titleBottom = InPage(*labels[section], labels[section]->rect()).bottom();
        // Only the four tags of the fixture have to be in view, while the other two sections must
        // show every row without scrolling.
        int const shownRows = section == 1 ? 4 : Section(section).rowCount();
        for (int row = 0; row < shownRows; ++row) {
            QRect const rect = view.visualRect(Section(section).index(row));
            EXPECT_GT(rect.height(), 0) << section << ":" << row;
            EXPECT_TRUE(view.viewport()->rect().contains(rect)) << section << ":" << row;
            EXPECT_GT(InPage(*view.viewport(), rect).top(), titleBottom) << section << ":" << row;
        }
    }
    TestSupport::SaveScreenshot(page->grab(), "TreeViewPageThemed");
}

TEST(TreeViewPageLayoutTest, AWideNeighbourDoesNotSqueezeTheTree)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* tree = new TreeViewPage(&window);
    auto* grid = new QWidget(&window);
    // With 900 of the 1000 pixels asked for here, at most 100 remain for the tree unless the
    // layout respects its minimum width.
    grid->setMinimumWidth(900);
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(tree);
    layout->addWidget(grid, 1);
    window.resize(1000, 600);
    // Computes the geometry at once, so the window need not be shown.
    layout->activate();
    EXPECT_GE(tree->width(), TreeViewPage::MINIMUM_WIDTH);
}

TEST_F(TreeViewPageTest, AUserOrderOfTagsDraggedInTheListStaysAfterARestart)
{
    auto order = Ids(Section(1));
    QMimeData data;
    // A drag inside the list carries the source row as text.
    data.setData(ModelMimeDataConstant::MODEL_TREE_ITEM_INDEX, "2");
    QRect const first = View(1).visualRect(Section(1).index(0));
    // One pixel below the top edge of row 0, so the dragged row is inserted before it and not
    // after it.
    Drop(1, QPoint(first.center().x(), first.top() + 1), &data);
    // The expected order: the element at 2 moves to the front, turning Delta, Gamma, Beta, Alpha
    // into Beta, Delta, Gamma, Alpha.
    std::rotate(order.begin(), order.begin() + 2, order.begin() + 3);
    ASSERT_EQ(Ids(Section(1)), order);

    Restart();
    EXPECT_EQ(Ids(Section(1)), order);
}

TEST_F(TreeViewPageTest, ATagAskedForOverTheBusShowsInTheTagsSection)
{
    TagCreator creator;
    ASSERT_TRUE(creator.registered);
    int const before = Section(1).rowCount();

    // No event loop runs between this signal and the count below, so the tag has to be added while
    // the signal is being delivered.
    emit creator.addNewTag(LaunchMode::TreeItemLabelButton, "Epsilon", ":/BriskenUI/IconTag/art/1.png");

    ASSERT_EQ(Section(1).rowCount(), before + 1);
    std::vector<QString> names;
    // The names are read from the catalogue by row id, which shows that the new row stands for a
    // stored tag.
    for (int row = 0; row < Section(1).rowCount(); ++row)
        names.push_back(source->GetData(IdAt(Section(1), row)).name);
    EXPECT_NE(std::find(names.begin(), names.end(), "Epsilon"), names.end());
}

TEST_F(TreeViewPageTest, ClickingARowOfEachSectionReportsThatItem)
{
    ASSERT_TRUE(recorder->registered);
    // Without a current row in any section, the first press is sure to change the current row.
    for (int section = 0; section < 3; ++section)
        Section(section).Deactivate();
    for (int section = 0; section < 3; ++section) {
        // A section may have no rows, as with an empty garbage; there is nothing to click then.
        if (Section(section).rowCount() == 0)
            continue;
        recorder->clicked.clear();
        Click(section, 0);
        QString const id = IdAt(Section(section), 0);
        // The press makes the row current and the completed click on the current row reports it again.
        EXPECT_EQ(recorder->clicked, (std::vector<QString>{id, id})) << section;
        recorder->clicked.clear();
        Click(section, 0);
        // The row is already current, so the press changes nothing and the completed click alone
        // reports.
        EXPECT_EQ(recorder->clicked, std::vector<QString>{id}) << section;
    }
    recorder->clicked.clear();
    View(1).setFocus();
    // Row 0 is still current in the tags from the loop above, so the key moves to row 1, and a
    // move by keyboard is reported once.
    QTest::keyClick(&View(1), Qt::Key_Down);
    EXPECT_EQ(recorder->clicked, std::vector<QString>{IdAt(Section(1), 1)});
}

TEST_F(TreeViewPageTest, ActivationThroughTheModelSelectsWithoutReportingAClick)
{
    Section(1).ActivateItem(tags[1].id, false);
    int const row = Section(1).FindItemWithData(tags[1].id);
    EXPECT_EQ(View(1).currentIndex().row(), row);
    // The view follows the model here, and that change must stay silent; otherwise selecting an
    // item from code would look like a user's click.
    EXPECT_TRUE(recorder->clicked.empty());

    View(0).setCurrentIndex(Section(0).index(0));
    // Setting the current row through the view may be reported, so the record is emptied before
    // the step under test.
    recorder->clicked.clear();
    Section(0).Deactivate();
    EXPECT_FALSE(View(0).currentIndex().isValid());
    EXPECT_TRUE(View(0).selectionModel()->selectedIndexes().isEmpty());
    // Deactivating one section leaves the current row of another alone.
    EXPECT_EQ(View(1).currentIndex().row(), row);
    EXPECT_TRUE(recorder->clicked.empty());
}

TEST_F(TreeViewPageTest, PhotosDroppedOnATagAreTaggedThroughTheController)
{
    DataModels const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    int const row = Section(1).FindItemWithData(tags[2].id);
    QMimeData data;
    data.setData(ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS,
                 ModelMimeDataConstant::ListToStr({photos[0].id, photos[1].id}).toUtf8());
    // A row carried by the drag itself is never trusted: the row under the drop point counts.
    data.setData(ModelMimeDataConstant::MODEL_TREE_UNDER_MOUSE_ITEM_INDEX, "0");
    Drop(1, Centre(1, row), &data);
    EXPECT_EQ(TagsOf(photos[0].id), std::vector<QString>{tags[2].id});
    EXPECT_EQ(TagsOf(photos[1].id), std::vector<QString>{tags[2].id});
}

// One drop that must change nothing; the fields say where it lands and what it carries.
struct RefusedDrop {
    char const* name;
    bool belowLastRow;
    // Left out of the drag when empty, so that photo ids alone are dropped.
    QByteArray treeRow;
    // When false, the drag carries an id that the catalogue does not hold.
    bool knownIds;
};

class TreeViewPageRefusedDropTest : public TreeViewPageTest, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(TreeViewPageRefusedDropTest, TagsNothingAndKeepsTheOrder)
{
    DataModel const photo = AddPhotos({Photo("a.jpg")}).front();
    auto const order = Ids(Section(1));
    QMimeData data;
    data.setData(ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS, GetParam().knownIds ? photo.id.toUtf8() : "forged");
    // The row goes beside the photo ids. With known ids and a row such as "first" or "999" still
    // nothing is tagged, so a bad tree row does not fall back to tagging the photos.
    if (!GetParam().treeRow.isEmpty())
        data.setData(ModelMimeDataConstant::MODEL_TREE_ITEM_INDEX, GetParam().treeRow);
    int const last = Section(1).rowCount() - 1;
    QRect const lastRect = View(1).visualRect(Section(1).index(last));
    // Five pixels under the last row, where the list has no item.
    QPoint const at = GetParam().belowLastRow ? QPoint(lastRect.center().x(), lastRect.bottom() + 5) : Centre(1, 0);
    // A point outside the viewport would be no drop on the list at all, and the test would pass
    // without proving anything.
    ASSERT_LT(at.y(), View(1).viewport()->height());
    Drop(1, at, &data);
    EXPECT_TRUE(TagsOf(photo.id).empty());
    EXPECT_EQ(Ids(Section(1)), order);
}

INSTANTIATE_TEST_SUITE_P(TreeViewPage, TreeViewPageRefusedDropTest,
                         ::testing::Values(RefusedDrop{"BelowTheLastRow", true, {}, true},
                                           RefusedDrop{"TextRow", false, "first", true},
                                           RefusedDrop{"RowPastTheEnd", false, "999", true},
                                           RefusedDrop{"UnknownIds", false, {}, false}),
                         [](auto const& info) { return std::string(info.param.name); });

// A source that moves what it drags deletes its own copy when the drop is accepted.
TEST_F(TreeViewPageTest, FilesDraggedFromOutsideAreNotTakenAsMoved)
{
    auto const order = Ids(Section(1));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_dir.File("photos/a.jpg"))});
    EXPECT_FALSE(Drop(1, Centre(1, 0), &data));
    EXPECT_EQ(Ids(Section(1)), order);
}

TEST_F(TreeViewPageTest, RightClickOpensTheTagMenuOnlyAndKeepsTheCurrentRow)
{
    std::vector<QStringList> menus;
    // The provider is asked in place of a user at an open menu. It notes the texts of each menu,
    // and its null answer means that no action was chosen.
    ListViewWithCustomHandleEvents::SetMenuAnswerProvider([&menus](QMenu const& menu) -> QAction* {
        QStringList texts;
        for (auto* action : menu.actions())
            texts << action->text();
        menus.push_back(texts);
        return nullptr;
    });
    Section(1).ActivateItem(tags[0].id, false);
    int const current = View(1).currentIndex().row();
    // Picks a row other than the current one, so that a right click which moved the current row
    // would be noticed.
    RightClick(1, current == 0 ? 1 : 0);
    ASSERT_EQ(menus.size(), 1u);
    // The order counts as well: other tests take Delete as the first action and Rename as the
    // second.
    EXPECT_EQ(menus[0], (QStringList{"Delete", "Rename", "Set icon"}));
    EXPECT_EQ(View(1).currentIndex().row(), current);
    EXPECT_TRUE(recorder->clicked.empty());

    RightClick(0, 0);
    // The gallery opens no menu, so the count stays at one.
    EXPECT_EQ(menus.size(), 1u);
}

TEST_F(TreeViewPageTest, AMenuActionActsOnTheItemItOpenedOnWhenTheSectionMovesMeanwhile)
{
    int const row = Section(1).FindItemWithData(tags[1].id);
    ListViewWithCustomHandleEvents::SetMenuAnswerProvider([this](QMenu const& menu) -> QAction* {
        // Moves the rows while the menu is open. With the four tags, Delta, Gamma, Beta, Alpha
        // becomes Beta, Alpha, Delta, Gamma, so the row where the menu opened now holds Delta. An
        // action that remembered the row number would delete the wrong tag.
        Section(1).MoveRow(0, Section(1).rowCount());
        Section(1).MoveRow(0, Section(1).rowCount());
        return menu.actions().front();
    });
    RightClick(1, row);
    // A deleted tag has a status other than 0; the loop below checks that its neighbours kept
    // theirs.
    EXPECT_NE(Status(tags[1].id), 0);
    for (int other : {0, 2, 3})
        EXPECT_EQ(Status(tags[static_cast<size_t>(other)].id), 0) << other;
}

// A name typed into the editor of "Beta", the name expected in the catalogue afterwards, and
// whether the refusal tip comes up.
struct RenameCase {
    char const* name;
    QString typed;
    QString stored;
    bool refused;
};

class TreeViewPageRenameTest : public TreeViewPageTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(TreeViewPageRenameTest, TheRenameActionOpensTheEditorAndCommitsOrRefuses)
{
    ListViewWithCustomHandleEvents::SetMenuAnswerProvider(
        [](QMenu const& menu) -> QAction* { return menu.actions().at(1); });
    RightClick(1, Section(1).FindItemWithData(tags[1].id));
    // The editor is a child of the viewport and exists as soon as the menu action has run.
    auto* editor = View(1).viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "Beta");
    editor->setText(GetParam().typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // The tip is created by the code under test, so it is searched for by its text among the
    // top-level widgets.
    auto const tipShown = [] {
        for (auto* widget : QApplication::topLevelWidgets()) {
            auto* tip = qobject_cast<ToolTipWidget*>(widget);
            if (tip && tip->text() == "Tag with this name already exists!")
                return true;
        }
        return false;
    };
    // The editor closes and the refusal tip comes up from the event loop: wait for the outcome.
    bool const settled = QTest::qWaitFor(
        [&] {
            // All three conditions have to hold together. For "Unchanged" and "Empty" the name and
            // the missing tip are right from the start, so the closing of the editor is what shows
            // that the key was handled.
            return source->GetData(tags[1].id).name == GetParam().stored && tipShown() == GetParam().refused &&
                   View(1).viewport()->findChild<QLineEdit*>() == nullptr;
        },
        10000);
    EXPECT_TRUE(settled);
    // Checked again one by one, so that a failed wait tells which part was wrong.
    EXPECT_EQ(source->GetData(tags[1].id).name, GetParam().stored);
    EXPECT_EQ(tipShown(), GetParam().refused);
}

// "Gamma" belongs to another tag and is refused with a tip. Entering the tag's own name or an
// empty one keeps "Beta" without a tip.
INSTANTIATE_TEST_SUITE_P(TreeViewPage, TreeViewPageRenameTest,
                         ::testing::Values(RenameCase{"NewName", "Omega", "Omega", false},
                                           RenameCase{"AnotherTagsName", "Gamma", "Beta", true},
                                           RenameCase{"Unchanged", "Beta", "Beta", false},
                                           RenameCase{"Empty", "", "Beta", false}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(TreeViewPageTest, AReloadUnderAnOpenEditorRenamesNoItem)
{
    std::vector<QString> names;
    for (auto const& tag : tags)
        names.push_back(tag.name);
    View(1).edit(Section(1).index(Section(1).FindItemWithData(tags[1].id)));
    // A guarded pointer, because the reload below may delete the editor.
    QPointer<QLineEdit> editor = View(1).viewport()->findChild<QLineEdit*>();
    ASSERT_FALSE(editor.isNull());
    // Taking row 0 away shifts Beta from row 2 to row 1, so an editor bound to its old row would
    // now stand over another tag.
    Section(1).MoveRow(0, Section(1).rowCount());
    Section(1).Setup();
    // The reload may close the editor or leave it open. Either is accepted, as long as text
    // entered afterwards reaches no tag.
    if (editor) {
        editor->setText("Omega");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    for (size_t tag = 0; tag < tags.size(); ++tag)
        EXPECT_EQ(source->GetData(tags[tag].id).name, names[tag]) << tag;
}

// A row painted as the list paints it, on black, in a font without smoothing, whose pixels take
// the style's colours exactly.
QImage PaintedRow(QAbstractItemDelegate const& delegate, QModelIndex const& index, QStyle::State state)
{
    // The width repeats PropertyItemWidth of the style, so the row is laid out as it is in the
    // list.
    QImage image(240, ROW_HEIGHT, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(14);
    painter.setFont(font);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = state | QStyle::State_Enabled;
    delegate.paint(&painter, option, index);
    // Painting has to be finished before the image is handed out.
    painter.end();
    return image;
}

// Which of the style's colours a row is painted with.
std::set<QRgb> Colours(QAbstractItemDelegate const& delegate, QModelIndex const& index, QStyle::State state)
{
    QImage const image = PaintedRow(delegate, index, state);
    // Exact comparison works because the text is drawn without smoothing; blended edge pixels
    // would add shades that the style does not name.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

TEST_F(TreeViewPageTest, ARowUnderItsEditorIsPaintedWithoutItsNameUntilTheEditorCloses)
{
    QModelIndex const row = Section(1).index(Section(1).FindItemWithData(tags[1].id));
    // White is the background of edit mode and lime the normal text colour in TREE_STYLE.
    QColor const edit("white");
    QColor const text("lime");
    View(1).edit(row);
    auto* editor = View(1).viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    auto colours = Colours(*View(1).itemDelegate(), row, QStyle::State_None);
    EXPECT_EQ(colours.count(edit.rgb()), 1u);
    // With the text painted under the editor, the old name would show around what is being typed.
    EXPECT_EQ(colours.count(text.rgb()), 0u);

    // Escape drops the edit, so the name in the catalogue stays as it was; the event loop then
    // finishes the closing.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    colours = Colours(*View(1).itemDelegate(), row, QStyle::State_None);
    EXPECT_EQ(colours.count(edit.rgb()), 0u);
    EXPECT_EQ(colours.count(text.rgb()), 1u);
    EXPECT_EQ(source->GetData(tags[1].id).name, "Beta");
}

TEST_F(TreeViewPageTest, ALanguageChangeReloadsTheTagNames)
{
    // The name is changed in the catalogue directly, so the model can learn of it only by
    // reloading.
    source->UdpateDataName({{tags[0].id, "Alpha again"}});
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&View(1), &change);
    int const row = Section(1).FindItemWithData(tags[0].id);
    EXPECT_EQ(Section(1).index(row).data(TreeRoleItem).value<IItemModelTree::Ptr>()->GetData()->name, "Alpha again");
}

TEST_F(TreeViewPageTest, ChildrenCountsArriveForTheGalleryRows)
{
    DataModels const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg"), Photo("c.jpg")});
    AddAlbum("Trip", {photos[0].id});
    // Loads the rows again after photos and album were added, so the counts are asked for with the
    // final content.
    Section(0).Setup();
    ModelTree& gallery = Section(0);
    // Compares each row with the catalogue's own count. It is polled, because the counts come in
    // one after another.
    auto const allCounted = [&gallery, this] {
        for (int row = 0; row < gallery.rowCount(); ++row) {
            QString const id = IdAt(gallery, row);
            if (gallery.index(row).data(TreeRoleChildrenCount).toInt() != source->GetChildrenCount(id))
                return false;
        }
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(allCounted, ANSWER_WAIT_MS));
    int const allPhotos = gallery.FindItemWithData(SystemID::AllPhotos);
    ASSERT_GE(allPhotos, 0);
    // The photo that is also in the album is counted once.
    EXPECT_EQ(gallery.index(allPhotos).data(TreeRoleChildrenCount).toInt(), 3);

    AddPhotos({Photo("d.jpg")});
    // Asks for the count of this row again, which then has to go from 3 to 4 through the event
    // loop.
    gallery.UpdateItem(SystemID::AllPhotos);
    EXPECT_TRUE(
        QTest::qWaitFor([&gallery,
                         allPhotos] { return gallery.index(allPhotos).data(TreeRoleChildrenCount).toInt() == 4; },
                        ANSWER_WAIT_MS));
}

struct PaintCase {
    char const* name;
    QStyle::State state;
    // A selector and not a model row: 0 stands for the row of all photos, any other value for the
    // favourites.
    int row;
    QColor text;
    // An invalid colour means that no number may be painted.
    QColor number;
};

// Paints one gallery row as the list does and tells which of the style's colours it used.
class TreeDelegatePaintTest : public TreeViewPageTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(TreeDelegatePaintTest, UsesTheColoursOfTheRowState)
{
    ModelTree& gallery = Section(0);
    int const favourites = gallery.FindItemWithData(SystemID::Favorites);
    int const allPhotos = gallery.FindItemWithData(SystemID::AllPhotos);
    // One photo makes the count positive; the test waits for it, so that there is a number to
    // paint.
    AddPhotos({Photo("a.jpg")});
    gallery.UpdateItem(SystemID::AllPhotos);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gallery.index(allPhotos).data(TreeRoleChildrenCount).toInt() > 0; },
                                ANSWER_WAIT_MS));
    int const row = GetParam().row == 0 ? allPhotos : favourites;
    auto const colours = Colours(*View(0).itemDelegate(), gallery.index(row), GetParam().state);
    EXPECT_EQ(colours.count(GetParam().text.rgb()), 1u);
    bool const expectNumber = GetParam().number.isValid();
    // Each of the three number colours is checked, so a number painted in the colour of another
    // state fails too. The colours form a set, hence 1 or 0.
    for (QColor const& number : {QColor("red"), QColor("magenta"), QColor("blue")})
        EXPECT_EQ(colours.count(number.rgb()), expectNumber && number == GetParam().number ? 1u : 0u)
            << number.name().toStdString();
}

// Selection wins over hovering when a row has both states. The favourites row is painted without a
// number.
INSTANTIATE_TEST_SUITE_P(
    TreeViewPage, TreeDelegatePaintTest,
    ::testing::Values(PaintCase{"Normal", QStyle::State_None, 0, QColor("lime"), QColor("red")},
                      PaintCase{"Hovered", QStyle::State_MouseOver, 0, QColor("yellow"), QColor("magenta")},
                      PaintCase{"SelectedUnderTheMouse", QStyle::State_Selected | QStyle::State_MouseOver, 0,
                                QColor("cyan"), QColor("blue")},
                      PaintCase{"CountNotShown", QStyle::State_None, 1, QColor("lime"), QColor()}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(TreeViewPageTest, ALongNameEndsInAnEllipsisInsideTheRowAndShowsWholeInItsTip)
{
    QString const longName = "Places we would like to see again, and again, and once more";
    DataModel const tag =
        m_controller->OnCreateNewTag(LaunchMode::Dialog, NewId(), longName, ":/BriskenUI/IconTag/art/%1.png");
    // Loads the section again, so that the tag just created has its row.
    Section(1).Setup();
    QModelIndex const row = Section(1).index(Section(1).FindItemWithData(tag.id));
    ASSERT_TRUE(row.isValid());

    // The painted name stops short of the row's end, where the count would stand.
    QImage const image = PaintedRow(*View(1).itemDelegate(), row, QStyle::State_None);
    // The x position of the last pixel in the text colour; -1 remains if no text was painted.
    int rightmost = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == QColor("lime").rgb())
                rightmost = std::max(rightmost, x);
    // In a row of 240 pixels the text has to end between 120 and 228: far enough to show that the
    // name was drawn, yet short of the edge.
    EXPECT_GT(rightmost, image.width() / 2);
    EXPECT_LT(rightmost, image.width() - 12);

    // Its tip holds the whole name; a name that fits has no tip of its own.
    auto const tipOf = [this](QModelIndex const& index) {
        // Clears the previous tip first, so that its text cannot be taken for the answer to this
        // request.
        QToolTip::hideText();
        QStyleOptionViewItem option;
        option.initFrom(View(1).viewport());
        option.rect = View(1).visualRect(index);
        QPoint const at = option.rect.center();
        QHelpEvent help(QEvent::ToolTip, at, View(1).viewport()->mapToGlobal(at));
        // The delegate's return value tells whether it showed a tip; without one the result is an
        // empty string.
        bool const shown = View(1).itemDelegate()->helpEvent(&help, &View(1), option, index);
        return shown ? QToolTip::text().toStdString() : std::string();
    };
    EXPECT_EQ(tipOf(row), longName.toStdString());
    EXPECT_EQ(tipOf(Section(1).index(Section(1).FindItemWithData(tags[0].id))), std::string());
    QToolTip::hideText();
}

TEST(ListViewWithCustomHandleEventsTest, AFixedHeightReplacesTheEarlierOne)
{
    TestUIController ui;
    ListViewWithCustomHandleEvents view(ui, nullptr);
    // The height rule selects the list by this name, so the name is set before the first
    // SetFixedSize.
    view.setObjectName("treeViewX");
    view.setStyleSheet("QListView { border: none; }");
    view.SetFixedSize(120);
    view.SetFixedSize(90);
    QString const sheet = view.styleSheet();
    EXPECT_TRUE(sheet.startsWith("QListView { border: none; }"));
    // The rule for 120 has to be gone: the style sheet keeps its own text in front and holds a
    // single height rule, the one for 90.
    EXPECT_EQ(sheet.count("min-height"), 1);
    EXPECT_TRUE(
        sheet.contains("Kelvor--Brisken--TreeViewPage QListView#treeViewX { min-height: 90px; max-height: 90px; }"));
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "TreeViewPageTest.moc"
