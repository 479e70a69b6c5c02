/*
 * Exercises paths, exceptions, reference counts, properties, the application folder and the model
 * manifest through their public interfaces. Tests that need files create them in temporary
 * folders. The manifest tests install lists of their own with SetManifest, which acts on the whole
 * process, and go back to the shipped list before they end. The last one observes whether a file
 * is being read to tell a remembered match from a fresh check.
 */
#include "Velmora/Velmora.h"
#include "Velmora/ModelManifest.h"

#include "TestSupport/HeldFile.h"
#include "TestSupport/TempDir.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Kelvor;

TEST(ioPathTest, ComponentsAndExtension)
{
    ioPath path("/photos/2020/IMG_0012.JPG");
    EXPECT_EQ(path.parent_path().utf8string(), "/photos/2020");
    // The extension includes its dot and keeps its case.
    EXPECT_EQ(path.extension().utf8string(), ".JPG");
    EXPECT_TRUE(path.has_extension());
    path.replace_extension(ioPath());
    EXPECT_EQ(path.utf8string(), "/photos/2020/IMG_0012");
    EXPECT_FALSE(ioPath("/photos/README").has_extension());
    EXPECT_EQ((ioPath("/a") / ioPath("b.jpg")).utf8string(), "/a/b.jpg");
}

