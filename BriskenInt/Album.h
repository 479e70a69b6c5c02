#pragma once

#include "BriskenInt/DataModel.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// Kind of an item attribute as the catalogue's attribute table stores it; 0 marks a new album.
using DataAttributeId = int;
constexpr DataAttributeId NEW_ALBUM_ATTRIBUTE = 0;

// An album about to be created: its record, the items going into it and its attributes.
class Album {
public:
    using Attributes = std::vector<std::pair<DataAttributeId, QString>>;

    Album(DataModel const& head, std::vector<QString> const& children, Attributes const& attributes);
    Album(DataModel&& head, std::vector<QString>&& children, Attributes&& attributes);
    Album(Album const& other);
    Album(Album&& other) noexcept = default;
    Album& operator=(Album const& other);
    Album& operator=(Album&& other) noexcept = default;
    ~Album();

    DataModel const& GetHead() const { return *m_head; }
    std::pair<QString, std::vector<QString>> GetChildrenData() const;
    std::pair<QString, Attributes> GetAttributesData() const;

    // One album with the first album's head, every album's children and only the new-album mark.
    static Album MergeAlbums(std::vector<Album> const& albums);
    // Merges each group of equally named albums; the result is sorted by name.
    static void MergeEqualNameAlbums(std::vector<Album>& albums);

private:
    std::vector<QString> m_children;
    Attributes m_attributes;
    std::unique_ptr<DataModel> m_head;
};

} // namespace Kelvor::Brisken
