/*
 * Takes over its arguments and joins the identifier text from the members, since the parameters
 * are already moved from; the launch id is not part of it.
 */
#include "Lusko/ProductAppID.h"

#include <utility>

namespace Kelvor::App {

ProductAppID::ProductAppID(QString organizationId, QString launchId, Core::Version version, QString productId)
    : m_organizationId(std::move(organizationId)), m_launchId(std::move(launchId)), m_version(version),
      m_productId(std::move(productId))
{
    m_idText = m_organizationId + QLatin1Char('/') + m_productId + QLatin1Char('/') + m_version.ToString();
}

} // namespace Kelvor::App
