#include "DataSourceFixture.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include <map>

namespace Kelvor::Brisken::Test {
namespace {

// One step of the engine's plan: its detail and the step it belongs to (0 for the top level).
struct PlanStep {
    int id = 0;
    int parent = 0;
    QString detail;
};

std::vector<PlanStep> PlanOf(IDataBaseConnection const& connection, QString const& statement,
                             QueryParameters const& parameters)
{
    auto reader = connection.Read(QStringLiteral("EXPLAIN QUERY PLAN ") + statement, true);
    reader->Exec(parameters);
    std::vector<PlanStep> steps;
    while (reader->Next())
        steps.push_back({reader->Value(0).toInt(), reader->Value(1).toInt(), reader->Value(3).toString()});
    return steps;
}

QString Joined(std::vector<PlanStep> const& plan)
{
    QStringList lines;
    for (PlanStep const& step : plan)
        lines << QStringLiteral("%1<%2 %3").arg(step.id).arg(step.parent).arg(step.detail);
    return lines.join('\n');
}

// The suggestions for a typed text cost what the suggestions shown cost, not what the photos behind
// them do: a place's photos are counted in an index alone, and a tag's photos are looked at only
// until the first live one, once per tag.
class SearchSuggestionPlanTest : public DataSourceFixture {
protected:
    void SetUp() override
    {
        DataSourceFixture::SetUp();
        DatabaseArtifact::EnsureSearchIndexes(*connection);
        DataModels photos;
        for (int i = 0; i < 40; ++i)
            photos.push_back(Photo(QStringLiteral("IMG_%1.jpg").arg(i), i % 2 ? BERLIN : 0));
        source->AddDataToParent(SystemID::AllPhotos, photos, {});
        AddTag("Berlin trip");
    }

    QueryParameters Parameters() const
    {
        return {{":search_str", QStringLiteral("ber")}, {":id_locale", 1}, {":id_parent", SystemID::Tags}};
    }
};

TEST_F(SearchSuggestionPlanTest, APlacesPhotosAreCountedInTheIndexWithoutReadingTheirRows)
{
    for (QString const* statement : {&DatabaseArtifact::SelectSearchCities, &DatabaseArtifact::SelectSearchCountries}) {
        auto const plan = PlanOf(*connection, *statement, Parameters());
        bool covered = false;
        for (PlanStep const& step : plan) {
            if (!step.detail.startsWith("SEARCH d ") && !step.detail.startsWith("SCAN d "))
                continue;
            EXPECT_TRUE(step.detail.contains("COVERING INDEX data_geo_id_deleted_index")) << Joined(plan).toStdString();
            covered = true;
        }
        EXPECT_TRUE(covered) << Joined(plan).toStdString();
    }
}

TEST_F(SearchSuggestionPlanTest, ATagsPhotosAreLookedAtOnlyInAQuestionAskedOncePerTag)
{
    auto const plan = PlanOf(*connection, DatabaseArtifact::SelectSearchTags, Parameters());
    std::map<int, PlanStep> byId;
    for (PlanStep const& step : plan)
        byId[step.id] = step;
    bool walked = false;
    for (PlanStep const& step : plan) {
        if (!step.detail.startsWith("SEARCH c2 "))
            continue;
        walked = true;
        auto const parent = byId.find(step.parent);
        ASSERT_NE(parent, byId.end()) << "the tag's members are walked in the main join\n"
                                      << Joined(plan).toStdString();
        EXPECT_TRUE(parent->second.detail.startsWith("CORRELATED SCALAR SUBQUERY")) << Joined(plan).toStdString();
    }
    EXPECT_TRUE(walked) << Joined(plan).toStdString();
}

} // namespace
} // namespace Kelvor::Brisken::Test
