#include "BriskenUI/UI/Navigation/Initializer.h"

#include <utility>

namespace Kelvor::Brisken {

Initializer::Initializer() : callback([] {})
{}

Initializer::Initializer(QString const& id, QString const& secondId, std::function<void()> callback)
    : id(id), secondId(secondId), callback(std::move(callback))
{}

Initializer::Initializer(QString const& id, QString const& secondId, std::vector<QString> const& selected,
                         std::function<void()> callback)
    : id(id), secondId(secondId), selected(selected), callback(std::move(callback))
{}

Initializer::Initializer(Initializer&& other) noexcept
    : id(std::exchange(other.id, QString())), secondId(std::exchange(other.secondId, QString())),
      selected(std::exchange(other.selected, {})), callback(std::exchange(other.callback, nullptr)),
      launchMode(other.launchMode), forcePreviewModel(other.forcePreviewModel)
{}

Initializer& Initializer::operator=(Initializer&& other) noexcept
{
    if (this == &other)
        return *this;
    id.swap(other.id);
    secondId.swap(other.secondId);
    selected = std::exchange(other.selected, {});
    callback = std::exchange(other.callback, nullptr);
    launchMode = other.launchMode;
    forcePreviewModel = other.forcePreviewModel;
    return *this;
}

} // namespace Kelvor::Brisken
