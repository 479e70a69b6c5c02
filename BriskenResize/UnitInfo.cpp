/*
 * Holds the fixed table of units with their short names and titles, shared by the dialog and the
 * preset buttons.
 */
#include "BriskenResize/UnitInfo.h"

#include <QtGlobal>

namespace Kelvor::Brisken::BriskenResize {

std::map<Crestal::ResizeSettings::SizeUOM, UnitInfo> const& UnitInfo::Items()
{
    // QT_TRANSLATE_NOOP only marks the texts and leaves them untranslated. The short name is also
    // a folder name in the image paths, so changing it affects the pictures.
    static std::map<Crestal::ResizeSettings::SizeUOM, UnitInfo> const items{
        {Crestal::ResizeSettings::UOM_PIXELS,
         {QT_TRANSLATE_NOOP("UOM", "px"), QT_TRANSLATE_NOOP("UOM_Title", "Pixels")}},
        {Crestal::ResizeSettings::UOM_PERCENT,
         {QT_TRANSLATE_NOOP("UOM", "percent"), QT_TRANSLATE_NOOP("UOM_Title", "Percent")}},
        {Crestal::ResizeSettings::UOM_CM,
         {QT_TRANSLATE_NOOP("UOM", "cm"), QT_TRANSLATE_NOOP("UOM_Title", "Centimeters")}},
        {Crestal::ResizeSettings::UOM_INCHES,
         {QT_TRANSLATE_NOOP("UOM", "inches"), QT_TRANSLATE_NOOP("UOM_Title", "Inches")}},
    };
    return items;
}

UnitInfo const& UnitInfo::Get(Crestal::ResizeSettings::SizeUOM unit)
{
    return Items().at(unit);
}

} // namespace Kelvor::Brisken::BriskenResize
