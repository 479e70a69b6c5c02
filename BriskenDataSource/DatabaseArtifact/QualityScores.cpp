#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/IDataBaseConnection.h"

#include <QStringList>

#include <glog/logging.h>

#include <exception>

namespace Kelvor::Brisken {

namespace {

// Present once the catalogue's quality scores are of the current formula: lower is better, the file's own
// evidence (its quantisation, a re-save's trace, the camera's metadata) counts, and noise and sharpness are
// measured in the band that a camera's compression keeps, and sharpness inside the frame's border apart
// from the noise; a WebP pays for its quantisation and its encoder, the floor of the detail leaves
// clipped parts out, a turn's black corners count against the file, a crop pays for the first save's
// steps that its shifted 8 x 8 grid still shows, and the share of the frame at white counts; now a turn's
// corners are found also where the photo's own dark meets them. The marks of earlier formulas go with
// their scores.
QString const MARK = QStringLiteral("quality_score_turn_beside_dark");
QStringList const EARLIER_MARKS = {QStringLiteral("quality_score_lower_is_better"),
                                   QStringLiteral("quality_score_with_file_evidence"),
                                   QStringLiteral("quality_score_noise_kept_by_compression"),
                                   QStringLiteral("quality_score_sharpness_apart_from_noise"),
                                   QStringLiteral("quality_score_webp_quantisation"),
                                   QStringLiteral("quality_score_shifted_grid_trace")};
// The analysis steps of a quality score: load the image, score it.
constexpr int QUALITY_STEPS = 2 | 32;

bool Marked(Ambrel::IDataBaseConnection& connection)
{
    auto reader = connection.Read("SELECT EXISTS (SELECT 1 FROM sqlite_master WHERE name = '" + MARK + "')", true);
    reader->Exec({});
    return reader->Next() && reader->Value(0).toInt() != 0;
}

} // namespace

bool DatabaseArtifact::QualityScoresPending(Ambrel::IDataBaseConnection& connection)
{
    return !Marked(connection);
}

void DatabaseArtifact::QueueQualityScoresAgain(Ambrel::IDataBaseConnection& connection)
{
    auto transaction = connection.StartTransaction("score quality again");
    transaction
        ->Write(QString("INSERT OR REPLACE INTO process_queue(id, value) SELECT a.id_data, COALESCE(p.value, 0) | "
                        "%1 FROM data_attr a LEFT JOIN process_queue p ON p.id = a.id_data WHERE a.id_attr = 6")
                    .arg(QUALITY_STEPS))
        ->Exec({});
    transaction->Write("DELETE FROM data_attr WHERE id_attr = 6")->Exec({});
    for (auto const& earlier : EARLIER_MARKS)
        transaction->Write("DROP TABLE IF EXISTS " + earlier)->Exec({});
    transaction->Write("CREATE TABLE IF NOT EXISTS " + MARK + " (since TEXT)")->Exec({});
    transaction->Commit();
}

void DatabaseArtifact::EnsureQualityScoresLowerIsBetter(Ambrel::IDataBaseConnection& connection)
{
    // Looked up first: a write at the start, even one that changes nothing, waits for the catalogue's check.
    try {
        if (QualityScoresPending(connection))
            QueueQualityScoresAgain(connection);
    } catch (std::exception const& e) {
        // The scores stay as they were until a later open can write.
        LOG(WARNING) << "The quality scores of an earlier version could not be queued again: " << e.what();
    }
}

} // namespace Kelvor::Brisken
