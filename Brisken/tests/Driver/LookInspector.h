#pragma once

// What a person sees on a real X screen, checked by machine: every visible text of a window is
// drawn, then drawn again without its text, and the pixels it changes are weighed against what
// stays behind them (WCAG 2 contrast); texts cut where their widget does not elide, texts that
// look like internal identifiers and windows that stand outside the main window or the screen are
// told too. Each fault is one line of text.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace Kelvor::Brisken::Look {

constexpr double MINIMUM_CONTRAST = 4.5;

// WCAG 2 relative luminance of an sRGB colour.
inline double Luminance(QRgb rgb)
{
    auto channel = [](int value) {
        double const c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

inline double Contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

inline double Quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    auto const at = values.begin() + static_cast<long>(q * (values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

inline int Difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The contrast of a text as drawn (`shown`) against what is drawn behind it. The text's pixels are
// those where the picture with the text in a marking colour (`marked`) differs from the one without
// it (`bare`), the anti-aliased rim that differs by less than half as much as the glyphs' cores left
// out: their mean luminance as shown, against the median of the pixels of `area` that the text does
// not touch; where those vary as a photo does, against the worst tenth of them. Negative when the
// text is not drawn there at all.
inline double TextContrast(QImage const& shown, QImage const& bare, QImage const& marked, QRect const& area)
{
    QRect const inside = area & shown.rect() & bare.rect() & marked.rect();
    int strongest = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, Difference(marked.pixel(x, y), bare.pixel(x, y)));
    if (strongest <= 60)
        return -1;
    double textSum = 0;
    int textCount = 0;
    std::vector<double> behind;
    std::map<QRgb, int> colours;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            int const change = Difference(marked.pixel(x, y), bare.pixel(x, y));
            if (change * 2 >= strongest) {
                textSum += Luminance(shown.pixel(x, y));
                ++textCount;
            } else if (change <= 24) {
                behind.push_back(Luminance(shown.pixel(x, y)));
                ++colours[shown.pixel(x, y) & 0xF8F8F8];
            }
        }
    if (behind.empty())
        return 1;
    double const text = textSum / textCount;
    double const median = Quantile(behind, 0.5);
    // A flat surface (a button with its border, a bar) has one colour over most of it; a photo has none.
    int commonest = 0;
    for (auto const& [colour, count] : colours)
        commonest = std::max(commonest, count);
    bool const photo = commonest * 5 < static_cast<int>(behind.size()) * 2;
    if (!photo)
        return Contrast(text, median);
    double const worst = text > median ? Quantile(behind, 0.9) : Quantile(behind, 0.1);
    return Contrast(text, worst);
}

// Capitals joined by underscores: "ADD_TAG".
inline bool LooksLikeIdentifier(QString const& text)
{
    static QRegularExpression const identifier(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$"));
    return identifier.match(text.trimmed()).hasMatch();
}

inline QString Plain(QString const& text)
{
    QString const plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return QString(plain).remove(QRegularExpression(QStringLiteral("&(?!&)"))).simplified();
}

class Inspector {
public:
    explicit Inspector(QWidget* mainWindow) : m_main(mainWindow) {}

    // The faults of the windows shown for one screen; the first is where the texts are read.
    QStringList Inspect(std::vector<QWidget*> const& windows)
    {
        m_faults.clear();
        // Held as guarded pointers: grabbing the screen lets posted deletions run, and a tip or notice of
        // the list may go meanwhile.
        m_windows.assign(windows.begin(), windows.end());
        std::vector<QPointer<QWidget>> const guarded = m_windows;
        for (QPointer<QWidget> const& window : guarded)
            if (window && window->isVisible())
                InspectWindow(window);
        return m_faults;
    }

    // The texts of a menu, as a person reads them on opening it.
    void InspectMenu(QMenu* menu, QString const& where)
    {
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator() && LooksLikeIdentifier(Plain(action->text())))
                Fault("IDENTIFIER", where + " menu: " + Plain(action->text()));
    }

    QStringList TakeFaults() { return std::exchange(m_faults, {}); }

private:
    void Fault(QString const& kind, QString const& detail) { m_faults << kind + ' ' + detail; }

    static QString Name(QWidget const* widget)
    {
        QString name = widget->objectName();
        for (QWidget const* up = widget->parentWidget(); name.isEmpty() && up; up = up->parentWidget())
            name = up->objectName().isEmpty() ? QString() : up->objectName() + '/' + widget->metaObject()->className();
        return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
    }

    static QScreen* ScreenOf(QWidget* window)
    {
        return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    }

    static QImage Grab(QWidget* window, QRect const& global)
    {
        return ScreenOf(window)->grabWindow(0, global.x(), global.y(), global.width(), global.height()).toImage();
    }

    void InspectWindow(QWidget* window)
    {
        QString const title = window->windowTitle();
        if (LooksLikeIdentifier(title))
            Fault("IDENTIFIER", Name(window) + " title: " + title);
        InspectPlace(window);
        QRect const frame = window->frameGeometry() & ScreenOf(window)->geometry();
        if (frame.isEmpty())
            return;
        QImage const shot = Grab(window, frame);
        InspectBlack(window, shot);
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            InspectMenu(menu, Name(window));
            InspectMenuContrast(menu);
        }
        QPointer<QWidget> const self(window);
        QList<QWidget*> const children = window->findChildren<QWidget*>();
        std::vector<QPointer<QWidget>> const guarded(children.begin(), children.end());
        for (QPointer<QWidget> const& widget : guarded)
            if (self && widget && widget->window() == window && Shown(widget))
                InspectWidget(widget, window);
        if (self && window != m_main)
            InspectWidget(window, window);
    }

    // Visible and not hidden behind what stands over it; a view counts as shown where its viewport is.
    static bool Shown(QWidget* widget)
    {
        if (!widget->isVisible())
            return false;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            return !area->viewport()->visibleRegion().isEmpty();
        return !widget->visibleRegion().isEmpty();
    }

    // A window other than the main one lies inside it, and every window inside its screen.
    void InspectPlace(QWidget* window)
    {
        QRect const frame = window->frameGeometry();
        if (!ScreenOf(window)->geometry().contains(frame))
            Fault("OUTSIDE", Name(window) + " leaves the screen: " + Text(frame));
        if (window != m_main && m_main && !m_main->frameGeometry().contains(frame))
            Fault("OUTSIDE",
                  Name(window) + " leaves the main window " + Text(m_main->frameGeometry()) + ": " + Text(frame));
    }

    // A translucent window on a screen that nothing composites shows black.
    void InspectBlack(QWidget* window, QImage const& shot)
    {
        int black = 0;
        int const total = shot.width() * shot.height();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                black += (shot.pixel(x, y) & 0xFFFFFF) == 0;
        if (total > 0 && black * 2 > total)
            Fault("BLACK", Name(window) + " is black over " + QString::number(100 * black / total) + " %");
    }

    static QString Text(QRect const& r)
    {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // Another window of the screen stands over the widget.
    bool Covered(QWidget* widget, QWidget* window) const
    {
        QRect const global(widget->mapToGlobal(QPoint()), widget->size());
        for (QPointer<QWidget> const& other : m_windows)
            if (other && other != window && other->isVisible() && window == m_main &&
                other->frameGeometry().intersects(global))
                return true;
        QWidget* top = window->childAt(window->mapFromGlobal(global.center()));
        return top && top != widget && !widget->isAncestorOf(top);
    }

    static QString ShownText(QWidget* widget)
    {
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->pixmap(Qt::ReturnByValue).isNull() && !label->movie() ? Plain(label->text()) : QString();
        if (auto* tool = qobject_cast<QToolButton*>(widget))
            return tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull() ? QString()
                                                                                               : Plain(tool->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return Plain(button->text());
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            return combo->isEditable() ? QString() : Plain(combo->currentText());
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            return edit->echoMode() == QLineEdit::Normal ? Plain(edit->text()) : QString();
        return {};
    }

    void InspectWidget(QWidget* widget, QWidget* window)
    {
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            InspectView(view, window);
            return;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->menu())
                InspectMenu(tool->menu(), Name(widget));
        if (auto* push = qobject_cast<QPushButton*>(widget); push && push->menu())
            InspectMenu(push->menu(), Name(widget));
        if (qobject_cast<QAbstractButton*>(widget))
            for (QMenu* menu : widget->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
                InspectMenu(menu, Name(widget));
        QString const text = ShownText(widget);
        if (text.isEmpty())
            return;
        if (LooksLikeIdentifier(text))
            Fault("IDENTIFIER", Name(widget) + ": " + text);
        InspectCut(widget, text);
        if (!Covered(widget, window))
            InspectContrast(widget, window, text);
    }

    static bool Elides(QWidget* widget, QString const& text)
    {
        QString const tip = Plain(widget->toolTip());
        return !tip.isEmpty() && (tip.contains(text) || text.endsWith(QChar(0x2026)) || text.endsWith("..."));
    }

    // The theme draws the default button of a dialog's button row in bold, a font the button's own
    // metrics do not know of: a button that turns default (an auto-default one that takes the focus)
    // must still hold its text.
    static QFontMetrics DrawnFontMetrics(QPushButton* button)
    {
        bool inButtonRow = false;
        for (QWidget* up = button->parentWidget(); up && !inButtonRow; up = up->parentWidget())
            inButtonRow = up->inherits("QDialogButtonBox") || up->inherits("QMessageBox");
        if (!button->isDefault() || !inButtonRow)
            return button->fontMetrics();
        QFont bold = button->font();
        bold.setBold(true);
        return QFontMetrics(bold);
    }

    // Where the style draws a push button's text: inside its border and its padding.
    static QRect TextRoom(QPushButton* button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }

    void InspectCut(QWidget* widget, QString const& text)
    {
        bool cut = false;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QRect const room = label->contentsRect();
            if (label->wordWrap() || Qt::mightBeRichText(label->text()))
                cut = label->heightForWidth(label->width()) > label->height() + 1;
            else
                cut = label->fontMetrics().boundingRect(room, label->alignment(), text).width() > room.width() + 1 ||
                      label->fontMetrics().height() > room.height() + 2;
        } else if (qobject_cast<QPushButton*>(widget)) {
            auto* button = static_cast<QPushButton*>(widget);
            int const icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            cut = DrawnFontMetrics(button).horizontalAdvance(text) + icon > TextRoom(button).width();
        } else if (qobject_cast<QToolButton*>(widget) || qobject_cast<QCheckBox*>(widget) ||
                   qobject_cast<QRadioButton*>(widget)) {
            cut = widget->sizeHint().width() > widget->width() + 1;
        }
        if (cut && !Elides(widget, text))
            Fault("CUT", Name(widget) + ": \"" + text + "\" in " + QString::number(widget->width()) + "x" +
                             QString::number(widget->height()));
    }

    // The widget's own rectangle on the screen, two pixels wider on each side, inside its window.
    static QRect GlobalBox(QWidget* widget, QWidget* window)
    {
        QRect const visible = widget->visibleRegion().boundingRect();
        QRect const global(widget->mapToGlobal(visible.topLeft()), visible.size());
        QRect const frame(window->mapToGlobal(QPoint()), window->size());
        return global.adjusted(-2, -2, 2, 2) & frame & ScreenOf(window)->geometry();
    }

    // The window's pixels in `box` with `extra` added to the widget's own style sheet for the while.
    static QImage Render(QWidget* styled, QWidget* painted, QWidget* window, QRect const& box, QString const& extra)
    {
        QString const sheet = styled->styleSheet();
        if (!extra.isEmpty())
            styled->setStyleSheet(sheet + extra);
        painted->repaint();
        QImage const shot = Grab(window, box);
        if (!extra.isEmpty()) {
            styled->setStyleSheet(sheet);
            painted->repaint();
        }
        return shot;
    }

    struct Pictures {
        QImage shown, bare, marked;
    };

    static Pictures Pictured(QWidget* styled, QWidget* painted, QWidget* window, QRect const& box)
    {
        static QString const bare =
            QStringLiteral("\n* { color: transparent; selection-color: transparent; }"
                           "\nQAbstractItemView::item { color: transparent; selection-color: transparent; }");
        static QString const marked =
            QStringLiteral("\n* { color: #ff00ff; selection-color: #ff00ff; }"
                           "\nQAbstractItemView::item { color: #ff00ff; selection-color: #ff00ff; }");
        return {Render(styled, painted, window, box, QString()), Render(styled, painted, window, box, bare),
                Render(styled, painted, window, box, marked)};
    }

    void Judge(double contrast, QString const& what)
    {
        if (contrast >= 0 && contrast < MINIMUM_CONTRAST)
            Fault("CONTRAST", what + ' ' + QString::number(contrast, 'f', 2) + ":1");
    }

    // The entries of an open menu, painted by the style and not by widgets of their own: each entry's
    // text against its ground, the highlighted one on the highlight.
    void InspectMenuContrast(QMenu* menu)
    {
        QRect const global = QRect(menu->mapToGlobal(QPoint()), menu->size()) & ScreenOf(menu)->geometry();
        if (global.isEmpty())
            return;
        static QString const bare = QStringLiteral("\nQMenu::item, QMenu::item:selected { color: transparent; }");
        static QString const marked = QStringLiteral("\nQMenu::item, QMenu::item:selected { color: #ff00ff; }");
        QImage const shown = Render(menu, menu, menu, global, QString());
        QImage const without = Render(menu, menu, menu, global, bare);
        QImage const coloured = Render(menu, menu, menu, global, marked);
        QPoint const shift = menu->mapToGlobal(QPoint()) - global.topLeft();
        for (QAction* action : menu->actions()) {
            if (!action->isVisible() || action->isSeparator() || !action->isEnabled())
                continue;
            QRect const rect = menu->actionGeometry(action).translated(shift);
            QString const state = action == menu->activeAction() ? QStringLiteral(" (highlighted)") : QString();
            Judge(TextContrast(shown, without, coloured, rect),
                  Name(menu) + " entry: \"" + Plain(action->text()) + "\"" + state);
        }
    }

    void InspectContrast(QWidget* widget, QWidget* window, QString const& text)
    {
        QRect const box = GlobalBox(widget, window);
        if (box.isEmpty() || !widget->isEnabled())
            return;
        Pictures const p = Pictured(widget, widget, window, box);
        Judge(TextContrast(p.shown, p.bare, p.marked, p.shown.rect()), Name(widget) + ": \"" + text + "\"");
    }

    // A view's item texts: identifiers among them, and, for a view painted by the plain delegate,
    // the contrast of each text shown.
    void InspectView(QAbstractItemView* view, QWidget* window)
    {
        QAbstractItemModel* model = view->model();
        if (!model)
            return;
        std::vector<std::pair<QRect, QString>> items;
        QRect const shownArea = view->viewport()->rect();
        for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), 200); ++row) {
            auto* list = qobject_cast<QListView*>(view);
            QModelIndex const index = model->index(row, list ? list->modelColumn() : 0, view->rootIndex());
            QString const text = Plain(index.data(Qt::DisplayRole).toString());
            QRect const rect = view->visualRect(index) & shownArea;
            if (text.isEmpty() || rect.isEmpty())
                continue;
            if (LooksLikeIdentifier(text))
                Fault("IDENTIFIER", Name(view) + " item: " + text);
            items.emplace_back(rect, text);
        }
        if (view == window)
            InspectPopupWidth(view);
        if (!view->isEnabled() || Covered(view, window))
            return;
        QWidget* port = view->viewport();
        QRect const global = QRect(port->mapToGlobal(QPoint()), port->size()) &
                             QRect(window->mapToGlobal(QPoint()), window->size()) & ScreenOf(window)->geometry();
        if (global.isEmpty())
            return;
        QString const delegate = view->itemDelegate() ? view->itemDelegate()->metaObject()->className() : "";
        if (delegate == "QStyledItemDelegate" || delegate == "QItemDelegate") {
            Pictures const p = Pictured(view, port, window, global);
            QPoint const shift = port->mapToGlobal(QPoint()) - global.topLeft();
            for (auto const& [rect, text] : items)
                Judge(TextContrast(p.shown, p.bare, p.marked, rect.translated(shift).adjusted(-2, -2, 2, 2)),
                      Name(view) + " item: \"" + text + "\"");
            return;
        }
        InspectPaintedItems(view, window, global);
    }

    // A pop-up list is as wide as its items ask to be.
    void InspectPopupWidth(QAbstractItemView* view)
    {
        QAbstractItemModel* model = view->model();
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), 50); ++row) {
            QModelIndex const index = model->index(row, 0, view->rootIndex());
            option.rect = view->visualRect(index);
            int const wanted = view->itemDelegate(index)->sizeHint(option, index).width();
            if (wanted > view->viewport()->width() + 1) {
                Fault("CUT", Name(view) + QStringLiteral(" row %1 wants %2 px, has %3")
                                              .arg(row)
                                              .arg(wanted)
                                              .arg(view->viewport()->width()));
                return;
            }
        }
    }

    // A delegate of its own paints with colours and fonts of its own, which no style sheet reaches;
    // its texts are found by painting each item apart twice, in the view's font and in one whose
    // letters after the first stand far off to the left (a spacing that the delegate's own sizes of
    // the font keep), and weighed as the screen shows them.
    void InspectPaintedItems(QAbstractItemView* view, QWidget* window, QRect const& global)
    {
        QWidget* port = view->viewport();
        port->repaint();
        QImage const shown = Grab(window, global);
        QPoint const shift = port->mapToGlobal(QPoint()) - global.topLeft();
        QAbstractItemModel* model = view->model();
        QFont gone = port->font();
        gone.setLetterSpacing(QFont::AbsoluteSpacing, -5000);
        for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), 200); ++row) {
            auto* list = qobject_cast<QListView*>(view);
            QModelIndex const index = model->index(row, list ? list->modelColumn() : 0, view->rootIndex());
            QRect const rect = view->visualRect(index) & port->rect();
            if (rect.isEmpty())
                continue;
            auto paint = [&](QFont const& font) {
                QImage picture(shown.size(), QImage::Format_RGB32);
                picture.fill(QColor(255, 0, 255));
                QPainter painter(&picture);
                painter.translate(shift);
                painter.setFont(font);
                painter.setPen(QPen(port->palette().brush(port->foregroundRole()), 1));
                QStyleOptionViewItem option;
                option.initFrom(view);
                option.rect = view->visualRect(index);
                option.widget = view;
                option.font = font;
                option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
                option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
                option.decorationAlignment = Qt::AlignCenter;
                if (view->selectionModel() && view->selectionModel()->isSelected(index))
                    option.state |= QStyle::State_Selected;
                view->itemDelegate(index)->paint(&painter, option, index);
                return picture;
            };
            QImage const marked = paint(port->font());
            QImage const bare = paint(gone);
            QString text = Plain(index.data(Qt::DisplayRole).toString());
            if (text.isEmpty())
                text = QStringLiteral("row %1").arg(row);
            Judge(TextContrast(shown, bare, marked, rect.translated(shift).adjusted(-2, -2, 2, 2)),
                  Name(view) + " item: \"" + text + "\"");
        }
    }

    QPointer<QWidget> m_main;
    std::vector<QPointer<QWidget>> m_windows;
    QStringList m_faults;
};

} // namespace Kelvor::Brisken::Look
