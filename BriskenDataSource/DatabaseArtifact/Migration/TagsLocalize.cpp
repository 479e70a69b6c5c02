/*
 * Loads a vocabulary resource into the translation tables. For each entry the parser hands over,
 * one writer creates tag items if a parent was given and then stores a name and its synonyms for
 * each locale the database knows. The SQL statements and the locale table are set up once and
 * reused for all entries. The writes go through the caller's transaction, which is not committed
 * here.
 */
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/VocabularyConfig.h"

#include "BriskenUtil/Util/Resource.h"

#include "SorventUtil/Uuid.h"

#include <QSet>

#include <map>
#include <string>

namespace Kelvor::Brisken::DatabaseMigration {

namespace {

// Maps a locale's name to its id in the Locale table; if a name occurs twice, the row read last
// wins.
std::map<std::string, int> ReadLocales(Ambrel::IDataBaseConnection& connection)
{
    std::map<std::string, int> locales;
    auto reader = connection.Read("SELECT id ID, locale NAME FROM Locale", true);
    reader->Exec({});
    int const id = reader->IndexOf("ID", true);
    int const name = reader->IndexOf("NAME", true);
    while (reader->Next())
        locales[reader->Value(name).toString().toStdString()] = reader->Value(id).toInt();
    return locales;
}

Ambrel::QueryParameters ItemRow(QString const& id, QString const& name, int type)
{
    return {{":id", id},
            {":name", name},
            {":type", QString::number(type)},
            {":path", QVariant(QVariant::String)},
            {":date_time", QVariant(QVariant::DateTime)},
            {":file_size", QVariant(QVariant::ULongLong)},
            {":geo_id", QVariant(QVariant::ULongLong)}};
}

class EntryWriter {
public:
    // name_tr and name_tr_synonym must already exist with their insert triggers: the statements
    // here give only value, and the triggers fill value_lower.
    EntryWriter(Ambrel::IDataBaseConnection& connection, Ambrel::ISQLTransaction& transaction, QString const& parentId)
        : m_parentId(parentId), m_locales(ReadLocales(connection)),
          m_insertItem(transaction.Write(DatabaseArtifact::InsertToDataTable)),
          m_insertChild(transaction.Write(DatabaseArtifact::InsertToChildTable)),
          m_insertName(
              transaction.Write("INSERT INTO name_tr(name, id_locale, value) VALUES(:name, :id_locale, :value)")),
          m_insertSynonym(transaction.Write("INSERT INTO name_tr_synonym(id_name, value) VALUES(:id_name, :value)")),
          m_lastRowId(connection.Read(DatabaseArtifact::SelectLastRowId, true))
    {}

    bool operator()(Core::Property const& entry)
    {
        QString const name = QString::fromStdString(entry.GetName());
        if (!m_parentId.isEmpty())
            CreateItems(name);
        for (std::size_t i = 0; i < entry.Count(); ++i)
            WriteNames(name, entry[i]);
        return false;
    }

private:
    // Builds a small tree for the entry: a tag of type 1 under the parent, and under that tag an
    // album of type 2 and a further item of type 1. All three data rows are written before the
    // links that name them.
    void CreateItems(QString const& name)
    {
        QString const tag = Sorvent::GenerateUuid();
        QString const album = Sorvent::GenerateUuid();
        QString const item = Sorvent::GenerateUuid();
        m_insertItem->Exec(ItemRow(tag, name, 1));
        m_insertItem->Exec(ItemRow(item, QString(""), 1));
        m_insertItem->Exec(ItemRow(album, QString(""), 2));
        QVariant const noNumber(QVariant::Int);
        m_insertChild->Exec({{":id", m_parentId}, {":child", tag}, {":num", noNumber}});
        m_insertChild->Exec({{":id", tag}, {":child", album}, {":num", noNumber}});
        m_insertChild->Exec({{":id", tag}, {":child", item}, {":num", noNumber}});
    }

    // The text is a comma-separated list with the main name first: "Dog, puppy,hound, puppy"
    // stores Dog in name_tr, and puppy and hound as its synonyms. A locale that is not in the
    // Locale table, or a text with no parts, writes nothing.
    void WriteNames(QString const& name, Core::Property const& text)
    {
        auto const locale = m_locales.find(text.GetName());
        if (locale == m_locales.end())
            return;
        QStringList const parts = QString::fromStdString(text.GetString()).split(',', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return;
        m_insertName->Exec({{":name", name}, {":id_locale", locale->second}, {":value", parts.front()}});
        if (parts.size() < 2)
            return;
        // Read right after the name is inserted, before another name_tr row is added, because the
        // synonyms refer to this id.
        m_lastRowId->Exec({{":name", QString("name_tr")}});
        m_lastRowId->Next();
        int const nameId = m_lastRowId->Value(0).toInt();
        // A synonym that a text repeats is written once: the table keys synonyms by name and value.
        QSet<QString> written;
        for (int i = 1; i < parts.size(); ++i) {
            QString const synonym = parts[i].trimmed();
            if (written.contains(synonym))
                continue;
            written.insert(synonym);
            m_insertSynonym->Exec({{":id_name", nameId}, {":value", synonym}});
        }
    }

    QString m_parentId;
    std::map<std::string, int> m_locales;
    std::unique_ptr<Ambrel::ISQLWriter> m_insertItem;
    std::unique_ptr<Ambrel::ISQLWriter> m_insertChild;
    std::unique_ptr<Ambrel::ISQLWriter> m_insertName;
    std::unique_ptr<Ambrel::ISQLWriter> m_insertSynonym;
    std::unique_ptr<Ambrel::ISQLReader> m_lastRowId;
};

} // namespace

void TagsLocalize(Ambrel::IDataBaseConnection& connection, Ambrel::ISQLTransaction& transaction,
                  QString const& resourceName, QString const& parentId)
{
    EntryWriter writer(connection, transaction, parentId);
    VocabularyConfig config(FromQString(Util::Resource::GetName(resourceName)));
    // The writer is captured by reference, since its unique_ptr members make it impossible to
    // copy.
    config.Parse([&writer](Core::Property const& entry) { return writer(entry); });
}

} // namespace Kelvor::Brisken::DatabaseMigration
