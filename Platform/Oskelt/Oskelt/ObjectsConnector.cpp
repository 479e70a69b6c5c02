/*
 * Keeps lists of emitters and receivers per channel name and makes one Qt connection for each pair
 * that meets there. A registration is normalised and checked against the object's meta-object;
 * Register then connects it to the live peers already listed and adds it to its own list, where
 * later peers find it. One mutex guards the whole registry. Destroyed objects are counted through
 * their destroyed signal and pruned in batches; until then their null QPointer marks the entries
 * to skip.
 */
#include "Oskelt/ObjectsConnector.h"

#include <QMetaMethod>
#include <QPointer>

#include <glog/logging.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace Kelvor::Util {
namespace {

struct Registration {
    QPointer<QObject> object;
    QByteArray member; // with its leading code character
    bool flag = false;
};

struct Channel {
    std::vector<Registration> emitters;
    std::vector<Registration> receivers;
    // Registrations whose object has gone since the lists were last pruned.
    std::size_t gone = 0;
};

class Registry {
public:
    static Registry& Instance()
    {
        static Registry registry;
        return registry;
    }

    // Recursive, so that a thread already holding it can enter the registry again without
    // deadlocking.
    std::recursive_mutex mutex;
    std::map<QString, Channel> channels;
};

QByteArray Normalized(QString const& member)
{
    QByteArray const text = member.toLatin1();
    if (text.isEmpty())
        return text;
    // The code character stays outside the normalisation, which expects a bare signature. For
    // example, "2sendValue(int, QString const&)" becomes "2sendValue(int,QString)", so texts that
    // differ only in spacing or in how a const reference is written compare equal.
    return text.left(1) + QMetaObject::normalizedSignature(text.constData() + 1);
}

bool HasMethod(QObject const* object, QByteArray const& member, QMetaMethod::MethodType type)
{
    if (member.size() < 2)
        return false;
    auto const* meta = object->metaObject();
    int const index = meta->indexOfMethod(member.constData() + 1);
    if (index < 0)
        return false;
    auto const kind = meta->method(index).methodType();
    if (type == QMetaMethod::Signal)
        return kind == QMetaMethod::Signal;
    // A signal is accepted on the receiving side too, since Qt can chain one signal to another.
    return kind == QMetaMethod::Slot || kind == QMetaMethod::Method || kind == QMetaMethod::Signal;
}

void Prune(std::vector<Registration>& registrations)
{
    registrations.erase(std::remove_if(registrations.begin(), registrations.end(),
                                       [](Registration const& r) { return r.object.isNull(); }),
                        registrations.end());
}

// A channel is pruned once half of its registrations have gone, so that each of many short-lived
// registrants (one per grid tile) costs constant time instead of a pass over the whole channel.
void NoteGone(Channel& channel)
{
    // With ten registrations listed, the first four losses only raise the count (4 * 2 < 10); the
    // fifth reaches 5 * 2 = 10 and prunes both lists.
    ++channel.gone;
    if (channel.gone * 2 < channel.emitters.size() + channel.receivers.size())
        return;
    Prune(channel.emitters);
    Prune(channel.receivers);
    channel.gone = 0;
}

bool Connect(QString const& channel, Registration const& emitter, Registration const& receiver)
{
    // One flag on either side is enough for an automatic connection, which queues the call when
    // the receiver lives on another thread than the emitting one. Without flags the slot runs
    // inside the emit, as pull channels need.
    auto const type = (emitter.flag || receiver.flag) ? Qt::AutoConnection : Qt::DirectConnection;
    if (QObject::connect(emitter.object, emitter.member.constData(), receiver.object, receiver.member.constData(),
                         type))
        return true;
    LOG(ERROR) << "ObjectsConnector: cannot connect " << emitter.member.constData() + 1 << " of "
               << emitter.object->metaObject()->className() << " to " << receiver.member.constData() + 1 << " of "
               << receiver.object->metaObject()->className() << " on channel " << channel.toStdString();
    return false;
}

bool Refuse(QString const& channel, QObject const* object, QString const& member, char const* why)
{
    LOG(ERROR) << "ObjectsConnector: registration of " << member.toStdString() << " on channel "
               << channel.toStdString() << " refused: " << why << " ("
               << (object ? object->metaObject()->className() : "null object") << ")";
    return false;
}

// Connects the new registration to every peer; refuses it (undoing what it connected) when one does not fit.
bool Register(QString const& channel, Registration registration, bool isEmitter)
{
    auto& registry = Registry::Instance();
    std::lock_guard<std::recursive_mutex> lock(registry.mutex);
    // Creates the channel on first use, so either side may register first.
    auto& entry = registry.channels[channel];

    auto& peers = isEmitter ? entry.receivers : entry.emitters;
    // Holds pointers into the peer list. They stay valid because nothing is added to or removed
    // from that list during the loop.
    std::vector<Registration const*> connected;
    for (auto const& peer : peers) {
        if (peer.object.isNull())
            continue;
        auto const& emitter = isEmitter ? registration : peer;
        auto const& receiver = isEmitter ? peer : registration;
        if (!Connect(channel, emitter, receiver)) {
            // Takes back the connections made to earlier peers. The registration is not listed
            // yet, so after this the channel is as it was before the call.
            for (auto const* done : connected) {
                auto const& e = isEmitter ? registration : *done;
                auto const& r = isEmitter ? *done : registration;
                QObject::disconnect(e.object, e.member.constData(), r.object, r.member.constData());
            }
            return false;
        }
        connected.push_back(&peer);
    }

    // Kept aside because the registration is moved into the list before the object is needed
    // again.
    QObject* object = registration.object;
    (isEmitter ? entry.emitters : entry.receivers).push_back(std::move(registration));
    // The handler has no context object, so it runs directly on the thread that destroys the
    // object and must take the lock itself. It looks the channel up by name instead of keeping a
    // reference, because Reset may have erased it. Qt clears QPointers before it emits destroyed,
    // so a prune started here already drops this object.
    QObject::connect(object, &QObject::destroyed, [channel](QObject*) {
        auto& registry = Registry::Instance();
        std::lock_guard<std::recursive_mutex> lock(registry.mutex);
        auto found = registry.channels.find(channel);
        if (found != registry.channels.end())
            NoteGone(found->second);
    });
    return true;
}

} // namespace

