#include "SorventUtil/UndoWidget.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVariant>

#include <glog/logging.h>

#include <exception>

namespace Kelvor::Sorvent {

namespace {

QToolButton* MakeButton(QWidget* parent, char const* name, char const* hotkey)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setProperty("hotkeyTag", QString::fromLatin1(hotkey));
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(false);
    return button;
}

void RunGuarded(std::function<void()> const& step, char const* what)
{
    if (!step)
        return;
    try {
        step();
    } catch (std::exception const& e) {
        LOG(WARNING) << what << " failed: " << e.what();
    }
}

} // namespace

UndoWidget::UndoWidget(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_undo = MakeButton(this, "btnSingleUndo", "undo");
    m_redo = MakeButton(this, "btnSingleRedo", "redo");
    m_undo->setToolTip(tr("Undo"));
    m_redo->setToolTip(tr("Redo"));
    layout->addWidget(m_undo);
    layout->addWidget(m_redo);
    connect(m_undo, &QToolButton::clicked, this, &UndoWidget::OnUndoClicked);
    connect(m_redo, &QToolButton::clicked, this, &UndoWidget::OnRedoClicked);
}

UndoWidget::~UndoWidget() = default;

void UndoWidget::SetUndoEngine(Engine engine)
{
    m_engine = std::move(engine);
    UpdateState();
}

void UndoWidget::UpdateState()
{
    m_undo->setEnabled(m_engine.canUndo && m_engine.canUndo());
    m_redo->setEnabled(m_engine.canRedo && m_engine.canRedo());
}

void UndoWidget::OnUndoClicked()
{
    RunGuarded(m_engine.undo, "Undo of the photo's edit");
    UpdateState();
}

void UndoWidget::OnRedoClicked()
{
    RunGuarded(m_engine.redo, "Redo of the photo's edit");
    UpdateState();
}

} // namespace Kelvor::Sorvent
