/*
 * Registers one signal for each dialog request with ObjectsConnector, under that request's channel
 * id, so that tests can open dialogs by emitting from here instead of through real views. The
 * class keeps no state and has no slots; all data leaves through the signal arguments. A signal
 * and its registration are tied only by the signature text, so both have to change together.
 */
#pragma once

#include "BriskenUI/Engine/Application/ITileRenamable.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/NewTagParameters.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/LaunchMode.h"

#include "Oskelt/ObjectsConnector.h"

#include <QObject>

#include <vector>

namespace Kelvor::Brisken::Test {

// The views' side of the channels that open the catalogue dialogs.
class DialogBus : public QObject {
    Q_OBJECT
public:
    // SIGNAL turns its argument into a string, so a wrong parameter type below still compiles and
    // shows up only at run time. The text holds types alone, since parameter names would spoil the
    // match.
    DialogBus()
    {
        namespace Id = IObjectsConnectorID;
        using Util::ObjectsConnector;
        ObjectsConnector::registerEmitter(Id::ADD_PHOTO_TO_ALBUM, this,
                                          SIGNAL(addToAlbum(LaunchMode, const std::vector<QString>&)), false);
        ObjectsConnector::registerEmitter(Id::SHOW_ALBUM_INFO, this,
                                          SIGNAL(showAlbumInfo(LaunchMode, const DataModel&, ITileRenamable*)), false);
        ObjectsConnector::registerEmitter(Id::FIND_FILE, this, SIGNAL(findFile(LaunchMode, const DataModel&)), false);
        ObjectsConnector::registerEmitter(Id::SHOW_DUPLICATE_DIALOG_SINGLE, this,
                                          SIGNAL(showDuplicateDialog(LaunchMode, DataModels)), false);
        ObjectsConnector::registerEmitter(Id::SHOW_DATA_INFO, this, SIGNAL(showDataInfo(LaunchMode, const DataModel&)),
                                          false);
        ObjectsConnector::registerEmitter(Id::GET_NEW_TAG_PARAMETERS, this,
                                          SIGNAL(getNewTagParameters(NewTagParameters&)), false);
        ObjectsConnector::registerEmitter(Id::ADD_DATA_TO_TAG_DIALOG, this,
                                          SIGNAL(addCurrentDataToTag(LaunchMode, const std::vector<QString>&)), false);
        ObjectsConnector::registerEmitter(Id::REMOVE_TAG_FROM_DATA, this,
                                          SIGNAL(removeTagFromCurrentData(LaunchMode, const std::vector<QString>&)),
                                          false);
        ObjectsConnector::registerEmitter(Id::SET_ICON_TAG, this, SIGNAL(setIconTag(LaunchMode, const QString&)),
                                          false);
    }

signals:
    void addToAlbum(LaunchMode mode, std::vector<QString> const& ids);
    // The album travels by reference and the tile as a plain pointer, so the emitter has to keep
    // both alive while the slots run.
    void showAlbumInfo(LaunchMode mode, DataModel const& album, ITileRenamable* tile);
    void findFile(LaunchMode mode, DataModel const& lost);
    void showDuplicateDialog(LaunchMode mode, DataModels items);
    void showDataInfo(LaunchMode mode, DataModel const& item);
    // The non-const reference lets a directly connected slot write its answer into the emitter's
    // object, ready when the emit returns. A queued connection could not carry it.
    void getNewTagParameters(NewTagParameters& parameters);
    void setIconTag(LaunchMode mode, QString const& id);
    void addCurrentDataToTag(LaunchMode mode, std::vector<QString> const& ids);
    void removeTagFromCurrentData(LaunchMode mode, std::vector<QString> const& ids);
};

} // namespace Kelvor::Brisken::Test
