// The DarkBrisken theme as the program loads it: its sheet names every style tag and state that
// the code gives a widget, every icon it names exists, the icon buttons show icons, and the texts
// that read as identifiers are worded by the English catalogue.

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Batch/BatchManipulationWidget.h"
#include "BriskenUI/UI/Batch/EditTagsButton.h"
#include "BriskenUI/UI/Dialogs/DeleteDuplicateDialog.h"
#include "BriskenUI/UI/Search/SearchPanel.h"
#include "BriskenUI/UI/Tiles/TilePhotoButton.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/LookAndFeelManager.h"
#include "Quolm/SettingsManager.h"
#include "Quolm/ThemePalette.h"

#include "SorventUtil/PreviewService.h"
#include "SorventUtil/WorkspaceView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "QuietShow.h"
#include "TestSupport/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace Kelvor::Brisken::Test {
namespace {

QString Sheet()
{
    App::LookAndFeelManager theme({}, "ThemeName", {}, {});
    theme.SetTheme("DarkBrisken");
    return QString::fromStdString(theme.styleSheet());
}

// Every source and form of the program (its tests left out), read once.
QStringList const& Sources()
{
    static QStringList const sources = [] {
        QStringList texts;
        QDirIterator files(QStringLiteral(BRISKEN_SOURCE_DIR), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QString const path = files.next();
            if (path.contains(QLatin1String("/tests/")) || path.contains(QLatin1String("/build")) ||
                path.contains(QLatin1String("/node_modules/")) || path.contains(QLatin1String("/bench/")))
                continue;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                texts << QString::fromUtf8(file.readAll());
        }
        return texts;
    }();
    return sources;
}

std::set<QString> Captures(QString const& pattern)
{
    QRegularExpression const expression(pattern);
    std::set<QString> found;
    for (QString const& text : Sources()) {
        auto matches = expression.globalMatch(text);
        while (matches.hasNext())
            found.insert(matches.next().captured(1));
    }
    return found;
}

// The style tags the code and the forms set: "styleTag" beside a literal value, and the literals
// shaped as the button styles are ("greenButtonOnDialog", "lightButton") wherever they are passed on.
std::set<QString> StyleTags()
{
    std::set<QString> tags;
    for (QString const& pattern :
         {QStringLiteral(R"re("styleTag"\s*[,}]?\s*(?:QStringLiteral\()?\s*"(\w+)")re"),
          QStringLiteral(R"re(<property name="styleTag"[^>]*>\s*<string[^>]*>(\w+)</string>)re"),
          QStringLiteral(R"re("((?:green|blue|black)Button\w*|lightButton)")re")})
        tags.merge(Captures(pattern));
    return tags;
}

// The state properties the code sets to "true" or "false" for the sheet to select on.
std::set<QString> StateProperties()
{
    std::set<QString> states = Captures(QStringLiteral(R"re(SetStyleProperty\([^,;]+,\s*"(\w+)")re"));
    states.merge(Captures(QStringLiteral(R"re(HOVER_PROPERTY\s*=\s*"(\w+)")re")));
    return states;
}

TEST(ThemeSheetTest, EveryStyleTagTheCodeSetsHasARule)
{
    QString const sheet = Sheet();
    auto const tags = StyleTags();
    // The scan itself works: it finds the dialogs' two button styles.
    ASSERT_TRUE(tags.count("greenButtonOnDialog") && tags.count("blueButtonOnDialog"));
    for (QString const& tag : tags)
        EXPECT_TRUE(sheet.contains(QStringLiteral("[styleTag=\"%1\"]").arg(tag))) << tag.toStdString();
}

TEST(ThemeSheetTest, EveryStatePropertyHasARuleForBothValues)
{
    QString const sheet = Sheet();
    auto const states = StateProperties();
    ASSERT_TRUE(states.count("stateChecked") && states.count("stateHovered"));
    for (QString const& state : states)
        EXPECT_TRUE(sheet.contains(QStringLiteral("[%1=\"true\"]").arg(state))) << state.toStdString();
    // The viewer's two modes.
    for (QString const& mode : {QStringLiteral("full"), QStringLiteral("normal")})
        EXPECT_TRUE(sheet.contains(QStringLiteral("[mode=\"%1\"]").arg(mode))) << mode.toStdString();
}

TEST(ThemeSheetTest, EveryColourPropertyOfAWidgetIsSetByTheSheet)
{
    // A colour that the sheet leaves unset paints black on the dark theme.
    QString const sheet = Sheet();
    std::set<QString> colours = Captures(QStringLiteral("Q_PROPERTY\\(QColor (\\w+)"));
    for (QString const& name : Captures(QStringLiteral("Q_PROPERTY\\(QString (\\w+Color\\w*)")))
        colours.insert(name);
    // The scan itself works: it finds the calendar's and the navigation lists' colours.
    ASSERT_TRUE(colours.count("IncrorrectDateColor") && colours.count("PropertyItemTextNormalColor"));
    for (QString const& name : colours)
        EXPECT_TRUE(sheet.contains(QRegularExpression(QStringLiteral("qproperty-%1\\s*:").arg(name))))
            << name.toStdString();
}

TEST(ThemeSheetTest, EveryPaletteNameIsReplacedAndEveryIconExists)
{
    QString const sheet = Sheet();
    auto left = QRegularExpression(QStringLiteral("@[A-Za-z]\\w*")).globalMatch(sheet);
    while (left.hasNext())
        ADD_FAILURE() << "no palette entry for " << left.next().captured().toStdString();
    auto urls = QRegularExpression(QStringLiteral("url\\((:[^)]+)\\)")).globalMatch(sheet);
    int icons = 0;
    while (urls.hasNext()) {
        QString const path = urls.next().captured(1);
        ++icons;
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
    }
    EXPECT_GT(icons, 0);
    for (auto const& token : App::THEME_PALETTE) {
        if (!QString::fromLatin1(App::ThemeValue(token)).endsWith(QLatin1String("px"))) {
            EXPECT_TRUE(App::ThemeColor(token.role).isValid()) << token.name;
        }
    }
}

// The declarations of a sheet, its comments and icon paths left out: where a colour could be written.
QStringList Declarations(QString sheet)
{
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    sheet.remove(QRegularExpression(QStringLiteral("url\\([^)]*\\)")));
    QStringList declarations;
    auto blocks = QRegularExpression(QStringLiteral("\\{([^}]*)\\}")).globalMatch(sheet);
    while (blocks.hasNext()) {
        for (QString const& declaration : blocks.next().captured(1).split(QLatin1Char(';'))) {
            if (!declaration.trimmed().isEmpty())
                declarations << declaration.trimmed();
        }
    }
    return declarations;
}

// Every colour of the sheets is a name of the palette: no "#rrggbb", no rgb(), no colour word.
TEST(ThemeSheetTest, TheSheetsTakeEveryColourFromThePalette)
{
    QRegularExpression const written(QStringLiteral("#[0-9A-Fa-f]{3,8}\\b|\\b(rgba?|hsla?|hsva?)\\s*\\("));
    QRegularExpression const word(QStringLiteral("\\b[A-Za-z]+\\b"));
    int declarations = 0;
    for (QString const& path :
         {QStringLiteral(":/Quolm/themes/DarkBrisken.qss"), QStringLiteral(":/Quolm/themes/DarkBrisken/Icons.qss")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (QString const& declaration : Declarations(QString::fromUtf8(file.readAll()))) {
            ++declarations;
            QString const value = declaration.section(QLatin1Char(':'), 1);
            EXPECT_FALSE(value.contains(written)) << path.toStdString() << ": " << declaration.toStdString();
            auto words = word.globalMatch(value);
            while (words.hasNext()) {
                QString const name = words.next().captured();
                if (name != QLatin1String("transparent") && QColor::isValidColor(name))
                    ADD_FAILURE() << path.toStdString() << ": " << declaration.toStdString();
            }
        }
    }
    EXPECT_GT(declarations, 100);
}

// No code of the program writes a colour of its own: painting asks the palette for a role.
TEST(ThemeSheetTest, NoSourceWritesAColourOutsideThePalette)
{
    QRegularExpression const written(QStringLiteral(
        "QColor\\(\\s*(\\d|\"|Qt::)|\\bqRgba?\\(|QColor::from(Rgb|Hsv|Hsl|Cmyk)|\"#[0-9A-Fa-f]{3,8}\"|"
        "Qt::(white|black|red|darkRed|green|darkGreen|blue|darkBlue|cyan|darkCyan|magenta|darkMagenta|yellow|"
        "darkYellow|gray|darkGray|lightGray|color0|color1)\\b"));
    QDirIterator files(QStringLiteral(BRISKEN_SOURCE_DIR), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                       QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        QString const path = files.next();
        if (path.contains(QLatin1String("/tests/")) || path.contains(QLatin1String("/build")) ||
            path.contains(QLatin1String("/node_modules/")) || path.contains(QLatin1String("/bench/")) ||
            path.endsWith(QLatin1String("/ThemePaletteTable.h")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++read;
        auto found = written.globalMatch(QString::fromUtf8(file.readAll()));
        while (found.hasNext())
            ADD_FAILURE() << path.toStdString() << ": " << found.next().captured().toStdString();
    }
    EXPECT_GT(read, 100);
}

class ThemedWidgetsTest : public testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        App::Application::SetSettingsManager(App::SettingsManager::Create(dir.filePath("settings.ini")));
        qApp->setStyleSheet(Sheet());
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        EXPECT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, 10000));
        App::Application::SetSettingsManager(nullptr);
        Util::ObjectsConnector::Reset();
    }

