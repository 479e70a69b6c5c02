#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"

#include "BriskenInt/SearchInfoRecord.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>

namespace Kelvor::Brisken {

// What the user did or the state machine has done, with a small key/value payload. Handlers may
// answer by writing into the payload, which the raiser reads after its emit.
class BriskenEvent {
public:
    enum EventType : std::int32_t {
        TreeItemClicked = 0,
        ForceSetPreviewModel = 1,
        BeginChoosePhoto = 2,
        PreviewItemClicked = 3,
        CloseRequested = 4,
        WindowShown = 5,
        WindowHidden = 6,
        ShowInfoTip = 7,
        SearchRecordClicked = 8,
        StateChanged = 9,
        FinishCreateAlbum = 11,
        OpenPhotoInFullScreen = 12,
    };

    static QString const KEY_ID;
    static QString const KEY_SECOND_ID;
    static QString const KEY_NAME;
    static QString const KEY_IS_ACCEPTED;
    static QString const KEY_FORCE;
    static QString const KEY_SEARCH;
    static QString const KEY_STATE;
    static QString const KEY_LAUNCH_MODE;
    static QString const KEY_VALUE;
    static QString const KEY_NEED_REPEAT;

    explicit BriskenEvent(EventType type);
    BriskenEvent(EventType type, QMap<QString, QVariant> const& payload);
    BriskenEvent(EventType type, QMap<QString, QVariant>&& payload);
    virtual ~BriskenEvent();

    EventType GetType() const { return m_type; }

    // Empty when the key is absent.
    QString GetStringValue(QString const& key) const;
    // 1 true, 0 false, -1 absent.
    int GetBoolValue(QString const& key) const;
    // The fallback when the key is absent, 0 when the value does not convert.
    int GetIntValue(QString const& key, int fallback) const;
    SearchInfoRecord GetSearchInfoRecord(QString const& key) const;
    // State 0 when the key is absent or the value does not convert.
    BriskenState GetBriskenState(QString const& key) const;

    void SetValue(QString const& key, QVariant const&& value);

    QMap<QString, QVariant> const& GetPayload() const { return m_payload; }

private:
    EventType m_type;
    QMap<QString, QVariant> m_payload;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::BriskenEvent::EventType)
