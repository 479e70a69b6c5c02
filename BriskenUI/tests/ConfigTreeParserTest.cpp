/*
 * Checks what ConfigTreeParser makes of a configuration: the one it finds when Parse() gets no
 * path, a small one written by the test, and input that is empty, cut short or absent. The fixture
 * writes JSON into its own temporary folder and returns the path, which goes straight into
 * Parse(). Results are compared by index, so the order of the sections is part of what is tested.
 */
#include "BriskenUI/Engine/Application/ConfigTreeParser.h"

#include "BriskenInt/SystemID.h"

#include "TestSupport/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

class ConfigTreeParserTest : public ::testing::Test {
protected:
    QString Write(QByteArray const& json)
    {
        // The name is fixed and WriteOnly truncates, so a second Write in the same test replaces
        // the first file. Each text must be parsed before the next one is written.
        QString const path = m_dir.File("tree.json");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(json);
        return path;
    }

    TestSupport::TempDir m_dir;
};

TEST_F(ConfigTreeParserTest, TheShippedConfigurationGivesItsThreeSectionsInFileOrder)
{
    ConfigTreeParser parser;
    auto const& items = parser.Parse();

    // A wrong size has to stop the test here, because the lines below index into items unchecked.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].id, SystemID::Gallery);
    EXPECT_FALSE(items[0].isEditable);
    EXPECT_TRUE(items[0].needToViewNumber);
    EXPECT_EQ(items[0].ignoreToViewNumber, std::vector<QString>{SystemID::Favorites});
    EXPECT_EQ(items[1].id, SystemID::Tags);
    EXPECT_TRUE(items[1].isEditable);
    EXPECT_FALSE(items[1].needToViewNumber);
    EXPECT_TRUE(items[1].ignoreToViewNumber.empty());
    EXPECT_EQ(items[2].id, SystemID::Garbage);
    EXPECT_FALSE(items[2].isEditable);
    EXPECT_FALSE(items[2].needToViewNumber);
}

TEST_F(ConfigTreeParserTest, SectionsKeepTheFileOrderAndMissingKeysTakeTheirDefaults)
{
    ConfigTreeParser parser;
    auto const& items = parser.Parse(Write(R"({"config": {"schemaVersion": 0, "elements": [
        {"id": "zz", "needToViewNumber": true, "ignoreToViewNumber": []},
        {"id": "mm", "ignoreToViewNumber": [{"id": "x"}, {}, {"id": "a"}]},
        {"id": "aa"}
    ]}})"));

    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].id, "zz");
    EXPECT_TRUE(items[0].needToViewNumber);
    EXPECT_TRUE(items[0].ignoreToViewNumber.empty());
    EXPECT_EQ(items[1].id, "mm");
    // The entry without an id is kept rather than skipped, so three entries in the file give three
    // elements.
    EXPECT_EQ(items[1].ignoreToViewNumber, (std::vector<QString>{"x", "", "a"}));
    EXPECT_EQ(items[2].id, "aa");
    EXPECT_FALSE(items[2].isEditable);
    EXPECT_FALSE(items[2].needToViewNumber);
}

TEST_F(ConfigTreeParserTest, AnEmptyBrokenOrMissingConfigurationGivesNoSections)
{
    EXPECT_TRUE(ConfigTreeParser().Parse(Write(R"({"config": {"schemaVersion": 0, "elements": []}})")).empty());
    EXPECT_TRUE(ConfigTreeParser().Parse(Write(R"({"config": {"elements": [)")).empty());
    EXPECT_TRUE(ConfigTreeParser().Parse(m_dir.File("missing.json")).empty());
}

} // namespace
} // namespace Kelvor::Brisken::Test
