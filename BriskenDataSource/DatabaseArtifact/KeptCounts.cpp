#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/SystemID.h"

#include "DataBase/IDataBaseConnection.h"

#include <glog/logging.h>

#include <QStringList>

#include <exception>

namespace Kelvor::Brisken {

namespace {

// The names of the kept-count triggers, so that a catalogue missing any of them (another program
// rebuilt a table, or dropped them) has its counts made again rather than trusted.
QStringList const TRIGGERS = {"kept_count_on_add_member",  "kept_count_on_remove_member",
                              "kept_count_on_move_member", "kept_count_on_add_item",
                              "kept_count_on_remove_item", "kept_count_on_item_deleted_status",
                              "kept_count_on_item_type"};

QString Quoted(QString const& id)
{
    return "'" + id + "'";
}

// The folders whose members are not unordered: the live albums of the albums folder and the photo
// folders of the live tags of the tags folder. %1 is the folder's id expression.
QString OrderingFolder(QString const& folder)
{
    return QStringLiteral(
               "(EXISTS (SELECT 1 FROM child a JOIN data f ON f.id = a.child AND f.type = 2 AND f.is_deleted = 0 "
               "WHERE a.id = %2 AND a.child = %1) OR EXISTS (SELECT 1 FROM child s JOIN data f ON f.id = s.child AND "
               "f.type = 2 JOIN data t ON t.id = s.id AND t.is_deleted = 0 JOIN child g ON g.id = %3 AND g.child = "
               "s.id WHERE s.child = %1))")
        .arg(folder, Quoted(SystemID::AllAlbums), Quoted(SystemID::Tags));
}

// The item is a member of an ordering folder.
QString Ordered(QString const& item)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM child o WHERE o.child = %1 AND %2)")
        .arg(item, OrderingFolder(QStringLiteral("o.id")));
}

QString LivePhoto(QString const& item)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM data p WHERE p.id = %1 AND p.type = 0 AND p.is_deleted = 0)")
        .arg(item);
}

QString Live(QString const& item)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM data l WHERE l.id = %1 AND l.is_deleted = 0)").arg(item);
}

QString NotPhoto(QString const& item)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM data p WHERE p.id = %1 AND p.type = 0)").arg(item);
}

// The parent is one whose folders make the ordering folders: the albums folder, the tags folder or
// one of its tags.
QString OrderingParent(QString const& parent)
{
    return QStringLiteral("(%1 IN (%2, %3) OR EXISTS (SELECT 1 FROM child g WHERE g.id = %3 AND g.child = %1))")
        .arg(parent, Quoted(SystemID::AllAlbums), Quoted(SystemID::Tags));
}

QString HasMembers(QString const& folder)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM child m WHERE m.id = %1)").arg(folder);
}

// A folder with members that sits where it can make ordering folders: a change of it may turn many
// photos ordered or unordered at once, so the unordered count is read again instead of followed.
QString FolderTouchesOrdering(QString const& folder)
{
    return QStringLiteral("(%1 AND EXISTS (SELECT 1 FROM child q WHERE q.child = %2 AND %3))")
        .arg(HasMembers(folder), folder, OrderingParent(QStringLiteral("q.id")));
}

QString Unordered()
{
    return Quoted(SystemID::Unordered);
}

QString Archive()
{
    return Quoted(SystemID::Archive);
}

QString ForgetUnordered(QString const& condition)
{
    return QStringLiteral("UPDATE kept_count SET n = NULL WHERE id = %1 AND %2;").arg(Unordered(), condition);
}

QString AddToUnordered(QString const& amount, QString const& condition)
{
    return QStringLiteral("UPDATE kept_count SET n = n + (%1) WHERE id = %2 AND %3;")
        .arg(amount, Unordered(), condition);
}

// The statements that count a membership in (row NEW, sign "+") or off (row OLD, sign "-"): the folder's own
// count, and the unordered count when the member is a photo that the folder orders or not.
QString MemberCounted(QString const& row, QString const& sign)
{
    QString const folder = row + ".id";
    QString const member = row + ".child";
    return "UPDATE kept_count SET n = n " + sign + " 1 WHERE id = " + folder + " AND " + Live(member) + "; " +
           AddToUnordered(sign == "+" ? "-1" : "1",
                          LivePhoto(member) + " AND " + OrderingFolder(folder) + " AND NOT " + Ordered(member)) +
           ForgetUnordered(NotPhoto(member) + " AND " + OrderingParent(folder) + " AND " + HasMembers(member));
}

