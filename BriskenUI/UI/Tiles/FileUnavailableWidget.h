#pragma once

#include "BriskenInt/DataModel.h"
#include "BriskenInt/LaunchMode.h"

#include <QWidget>

#include <array>

class QLabel;
class QSpacerItem;
class QToolButton;

namespace Kelvor::Brisken {

class ElidedLabel;

// Covers a photo tile whose file is missing: names the file and offers to find or delete it.
class FileUnavailableWidget : public QWidget {
    Q_OBJECT
public:
    FileUnavailableWidget(DataModel const& data, QWidget* parent);

    // Scales the button, the bottom gap and the font to the present size.
    void UpdateSize();
    QString GetFileName() const;

signals:
    void findFile(LaunchMode launchMode, const DataModel& data);
    void deleteData(LaunchMode launchMode, const DataModels& data, bool undoable);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Build();

    // A copy: the tile may replace its record while this overlay still waits for deletion.
    DataModel const m_data;
    QToolButton* m_deleteButton = nullptr;
    QToolButton* m_findButton = nullptr;
    ElidedLabel* m_labelText = nullptr;
    QLabel* m_labelTextAfter = nullptr;
    QSpacerItem* m_bottomGap = nullptr;
    // The measures of the rules last set (gap, button width and height, font size); none before the first.
    std::array<int, 4> m_applied{{-1, -1, -1, -1}};
};

} // namespace Kelvor::Brisken
