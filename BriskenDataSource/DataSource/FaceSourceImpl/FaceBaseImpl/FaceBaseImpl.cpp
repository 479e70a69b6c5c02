/*
 * Reads and writes persons and faces through prepared statements, with an IFaceBaseContainer
 * carrying both the question and the answer. A person's item id is the row number followed by the
 * Persons GUID; AddPersonRows builds it and GetPersonId takes it apart, so the two must change
 * together. Reads go through ReadFaces, which treats absent face tables as an empty result,
 * whereas the two writes throw in that case. AddFace spreads one face over several tables inside a
 * single transaction, and GetAllFaces joins the descriptor rows back into one face.
 */
#include "BriskenDataSource/DataSource/FaceSourceImpl/FaceBaseImpl/FaceBaseImpl.h"

#include "BriskenDataSource/DataSource/FaceTables.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"

#include <map>

namespace Kelvor::Brisken {

namespace {

namespace Frame = StoreFrame;

// Both numbers reach the container as plain ints, and FaceBaseIntermediary casts them to ItemType
// unchecked, so they have to agree with that enum.
constexpr int PERSON_TYPE = 7;
constexpr int PERSONS_FOLDER_TYPE = 8;
// Length of the vector GetAllFaces allocates for a face; elements that no row fills stay 0.
constexpr int DESCRIPTOR_SIZE = 128;

// A catalogue whose migration stopped before the face tables has no faces: its reads give nothing,
// which is no failure. The check runs inside the read, so a broken catalogue still fails as a read.
template <class Body>
void ReadFaces(Ambrel::IDataBaseConnection const& connection, char const* label, Body&& body)
{
    // The body fills the container through its captures. When it is skipped the container stays as
    // the caller left it: no rows added, the count at its starting value.
    Frame::Read(label, [&] {
        if (FaceTables::Exist(connection))
            body();
    });
}

// The person number in front of the Persons GUID; 0 for text that is no number.
int GetPersonId(IFaceBaseContainer const& container)
{
    // For "12" followed by the GUID, left() drops the GUID and "12" becomes 12. The bare Persons
    // id leaves an empty text, toInt reports failure and the result is 0.
    QString const& id = container.GetId();
    bool ok = false;
    int const person = id.left(id.size() - SystemID::Persons.size()).toInt(&ok);
    return ok ? person : 0;
}

void AddPersonRows(Ambrel::ISQLReader& reader, IFaceBaseContainer& container)
{
    // The date given to a person item is the time of the call, not a stored value. Taking it once
    // before the loop gives all persons of one listing the same date.
    QDateTime const callTime = QDateTime::currentDateTime();
    int const id = reader.IndexOf("ID", true);
    int const name = reader.IndexOf("NAME", true);
    while (reader.Next())
        container.AddData(QString::number(reader.Value(id).toLongLong()) + SystemID::Persons,
                          reader.Value(name).toString(), PERSON_TYPE, QString(), callTime, 0, QDateTime(), 0, QString(),
                          QString());
}

// Column positions of a face rectangle, looked up once per result so that the row loop only reads
// values. The statement must return columns named X1, Y1, X2 and Y2.
struct RectColumns {
    explicit RectColumns(Ambrel::ISQLReader const& reader)
        : x1(reader.IndexOf("X1", true)), y1(reader.IndexOf("Y1", true)), x2(reader.IndexOf("X2", true)),
          y2(reader.IndexOf("Y2", true))
    {}

    FaceDataModel::Rect Read(Ambrel::ISQLReader const& reader) const
    {
        // The first point is (X1, Y1) and the second (X2, Y2), the same pairing AddFace uses when
        // it stores them.
        return {{reader.Value(x1).toInt(), reader.Value(y1).toInt()},
                {reader.Value(x2).toInt(), reader.Value(y2).toInt()}};
    }

    int x1, y1, x2, y2;
};

// The first column of the first row; a statement without a row is an error, not a key of 0.
int ReadLastRowId(Ambrel::ISQLReader& reader, char const* table)
{
    // The table's name is bound as a value, so one prepared statement serves both tables. Call it
    // after the insert whose key is wanted and before the next insert into that table.
    reader.Exec({{":name", QString(table)}});
    if (!reader.Next())
        VELMORA_THROW(Exception, std::string("No key was given to the new row of ") + table);
    return reader.Value(0).toInt();
}

} // namespace

std::unique_ptr<FaceBaseImpl> FaceBaseImpl::Create(SP<Ambrel::IDataBaseConnection> const& connection)
{
    return std::make_unique<FaceBaseImpl>(connection);
}

FaceBaseImpl::FaceBaseImpl(SP<Ambrel::IDataBaseConnection> const& connection) : DatabaseUser(connection)
{}

FaceBaseImpl::~FaceBaseImpl() = default;

void FaceBaseImpl::GetChildData(IFaceBaseContainer& container) const
{
    // Only the exact folder id lists persons. Any other id is taken for a person, and one without
    // a leading number is looked up as person 0.
    if (container.GetId() == SystemID::Persons)
        GetAllPersons(container);
    else
        GetDataByPerson(container);
}

void FaceBaseImpl::GetAllPersons(IFaceBaseContainer& container) const
{
    ReadFaces(*m_connection, "FaceBaseImpl: Get all persons", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectAllPersons, true);
        reader->Exec({});
        AddPersonRows(*reader, container);
    });
}

