/*
 * Builds protocol messages as compact JSON, reads them back and hands received ones to the
 * registered handlers. Incoming bytes pass through Decode, which scans for repeated keys, lets Qt
 * parse and then demands an object with a text type. ParseMessageAndExecCallBack picks a slot by
 * that type and calls it on each handler, while ParsingMessage reads one named command. The
 * handler list is guarded by m_mutex and holds plain pointers it does not own, so a handler must
 * unregister before it is destroyed.
 */
#include "Lusko/DefaultProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>

#include <glog/logging.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace Kelvor::App {

namespace {

QString const KEY_TYPE = QStringLiteral("type");
QString const KEY_NAME = QStringLiteral("name");
QString const KEY_PARAMETER = QStringLiteral("parameter");
QString const KEY_FILES = QStringLiteral("files");
QString const TYPE_COMMAND = QStringLiteral("COMMAND");
QString const TYPE_ADD_FILES = QStringLiteral("ADD_FILES");
QString const TYPE_CHANGE_LOCALE = QStringLiteral("CHANGE_LOCALE");
QString const TYPE_NEW_APPLICATION = QStringLiteral("NEW_APPLICATION");
QString const TYPE_APPLICATION_QUIT = QStringLiteral("APPLICATION_QUIT");

QByteArray Encode(QJsonObject const& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray TextMessage(QString const& type, QString const& text)
{
    return Encode({{KEY_TYPE, type}, {KEY_PARAMETER, text}});
}

using TextSlot = void (DefaultProtocolEvents::*)(QString const&);

// Maps a message type to the slot that takes its text parameter, so a further text message needs a
// row here and a slot in DefaultProtocolEvents. COMMAND has no row: commands are read with
// ParsingMessage, and the general dispatch drops them.
std::map<QString, TextSlot> const& TextSlots()
{
    static std::map<QString, TextSlot> const table = {
        {TYPE_CHANGE_LOCALE, &DefaultProtocolEvents::OnChangedLocale},
        {TYPE_NEW_APPLICATION, &DefaultProtocolEvents::OnNewApplication},
        {TYPE_APPLICATION_QUIT, &DefaultProtocolEvents::OnApplicationQuit},
        {QStringLiteral("REQUEST_AVAILABILITY"), &DefaultProtocolEvents::OnRequestAvailability},
        {QStringLiteral("AVAILABLE_STATE"), &DefaultProtocolEvents::OnAvailableState},
        {QStringLiteral("OPEN_PROJECT"), &DefaultProtocolEvents::OnOpenProject},
        {QStringLiteral("PREPARE_TO_CAPTURE"), &DefaultProtocolEvents::OnPrepareToCapture},
        {QStringLiteral("SWITCH_PRESETS_TAB"), &DefaultProtocolEvents::OnSwitchPresetsTab},
    };
    return table;
}

// The text of the JSON string whose opening quote is at `at`, escapes read as JSON reads them; `at`
// moves past its closing quote. Qt reads the escapes: a string alone in an array holds no key.
QByteArray StringAt(QByteArray const& json, int& at)
{
    int const start = at++;
    bool escaped = false;
    for (; at < json.size(); ++at) {
        // A backslash that is itself escaped does not escape what follows: in "a\\" the first one
        // sets the flag, the second clears it, and the quote ends the string.
        if (json[at] == '\\' && !escaped) {
            escaped = true;
            continue;
        }
        if (json[at] == '"' && !escaped)
            break;
        escaped = false;
    }
    // Takes the token with both quotes: in {"type":1} it starts at 1, the closing quote is at 6,
    // at becomes 7 and six bytes are taken. For an unterminated string at ends one past the size,
    // which the callers' bounds checks treat as the end of input.
    QByteArray const token = json.mid(start, ++at - start);
    if (!token.contains('\\'))
        return token.mid(1, token.size() - 2);
    return QJsonDocument::fromJson("[" + token + "]").array().at(0).toString().toUtf8();
}

// Qt 5.15's JSON reader loses the earlier value of a key given twice in one object without freeing it
// when that value is an array or an object, so such a message from a peer would leak each time it
// came. No message of the protocol repeats a key; one that does is refused before Qt reads it.
bool RepeatsAKey(QByteArray const& json)
{
    std::vector<std::set<QByteArray>> objects; // the keys of each open object, innermost last
    // One entry for each open bracket of either kind, whereas objects grows only for braces; the
    // two must be popped in step.
    std::vector<bool> isObject;
    for (int at = 0; at < json.size();) {
        char const c = json[at];
        if (c == '{' || c == '[') {
            isObject.push_back(c == '{');
            if (c == '{')
                objects.emplace_back();
            ++at;
        } else if (c == '}' || c == ']') {
            // The innermost open bracket decides what is popped, not the closing character, and a
            // closer with nothing open is passed over. Mismatched brackets are left for Qt's
            // parser to refuse.
            if (!isObject.empty() && isObject.back())
                objects.pop_back();
            if (!isObject.empty())
                isObject.pop_back();
            ++at;
        } else if (c == '"') {
            QByteArray const text = StringAt(json, at);
            int next = at;
            while (next < json.size() && std::isspace(static_cast<unsigned char>(json[next])))
                ++next;
            // Only a string directly inside an object and followed by a colon is a key. In
            // {"a":"b","b":1} the first "b" is a value and is not recorded, so the key "b" is no
            // repeat.
            bool const isKey = next < json.size() && json[next] == ':' && !isObject.empty() && isObject.back();
            if (!isKey)
                continue;
            // Each open object has its own set, so the same key may appear in an outer and a
            // nested object.
            if (!objects.back().insert(text).second)
                return true;
        } else {
            ++at;
        }
    }
    return false;
}

} // namespace

QByteArray DefaultProtocol::Command(QString const& name, QString const& parameter)
{
    return Encode({{KEY_TYPE, TYPE_COMMAND}, {KEY_NAME, name}, {KEY_PARAMETER, parameter}});
}

// Leaves parameter untouched unless it returns true. An empty text parameter is accepted, a
// missing or non-text one is not.
bool DefaultProtocol::ParsingMessage(QString const& name, QByteArray const& message, QString& parameter)
{
    auto const object = Decode(message);
    if (!object || object->value(KEY_TYPE).toString() != TYPE_COMMAND)
        return false;
    if (object->value(KEY_NAME).toString() != name || !object->value(KEY_PARAMETER).isString())
        return false;
    parameter = object->value(KEY_PARAMETER).toString();
    return true;
}

QByteArray DefaultProtocol::AddFiles(QStringList const& files)
{
    return Encode({{KEY_TYPE, TYPE_ADD_FILES}, {KEY_FILES, QJsonArray::fromStringList(files)}});
}

QByteArray DefaultProtocol::ChangeLocale(QString const& locale)
{
    return TextMessage(TYPE_CHANGE_LOCALE, locale);
}

QByteArray DefaultProtocol::NewApplication(QString const& connectId)
{
    return TextMessage(TYPE_NEW_APPLICATION, connectId);
}

QByteArray DefaultProtocol::ApplicationQuit(QString const& connectId)
{
    return TextMessage(TYPE_APPLICATION_QUIT, connectId);
}

std::optional<QJsonObject> DefaultProtocol::Decode(QByteArray const& message)
{
    if (RepeatsAKey(message))
        return std::nullopt;
    QJsonParseError error{};
    QJsonDocument const document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    QJsonObject const object = document.object();
    if (!object.value(KEY_TYPE).isString())
        return std::nullopt;
    return object;
}

void DefaultProtocol::RegisterEventHandler(DefaultProtocolEvents* handler)
{
    if (!handler)
        return;
    QMutexLocker lock(&m_mutex);
    // A handler registered twice is kept once, so it gets each message once.
    if (std::find(m_handlers.begin(), m_handlers.end(), handler) == m_handlers.end())
        m_handlers.push_back(handler);
}

void DefaultProtocol::UnregisterEventHandler(DefaultProtocolEvents* handler)
{
    QMutexLocker lock(&m_mutex);
    m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), handler), m_handlers.end());
}

