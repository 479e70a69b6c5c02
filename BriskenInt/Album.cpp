/*
 * Keeps an album's record, children and attributes together and merges albums before they are
 * created. The record sits behind a unique_ptr, so copies clone it while moves only hand the
 * pointer over. MergeEqualNameAlbums groups by name and leaves the joining of each larger group to
 * MergeAlbums.
 */
#include "BriskenInt/Album.h"

#include <map>

namespace Kelvor::Brisken {

Album::Album(DataModel const& head, std::vector<QString> const& children, Attributes const& attributes)
    : m_children(children), m_attributes(attributes), m_head(std::make_unique<DataModel>(head))
{}

Album::Album(DataModel&& head, std::vector<QString>&& children, Attributes&& attributes)
    : m_children(std::move(children)), m_attributes(std::move(attributes)),
      m_head(std::make_unique<DataModel>(std::move(head)))
{}

// The source must still own its record: a moved-from album has a null head, and copying it would
// dereference that.
Album::Album(Album const& other)
    : m_children(other.m_children), m_attributes(other.m_attributes), m_head(std::make_unique<DataModel>(*other.m_head))
{}

Album& Album::operator=(Album const& other)
{
    if (this != &other) {
        m_children = other.m_children;
        m_attributes = other.m_attributes;
        m_head = std::make_unique<DataModel>(*other.m_head);
    }
    return *this;
}

Album::~Album() = default;

std::pair<QString, std::vector<QString>> Album::GetChildrenData() const
{
    return {m_head->id, m_children};
}

std::pair<QString, Album::Attributes> Album::GetAttributesData() const
{
    return {m_head->id, m_attributes};
}

// Needs at least one album, since the head comes from front(). Children are appended in album
// order and duplicates stay: {a, b} and {b} give {a, b, b}.
Album Album::MergeAlbums(std::vector<Album> const& albums)
{
    std::vector<QString> children;
    for (auto const& album : albums)
        children.insert(children.end(), album.m_children.begin(), album.m_children.end());
    return Album(albums.front().GetHead(), children, Attributes{{NEW_ALBUM_ATTRIBUTE, QString()}});
}

void Album::MergeEqualNameAlbums(std::vector<Album>& albums)
{
    // Positions rise within a group, so the earliest album supplies the head. Names B, A, B give
    // A: {1} and B: {0, 2}.
    std::map<QString, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < albums.size(); ++i)
        groups[albums[i].GetHead().name].push_back(i);

    std::vector<Album> merged;
    merged.reserve(groups.size());
    for (auto const& [name, positions] : groups) {
        if (positions.size() == 1) {
            // Each position belongs to exactly one group, so no album is moved from twice; the
            // emptied ones vanish when the vector is replaced below.
            merged.push_back(std::move(albums[positions.front()]));
            continue;
        }
        std::vector<Album> group;
        group.reserve(positions.size());
        for (auto position : positions)
            group.push_back(std::move(albums[position]));
        merged.push_back(MergeAlbums(group));
    }
    albums = std::move(merged);
}

} // namespace Kelvor::Brisken
