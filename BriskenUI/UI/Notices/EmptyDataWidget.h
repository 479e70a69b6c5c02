#pragma once

#include <QFrame>
#include <QString>

#include <memory>

class Ui_EmptyDataWidget;

namespace Kelvor::Brisken {

// The page shown instead of a tile grid when a screen has nothing to show: an icon, a text, a footnote
// and an optional action button. Keeps its source texts so a language change translates them again.
class EmptyDataWidget : public QFrame {
    Q_OBJECT
public:
    explicit EmptyDataWidget(QWidget* parent);
    ~EmptyDataWidget() override;

    void SetIconPath(QString const& path);
    // A text with "%n" reads `count` there, in the form its language gives that number.
    void SetMainLabelText(QString const& text, int count = -1);
    void SetFootnoteLabelText(QString const& text);
    void SetAddButtonVisible(bool visible, QString const& text);

signals:
    void addButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyTranslations();

    std::unique_ptr<Ui_EmptyDataWidget> m_form;
    QString m_mainText;
    int m_count = -1;
    QString m_footnoteText;
    QString m_addButtonText;
    bool m_addButtonConnected = false;
};

} // namespace Kelvor::Brisken
