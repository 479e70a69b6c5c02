#pragma once

#include "Crestal/ResizeSettings.h"

#include <QString>

#include <memory>

namespace Kelvor::Brisken::BriskenResize {

// A ready-made target size. It carries no orientation: the width is the larger side.
class IPresetInfo {
public:
    using Ptr = std::shared_ptr<IPresetInfo>;

    virtual ~IPresetInfo() = default;
    virtual QString GetName(bool translate, bool withUnit) const = 0;
    virtual double GetWidth() const = 0;
    virtual double GetHeight() const = 0;
    virtual Crestal::ResizeSettings::SizeUOM GetUOM() const = 0;
};

} // namespace Kelvor::Brisken::BriskenResize
