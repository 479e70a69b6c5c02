/*
 * Checks how persons and faces are stored and read back: creating a person with a face, listing
 * photos, covers, renaming, lookup, rollback and adds from several threads. FaceSourceTest applies
 * the face step and adds three photos; the last test drives a fixture by hand without that step.
 * Tests usually read a new person's id from the person table and turn it into an item id with
 * PersonItem.
 */
#include "FeatureSourcesFixture.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

#include "TestSupport/LogCapture.h"

#include <thread>

namespace Kelvor::Brisken::Test {

namespace {

// A person's item id is its number followed by the Persons folder id, so person 3 becomes "3" plus
// that id.
QString PersonItem(int person)
{
    return QString::number(person) + SystemID::Persons;
}

// A personId of -1 has AddFace make a new person called name; an existing id attaches the face to
// that person. x moves the rectangle, so faces on one photo can be told apart.
FaceDataModel Face(DataModel const& photo, int personId, QString const& name, std::vector<float> descriptor = {},
                   int x = 1)
{
    return FaceDataModel(photo.id, photo.path, descriptor, {{x, 2}, {x + 30, 40}}, 0, personId, name);
}

// Persons and faces on a catalogue to which the face tables were added.
class FaceSourceTest : public FeatureSourcesFixture {
protected:
    void SetUp() override
    {
        FeatureSourcesFixture::SetUp();
        // Must follow the base SetUp, which opens the catalogue that this step extends.
        ApplyFaceStep();
        photos = {Photo("a.jpg", BERLIN), Photo("b.jpg"), Photo("c.jpg")};
        AddPhotos(photos);
    }

    int PersonCount() { return Rows("SELECT count(*) FROM person"); }

