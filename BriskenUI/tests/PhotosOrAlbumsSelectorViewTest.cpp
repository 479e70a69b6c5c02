/*
 * Checks how the photos-or-albums chooser turns its current entry and mouse clicks into
 * ForceSetPreviewModel events. A fake factory hands the view a small list model and remembers what
 * it was asked for, while EventLog listens on the notify channel. The log must be registered
 * before the view is made, because making it can already raise an event.
 */
#include "BriskenUI/UI/Workspace/PhotosOrAlbumsSelectorView.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelPhotosOrAlbumsSelector.h"

#include "Oskelt/ObjectsConnector.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include "QuietShow.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

using Roles = ModelPhotosOrAlbumsSelector;

// The chooser's contract: the current row on the root index, each entry's item id.
class ChooserModel : public QAbstractListModel {
public:
    ChooserModel(QStringList ids, int current) : m_ids(std::move(ids)), m_current(current) {}
    // The list is flat: only the root has rows, and an entry has no children.
    int rowCount(QModelIndex const& parent) const override { return parent.isValid() ? 0 : m_ids.size(); }
    QVariant data(QModelIndex const& index, int role) const override
    {
        // Answered before the validity check, because the current row is asked for on the root
        // index, which is invalid. Below that check the view would get an empty value.
        if (role == Roles::RoleSelectedRow)
            return m_current;
        if (!index.isValid())
            return {};
        if (role == Roles::RoleId)
            return m_ids.at(index.row());
        if (role == Qt::DisplayRole)
            return QString("entry %1").arg(index.row());
        return {};
    }

private:
    QStringList m_ids;
    int m_current;
};

// Makes the chooser, and keeps it as the model factory does.
class ChooserFactory : public IModelFactory {
public:
    ChooserFactory(QStringList ids, int current) : m_ids(std::move(ids)), m_current(current) {}
    std::vector<QAbstractListModel*> CreateModel(ModelType type, Initialaizer const& init) override
    {
        if (type != PhotosOrAlbumsSelector)
            return {};
        asked = init;
        // The factory owns the model and the caller gets a bare pointer. A second call destroys
        // the previous model.
        made = std::make_unique<ChooserModel>(m_ids, m_current);
        return {made.get()};
    }
    std::unique_ptr<ChooserModel> made;
    Initialaizer asked;

private:
    QStringList m_ids;
    int m_current;
};

// The state machine's side of the notify channel.
class EventLog : public QObject {
    Q_OBJECT
public:
    EventLog()
    {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                                 SLOT(OnNotify(BriskenEvent&)), false);
    }
    std::vector<std::pair<int, QString>> events;
public slots:
    void OnNotify(BriskenEvent& event)
    {
        // Copies the type and id out, since the event is only borrowed for the length of the call.
        events.emplace_back(event.GetType(), event.GetStringValue(BriskenEvent::KEY_ID));
    }
};

class PhotosOrAlbumsSelectorViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first; done after the log is made, it would drop the log's own
        // registration.
        Util::ObjectsConnector::Reset();
        log = std::make_unique<EventLog>();
    }
    void TearDown() override { Util::ObjectsConnector::Reset(); }

    // The caller owns the view, but the factory owns its model, so tests declare the factory first
    // and it outlives the view. Sizing, showing and processing events give the rows the geometry
    // that CentreOf needs.
    std::unique_ptr<PhotosOrAlbumsSelectorView> Make(ChooserFactory& factory)
    {
        auto view = std::make_unique<PhotosOrAlbumsSelectorView>(nullptr, &factory, "tag", "second", nullptr);
        view->resize(660, 79);
        QuietShow(*view);
        QApplication::processEvents();
        return view;
    }
    static QListView* List(QWidget& view) { return view.findChild<QListView*>("buttonsView"); }
    // The point is in viewport coordinates, so mouse events must be sent to the list's viewport
    // and not to the view.
    static QPoint CentreOf(QWidget& view, int row)
    {
        return List(view)->visualRect(List(view)->model()->index(row, 0)).center();
    }

    std::unique_ptr<EventLog> log;
};

TEST_F(PhotosOrAlbumsSelectorViewTest, TheCurrentEntryIsShownBeforeTheViewIsBuilt)
{
    ChooserFactory factory({"photos", "albums"}, 0);
    auto view = Make(factory);
    // Exactly one event is expected from making the view, and it carries the id of row 0.
    ASSERT_EQ(log->events.size(), 1u);
    EXPECT_EQ(log->events[0], std::make_pair(int(BriskenEvent::ForceSetPreviewModel), QString("photos")));
    EXPECT_EQ(factory.asked.id, "tag");
    EXPECT_EQ(factory.asked.secondId, "second");
    EXPECT_EQ(static_cast<int>(factory.asked.state), -2);
}

TEST_F(PhotosOrAlbumsSelectorViewTest, NoCurrentEntryRaisesNothing)
{
    // A current row of -1 means no entry is chosen, so there is no id to announce.
    ChooserFactory factory({"photos", "albums"}, -1);
    auto view = Make(factory);
    EXPECT_TRUE(log->events.empty());
    EXPECT_FALSE(List(*view)->currentIndex().isValid());
}

TEST_F(PhotosOrAlbumsSelectorViewTest, OnlyALeftClickOnAnotherEntryChooses)
{
    ChooserFactory factory({"photos", "albums"}, 0);
    auto view = Make(factory);
    QWidget* viewport = List(*view)->viewport();
    // Tries a right press and a right double click, each with its release, on the entry that is
    // not current. Neither may choose it.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        QMouseEvent right(type, CentreOf(*view, 1), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &right);
        QMouseEvent release(QEvent::MouseButtonRelease, CentreOf(*view, 1), Qt::RightButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }
    // A left click on the current row adds nothing either; the one event in the log dates from
    // making the view. Only the click on row 1 brings a second.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, CentreOf(*view, 0));
    EXPECT_EQ(log->events.size(), 1u);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, CentreOf(*view, 1));
    ASSERT_EQ(log->events.size(), 2u);
    EXPECT_EQ(log->events[1].second, "albums");
}

TEST_F(PhotosOrAlbumsSelectorViewTest, AModelTheFactoryReplacesLeavesTheViewSafe)
{
    ChooserFactory factory({"photos", "albums"}, 0);
    auto view = Make(factory);
    // A QPointer turns null when its object is deleted, which proves that the model is gone while
    // the view still shows.
    QPointer<QAbstractItemModel> first = factory.made.get();
    factory.made.reset();
    EXPECT_TRUE(first.isNull());
    // A fixed point is used because there are no longer any rows whose centre could be asked for.
    QTest::mouseClick(List(*view)->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The view is destroyed before the count is checked, so an event raised by its destructor
    // would be caught too.
    view.reset();
    EXPECT_EQ(log->events.size(), 1u);
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "PhotosOrAlbumsSelectorViewTest.moc"
