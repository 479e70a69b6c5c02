#pragma once

#include "BriskenUI/UI/Labels/ITextSource.h"

#include "BriskenInt/SearchInfoRecord.h"

#include <memory>

namespace Kelvor::Brisken {

// The title of a search screen: what was searched and how many results the grid holds.
class SearchSubTitleTextSource : public ITextSource {
    Q_OBJECT
public:
    SearchSubTitleTextSource(SearchInfoRecord const& record, int count);
    ~SearchSubTitleTextSource() override;

    QString GetText() const override;

public slots:
    void OnDataWasChanged(int count);

private:
    QString Kind() const;
    QString CountPart() const;
    QString Subject() const;

    std::unique_ptr<SearchInfoRecord> m_record;
    int m_count;
};

} // namespace Kelvor::Brisken