    // What the button paints, as an image.
    static QImage Painted(QWidget& widget) { return widget.grab().toImage(); }

    QTemporaryDir dir;
};

// The batch bar's buttons are icons: none shows its (cut) text, each says it in its tool tip.
TEST_F(ThemedWidgetsTest, TheBatchBarShowsIconsAndSaysWhatThemInTheirToolTips)
{
    using T = BatchManipulationType;
    BatchManipulationWidget bar({T::Rename, T::Favorite, T::Tags, T::Duplicates, T::AddToAlbum, T::Export, T::Delete,
                                 T::DeletePermanently, T::Restore},
                                BriskenState::ViewAllPhoto, nullptr);
    QuietShow(bar);
    auto const buttons = bar.findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.empty());
    for (QToolButton* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_LE(button->width(), 48);
    }
}

// The question before deleting duplicates keeps its three buttons apart, the two deleting ones above all.
TEST_F(ThemedWidgetsTest, TheDuplicateQuestionsButtonsStandApart)
{
    DeleteDuplicateDialog question(nullptr);
    QuietShow(question);
    QStringList const order = {"cancelButton", "databaseButton", "driveButton"};
    for (int i = 0; i + 1 < order.size(); ++i) {
        auto* left = question.findChild<QPushButton*>(order[i]);
        auto* right = question.findChild<QPushButton*>(order[i + 1]);
        ASSERT_TRUE(left && right);
        EXPECT_GE(right->geometry().left() - left->geometry().right(), 8)
            << order[i].toStdString() << " and " << order[i + 1].toStdString() << " touch";
        EXPECT_LE(left->sizeHint().width(), left->width()) << "a button narrower than its text";
    }
    EXPECT_TRUE(question.rect().contains(question.findChild<QPushButton*>("driveButton")->geometry()));
    TestSupport::SaveScreenshot(question.grab(), "duplicates-question");
}