TEST(ioPathTest, FileOperationsOnRealFiles)
{
    TestSupport::TempDir dir;
    // A name outside ASCII shows that the UTF-8 text survives the way from QString to the file
    // system.
    QString const name = dir.File(QString::fromUtf8("фото.jpg"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();

    ioPath path;
    path.innerFrom(name);
    EXPECT_TRUE(path.exists());
    EXPECT_EQ(path.file_size(), 5u);
    EXPECT_GT(path.last_write_time(), 0);

    ioPath const moved(dir.FileUtf8("moved.jpg"));
    EXPECT_TRUE(path.rename(moved));
    // The path object still holds the old name, under which nothing is left.
    EXPECT_FALSE(path.exists());
    moved.remove();
    EXPECT_FALSE(moved.exists());
    EXPECT_FALSE(ioPath().exists());
}

TEST(ExceptionTest, CarriesDescriptionFileAndStack)
{
    try {
        VELMORA_THROW(Core::CoreException, "disk on fire", "/tmp/x.jpg");
        FAIL();
    } catch (Exception const& e) {
        EXPECT_EQ(GetDescription(e), "disk on fire");
        EXPECT_EQ(GetFilename(e), "/tmp/x.jpg");
        auto const* stack = boost::get_error_info<TagCallStack>(e);
        // The pointer is null when the exception carries no stack, so the test has to stop here
        // before it is dereferenced.
        ASSERT_NE(stack, nullptr);
        EXPECT_FALSE(stack->empty());
        EXPECT_NE(boost::get_error_info<boost::throw_line>(e), nullptr);
    }
    // Never thrown through the macro, this exception has no description, which brings out the
    // default text.
    EXPECT_EQ(DescriptionOrDefault(Core::CoreException()), "no error message");
}

// The frames of a site that throws again and again are described once; the text stays the same.
TEST(ExceptionTest, CallStackNamesTheFramesAlikeAtEveryThrowOfASite)
{
    std::vector<std::string> stacks;
    // All three calls come from the same statement, so their frames have the same addresses and
    // the texts can be compared whole.
    for (int i = 0; i < 3; ++i)
        stacks.push_back(GetCallStack());
    EXPECT_EQ(stacks[1], stacks[0]);
    EXPECT_EQ(stacks[2], stacks[0]);
    EXPECT_NE(stacks[0].find("VelmoraTests("), std::string::npos) << stacks[0];
    EXPECT_NE(stacks[0].find(") [0x"), std::string::npos) << stacks[0];
}

namespace {

struct ICounter : public virtual IRefCountable {};

// Reports its own destruction through a flag that the test owns and that must outlive the object.
struct Counter : public RefCounted<ICounter> {
    explicit Counter(bool& destroyed) : m_destroyed(destroyed) {}
    ~Counter() override { m_destroyed = true; }
    bool& m_destroyed;
};

} // namespace

TEST(RefCountTest, LastReferenceDeletes)
{
    bool destroyed = false;
    auto* raw = new Counter(destroyed);
    // A new object starts at 0: the first pointer raises the count to 1 and the second to 2.
    // Leaving the block brings it back to 0, which deletes the object, so raw must not be used
    // afterwards.
    EXPECT_EQ(raw->GetRefCount(), 0);
    {
        SP<ICounter> first(raw);
        SP<ICounter> second = first;
        EXPECT_EQ(raw->GetRefCount(), 2);
    }
    EXPECT_TRUE(destroyed);
}

TEST(PropertyTest, TreeAccessAndCopy)
{
    Core::Property root("root");
    root["size"] = std::string("42");
    root["name"]["first"] = std::string("x");
    // Counts direct children only; "first" belongs to "name".
    EXPECT_EQ(root.Count(), 2u);
    EXPECT_EQ(root["size"].GetInt64(), 42);
    EXPECT_TRUE(root.ChildExists("name"));
    EXPECT_EQ(root.FindChild("none"), nullptr);

    Core::Property copy(root);
    copy["size"] = std::string("7");
    // Changing the copy leaves the original alone, as the two share no nodes.
    EXPECT_EQ(root["size"].GetString(), "42");
    // Children keep the order in which they were added, so index 1 is "name".
    EXPECT_EQ(copy[std::size_t(1)]["first"].GetString(), "x");
    // This node has children but an empty value, which is not a whole number.
    EXPECT_THROW(root["name"].GetInt64(), Core::CoreException);
    Core::Property const& constRoot = root;
    // Goes through a const reference, because the mutable lookup would add the child instead of
    // throwing.
    EXPECT_THROW(constRoot["missing"], Core::CoreException);
}

TEST(PropertyTest, RatioFromString)
{
    struct Case {
        std::string text;
        bool ok;
        long long num;
        long long den;
    };
    // Fractions arrive reduced: 2400/100 is 24/1, and 2.5 is 25/10, hence 5/2. The numbers in the
    // failing rows are not compared.
    for (auto const& c : std::vector<Case>{{"48/1", true, 48, 1},
                                           {"2400/100", true, 24, 1},
                                           {"-3", true, -3, 1},
                                           {"2.5", true, 5, 2},
                                           {"1/0", false, 0, 1},
                                           {"abc", false, 0, 1},
                                           {"", false, 0, 1}}) {
        boost::rational<long long> value;
        EXPECT_EQ(Core::RatioFromString(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, boost::rational<long long>(c.num, c.den)) << c.text;
        }
    }
}

TEST(PropertyTest, SetChildTWritesTextsAndNumbersAndRefusesLeaves)
{
    Core::Property record = Core::MakeStatistics("GetStatistic", 1500, 3);
    record.SetChildT(Core::PerformanceTimer::IMPL_NAME, std::string("EFFECT_X_NN"));
    record.SetChildT("ratio", 0.25);
    // Overwrites the 3 that MakeStatistics stored instead of adding a second "count", which is why
    // four children are expected below.
    record.SetChildT("count", 4u);

    EXPECT_EQ(record.GetName(), "GetStatistic");
    EXPECT_EQ(record["time"].GetInt64(), 1500);
    EXPECT_EQ(record["count"].GetInt64(), 4);
    EXPECT_EQ(record[Core::PerformanceTimer::IMPL_NAME].GetString(), "EFFECT_X_NN");
    // 0.25 is exact in binary, so writing it with 17 digits adds no trailing ones.
    EXPECT_EQ(record["ratio"].GetString(), "0.25");
    EXPECT_EQ(record.Count(), 4u);

    Core::Property leaf("name", "value");
    EXPECT_THROW(leaf.SetChildT("child", 1), Core::MethodIsNotApplicable);
    // The refusal comes before any child is added, so the leaf is unchanged.
    EXPECT_EQ(leaf.Count(), 0u);
}

TEST(ApplicationDirTest, IsTheFolderOfTheRunningExecutable)
{
    ioPath const folder = Core::GetApplicationDir();
    EXPECT_TRUE(folder.is_directory());
    // Relies on the test executable being named VelmoraTests.
    EXPECT_TRUE((folder / ioPath("VelmoraTests")).exists()) << folder.utf8string();
}

TEST(ModelManifestTest, ChecksListedFilesByNameSizeAndDigest)
{
    // A well-known digest written out in full pins the hash function down, because the lists below
    // compute their digests with the same function.
    EXPECT_EQ(Core::Sha256Hex("abc", 3), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    TestSupport::TempDir dir;
    std::string const path = dir.FileUtf8("weights.bin");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();

    Core::ModelManifest::SetManifest(
        Core::ModelManifest::Entries{{"weights.bin", {3, Core::Sha256Hex("abc", 3), {{"layout", "NHWC"}}}}});
    EXPECT_EQ(Core::ModelManifest::ReadChecked(ioPath(path)), (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_TRUE(Core::ModelManifest::Matches(ioPath(path)));
    EXPECT_EQ(Core::ModelManifest::Find(ioPath(path)).Option("layout"), "NHWC");
    // The entry has no "mean" option, so the fallback is returned.
    EXPECT_EQ(Core::ModelManifest::Find(ioPath(path)).Option("mean", "0"), "0");

    // The size is still right, so this file passes the size check and fails only on its digest.
    Core::ModelManifest::SetManifest(Core::ModelManifest::Entries{{"weights.bin", {3, Core::Sha256Hex("abd", 3), {}}}});
    EXPECT_THROW(Core::ModelManifest::ReadChecked(ioPath(path)), Core::CoreException);
    EXPECT_FALSE(Core::ModelManifest::Matches(ioPath(path)));
    // Now the digest is right and the size is wrong: 3 bytes on disk against 4 listed.
    Core::ModelManifest::SetManifest(Core::ModelManifest::Entries{{"weights.bin", {4, Core::Sha256Hex("abc", 3), {}}}});
    EXPECT_FALSE(Core::ModelManifest::Matches(ioPath(path)));
    Core::ModelManifest::SetManifest(std::nullopt);
    EXPECT_THROW(Core::ModelManifest::Find(ioPath(path)), Core::CoreException);
}

// A file whose digest matched is not read again while it stays the same file, so that the checks of
// the start and of the analysis hash a large model once; once changed on disk it is read again.
TEST(ModelManifestTest, AFileThatMatchedIsReadAgainOnlyOnceChanged)
{
    TestSupport::TempDir dir;
    TestSupport::HeldFile file(dir.FileUtf8("landmarks.dat"));
    // The entry lists 0 bytes and the digest of no bytes, so the file matches when it reports no
    // size and yields nothing.
    Core::ModelManifest::SetManifest(Core::ModelManifest::Entries{{"landmarks.dat", {0, Core::Sha256Hex("", 0), {}}}});
    auto const dateBack = [&](int hours) {
        // The access time is left alone and only the modification time is set, the given number of
        // hours back.
        timespec const times[2] = {{0, UTIME_OMIT}, {time(nullptr) - hours * 3600, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, file.Path().c_str(), times, 0), 0);
    };
    // Read to its end while the test holds it, so the file is seen being read.
    auto const readWhileHeld = [&] {
        // Runs on another thread, so that this one can wait for the reading to begin and then let
        // it finish.
        auto match = std::async(std::launch::async, [&] { return Core::ModelManifest::Matches(ioPath(file.Path())); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return file.Reading(); }, 5000));
        file.LetGo();
        return match.get();
    };
    // A file modified within two seconds of its check is not remembered, so it is dated back well
    // beyond that.
    dateBack(2);
    EXPECT_TRUE(readWhileHeld());

    auto again = std::async(std::launch::async, [&] { return Core::ModelManifest::Matches(ioPath(file.Path())); });
    // No one lets go of the file during this call, so an answer within five seconds shows that it
    // was not read.
    bool const answered = again.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // If it is being read after all, the reader is let go, so that get() below returns and the
    // test fails instead of hanging.
    if (!answered && QTest::qWaitFor([&] { return file.Reading(); }, 5000))
        file.LetGo();
    EXPECT_TRUE(answered) << "the unchanged file was read again";
    EXPECT_TRUE(again.get());

    // Moving the modification time from two hours ago to one changes the stamp, so the remembered
    // match no longer applies and the file is read again.
    dateBack(1);
    EXPECT_TRUE(readWhileHeld());
    Core::ModelManifest::SetManifest(std::nullopt);
}
