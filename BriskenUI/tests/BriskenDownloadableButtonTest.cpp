#include "BriskenUI/UI/Batch/BriskenDownloadableButton.h"

#include "SorventUtil/DownloadableResource.h"

#include "TestSupport/TempDir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

QString const READY_TIP = QStringLiteral("Align the horizon");
QString const FAILED_TIP = QStringLiteral("Resourses are not downloaded! This build cannot download resources.");

QByteArray Content(QString const& name)
{
    return "model " + name.toUtf8();
}

// The button over a temporary data folder whose manifest lists two resources.
class BriskenDownloadableButtonTest : public ::testing::Test {
protected:
    BriskenDownloadableButtonTest()
    {
        qputenv("BRISKEN_DATA_DIR", m_dir.Path().toUtf8());
        Sorvent::DownloadableResource::Manifest manifest;
        for (auto const& name : {"face", "horizon"})
            manifest.emplace(
                std::string(name) + ".dat",
                Core::ModelManifest::Entry{
                    static_cast<std::uint64_t>(Content(name).size()),
                    QCryptographicHash::hash(Content(name), QCryptographicHash::Sha256).toHex().toStdString(),
                    {}});
        Sorvent::DownloadableResource::SetManifest(manifest);
    }
    ~BriskenDownloadableButtonTest() override
    {
        Sorvent::DownloadableResource::SetManifest(std::nullopt);
        qunsetenv("BRISKEN_DATA_DIR");
    }

    void Write(QString const& name, QByteArray const& content) const
    {
        QDir().mkpath(m_dir.File("resources/libraries"));
        QFile file(m_dir.File("resources/libraries/" + name + ".dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    std::unique_ptr<BriskenDownloadableButton> Button() const
    {
        auto button = std::make_unique<BriskenDownloadableButton>(nullptr);
        button->SetDefaultTip(READY_TIP);
        button->SetResources({"face", "horizon"});
        return button;
    }

    TestSupport::TempDir m_dir;
};

struct FileCase {
    char const* name;
    QByteArray horizon;
    bool write;
    bool enabled;
    QString tip;
};

class BriskenDownloadableButtonFileTest : public BriskenDownloadableButtonTest,
                                          public ::testing::WithParamInterface<FileCase> {};

TEST_P(BriskenDownloadableButtonFileTest, IsEnabledOnlyWhenEveryFileHasItsChecksum)
{
    Write("face", Content("face"));
    if (GetParam().write)
        Write("horizon", GetParam().horizon);
    auto const button = Button();
    EXPECT_EQ(button->isEnabled(), GetParam().enabled);
    EXPECT_EQ(button->toolTip(), GetParam().tip);
}

INSTANTIATE_TEST_SUITE_P(BriskenDownloadableButton, BriskenDownloadableButtonFileTest,
                         ::testing::Values(FileCase{"AllPresent", Content("horizon"), true, true, READY_TIP},
                                           FileCase{"OneMissing", {}, false, false, FAILED_TIP},
                                           FileCase{"OneAltered", Content("horizon") + "x", true, false, FAILED_TIP}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(BriskenDownloadableButtonTest, APressAfterAFileChangedRunsNothingAndDisablesTheButton)
{
    Write("face", Content("face"));
    Write("horizon", Content("horizon"));
    auto const button = Button();
    button->resize(40, 40);
    ASSERT_TRUE(button->isEnabled());
    QSignalSpy clicks(button.get(), &QToolButton::clicked);
    QTest::mouseClick(button.get(), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);

    Write("horizon", "tampered");
    QTest::mouseClick(button.get(), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), FAILED_TIP);
}

TEST_F(BriskenDownloadableButtonTest, WithoutResourcesTheDefaultTipStandsAndSettingItAloneChangesNothing)
{
    BriskenDownloadableButton button(nullptr);
    EXPECT_FALSE(button.isEnabled());
    button.SetDefaultTip(READY_TIP);
    EXPECT_TRUE(button.toolTip().isEmpty());
}

} // namespace
} // namespace Kelvor::Brisken::Test
