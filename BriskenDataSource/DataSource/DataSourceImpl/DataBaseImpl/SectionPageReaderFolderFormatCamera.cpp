#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReaderCore.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Kelvor::Brisken {

using namespace SectionPageCore;

namespace {

// The camera model of a photo is its attribute 4.
QString const CAMERA_ATTRIBUTE = QStringLiteral("4");

// The values of an indexed key in the order of the index, one look-up each, as they are stored:
// a text that is no UTF-8, or a blob, is looked up again by its own bytes.
std::vector<StoredValue> DistinctValues(Ambrel::IDataBaseConnection const& connection, QString const& key,
                                        QString const& from, QString const& where)
{
    std::vector<StoredValue> values;
    QString const select = QStringLiteral("SELECT CAST(v AS BLOB), typeof(v) = 'blob', v, v IS NULL FROM ( SELECT "
                                          "min(%1) v %2%3 )");
    auto const read = [&](Ambrel::ISQLReader& reader) {
        if (!reader.Next() || reader.Value(3).toInt() != 0)
            return false;
        values.push_back(
            {Bound(reader.Value(0).toByteArray()), reader.Value(1).toInt() != 0, reader.Value(2).toString()});
        return true;
    };
    auto first = connection.Read(select.arg(key, from, where), true);
    first->Exec({});
    if (!read(*first))
        return values;
    auto next = connection.Read(
        select.arg(key, from,
                   (where.isEmpty() ? QStringLiteral(" WHERE 1") : where) +
                       QStringLiteral(" AND %1 > CASE WHEN :blob THEN :after ELSE CAST(:after AS TEXT) END").arg(key)),
        true);
    for (;;) {
        next->Exec({{":after", values.back().bytes}, {":blob", values.back().blob ? 1 : 0}});
        if (!read(*next))
            return values;
    }
}

// The placeholders of the values, each bound to its stored bytes.
QString Placeholders(std::vector<StoredValue> const& values, Ambrel::QueryParameters& parameters)
{
    QStringList names;
    for (std::size_t i = 0; i < values.size(); ++i) {
        QString const name = QStringLiteral(":run_%1").arg(i);
        names << (values[i].blob ? name : QStringLiteral("CAST(%1 AS TEXT)").arg(name));
        parameters.emplace_back(name, Bound(values[i].bytes));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

std::vector<SectionPageReader::Run> SectionPageReader::RunsInOrder(SectionPageOrder const& order) const
{
    std::vector<Run> runs;
    // The grid reads a value that is no UTF-8 as the text that the engine makes of it: the values of
    // one such text form one group, whose order inside follows the texts too, and which is read whole.
    auto const makeRun = [](QByteArray const& bytes, std::vector<StoredValue> const& values, QString const& key) {
        Run run{BytesKey(bytes), values, {}, {}, {}, false};
        QString const list = Placeholders(values, run.parameters);
        run.condition = QStringLiteral("%1 IN ( %2 )").arg(key, list);
        run.filter = QStringLiteral("+%1 IN ( %2 )").arg(key, list);
        run.whole = std::any_of(values.begin(), values.end(),
                                [](StoredValue const& value) { return value.text.toUtf8() != value.bytes; });
        return run;
    };
    if (order.key == SectionPageOrder::Folder) {
        // Folders by their bytes, the last first in direction 0.
        std::map<std::string, std::vector<StoredValue>> folders;
        for (auto& value : DistinctValues(m_connection, DatabaseArtifact::FolderOfPath(QStringLiteral("path")),
                                          QStringLiteral("FROM data"), QString()))
            folders[value.text.toUtf8().toStdString()].push_back(std::move(value));
        QString const key = DatabaseArtifact::FolderOfPath(QStringLiteral("d.path"));
        for (auto const& [folder, values] : folders) {
            runs.push_back(makeRun(QByteArray::fromStdString(folder), values, key));
            // One stored folder: its photos stand in the index of folders in the order inside a group.
            runs.back().ordered = values.size() == 1;
        }
    } else if (order.key == SectionPageOrder::Format) {
        // The extensions of one format form its group; formats by the bytes of their descriptions.
        std::map<std::string, std::vector<StoredValue>> formats;
        for (auto& extension : DistinctValues(m_connection, DatabaseArtifact::ExtensionOfPath("path"),
                                              QStringLiteral("FROM data"), QString())) {
            std::string const text = extension.text.toUtf8().toStdString();
            formats[order.formatOf ? order.formatOf(text) : text].push_back(std::move(extension));
        }
        QString const key = DatabaseArtifact::ExtensionOfPath(QStringLiteral("d.path"));
        for (auto const& [description, extensions] : formats)
            runs.push_back(makeRun(QByteArray::fromStdString(description), extensions, key));
    } else {
        // Camera models by the texts that the grid reads of them (values of other bytes can read as
        // one text), the photos without one (or with one that reads empty) before them.
        std::map<QString, std::vector<StoredValue>> models;
        models[QString("")].push_back({QByteArray(""), false, QString("")});
        for (auto& value : DistinctValues(m_connection, QStringLiteral("value"), QStringLiteral("FROM data_attr"),
                                          QStringLiteral(" WHERE id_attr = ") + CAMERA_ATTRIBUTE))
            if (!value.text.isEmpty() || !value.bytes.isEmpty() || value.blob)
                models[value.text].push_back(std::move(value));
        for (auto& [model, values] : models) {
            Run run{model, values, {}, {}, {}, false};
            QString const list = Placeholders(values, run.parameters);
            if (model.isEmpty()) {
                run.condition = QStringLiteral("NOT EXISTS ( SELECT 1 FROM data_attr a WHERE a.id_data = d.id AND "
                                               "a.id_attr = %1 AND a.value NOT IN ( %2 ) )")
                                    .arg(CAMERA_ATTRIBUTE, list);
                run.filter = run.condition;
            } else {
                run.condition = QStringLiteral("d.id IN ( SELECT a.id_data FROM data_attr a WHERE a.id_attr = %1 AND "
                                               "a.value IN ( %2 ) )")
                                    .arg(CAMERA_ATTRIBUTE, list);
                run.filter = QStringLiteral("EXISTS ( SELECT 1 FROM data_attr a WHERE a.id_data = d.id AND a.id_attr "
                                            "= %1 AND a.value IN ( %2 ) )")
                                 .arg(CAMERA_ATTRIBUTE, list);
            }
            runs.push_back(std::move(run));
        }
    }
    // Direction 0 puts the larger key first.
    if (order.direction0)
        std::reverse(runs.begin(), runs.end());
    return runs;
}

std::size_t SectionPageReader::LargestRun(QString const& members, QueryParameters const& parameters,
                                          std::vector<Run> const& runs, SectionPageOrder const& order) const
{
    QString key;
    if (order.key == SectionPageOrder::Folder)
        key = DatabaseArtifact::FolderOfPath(QStringLiteral("d.path"));
    else if (order.key == SectionPageOrder::Format)
        key = DatabaseArtifact::ExtensionOfPath(QStringLiteral("d.path"));
    else
        key = QStringLiteral("coalesce(( SELECT a.value FROM data_attr a WHERE a.id_data = d.id AND a.id_attr = %1 ), "
                             "'')")
                  .arg(CAMERA_ATTRIBUTE);
    std::map<QByteArray, std::size_t> runOf;
    for (std::size_t r = 0; r < runs.size(); ++r)
        for (auto const& value : runs[r].values)
            runOf.emplace(value.bytes, r);
    // The photos of the latest times of day, from the index (the range lets the engine take it).
    int constexpr SAMPLE = 64;
    auto reader =
        m_connection.Read(QStringLiteral("SELECT CAST(%1 AS BLOB) ").arg(key) + members +
                              QStringLiteral(" AND %1 > '' ORDER BY %1 DESC LIMIT %2").arg(TimeOfDay()).arg(SAMPLE),
                          true);
    reader->Exec(parameters);
    std::map<std::size_t, int> counts;
    int read = 0;
    while (reader->Next()) {
        ++read;
        auto const found = runOf.find(reader->Value(0).toByteArray());
        if (found != runOf.end())
            ++counts[found->second];
    }
    if (read < SAMPLE)
        return runs.size();
    for (auto const& [run, count] : counts)
        if (2 * count > SAMPLE)
            return run;
    return runs.size();
}

SectionPage SectionPageReader::ReadInRuns(QString const& members, QueryParameters const& parameters,
                                          QString const& before, int size, SectionPageOrder const& order) const
{
    std::vector<Run> const runs = RunsInOrder(order);
    RunCursor cursor;
    std::size_t r = 0;
    if (!before.isNull()) {
        cursor = Decode(before);
        // The group of the page before, or where it stood when it is gone since.
        auto const found =
            std::find_if(runs.begin(), runs.end(), [&](Run const& run) { return run.key == cursor.run; });
        if (found != runs.end()) {
            r = static_cast<std::size_t>(found - runs.begin());
        } else {
            cursor.inside = false;
            bool const bytes = order.key != SectionPageOrder::Camera;
            auto const after = [&](QString const& a, QString const& b) {
                bool const less = bytes ? a.toUtf8() < b.toUtf8() : a < b;
                bool const greater = bytes ? b.toUtf8() < a.toUtf8() : b < a;
                return order.direction0 ? less : greater;
            };
            while (r < runs.size() && !after(runs[r].key, cursor.run))
                ++r;
        }
    }
    SectionPage page;
    std::size_t const largest = size > 0 ? LargestRun(members, parameters, runs, order) : runs.size();
    std::vector<int> counts(runs.size(), -1);
    auto const countOf = [&](std::size_t run) {
        if (counts[run] >= 0)
            return counts[run];
        if (run == largest && order.sectionCount >= 0) {
            // The largest group is what the others leave of the section.
            int others = 0;
            for (std::size_t o = 0; o < runs.size(); ++o)
                if (o != run)
                    others += counts[o] >= 0 ? counts[o] : (counts[o] = RunCount(members, parameters, runs[o]));
            counts[run] = std::max(0, order.sectionCount - others);
        } else {
            counts[run] = RunCount(members, parameters, runs[run]);
        }
        return counts[run];
    };
    for (bool first = true; r < runs.size(); ++r, first = false) {
        // A group read whole may leave the page past its size.
        int const left = size > 0 ? std::max(0, size - static_cast<int>(page.records.size())) : -1;
        if (left == 0)
            break;
        RunCursor at = first && cursor.inside ? cursor : RunCursor{};
        bool const continues = at.inside;
        std::size_t const had = page.records.size();
        int const read = ReadRun(members, parameters, runs[r], r == largest, runs[r].whole ? -1 : left, at, page);
        // By camera, the group of a record is its camera model.
        if (order.key == SectionPageOrder::Camera)
            for (std::size_t i = had; i < page.records.size(); ++i)
                page.cameras.emplace_back(page.records[i].id, runs[r].key);
        if (read == 0)
            continue;
        if (continues)
            page.continued = true;
        else
            page.groupCounts.push_back(countOf(r));
        cursor = at;
    }
    if (r >= runs.size() && (size <= 0 || static_cast<int>(page.records.size()) < size)) {
        page.last = true;
        return page;
    }
    page.next = Encode(cursor);
    return page;
}

} // namespace Kelvor::Brisken
