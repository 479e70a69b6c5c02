#pragma once

#include "BriskenInt/ItemType.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QString>

namespace Kelvor::Brisken {

// The toast that reports a finished export; the balloon deletes it.
class ExportToolTip : public Sorvent::IToolTipProvider {
public:
    ExportToolTip(ItemType type, QString const& name, int count);

    QString GetDescription() const override { return m_text; }
    QString GetSettingsName() const override { return {}; }
    bool NeedToDelete() const override { return true; }

    static QString Text(ItemType type, QString const& name, int count);

private:
    QString m_text;
};

} // namespace Kelvor::Brisken
