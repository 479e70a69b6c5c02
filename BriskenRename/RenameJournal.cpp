/*
 * Keeps a file of the moves a batch is about to make, so that a batch cut short can be finished
 * later. Begin writes a header with the undo position, Add appends one JSON line per move, and End
 * deletes the file. RecoverRename reads a file left behind, picks the moves that really happened,
 * has the host update their rows, adds the undo step if it is missing and then ends the journal.
 */
#include "BriskenRename/RenameJournal.h"

#include "BriskenRename/RenameStep.h"

#include "BriskenInt/UndoItem.h"

#include "Velmora/Exception.h"

#include <glog/logging.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

namespace Kelvor::Brisken {

namespace {

QByteArray HeaderLine(std::size_t undoPosition)
{
    QJsonObject header{{"undoPosition", static_cast<qint64>(undoPosition)}};
    // Compact JSON has no raw line breaks, even for a path that holds one, so a record is one line
    // and Read can go line by line.
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + "\n";
}

// An invalid date is written as -1, which DateOf turns back into an invalid one. The place id goes
// as text because a JSON number may be held as a double, which rounds integers above 2 to the
// power of 53.
QByteArray MoveLine(RenameItem const& before, ioPath const& newPath)
{
    // The date keeps its time spec, so that the undo record carries the date exactly as given.
    QJsonObject move{{"id", QString::fromStdString(before.id)},
                     {"from", before.path.toQString()},
                     {"to", newPath.toQString()},
                     {"date", before.date.isValid() ? before.date.toMSecsSinceEpoch() : qint64(-1)},
                     {"spec", static_cast<int>(before.date.timeSpec())},
                     {"offset", before.date.offsetFromUtc()},
                     {"geo", QString::number(before.geoPlaceId)}};
    return QJsonDocument(move).toJson(QJsonDocument::Compact) + "\n";
}

QDateTime DateOf(QJsonObject const& move)
{
    qint64 const ms = move.value("date").toVariant().toLongLong();
    if (ms == -1)
        return {};
    auto const spec = static_cast<Qt::TimeSpec>(move.value("spec").toInt(Qt::LocalTime));
    return QDateTime::fromMSecsSinceEpoch(ms, spec, move.value("offset").toInt());
}

bool ParseMove(QByteArray const& line, RenameJournal::Move& move)
{
    QJsonParseError error{};
    QJsonDocument const document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    QJsonObject const object = document.object();
    QString const id = object.value("id").toString();
    QString const from = object.value("from").toString();
    QString const to = object.value("to").toString();
    // All three are needed to repair a move. Nothing is stored in move before this check, so a
    // refused line leaves it unchanged.
    if (id.isEmpty() || from.isEmpty() || to.isEmpty())
        return false;
    move.before.id = id.toStdString();
    move.before.path = FromQString(from);
    move.before.date = DateOf(object);
    move.before.geoPlaceId = object.value("geo").toString().toULongLong();
    move.newPath = FromQString(to);
    return true;
}

} // namespace

RenameJournal::RenameJournal(ioPath file) : m_file(std::move(file))
{}

RenameJournal::~RenameJournal() = default;

ioPath const& RenameJournal::File() const
{
    return m_file;
}

void RenameJournal::Begin(std::size_t undoPosition)
{
    m_out = std::make_unique<QFile>(m_file.toQString());
    // An old journal is cut to nothing, so it must be recovered before a new batch starts.
    // Unbuffered, so that the bytes have reached the system when Write syncs them.
    if (!m_out->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        // Taken before reset() destroys the file object that knows the reason.
        QString const reason = m_out->errorString();
        m_out.reset();
        VELMORA_THROW(Exception,
                      "Cannot write the rename journal " + m_file.utf8string() + ": " + reason.toStdString());
    }
    Write(HeaderLine(undoPosition));
}

void RenameJournal::Add(RenameItem const& before, ioPath const& newPath)
{
    if (m_out)
        Write(MoveLine(before, newPath));
}

void RenameJournal::Add(std::vector<Move> const& moves)
{
    // Without an open file, as before Begin or after End, adding does nothing.
    if (!m_out || moves.empty())
        return;
    // Joined first, so that a run of 125 moves costs one write and one sync instead of 125.
    QByteArray lines;
    for (auto const& move : moves)
        lines += MoveLine(move.before, move.newPath);
    Write(lines);
}

void RenameJournal::Write(QByteArray const& line)
{
    // A kill leaves what write() handed over; the sync keeps it through a power loss as well.
    if (m_out->write(line) != line.size() || ::fdatasync(m_out->handle()) != 0)
        VELMORA_THROW(Exception, "Cannot write the rename journal " + m_file.utf8string() + ": " +
                                     m_out->errorString().toStdString());
}

void RenameJournal::End()
{
    m_out.reset();
    // The file was closed above. A failed removal is logged and not thrown, since the renames
    // themselves are done by then.
    if (QFile::exists(m_file.toQString()) && !QFile::remove(m_file.toQString()))
        LOG(ERROR) << "Cannot remove the rename journal " << m_file.utf8string();
}

bool RenameJournal::Read(std::size_t& undoPosition, std::vector<Move>& moves) const
{
    moves.clear();
    QFile in(m_file.toQString());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QJsonObject const header = QJsonDocument::fromJson(in.readLine()).object();
    undoPosition = static_cast<std::size_t>(header.value("undoPosition").toDouble(0));
    while (!in.atEnd()) {
        QByteArray const line = in.readLine();
        Move move;
        // A line without its line break was cut off while being written. It is dropped, and so is
        // one that does not parse; complete lines after a bad one still count.
        if (line.endsWith('\n') && ParseMove(line, move))
            moves.push_back(std::move(move));
    }
    return true;
}

namespace {

// The batch wrote its undo step before it was stopped: the step sits at the journal's position.
bool HasUndoStep(IUndo const& undo, std::size_t position)
{
    if (!undo.IsUndoEnabled())
        return false;
    UndoItem const item = undo.GetUndoItem();
    return item.id >= 0 && static_cast<std::size_t>(item.id) == position && item.action == IUndo::Action::Rename;
}

// Why the journal's step cannot be trusted, or a null string when it can: its row must name the
// file where the step found it (or, already written, where it put it), and the new name must be one
// the rename would have given, in the same folder.
QString DistrustOf(RenameJournal::Move const& move, IRenameCallback& host)
{
    ioPath const row = host.RenameRowPath(move.before.id);
    if (row.empty())
        return "the catalogue has no photo of that id";
    if (row != move.before.path && row != move.newPath)
        return "the photo's row names " + row.toQString();
    return Detail::RefusalOf(move.newPath, move.before.path);
}

} // namespace

std::size_t RecoverRename(RenameJournal& journal, IRenameCallback& host, IUndo& undo)
{
    std::size_t position = 0;
    std::vector<RenameJournal::Move> moves;
    if (!journal.Read(position, moves))
        return 0;
    std::vector<RenameJournal::Move> moved;
    for (auto const& move : moves) {
        // A move took place if the new file is there and the old one is gone; where the old file
        // still exists, the row keeps its path.
        if (!move.newPath.exists() || move.before.path.exists())
            continue;
        if (auto const distrust = DistrustOf(move, host); !distrust.isNull()) {
            LOG(WARNING) << "The rename journal " << journal.File().utf8string() << " moves photo " << move.before.id
                         << " from " << move.before.path.utf8string() << " to " << move.newPath.utf8string()
                         << "; the step is dropped: " << distrust.toStdString();
            continue;
        }
        moved.push_back(move);
    }
    LOG(WARNING) << "A batch rename did not end: " << moved.size() << " of its " << moves.size()
                 << " files were moved; their rows follow them";
    if (!moved.empty()) {
        // The same host calls as in a live batch, in one transaction. If one throws, the journal
        // stays, and a later pass accepts the rows that already name the new path.
        auto transaction = host.RenameStart();
        for (auto const& move : moved) {
            RenameItem item = move.before;
            item.path = move.newPath;
            host.RenameProcess(*transaction, item, false);
        }
        host.RenameFinish(*transaction);
        transaction.reset();
        // The batch may have been stopped after its step was written; adding another would record
        // the same moves twice.
        if (!HasUndoStep(undo, position)) {
            undo.ItemStart(IUndo::Action::Rename, IUndo::Target::Photo, false);
            for (auto const& move : moved)
                undo.AddFileRename(Detail::RecordBefore(move.before, move.newPath), move.newPath);
            undo.ItemStop(false);
        }
    }
    journal.End();
    return moved.size();
}

} // namespace Kelvor::Brisken
