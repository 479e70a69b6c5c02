#include "BriskenUI/UI/Panels/ButtonAddPhoto.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/PropertyConstants.h"

#include <QAction>
#include <QMenu>

#include <glog/logging.h>

namespace Kelvor::Brisken {

char const* const ButtonAddPhoto::ADD_PHOTO_FROM_BRISKEN =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::ButtonWithActionMenu", "ADD_PHOTO_FROM_BRISKEN");
char const* const ButtonAddPhoto::LOAD_PHOTO = QT_TRANSLATE_NOOP("Kelvor::Brisken::ButtonWithActionMenu", "LOAD_PHOTO");

ButtonAddPhoto::ButtonAddPhoto(LaunchMode launchMode, QWidget*)
    : ButtonWithActionMenu(nullptr), m_launchMode(launchMode)
{
    auto* fromCatalogue = new QAction(GetMenu());
    fromCatalogue->setProperty(Sorvent::PropertyConstants::NAME, ADD_PHOTO_FROM_BRISKEN);
    auto* fromDisk = new QAction(GetMenu());
    fromDisk->setProperty(Sorvent::PropertyConstants::NAME, LOAD_PHOTO);
    AddAction(fromCatalogue);
    AddAction(fromDisk);

    bool const registered = Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::LOAD_PHOTOS, this,
                                                                    "2loadPhotos(LaunchMode, bool)", false) &&
                            Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                                                    "2notify(BriskenEvent&)", false);
    if (!registered)
        LOG(ERROR) << "The add-photo button cannot reach the workspace";

    connect(
        fromCatalogue, &QAction::triggered, this,
        [this] {
            BriskenEvent event(BriskenEvent::BeginChoosePhoto);
            emit notify(event);
        },
        Qt::DirectConnection);
    connect(
        fromDisk, &QAction::triggered, this, [this] { emit loadPhotos(m_launchMode, true); }, Qt::DirectConnection);
}

} // namespace Kelvor::Brisken
