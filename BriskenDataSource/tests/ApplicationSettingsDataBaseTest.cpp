/*
 * Tests the store of shown hints against a real catalogue file in a temporary folder: repeated
 * names, reset, reopening, a missing table and an outer transaction that is rolled back. SetUp
 * migrates the catalogue before the source is built on it.
 */
#include "CatalogueFixture.h"

#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsDataBase.h"
#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsImpl/ApplicationSettingsImpl.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "Velmora/Exception.h"

#include "TestSupport/LogCapture.h"

namespace Kelvor::Brisken::Test {

namespace {

class ApplicationSettingsDataBaseTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        connection = OpenCatalogue();
        ASSERT_NE(DatabaseArtifact::Migrate(*connection), MigrationResult::TooBigVersion);
        settings = ApplicationSettingsDataBase::Create(ApplicationSettingsImpl::Create(connection));
    }

    void TearDown() override
    {
        // The source goes before the connection it was built on.
        settings.reset();
        connection.reset();
    }

    std::vector<QString> Shown() const
    {
        // Sorted, since the tests check which names are kept and not their order.
        std::vector<QString> names = settings->GetAllShownDemo();
        std::sort(names.begin(), names.end());
        return names;
    }

    SP<IDataBaseConnection> connection;
    std::unique_ptr<IApplicationSettingsSource> settings;
};

} // namespace

TEST_F(ApplicationSettingsDataBaseTest, ShownHintsAreKeptOnceEachUntilReset)
{
    // Five adds give four names: the repeated one counts once. The null name comes back equal to
    // the empty string, and the one with both kinds of quote unchanged.
    QString const longName = QString(50, 'n');
    for (QString const& name : {QString("tour"), QString("tour"), QString(), longName, QString("it's \"odd\"")})
        settings->AddShownDemo(name);

    EXPECT_EQ(Shown(), (std::vector<QString>{QString(""), QString("it's \"odd\""), longName, QString("tour")}));

    settings->ResetShownDemo();
    EXPECT_TRUE(Shown().empty());
    // Resetting when nothing is stored has to pass as well.
    settings->ResetShownDemo();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ApplicationSettingsDataBaseTest, HintsSurviveReopeningTheCatalogue)
{
    settings->AddShownDemo("first");
    settings.reset();
    connection.reset();

    // No migration this time, as the reopened file already has its schema.
    connection = OpenCatalogue();
    settings = ApplicationSettingsDataBase::Create(ApplicationSettingsImpl::Create(connection));
    EXPECT_EQ(Shown(), std::vector<QString>{"first"});
}

TEST_F(ApplicationSettingsDataBaseTest, WithoutTheTableWritesAndReadsFailLoudly)
{
    settings->AddShownDemo("first");
    // The connection keeps working, so the failures below come from the statements themselves.
    RunSql(*connection, "DROP TABLE shown_demo_names");
    TestSupport::LogCapture log;

    EXPECT_THROW(settings->AddShownDemo("second"), Exception);
    EXPECT_THROW(settings->ResetShownDemo(), Exception);
    EXPECT_THROW(settings->GetAllShownDemo(), DataSourceReadException);
    EXPECT_TRUE(log.Contains("ApplicationSettingsImpl: Add shown demo failed: "));
}

TEST_F(ApplicationSettingsDataBaseTest, AHintAddedInsideARolledBackTransactionIsNotKept)
{
    {
        // The add joins this transaction, so the rollback takes its row along.
        auto outer = connection->StartTransaction("test: outer");
        settings->AddShownDemo("inside");
        outer->Rollback();
    }
    EXPECT_TRUE(Shown().empty());
}

} // namespace Kelvor::Brisken::Test
