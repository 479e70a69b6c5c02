#pragma once

#include "BriskenUI/UI/Widgets/ButtonWithActionMenu.h"

#include "BriskenInt/LaunchMode.h"

#include <QAction>
#include <QPointer>
#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// The "Tag" button of the action bars: a menu to add a tag to the photos or remove one from them,
// with the remove action greyed out when the photos carry no tag.
class EditTagsButton : public ButtonWithActionMenu {
    Q_OBJECT

public:
    enum class Mode : int {
        SelectedData = 0,
        CurrentData = 1,
    };

    EditTagsButton(LaunchMode launchMode, QWidget* parent, Mode mode, QString const& id);
    ~EditTagsButton() override;

    void SetCurrentData(QString const& id);
    QAction* GetAddAction() const { return m_add; }
    QAction* GetRemoveAction() const { return m_remove; }

signals:
    void addSelectedDataToTag(LaunchMode mode);
    void addCurrentDataToTag(LaunchMode mode, const std::vector<QString>& ids);
    void removeTagFromSelectedData(LaunchMode mode);
    void removeTagFromCurrentData(LaunchMode mode, const std::vector<QString>& ids);
    void checkContainsTagsOnData(bool& contains, const std::vector<QString>& ids);

private:
    void CheckTags();
    void OnAdd();
    void OnRemove();

    Mode const m_mode;
    LaunchMode const m_launchMode;
    std::vector<QString> m_ids;
    QPointer<QAction> m_add;
    QPointer<QAction> m_remove;
};

} // namespace Kelvor::Brisken
