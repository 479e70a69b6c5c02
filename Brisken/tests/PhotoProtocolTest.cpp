/*
 * Checks how PhotoProtocol turns a message string back into calls on the registered handlers. A
 * test builds each message with the protocol's own functions, passes it to
 * ParseMessageAndExecCallBack and compares the strings the recorders gathered. The recorders put a
 * word for the slot before the argument, so one list shows which slots ran, with what and in which
 * order.
 */
#include "Brisken/PhotoIPC/PhotoProtocol.h"

#include <gtest/gtest.h>

using Kelvor::PhotoIPC::PhotoProtocol;

namespace {

struct PhotoRecorder : Kelvor::PhotoIPC::PhotoProtocolEventsHandler {
    void OnOpenFile(QString const& p) override { events << "open " + p; }
    void OnFileOpened(QString const& p) override { events << "opened " + p; }
    void OnFileSaved(QString const& p) override { events << "saved " + p; }
    void OnRemoveGPSInfo(QString const& p) override { events << "gps " + p; }
    void OnChangedLocale(QString const& l) override { events << "locale " + l; }
    QStringList events;
};

// Overrides the locale slot alone, so its list shows whether photo messages pass a general handler
// by.
struct GeneralRecorder : Kelvor::App::DefaultProtocolEvents {
    void OnChangedLocale(QString const& l) override { events << "locale " + l; }
    QStringList events;
};

} // namespace

TEST(PhotoProtocolTest, EachCommandReachesItsOwnSlotOncePerHandler)
{
    PhotoProtocol protocol;
    PhotoRecorder photo;
    protocol.RegisterEventHandler(&photo);
    // The same pointer registered twice must count once; otherwise each event below would appear
    // twice.
    protocol.RegisterEventHandler(&photo);
    protocol.ParseMessageAndExecCallBack(protocol.OpenFile("/a.jpg"));
    protocol.ParseMessageAndExecCallBack(protocol.FileOpened("/b.jpg"));
    protocol.ParseMessageAndExecCallBack(protocol.FileSaved("/c.jpg"));
    protocol.ParseMessageAndExecCallBack(protocol.RemoveGPSInfo("/d.jpg"));
    protocol.ParseMessageAndExecCallBack(PhotoProtocol::ChangeLocale("de_DE"));
    EXPECT_EQ(photo.events,
              QStringList({"open /a.jpg", "opened /b.jpg", "saved /c.jpg", "gps /d.jpg", "locale de_DE"}));
}

TEST(PhotoProtocolTest, AGeneralHandlerGetsOnlyGeneralMessagesAndUnregisteringAStrangerDoesNothing)
{
    PhotoProtocol protocol;
    GeneralRecorder general;
    PhotoRecorder photo;
    PhotoRecorder stranger;
    protocol.RegisterEventHandler(&general);
    protocol.RegisterEventHandler(&photo);
    // Neither pointer was ever registered, so both calls must leave the two real handlers in
    // place, as the later messages show.
    protocol.UnregisterEventHandler(&stranger);
    protocol.UnregisterEventHandler(nullptr);
    protocol.ParseMessageAndExecCallBack(protocol.FileSaved("/c.jpg"));
    // No slot answers to this command, so /x.jpg may appear in neither list.
    protocol.ParseMessageAndExecCallBack(PhotoProtocol::Command("OTHER", "/x.jpg"));
    protocol.ParseMessageAndExecCallBack(PhotoProtocol::ChangeLocale("fr_FR"));
    EXPECT_EQ(general.events, QStringList({"locale fr_FR"}));
    EXPECT_EQ(photo.events, QStringList({"saved /c.jpg", "locale fr_FR"}));
}

TEST(PhotoProtocolTest, AHandlerRemovedDuringADispatchStillRunsInThatDispatchOnly)
{
    PhotoProtocol protocol;
    PhotoRecorder second;
    struct Remover : PhotoRecorder {
        PhotoProtocol* protocol = nullptr;
        PhotoRecorder* victim = nullptr;
        void OnFileSaved(QString const& p) override
        {
            PhotoRecorder::OnFileSaved(p);
            // Runs while the message is still being handed out. On the second message the victim
            // is already gone, and the call must do nothing.
            protocol->UnregisterEventHandler(victim);
        }
    } first;
    first.protocol = &protocol;
    first.victim = &second;
    // Registered ahead of its victim, so that the removal comes before the victim's turn in the
    // first dispatch.
    protocol.RegisterEventHandler(&first);
    protocol.RegisterEventHandler(&second);
    protocol.ParseMessageAndExecCallBack(protocol.FileSaved("/1.jpg"));
    protocol.ParseMessageAndExecCallBack(protocol.FileSaved("/2.jpg"));
    EXPECT_EQ(second.events, QStringList({"saved /1.jpg"}));
    EXPECT_EQ(first.events, QStringList({"saved /1.jpg", "saved /2.jpg"}));
}