    DataModels photos;
};

} // namespace

TEST_F(FaceSourceTest, AFaceWithoutPersonMakesOneThatIsListedWithItsPhotos)
{
    features->AddFace(Face(photos[0], -1, "Anna", {0.5f, 0.25f, -1.0f}));
    ASSERT_EQ(PersonCount(), 1);
    int const anna = Rows("SELECT id FROM person");
    // The person exists already, so the name passed here must not replace "Anna".
    features->AddFace(Face(photos[0], anna, "ignored", {}, 100));
    features->AddFace(Face(photos[1], anna, "ignored"));

    DataModels const persons = features->GetChildDataSimple(SystemID::Persons, false);
    ASSERT_EQ(persons.size(), 1u);
    EXPECT_EQ(persons[0].id, PersonItem(anna));
    EXPECT_EQ(persons[0].name, "Anna");
    // Compared as a number, so renumbering the enum fails the test.
    EXPECT_EQ(static_cast<int>(persons[0].type), 7);

    features->SetLocale("de_DE");
    DataModels const items = features->GetChildDataPaths(PersonItem(anna), true);
    // One entry per face, not per photo: a.jpg carries two of Anna's faces and is listed twice,
    // which also gives the count of 3 below.
    EXPECT_EQ(Ids(items), Sorted({photos[0].id, photos[0].id, photos[1].id}));
    for (auto const& item : items) {
        if (item.id == photos[0].id) {
            // The photo was added with an empty place name and before the locale was set, so this
            // text has to come from the geo database at reading time.
            EXPECT_EQ(item.geo.place, "Berlin (de)");
        }
    }
    EXPECT_EQ(features->GetChildrenCount(PersonItem(anna)), 3);
    // The folder reports 0 even though it lists Anna, so this count doesn't tell whether there are
    // persons.
    EXPECT_EQ(features->GetChildrenCount(SystemID::Persons), 0);

    EXPECT_EQ(features->GetData(PersonItem(anna)).name, "Anna");
    DataModel const folder = features->GetData(SystemID::Persons);
    EXPECT_EQ(folder.name, "Persons");
    EXPECT_EQ(static_cast<int>(folder.type), 8);
    EXPECT_EQ(features->GetType(PersonItem(anna)), ItemType::Person);
}

TEST_F(FaceSourceTest, AllFacesComeByFaceIdWithDescriptorsOfAHundredAndTwentyEightElements)
{
    features->AddFace(Face(photos[1], -1, "Ben", {1.0f, 2.0f, 3.0f}));
    features->AddFace(Face(photos[0], -1, "Cleo", std::vector<float>(128, 0.125f)));
    features->AddFace(Face(photos[2], -1, "Dora"));
    // Takes Dora's face out of the result, leaving two of the three.
    features->DeleteData({photos[2].id});

    std::vector<FaceDataModel> const faces = features->GetAllFaces();
    ASSERT_EQ(faces.size(), 2u);
    // Ben's face was stored first, but on b.jpg, whose id sorts after that of Cleo's a.jpg;
    // ordering by photo id would swap the two.
    EXPECT_LT(faces[0].face_id, faces[1].face_id);
    EXPECT_EQ(faces[0].data_id, photos[1].id);
    EXPECT_EQ(faces[0].person_name, "Ben");
    // A shorter descriptor comes back filled up with zeros: three values given, 125 zeros after
    // them.
    std::vector<float> expected(128, 0.0f);
    expected[0] = 1.0f;
    expected[1] = 2.0f;
    expected[2] = 3.0f;
    EXPECT_EQ(faces[0].descriptor, expected);
    EXPECT_EQ(faces[1].descriptor, std::vector<float>(128, 0.125f));
    EXPECT_EQ(faces[1].rect, (FaceDataModel::Rect{{1, 2}, {31, 40}}));
}

TEST_F(FaceSourceTest, TheFirstFaceStaysTheCoverAndACoverOnAnArchivedPhotoGivesNoPreview)
{
    features->AddFace(Face(photos[0], -1, "Eva", {}, 7));
    int const eva = Rows("SELECT id FROM person");
    features->AddFace(Face(photos[1], eva, QString(), {}, 9));

    FaceDataModel const cover = features->GetPreviewFaceData(PersonItem(eva));
    EXPECT_EQ(cover.data_id, photos[0].id);
    EXPECT_EQ(cover.rect.first.x, 7);
    EXPECT_EQ(cover.person_id, eva);

    // The cover does not move on to the face on b.jpg. The person stays listed with one photo
    // left, but the preview is an empty face with id -1.
    features->DeleteData({photos[0].id});
    FaceDataModel const none = features->GetPreviewFaceData(PersonItem(eva));
    EXPECT_EQ(none.face_id, -1);
    EXPECT_FALSE(none.IsCorrect());
    EXPECT_EQ(features->GetChildrenCount(PersonItem(eva)), 1);
    EXPECT_EQ(features->GetChildDataSimple(SystemID::Persons, false).size(), 1u);
}

TEST_F(FaceSourceTest, RenamingGoesThroughTheFacesPerson)
{
    features->AddFace(Face(photos[0], -1, "Old"));
    int const person = Rows("SELECT id FROM person");
    // The quote and semicolon would break a statement that had the name pasted into it; the text
    // must come back unchanged.
    features->UpdatePersonName(Face(photos[0], person, "O'Neil; DROP TABLE person"));
    // With person -1 there is nobody to rename: the call neither throws nor touches the stored
    // name.
    features->UpdatePersonName(Face(photos[0], -1, "Nobody"));

    EXPECT_EQ(features->GetData(PersonItem(person)).name, "O'Neil; DROP TABLE person");
}

TEST_F(FaceSourceTest, AStoredFaceGivesThePersonTheStoreNumberedFromItsCounter)
{
    // A person removed before leaves its number used: the next one takes the counter's next number.
    features->AddFace(Face(photos[0], -1, "Gone"));
    // Faces go before the persons they refer to.
    for (char const* table : {"face_descriptor", "face", "person"})
        RunSql(*connection, QString("DELETE FROM %1").arg(table));
    features->AddFace(Face(photos[1], -1, "Hana", {}, 5));
    int const hana = Rows("SELECT id FROM person");
    // In the emptied table a plain row id would start at 1 again, so a larger number shows that
    // the counter was used.
    ASSERT_GT(hana, 1);
    features->AddFace(Face(photos[1], hana, QString(), {}, 60));

    // The faces asked about carry person -1, so the answer must come from the store, found by
    // photo and rectangle: x 5 and x 60 on b.jpg give Hana, while x 5 on a.jpg gives -1.
    EXPECT_EQ(features->GetFacePersonId(Face(photos[1], -1, QString(), {}, 5)), hana);
    EXPECT_EQ(features->GetFacePersonId(Face(photos[1], -1, QString(), {}, 60)), hana);
    EXPECT_EQ(features->GetFacePersonId(Face(photos[0], -1, QString(), {}, 5)), -1);
    EXPECT_EQ(features->GetFacePersonId(Face(photos[2], -1, QString())), -1);
}

TEST_F(FaceSourceTest, APersonThatDoesNotExistIsNoItem)
{
    EXPECT_THROW(features->GetData(PersonItem(42)), DataSourceNoDataException);
    EXPECT_THROW(features->GetData("x" + SystemID::Persons), DataSourceNoDataException);
    // Where GetData throws for an id without a number in front, the preview lookup returns a face
    // with person -1.
    EXPECT_EQ(features->GetPreviewFaceData("x" + SystemID::Persons).person_id, -1);
}

TEST_F(FaceSourceTest, AFailedAddReachesTheCallerAndLeavesNothing)
{
    TestSupport::LogCapture log;
    // A face of a person that does not exist breaks the face table's reference.
    EXPECT_THROW(features->AddFace(Face(photos[0], 9999, QString(), {1.0f})), Exception);
    EXPECT_TRUE(log.Contains("FaceBaseImpl: Add face failed: "));
    EXPECT_EQ(Rows("SELECT count(*) FROM face"), 0);
    EXPECT_EQ(Rows("SELECT count(*) FROM face_descriptor"), 0);

    {
        auto outer = features->Start("test: outer");
        features->AddFace(Face(photos[0], -1, "Rolled back", {1.0f}));
        // This failure undoes the outer transaction too: although it is caught and Commit follows,
        // the face and person added just before are gone.
        EXPECT_THROW(features->AddFace(Face(photos[1], 9999, QString())), Exception);
        outer->Commit();
    }
    EXPECT_EQ(PersonCount(), 0);
    EXPECT_EQ(Rows("SELECT count(*) FROM face"), 0);
}

// Each face is stored under the person made for it, also while other threads store faces.
TEST_F(FaceSourceTest, FacesStoredFromSeveralThreadsEachGetTheirOwnNewPerson)
{
    constexpr int THREADS = 4;
    constexpr int FACES = 25;
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t)
        workers.emplace_back([&, t] {
            // Threads 0 and 3 both use photos[0] with the same x values, so their faces differ
            // only in name and descriptor.
            for (int i = 0; i < FACES; ++i)
                features->AddFace(Face(photos[t % 3], -1, QString("T%1-%2").arg(t).arg(i),
                                       {static_cast<float>(t), static_cast<float>(i)}, i));
        });
    for (auto& worker : workers)
        worker.join();

