/*
 * Checks the verdict of IsTrustedExecutable on real files in a temporary folder: a small script is
 * written, given a mode and judged. The parameterised cases cover the mode bits; the single tests
 * cover links, folders and missing paths.
 */
#include "Lusko/TrustedExecutable.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QFile>

#include <sys/stat.h>

using Kelvor::App::IsTrustedExecutable;

namespace {

struct ModeCase {
    char const* name;
    mode_t mode;
    bool trusted;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case name in messages
// instead of the raw bytes.
void PrintTo(ModeCase const& value, std::ostream* out)
{
    *out << value.name;
}

class TrustedExecutableModeTest : public ::testing::TestWithParam<ModeCase> {};

QString MakeFile(Kelvor::TestSupport::TempDir const& dir, mode_t mode)
{
    QString const path = dir.File("Kelvor Marbleo 5");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // chmod sets exactly these bits, whereas the mode a file gets at creation is narrowed by the
    // umask.
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
}

} // namespace

TEST_P(TrustedExecutableModeTest, OnlyAnExecutableNobodyElseMayWriteIsTrusted)
{
    Kelvor::TestSupport::TempDir dir;
    QString const path = MakeFile(dir, GetParam().mode);
    EXPECT_EQ(IsTrustedExecutable(path), GetParam().trusted);
}

// Compared with 0755, 0775 adds the write bit of the group (020) and 0757 that of others (002);
// 0644 has no execute bit at all.
INSTANTIATE_TEST_SUITE_P(Modes, TrustedExecutableModeTest,
                         ::testing::Values(ModeCase{"UserOnly", 0700, true}, ModeCase{"Usual", 0755, true},
                                           ModeCase{"GroupWritable", 0775, false},
                                           ModeCase{"OthersWritable", 0757, false},
                                           ModeCase{"NotExecutable", 0644, false}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(TrustedExecutableTest, ALinkIsJudgedByTheFileItLeadsTo)
{
    Kelvor::TestSupport::TempDir dir;
    QString const target = MakeFile(dir, 0757);
    QString const link = dir.File("link");
    ASSERT_TRUE(QFile::link(target, link));
    QString reason;
    EXPECT_FALSE(IsTrustedExecutable(link, &reason));
    EXPECT_EQ(reason, QString("is writable by group or others"));
}

TEST(TrustedExecutableTest, AFolderOrAMissingFileIsRefused)
{
    Kelvor::TestSupport::TempDir dir;
    // Execute bits on a folder only allow entering it, so they must not make it pass as a program.
    EXPECT_FALSE(IsTrustedExecutable(dir.Path()));
    EXPECT_FALSE(IsTrustedExecutable(dir.File("missing")));
}
