/*
 * Implements the event that travels over the workspace bus: a type and a map of variants. The
 * typed readers answer a missing key with a value of their own instead of failing. The file also
 * registers the state and search record types with Qt, and GetBriskenState compares against the id
 * this yields.
 */
#include "BriskenUI/Engine/Application/BriskenEvent.h"

namespace Kelvor::Brisken {

QString const BriskenEvent::KEY_ID = QStringLiteral("KEY_ID");
QString const BriskenEvent::KEY_SECOND_ID = QStringLiteral("KEY_SECOND_ID");
QString const BriskenEvent::KEY_NAME = QStringLiteral("KEY_NAME");
QString const BriskenEvent::KEY_IS_ACCEPTED = QStringLiteral("KEY_IS_ACCEPTED");
QString const BriskenEvent::KEY_FORCE = QStringLiteral("KEY_FORCE");
QString const BriskenEvent::KEY_SEARCH = QStringLiteral("KEY_SEARCH");
QString const BriskenEvent::KEY_STATE = QStringLiteral("KEY_STATE");
// From here on the texts lack the KEY_ prefix of their constants, so a key spelled out by hand
// must follow the text.
QString const BriskenEvent::KEY_LAUNCH_MODE = QStringLiteral("LAUNCH_MODE");
QString const BriskenEvent::KEY_VALUE = QStringLiteral("VALUE");
QString const BriskenEvent::KEY_NEED_REPEAT = QStringLiteral("NEED_REPEAT");

namespace {

// Both names travel in variants and queued connections.
[[maybe_unused]] int const REGISTERED_STATE = qRegisterMetaType<BriskenState>("Kelvor::Brisken::BriskenState");
[[maybe_unused]] int const REGISTERED_RECORD = qRegisterMetaType<SearchInfoRecord>("Kelvor::Brisken::SearchInfoRecord");

} // namespace

BriskenEvent::BriskenEvent(EventType type) : m_type(type)
{}

BriskenEvent::BriskenEvent(EventType type, QMap<QString, QVariant> const& payload) : m_type(type), m_payload(payload)
{}

BriskenEvent::BriskenEvent(EventType type, QMap<QString, QVariant>&& payload) : m_type(type)
{
    // Takes the entries without copying them and leaves the caller's map empty.
    m_payload.swap(payload);
}

BriskenEvent::~BriskenEvent() = default;

QString BriskenEvent::GetStringValue(QString const& key) const
{
    return m_payload.value(key).toString();
}

// Not to be used as a plain condition: the -1 for a missing key would count as true.
int BriskenEvent::GetBoolValue(QString const& key) const
{
    auto const found = m_payload.constFind(key);
    if (found == m_payload.constEnd())
        return -1;
    return found->toBool() ? 1 : 0;
}

int BriskenEvent::GetIntValue(QString const& key, int fallback) const
{
    auto const found = m_payload.constFind(key);
    if (found == m_payload.constEnd())
        return fallback;
    return found->toInt();
}

SearchInfoRecord BriskenEvent::GetSearchInfoRecord(QString const& key) const
{
    // A missing key, or a value of another type that Qt cannot convert, gives a
    // default-constructed record.
    return m_payload.value(key).value<SearchInfoRecord>();
}

BriskenState BriskenEvent::GetBriskenState(QString const& key) const
{
    auto const found = m_payload.constFind(key);
    if (found == m_payload.constEnd())
        return BriskenState::Default;
    QVariant value = *found;
    // A state may be stored as the enum itself or as a number. The enum is read directly;
    // otherwise 24, for example, becomes ViewArchive. The number is not compared with the named
    // states.
    if (value.userType() == REGISTERED_STATE)
        return value.value<BriskenState>();
    bool converted = false;
    int const number = value.toInt(&converted);
    return converted ? static_cast<BriskenState>(number) : BriskenState::Default;
}

void BriskenEvent::SetValue(QString const& key, QVariant const&& value)
{
    // Replaces a value already stored under the key, so a later handler's answer wins over an
    // earlier one.
    m_payload.insert(key, value);
}

} // namespace Kelvor::Brisken
