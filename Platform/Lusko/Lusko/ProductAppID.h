#pragma once

#include "Lusko/Version.h"

#include <QString>

namespace Kelvor::App {

// One installed edition of a program: organisation, launch id, version and a derived identifier text.
class ProductAppID {
public:
    ProductAppID(QString organizationId, QString launchId, Core::Version version, QString productId);

    QString const& GetOrganizationId() const { return m_organizationId; }
    QString const& GetLaunchId() const { return m_launchId; }
    Core::Version const& GetVersion() const { return m_version; }
    QString const& GetProductId() const { return m_productId; }
    // "<organisation>/<product>/<version>"; two editions with equal text are one entry.
    QString const& GetIdText() const { return m_idText; }

private:
    QString m_organizationId;
    QString m_launchId;
    Core::Version m_version;
    QString m_productId;
    QString m_idText;
};

} // namespace Kelvor::App
