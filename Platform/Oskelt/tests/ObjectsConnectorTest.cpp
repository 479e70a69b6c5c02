/*
 * Checks how ObjectsConnector pairs, refuses, drops and unregisters objects, using one small
 * emitter and one small receiver class. The registry is shared by the whole process, so the
 * fixture resets it before and after each test. The helpers register with the flag false, so slots
 * run inside the emit and their effects can be checked on the next line.
 */
#include "Oskelt/ObjectsConnector.h"

#include "TestSupport/LogCapture.h"

#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace Kelvor::Util {
namespace {

QString const CHANNEL = QStringLiteral("TEST_CHANNEL");

// A Q_OBJECT class in a .cpp file needs its generated .moc included at the end of that file;
// without it the signal bodies and the meta-object would be undefined.
class Emitter : public QObject {
    Q_OBJECT

signals:
    void sendValue(int value, QString const& text);
    void pull(int& answer);
    void sendText(QString const& text);
};

// Records what arrives. The slots differ in how they fit the signals: OnValueOnly leaves out the
// text, OnPull writes to its argument, and OnNumber fits none of the emitter's signals, because Qt
// does not convert int to double between a signal and a slot connected by text.
class Receiver : public QObject {
    Q_OBJECT

public:
    int calls = 0;
    int lastValue = 0;
    QString lastText;
    QThread* thread = nullptr;

public slots:
    void OnValue(int value, QString const& text)
    {
        ++calls;
        lastValue = value;
        lastText = text;
        thread = QThread::currentThread();
    }
    void OnValueOnly(int value)
    {
        ++calls;
        lastValue = value;
    }
    void OnPull(int& answer)
    {
        ++calls;
        answer = 42;
    }
    void OnNumber(double number) { lastValue = static_cast<int>(number); }
};

class ObjectsConnectorTest : public ::testing::Test {
protected:
    void SetUp() override { ObjectsConnector::Reset(); }
    void TearDown() override { ObjectsConnector::Reset(); }

    static bool AddEmitter(Emitter* emitter, char const* signal = SIGNAL(sendValue(int, QString const&)))
    {
        return ObjectsConnector::registerEmitter(CHANNEL, emitter, signal, false);
    }
    static bool AddReceiver(Receiver* receiver, char const* slot = SLOT(OnValue(int, QString const&)))
    {
        return ObjectsConnector::registerReceiver(CHANNEL, receiver, slot, false);
    }
};

TEST_F(ObjectsConnectorTest, EmitterFirstDelivers)
{
    Emitter emitter;
    Receiver receiver;
    ASSERT_TRUE(AddEmitter(&emitter));
    ASSERT_TRUE(AddReceiver(&receiver));
    emit emitter.sendValue(7, "seven");
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.lastValue, 7);
    EXPECT_EQ(receiver.lastText, "seven");
}

TEST_F(ObjectsConnectorTest, ReceiverFirstDelivers)
{
    Emitter emitter;
    Receiver receiver;
    ASSERT_TRUE(AddReceiver(&receiver));
    ASSERT_TRUE(AddEmitter(&emitter));
    emit emitter.sendValue(8, "eight");
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.lastValue, 8);
}

TEST_F(ObjectsConnectorTest, EveryEmitterReachesEveryReceiver)
{
    Emitter first, second;
    Receiver a, b;
    ASSERT_TRUE(AddEmitter(&first));
    ASSERT_TRUE(AddReceiver(&a));
    ASSERT_TRUE(AddEmitter(&second));
    ASSERT_TRUE(AddReceiver(&b));
    emit first.sendValue(1, {});
    emit second.sendValue(2, {});
    // Pairs form as the later side arrives: first with a, then second with a, then both emitters
    // with b. Four connections give each receiver one call per emit.
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 2);
}

TEST_F(ObjectsConnectorTest, ChannelsAreSeparate)
{
    Emitter emitter;
    Receiver receiver;
    ASSERT_TRUE(AddEmitter(&emitter));
    ASSERT_TRUE(
        ObjectsConnector::registerReceiver("OTHER_CHANNEL", &receiver, SLOT(OnValue(int, QString const&)), false));
    // The signatures would fit, so only the differing channel name keeps the two apart.
    emit emitter.sendValue(1, {});
    EXPECT_EQ(receiver.calls, 0);
}

