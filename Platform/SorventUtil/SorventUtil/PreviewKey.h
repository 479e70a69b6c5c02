#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <functional>

namespace Kelvor::Sorvent {

// What a cached thumbnail was made from: the file, the size asked and the file's modification time.
struct PreviewKey {
    QString path;
    int width = 0;
    int height = 0;
    qint64 modified = 0; // milliseconds since the epoch; -1 when the file could not be asked

    bool operator==(PreviewKey const& other) const
    {
        return path == other.path && width == other.width && height == other.height && modified == other.modified;
    }
};

struct PreviewKeyHash {
    std::size_t operator()(PreviewKey const& key) const
    {
        std::size_t seed = qHash(key.path);
        for (std::size_t part :
             {std::hash<int>()(key.width), std::hash<int>()(key.height), std::hash<qint64>()(key.modified)})
            seed ^= part + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
        return seed;
    }
};

} // namespace Kelvor::Sorvent
