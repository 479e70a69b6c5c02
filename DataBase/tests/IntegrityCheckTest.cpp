#include "DataBaseFixture.h"

#include "DataBase/ISQLTransaction.h"
#include "DataBase/IntegrityCheck.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace Kelvor::Ambrel::Test {
namespace {

// The findings that the checks of a test reported, from the checks' threads.
class Findings {
public:
    IntegrityCheck::Finished Handler()
    {
        return [this](std::string const& finding) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_findings.push_back(finding);
        };
    }

    std::vector<std::string> Reported() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_findings;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_findings;
};

class IntegrityCheckTest : public DataBaseTest {
protected:
    ioPath FilledFile()
    {
        auto connection = OpenWithTable();
        auto transaction = connection->StartTransaction("test: fill");
        for (int n = 0; n < 20000; ++n)
            Insert(*transaction, n);
        transaction->Commit();
        return FromQString(m_dir.File("test.db"));
    }
};

TEST_F(IntegrityCheckTest, ASoundFilePassesAndReportsNoFinding)
{
    ioPath const path = FilledFile();
    Findings findings;
    {
        auto check = IntegrityCheck::Start(path, findings.Handler());
        EXPECT_TRUE(check->Passed());
        EXPECT_TRUE(check->Ended());
    }
    EXPECT_EQ(findings.Reported(), std::vector<std::string>{std::string()});
}

// The owner of a check may drop it at any moment, also while its statement is being prepared: a
// sound file stopped anywhere is never reported as damaged.
TEST_F(IntegrityCheckTest, ACheckStoppedAtAnyMomentReportsNoFinding)
{
    ioPath const path = FilledFile();
    Findings findings;
    for (int i = 0; i < 2000; ++i) {
        auto check = IntegrityCheck::Start(path, findings.Handler());
        if (i % 2 == 1)
            std::this_thread::sleep_for(std::chrono::microseconds(i % 40));
    }
    for (auto const& finding : findings.Reported())
        ASSERT_EQ(finding, std::string());
}

} // namespace
} // namespace Kelvor::Ambrel::Test
