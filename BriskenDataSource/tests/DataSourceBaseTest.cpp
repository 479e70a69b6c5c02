/*
 * Calls the base class's default methods on a source that overrides little but HasChildren, and
 * checks that each call in the table throws a runtime_error ending in the path and line of the
 * default that threw. ErrorOf turns a call into its error text, and EndsWith compares only the
 * tail, so the directory in front may differ between builds. The second test deletes a source
 * through the interface pointer.
 */
#include "BriskenDataSource/DataSource/DataSourceBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Kelvor::Brisken::Test {

namespace {

// The flag belongs to the test and must outlive the source, because the destructor writes through
// the pointer.
class TreeOnlySource : public DataSourceBase {
public:
    explicit TreeOnlySource(bool* destroyed) : m_destroyed(destroyed) {}
    ~TreeOnlySource() override { *m_destroyed = true; }
    using DataSourceBase::GetData;
    bool HasChildren(QString const&) const override { return true; }

private:
    bool* m_destroyed;
};

// A call that returns normally gives "no error", which matches none of the expected endings.
// Exceptions other than runtime_error pass through and fail the test.
std::string ErrorOf(std::function<void()> const& call)
{
    try {
        call();
    } catch (std::runtime_error const& e) {
        return e.what();
    }
    return "no error";
}

std::string Expected(int line)
{
    return " " + std::to_string(line) + " Not implemented in this DataSource!";
}

bool EndsWith(std::string const& text, std::string const& end)
{
    // The size check must come first: with a shorter text the unsigned subtraction would wrap and
    // compare would throw out_of_range.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

TEST(DataSourceBaseTest, EachDefaultNamesItsFileAndLine)
{
    bool destroyed = false;
    TreeOnlySource source(&destroyed);
    IIconSource const& icons = source;
    struct Case {
        int line;
        std::function<void()> call;
    } const cases[] = {
        {98, [&] { source.GetIcon("x", StyleType::Normal); }},
        {98, [&] { icons.GetIcon("x", StyleType::Normal); }},
        {22, [&] { source.StartExternal("t"); }},
        {23, [&] { source.AddDataToParent("p", DataModels{}, {}); }},
        {52, [&] { source.GetNameUnlocalized("n"); }},
        {53, [&] { source.UpdateChildPermutation("p", {}); }},
        {66, [&] { source.SetQueueProcessed({}); }},
        {73, [&] { source.GetPreviewFaceData("p"); }},
        {91, [&] { source.SearchTags("p", "t"); }},
        {107, [&] { source.ClearDeletedSimilarPhoto({}); }},
    };
    for (auto const& c : cases) {
        std::string const error = ErrorOf(c.call);
        EXPECT_TRUE(EndsWith(error, "DataSource/DataSourceBase.cpp" + Expected(c.line))) << error;
    }
    EXPECT_TRUE(source.HasChildren("x"));
}

TEST(DataSourceBaseTest, DestroyingThroughTheInterfaceRunsTheSourceDestructor)
{
    bool destroyed = false;
    std::unique_ptr<IDataSource> source = std::make_unique<TreeOnlySource>(&destroyed);
    source.reset();
    EXPECT_TRUE(destroyed);
}

} // namespace Kelvor::Brisken::Test
