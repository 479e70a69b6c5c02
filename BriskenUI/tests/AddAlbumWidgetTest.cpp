/*
 * Tests the album name panel by typing a name, clicking its buttons and counting the signals it
 * emits. AlbumNames takes the controller's place on the bus and answers whether a name is taken.
 * The clicks are handled before mouseClick returns, so the tests check the results without
 * waiting. The bus is reset around each test, so a test without an AlbumNames object has nobody to
 * answer.
 */
#include "BriskenUI/UI/Panels/AddAlbumWidget.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "QuietShow.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// The controller's side of the album-name check: the names of the albums that exist.
class AlbumNames : public QObject {
    Q_OBJECT
public:
    // Registers for the name check at once, so it has to exist before the panel's OK button is
    // clicked.
    explicit AlbumNames(QStringList names) : m_names(std::move(names))
    {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES, this,
                                                 SLOT(OnCheck(bool&, const std::vector<QString>&, const QPoint&)),
                                                 false);
    }
    // Counts the questions, so that a test can tell "asked and free" from "not asked at all".
    int asked = 0;
public slots:
    void OnCheck(bool& isContains, std::vector<QString> const& names, QPoint const&)
    {
        ++asked;
        // Compares whole names with regard to case, and a question with more than one name counts
        // as not taken.
        isContains = names.size() == 1 && m_names.contains(names.front());
    }

private:
    QStringList m_names;
};

class AddAlbumWidgetTest : public testing::Test {
protected:
    void SetUp() override { Util::ObjectsConnector::Reset(); }
    void TearDown() override { Util::ObjectsConnector::Reset(); }

    // Goes through the panel's own field and OK button, found by object name, as a user would.
    static void Enter(AddAlbumWidget& widget, QString const& name)
    {
        auto* field = widget.findChild<QLineEdit*>("inputNameLineEdit");
        field->setText(name);
        QTest::mouseClick(widget.findChild<QToolButton*>("okButton"), Qt::LeftButton);
    }
};

struct NameCase {
    char const* entered;
    bool created;
};

class AddAlbumNameTest : public AddAlbumWidgetTest, public testing::WithParamInterface<NameCase> {};

TEST_P(AddAlbumNameTest, ATakenNameCreatesNothing)
{
    AlbumNames albums({"Sea", "Alps"});
    AddAlbumWidget widget(nullptr);
    QuietShow(widget);
    QSignalSpy created(&widget, &AddAlbumWidget::createAlbum);
    Enter(widget, GetParam().entered);
    // The panel asks exactly once, whether the name turns out to be taken or free.
    EXPECT_EQ(albums.asked, 1);
    // An assertion, because the next check reads the first recorded signal, which must exist.
    ASSERT_EQ(created.count(), GetParam().created ? 1 : 0);
    if (GetParam().created) {
        EXPECT_EQ(created.at(0).at(0).toString(), GetParam().entered);
    }
}

// "Sea" is taken. "Sea 2" only begins like a taken name and "alps" differs from "Alps" in case, so
// both are created.
INSTANTIATE_TEST_SUITE_P(Names, AddAlbumNameTest,
                         testing::Values(NameCase{"Sea", false}, NameCase{"Sea 2", true}, NameCase{"alps", true}));

// No AlbumNames object exists here, so the question gets no answer and the panel goes on to create
// the album.
TEST_F(AddAlbumWidgetTest, WithoutACheckerTheNameIsTaken)
{
    AddAlbumWidget widget(nullptr);
    QuietShow(widget);
    QSignalSpy created(&widget, &AddAlbumWidget::createAlbum);
    Enter(widget, "Sea");
    EXPECT_EQ(created.count(), 1);
}

// Cancel emits its own signal once, creates nothing and does not even ask about the name.
TEST_F(AddAlbumWidgetTest, CancelOnlyCancels)
{
    AlbumNames albums({});
    AddAlbumWidget widget(nullptr);
    QuietShow(widget);
    QSignalSpy created(&widget, &AddAlbumWidget::createAlbum);
    QSignalSpy cancelled(&widget, &AddAlbumWidget::cancelCreateAlbum);
    QTest::mouseClick(widget.findChild<QToolButton*>("cancelButton"), Qt::LeftButton);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(albums.asked, 0);
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "AddAlbumWidgetTest.moc"
