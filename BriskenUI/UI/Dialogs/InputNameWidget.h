#pragma once

#include <QFrame>
#include <QPoint>
#include <QString>

#include <memory>

namespace Ui {
class InputNameWidget;
}

namespace Kelvor::Brisken {

// A frame that asks for one name: a title, a name field, Cancel and OK. The caller decides whether
// a name is acceptable and shows its message at GetToolTipPosition.
class InputNameWidget : public QFrame {
    Q_OBJECT

public:
    explicit InputNameWidget(QWidget* parent);
    ~InputNameWidget() override;

    void Setup(QString const& title, QString const& okText, QString const& cancelText);
    void UpdateText();
    QPoint GetToolTipPosition() const;

signals:
    void okButtonClicked(QString const& name);
    void cancelButtonClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void RestyleButtons(QString const& cancelStyle, QString const& okStyle);

private:
    std::unique_ptr<Ui::InputNameWidget> m_ui;
    QString m_title;
    QString m_okText;
    QString m_cancelText;
};

} // namespace Kelvor::Brisken
