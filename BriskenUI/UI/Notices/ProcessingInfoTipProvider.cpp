#include "BriskenUI/UI/Notices/ProcessingInfoTipProvider.h"

#include <QCoreApplication>

namespace Kelvor::Brisken {
namespace {

char const* const CONTEXT = "Kelvor::Brisken::ProcessingInfoTipProvider";

} // namespace

ProcessingInfoTipProvider::ProcessingInfoTipProvider(std::size_t processed, std::size_t unchanged, QObject* parent)
    : QObject(parent), m_processed(processed), m_unchanged(unchanged)
{}

QString ProcessingInfoTipProvider::GetDescription() const
{
    // The counts go to the catalogue too, which gives the singular and plural forms.
    auto text = QCoreApplication::translate(CONTEXT, "%1 photo(s) processed.", nullptr, static_cast<int>(m_processed))
                    .arg(m_processed);
    if (m_unchanged == 0)
        return text;
    return text + " " +
           QCoreApplication::translate(CONTEXT, "%1 photo(s) left unchanged.", nullptr, static_cast<int>(m_unchanged))
               .arg(m_unchanged);
}

QString ProcessingInfoTipProvider::GetSettingsName() const
{
    return QString::fromLatin1(metaObject()->className());
}

QString ProcessingInfoTipProvider::GetIconPath()
{
    return QStringLiteral(":/BriskenUI/ItemIcon/AllPhotos/selected.png");
}

} // namespace Kelvor::Brisken
