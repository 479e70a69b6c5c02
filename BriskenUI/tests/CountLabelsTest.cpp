/*
 * Checks the text of two labels, one built from a template and a count, the other from the archive
 * duration in the settings. The count label gets its number by calls, while the duration label
 * reads the setting when it is built and afterwards follows a signal on the ObjectsConnector bus.
 * Both must also build their text again when the language changes, which takes a turn of the event
 * loop.
 */
#include "BriskenUI/UI/Labels/LabelWithCount.h"
#include "BriskenUI/UI/Labels/LabelWithStorageDuration.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "ContextTranslator.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "TestSupport/TempDir.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

QString const COUNT_CONTEXT = "Kelvor::Brisken::LabelWithCount";
QString const DURATION_CONTEXT = "Kelvor::Brisken::LabelWithStorageDuration";

struct CountCase {
    int count;
    char const* shown;
};

class LabelWithCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(LabelWithCountTest, ShowsTheCountWithTheWordItNeeds)
{
    // The first text stands for a count of 0; otherwise %1 takes the number and %2 the word.
    LabelWithCount label("Nothing selected", "Selected: %1 %2", 0, nullptr);
    label.SetCountedEntityName({"photo", "photos"});
    label.UpdateCount(GetParam().count);
    EXPECT_EQ(label.text(), GetParam().shown);
}

// Of these counts only 1 takes the singular: 3 and also -2 take the plural, and -2 is not treated
// as nothing selected.
INSTANTIATE_TEST_SUITE_P(Counts, LabelWithCountTest,
                         testing::Values(CountCase{0, "Nothing selected"}, CountCase{1, "Selected: 1 photo"},
                                         CountCase{3, "Selected: 3 photos"}, CountCase{-2, "Selected: -2 photos"}));

TEST(LabelWithCountLifeTest, ANewWordWaitsForTheNextCount)
{
    LabelWithCount label("", "Selected: %1 %2", 2, nullptr);
    label.SetCountedEntityName({"album", "albums"});
    label.UpdateCount(2);
    // Setting the word stores it but leaves the shown text alone, so the label still says albums
    // until UpdateCount runs, even with an unchanged count of 2.
    label.SetCountedEntityName({"photo", "photos"});
    EXPECT_EQ(label.text(), "Selected: 2 albums");
    EXPECT_EQ(label.GetCountedEntityName().second, "photos");
    label.UpdateCount(2);
    EXPECT_EQ(label.text(), "Selected: 2 photos");
}

TEST(LabelWithCountLifeTest, ALanguageChangeBuildsTheTextAgain)
{
    // No UpdateCount follows, so the 4 in the rebuilt text has to be the one the constructor was
    // given.
    LabelWithCount label("Nothing selected", "Selected: %1", 4, nullptr);
    ContextTranslator language({COUNT_CONTEXT});
    QApplication::processEvents();
    EXPECT_EQ(label.text(), ContextTranslator::Of(COUNT_CONTEXT, "Selected: ").append("4"));
}

class LabelWithStorageDurationTest : public testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        // Each test gets a settings file in its own folder, so a duration written by one cannot
        // change the default seen by another.
        App::Application::SetSettingsManager(App::SettingsManager::Create(m_dir.File("settings.ini")));
    }
    void TearDown() override
    {
        App::Application::SetSettingsManager(nullptr);
        Util::ObjectsConnector::Reset();
    }
    void SetDays(int days) { App::Application::GetSettingsManager()->Write(SystemID::ArchiveStorageDuration, days); }

    TestSupport::TempDir m_dir;
};

TEST_F(LabelWithStorageDurationTest, ReadsThePreferenceWithItsPluralForm)
{
    struct {
        int days;
        char const* shown;
    } const cases[] = {{1, "Photo archived for 1 day"},
                       {14, "Photo archived for 14 days"},
                       {0, "Photo archived for Expired"}};
    for (auto const& c : cases) {
        SetDays(c.days);
        LabelWithStorageDuration label;
        EXPECT_EQ(label.text(), c.shown) << c.days;
    }
}

TEST_F(LabelWithStorageDurationTest, DefaultsToThirtyDays)
{
    LabelWithStorageDuration label;
    EXPECT_EQ(label.text(), "Photo archived for 30 days");
}

// The preference dialog's side of the channel.
class DurationDialog : public QObject {
    Q_OBJECT
public:
    DurationDialog()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::ARCHIVE_STORAGE_DURATION_CHANGED, this,
                                                SIGNAL(changed(int, int)), false);
    }
signals:
    void changed(int oldDays, int newDays);
};

TEST_F(LabelWithStorageDurationTest, FollowsThePreferenceAndTheLanguage)
{
    SetDays(30);
    LabelWithStorageDuration label;
    DurationDialog dialog;
    // The setting still holds 30, so the 7 comes from the signal's second argument; the label must
    // also keep it for the language change below.
    emit dialog.changed(30, 7);
    EXPECT_EQ(label.text(), "Photo archived for 7 days");

    ContextTranslator language({DURATION_CONTEXT});
    QApplication::processEvents();
    EXPECT_EQ(label.text(), ContextTranslator::Of(DURATION_CONTEXT, "Photo archived for %1").replace("%1", "7 days"));
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "CountLabelsTest.moc"
