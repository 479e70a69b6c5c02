/*
 * Checks how faces are assigned to persons. New faces go through AddToStorage, which compares
 * their descriptors with those of known faces, and the outcome is read from an in-memory store
 * that hands out the person numbers. The store also counts full reads, so the tests can tell that
 * the manager does not load every face again. The last test covers the descriptor itself, which
 * needs the analysis effects loaded once for the suite.
 */
#include "BriskenUI/Engine/AsyncRequestManager/FaceRecognitionManager.h"

#include "AnalysisStandIns.h"
#include "FaceOnTheFrame.h"

#include "BriskenDataSource/DataSource/IFaceSource.h"

#include "Fenwarp/PixFmt.h"
#include "Hastrel/CoreManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace Kelvor::Brisken::Test {
namespace {

// Numbers new persons from 20 on, as a store that already used lower numbers would.
class NumberingFaceSource : public IFaceSource {
public:
    // A negative person id asks for a new person, so the first such face gets 20 and the next 21.
    // An id of 0 or more is kept.
    void AddFace(FaceDataModel const& face) override
    {
        FaceDataModel stored = face;
        stored.face_id = ++m_lastFace;
        if (stored.person_id < 0)
            stored.person_id = m_nextPerson++;
        faces.push_back(stored);
    }
    void UpdatePersonName(FaceDataModel const&) override {}
    std::vector<FaceDataModel> GetAllFaces() const override
    {
        // Counted in a const method, hence the mutable member.
        ++allFacesReads;
        return faces;
    }
    FaceDataModel GetPreviewFaceData(QString const&) const override { return FaceDataModel(); }
    int GetFacePersonId(FaceDataModel const& face) const override
    {
        // Searches from the newest entry back, so if a photo and rectangle were stored twice the
        // later person wins. Without a match the result is -1.
        for (auto stored = faces.rbegin(); stored != faces.rend(); ++stored)
            if (stored->data_id == face.data_id && stored->rect == face.rect)
                return stored->person_id;
        return -1;
    }

    std::vector<FaceDataModel> faces;
    mutable int allFacesReads = 0;

private:
    int m_lastFace = 0;
    int m_nextPerson = 20;
};

// The rectangle is the same for each face made here, so the photo id alone tells them apart in the
// store.
FaceDataModel Face(QString const& id, std::vector<float> const& descriptor, int person = -1)
{
    return FaceDataModel(id, ioPath("/photos/" + id.toStdString() + ".jpg"), descriptor,
                         FaceDataModel::Rect({1, 2}, {3, 4}), -1, person, QString());
}

class FaceRecognitionManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadAnalysisStandIns(); }

    SP<IFaceRecognitionManager> Manager() { return FaceRecognitionManager::Create(m_source, "faces.dat"); }
    int PersonOf(QString const& id) const
    {
        for (auto const& face : m_source->faces)
            if (face.data_id == id)
                return face.person_id;
        // No test expects person 0, so a face that was never stored fails the comparison.
        return 0;
    }

    std::shared_ptr<NumberingFaceSource> m_source = std::make_shared<NumberingFaceSource>();
};

TEST_F(FaceRecognitionManagerTest, NewPersonsTakeTheStoresNumbers)
{
    auto manager = Manager();
    // b lies 0.3 from a and joins it, while c lies 1.7 from b and becomes the next person.
    manager->AddToStorage({Face("a", {0, 0}), Face("b", {0.3f, 0}), Face("c", {2, 0})});
    EXPECT_EQ(PersonOf("a"), 20);
    EXPECT_EQ(PersonOf("b"), 20);
    EXPECT_EQ(PersonOf("c"), 21);
    // A later call still sees the persons as the store numbered them.
    manager->AddToStorage({Face("d", {2.1f, 0})});
    EXPECT_EQ(PersonOf("d"), 21);
}

TEST_F(FaceRecognitionManagerTest, NewPersonsAreReadBackWithoutReadingEveryFaceAgain)
{
    auto manager = Manager();
    // The descriptors are 5 apart, so each face opens a person of its own: 20 to 23 here and 24
    // for e.
    manager->AddToStorage({Face("a", {0, 0}), Face("b", {5, 0}), Face("c", {10, 0}), Face("d", {15, 0})});
    manager->AddToStorage({Face("e", {20, 0})});
    // One read has to serve both calls, so the numbers given by the store cannot come from a
    // second GetAllFaces.
    EXPECT_EQ(m_source->allFacesReads, 1);
    EXPECT_EQ(PersonOf("d"), 23);
    EXPECT_EQ(PersonOf("e"), 24);
}

// The person is the number expected for the new face; 20 means that no known face was near enough.
struct VoteCase {
    char const* name;
    std::vector<FaceDataModel> known;
    std::vector<float> descriptor;
    int person;
};

class FaceVoteTest : public FaceRecognitionManagerTest, public ::testing::WithParamInterface<VoteCase> {};

TEST_P(FaceVoteTest, ChoosesThePerson)
{
    // The known faces must be in place before the manager is created, as it may read them from
    // then on.
    m_source->faces = GetParam().known;
    Manager()->AddToStorage({Face("new", GetParam().descriptor)});
    EXPECT_EQ(PersonOf("new"), GetParam().person);
}

// In the first case p is 0.15 away, q 0.15 and r about 0.18, so person 2 wins by two faces to one.
// The tie has one face each at 0.15 and goes to person 1, although person 2 is listed first. At
// 0.5 a face no longer counts as near. Descriptors of three and two values are not matched even
// when all are zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaceVoteTest,
    ::testing::Values(
        VoteCase{"MoreNearFacesWin",
                 {Face("p", {0, 0}, 1), Face("q", {0.3f, 0}, 2), Face("r", {0.3f, 0.1f}, 2)},
                 {0.15f, 0},
                 2},
        VoteCase{"TieGoesToTheLowerPerson", {Face("p", {0.3f, 0}, 2), Face("q", {0, 0}, 1)}, {0.15f, 0}, 1},
        VoteCase{"ExactlyAtTheLimitIsANewPerson", {Face("p", {0, 0}, 1)}, {0.5f, 0}, 20},
        VoteCase{"OtherLengthIsNeverNear", {Face("p", {0, 0, 0}, 1)}, {0, 0}, 20}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(FaceRecognitionManagerTest, EmptyListStoresNothing)
{
    m_source->faces = {Face("p", {0, 0}, 1)};
    Manager()->AddToStorage({});
    EXPECT_EQ(m_source->faces.size(), 1u);
}

TEST_F(FaceRecognitionManagerTest, DescriptorComesFromTheRegisteredEffect)
{
    auto manager = Manager();
    SP<Proc::IDataVideo> frame =
        Core::CoreManager::Instance().GetFrameFactory()->CreateFrame(PIX_FMT_RGB24, Conf::FrameInfo{8, 8, 1, 1});
    // The expected values are the corner (2, 3) of the shared face divided by ten, so the face
    // passed in must reach the effect.
    EXPECT_EQ(manager->GetFaceDescriptor(frame, FaceOnTheFrame()), (std::vector<float>{0.2f, 0.3f}));
    EXPECT_EQ(manager->GetFaceDescriptor(frame, FaceOnTheFrame()), manager->GetFaceDescriptor(frame, FaceOnTheFrame()));
}

} // namespace
} // namespace Kelvor::Brisken::Test
