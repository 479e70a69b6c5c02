#include "BriskenUI/Engine/Application/ConfigTreeParser.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Engine/Application/IdentitySettings.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/ModelDuplicate.h"
#include "BriskenUI/Model/ModelAllAlbumsPreviewSimple.h"
#include "BriskenUI/Model/ModelEditTag.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/ModelPhotosOrAlbumsSelector.h"
#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/Model/ModelPreviewSimple.h"
#include "BriskenUI/Model/ModelResourceIcon.h"
#include "BriskenUI/Model/ModelSearch.h"
#include "BriskenUI/Model/ModelsTreeWrapper.h"
#include "BriskenUI/Model/TrConfigParser.h"

#include "BriskenInt/IUIController.h"
#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include <QSize>

namespace Kelvor::Brisken {

namespace {

QString const ICON_TAG_CONFIG_PATH = QStringLiteral(":/BriskenUtil/configs/IconTag.json");
QString const ICON_TAG_PATH = QStringLiteral(":/BriskenUI/IconTag/%1");
QSize const ICON_TAG_SIZE(18, 18);
QSize const ITEM_TAG_SIZE(32, 32);
constexpr int ICON_TAG_SPACING = 12;

// Pulls the sort order the user chose for the kind of screen from the sort control, if one is listening.
class SortCommandPuller : public QObject {
    Q_OBJECT
public:
    SortCommandPuller()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::SORT_MODEL_BY_CHECK, this,
                                                "2sortModelByCheck(SortCommand&, const QString&)", false);
    }

signals:
    void sortModelByCheck(SortCommand& command, QString const& id);
};

SortCommand SortCommandFor(IDataSource const& source, QString const& id)
{
    SortCommand command;
    command.sortType =
        IdentitySettings::GetSortingPreviewItemType(id, source.GetChildrenTyped(SystemID::Tags, ItemType::Album));
    SortCommandPuller puller;
    emit puller.sortModelByCheck(command, id);
    return command;
}

} // namespace

std::vector<QAbstractListModel*> ControllerBrisken::CreateModel(ModelType type, Initialaizer const& init)
{
    auto const& source = m_impl->dataSource;
    switch (type) {
    case Tree:
        return CreateModelTree();
    case Preview:
        return {CreateModelPreview(init.id)};
    case PhotosOrAlbumsSelector: {
        auto* model = new ModelPhotosOrAlbumsSelector(source, init.id, init.secondId, init.parent);
        m_impl->selectorModel.reset(model);
        return {model};
    }
    case AllAlbumsPreviewSimple:
        return {new ModelAllAlbumsPreviewSimple(source, init.parent)};
    case SimplePreview: {
        DataModels data = GetDataForModelSimplePreview(init.state);
        auto const found =
            std::find_if(data.begin(), data.end(), [&init](DataModel const& item) { return item.id == init.id; });
        size_t const start = found == data.end() ? 0 : static_cast<size_t>(found - data.begin());
        return {new ModelPreviewSimple(std::move(data), start, init.parent, true)};
    }
    case FindSimplePreview:
        return {new ModelPreviewSimple(init.parent, false)};
    case AddTag:
        return {new ModelEditTag(source, true, {}, init.parent)};
    case RemoveTag:
        return {new ModelEditTag(source, false, init.ids, init.parent)};
    case Search:
        return {new ModelSearch(std::static_pointer_cast<ISearchSource>(source), this)};
    case IconTag:
        return {new ModelResourceIcon(TrConfigParse(ICON_TAG_CONFIG_PATH), ICON_TAG_PATH, ICON_TAG_SIZE, ITEM_TAG_SIZE,
                                      ICON_TAG_SPACING, init.parent)};
    case Duplicate:
        return {new ModelDuplicate(init.dataModels, init.parent)};
    default:
        return {};
    }
}

std::vector<QAbstractListModel*> ControllerBrisken::CreateModelTree()
{
    ConfigTreeParser parser;
    auto const& settings = parser.Parse();
    std::vector<std::unique_ptr<ModelTree>> sections;
    sections.reserve(settings.size());
    for (auto const& section : settings)
        sections.push_back(std::make_unique<ModelTree>(m_impl->dataSource, section, nullptr));
    auto wrapper = std::make_unique<ModelsTreeWrapper>(std::move(sections));
    auto models = wrapper->GetModels();
    m_impl->treeModel = std::move(wrapper);
    return models;
}

QAbstractListModel* ControllerBrisken::CreateModelPreview(QString const& id)
{
    RefreshCash();
    SortCommand const command = SortCommandFor(*m_impl->dataSource, id);
    bool const showNew = m_impl->uiController.GetCurrentState() == BriskenState::ViewPhotoAddedToAlbum &&
                         m_impl->ownedPreview && m_impl->ownedPreview->data(QModelIndex(), RoleShowNew).toBool();
    auto model = std::make_unique<ModelPreview>(m_impl->dataSource, id, m_impl->tileCount, command, showNew, nullptr);
    ModelPreview* grid = model.get();
    m_impl->ownedPreview = std::move(model);
    SetModelPreview(grid, id);
    connect(grid, &QAbstractItemModel::dataChanged, grid,
            [this, grid](QModelIndex const&, QModelIndex const&, QVector<int> const& roles) {
                if (roles.isEmpty())
                    return;
                auto const role = static_cast<ModelPreviewRoles>(roles.front());
                if (!IsSelectChangeGroup(role))
                    return;
                int const selected = grid->data(QModelIndex(), RoleSelectedCount).toInt();
                emit dataWasSelected(selected);
                if (selected != 0 && IsUserSelectGroup(role))
                    m_impl->tours.ShowDemo(SelectionTourName(selected), DemoInfoProvider::StartMode::Deferred);
            });
    emit dataWasSelected(grid->data(QModelIndex(), RoleSelectedCount).toInt());
    return grid;
}

// The tour that a selection made by the user may bring up; empty when none fits the screen.
QString ControllerBrisken::SelectionTourName(int selected) const
{
    using Tours = DemoInfoProvider::DemoTypes;
    BriskenState const state = m_impl->uiController.GetCurrentState();
    ItemType const tiles = GetCurrentTypeOfElementsModelPreview();
    if ((tiles != ItemType::Photo && tiles != ItemType::Album) || IsAddItemToParentState(state))
        return {};
    if (state == BriskenState::ViewArchive)
        return tiles == ItemType::Photo ? Tours::ARCHIVE_PHOTO : Tours::ARCHIVE_ALBUM;
    if (tiles == ItemType::Album)
        return Tours::ALBUM_EXPORT;
    if (selected == 1)
        return Tours::INSTRUMENTAL_PANEL;
    if (state == BriskenState::ViewAlbum)
        return {};
    return Tours::ALBUMS_CREATION;
}

DataModels ControllerBrisken::GetDataForModelSimplePreview(BriskenState state) const
{
    DataModels selected = GetSelectedData(true);
    if (selected.size() != 1)
        return selected;
    if (state == BriskenState::ViewSimilarPhoto ||
        m_impl->uiController.GetPreviousState() == BriskenState::ViewSimilarPhotos) {
        auto const groups = PreviewData(RoleSelectedGroupsData).value<GroupedDataModels>();
        return groups.empty() ? DataModels() : groups.front();
    }
    return PreviewData(RoleAllData).value<DataModels>();
}

} // namespace Kelvor::Brisken

#include "ControllerBriskenModelFactory.moc"
