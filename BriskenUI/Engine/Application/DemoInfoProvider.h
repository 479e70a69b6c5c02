#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace Kelvor::Brisken {

class DemoInfoProviderImpl;

// Mixin of the interface classes that ask for an onboarding tour by name.
class DemoInfoProvider {
public:
    enum class StartMode : int {
        Deferred = 0, // posted to the next turn of the event loop; the caller gets true at once
        AtOnce = 1, // asked now; the answer comes when the tour ends
    };

    struct DemoTypes {
        static QString const INSTRUMENTAL_PANEL;
        static QString const ALBUMS_CREATION;
        static QString const SEARCH;
        static QString const PHOTO_OR_ALBUM_DELETE;
        static QString const ALBUM_EXPORT;
        static QString const IMAGE_PROCESSING;
        static QString const QUALITY_STAR;
        static QString const ARCHIVE_PHOTO;
        static QString const ARCHIVE_ALBUM;
        static QString const FIRST_START;
        static QString const VIEW_PHOTO_FIRST_START;
        static QString const FULLSCREEN_FIRST_START;
        static QString const HAND;
        static QString const SIMILAR_PHOTOS;
    };

    DemoInfoProvider();
    ~DemoInfoProvider();
    DemoInfoProvider(DemoInfoProvider const&) = delete;
    DemoInfoProvider& operator=(DemoInfoProvider const&) = delete;

    // Deferred: true. AtOnce: true when no tour ran (none of that name, already shown, another one
    // running, nobody listening), so the caller goes ahead now, and `answer` (when given) is called
    // with true at once; false when the tour has started, and `answer` gets the tour's answer when it
    // ends. The answer never reaches a provider that is gone by then.
    bool ShowDemo(QString const& name, StartMode mode, std::function<void(bool)> answer = {}) const;

private:
    std::unique_ptr<DemoInfoProviderImpl> m_impl;
};

} // namespace Kelvor::Brisken
