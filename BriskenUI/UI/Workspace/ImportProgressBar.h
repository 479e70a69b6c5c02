#pragma once

#include "Trivane/IProgressController.h"

#include <QWidget>

#include <functional>
#include <memory>

class QProgressBar;

namespace Kelvor::Brisken {

// The compact progress bar of an import: follows its progress controller, and once the copy before
// the import has finished runs the import from the event loop.
class ImportProgressBar : public QWidget {
    Q_OBJECT
public:
    // Deleted later, with the last copy of the pointer.
    static std::shared_ptr<ImportProgressBar> Create(QWidget* parent, int xOffset);

    ImportProgressBar(QWidget* parent, int xOffset);
    ~ImportProgressBar() override;

    SP<Core::IProgressController> GetProgressController() const;
    void SetContinuation(std::function<void()> continuation);
    // 2 (finished) posts the stored continuation; anything else drops it.
    void OnFinished(int event);

    void Start(int maximum);
    void Advance(double steps);
    int Maximum() const;
    int XOffset() const { return m_xOffset; }

private:
    class Controller;

    QProgressBar* m_bar;
    int m_xOffset;
    std::function<void()> m_continuation;
    SP<Controller> m_controller;
};

} // namespace Kelvor::Brisken
