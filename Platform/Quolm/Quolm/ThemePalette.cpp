#include "Quolm/ThemePalette.h"

#include "Quolm/ToolTipPlacement.h"

#include <QApplication>
#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QStyleFactory>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace Kelvor::App {

std::vector<ThemeToken> const& ThemePalette()
{
    static std::vector<ThemeToken> const palette(std::begin(THEME_PALETTE), std::end(THEME_PALETTE));
    return palette;
}

QColor ThemeColor(char const* name)
{
    auto const& palette = ThemePalette();
    auto const found = std::find_if(palette.begin(), palette.end(),
                                    [name](ThemeToken const& token) { return std::strcmp(token.name, name) == 0; });
    return found == palette.end() ? QColor() : QColor(QString::fromLatin1(found->value));
}

QString ExpandThemeTokens(QString const& sheet)
{
    static QRegularExpression const TOKEN(QStringLiteral("@([A-Za-z][A-Za-z0-9]*)"));
    QString result;
    result.reserve(sheet.size());
    int done = 0;
    auto matches = TOKEN.globalMatch(sheet);
    auto const& palette = ThemePalette();
    while (matches.hasNext()) {
        auto const match = matches.next();
        QString const name = match.captured(1);
        auto const found = std::find_if(palette.begin(), palette.end(),
                                        [&name](ThemeToken const& token) { return name == QLatin1String(token.name); });
        if (found == palette.end())
            continue;
        result += sheet.midRef(done, match.capturedStart() - done);
        result += QLatin1String(found->value);
        done = match.capturedEnd();
    }
    result += sheet.midRef(done);
    return result;
}

namespace {

QIcon LoadToggleIcon(QString const& off, QString const& on)
{
    QIcon icon;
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
        QString const key = off + QChar('\n') + on;
        auto found = m_icons.constFind(key);
        if (found == m_icons.constEnd())
            found = m_icons.insert(key, LoadToggleIcon(off, on));
        return *found;
    }

private:
    QHash<QString, QIcon> m_icons;
};

} // namespace

QIcon ThemeToggleIcon(QString const& off, QString const& on)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return LoadToggleIcon(off, on);
    static QPointer<ToggleIcons> icons;
    if (!icons)
        icons = new ToggleIcons(application);
    return icons->Get(off, on);
}

void ApplyTheme(QApplication& application, QString const& styleSheet)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QColor const window = ThemeColor("window");
    QColor const surface = ThemeColor("surface");
    QColor const raised = ThemeColor("raised");
    QColor const text = ThemeColor("text");
    QColor const disabled = ThemeColor("textDisabled");
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, raised);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, raised);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, ThemeColor("danger"));
    palette.setColor(QPalette::ToolTipBase, raised);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, ThemeColor("textSecondary"));
    palette.setColor(QPalette::Highlight, ThemeColor("selection"));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, ThemeColor("accent"));
    palette.setColor(QPalette::LinkVisited, ThemeColor("accent"));
    palette.setColor(QPalette::Light, ThemeColor("raisedHover"));
    palette.setColor(QPalette::Midlight, raised);
    palette.setColor(QPalette::Mid, ThemeColor("border"));
    palette.setColor(QPalette::Dark, window);
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    QApplication::setPalette(palette);
    application.setStyleSheet(styleSheet);
    if (!application.findChild<ToolTipPlacement*>(QString(), Qt::FindDirectChildrenOnly))
        application.installEventFilter(new ToolTipPlacement(&application));
}

} // namespace Kelvor::App
