#pragma once

#include <QLabel>
#include <QString>

namespace Kelvor::Brisken {

// A label that shows its text shortened with an ellipsis to fit, and the whole text as a tooltip.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent);

    virtual void SetOriginText(QString const& text);
    virtual QString GetOriginText() const;
    // The width available for the text.
    virtual int Width() const;
    // Lets a subclass change the shortened text before it is shown.
    virtual void PrepareViewText(QString& text);

    // Takes effect at the next update.
    void SetElideMode(Qt::TextElideMode mode);
    // Recomputes the shown text and the tooltip; owners call it after changing the maximum width.
    void UpdateViewText();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_originText;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
};

} // namespace Kelvor::Brisken
