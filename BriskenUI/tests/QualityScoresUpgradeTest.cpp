#include "BriskenUI/Engine/Application/StartPrepare.h"

#include "KeptUpgrades.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/ISQLReader.h"
#include "DataBase/ISQLTransaction.h"
#include "DataBase/ISQLWriter.h"

#include "TestSupport/GeoDatabasePath.h"
#include "TestSupport/TempDir.h"

#include "Oskelt/AlertBox.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

namespace Kelvor::Brisken::Test {
namespace {

// A data folder of its own and the installed resources of the build.
class QualityScoresUpgradeTest : public ::testing::TestWithParam<QStringList> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(TestSupport::GeneratedGeoDatabase()));
        qputenv("BRISKEN_RESOURCES_DIR", QFileInfo(TestSupport::GeneratedGeoDatabase()).absolutePath().toUtf8());
        qputenv("BRISKEN_DATA_DIR", m_dir.File("data").toUtf8());
    }

    // The integrity checks of the test's catalogue end before the next test.
    void TearDown() override
    {
        Util::AlertBox::SetAnswerProvider([](Util::AlertBox const&) { return QMessageBox::Close; });
        QCoreApplication::sendPostedEvents();
        Util::AlertBox::SetAnswerProvider({});
        qunsetenv("BRISKEN_DATA_DIR");
        qunsetenv("BRISKEN_RESOURCES_DIR");
    }

    static void Write(Ambrel::IDataBaseConnection& connection, QStringList const& statements)
    {
        auto transaction = connection.StartTransaction("test: catalogue");
        for (auto const& statement : statements)
            transaction->Write(statement)->Exec({});
        transaction->Commit();
    }

    static std::map<QString, QString> Rows(Ambrel::IDataBaseConnection& connection, QString const& statement)
    {
        std::map<QString, QString> rows;
        auto reader = connection.Read(statement, true);
        reader->Exec({});
        while (reader->Next())
            rows[reader->Value(0).toString()] = reader->Value(1).toString();
        return rows;
    }

    TestSupport::TempDir m_dir;
};

// Scores of an earlier formula (higher once read as better; then lower as better from the pixels alone,
// which put the star on a re-save of a camera file; then with the file's evidence, whose noise measure
// missed the noise a camera's compression had smoothed) would be ranked against new ones: the first open drops
// them, once the first screen is painted, and queues their photos for the quality step (2 | 32 beside the
// bits already queued), once; scores written after it stay.
TEST_P(QualityScoresUpgradeTest, ScoresOfAnEarlierFormulaAreDroppedAndTheirPhotosScoredAgainOnce)
{
    QStringList photos = {
        "INSERT INTO data (id, name, name_lower, type, path) VALUES ('a', 'a.jpg', 'a.jpg', 0, '/p/a.jpg'), "
        "('b', 'b.jpg', 'b.jpg', 0, '/p/b.jpg'), ('c', 'c.jpg', 'c.jpg', 0, '/p/c.jpg')",
        "INSERT INTO data_attr (id_data, id_attr, value) VALUES ('a', 6, '0.979343'), ('b', 6, '0.840451'), "
        "('b', 4, 'Canon')",
        "DELETE FROM process_queue", "INSERT INTO process_queue (id, value) VALUES ('b', 1), ('c', 8)"};
    photos += GetParam();
    Write(*CreateDBConnection(), photos);
    auto const connection = CreateDBConnection();
    ASSERT_TRUE(RunKeptUpgrades());
    EXPECT_EQ(Rows(*connection, "SELECT id_data || '/' || id_attr, value FROM data_attr WHERE id_data IN ('a', 'b')"),
              (std::map<QString, QString>{{"b/4", "Canon"}}));
    EXPECT_EQ(Rows(*connection, "SELECT id, value FROM process_queue"),
              (std::map<QString, QString>{{"a", "34"}, {"b", "35"}, {"c", "8"}}));
    EXPECT_TRUE(Rows(*connection, "SELECT name, 1 FROM sqlite_master WHERE name IN "
                                  "('quality_score_lower_is_better', 'quality_score_with_file_evidence', "
                                  "'quality_score_noise_kept_by_compression', 'quality_score_webp_quantisation', "
                                  "'quality_score_shifted_grid_trace')")
                    .empty());

    Write(*connection,
          {"INSERT INTO data_attr (id_data, id_attr, value) VALUES ('a', 6, '5.27588')", "DELETE FROM process_queue"});
    // What the next open does with the catalogue (a second open now would meet the first one's check).
    DatabaseArtifact::EnsureQualityScoresLowerIsBetter(*connection);
    EXPECT_EQ(Rows(*connection, "SELECT id_data, value FROM data_attr WHERE id_attr = 6"),
              (std::map<QString, QString>{{"a", "5.27588"}}));
    EXPECT_TRUE(Rows(*connection, "SELECT id, value FROM process_queue").empty());
}

// The shapes of catalogues of the earlier versions: scores read higher as better, scores of the pixels
// alone, scores with the file's evidence, scores with the earlier noise and sharpness measures, scores
// that charged a WebP nothing for its quantisation, scores that missed a crop's shifted trace, and scores
// that missed a turn's corners beside the photo's own dark.
INSTANTIATE_TEST_SUITE_P(
    EarlierFormulas, QualityScoresUpgradeTest,
    ::testing::Values(QStringList{"DROP TABLE quality_score_turn_beside_dark"},
                      QStringList{"DROP TABLE quality_score_turn_beside_dark",
                                  "CREATE TABLE quality_score_lower_is_better (since TEXT)"},
                      QStringList{"DROP TABLE quality_score_turn_beside_dark",
                                  "CREATE TABLE quality_score_with_file_evidence (since TEXT)"},
                      QStringList{"DROP TABLE quality_score_turn_beside_dark",
                                  "CREATE TABLE quality_score_noise_kept_by_compression (since TEXT)"},
                      QStringList{"DROP TABLE quality_score_turn_beside_dark",
                                  "CREATE TABLE quality_score_sharpness_apart_from_noise (since TEXT)"},
                      QStringList{"DROP TABLE quality_score_turn_beside_dark",
                                  "CREATE TABLE quality_score_webp_quantisation (since TEXT)"},
                      QStringList{"DROP TABLE quality_score_turn_beside_dark",
                                  "CREATE TABLE quality_score_shifted_grid_trace (since TEXT)"}));

} // namespace
} // namespace Kelvor::Brisken::Test
