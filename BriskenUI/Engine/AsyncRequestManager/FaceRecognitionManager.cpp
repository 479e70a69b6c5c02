/*
 * Gives a new face a person number by a vote among the known faces with near descriptors, then
 * stores it. AddToStorage fills the cache when it is empty, lets ChoosePerson vote, writes the
 * face to the source and reads the number back when the store started a new person. Stored faces
 * join the cache at once, so later faces of the same batch can match them.
 */
#include "BriskenUI/Engine/AsyncRequestManager/FaceRecognitionManager.h"

#include "BriskenDataSource/DataSource/IFaceSource.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace Kelvor::Brisken {
namespace {

// Descriptors of different lengths come from different models and are never near.
std::optional<double> Distance(std::vector<float> const& a, std::vector<float> const& b)
{
    if (a.size() != b.size())
        return std::nullopt;
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        float const difference = a[i] - b[i];
        sum += static_cast<double>(difference) * difference;
    }
    return std::sqrt(sum);
}

} // namespace

SP<IFaceRecognitionManager> FaceRecognitionManager::Create(std::shared_ptr<IFaceSource> const& source,
                                                           std::string const& modelPath)
{
    return SP<IFaceRecognitionManager>(new FaceRecognitionManager(source, modelPath));
}

FaceRecognitionManager::FaceRecognitionManager(std::shared_ptr<IFaceSource> const& source, std::string const& modelPath)
    : m_modelPath(modelPath), m_source(source)
{}

void FaceRecognitionManager::AddRef() const
{
    m_refCount.AddRefImpl();
}

long FaceRecognitionManager::GetRefCount() const
{
    return m_refCount.GetRefCountImpl();
}

void FaceRecognitionManager::Release() const
{
    // The destructor is private: the object lives on the heap and ends here with its last
    // reference.
    if (m_refCount.ReleaseImpl() == 0)
        delete this;
}

std::vector<float> FaceRecognitionManager::GetFaceDescriptor(SP<Proc::IDataVideo>& frame, Proc::Face const& face) const
{
    return m_effect.Describe(frame, face, m_modelPath);
}

void FaceRecognitionManager::UpdateFacesCache() const
{
    // Empty stands for "not loaded", so a catalogue without faces is asked again on the next call.
    if (m_cache.empty())
        m_cache = m_source->GetAllFaces();
}

void FaceRecognitionManager::AddToStorage(std::vector<FaceDataModel> const& faces)
{
    UpdateFacesCache();
    int highest = 0;
    for (auto const& cached : m_cache)
        highest = std::max(highest, cached.person_id);
    for (auto const& face : faces) {
        FaceDataModel copy = face;
        copy.person_id = ChoosePerson(copy, highest);
        m_source->AddFace(copy);
        // The real number must be known before the copy is cached, since ChoosePerson skips faces
        // with a number below 1. Raising `highest` makes room for the new person in the next vote
        // table.
        if (copy.person_id < 0) {
            copy.person_id = StoredPersonId(copy);
            highest = std::max(highest, copy.person_id);
        }
        m_cache.push_back(copy);
    }
}

// -1 (a new person) unless some cached face lies near.
int FaceRecognitionManager::ChoosePerson(FaceDataModel const& face, int highestPerson) const
{
    if (highestPerson < 0)
        throw std::length_error("Faces without a person cannot vote");
    std::vector<int> votes(static_cast<std::size_t>(highestPerson) + 1, 0);
    bool near = false;
    for (auto const& cached : m_cache) {
        auto const distance = Distance(face.descriptor, cached.descriptor);
        // The bound is exclusive: descriptors that differ by 0.5 in one element and agree in the
        // rest have a distance of exactly 0.5 and cast no vote.
        if (!distance || *distance >= NEAR_DISTANCE || cached.person_id < 1 || cached.person_id > highestPerson)
            continue;
        near = true;
        ++votes[static_cast<std::size_t>(cached.person_id)];
    }
    if (!near)
        return -1;
    // Slot 0 belongs to no person and is skipped. max_element returns the first maximum, so votes
    // of 1, 2, 2 for persons 1 to 3 give person 2.
    return static_cast<int>(std::max_element(votes.begin() + 1, votes.end()) - votes.begin());
}

// The store numbers a new person itself; its number is read back from the face just stored.
int FaceRecognitionManager::StoredPersonId(FaceDataModel const& face) const
{
    int const personId = m_source->GetFacePersonId(face);
    if (personId < 0)
        throw std::runtime_error("The stored face of " + face.data_id.toStdString() + " has no person");
    return personId;
}

} // namespace Kelvor::Brisken
