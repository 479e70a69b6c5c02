/*
 * Answers read-only questions about a data item by its id: its name, its type, how many elements
 * it holds and whether it is a tag. Everything comes from the data source in m_impl, and the count
 * uses the tag check to decide how deep to look.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken {

QString ControllerBrisken::GetDataName(QString const& id) const
{
    return m_impl->dataSource->GetData(id).name;
}

int ControllerBrisken::GetDataType(QString const& id) const
{
    return static_cast<int>(m_impl->dataSource->GetType(id));
}

int ControllerBrisken::GetDataCountElement(QString const& id) const
{
    auto const& source = *m_impl->dataSource;
    if (id == SystemID::Places)
        return static_cast<int>(source.GetChildDataSimple(id, false).size());
    if (!IsTag(id) && id != SystemID::Favorites)
        return source.GetChildrenCount(id);
    // Tags and the favourites hold one member folder for photos and one for albums.
    int count = 0;
    // For a tag whose folders hold 7 photos and 2 albums this gives 9, where a plain child count
    // would give the number of folders.
    for (auto const& folder : source.GetChildDataSimple(id, false))
        count += source.GetChildrenCount(folder.id);
    return count;
}

bool ControllerBrisken::IsTag(QString const& id) const
{
    return m_impl->dataSource->GetParentData(id).id == SystemID::Tags;
}

} // namespace Kelvor::Brisken
