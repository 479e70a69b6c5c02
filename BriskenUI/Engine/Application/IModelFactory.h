#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"

#include "BriskenInt/DataModel.h"

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// Makes every model that the user interface shows.
class IModelFactory {
public:
    enum ModelType : int {
        Tree = 0,
        Preview = 1,
        PhotosOrAlbumsSelector = 2,
        AllAlbumsPreviewSimple = 3,
        SimplePreview = 4,
        FindSimplePreview = 5,
        AddTag = 6,
        RemoveTag = 7,
        Search = 8,
        IconTag = 9,
        Duplicate = 10,
    };

    // The arguments of CreateModel; each model type reads only its own fields.
    struct Initialaizer {
        QString id;
        QString secondId;
        QObject* parent = nullptr;
        BriskenState state = BriskenState::Default;
        std::vector<QString> ids;
        DataModels dataModels;
    };

    virtual ~IModelFactory() = default;
    // One model, or the navigation-tree sections in configuration order; empty for an unknown type.
    virtual std::vector<QAbstractListModel*> CreateModel(ModelType type, Initialaizer const& init) = 0;
};

} // namespace Kelvor::Brisken
