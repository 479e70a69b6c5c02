#pragma once

#include "BriskenUtil/Util/ISimilarDataManager.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Kelvor::Brisken {

class ISimilarDataSource;
class IExternalTransactionManager;

// Places each photo that is in no group yet in the first known group whose centre it matches closely
// enough (or starts a group with it), keeps each centre the mean of its members and writes the changes to the
// similar-photo store. Not for use from two threads at once.
class SimilarDataManager : public virtual ISimilarDataManager {
public:
    // Likeness of a new vector (first) to a group centre (second); higher is more alike.
    using Matcher = std::function<float(std::vector<float> const&, std::vector<float> const&)>;

    // Loads the stored groups; a failure of the store leaves as its exception.
    SimilarDataManager(std::shared_ptr<ISimilarDataSource> const& source,
                       std::shared_ptr<IExternalTransactionManager> const& transactions);
    // The same for image signatures whose last `colourValues` values are colours, compared apart
    // (MatchColouredSignatures); none by the constructor above.
    SimilarDataManager(std::shared_ptr<ISimilarDataSource> const& source,
                       std::shared_ptr<IExternalTransactionManager> const& transactions, std::size_t colourValues);
    // The same with another likeness measure than the feature-vector correlation.
    SimilarDataManager(std::shared_ptr<ISimilarDataSource> const& source,
                       std::shared_ptr<IExternalTransactionManager> const& transactions, Matcher matcher);
    ~SimilarDataManager() override;

    static SP<ISimilarDataManager> Create(std::shared_ptr<ISimilarDataSource> const& source,
                                          std::shared_ptr<IExternalTransactionManager> const& transactions,
                                          std::size_t colourValues = 0);

    void AddRef() const override;
    long GetRefCount() const override;
    void Release() const override;

    // When a write or the commit fails, everything of the call is rolled back, the groups are
    // read again from the store and the failure leaves as its exception.
    void AddToStorage(std::vector<std::pair<QString, std::vector<float>>> const& items) override;

private:
    void UpdateCash();

    RefCountImpl m_refCount;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
