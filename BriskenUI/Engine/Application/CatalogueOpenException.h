#pragma once

#include "Velmora/Exception.h"

#include <QString>

#include <ostream>

namespace Kelvor::Brisken {

// Why a database of the program's data folder could not be opened at start. The file is left as it
// was: it is never overwritten or created anew in its place.
enum class CatalogueProblem : int { Damaged = 1, Newer = 2, Unreadable = 3, DiskFull = 4, ReadOnly = 5 };

inline std::ostream& operator<<(std::ostream& out, CatalogueProblem problem)
{
    return out << static_cast<int>(problem);
}

using TagCatalogueProblem = boost::error_info<struct TagCatalogueProblem_, CatalogueProblem>;

// The catalogue (Brisken.db) or the place database (GeoDatabase.db) cannot be used; the file name
// travels as TagFilename, the reason as TagCatalogueProblem, the engine's text as TagDescription.
class CatalogueOpenException : public virtual Exception {
public:
    CatalogueProblem Problem() const;
    QString File() const;
};

// The text of the box that tells the user, naming the file, the reason and what to do.
QString CatalogueProblemText(CatalogueOpenException const& e);

// Tells the user in a modal box (an alert box, so tests answer it) and offers only to quit.
void ShowCatalogueProblem(CatalogueOpenException const& e);

} // namespace Kelvor::Brisken
