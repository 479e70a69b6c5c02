/*
 * Answers a download request by checking the file on disk against the manifest, since nothing is
 * fetched. Init must come first, as GetFilePath builds the path from the name and category it
 * stores; StartDownload then turns the check into a status and hands it to the virtual SetStatus.
 */
#include "SorventUtil/DownloadableResource.h"

#include "SorventUtil/ResourcePath.h"

#include <glog/logging.h>

#include <mutex>
#include <set>

namespace Kelvor::Sorvent {
namespace {

QString const FILE_SUFFIX = QStringLiteral(".dat");

// Every screen that offers a resource asks for it again: the log says once per run that one is missing.
bool FirstMissing(QString const& name)
{
    static std::mutex mutex;
    static std::set<QString> told;
    std::lock_guard<std::mutex> lock(mutex);
    // insert reports true just for a name not seen before; the lock guards the set, which all
    // resources share.
    return told.insert(name).second;
}

} // namespace

void DownloadableResource::SetManifest(std::optional<Manifest> manifest)
{
    Core::ModelManifest::SetManifest(std::move(manifest));
}

void DownloadableResource::Init(QString const& name, QString const& type, QString const& category)
{
    m_name = name;
    m_type = type;
    m_category = category;
}

ioPath DownloadableResource::GetFilePath() const
{
    // Category "a" and name "b" give "resources/a/b.dat".
    return GetResourcePath(QStringLiteral("resources/%1/%2%3").arg(m_category, m_name, FILE_SUFFIX));
}

bool DownloadableResource::IsPresent() const
{
    return Core::ModelManifest::Matches(GetFilePath());
}

void DownloadableResource::StartDownload(bool)
{
    DownloadInfo info;
    if (IsPresent()) {
        info.status = DownloadInfo::Downloaded;
    } else {
        info.status = DownloadInfo::Failed;
        info.reason = QStringLiteral("This build cannot download resources");
        LOG_IF(WARNING, FirstMissing(m_name))
            << "Resource " << m_name.toStdString() << " is missing or altered; it is not downloaded";
    }
    SetStatus(info);
}

void DownloadableResource::SetStatus(DownloadInfo const& info)
{
    m_status = info;
}

} // namespace Kelvor::Sorvent
