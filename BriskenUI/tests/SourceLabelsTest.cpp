/*
 * Builds labels that cut their text to the width of a widget and checks what makes them refresh: a
 * resize of that widget, a rename sent over the objects connector, a language change, or the
 * update signal of a text source. The fixture's panel is the parent of the labels and, except in
 * the last test, the widget whose width they follow. The connector is static state, so it is reset
 * around each test, and Names has to be built after that reset because it registers itself in its
 * constructor.
 */
#include "BriskenUI/UI/Labels/LabelWithTextSource.h"
#include "BriskenUI/UI/Labels/LabelWithTranslatableText.h"

#include "BriskenUI/Engine/Application/IDataInfoProvider.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Labels/Shortener.h"
#include "BriskenUI/UI/Labels/SimpleTextSource.h"

#include "ContextTranslator.h"
#include "QuietShow.h"

#include "Oskelt/ObjectsConnector.h"

#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <map>

namespace Kelvor::Brisken::Test {
namespace {

// The catalogue's names, and the controller's announcement of a rename.
class Names : public QObject, public IDataInfoProvider {
    Q_OBJECT
public:
    Names()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::DATA_WAS_RENAMED, this, SIGNAL(renamed()), false);
    }
    // An unknown id makes at() throw, so a label that asks for anything but a name in the map
    // fails the test.
    QString GetDataName(QString const& id) const override { return names.at(id); }
    int GetDataType(QString const&) const override { return 2; }
    int GetDataCountElement(QString const&) const override { return 0; }
    bool IsTag(QString const&) const override { return false; }
    void Rename(QString const& id, QString const& name)
    {
        // Stored before the signal goes out: renamed() carries neither id nor name, so a listener
        // has to ask for the name again and must find the new one.
        names[id] = name;
        emit renamed();
    }
    std::map<QString, QString> names{{"a1", "Summer"}};
signals:
    void renamed();
};

class SourceLabelsTest : public testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        panel.resize(600, 40);
        QuietShow(panel);
    }
    // Runs after the test body's locals, the labels and Names among them, have been destroyed.
    void TearDown() override { Util::ObjectsConnector::Reset(); }
    std::unique_ptr<IShortener> Shortening() { return std::make_unique<Shortener>(&panel); }

    // Outlives the labels, which are locals of the tests: they leave their parent before it is
    // destroyed, so it never deletes them itself.
    QWidget panel;
};

TEST_F(SourceLabelsTest, ALongTitleIsCutWithTheFullTitleAsTipAndFollowsTheTrackedWidth)
{
    Names names;
    QString const title = QString("A very long album title ").repeated(8).trimmed();
    // Set before the label is built, because its text is checked with no update in between.
    names.names["a1"] = title;
    LabelWithTranslatableText label(names, "a1", Shortening(), &panel);
    EXPECT_NE(label.text(), title);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
    EXPECT_EQ(label.toolTip(), title);
    // The width of the cut text, not of the label, so the later comparison shows that more of the
    // title fits.
    int const narrow = label.fontMetrics().horizontalAdvance(label.text());

    panel.resize(1800, 40);
    // No event loop turn lies between the resize and this check: the text must be cut anew during
    // the resize itself.
    EXPECT_GT(label.fontMetrics().horizontalAdvance(label.text()), narrow);
}

TEST_F(SourceLabelsTest, ARenameOnTheBusUpdatesTheTitle)
{
    Names names;
    LabelWithTranslatableText label(names, "a1", Shortening(), &panel);
    EXPECT_EQ(label.text(), "Summer");
    names.Rename("a1", "Summer <b>2021</b>");
    EXPECT_EQ(label.text(), "Summer <b>2021</b>");
    // As plain text the tags in the name are shown literally; Qt's automatic format could take
    // them for markup.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

TEST_F(SourceLabelsTest, ALanguageChangeTranslatesAFixedText)
{
    LabelWithTranslatableText label("All photos", "PanelTitles", Shortening(), &panel);
    EXPECT_EQ(label.text(), "All photos");
    ContextTranslator language({"PanelTitles"});
    // The language change reaches the label as an event, so the queue has to run before the text
    // is read again.
    QApplication::processEvents();
    EXPECT_EQ(label.text(), ContextTranslator::Of("PanelTitles", "All photos"));
}

TEST_F(SourceLabelsTest, ASourceLabelShowsItsFirstTextOnTheNextTurnAndFollowsTheSource)
{
    QString text = "first";
    SimpleTextSource source([&text] { return text; }, nullptr);
    LabelWithTextSource named(&source, "subTitleLabel", Shortening(), &panel);
    LabelWithTextSource unnamed(&source, Shortening(), &panel);
    EXPECT_EQ(named.objectName(), "subTitleLabel");
    EXPECT_TRUE(unnamed.objectName().isEmpty());
    // Nothing is shown right after construction; the first text arrives with the event loop turn
    // below. Later updates need no turn, as "second" shows.
    EXPECT_TRUE(named.text().isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(named.text(), "first");
    text = "second";
    emit source.update();
    EXPECT_EQ(unnamed.text(), "second");
}

// A label can outlive the widget whose width it follows (both wait for the event loop to delete them): it
// then shows its whole text.
TEST_F(SourceLabelsTest, ALabelWhoseTrackedWidgetHasGoneShowsTheWholeText)
{
    QString text = QString("A very long album title ").repeated(8).trimmed();
    SimpleTextSource source([&text] { return text; }, nullptr);
    // Has no parent and is not the label's parent, so it can be destroyed while the label lives
    // on.
    auto tracked = std::make_unique<QWidget>();
    tracked->resize(100, 40);
    LabelWithTextSource label(&source, std::make_unique<Shortener>(tracked.get()), &panel);
    emit source.update();
    EXPECT_NE(label.text(), text);
    tracked.reset();
    // A different text, so the last check passes only if the label took the new one, whole, after
    // its widget had gone.
    text = QString("Another long album title ").repeated(8).trimmed();
    emit source.update();
    EXPECT_EQ(label.text(), text);
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "SourceLabelsTest.moc"
