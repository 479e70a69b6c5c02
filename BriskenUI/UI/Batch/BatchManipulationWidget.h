/*
 * Declares a bar whose buttons come from a list of BatchManipulationType, handed to the
 * constructor and to Setup. Its signals carry a LaunchMode and no item ids, so a receiver has to
 * find the selected items itself. Entries are added to a QHBoxLayout by the two private helpers.
 */
#pragma once

#include "BriskenUI/Engine/Application/BatchManipulationType.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"

#include "BriskenInt/LaunchMode.h"

#include "SorventUtil/Hotkeyable.h"

#include <vector>

class QHBoxLayout;

namespace Kelvor::Brisken {

// The bar shown while several items are selected: each button announces its request for the whole
// selection on the bus.
class BatchManipulationWidget : public Retranslatable, public Sorvent::Hotkeyable {
    Q_OBJECT

public:
    BatchManipulationWidget(std::vector<BatchManipulationType> const& types, BriskenState state, QWidget* parent,
                            Qt::WindowFlags flags = Qt::WindowFlags());
    ~BatchManipulationWidget() override;

    void Setup(std::vector<BatchManipulationType> const& types);

signals:
    void addSelectedPhotoToAlbum(LaunchMode mode);
    void deleteSelectedData(LaunchMode mode);
    void deleteSelectedDataPermanently(LaunchMode mode);
    void duplicatedData(LaunchMode mode);
    void exportSelectedData(LaunchMode mode);
    void invertFavoriteForSelectedData(LaunchMode mode);
    void renameSelectedData(LaunchMode mode);
    void restoreSelectedData(LaunchMode mode);

private:
    void CreateEntry(QHBoxLayout& layout, BatchManipulationType type);
    // The signal is passed twice, as text and as a member pointer; both have to name the same
    // signal, and the compiler cannot compare them.
    void AddButton(QHBoxLayout& layout, QString const& name, QString const& channel, char const* signal,
                   void (BatchManipulationWidget::*emitter)(LaunchMode), Qt::FocusPolicy focus);
};

} // namespace Kelvor::Brisken
