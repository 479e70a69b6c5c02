#pragma once

#include <QLabel>

namespace Kelvor::Sorvent {

// A label that reports a left click (press and release inside it).
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    void SetTransparentForMouseEvents(bool transparent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace Kelvor::Sorvent
