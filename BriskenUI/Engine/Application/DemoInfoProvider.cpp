/*
 * Asks over the signal bus for a named tour and keeps callers' callbacks until it ends. ShowDemo
 * either posts the request or hands it to Ask, which emits showDemo and reads the verdict from the
 * reference argument. When a tour has started, the callback waits under the tour's name until
 * OnDemoFinished takes it out and runs it. The waiting callbacks live in an object owned by the
 * provider and go away with it.
 */
#include "BriskenUI/Engine/Application/DemoInfoProvider.h"

#include "BriskenUI/Engine/Application/DemoInfoProviderImpl.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include <QMetaObject>

#include <glog/logging.h>

namespace Kelvor::Brisken {

// The text, not the constant's name, travels over the bus and keys the waiting callbacks; the two
// can differ, as they do here.
QString const DemoInfoProvider::DemoTypes::INSTRUMENTAL_PANEL = QStringLiteral("InstrumentsPanel");
QString const DemoInfoProvider::DemoTypes::ALBUMS_CREATION = QStringLiteral("AlbumsCreation");
QString const DemoInfoProvider::DemoTypes::SEARCH = QStringLiteral("Search");
QString const DemoInfoProvider::DemoTypes::PHOTO_OR_ALBUM_DELETE = QStringLiteral("PhotoOrAlbumDelete");
QString const DemoInfoProvider::DemoTypes::ALBUM_EXPORT = QStringLiteral("AlbumExport");
QString const DemoInfoProvider::DemoTypes::IMAGE_PROCESSING = QStringLiteral("ImageProcessing");
QString const DemoInfoProvider::DemoTypes::QUALITY_STAR = QStringLiteral("QualityStar");
QString const DemoInfoProvider::DemoTypes::ARCHIVE_PHOTO = QStringLiteral("ArchivePhoto");
QString const DemoInfoProvider::DemoTypes::ARCHIVE_ALBUM = QStringLiteral("ArchiveAlbum");
QString const DemoInfoProvider::DemoTypes::FIRST_START = QStringLiteral("FirstStart");
QString const DemoInfoProvider::DemoTypes::VIEW_PHOTO_FIRST_START = QStringLiteral("ViewPhotoFirstStart");
QString const DemoInfoProvider::DemoTypes::FULLSCREEN_FIRST_START = QStringLiteral("FullscreenFirstStart");
QString const DemoInfoProvider::DemoTypes::HAND = QStringLiteral("Hand");
QString const DemoInfoProvider::DemoTypes::SIMILAR_PHOTOS = QStringLiteral("SimilarPhotos");

DemoInfoProviderImpl::DemoInfoProviderImpl()
{
    // The leading 2 and 1 are the codes that Qt's SIGNAL and SLOT macros prepend. If the first
    // registration fails, the second is not attempted.
    bool const registered = Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::SHOW_DEMO, this,
                                                                    "2showDemo(const QString&, bool&)", false) &&
                            Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::DEMO_FINISHED, this,
                                                                     "1OnDemoFinished(const QString&, bool)", false);
    if (!registered)
        LOG(ERROR) << "Tours cannot be asked for";
}

bool DemoInfoProviderImpl::Ask(QString const& name, std::function<void(bool)> answer)
{
    // Starts as true so that a request nobody handles lets the caller go ahead. The value is read
    // right after the emit, so a listener has to set it synchronously.
    bool approved = true;
    emit showDemo(name, approved);
    if (approved) {
        if (answer)
            answer(true);
        return true;
    }
    // Empty callbacks are not stored, because OnDemoFinished calls each stored one without
    // checking it. Several callers waiting for the same tour are answered in the order they asked.
    if (answer)
        m_waiting[name].push_back(std::move(answer));
    return false;
}

void DemoInfoProviderImpl::AskLater(QString const& name)
{
    // Posted: the request runs from the event loop, never inside the asker's own frame.
    QMetaObject::invokeMethod(
        this, [this, name] { Ask(name, {}); }, Qt::QueuedConnection);
}

void DemoInfoProviderImpl::OnDemoFinished(QString const& demoName, bool approved)
{
    auto const found = m_waiting.find(demoName);
    if (found == m_waiting.end())
        return;
    // The list is moved out and its entry erased before any call, since a callback may ask for the
    // same tour again and add to the map during the loop.
    auto answers = std::move(found->second);
    m_waiting.erase(found);
    for (auto const& answer : answers)
        answer(approved);
}

DemoInfoProvider::DemoInfoProvider() : m_impl(std::make_unique<DemoInfoProviderImpl>())
{}

// Defined here because unique_ptr needs the complete implementation type to delete it.
DemoInfoProvider::~DemoInfoProvider() = default;

bool DemoInfoProvider::ShowDemo(QString const& name, StartMode mode, std::function<void(bool)> answer) const
{
    // No callback is kept in this mode; true says only that the request was posted.
    if (mode == StartMode::Deferred) {
        m_impl->AskLater(name);
        return true;
    }
    return m_impl->Ask(name, std::move(answer));
}

} // namespace Kelvor::Brisken
