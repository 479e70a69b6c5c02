#include "SorventUtil/DownloadableResource.h"

#include "SorventUtil/ResourcePath.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <glog/logging.h>

namespace Kelvor::Sorvent {
namespace {

QString const SHIPPED_MANIFEST = QStringLiteral(":/SorventUtil/DownloadableResources.json");
QString const FILE_SUFFIX = QStringLiteral(".dat");

DownloadableResource::Manifest ReadShippedManifest()
{
    QFile file(SHIPPED_MANIFEST);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG(ERROR) << "The manifest of downloadable resources is missing";
        return {};
    }
    DownloadableResource::Manifest manifest;
    QJsonObject const resources = QJsonDocument::fromJson(file.readAll()).object().value("resources").toObject();
    for (auto entry = resources.begin(); entry != resources.end(); ++entry)
        manifest.emplace(entry.key(), entry.value().toString().toLower());
    return manifest;
}

std::optional<DownloadableResource::Manifest>& ReplacedManifest()
{
    static std::optional<DownloadableResource::Manifest> manifest;
    return manifest;
}

DownloadableResource::Manifest const& CurrentManifest()
{
    static DownloadableResource::Manifest const shipped = ReadShippedManifest();
    return ReplacedManifest() ? *ReplacedManifest() : shipped;
}

QString Sha256Of(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

void DownloadableResource::SetManifest(std::optional<Manifest> manifest)
{
    ReplacedManifest() = std::move(manifest);
}

void DownloadableResource::Init(QString const& name, QString const& type, QString const& category)
{
    m_name = name;
    m_type = type;
    m_category = category;
}

ioPath DownloadableResource::GetFilePath() const
{
    return GetResourcePath(QStringLiteral("resources/%1/%2%3").arg(m_category, m_name, FILE_SUFFIX));
}

// The manifest is asked first, so that a name it does not list never leads to a file.
bool DownloadableResource::IsPresent() const
{
    auto const& manifest = CurrentManifest();
    auto const expected = manifest.find(m_name);
    if (expected == manifest.end() || expected->second.isEmpty())
        return false;
    return Sha256Of(GetFilePath().toQString()) == expected->second;
}

void DownloadableResource::StartDownload(bool)
{
    DownloadInfo info;
    if (IsPresent()) {
        info.status = DownloadInfo::Downloaded;
    } else {
        info.status = DownloadInfo::Failed;
        info.reason = QStringLiteral("This build cannot download resources");
        LOG(WARNING) << "Resource " << m_name.toStdString() << " is missing or altered; it is not downloaded";
    }
    SetStatus(info);
}

void DownloadableResource::SetStatus(DownloadInfo const& info)
{
    m_status = info;
}

} // namespace Kelvor::Sorvent