    EXPECT_EQ(PersonCount(), THREADS * FACES);
    std::vector<FaceDataModel> const faces = features->GetAllFaces();
    ASSERT_EQ(faces.size(), static_cast<std::size_t>(THREADS * FACES));
    for (auto const& face : faces) {
        // The first two descriptor values carry t and i, from which the expected name and x are
        // rebuilt. A face stored under another thread's person would show a different name.
        int const t = static_cast<int>(face.descriptor[0]);
        int const i = static_cast<int>(face.descriptor[1]);
        EXPECT_EQ(face.person_name, QString("T%1-%2").arg(t).arg(i));
        EXPECT_EQ(face.rect.first.x, i);
        // Each person has a single face here, so that face must be its cover.
        EXPECT_EQ(features->GetPreviewFaceData(PersonItem(face.person_id)).face_id, face.face_id);
    }
}

TEST(FaceStoreWithoutFaceTables, EveryOperationFailsCleanly)
{
    // TestBody makes the fixture a concrete class, and the using lines make its protected members
    // public. Nothing calls SetUp and TearDown for this object, so the test does it itself.
    class Catalogue : public FeatureSourcesFixture {
    public:
        void TestBody() override {}
        using FeatureSourcesFixture::features;
        using FeatureSourcesFixture::SetUp;
        using FeatureSourcesFixture::TearDown;
    } catalogue;
    catalogue.SetUp();
    auto& source = *catalogue.features;
    // Without the tables, storing a face throws, while the reads below give an empty list or 0.
    EXPECT_THROW(source.AddFace(FaceDataModel(QString(), ioPath(), {}, {}, 0, -1, "A")), Exception);
    EXPECT_TRUE(source.GetAllFaces().empty());
    EXPECT_TRUE(source.GetChildDataSimple(SystemID::Persons, false).empty());
    EXPECT_EQ(source.GetChildrenCount(PersonItem(1)), 0);
    catalogue.TearDown();
}

} // namespace Kelvor::Brisken::Test
