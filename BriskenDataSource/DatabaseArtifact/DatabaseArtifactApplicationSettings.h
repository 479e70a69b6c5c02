#pragma once

#include <QString>

namespace Kelvor::Brisken {

// Named SQL statements of the application-settings store (shown onboarding tours).
class DatabaseArtifactApplicationSettings {
public:
    static QString const InsertToShownDemoTable;
    static QString const SelectAllFromShownDemoTable;
    static QString const RemoveAllFromShownDemoTable;
};

} // namespace Kelvor::Brisken