// A membership is counted when it is added or removed, unless the pair was there already (an insert
// that is ignored or that replaces its row). Before the insert the pair's own row is not there, so
// the photo's memberships are those it had.
QString AddMemberTrigger()
{
    return "CREATE TRIGGER kept_count_on_add_member BEFORE INSERT ON child FOR EACH ROW WHEN NOT EXISTS (SELECT 1 "
           "FROM child x WHERE x.id = NEW.id AND x.child = NEW.child) BEGIN "
           "INSERT OR IGNORE INTO kept_count(id, n) VALUES (NEW.id, 0); " +
           MemberCounted("NEW", "+") + " END";
}

// A member whose item went first (the cascade of an item's removal) was counted off with the item.
QString RemoveMemberTrigger()
{
    return "CREATE TRIGGER kept_count_on_remove_member AFTER DELETE ON child FOR EACH ROW BEGIN " +
           MemberCounted("OLD", "-") + " END";
}

QString MoveMemberTrigger()
{
    return "CREATE TRIGGER kept_count_on_move_member AFTER UPDATE OF id, child ON child FOR EACH ROW WHEN OLD.id IS "
           "NOT NEW.id OR OLD.child IS NOT NEW.child BEGIN "
           "UPDATE kept_count SET n = n - 1 WHERE id = OLD.id AND " +
           Live("OLD.child") +
           "; "
           "INSERT OR IGNORE INTO kept_count(id, n) VALUES (NEW.id, 0); "
           "UPDATE kept_count SET n = n + 1 WHERE id = NEW.id AND " +
           Live("NEW.child") + "; " + ForgetUnordered("1") + " END";
}

// An item counted in when it is added (row NEW, sign "+") or off before it goes (row OLD, sign "-"). With the
// schema's foreign keys an item has no memberships yet when it is added; without them it may, and they are
// counted then. Before the row goes its memberships are still there to be seen.
QString ItemRowTrigger(QString const& name, QString const& when, QString const& row, QString const& sign)
{
    QString const id = row + ".id";
    return "CREATE TRIGGER " + name + " " + when + " ON data FOR EACH ROW BEGIN UPDATE kept_count SET n = n " + sign +
           " 1 WHERE " + row + ".is_deleted = 0 AND id IN (SELECT c.id FROM child c WHERE c.child = " + id + "); " +
           AddToUnordered(sign == "+" ? "1" : "-1",
                          row + ".type = 0 AND " + row + ".is_deleted = 0 AND NOT " + Ordered(id)) +
           ForgetUnordered(row + ".type IS NOT 0 AND " + FolderTouchesOrdering(id)) + "UPDATE kept_count SET n = n " +
           sign + " 1 WHERE id = " + Archive() + " AND " + row + ".is_deleted = 1; END";
}

QString AddItemTrigger()
{
    return ItemRowTrigger("kept_count_on_add_item", "AFTER INSERT", "NEW", "+");
}

QString RemoveItemTrigger()
{
    return ItemRowTrigger("kept_count_on_remove_item", "BEFORE DELETE", "OLD", "-");
}

QString DeletedStatusTrigger()
{
    return "CREATE TRIGGER kept_count_on_item_deleted_status AFTER UPDATE OF is_deleted ON data FOR EACH ROW WHEN "
           "OLD.is_deleted IS NOT NEW.is_deleted BEGIN "
           "UPDATE kept_count SET n = n + (NEW.is_deleted = 0) - (OLD.is_deleted = 0) WHERE id IN (SELECT c.id FROM "
           "child c WHERE c.child = NEW.id); " +
           AddToUnordered("(NEW.is_deleted = 0) - (OLD.is_deleted = 0)",
                          "NEW.type = 0 AND OLD.type = 0 AND NOT " + Ordered("NEW.id")) +
           ForgetUnordered("NEW.type IS NOT 0 AND " + FolderTouchesOrdering("NEW.id")) +
           "UPDATE kept_count SET n = n + (NEW.is_deleted = 1) - (OLD.is_deleted = 1) WHERE id = " + Archive() +
           "; END";
}

