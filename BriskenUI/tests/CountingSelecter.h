/*
 * Keeps a set of selected item numbers and emits its size after each call that works on the
 * selection, also when the size stays the same. Ids are numbers written as text, so id "3" is item
 * 3 of the range 0 to count - 1 that SelectAll fills.
 */
#pragma once

#include "BriskenUI/Engine/Application/ISelecter.h"

#include <QObject>

#include <set>

namespace Kelvor::Brisken::Test {

// A grid's selection of `count` items, reporting each change of the selected count as the controller
// does.
class CountingSelecter : public QObject, public ISelecter {
    Q_OBJECT
public:
    explicit CountingSelecter(int count) : m_count(count) {}

    void SelectItems(std::vector<QString> const& ids, bool flag) const override
    {
        // toInt gives 0 for text that is no number, so such an id would act on item 0.
        for (QString const& id : ids) {
            if (flag)
                m_selected.insert(id.toInt());
            else
                m_selected.erase(id.toInt());
        }
        // The interface makes this method const, but the signal is not, hence the cast here and
        // the mutable set.
        emit const_cast<CountingSelecter*>(this)->countSelectedChange(GetSelectedCount());
    }
    void SelectAll() override
    {
        for (int i = 0; i < m_count; ++i)
            m_selected.insert(i);
        emit countSelectedChange(GetSelectedCount());
    }
    void UnselectAll(std::vector<QString> const& keep) override
    {
        // Keeps only ids that were already selected: with 1 and 2 selected and keep holding 2 and
        // 5, just 2 remains.
        std::set<int> kept;
        for (QString const& id : keep)
            if (m_selected.count(id.toInt()))
                kept.insert(id.toInt());
        m_selected = kept;
        emit countSelectedChange(GetSelectedCount());
    }
    int GetSelectedCount() const override { return static_cast<int>(m_selected.size()); }
    int GetCount() const override { return m_count; }
    DataModels GetSelectedData(bool) const override { return {}; }

signals:
    void countSelectedChange(int count);

private:
    int m_count;
    mutable std::set<int> m_selected;
};

} // namespace Kelvor::Brisken::Test