bool ObjectsConnector::registerEmitter(QString const& channel, QObject* emitter, QString const& signal, bool flag)
{
    QByteArray const member = Normalized(signal);
    if (!emitter)
        return Refuse(channel, emitter, signal, "no object");
    // The code character must be that of a signal: SLOT text is refused here even when the object
    // has a method of that signature.
    if (!member.startsWith('2') || !HasMethod(emitter, member, QMetaMethod::Signal))
        return Refuse(channel, emitter, signal, "the object has no such signal");
    return Register(channel, Registration{emitter, member, flag}, true);
}

bool ObjectsConnector::registerReceiver(QString const& channel, QObject* receiver, QString const& slot, bool flag)
{
    QByteArray const member = Normalized(slot);
    if (!receiver)
        return Refuse(channel, receiver, slot, "no object");
    if (!(member.startsWith('1') || member.startsWith('2')) || !HasMethod(receiver, member, QMetaMethod::Slot))
        return Refuse(channel, receiver, slot, "the object has no such slot");
    return Register(channel, Registration{receiver, member, flag}, false);
}

void ObjectsConnector::unregisterEmitter(QString const& channel, QObject* emitter, QString const& signal)
{
    auto& registry = Registry::Instance();
    std::lock_guard<std::recursive_mutex> lock(registry.mutex);
    auto found = registry.channels.find(channel);
    if (found == registry.channels.end())
        return;
    QByteArray const member = Normalized(signal);
    auto& emitters = found->second.emitters;
    for (auto it = emitters.begin(); it != emitters.end();) {
        // The search goes on after a match, so a signal registered twice on the channel loses both
        // entries. Both sides are compared in normalised form.
        if (it->object != emitter || it->member != member) {
            ++it;
            continue;
        }
        for (auto const& receiver : found->second.receivers)
            if (receiver.object)
                QObject::disconnect(emitter, member.constData(), receiver.object, receiver.member.constData());
        it = emitters.erase(it);
    }
}

void ObjectsConnector::Reset()
{
    auto& registry = Registry::Instance();
    std::lock_guard<std::recursive_mutex> lock(registry.mutex);
    // The lists are the record of which pairs were connected, so the connections are cut before
    // the lists are cleared.
    for (auto& [name, channel] : registry.channels)
        for (auto const& emitter : channel.emitters)
            for (auto const& receiver : channel.receivers)
                if (emitter.object && receiver.object)
                    QObject::disconnect(emitter.object, emitter.member.constData(), receiver.object,
                                        receiver.member.constData());
    registry.channels.clear();
}

} // namespace Kelvor::Util
