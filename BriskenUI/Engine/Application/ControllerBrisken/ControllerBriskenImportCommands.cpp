#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Model/ModelsTreeWrapper.h"

#include "BriskenUtil/Statistics.h"

#include "BriskenInt/SystemID.h"

#include "Crestal/IStatisticsEventHandler.h"

namespace Kelvor::Brisken {
namespace {

QString CurrentTreeId(QObject* treeModel)
{
    auto const* tree = dynamic_cast<ModelsTreeWrapper*>(treeModel);
    return tree ? tree->GetCurrentIDTree() : QString();
}

} // namespace

std::vector<QString> ControllerBrisken::AddNewFiles(LaunchMode mode, QString const& parentId, DataModels const& models,
                                                    AttributeMap const& attributes)
{
    auto ids = AddNewFilesImpl(mode, parentId, models, attributes);
    SendAddPhotoStatistics(mode, ids);
    return ids;
}

std::vector<QString> ControllerBrisken::WriteNewFiles(DataModels const& models, AttributeMap const& attributes)
{
    if (models.empty())
        return {};
    return m_impl->dataSource->AddDataToParent(SystemID::AllPhotos, models, attributes);
}

std::vector<QString> ControllerBrisken::AddWrittenFiles(LaunchMode mode, QString const& parentId,
                                                        std::vector<QString> ids)
{
    ids = LinkWrittenFiles(mode, parentId, std::move(ids));
    SendAddPhotoStatistics(mode, ids);
    return ids;
}

void ControllerBrisken::SendAddPhotoStatistics(LaunchMode mode, std::vector<QString> const& ids) const
{
    using Crestal::IStatisticsEventHandler;
    auto const sectionId = CurrentTreeId(m_impl->treeModel.get());
    auto const section = sectionId.isEmpty() ? DataModel() : m_impl->dataSource->GetData(sectionId);
    StatParams parameters{{IStatisticsEventHandler::KEY_RESULT, ids.empty()
                                                                    ? IStatisticsEventHandler::VAL_RESULT_CANCEL
                                                                    : IStatisticsEventHandler::VAL_RESULT_SUCCESS},
                          {IStatisticsEventHandler::KEY_NAME_SECTION, section.name.toUtf8().toStdString()}};
    SendStatistics(IStatisticsEventHandler::NAME_ADD_PHOTO_TO_BRISKEN,
                   UpdateStat(mode, ids.size(), std::move(parameters)));
}

std::vector<QString> ControllerBrisken::AddNewFilesImpl(LaunchMode mode, QString const& parentId,
                                                        DataModels const& models, AttributeMap const& attributes)
{
    return LinkWrittenFiles(mode, parentId, WriteNewFiles(models, attributes));
}

std::vector<QString> ControllerBrisken::LinkWrittenFiles(LaunchMode mode, QString const& parentId,
                                                         std::vector<QString> ids)
{
    if (ids.empty())
        return {};
    if (parentId != SystemID::AllPhotos) {
        auto const state = m_impl->uiController.GetCurrentState();
        if (state == BriskenState::ViewTag || state == BriskenState::EmptyState) {
            // Without a navigation tree the import's own parent is the tag on screen.
            auto const tagId = CurrentTreeId(m_impl->treeModel.get());
            AddDataToTag(mode, tagId.isEmpty() ? parentId : tagId, ids);
        } else
            AddDataToAlbum(mode, parentId, ids, false);
    }
    EmitDataUpdated(CheckStateReason::FilesAdded, ids);
    StartProcessing();
    return ids;
}

void ControllerBrisken::OnAddDataToParent(LaunchMode mode, QString const& targetId, std::vector<QString> const& ids)
{
    if (m_impl->dataSource->GetParentData(targetId).id == SystemID::Tags) {
        OnAddDataToTag(mode, ids, {targetId});
        return;
    }
    m_impl->dataSource->AddChildrenToParents({{targetId, ids}});
}

} // namespace Kelvor::Brisken
