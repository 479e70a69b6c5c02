#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QAbstractItemModel;

namespace Ui {
class EditTagDialog;
}

namespace Kelvor::Brisken {

class IModelFactory;

// The common part of the dialogs that pick tags from a list: title, subtitle, list, Cancel and OK.
class EditTagDialog : public QDialog {
    Q_OBJECT

public:
    EditTagDialog(IModelFactory* factory, QWidget* parent);
    ~EditTagDialog() override;

    // The ids of the selected tags, in selection order.
    virtual std::vector<QString> GetSelectedId() const;
    virtual void Setup() = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

    void SetText(std::string const& title, std::string const& text);
    void UpdateText();
    // OK is enabled exactly when at least one tag is selected.
    bool HasSelection() const;
    QAbstractItemModel* CreateListModel(int type, std::vector<QString> const& ids);

    std::unique_ptr<Ui::EditTagDialog> m_ui;
    IModelFactory* m_factory;

private:
    std::string m_title;
    std::string m_text;
};

} // namespace Kelvor::Brisken
