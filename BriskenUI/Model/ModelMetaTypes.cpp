/*
 * Makes the tile grid's value types known to Qt's meta-type system by name, once per process.
 * Queued signal deliveries look argument types up by the text in the signal's signature, so some
 * types are registered under more than one spelling.
 */
#include "BriskenUI/Model/ModelMetaTypes.h"

namespace Kelvor::Brisken {
namespace {

bool RegisterOnce()
{
    qRegisterMetaType<IItemModelPreview::Type>("Kelvor::Brisken::IItemModelPreview::Type");
    qRegisterMetaType<IItemModelPreview::Ptr>("Kelvor::Brisken::IItemModelPreview::Ptr");
    qRegisterMetaType<IItemModelGroup::Ptr>("Kelvor::Brisken::IItemModelGroup::Ptr");
    qRegisterMetaType<IItemModelRow::Ptr>("Kelvor::Brisken::IItemModelRow::Ptr");
    qRegisterMetaType<ItemRenameInfo>("Kelvor::Brisken::ItemRenameInfo");
    qRegisterMetaType<SortCommand>("Kelvor::Brisken::SortCommand");
    qRegisterMetaType<ModelPreviewRoles>("Kelvor::Brisken::ModelPreviewRoles");
    // ModelPreview's signals name this type without its namespace, and a lookup by that text would
    // not find the qualified name.
    qRegisterMetaType<ModelPreviewRoles>("ModelPreviewRoles");
    qRegisterMetaType<DataModel>("Kelvor::Brisken::DataModel");
    qRegisterMetaType<DataModels>("Kelvor::Brisken::DataModels");
    qRegisterMetaType<LaunchMode>("Kelvor::Brisken::LaunchMode");
    // The signals' own spellings, for queued deliveries and signal spies.
    qRegisterMetaType<LaunchMode>("LaunchMode");
    qRegisterMetaType<DataModel>("DataModel");
    // An alias is only another name to the compiler, so the container is registered under its
    // spelled-out form.
    qRegisterMetaType<GroupedDataModels>("std::vector<std::vector<Kelvor::Brisken::DataModel>>");
    qRegisterMetaType<std::vector<QString>>("std::vector<QString>");
    qRegisterMetaType<std::vector<bool>>("std::vector<bool>");
    qRegisterMetaType<LostRowList>("std::vector<std::pair<int,Kelvor::Brisken::IItemModelPreview::Ptr>>");
    qRegisterMetaType<SelectByIdsRequest>("std::pair<std::vector<QString>,bool>");
    return true;
}

} // namespace

void RegisterModelMetaTypes()
{
    // A local static is initialised on the first call only, even when several threads arrive
    // together; later calls cost just a check.
    static bool const registered = RegisterOnce();
    (void)registered;
}

} // namespace Kelvor::Brisken
