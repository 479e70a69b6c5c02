/*
 * Turns the compiled theme table into what Qt widgets use: colours, a palette, an expanded style
 * sheet and toggle icons. ApplyTheme puts the style, palette and sheet on the application, and
 * expects a sheet whose tokens have already been expanded. The icon cache belongs to the
 * application object, so it is made on first use and ends with it.
 */
#include "Quolm/ThemePalette.h"

#include "Quolm/ToolTipPlacement.h"

#include <QApplication>
#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QStyleFactory>

#include <utility>

namespace Kelvor::App {

namespace {

// Each colour role of the widgets' palette and the theme role it takes in an active window, an
// inactive one and a disabled widget.
struct PaletteEntry {
    QPalette::ColorRole role;
    ThemeRole active;
    ThemeRole inactive;
    ThemeRole disabled;
};

// Columns are active, inactive, disabled. The Highlight row, for instance, takes SelectionInactive
// in an inactive window, and the text rows turn to TextDisabled in disabled widgets.
PaletteEntry const PALETTE_ENTRIES[] = {
    {QPalette::Window, ThemeRole::Window, ThemeRole::Window, ThemeRole::Window},
    {QPalette::WindowText, ThemeRole::Text, ThemeRole::Text, ThemeRole::TextDisabled},
    {QPalette::Base, ThemeRole::Surface, ThemeRole::Surface, ThemeRole::Surface},
    {QPalette::AlternateBase, ThemeRole::Raised, ThemeRole::Raised, ThemeRole::Raised},
    {QPalette::Text, ThemeRole::Text, ThemeRole::Text, ThemeRole::TextDisabled},
    {QPalette::Button, ThemeRole::Raised, ThemeRole::Raised, ThemeRole::Raised},
    {QPalette::ButtonText, ThemeRole::Text, ThemeRole::Text, ThemeRole::TextDisabled},
    {QPalette::BrightText, ThemeRole::Danger, ThemeRole::Danger, ThemeRole::Danger},
    {QPalette::ToolTipBase, ThemeRole::Raised, ThemeRole::Raised, ThemeRole::Raised},
    {QPalette::ToolTipText, ThemeRole::Text, ThemeRole::Text, ThemeRole::Text},
    {QPalette::PlaceholderText, ThemeRole::TextSecondary, ThemeRole::TextSecondary, ThemeRole::TextSecondary},
    {QPalette::Highlight, ThemeRole::Selection, ThemeRole::SelectionInactive, ThemeRole::Selection},
    {QPalette::HighlightedText, ThemeRole::Text, ThemeRole::Text, ThemeRole::Text},
    {QPalette::Link, ThemeRole::Accent, ThemeRole::Accent, ThemeRole::Accent},
    {QPalette::LinkVisited, ThemeRole::Accent, ThemeRole::Accent, ThemeRole::Accent},
    {QPalette::Light, ThemeRole::RaisedHover, ThemeRole::RaisedHover, ThemeRole::RaisedHover},
    {QPalette::Midlight, ThemeRole::Raised, ThemeRole::Raised, ThemeRole::Raised},
    {QPalette::Mid, ThemeRole::Border, ThemeRole::Border, ThemeRole::Border},
    {QPalette::Dark, ThemeRole::Window, ThemeRole::Window, ThemeRole::Window},
    {QPalette::Shadow, ThemeRole::Shadow, ThemeRole::Shadow, ThemeRole::Shadow},
};

} // namespace

QColor ThemeColor(ThemeRole role)
{
    char const* const value = ThemeValue(role);
    // Space8 holds "8px", which is no colour, so it gives an invalid QColor. Eight digits put
    // alpha first: "#c8101722" has alpha 0xc8, or 200 of 255.
    return ThemeTable::IsColour(value) ? QColor(QString::fromLatin1(value)) : QColor();
}

QString ExpandThemeTokens(QString const& sheet)
{
    // Takes the longest run of letters and digits, so "@raisedHover" is looked up whole and never
    // as "@raised" followed by "Hover".
    static QRegularExpression const TOKEN(QStringLiteral("@([A-Za-z][A-Za-z0-9]*)"));
    QString result;
    result.reserve(sheet.size());
    // End of the part of the sheet already copied. In "color:@text;" the match spans 6 to 11:
    // "color:" is copied, "#e9eef5" is added, done becomes 11, and the last step appends ";".
    int done = 0;
    auto matches = TOKEN.globalMatch(sheet);
    while (matches.hasNext()) {
        auto const match = matches.next();
        ThemeToken const* const found = FindThemeToken(match.captured(1).toLatin1().constData());
        // done stays where it is, so the unknown name is copied unchanged with the next piece of
        // plain text.
        if (!found)
            continue;
        result += sheet.midRef(done, match.capturedStart() - done);
        result += QLatin1String(ThemeValue(*found));
        done = match.capturedEnd();
    }
    result += sheet.midRef(done);
    return result;
}

namespace {

QIcon LoadToggleIcon(QString const& off, QString const& on)
{
    QIcon icon;
    // QIcon::Active is the mode used under the mouse. No files are given for the disabled mode, so
    // Qt derives that look from these.
    for (auto const& [path, state] : {std::pair{off, QIcon::Off}, std::pair{on, QIcon::On}}) {
        icon.addFile(path + QStringLiteral("/normal.png"), QSize(), QIcon::Normal, state);
        icon.addFile(path + QStringLiteral("/hover.png"), QSize(), QIcon::Active, state);
    }
    return icon;
}

// The toggle icons made so far: each new tile of a grid asks for the same few, and making one reads
// and decodes its four files. Held by the application, so that their pixmaps go while it lives.
class ToggleIcons : public QObject {
public:
    explicit ToggleIcons(QObject* application) : QObject(application) {}