TEST_F(ObjectsConnectorTest, PullChannelFillsTheReferenceBeforeEmitReturns)
{
    Emitter emitter;
    Receiver receiver;
    ASSERT_TRUE(AddReceiver(&receiver, SLOT(OnPull(int&))));
    ASSERT_TRUE(AddEmitter(&emitter, SIGNAL(pull(int&))));
    int answer = 0;
    emit emitter.pull(answer);
    EXPECT_EQ(answer, 42);
}

TEST_F(ObjectsConnectorTest, DeliversOnTheEmittingThread)
{
    Emitter emitter;
    Receiver receiver;
    ASSERT_TRUE(AddEmitter(&emitter));
    ASSERT_TRUE(AddReceiver(&receiver));
    QThread* worker = nullptr;
    std::thread thread([&] {
        worker = QThread::currentThread();
        emit emitter.sendValue(3, {});
    });
    thread.join();
    EXPECT_EQ(receiver.calls, 1);
    // Only the pointer values are compared, as Qt's object for the adopted thread may be gone
    // after the join. An automatic connection would have queued the call for the receiver's
    // thread, leaving the count at 0.
    EXPECT_EQ(receiver.thread, worker);
}

TEST_F(ObjectsConnectorTest, SlotMayTakeFewerArguments)
{
    Emitter emitter;
    Receiver receiver;
    ASSERT_TRUE(AddEmitter(&emitter));
    // Qt lets a slot take just the leading arguments of a signal, so the connector accepts this
    // pair.
    ASSERT_TRUE(AddReceiver(&receiver, SLOT(OnValueOnly(int))));
    emit emitter.sendValue(9, "ignored");
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.lastValue, 9);
}

TEST_F(ObjectsConnectorTest, MismatchedSignatureIsRefusedAndLogged)
{
    Emitter emitter;
    Receiver fitting, mismatched;
    ASSERT_TRUE(AddEmitter(&emitter));
    ASSERT_TRUE(AddReceiver(&fitting));
    {
        TestSupport::LogCapture log;
        // The slot exists and passes the member check; the refusal comes from connecting it to the
        // emitter already on the channel.
        EXPECT_FALSE(AddReceiver(&mismatched, SLOT(OnNumber(double))));
        EXPECT_TRUE(log.Contains("ObjectsConnector")) << "no ERROR line for the refused registration";
        EXPECT_TRUE(log.Contains(CHANNEL.toStdString()));
    }
    emit emitter.sendValue(5, {});
    // The refused registration leaves the pair connected earlier untouched.
    EXPECT_EQ(fitting.calls, 1);
    EXPECT_EQ(mismatched.lastValue, 0);
}

TEST_F(ObjectsConnectorTest, MismatchedEmitterIsRefusedWithoutHalfConnections)
{
    Emitter good, bad;
    Receiver first, second;
    ASSERT_TRUE(AddReceiver(&first));
    ASSERT_TRUE(AddReceiver(&second, SLOT(OnValueOnly(int))));
    {
        TestSupport::LogCapture log;
        // The signal exists, so it passes the member check and is refused at the first receiver,
        // whose slot expects an int. It is not added to the channel, so the good emitter below
        // still meets only receivers that fit it.
        EXPECT_FALSE(AddEmitter(&bad, SIGNAL(sendText(QString const&))));
        EXPECT_FALSE(log.Lines().empty());
    }
    emit bad.sendText("nobody listens");
    EXPECT_EQ(first.calls + second.calls, 0);
    ASSERT_TRUE(AddEmitter(&good));
    emit good.sendValue(1, {});
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
}

TEST_F(ObjectsConnectorTest, UnknownMembersAreRefused)
{
    Emitter emitter;
    Receiver receiver;
    TestSupport::LogCapture log;
    EXPECT_FALSE(AddEmitter(&emitter, SIGNAL(noSuchSignal())));
    EXPECT_FALSE(AddReceiver(&receiver, SLOT(NoSuchSlot(int))));
    EXPECT_FALSE(ObjectsConnector::registerEmitter(CHANNEL, nullptr, SIGNAL(sendValue(int, QString const&)), false));
    // Refused for its code character: SLOT text starts with '1', while an emitter needs '2'.
    EXPECT_FALSE(AddEmitter(&emitter, SLOT(OnValue(int, QString const&))));
    // One line for each of the four refusals.
    EXPECT_GE(log.Lines().size(), 4u);
}

