#pragma once

#include <QFrame>

#include <memory>
#include <vector>

class QAbstractListModel;
class QLabel;
class Ui_TreeViewPage;

namespace Kelvor::Brisken {

class IUIController;

// The navigation page: one titled list per navigation-tree section. User clicks and key moves become
// row activations of the section model; the model's announcements become selection and editing.
class TreeViewPage : public QFrame {
    Q_OBJECT
public:
    static constexpr int MINIMUM_WIDTH = 256;

    explicit TreeViewPage(QWidget* parent);
    ~TreeViewPage() override;

    // The models are the sections of the navigation tree; they must outlive the page.
    void SetModels(IUIController const& uiController, std::vector<QAbstractListModel*> const& models);
    void UpdateTitlesText();

protected:
    void changeEvent(QEvent* event) override;

private:
    void AddSection(IUIController const& uiController, QAbstractListModel* model);

    std::unique_ptr<Ui_TreeViewPage> ui;
    std::vector<QLabel*> labels;
};

} // namespace Kelvor::Brisken