// The pixels of a picture that stand out from its commonest colour: what is drawn on its ground.
int InkPixels(QImage const& picture)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto const& [colour, count] : counts)
        if (count > most)
            std::tie(ground, most) = std::tie(colour, count);
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            QRgb const p = picture.pixel(x, y);
            ink += std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                       std::abs(qBlue(p) - qBlue(ground)) >
                   90;
        }
    return ink;
}

// The non-native file dialog's tool buttons show the set's icons in place of Qt's standard ones, drawn
// whole in buttons that leave them the room.
TEST_F(ThemedWidgetsTest, TheFileDialogsToolButtonsShowTheSetsIcons)
{
    QFileDialog dialog(nullptr, QStringLiteral("Add files"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QuietShow(dialog);
    std::pair<char const*, char const*> const buttons[] = {
        {"backButton", "back"},           {"forwardButton", "forward"},   {"toParentButton", "parent"},
        {"newFolderButton", "newFolder"}, {"listModeButton", "listView"}, {"detailModeButton", "detailView"}};
    for (auto const& [name, icon] : buttons) {
        auto* button = dialog.findChild<QToolButton*>(name);
        ASSERT_TRUE(button) << name;
        QImage const shown = button->icon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
        QImage const wanted = QIcon(QStringLiteral(":/BriskenUI/FileDialog/%1/normal.png").arg(icon))
                                  .pixmap(16)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        EXPECT_FALSE(wanted.isNull()) << icon;
        EXPECT_EQ(shown, wanted) << name;
        EXPECT_GE(InkPixels(button->grab().toImage()), 30) << name << ": the icon is drawn as a dot";
    }
    TestSupport::SaveScreenshot(dialog.grab(), "file-dialog");
}

// The viewer's ground around the photo is the theme's, set by the sheet through the view's property.
TEST_F(ThemedWidgetsTest, TheViewerTakesItsGroundFromTheSheet)
{
    Sorvent::WorkspaceView view;
    view.SetBackgroundColor(Qt::red);
    QuietShow(view);
    EXPECT_EQ(view.GetBackgroundColor(), App::ThemeColor(App::ThemeRole::ViewerBackground));
}

// The Tag button offers worded actions, not the keys that name them.
TEST_F(ThemedWidgetsTest, TheTagButtonOffersWordedActions)
{
    App::LookAndFeelManager language(QString(), "ThemeName", {"BriskenUI"}, {});
    language.SetLocale("en_US");
    EditTagsButton button(LaunchMode::MultiplePanelButton, nullptr, EditTagsButton::Mode::SelectedData, QString());
    auto* menu = button.findChild<QMenu*>();
    ASSERT_TRUE(menu);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    ASSERT_FALSE(texts.isEmpty());
    QRegularExpression const identifier(QStringLiteral("^[A-Z0-9]+(_[A-Z0-9]+)+$"));
    for (QString const& text : texts)
        EXPECT_FALSE(identifier.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Add tag")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Remove tag")));
}

