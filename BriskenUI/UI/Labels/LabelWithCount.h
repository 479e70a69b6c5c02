#pragma once

#include <QLabel>
#include <QString>

#include <utility>

namespace Kelvor::Brisken {

// A count sentence ("Selected: %1 %2") with the counted word in the form the count needs, or another
// text for a count of 0; built again on a language change.
class LabelWithCount : public QLabel {
    Q_OBJECT
public:
    LabelWithCount(QString const& emptyText, QString const& countText, int count, QWidget* parent);

    void UpdateCount(int count);
    // Takes effect at the next count update or language change.
    void SetCountedEntityName(std::pair<QString, QString> const& name);
    std::pair<QString, QString> const& GetCountedEntityName() const { return m_countedEntityName; }
    void UpdateText();

protected:
    void changeEvent(QEvent* event) override;

private:
    QString m_emptyText;
    QString m_countText;
    int m_count;
    std::pair<QString, QString> m_countedEntityName;
};

} // namespace Kelvor::Brisken