TEST_F(ObjectsConnectorTest, DestroyedReceiverDropsOut)
{
    Emitter emitter;
    Receiver staying;
    auto leaving = std::make_unique<Receiver>();
    ASSERT_TRUE(AddEmitter(&emitter));
    ASSERT_TRUE(AddReceiver(leaving.get()));
    ASSERT_TRUE(AddReceiver(&staying));
    // One of three registrations is gone, and 1 * 2 < 3, so the dead entry stays listed. The late
    // emitter below therefore has to skip it when it connects.
    leaving.reset();
    emit emitter.sendValue(1, {});
    EXPECT_EQ(staying.calls, 1);

    Emitter late;
    ASSERT_TRUE(AddEmitter(&late));
    emit late.sendValue(2, {});
    EXPECT_EQ(staying.calls, 2);
}

TEST_F(ObjectsConnectorTest, DestroyedEmitterDropsOut)
{
    Receiver receiver;
    {
        // This is the channel's only registration, so its end prunes the channel at once (1 * 2 is
        // not below 1) and the receiver meets an empty emitter list.
        Emitter gone;
        ASSERT_TRUE(AddEmitter(&gone));
    }
    ASSERT_TRUE(AddReceiver(&receiver));
    Emitter emitter;
    ASSERT_TRUE(AddEmitter(&emitter));
    emit emitter.sendValue(1, {});
    EXPECT_EQ(receiver.calls, 1);
}

TEST_F(ObjectsConnectorTest, ManyRegistrantsComingAndGoingLeaveTheLiveOnesConnected)
{
    // As a grid's tiles do: many short-lived receivers, some staying, interleaved with new emitters.
    Emitter first;
    ASSERT_TRUE(AddEmitter(&first));
    std::vector<std::unique_ptr<Receiver>> staying;
    // In all, 1500 receivers go and 50 stay, so pruning happens again and again between
    // registrations. With one emitter and nine staying receivers, for instance, ten dead entries
    // reach the limit: 10 * 2 against 10 + 10.
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 30; ++i) {
            Receiver gone;
            ASSERT_TRUE(AddReceiver(&gone));
        }
        staying.push_back(std::make_unique<Receiver>());
        ASSERT_TRUE(AddReceiver(staying.back().get()));
    }
    Emitter late;
    ASSERT_TRUE(AddEmitter(&late));

    emit first.sendValue(1, {});
    emit late.sendValue(2, {});

    // One call from the emitter that was there throughout and one from the late one. A live
    // receiver lost in pruning would miss the second.
    for (auto const& receiver : staying)
        EXPECT_EQ(receiver->calls, 2);
}

TEST_F(ObjectsConnectorTest, UnregisteredEmitterNoLongerDelivers)
{
    Emitter emitter, other;
    Receiver receiver;
    ASSERT_TRUE(AddEmitter(&emitter));
    ASSERT_TRUE(AddEmitter(&other));
    ASSERT_TRUE(AddReceiver(&receiver));
    ObjectsConnector::unregisterEmitter(CHANNEL, &emitter, SIGNAL(sendValue(int, QString const&)));
    emit emitter.sendValue(1, {});
    EXPECT_EQ(receiver.calls, 0);
    // The other emitter uses the same signal on the same channel, so this shows that entries are
    // matched by object as well as by signal.
    emit other.sendValue(2, {});
    EXPECT_EQ(receiver.calls, 1);

    Receiver late;
    // Connects to the remaining emitter only; the unregistered one is no longer listed, so its
    // next emit must not arrive.
    ASSERT_TRUE(AddReceiver(&late));
    emit emitter.sendValue(3, {});
    EXPECT_EQ(late.calls, 0);
}

TEST_F(ObjectsConnectorTest, ResetForgetsEverything)
{
    Emitter emitter;
    Receiver receiver;
    ASSERT_TRUE(AddEmitter(&emitter));
    ASSERT_TRUE(AddReceiver(&receiver));
    // Both objects are still alive, so the silence below comes from Reset cutting the connection.
    ObjectsConnector::Reset();
    emit emitter.sendValue(1, {});
    EXPECT_EQ(receiver.calls, 0);
}

} // namespace
} // namespace Kelvor::Util

#include "ObjectsConnectorTest.moc"