void FaceBaseImpl::GetDataByPerson(IFaceBaseContainer& container) const
{
    ReadFaces(*m_connection, "FaceBaseImpl: Get data", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectDataByPerson, true);
        // The locale id comes from the DatabaseUser base and is bound along with the person, as
        // the rows carry place and country names.
        reader->Exec({{":id_person", GetPersonId(container)}, {":id_locale", m_localeId}});
        Frame::AddItemRows(*reader, container, "PLACE_NAME", "COUNTRY_NAME");
    });
}

void FaceBaseImpl::GetChildrenCount(IFaceBaseContainer& container) const
{
    ReadFaces(*m_connection, "FaceBaseImpl: Get children count", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectPersonChildrenCount, true);
        reader->Exec({{":id_person", GetPersonId(container)}});
        // Without a row the container's count is left alone, which for a new FaceBaseIntermediary
        // means 0.
        if (reader->Next())
            container.SetChildrenCount(reader->Value(0).toInt());
    });
}

void FaceBaseImpl::GetData(IFaceBaseContainer& container) const
{
    if (container.GetId() != SystemID::Persons) {
        GetPerson(container);
        return;
    }
    // Built in code without touching the database, so the folder item can be had even where the
    // face tables are absent.
    container.AddData(SystemID::Persons, "Persons", PERSONS_FOLDER_TYPE, QString(), QDateTime::currentDateTime(), 0,
                      QDateTime(), 0, QString(), QString());
}

void FaceBaseImpl::GetPerson(IFaceBaseContainer& container) const
{
    ReadFaces(*m_connection, "FaceBaseImpl: Get person", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectPerson, true);
        // A person that is not found adds no row and raises no error here; FaceSource::GetData
        // acts on the empty container.
        reader->Exec({{":id_person", GetPersonId(container)}});
        AddPersonRows(*reader, container);
    });
}

void FaceBaseImpl::AddFace(IFaceBaseContainer& container)
{
    // Nothing to store, so no transaction is opened. Of a longer list only the first face is
    // written.
    if (container.GetFaceData().empty())
        return;
    FaceDataModel const face = container.GetFaceData().front();
    Frame::Write(*this, "FaceBaseImpl: Add face", [&](Ambrel::ISQLTransaction& transaction) {
        // A read may answer "no faces" when the tables are absent, but a write that stored nothing
        // must not look like a success.
        if (!FaceTables::Exist(*m_connection))
            FaceTables::ThrowMissing();
        // Prepared once, up front; the descriptor statement is then executed again for each
        // element.
        auto personWriter = transaction.Write(DatabaseArtifact::InsertToPersonTable);
        auto faceWriter = transaction.Write(DatabaseArtifact::InsertToFaceTable);
        auto descriptorWriter = transaction.Write(DatabaseArtifact::InsertToFeaturesTable);
        auto coverWriter = transaction.Write(DatabaseArtifact::UpdatePersonFaceId);
        auto lastRowId = m_connection->Read(DatabaseArtifact::SelectLastRowId, true);

        // A negative id marks a face without a person: with -1 a person row is inserted under the
        // face's name and its new key is used. An id of 0 or more is taken as it is, and the name
        // is then ignored.
        int personId = face.person_id;
        if (personId < 0) {
            personWriter->Exec({{":name", face.person_name}});
            personId = ReadLastRowId(*lastRowId, "person");
        }
        // Has to follow the person step, since the row carries the person's key.
        faceWriter->Exec({{":id_person", personId},
                          {":id_data", face.data_id},
                          {":x1", face.rect.first.x},
                          {":y1", face.rect.first.y},
                          {":x2", face.rect.second.x},
                          {":y2", face.rect.second.y}});
        // The key must be known before the descriptor and cover statements, which both bind it.
        int const faceId = ReadLastRowId(*lastRowId, "face");
        // One row per element: 128 values give rows numbered 0 to 127. GetAllFaces uses that
        // number as the index when it rebuilds the vector, so the numbering must start at 0.
        for (std::size_t i = 0; i < face.descriptor.size(); ++i)
            descriptorWriter->Exec(
                {{":id_face", faceId}, {":number", static_cast<int>(i)}, {":value", face.descriptor[i]}});
        // Runs for an existing person too, so each added face is passed on as that person's cover.
        coverWriter->Exec({{":id_face", faceId}, {":id_person", personId}});
    });
}

