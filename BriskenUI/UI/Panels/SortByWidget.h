#pragma once

#include "BriskenUI/Model/SortCommand.h"

#include "BriskenInt/ItemType.h"

#include <QScopedPointer>
#include <QString>
#include <QWidget>

#include <string>

class Ui_SortByWidget;

namespace Kelvor::Brisken {

// The "Sort by" control of a screen's panel: sort key and direction, remembered per settings key.
// It tells the controller of the user's changes and answers its pull for the model it names.
class SortByWidget : public QWidget {
    Q_OBJECT
public:
    static std::string const TYPE;
    static std::string const DIRECTION;

    SortByWidget(ItemType itemType, QString const& settingsKey, QString const& modelId, QWidget* parent = nullptr);
    ~SortByWidget() override;

    bool GetCurrentSortDrection() const;
    void SetCheckedDirectionBtn(SortCommand::Direction direction);
    std::string GetSettingsName(std::string const& key) const;
    void UpdateText();

signals:
    void sortModelByChangeRequest(SortCommand const& command);

public slots:
    void OnSortModelByCheck(SortCommand& command, QString const& modelId);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Setup();
    SortCommand CommandOfEntry(int index) const;

    QScopedPointer<Ui_SortByWidget> m_form;
    ItemType m_itemType;
    std::string m_settingsKey;
    QString m_modelId;
};

} // namespace Kelvor::Brisken
