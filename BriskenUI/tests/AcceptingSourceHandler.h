#pragma once

#include "BriskenDataSource/DataSource/ISourceEventHandler.h"

namespace Kelvor::Brisken::Test {

// A source event handler that lets every add through and listens to nothing.
class AcceptingSourceHandler : public ISourceEventHandler {
public:
    void OnDataToParentAdded(QString const&, DataModels const&, DataModels const&) override {}
    bool CheckDataAdd(unsigned long, unsigned long, unsigned long, unsigned long) const override { return true; }
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const&) override {}
};

} // namespace Kelvor::Brisken::Test