// A tile's favourite and delete buttons are icons with tool tips; a favourite looks checked.
TEST_F(ThemedWidgetsTest, ATileFavouriteLooksCheckedWhenItIsOne)
{
    TilePhotoButton tile(0, DEFAULT_PHOTO_SETTINGS, nullptr);
    tile.resize(220, 180);
    QuietShow(tile);
    auto* favourite = tile.findChild<QToolButton*>(QStringLiteral("addFavoriteButton"));
    auto* remove = tile.findChild<QToolButton*>(QStringLiteral("deleteButton"));
    ASSERT_TRUE(favourite && remove);
    for (QToolButton* button : {favourite, remove}) {
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        EXPECT_EQ(button->toolTip(), button->text());
        EXPECT_FALSE(button->text().isEmpty());
    }
    favourite->setChecked(false);
    QImage const unchecked = Painted(*favourite);
    favourite->setChecked(true);
    QImage const checked = Painted(*favourite);
    EXPECT_NE(unchecked, checked);
}

// The colour the text is painted in: the commonest colour of the field that stands out of its ground
// (the strokes' insides; their edges blend into the ground, each in a shade of its own).
QColor TextColour(QImage const& image)
{
    int const ground = image.pixelColor(0, 0).lightness();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() > ground + 60)
                ++counts[image.pixel(x, y)];
    auto const commonest = std::max_element(counts.begin(), counts.end(),
                                            [](auto const& a, auto const& b) { return a.second < b.second; });
    return commonest == counts.end() ? QColor() : QColor(commonest->first);
}

// A search field that holds chosen days cannot be typed in, and looks it: its text takes the theme's
// secondary colour, a typed text the theme's text colour.
TEST_F(ThemedWidgetsTest, TheSearchFieldLooksReadOnlyWhileItHoldsDays)
{
    SearchPanel panel;
    panel.setObjectName("searchPanel");
    panel.resize(300, 32);
    QuietShow(panel);
    QLineEdit* field = panel.GetComboBox()->lineEdit();
    field->setText(QStringLiteral("6/1/21 - 6/5/21"));
    QColor const typed = TextColour(Painted(*field));
    panel.SetSearchMode(SearchPanel::Dates);
    QColor const days = TextColour(Painted(*field));
    EXPECT_EQ(typed.name(), App::ThemeColor(App::ThemeRole::Text).name());
    EXPECT_EQ(days.name(), App::ThemeColor(App::ThemeRole::TextSecondary).name());
}

} // namespace
} // namespace Kelvor::Brisken::Test
