/*
 * Declares the source that owns a hint store and forwards each request to it, making it usable
 * through the plain string interface.
 */
#pragma once

#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsImplBase.h"
#include "BriskenDataSource/ApplicationSettingsSource/IApplicationSettingsSource.h"

#include <memory>

namespace Kelvor::Brisken {

// The onboarding-hint source around its store.
class ApplicationSettingsDataBase : public IApplicationSettingsSource {
public:
    static std::unique_ptr<IApplicationSettingsSource> Create(std::unique_ptr<ApplicationSettingsImplBase>&& store);
    // The store must not be null: the methods use it without a check.
    explicit ApplicationSettingsDataBase(std::unique_ptr<ApplicationSettingsImplBase>&& store);
    ~ApplicationSettingsDataBase() override;

    // Const covers the pointer and not the store behind it, so a const source can still change
    // what is stored.
    void AddShownDemo(QString const& name) const override;
    std::vector<QString> GetAllShownDemo() const override;
    void ResetShownDemo() const override;

private:
    std::unique_ptr<ApplicationSettingsImplBase> m_store;
};

} // namespace Kelvor::Brisken
