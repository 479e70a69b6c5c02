/*
 * Turns holding or checking a button into one compare signal with a start and an end. The overlay
 * kind gets there from its own pressed and released signals and from a key seen by an
 * application-wide event filter, the side-by-side kind from a paint tool that is activated and
 * deactivated. Both paths end in Announce, where m_active lets only real changes out. Initialize
 * chooses the path, so it must run before the button can announce anything.
 */
#include "SorventUtil/CompareButton.h"

#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IPaintTool.h"
#include "SorventUtil/IPaintToolsRegistrator.h"
#include "SorventUtil/PaintTools.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace Kelvor::Sorvent {

namespace {

bool IsTextInput(QWidget const* widget)
{
    return qobject_cast<QLineEdit const*>(widget) || qobject_cast<QTextEdit const*>(widget) ||
           qobject_cast<QPlainTextEdit const*>(widget) || qobject_cast<QAbstractSpinBox const*>(widget);
}

// The side-by-side compare as a paint tool: on while active, announcing its start and end.
class SideBySideTool : public RefCounted<IDrawingTool> {
public:
    explicit SideBySideTool(std::function<void(bool)> announce) : m_announce(std::move(announce)) {}
    void Activate() override { m_announce(true); }
    void Deactivate() override { m_announce(false); }

private:
    std::function<void(bool)> m_announce;
};

} // namespace

CompareButton::CompareButton(QWidget* parent) : QToolButton(parent)
{
    // A click must not take the keyboard focus away from the widget the user was working in.
    setFocusPolicy(Qt::NoFocus);
    Util::ObjectsConnector::registerEmitter(SorventInt::IObjectsConnectorID::COMPARE_IS_ACTIVE, this,
                                            SIGNAL(compareIsActive(bool, Sorvent::CompareType)), false);
}

CompareButton::~CompareButton()
{
    // Without this, receivers would stay in compare after the button is gone.
    if (m_active)
        Announce(false);
}

void CompareButton::Initialize(CompareType type, IPaintTool* paintTool, IPaintToolsRegistrator* registrator,
                               bool checkable)
{
    m_type = type;
    if (type == CompareType::Overlay) {
        connect(this, &QToolButton::pressed, this, [this] { Announce(true); });
        connect(this, &QToolButton::released, this, [this] { Announce(false); });
        // The key goes first to whichever widget has the focus, so only the application sees it always.
        qApp->installEventFilter(this);
        return;
    }
    setCheckable(checkable);
    if (!paintTool || !registrator)
        return;
    // The registered mode may outlive the button; the guarded pointer is then null and the tool
    // announces nothing.
    QPointer<CompareButton> self(this);
    IPaintToolsRegistrator::PaintMode mode;
    mode.drawingTool = [self](QGraphicsView&, SP<Crestal::ICrestalDrawer>) {
        return SP<IDrawingTool>(new SideBySideTool([self](bool on) {
            if (self)
                self->Announce(on);
        }));
    };
    registrator->RegisterPaintTool(PaintTools::ORIGINAL_SIDE_BY_SIDE, mode, false);
    paintTool->BindToolButton(this, PaintTools::ORIGINAL_SIDE_BY_SIDE);
}

bool CompareButton::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsHoldKey(watched, event))
        return QToolButton::eventFilter(watched, event);
    m_heldByKey = event->type() == QEvent::KeyPress;
    // setDown only changes the look and emits neither pressed nor released, so Announce has to be
    // called by hand.
    setDown(m_heldByKey);
    Announce(m_heldByKey);
    return true;
}

bool CompareButton::IsHoldKey(QObject* watched, QEvent* event) const
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto const* key = static_cast<QKeyEvent const*>(event);
    // Auto-repeat events of a held key are passed over, and so are combinations such as Ctrl+B.
    if (key->key() != Qt::Key_B || key->isAutoRepeat() || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    // The filter also sees the key on its way to the QWindow; the cast leaves just the deliveries
    // to widgets.
    auto const* target = qobject_cast<QWidget const*>(watched);
    if (!target || IsTextInput(target) || target->window() != window())
        return false;
    // A release ends a hold that began while the button could be used, whatever it is now.
    return event->type() == QEvent::KeyRelease ? m_heldByKey : isVisible() && isEnabled();
}

void CompareButton::Announce(bool active)
{
    if (active == m_active)
        return;
    // Set before the signal, so that a receiver asking IsCompareActive gets the new state.
    m_active = active;
    emit compareIsActive(active, m_type);
}

} // namespace Kelvor::Sorvent