// Returns a copy, so that the dispatch loop runs without the lock and a handler may register or
// unregister from inside its slot. One that is unregistered during a round is still called in that
// round and must live until it ends.
std::vector<DefaultProtocolEvents*> DefaultProtocol::Handlers() const
{
    QMutexLocker lock(&m_mutex);
    return m_handlers;
}

void DefaultProtocol::ParseMessageAndExecCallBack(QByteArray const& message)
{
    auto const object = Decode(message);
    if (!object) {
        LOG(WARNING) << "IPC: dropped a message that is not a protocol message";
        return;
    }
    QString const type = object->value(KEY_TYPE).toString();
    // The message is unpacked once into this call, which is then applied to each handler.
    std::function<void(DefaultProtocolEvents*)> call;
    if (type == TYPE_ADD_FILES) {
        QStringList files;
        // A missing or non-array "files" gives an empty list; an entry that is not text becomes an
        // empty string.
        for (auto const& value : object->value(KEY_FILES).toArray())
            files << value.toString();
        call = [files](DefaultProtocolEvents* handler) { handler->OnAddFiles(files); };
    } else if (type == QLatin1String("ERROR_MESSAGE")) {
        QByteArray const text = object->value(KEY_PARAMETER).toString().toUtf8();
        call = [text](DefaultProtocolEvents* handler) { handler->OnErrorMessage(text); };
    } else if (auto const found = TextSlots().find(type); found != TextSlots().end()) {
        TextSlot const slot = found->second;
        // A missing or non-text parameter reaches the slot as an empty string.
        QString const text = object->value(KEY_PARAMETER).toString();
        call = [slot, text](DefaultProtocolEvents* handler) { (handler->*slot)(text); };
    } else {
        VLOG(30) << "IPC: message of unknown type " << type.toStdString() << " dropped";
        return;
    }
    for (auto* handler : Handlers())
        call(handler);
}

} // namespace Kelvor::App
