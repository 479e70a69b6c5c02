/*
 * Creates one file, folder or gap per case in a fresh temporary folder and asks CanOpenFile about
 * it twice, without and with the content check. The table pairs names with contents that do not
 * fit them, to show which of the two decides.
 */
#include "Dunmere/FormatHelperQt.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace Kelvor::Ambrel {
namespace {

struct Case {
    char const* name;
    char const* kind; // "jpg", "png", "text", "folder", "missing"
    bool withoutContentCheck;
    bool withContentCheck;
};

void PrintTo(Case const& c, std::ostream* out)
{
    *out << c.name;
}

class FormatHelperQtTest : public ::testing::TestWithParam<Case> {};

TEST_P(FormatHelperQtTest, AcceptsOnlyImagesTheSystemOpens)
{
    auto const& c = GetParam();
    TestSupport::TempDir dir;
    auto const path = dir.File(c.name);
    QString const kind = c.kind;
    if (kind == "jpg" || kind == "png") {
        // The format is named outright, because a file name such as "noextension" gives no hint of
        // it.
        TestSupport::WriteImage(TestSupport::QuadrantImage(16, 8), path, kind == "jpg" ? "JPG" : "PNG");
    } else if (kind == "text") {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("just some words\n");
    } else if (kind == "folder") {
        ASSERT_TRUE(QDir(dir.Path()).mkdir(c.name));
    }

    EXPECT_EQ(FormatHelperQt::CanOpenFile(path, false), c.withoutContentCheck);
    EXPECT_EQ(FormatHelperQt::CanOpenFile(path, true), c.withContentCheck);
}

// In fake.jpg the two answers differ: the extension is accepted, the words inside are not. The
// file noextension holds a real JPEG and is still refused, and "missing" matches no branch, so
// nothing is created.
INSTANTIATE_TEST_SUITE_P(
    Files, FormatHelperQtTest,
    ::testing::Values(Case{"photo.jpg", "jpg", true, true}, Case{"PHOTO.JPG", "jpg", true, true},
                      Case{"picture.png", "png", true, true}, Case{"notes.txt", "text", false, false},
                      Case{"fake.jpg", "text", true, false}, Case{"noextension", "jpg", false, false},
                      Case{"album.jpg", "folder", false, false}, Case{"gone.jpg", "missing", false, false}));

} // namespace
} // namespace Kelvor::Ambrel
