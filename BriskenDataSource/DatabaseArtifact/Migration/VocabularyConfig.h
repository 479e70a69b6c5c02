#pragma once

#include "Velmora/Property.h"
#include "Velmora/ioPath.h"

#include <functional>

namespace Kelvor::Brisken::DatabaseMigration {

// Reads a vocabulary resource (a JSON object of objects of texts) and hands each top-level member
// to the callback in file order, as a property named after the member whose children are its
// members. The callback's result does not stop the walk. Throws Core::JsonException when the
// resource cannot be read or parsed.
class VocabularyConfig {
public:
    explicit VocabularyConfig(ioPath const& resource);
    void Parse(std::function<bool(Core::Property const&)> const& callback) const;

private:
    ioPath m_resource;
};

} // namespace Kelvor::Brisken::DatabaseMigration
