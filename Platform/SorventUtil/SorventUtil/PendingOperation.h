#pragma once

#include "SorventUtil/IPendingOperation.h"

#include <set>

namespace Kelvor::Sorvent {

// Hands out numbered marks and keeps those not handed back.
class PendingOperation : public IPendingOperation {
public:
    double Begin() override;
    void End(double handle) override;
    bool IsPending() const override { return !m_open.empty(); }

private:
    double m_next = 1.0;
    std::set<double> m_open;
};

} // namespace Kelvor::Sorvent
