/*
 * Runs rename rules over small sets of photos and checks files, catalogue rows and undo against
 * what the table expects. The test adds the photos, builds the rule, starts listening for logged
 * errors and then renames. A case with a refusal must leave files and rows as they were and log
 * the reason. A case without one must rename every photo and get the old paths back from one undo.
 */
#include "RenameFixture.h"

#include <glog/logging.h>

#include <QFileInfo>

#include <mutex>

namespace Kelvor::Brisken::Test {
namespace {

using Where = Sorvent::RenameSettings::Where;
using Mode = Sorvent::RenameSettingsMode;

// The error lines logged while it lives.
class ErrorLines : public google::LogSink {
public:
    // glog keeps the bare pointer it is given, so the destructor must take the sink off before the
    // object goes away.
    ErrorLines() { google::AddLogSink(this); }
    ~ErrorLines() override { google::RemoveLogSink(this); }

    void send(google::LogSeverity severity, char const*, char const*, int, google::LogMessageTime const&,
              char const* message, std::size_t length) override
    {
        if (severity < google::GLOG_ERROR)
            return;
        // glog calls a sink on the thread that logs, so the text needs the lock both here and in
        // Text.
        std::lock_guard<std::mutex> guard(m_mutex);
        // The text comes as a pointer and a count; glog's count leaves out the final newline, so
        // one is added to keep messages apart.
        m_text += std::string(message, length) + "\n";
    }

    std::string Text()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_text;
    }

private:
    std::mutex m_mutex;
    std::string m_text;
};

struct NameCase {
    char const* label;
    Mode mode;
    QString text;
    Where where;
    QStringList names; // the photos' file names
    char const* refusal; // part of the logged reason; null when every name is accepted
};

QString WithNul()
{
    // Built in steps because a literal with a NUL inside would end there when read as a C string,
    // leaving just "a".
    QString text("a");
    text += QChar(0);
    text += "b";
    return text;
}

std::vector<NameCase> NameCases()
{
    QStringList const five{"IMG_0000.jpg", "IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg", "IMG_0004.jpg"};
    QStringList const bare{"IMG_0000", "IMG_0001"};
    // What is left of the old name decides the reason: an empty text instead of IMG_0000.jpg gives
    // ".jpg", which starts with a dot, while for IMG_0000 it gives an empty name.
    return {
        {"text before", Mode::Text, "Trip_", Where::Before, five, nullptr},
        {"text after", Mode::Text, " (Rome)", Where::After, five, nullptr},
        {"text instead, numbered on collision", Mode::Text, "Rome", Where::Instead, five, nullptr},
        {"dot inside the name", Mode::Text, "a.b_", Where::Before, five, nullptr},
        {"dot after the name", Mode::Text, ".", Where::After, five, nullptr},
        {"accents", Mode::Text, "Été à Köln ", Where::Before, five, nullptr},
        {"number instead", Mode::Number, "001", Where::Instead, five, nullptr},
        {"date before", Mode::Date, "", Where::Before, five, nullptr},
        {"hidden photos may keep their dot", Mode::Text, ".", Where::Before, {".a.jpg", ".b.jpg"}, nullptr},
        {"dot before", Mode::Text, ".", Where::Before, five, "starts with a dot"},
        {"two dots before", Mode::Text, "..", Where::Before, five, "starts with a dot"},
        {"empty instead", Mode::Text, "", Where::Instead, five, "starts with a dot"},
        {"empty instead, no extension", Mode::Text, "", Where::Instead, bare, "is empty"},
        {"dot instead, no extension", Mode::Text, ".", Where::Instead, bare, "names a folder"},
        {"two dots instead, no extension", Mode::Text, "..", Where::Instead, bare, "names a folder"},
        {"separator", Mode::Text, "a/b", Where::Before, five, "path separator"},
        {"parent folder", Mode::Text, "../x", Where::Instead, five, "path separator"},
        {"NUL", Mode::Text, WithNul(), Where::Before, five, "NUL"},
    };
}

class RenameNameTest : public RenameTest, public ::testing::WithParamInterface<NameCase> {};

// Whatever the engine renames, the row follows its file and undo brings the old names back; a name
// that would be empty, a folder, hidden, elsewhere or cut is refused with its reason and touches
// nothing.
TEST_P(RenameNameTest, EveryRowFollowsItsFileOrTheNameIsRefused)
{
    NameCase const& test = GetParam();
    auto const photos = AddPhotos(test.names);
    Sorvent::RenameSettings rule(test.text, "001");
    rule.SetMode(test.mode);
    rule.SetWhere(test.where);
    // Made after the photos, so that errors logged while they are set up are not taken for a
    // refusal.
    ErrorLines errors;

    RunRename(photos, rule);

    ASSERT_TRUE(callback->done);
    QStringList const files = QDir(PhotoFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(files.size(), test.names.size()) << files.join(", ").toStdString();
    if (test.refusal) {
        EXPECT_EQ(callback->done->second, 0u);
        EXPECT_NE(errors.Text().find(test.refusal), std::string::npos) << errors.Text();
        for (auto const& photo : photos) {
            EXPECT_EQ(RowOf(photo.id).path, photo.path.toQString());
            EXPECT_TRUE(photo.path.exists()) << photo.path.utf8string();
        }
        EXPECT_FALSE(undo->IsUndoEnabled());
        return;
    }
    EXPECT_EQ(callback->done->second, photos.size()) << errors.Text();
    for (auto const& photo : photos) {
        Row const row = RowOf(photo.id);
        EXPECT_NE(row.path, photo.path.toQString());
        EXPECT_TRUE(QFile::exists(row.path)) << row.path.toStdString();
        EXPECT_EQ(QFileInfo(row.path).path(), PhotoFolder());
        // The files hold their first name as content, which shows that the row points at the right
        // photo and not just at some file.
        EXPECT_EQ(ReadFile(row.path), QFileInfo(photo.path.toQString()).fileName().toUtf8()) << row.path.toStdString();
    }
    ASSERT_TRUE(undo->IsUndoEnabled());
    undo->UnDo();
    for (auto const& photo : photos) {
        EXPECT_EQ(RowOf(photo.id).path, photo.path.toQString());
        EXPECT_TRUE(photo.path.exists()) << photo.path.utf8string();
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, RenameNameTest, ::testing::ValuesIn(NameCases()), [](auto const& info) {
    std::string name;
    // Test names may hold just letters, digits and underscores: "text before" becomes
    // "text_before". The cast is needed because isalnum is undefined for negative char values.
    for (char const c : std::string(info.param.label))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

} // namespace
} // namespace Kelvor::Brisken::Test
