#pragma once

#include "SorventUtil/DownloadInfo.h"

#include "Velmora/ModelManifest.h"
#include "Velmora/ioPath.h"

#include <QString>

#include <optional>

namespace Kelvor::Sorvent {

// A resource file that a command needs, kept under the data folder's "resources/<category>/". This build
// downloads nothing: a resource is present only when its file is there and has the size and SHA-256 that the
// shipped model manifest lists for its file name, and it is reported failed at once otherwise. The file is only ever hashed,
// never loaded or run.
class DownloadableResource {
public:
    // File name to size and SHA-256: the model manifest's entries.
    using Manifest = Core::ModelManifest::Entries;

    DownloadableResource() = default;
    virtual ~DownloadableResource() = default;
    DownloadableResource(DownloadableResource const&) = delete;
    DownloadableResource& operator=(DownloadableResource const&) = delete;

    void Init(QString const& name, QString const& type, QString const& category);
    // Reports the resource's state through SetStatus before it returns.
    void StartDownload(bool force);
    ioPath GetFilePath() const;
    bool IsPresent() const;
    DownloadInfo const& GetStatus() const { return m_status; }

    // Replaces the shipped manifest (tests); an empty optional goes back to the shipped one.
    static void SetManifest(std::optional<Manifest> manifest);

protected:
    virtual void SetStatus(DownloadInfo const& info);

private:
    QString m_name;
    QString m_type;
    QString m_category;
    DownloadInfo m_status;
};

} // namespace Kelvor::Sorvent
