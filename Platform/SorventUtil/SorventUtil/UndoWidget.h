#pragma once

#include <QFrame>
#include <QPointer>
#include <QToolButton>

#include <functional>

namespace Kelvor::Sorvent {

// The undo and redo buttons of the edit history of the photo open in the workspace.
class UndoWidget : public QFrame {
    Q_OBJECT

public:
    // What the buttons drive: the open photo's history, or nothing.
    struct Engine {
        std::function<bool()> canUndo;
        std::function<bool()> canRedo;
        std::function<void()> undo;
        std::function<void()> redo;
    };

    explicit UndoWidget(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~UndoWidget() override;

    // An empty engine disables both buttons.
    void SetUndoEngine(Engine engine);
    // Reads the history's state again; the workspace calls it after every change of the history.
    void UpdateState();

    QToolButton* GetUndoButton() const { return m_undo; }
    QToolButton* GetRedoButton() const { return m_redo; }

private:
    void OnUndoClicked();
    void OnRedoClicked();

    QPointer<QToolButton> m_undo;
    QPointer<QToolButton> m_redo;
    Engine m_engine;
};

} // namespace Kelvor::Sorvent
