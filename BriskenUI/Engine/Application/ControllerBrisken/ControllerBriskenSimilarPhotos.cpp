#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/SystemID.h"

#include <QApplication>

namespace Kelvor::Brisken {

void ControllerBrisken::SetSimilarPhotoInterval(int milliseconds)
{
    m_impl->similarPhotoTimer->setInterval(milliseconds);
}

// The first update of a burst refreshes at once; the timer absorbs the rest and refreshes once more.
void ControllerBrisken::SimilarPhotoUpdated()
{
    if (m_impl->similarPhotoTimer->isActive())
        return;
    OnSimilarPhotoUpdated();
    m_impl->similarPhotoTimer->start();
}

void ControllerBrisken::OnSimilarPhotoUpdated()
{
    UpdateTreeItem(SystemID::SimilarPhotos);
    auto const& ui = m_impl->uiController;
    BriskenState const state = ui.GetCurrentState();
    if (state == BriskenState::ViewSimilarPhotos) {
        UpdatePreviewModel();
    } else if (state == BriskenState::EmptyState && ui.GetEmptyTargetState() == BriskenState::ViewSimilarPhotos) {
        // The empty screen stood for the similar photos: now that there are groups, show them.
        BriskenEvent event(BriskenEvent::TreeItemClicked,
                           {{BriskenEvent::KEY_ID, SystemID::SimilarPhotos}, {BriskenEvent::KEY_FORCE, 1}});
        emit notify(event);
    }
    bool const busy = IsViewPhotoState(state) || QApplication::activePopupWidget() != nullptr ||
                      QApplication::activeModalWidget() != nullptr;
    if (busy) {
        // Asked again later, until the user is back on a list screen.
        if (!m_impl->similarPhotoTimer->isActive())
            m_impl->similarPhotoTimer->start();
        return;
    }
    if (m_impl->dataSource->GetChildrenCount(SystemID::SimilarPhotos) != 0)
        m_impl->tours.ShowDemo(DemoInfoProvider::DemoTypes::SIMILAR_PHOTOS, DemoInfoProvider::StartMode::Deferred);
}

} // namespace Kelvor::Brisken
