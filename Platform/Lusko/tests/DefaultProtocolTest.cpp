/*
 * Checks the message format and its delivery to handlers without any socket. Messages are built
 * with the protocol's own static functions or written by hand as JSON, then either decoded
 * directly or passed through ParseMessageAndExecCallBack. A Recorder turns each callback into one
 * line of text, so a test can compare what was delivered, in which order and how often.
 */
#include "Lusko/DefaultProtocol.h"

#include <gtest/gtest.h>

using Kelvor::App::DefaultProtocol;
using Kelvor::App::DefaultProtocolEvents;

namespace {

struct Recorder : DefaultProtocolEvents {
    void OnNewApplication(QString const& id) override { events << "new " + id; }
    void OnApplicationQuit(QString const& id) override { events << "quit " + id; }
    void OnAddFiles(QStringList const& files) override { events << "files " + files.join('|'); }
    void OnChangedLocale(QString const& locale) override { events << "locale " + locale; }
    QStringList events;
};

} // namespace

TEST(DefaultProtocolTest, ACommandIsRecognisedUnderItsOwnNameOnlyWithItsParameterUnchanged)
{
    // The path holds a non-ASCII letter, quotes and a backslash followed by the letter n (not a
    // line break), so it survives only if escaping and unescaping match.
    QString const path = QString::fromUtf8("/tmp/ф \"q\"\\n.jpg");
    QByteArray const message = DefaultProtocol::Command("FILE_SAVED", path);
    QString parameter;
    EXPECT_FALSE(DefaultProtocol::ParsingMessage("FILE_OPENED", message, parameter));
    // A message of another type is not taken for the command, even though it carries the same
    // path.
    EXPECT_FALSE(DefaultProtocol::ParsingMessage("FILE_SAVED", DefaultProtocol::AddFiles({path}), parameter));
    ASSERT_TRUE(DefaultProtocol::ParsingMessage("FILE_SAVED", message, parameter));
    EXPECT_EQ(parameter, path);
}

TEST(DefaultProtocolTest, GeneralMessagesReachEveryHandlerOnce)
{
    DefaultProtocol protocol;
    Recorder first;
    Recorder second;
    protocol.RegisterEventHandler(&first);
    // Registering the same handler twice must not double its events; the exact lists compared
    // below would show it.
    protocol.RegisterEventHandler(&first);
    protocol.RegisterEventHandler(&second);
    protocol.ParseMessageAndExecCallBack(DefaultProtocol::AddFiles({"/a.jpg", "/b.jpg"}));
    protocol.ParseMessageAndExecCallBack(DefaultProtocol::ChangeLocale("de_DE"));
    protocol.ParseMessageAndExecCallBack(DefaultProtocol::NewApplication("marbleo.x"));
    protocol.ParseMessageAndExecCallBack(DefaultProtocol::ApplicationQuit("marbleo.x"));
    // From here on only the first handler listens, which is why "fr_FR" is missing from the second
    // list. The text that is not JSON reaches nobody and does not disturb the message after it.
    protocol.UnregisterEventHandler(&second);
    protocol.ParseMessageAndExecCallBack("not json");
    protocol.ParseMessageAndExecCallBack(DefaultProtocol::ChangeLocale("fr_FR"));
    QStringList const expected = {"files /a.jpg|/b.jpg", "locale de_DE", "new marbleo.x", "quit marbleo.x"};
    EXPECT_EQ(first.events, expected + QStringList{"locale fr_FR"});
    EXPECT_EQ(second.events, expected);
}

// Qt's reader would lose the first value of a repeated key without freeing it (a leak the sanitizer
// build reports); the protocol never repeats one, so such a message is dropped, however its key is
// written. Repeated names in different objects, or as values, are fine.
TEST(DefaultProtocolTest, AMessageRepeatingAKeyInOneObjectIsRefused)
{
    struct Case {
        char const* json;
        bool refused;
    };
    Case const cases[] = {
        {R"({"type":"ADD_FILES","files":["/a.jpg"],"files":["/b.jpg"]})", true},
        {R"({"type":"ADD_FILES","files":{"x":[1]},"fil\u0065s":["/b.jpg"]})", true},
        {R"({"type":"ADD_FILES","files":[{"a":[1],"a":[2]}]})", true},
        {R"({"type":"ADD_FILES","files":["files","type"],"x":{"files":[]}})", false},
        {R"({"type":"COMMAND","name":"a\"b","parameter":"\"name\":1"})", false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(DefaultProtocol::Decode(c.json).has_value(), !c.refused) << c.json;

    // The same refusal seen from a handler: the message is dropped whole, so not even its first
    // list is delivered.
    DefaultProtocol protocol;
    Recorder recorder;
    protocol.RegisterEventHandler(&recorder);
    protocol.ParseMessageAndExecCallBack(R"({"type":"ADD_FILES","files":["/a.jpg"],"files":["/b.jpg"]})");
    EXPECT_TRUE(recorder.events.isEmpty());
}
