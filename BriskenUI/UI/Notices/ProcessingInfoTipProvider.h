#pragma once

#include "SorventUtil/IToolTipProvider.h"

#include <QObject>

#include <cstddef>

namespace Kelvor::Brisken {

// The tip shown after a batch run: how many photos were processed, and how many the action left as
// they were.
class ProcessingInfoTipProvider : public QObject, public virtual Sorvent::IToolTipProvider {
    Q_OBJECT
public:
    ProcessingInfoTipProvider(std::size_t processed, std::size_t unchanged, QObject* parent);

    QString GetDescription() const override;
    QString GetSettingsName() const override;
    bool NeedToDelete() const override { return true; }
    QString GetIconPath() override;

private:
    std::size_t m_processed;
    std::size_t m_unchanged;
};

} // namespace Kelvor::Brisken
