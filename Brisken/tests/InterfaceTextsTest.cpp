/*
 * Checks that the interface shows worded texts and visible icons. One test runs the real program
 * through its main screens and collects the faults it prints; the others work in this process,
 * translating keys through a LookAndFeelManager with a chosen locale or loading icons from the Qt
 * resources. Tables of cases pair a context and a key with the expected wording, with a count
 * where singular and plural differ. The locale has to be set before a text is looked up, since the
 * lookup goes through the application's installed translators.
 */
#include "Brisken/Engine/Application/Resources.h"

#include "BriskenUI/Engine/Application/NotificationGenerator.h"
#include "BriskenUI/UI/Notices/ProcessingInfoTipProvider.h"

#include "Quolm/LookAndFeelManager.h"

#include "DriverRun.h"

#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace Kelvor;

namespace {

// The real program on its main screens (all photos, places, albums, then all photos selected with the
// bar of batch commands) in English: the lines it prints
// for every visible label or button that shows a key ("KEYLIKE") or a button with neither text nor icon ("BARE").
QStringList DriveThroughTheMainScreens(QString* output)
{
    // Separate fresh folders keep the run away from the user's own catalogue and settings. They
    // live until this function returns, after the run's result has been read.
    TestSupport::TempDir data, config, runtime, photos;
    auto const run =
        Brisken::Testing::DriverRun::Of({"texts", photos.Path()}, data.Path(), config.Path(), runtime.Path());
    *output = QString::fromStdString(run.output);
    // A failed run comes back as a fault such as "exit 1", so it cannot pass for an empty list.
    // The output is stored before this point and is therefore available to the failure message.
    if (run.exitCode != 0)
        return {"exit " + QString::number(run.exitCode)};
    QStringList faults;
    // Other lines the program reports are skipped; a key may occur several times, and each
    // occurrence becomes its own fault.
    for (auto const& [key, value] : run.said)
        if (key == "KEYLIKE" || key == "BARE")
            faults << key + ' ' + value;
    return faults;
}

TEST(InterfaceTextsTest, TheMainScreensShowWordsAndIconsNeitherKeysNorEmptyButtons)
{
    QString output;
    QStringList const faults = DriveThroughTheMainScreens(&output);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString() << "\n" << output.toStdString();
    // These three markers show that the run reached the places, the batch bar and the viewer.
    // Without them, an empty fault list could come from a run that stopped early.
    EXPECT_TRUE(output.contains("STATE ViewAllPlaces")) << output.toStdString();
    EXPECT_TRUE(output.contains("BATCH_BAR shown")) << output.toStdString();
    EXPECT_TRUE(output.contains("VIEWER yes")) << output.toStdString();
}

// The context and the source together form the lookup key and must match the code's strings
// exactly; shown is the wording expected in UTF-8.
struct CatalogueCase {
    char const* locale;
    char const* context;
    char const* source;
    char const* shown;
};

// GoogleTest uses this to print a failing case. The expected wording is left out, since the
// comparison prints it anyway.
std::ostream& operator<<(std::ostream& out, CatalogueCase const& c)
{
    return out << c.locale << ' ' << c.context << ' ' << c.source;
}

class InterfaceCatalogueTest : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(InterfaceCatalogueTest, EachLanguageGivesItsWordingForTheKeys)
{
    Brisken::InitResources();
    CatalogueCase const& c = GetParam();
    App::LookAndFeelManager language(QString(), "ThemeName", {"Brisken", "BriskenUI"}, {});
    language.SetLocale(c.locale);
    // When no catalogue has the key, translate returns the source itself, so a missing entry shows
    // up as "AllPhotos" where "All photos" is expected.
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.shown));
}