QString TypeTrigger()
{
    return "CREATE TRIGGER kept_count_on_item_type AFTER UPDATE OF type ON data FOR EACH ROW WHEN OLD.type IS NOT "
           "NEW.type BEGIN " +
           ForgetUnordered("1") + " END";
}

bool KeptCountsComplete(Ambrel::IDataBaseConnection const& connection)
{
    QStringList quoted{"'kept_count'"};
    for (QString const& trigger : TRIGGERS)
        quoted << Quoted(trigger);
    auto reader =
        connection.Read(QString("SELECT count(*) FROM sqlite_master WHERE name IN (%1)").arg(quoted.join(", ")), true);
    reader->Exec({});
    return reader->Next() && reader->Value(0).toInt() == quoted.size();
}

void MakeKeptCounts(Ambrel::ISQLTransaction& transaction)
{
    for (QString const& trigger : TRIGGERS)
        transaction.Write("DROP TRIGGER IF EXISTS " + trigger)->Exec({});
    transaction.Write("CREATE TABLE IF NOT EXISTS kept_count (id varchar(36) PRIMARY KEY NOT NULL, n integer)")
        ->Exec({});
    transaction.Write("DELETE FROM kept_count")->Exec({});
    // The members of each folder from the folders' index, less the few that are not live, read from the
    // index of the items that are not: looking every member up took seconds at a million photos. The
    // schema's cascade keeps every member an item, so this is the count of live members.
    transaction.Write("INSERT INTO kept_count(id, n) SELECT id, count(*) FROM child GROUP BY id")->Exec({});
    transaction
        .Write("UPDATE kept_count SET n = n - (SELECT count(*) FROM data d CROSS JOIN child c ON c.child = d.id WHERE "
               "d.is_deleted != 0 AND c.id = kept_count.id) WHERE id IN (SELECT c.id FROM data d CROSS JOIN child c "
               "ON c.child = d.id WHERE d.is_deleted != 0)")
        ->Exec({});
    transaction
        .Write("INSERT OR REPLACE INTO kept_count(id, n) SELECT :id, count(d.id) FROM data d WHERE " +
               DatabaseArtifact::UnorderedCondition)
        ->Exec({{":id", SystemID::Unordered}, {":all_albums_id", SystemID::AllAlbums}, {":tags_id", SystemID::Tags}});
    transaction
        .Write("INSERT OR REPLACE INTO kept_count(id, n) SELECT :id, count(*) FROM data d WHERE d.is_deleted = 1")
        ->Exec({{":id", SystemID::Archive}});
    for (QString const& trigger : {AddMemberTrigger(), RemoveMemberTrigger(), MoveMemberTrigger(), AddItemTrigger(),
                                   RemoveItemTrigger(), DeletedStatusTrigger(), TypeTrigger()})
        transaction.Write(trigger)->Exec({});
}

} // namespace

void DatabaseArtifact::EnsureKeptCounts(Ambrel::IDataBaseConnection& connection)
{
    if (KeptCountsComplete(connection))
        return;
    LOG(INFO) << "Making the kept counts of the catalogue's folders";
    // A catalogue that cannot be written now still opens: without every trigger the counts are not
    // trusted, and they are read from the catalogue instead.
    try {
        WriteKeptCounts(connection);
    } catch (std::exception const& e) {
        LOG(WARNING) << "The kept counts could not be made, the counts are read from the catalogue: " << e.what();
    }
}

void DatabaseArtifact::WriteKeptCounts(Ambrel::IDataBaseConnection& connection)
{
    auto transaction = connection.StartTransaction("make kept counts");
    MakeKeptCounts(*transaction);
    transaction->Commit();
}

bool DatabaseArtifact::HasKeptCounts(Ambrel::IDataBaseConnection const& connection)
{
    return KeptCountsComplete(connection);
}

} // namespace Kelvor::Brisken
