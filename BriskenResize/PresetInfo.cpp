/*
 * Holds the table of fixed target sizes and builds their display names. A row keeps its two sides
 * as given and the getters sort them. GetName joins the optional prefix, both numbers and the
 * unit, translating prefix and unit if asked. The table is built at program start from the strings
 * defined above it, so they must stay above it.
 */
#include "BriskenResize/PresetInfo.h"

#include <QCoreApplication>

#include <algorithm>

namespace Kelvor::Brisken::BriskenResize {

namespace {

using Unit = Crestal::ResizeSettings::SizeUOM;

// The leading space is part of the text and of its translation key; it parts the number from the
// unit.
QString const PX(QT_TRANSLATE_NOOP("UOM", " px"));
QString const PRC(QT_TRANSLATE_NOOP("UOM", " %"));
QString const CM(QT_TRANSLATE_NOOP("UOM", " cm"));
QString const INCHES(QT_TRANSLATE_NOOP("UOM", " inches"));
QString const A4("A4 (");
QString const A5("A5 (");
QString const A6("A6 (");
QString const A7("A7 (");
QString const MULTIPLICATION_SIGN = QString::fromUtf8("\xC3\x97");

QString Translated(QString const& text, bool translate)
{
    if (!translate || text.isEmpty())
        return text;
    return QCoreApplication::translate("UOM", text.toUtf8().constData());
}

QString Number(double value)
{
    // Trailing zeros are dropped: 29.7 stays "29.7" and 21 shows as "21".
    return QString::number(value, 'g', 6);
}

std::shared_ptr<PresetInfo> Row(Unit unit, double first, double second, bool main, QString const& suffix,
                                QString const& prefix = QString())
{
    return std::make_shared<PresetInfo>(unit, first, second, main, suffix, prefix);
}

} // namespace

PresetInfo::PresetInfo(Unit unit, double first, double second, bool main, QString suffix, QString prefix)
    : m_unit(unit), m_first(first), m_second(second), m_main(main), m_suffix(std::move(suffix)),
      m_prefix(std::move(prefix))
{}

QString PresetInfo::GetName(bool translate, bool withUnit) const
{
    QString tail;
    // The suffix of the paper sizes closes the bracket itself; without the unit it must be closed
    // here: "A4 (29.7 × 21 cm)" against "A4 (29.7 × 21)".
    if (withUnit)
        tail = Translated(m_suffix, translate);
    else if (m_prefix.contains('('))
        tail = ")";
    // Each arg fills the lowest marker left, so the sign, marked %5, goes last. The " %" suffix is
    // not taken for a marker, as no digit follows it.
    return QString("%1%2 %5 %3%4")
        .arg(Translated(m_prefix, translate))
        .arg(Number(GetWidth()))
        .arg(Number(GetHeight()))
        .arg(tail)
        .arg(MULTIPLICATION_SIGN);
}

double PresetInfo::GetWidth() const
{
    // Rows may name the shorter side first: 3 by 4 cm has width 4 and height 3.
    return std::max(m_first, m_second);
}
double PresetInfo::GetHeight() const
{
    return std::min(m_first, m_second);
}
Unit PresetInfo::GetUOM() const
{
    return m_unit;
}

// PresetsWidget opens a new page and tab whenever the unit changes, so a new row belongs among
// those of its unit; put before others, it shifts their indexes.
std::vector<std::shared_ptr<PresetInfo>> const g_Presets{
    Row(Unit::UOM_PIXELS, 640, 480, true, PX),
    Row(Unit::UOM_PIXELS, 800, 600, true, PX),
    Row(Unit::UOM_PIXELS, 1024, 768, true, PX),
    Row(Unit::UOM_PIXELS, 1280, 800, false, PX),
    Row(Unit::UOM_PIXELS, 1280, 960, true, PX),
    Row(Unit::UOM_PIXELS, 1680, 1050, false, PX),
    Row(Unit::UOM_PIXELS, 1920, 1200, true, PX),
    Row(Unit::UOM_PIXELS, 2048, 1536, true, PX),
    Row(Unit::UOM_PIXELS, 3200, 2400, false, PX),
    Row(Unit::UOM_PERCENT, 75, 75, true, PRC),
    Row(Unit::UOM_PERCENT, 50, 50, true, PRC),
    Row(Unit::UOM_PERCENT, 25, 25, true, PRC),
    Row(Unit::UOM_CM, 3, 4, true, CM),
    Row(Unit::UOM_CM, 9, 13, true, CM),
    Row(Unit::UOM_CM, 10, 15, true, CM),
    Row(Unit::UOM_CM, 13, 18, false, CM),
    Row(Unit::UOM_CM, 15, 20, true, CM),
    Row(Unit::UOM_CM, 20, 25, false, CM),
    Row(Unit::UOM_CM, 20, 30, false, CM),
    Row(Unit::UOM_CM, 30, 45, false, CM),
    Row(Unit::UOM_CM, 21, 29.7, true, CM + ")", A4),
    Row(Unit::UOM_CM, 14.8, 21, true, CM + ")", A5),
    Row(Unit::UOM_CM, 10.5, 14.8, false, CM + ")", A6),
    Row(Unit::UOM_CM, 7.4, 10.5, false, CM + ")", A7),
    Row(Unit::UOM_INCHES, 2, 3, true, INCHES),
    Row(Unit::UOM_INCHES, 4, 6, true, INCHES),
    Row(Unit::UOM_INCHES, 5, 7, true, INCHES),
    Row(Unit::UOM_INCHES, 6, 8, true, INCHES),
    Row(Unit::UOM_INCHES, 8, 10, true, INCHES),
    Row(Unit::UOM_INCHES, 8, 12, true, INCHES),
};

} // namespace Kelvor::Brisken::BriskenResize
