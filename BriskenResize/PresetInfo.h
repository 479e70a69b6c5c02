#pragma once

#include "BriskenResize/IPresetInfo.h"

#include <memory>
#include <vector>

namespace Kelvor::Brisken::BriskenResize {

class PresetInfo : public IPresetInfo {
public:
    PresetInfo(Crestal::ResizeSettings::SizeUOM unit, double first, double second, bool main, QString suffix,
               QString prefix = QString());

    QString GetName(bool translate, bool withUnit) const override;
    double GetWidth() const override;
    double GetHeight() const override;
    Crestal::ResizeSettings::SizeUOM GetUOM() const override;

    // The preset has a picture button in the main grid.
    bool IsMain() const { return m_main; }

private:
    Crestal::ResizeSettings::SizeUOM m_unit;
    double m_first;
    double m_second;
    bool m_main;
    QString m_suffix;
    QString m_prefix;
};

// The fixed presets; a preset's index here is its identity ("PresetID"). Rows of one unit are
// contiguous, the units in the order pixels, percent, centimetres, inches.
extern std::vector<std::shared_ptr<PresetInfo>> const g_Presets;

} // namespace Kelvor::Brisken::BriskenResize
