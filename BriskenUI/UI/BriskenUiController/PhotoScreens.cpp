/*
 * Opens photos from a tile screen in the viewer and builds the viewer's film strip. The
 * DefaultTo... methods for the windowed viewer differ only in the target state and share
 * DefaultToViewPhotoImpl, which checks the selection, completes the transition and then reports
 * statistics. Full screen goes its own way and reports nothing here.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/BriskenStatesController.h"
#include "BriskenUI/UI/ScreenStateMachine.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Statistics.h"

#include "Crestal/IStatisticsEventHandler.h"

#include <QAbstractListModel>
#include <QWidget>

namespace Kelvor::Brisken {
namespace {

using S = BriskenState;
using Stat = Crestal::IStatisticsEventHandler;

} // namespace

// Guards every opening below: with nothing selected they return without changing the state.
bool BriskenUiController::HasPhotoToOpen() const
{
    return !m_controller->GetSelectedData(false).empty();
}

void BriskenUiController::DefaultToViewPhoto(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewPhoto);
}

void BriskenUiController::DefaultToViewArchivePhoto(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewArchivePhoto);
}

void BriskenUiController::DefaultToViewPhotoAddedToAlbum(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewPhotoAddedToAlbum);
}

void BriskenUiController::DefaultToViewPlacePhoto(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewPlacePhoto);
}

void BriskenUiController::DefaultToViewPersonPhoto(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewPersonPhoto);
}

void BriskenUiController::DefaultToViewSimilarPhoto(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewSimilarPhoto);
}

// Returns null when the factory yields no model; otherwise the first model is the strip. The strip
// is then refreshed on each dataUpdated signal until it is destroyed.
QAbstractListModel* BriskenUiController::CreateFilmStrip(Initializer const& init, BriskenState state, QObject* parent)
{
    IModelFactory::Initialaizer const request{init.id, QString(), parent, state, {}, {}};
    auto const models = m_controller->CreateModel(IModelFactory::SimplePreview, request);
    if (models.empty())
        return nullptr;
    QAbstractListModel* strip = models.front();
    // The handler captures this raw pointer, so the states controller has to outlive the strip's
    // connection.
    auto* states = m_statesController.get();
    auto connection = connect(m_controller, &ControllerBrisken::dataUpdated, strip,
                              [states, strip](CheckStateReason reason, BriskenState current, BriskenState empty,
                                              std::vector<QString> const& ids) {
                                  states->OnPreviewSimpleUpdated(strip, reason, current, empty, ids);
                              });
    connect(strip, &QObject::destroyed, m_controller, [connection] { QObject::disconnect(connection); });
    return strip;
}

void BriskenUiController::DefaultToViewPhotoImpl(Initializer const& init, BriskenState state)
{
    if (!HasPhotoToOpen())
        return;
    m_machine->CompleteTransition(state, init);
    QString const section = m_controller->GetCurrentIDModelTree();
    // Any single tag is reported under the common name of the Tags section, while other sections
    // are reported under their own name.
    QString const name = m_controller->GetDataName(m_controller->IsTag(section) ? SystemID::Tags : section);
    SendStatistics(Stat::NAME_OPEN_IN_VIEW_MODE,
                   UpdateStat(init.launchMode, {{Stat::KEY_NAME_SECTION, name.toUtf8().toStdString()}}));
}

void BriskenUiController::DefaultToViewPhotoInFullScreen(Initializer const& init)
{
    if (!HasPhotoToOpen())
        return;
    // Hidden only after the selection check, so a refused opening leaves the title in place.
    if (m_titleWidget)
        m_titleWidget->setVisible(false);
    m_machine->CompleteTransition(S::ViewPhotoInFullScreen, init);
}

} // namespace Kelvor::Brisken
