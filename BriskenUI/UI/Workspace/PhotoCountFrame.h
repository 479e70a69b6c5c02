#pragma once

#include <QFrame>
#include <QString>

#include <utility>

namespace Kelvor::Brisken {

class LabelWithCount;

// The floating "Selected: n photos" counter in the bottom-right corner of its parent; mouse
// events pass through it.
class PhotoCountFrame : public QFrame {
    Q_OBJECT
public:
    static constexpr int CORNER_GAP = 24;
    static constexpr int EXTRA_WIDTH = 20;

    explicit PhotoCountFrame(QWidget* parent);

    // Shows the counter for `count` items named by (singular, plural).
    void Show(std::pair<QString, QString> const& words, int count);
    // Back into the corner after the parent changed its size.
    void UpdatePosition();

    LabelWithCount* GetLabel() const { return m_label; }

private:
    LabelWithCount* m_label;
};

} // namespace Kelvor::Brisken