    QIcon Get(QString const& off, QString const& on)
    {
        // The line break keeps pairs apart that would otherwise join alike, such as "ab" with "c"
        // and "a" with "bc".
        QString const key = off + QChar('\n') + on;
        auto found = m_icons.constFind(key);
        if (found == m_icons.constEnd())
            found = m_icons.insert(key, LoadToggleIcon(off, on));
        // Returns a copy that shares its data with the cached icon, so it stays valid if the hash
        // later grows.
        return *found;
    }

private:
    QHash<QString, QIcon> m_icons;
};

} // namespace

QIcon ThemeToggleIcon(QString const& off, QString const& on)
{
    QCoreApplication* application = QCoreApplication::instance();
    // With no application to own the cache, the icon is made afresh on each call.
    if (!application)
        return LoadToggleIcon(off, on);
    // Becomes null by itself when the application deletes its children, so a second application in
    // the same process gets a new cache instead of a dangling pointer.
    static QPointer<ToggleIcons> icons;
    if (!icons)
        icons = new ToggleIcons(application);
    return icons->Get(off, on);
}

QPalette ThemeWidgetPalette()
{
    // Roles that the table does not list keep the default palette's colours.
    QPalette palette;
    for (PaletteEntry const& entry : PALETTE_ENTRIES) {
        palette.setColor(QPalette::Active, entry.role, ThemeColor(entry.active));
        palette.setColor(QPalette::Inactive, entry.role, ThemeColor(entry.inactive));
        palette.setColor(QPalette::Disabled, entry.role, ThemeColor(entry.disabled));
    }
    return palette;
}

void ApplyTheme(QApplication& application, QString const& styleSheet)
{
    // create gives null if the style is not available, and the current style then stays. The
    // application takes ownership of the new one. The palette is set afterwards, because a change
    // of style can bring in the style's own palette.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(ThemeWidgetPalette());
    application.setStyleSheet(styleSheet);
    // ApplyTheme may run again when the theme changes; a filter found among the application's
    // direct children is kept, so that tool tip events are not handled twice.
    if (!application.findChild<ToolTipPlacement*>(QString(), Qt::FindDirectChildrenOnly))
        application.installEventFilter(new ToolTipPlacement(&application));
}

} // namespace Kelvor::App