void FaceBaseImpl::UpdatePersonName(IFaceBaseContainer& container)
{
    if (container.GetFaceData().empty())
        return;
    // A reference is enough, as the container is not changed while it is in use.
    FaceDataModel const& face = container.GetFaceData().front();
    Frame::Write(*this, "FaceBaseImpl: UpdateName", [&](Ambrel::ISQLTransaction& transaction) {
        if (!FaceTables::Exist(*m_connection))
            FaceTables::ThrowMissing();
        // Of the face only person_id and person_name are used.
        transaction.Write(DatabaseArtifact::UpdatePersonName)
            ->Exec({{":id", face.person_id}, {":name", face.person_name}});
    });
}

void FaceBaseImpl::GetAllFaces(IFaceBaseContainer& container) const
{
    // Keyed by face id: the rows of one face are gathered even if they do not follow each other,
    // and the final loop hands the faces over in ascending id.
    std::map<int, FaceDataModel> faces;
    ReadFaces(*m_connection, "FaceBaseImpl: Select all faces", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectAllFaces, true);
        reader->Exec({});
        int const dataId = reader->IndexOf("DATA_ID", true);
        int const path = reader->IndexOf("PATH", true);
        int const faceId = reader->IndexOf("FACE_ID", true);
        int const personId = reader->IndexOf("PERSON_ID", true);
        int const name = reader->IndexOf("NAME", true);
        int const number = reader->IndexOf("NUMBER", true);
        int const value = reader->IndexOf("VALUE", true);
        // Made after Exec, like the lookups above, and before the first row is read.
        RectColumns const rect(*reader);
        while (reader->Next()) {
            int const element = reader->Value(number).toInt();
            // Rows beyond the descriptor's 128 elements have no place in it and are left out.
            bool const inDescriptor = element >= 0 && element < DESCRIPTOR_SIZE;
            int const id = reader->Value(faceId).toInt();
            auto found = faces.find(id);
            if (found == faces.end()) {
                // The first row seen for a face supplies its item, path, rectangle and person;
                // later rows of that face add only their descriptor element.
                found =
                    faces
                        .emplace(id, FaceDataModel(reader->Value(dataId).toString(),
                                                   ioPath(reader->Value(path).toString().toStdString()),
                                                   std::vector<float>(DESCRIPTOR_SIZE, 0.0f), rect.Read(*reader), id,
                                                   reader->Value(personId).toInt(), reader->Value(name).toString()))
                        .first;
            }
            // A row numbered 5 sets descriptor[5]. One numbered 128 is not written, though its
            // face has been created above and is still returned.
            if (inDescriptor)
                found->second.descriptor[element] = reader->Value(value).toFloat();
        }
        // Faces are handed over only after the last row, when their descriptors are complete.
        for (auto const& entry : faces)
            container.AddFaceData(entry.second);
    });
}

void FaceBaseImpl::GetPreviewFaceData(IFaceBaseContainer& container) const
{
    ReadFaces(*m_connection, "FaceBaseImpl: Get preview face data", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectPreviewFaceData, true);
        reader->Exec({{":id_person", GetPersonId(container)}});
        int const dataId = reader->IndexOf("DATA_ID", true);
        int const path = reader->IndexOf("PATH", true);
        int const faceId = reader->IndexOf("FACE_ID", true);
        int const personId = reader->IndexOf("PERSON_ID", true);
        RectColumns const rect(*reader);
        // These faces are made without a descriptor or a person name, neither of which this query
        // is asked for.
        while (reader->Next())
            container.AddFaceData(
                FaceDataModel(reader->Value(dataId).toString(), ioPath(reader->Value(path).toString().toStdString()),
                              rect.Read(*reader), reader->Value(faceId).toInt(), reader->Value(personId).toInt()));
    });
}

void FaceBaseImpl::GetFacePersonId(IFaceBaseContainer& container) const
{
    if (container.GetFaceData().empty())
        return;
    // A copy, because the container gives only const access and the person id has to be replaced.
    FaceDataModel face = container.GetFaceData().front();
    // Set before the read, so that -1 stands both when no row matches and when the face tables are
    // absent and the body is skipped.
    face.person_id = -1;
    ReadFaces(*m_connection, "FaceBaseImpl: Get face person", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectFacePerson, true);
        reader->Exec({{":id_data", face.data_id},
                      {":x1", face.rect.first.x},
                      {":y1", face.rect.first.y},
                      {":x2", face.rect.second.x},
                      {":y2", face.rect.second.y}});
        if (reader->Next())
            face.person_id = reader->Value(reader->IndexOf("PERSON_ID", true)).toInt();
    });
    // Appended behind the face that asked, so with one face set the question is at the front and
    // the answer at the back, where FaceSource::GetFacePersonId takes it.
    container.AddFaceData(face);
}

} // namespace Kelvor::Brisken
