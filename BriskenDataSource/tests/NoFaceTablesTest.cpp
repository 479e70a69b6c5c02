/*
 * Checks how the feature sources behave on a catalogue whose schema has no face tables. Reads of
 * faces and persons come back empty and write nothing to the log, while the attempted face writes
 * throw an error that names the missing tables. One test then runs the migration step that adds
 * the tables on the same connection, to show that the answer follows the current schema.
 */
#include "FeatureSourcesFixture.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

#include "Hastrel/CoreManager.h"
#include "Trivane/IFactoryDataVideo.h"

#include "TestSupport/LogCapture.h"

namespace Kelvor::Brisken::Test {

namespace {

// A catalogue as the migration leaves it: at version 4, without the face tables.
using NoFaceTablesTest = FeatureSourcesFixture;

QString PersonItem(int person)
{
    return QString::number(person) + SystemID::Persons;
}

SP<Proc::IDataVideo> SmallFrame()
{
    Conf::FrameInfo info;
    info.width = 4;
    info.height = 4;
    return Core::CoreManager::Instance().GetFrameFactory()->CreateFrame(PIX_FMT_BGRA, info);
}

// Turns a thrown Exception into its text so that a test can search it. When nothing is thrown the
// result is "no failure", which lacks the expected text, so the check in the test fails.
template <class Call>
std::string FailureOf(Call&& call)
{
    try {
        call();
    } catch (Exception const& e) {
        return DescriptionOrDefault(e);
    }
    return "no failure";
}

} // namespace

TEST_F(NoFaceTablesTest, FaceReadsAreEmptyWithoutAnErrorLine)
{
    DataModel const photo = Photo("a.jpg");
    AddPhotos({photo});
    // The capture starts after the photo is stored, so the check at the end concerns the reads
    // alone.
    TestSupport::LogCapture log;

    EXPECT_TRUE(features->GetAllFaces().empty());
    EXPECT_TRUE(features->GetChildDataSimple(SystemID::Persons, false).empty());
    EXPECT_TRUE(features->GetChildDataSimple(PersonItem(1), false).empty());
    EXPECT_EQ(features->GetChildrenCount(PersonItem(1)), 0);
    // A single face cannot be an empty list, so a face_id of -1 says that there is none.
    EXPECT_EQ(features->GetPreviewFaceData(PersonItem(1)).face_id, -1);
    EXPECT_TRUE(features->GetFacePreviewCache({1, 2}).empty());
    // Asking for one person by id is the exception among these reads: it throws instead of
    // returning an empty value.
    EXPECT_THROW(features->GetData(PersonItem(1)), DataSourceNoDataException);

    EXPECT_EQ(log.Lines(), std::vector<std::string>{});
}

// The analysis asks once whether faces can be kept; the routing source answers from the schema.
TEST_F(NoFaceTablesTest, TheCatalogueSaysItKeepsNoFacesUntilItHasTheFaceTables)
{
    EXPECT_FALSE(source->KeepsFaces());
    DatabaseMigration::Database00000005(*connection);
    EXPECT_TRUE(source->KeepsFaces());
}

TEST_F(NoFaceTablesTest, FaceWritesFailWithAClearError)
{
    DataModel const photo = Photo("a.jpg");
    AddPhotos({photo});
    FaceDataModel const face(photo.id, photo.path, {0.5f}, {{0, 0}, {5, 5}}, 0, -1, "Anna");
    FaceDataModel const named(photo.id, photo.path, {}, {}, 0, 1, "Ben");
    std::string const expected = "The catalogue has no face tables";

    EXPECT_NE(FailureOf([&] { features->AddFace(face); }).find(expected), std::string::npos);
    EXPECT_NE(FailureOf([&] { features->UpdatePersonName(named); }).find(expected), std::string::npos);
    EXPECT_NE(FailureOf([&] { features->AddFacePreviewCache({{1, SmallFrame()}}); }).find(expected), std::string::npos);
    // The one row is the photo added above, so the three refused writes left no further row of
    // this type behind.
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE type = 0"), 1);
}

} // namespace Kelvor::Brisken::Test
