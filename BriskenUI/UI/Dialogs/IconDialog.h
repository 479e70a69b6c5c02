#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QAbstractListModel;

namespace Ui {
class IconDialog;
}

namespace Kelvor::Brisken {

class IModelFactory;

// Lets the user choose another icon for a tag; the present icon cannot be confirmed.
class IconDialog : public QDialog {
    Q_OBJECT

public:
    IconDialog(IModelFactory* factory, QString const& currentIconPath, QString const& titleText, QWidget* parent,
               Qt::WindowFlags flags);
    ~IconDialog() override;

    QString GetIconPath() const;
    QString GetIconPath(int row) const;
    // The row of the present icon, or 0.
    int FindDefaultIndex() const;
    void UpdateText();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::IconDialog> m_ui;
    QAbstractListModel* m_iconModel = nullptr;
    QString m_currentIconPath;
    QString m_titleText;
};

} // namespace Kelvor::Brisken