// Odd spellings in the source column are the keys themselves; correcting one here alone would make
// its lookup miss. Wordings may reorder placeholders: with 5 and "photos", ": found %1 %2" reads
// ": found 5 photos", while its catalogue text ": %2 found: %1" reads ": photos found: 5".
INSTANTIATE_TEST_SUITE_P(
    Catalogues, InterfaceCatalogueTest,
    ::testing::Values(CatalogueCase{"en_US", "BriskenDataName", "AllPhotos", "All photos"},
                      CatalogueCase{"en_US", "BriskenDataName", "AllAlbums", "All albums"},
                      CatalogueCase{"en_US", "Kelvor::Brisken::EmptyDataWidget", "CreateAlbum", "Create album"},
                      CatalogueCase{"en_US", "Kelvor::Brisken::DemoWidget", "FirstStart_1", "Your catalogue"},
                      CatalogueCase{"en_US", "MainWindow", "File", "File"},
                      CatalogueCase{"ru_RU", "MainWindow", "File", "Файл"},
                      CatalogueCase{"ru_RU", "MainWindow", "Add files...", "Добавить файлы..."},
                      CatalogueCase{"ru_RU", "BriskenDataName", "AllPhotos", "Все фото"},
                      CatalogueCase{"ru_RU", "AllSelectWidget", "Select all", "Выбрать все"},
                      CatalogueCase{"ru_RU", "Kelvor::Brisken::SortByWidget", "Date taken", "Дата съёмки"},
                      // Keys shown as they stand, and English that read broken, worded for English.
                      CatalogueCase{"en_US", "Kelvor::Brisken::ButtonWithActionMenu", "ADD_TAG", "Add tag"},
                      CatalogueCase{"en_US", "Kelvor::Brisken::ButtonWithActionMenu", "REMOVE_TAG", "Remove tag"},
                      CatalogueCase{"en_US", "Kelvor::Brisken::DuplicateDialog",
                                    "Finded %1 photo:", "Photos found: %1"},
                      CatalogueCase{"en_US", "Kelvor::Brisken::DuplicateDialog", "%1 photo from %2", "Photo %1 of %2"},
                      CatalogueCase{"en_US", "DemoWidget",
                                    "<html><head/><body><p>Step <span style=\" color:#009f5f;\"><b>%1</b></span> "
                                    "from %2</p></body></html>",
                                    "<html><head/><body><p>Step <b>%1</b> of %2</p></body></html>"},
                      CatalogueCase{"en_US", "SearchSubTitleTextSource", ": found %1 %2", ": %2 found: %1"},
                      CatalogueCase{"en_US", "QObject", "Continue without export matched photos?",
                                    "Some of the photos are already in this folder. Continue without exporting them?"},
                      CatalogueCase{"en_US", "Kelvor::Brisken::FindFileDialog", "Found %1 images", "Images found: %1"},
                      CatalogueCase{"en_US", "Kelvor::Brisken::BriskenDownloadableButton",
                                    "Resourses are not downloaded!", "Resources are not downloaded."},
                      CatalogueCase{"en_US", "Kelvor::Brisken::NotificationGenerator", "Created albums \"%1\".",
                                    "Created the album \"%1\"."}));

// The count both selects the grammatical form and fills the placeholder, so one key can appear in
// several cases with different results.
struct CountedCase {
    char const* context;
    char const* source;
    int count;
    char const* shown;
};

std::ostream& operator<<(std::ostream& out, CountedCase const& c)
{
    return out << c.source << " for " << c.count;
}

class CountedTextTest : public ::testing::TestWithParam<CountedCase> {};

// A text about a number of things reads in the singular for one and in the plural for more, in English
// as the catalogue words it, under the key the code keeps.
TEST_P(CountedTextTest, OneThingReadsInTheSingularAndMoreInThePlural)
{
    Brisken::InitResources();
    CountedCase const& c = GetParam();
    App::LookAndFeelManager language(QString(), "ThemeName", {"Brisken", "BriskenUI"}, {});
    language.SetLocale("en_US");
    // The count passed to translate picks the form but replaces only %n, so %1 is still in the
    // text and arg fills it. For 1 the catalogue gives "%1 photo added to favourites.", which
    // becomes "1 photo added to favourites."
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, c.count).arg(c.count),
              QString::fromUtf8(c.shown));
}

// Translation contexts are matched as plain strings, so these must follow the full class names,
// namespaces included.
char const* const NOTICES = "Kelvor::Brisken::NotificationGenerator";
char const* const PROCESSED = "Kelvor::Brisken::ProcessingInfoTipProvider";

// Zero takes the plural in English, hence "Loaded 0 photos.". The keys keep their plural or
// "photo(s)" spelling even where the singular is expected.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, CountedTextTest,
    ::testing::Values(CountedCase{NOTICES, "%1 photos added to favorites.", 1, "1 photo added to favourites."},
                      CountedCase{NOTICES, "%1 photos added to favorites.", 2, "2 photos added to favourites."},
                      CountedCase{NOTICES, "%1 photos moved to archive.", 1, "1 photo moved to the archive."},
                      CountedCase{NOTICES, "%1 photos restored from archive.", 1, "1 photo restored from the archive."},
                      CountedCase{NOTICES, "Loaded %1 photos.", 1, "Loaded 1 photo."},
                      CountedCase{NOTICES, "Loaded %1 photos.", 0, "Loaded 0 photos."},
                      CountedCase{NOTICES, "%1 photos exported on PC.", 1, "1 photo exported."},
                      CountedCase{NOTICES, "%1 photos deleted from Brisken.", 3, "3 photos deleted from Brisken."},
                      CountedCase{PROCESSED, "%1 photo(s) processed.", 1, "1 photo processed."},
                      CountedCase{PROCESSED, "%1 photo(s) processed.", 5, "5 photos processed."},
                      CountedCase{PROCESSED, "%1 photo(s) left unchanged.", 1, "1 photo left unchanged."}));

