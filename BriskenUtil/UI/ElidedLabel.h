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
    // The width available for the text shown, once prepared.
    virtual int Room() const;
    // Lets a subclass change the shortened text before it is shown.
    virtual void PrepareViewText(QString& text);

    // Takes effect at the next update.
    void SetElideMode(Qt::TextElideMode mode);
    // Recomputes the shown text and the tooltip; owners call it after changing the maximum width.
    void UpdateViewText();
    // Asks a layout for the room of the whole text, not of the text shown now, and can shrink to an
    // ellipsis: a label laid out with room to spare then shows its text whole.
    void SetSizedByWholeText(bool sized);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_originText;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    bool m_sizedByWholeText = false;
};

} // namespace Kelvor::Brisken
