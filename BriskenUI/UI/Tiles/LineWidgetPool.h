#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

namespace Kelvor::Brisken {

// Keeps the line widgets of the tile grid that scrolled out of view for the lines that scroll in
// during the same paint pass, by kind of line; what a pass leaves unused is deleted, so that no
// widget outlives the lines on screen.
class LineWidgetPool : public QObject {
    Q_OBJECT
public:
    explicit LineWidgetPool(QObject* parent);
    ~LineWidgetPool() override;

    void Put(QString const& kind, QWidget* widget);
    // Null when no widget of that kind is kept.
    QWidget* Take(QString const& kind);
    void DropSpares();

private:
    std::map<QString, std::vector<QPointer<QWidget>>> m_spares;
    bool m_dropPosted = false;
};

} // namespace Kelvor::Brisken