// The notices and tips themselves hand their counts to the catalogue.
TEST(CountedTextTest, TheNoticesAndTheProcessingTipAskForTheirCountsForms)
{
    Brisken::InitResources();
    App::LookAndFeelManager language(QString(), "ThemeName", {"Brisken", "BriskenUI"}, {});
    language.SetLocale("en_US");
    using Brisken::NotificationType;
    // The file name is passed along but does not appear in this notice; the album notice below
    // does use its name.
    EXPECT_EQ(Brisken::GenerateNotification({NotificationType::AddedToFavorites, Brisken::ItemType::Photo, "a.jpg", 1}),
              "1 photo added to favourites.");
    EXPECT_EQ(Brisken::GenerateNotification({NotificationType::AddedToAlbum, Brisken::ItemType::Photo, "Sea", 1}),
              "1 photo added to the album \"Sea\".");
    // One created album is named, whereas three are only counted and the name passed with them is
    // dropped.
    EXPECT_EQ(Brisken::GenerateNotification({NotificationType::Created, Brisken::ItemType::Album, "Sea", 1}),
              "Created the album \"Sea\".");
    EXPECT_EQ(Brisken::GenerateNotification({NotificationType::Created, Brisken::ItemType::Album, "Sea", 3}),
              "Created 3 albums.");
    // The first number counts processed photos and the second unchanged ones. A zero in second
    // place leaves out its sentence, and with 4 and 1 each part picks its own form: plural, then
    // singular.
    EXPECT_EQ(Brisken::ProcessingInfoTipProvider(1, 0, nullptr).GetDescription(), "1 photo processed.");
    EXPECT_EQ(Brisken::ProcessingInfoTipProvider(4, 1, nullptr).GetDescription(),
              "4 photos processed. 1 photo left unchanged.");
}

// English is a catalogue of its own, and lies under Russian (the interface's and the menus' own).
TEST(InterfaceCatalogueTest, EnglishIsACatalogueOfItsOwnAndUnderEveryOtherLanguage)
{
    App::LookAndFeelManager language(QString(), "ThemeName", {"Brisken", "BriskenUI"}, {});
    language.SetLocale("en_US");
    EXPECT_EQ(language.InstalledCatalogues(), 1);
    // The same object switches language, so 3 is the total now installed: English plus two for
    // Russian. Qt asks the most recently installed translator first, so a key without a Russian
    // text can still find its English wording underneath.
    language.SetLocale("ru_RU");
    EXPECT_EQ(language.InstalledCatalogues(), 3);
}

// True as soon as one pixel is not fully transparent. A file that fails to load gives a null image
// of height 0, so the loops never run and the result is false; one check thus covers both missing
// and blank icons.
bool Drawn(QImage const& icon)
{
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (qAlpha(icon.pixel(x, y)) > 0)
                return true;
    return false;
}

// Every icon resource is a PNG drawn from our SVGs, and the theme sheet names only icons that exist.
TEST(InterfaceIconsTest, TheThemeNamesOnlyIconsThatLoad)
{
    // The sheet is read from the compiled-in resources, and the test stops here if it is absent,
    // as there would be no names to check.
    QFile sheet(":/Quolm/themes/DarkBrisken/Icons.qss");
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    QString const text = QString::fromUtf8(sheet.readAll());
    int named = 0;
    // Each path lies between "url(" and the next closing bracket. In "url(:/a.png)" at is 0 and
    // the bracket is at 11, so mid(4, 7) gives ":/a.png". The path is taken literally, so quotes
    // inside the brackets would become part of the name.
    for (int at = text.indexOf("url("); at >= 0; at = text.indexOf("url(", at + 1), ++named) {
        QString const path = text.mid(at + 4, text.indexOf(')', at) - at - 4);
        EXPECT_TRUE(Drawn(QImage(path))) << path.toStdString();
    }
    // Guards the loop above: a sheet with no url entries would otherwise pass without a single
    // icon having been checked.
    EXPECT_GT(named, 10);
}

TEST(InterfaceIconsTest, TheIconsThatTheInterfaceLoadsByNameExist)
{
    // A wrong resource path is not a build error; it only yields a null image at run time, so
    // these names are tried one by one.
    for (char const* path : {":/BriskenUI/UndoRedo/Undo/normal.png", ":/BriskenUI/IconLogo/cross.png",
                             ":/BriskenUI/ItemIcon/AllPhotos/selected.png", ":/BriskenUI/ItemIcon/Places/hover.png",
                             ":/BriskenUI/IconTag/car/normal.png", ":/BriskenUI/SearchPanel/ItemArrow/hover.png",
                             ":/BriskenUI/EditTagDialog/Delete/normal.png", ":/BriskenUI/CropCursor/normal.png"}) {
        EXPECT_TRUE(Drawn(QImage(path))) << path;
    }
}

} // namespace
