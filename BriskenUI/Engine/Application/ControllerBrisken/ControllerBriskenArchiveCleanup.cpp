/*
 * Deletes archived photos and albums whose storage time has run out, and also resets the undo
 * history and shows items' files in the file explorer. The clean-up reads the storage time,
 * collects the expired ids from both system folders and deletes them in one transaction, together
 * with their undo entries. It runs again when the storage time is shortened.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Engine/Application/FileExplorer.h"

#include "BriskenUtil/Util/DateCountStrings.h"

#include "BriskenInt/SystemID.h"

#include "Quolm/Application.h"

#include <QApplication>

#include <glog/logging.h>

#include <map>

namespace Kelvor::Brisken {
namespace {

constexpr int DefaultArchiveDays = 30;
constexpr DataAttributeId ArchiveTimeAttribute = 3;

int ArchiveDuration()
{
    // Without a settings manager the default of 30 days applies, the same value that is read when
    // the setting is absent.
    auto const settings = App::Application::GetSettingsManager();
    if (!settings)
        return DefaultArchiveDays;
    return settings->Read(SystemID::ArchiveStorageDuration, DefaultArchiveDays).toInt();
}

// Restores the cursor however the work ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(BusyCursor const&) = delete;
    BusyCursor& operator=(BusyCursor const&) = delete;
};

} // namespace

void ControllerBrisken::CleanupArchive()
{
    int const duration = ArchiveDuration();
    std::vector<QString> expired;
    for (auto const& folder : {SystemID::AllPhotos, SystemID::AllAlbums}) {
        for (auto const& [id, attributes] :
             m_impl->dataSource->GetChildDataAttributes(folder, ArchiveTimeAttribute, true)) {
            if (attributes.empty())
                continue;
            // The limit itself counts as expired: with 30 days, an item archived 29 days ago stays
            // and one archived 30 days ago goes.
            if (Util::DaysToCurrent(attributes.front().second) >= duration)
                expired.push_back(id);
        }
    }
    if (expired.empty())
        return;
    VLOG(30) << expired.size() << " expired found";
    auto transaction = m_impl->dataSource->Start("Cleanup archive");
    OnDeleteDataImpl(LaunchMode::Automatic, DataModel::FromId(expired), true, false, true);
    m_impl->undo->Cleanup(expired);
    transaction->Commit();
}

void ControllerBrisken::OnArchiveStorageDurationChanged(int oldDuration, int newDuration)
{
    // Only a shorter time can make more items expire: 30 to 7 cleans up, 7 to 30 does not.
    // CleanupArchive reads the setting itself, so the new value must be stored before this call.
    if (newDuration < oldDuration)
        CleanupArchive();
}

void ControllerBrisken::OnResetUndo()
{
    BusyCursor const cursor;
    m_impl->undo->Reset(true);
}

void ControllerBrisken::OnExploreData(LaunchMode, DataModels const& items)
{
    if (items.empty() || items.front().path.empty())
        return;
    std::map<QString, QStringList> byFolder;
    for (auto const& item : items) {
        if (item.path.empty())
            continue;
        // Grouping gives one explorer call per folder: files a/1, a/2 and b/3 lead to two calls,
        // the first with both files of a.
        byFolder[item.path.parent_path().toQString()] << item.path.toQString();
    }
    for (auto const& [folder, files] : byFolder)
        FileExplorer::ExploreFile(folder, files);
}

void ControllerBrisken::OnExploreSelected(LaunchMode mode)
{
    OnExploreData(mode, GetSelectedData(true));
}

} // namespace Kelvor::Brisken
