/*
 * Puts values into the carrier through its constructor and setters and reads them back, with no
 * database involved. Constructor ids become data rows, attributes pile up under their name, and a
 * new permutation takes the place of the one before.
 */
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseIntermediary.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {

TEST(DataBaseIntermediaryTest, StoreSideSettersAndGetters)
{
    DataBaseIntermediary carrier(std::vector<QString>{"a", "b"});
    EXPECT_EQ(carrier.GetDataIds(), (std::vector<QString>{"a", "b"}));
    carrier.AddData("id", "name", 2, ioPath("/p"), QDateTime(), 5, QDateTime(), 0, "place", "country");
    // The two constructor ids already count as rows, so the added item is the third, at index 2.
    ASSERT_EQ(carrier.GetSizeData(), 3);
    EXPECT_EQ(carrier.GetData()[2].id, "id");
    EXPECT_EQ(carrier.GetData()[2].name, "name");
    EXPECT_FALSE(carrier.IsGeoInfoValid(2));

    EXPECT_TRUE(carrier.GetAttributes("x").empty());
    EXPECT_TRUE(carrier.GetDataAttributeValues().empty());
    carrier.AddAttribute("x", 3, "one");
    carrier.AddAttribute("x", 3, "two");
    // Adding the same number again keeps both entries in the order added.
    EXPECT_EQ(carrier.GetAttributes("x"), (std::vector<std::pair<int, QString>>{{3, "one"}, {3, "two"}}));

    carrier.AddPermutation({{"a", 1}});
    carrier.AddPermutation({{"b", 2}});
    // Key a is gone because the permutations are not merged.
    EXPECT_EQ(carrier.GetChildPermutation(), (std::map<QString, int>{{"b", 2}}));
    EXPECT_EQ(carrier.GetDataAttribute(), -1);
}

} // namespace Kelvor::Brisken::Test
