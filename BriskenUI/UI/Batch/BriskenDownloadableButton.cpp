/*
 * Runs a tool button that can be used only while a set of downloadable resources is present.
 * SetResources creates one resource object per name and starts them; each reports its status with
 * its index to Impl::HandleStatus, which merges all statuses into one and passes it to the
 * button's HandleStatus. That sets the enabled state and the tip. A press checks the files again
 * and, if one has gone, disables the button and starts the missing downloads instead of clicking.
 */
#include "BriskenUI/UI/Batch/BriskenDownloadableButton.h"

#include "SorventUtil/DownloadableResource.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

char const* const TIP_CONTEXT = "Kelvor::Brisken::BriskenDownloadableButton";
// The message texts double as lookup keys for translation in UpdateToolTipText and UnavailableTip,
// so a change of wording here also needs a change in the translations.
QString const g_downloadingMessage = QStringLiteral("Resourses are downloading!");
QString const g_errorgMessage = QStringLiteral("Resourses are not downloaded!");
char const* const NO_DOWNLOAD_MESSAGE = "This build cannot download resources.";
QString const RESOURCE_TYPE = QStringLiteral("dat.zip");
QString const RESOURCE_CATEGORY = QStringLiteral("libraries");

class ICallBack {
public:
    virtual ~ICallBack() = default;
    virtual void HandleStatus(int index, Sorvent::DownloadInfo const& info) = 0;
};

} // namespace

class BriskenDownloadableButton::Impl : public ICallBack {
public:
    // Remembers its position in the list, because SetStatus is given only the info and Impl has to
    // know which entry of statuses to replace.
    class DownloadableResourceWithStatusCallBack : public Sorvent::DownloadableResource {
    public:
        DownloadableResourceWithStatusCallBack(int index, ICallBack* callback) : index(index), callback(callback) {}

    protected:
        void SetStatus(Sorvent::DownloadInfo const& info) override { callback->HandleStatus(index, info); }

    private:
        int const index;
        ICallBack* const callback;
    };

    explicit Impl(IDownloadStatusHandler* handler) : handler(handler) {}

    void SetResources(std::vector<QString> const& resourceNames)
    {
        names = resourceNames;
        // Sized before any download starts: HandleStatus uses at(), which throws for an index
        // without an entry, and a status may arrive while StartDownload is still running.
        statuses.resize(names.size());
        for (size_t index = 0; index < names.size(); ++index) {
            resources.push_back(
                std::make_unique<DownloadableResourceWithStatusCallBack>(static_cast<int>(index), this));
            resources.back()->Init(names[index], RESOURCE_TYPE, RESOURCE_CATEGORY);
        }
        allReady = false;
        for (auto const& resource : resources)
            resource->StartDownload(false);
    }

    void HandleStatus(int index, Sorvent::DownloadInfo const& info) override
    {
        // The worst status wins, in the order Failed, NoResult, Downloading; Downloaded needs
        // every entry to agree. For example, Downloaded, Downloading and Failed combine to Failed,
        // while Downloaded and Downloading combine to Downloading. Any other mix returns without
        // telling the button.
        statuses.at(static_cast<size_t>(index)) = info;
        auto const any = [this](int status) {
            return std::any_of(statuses.begin(), statuses.end(),
                               [status](auto const& entry) { return entry.status == status; });
        };
        Sorvent::DownloadInfo combined;
        if (any(Sorvent::DownloadInfo::Failed))
            combined.status = Sorvent::DownloadInfo::Failed;
        else if (any(Sorvent::DownloadInfo::NoResult))
            combined.status = Sorvent::DownloadInfo::NoResult;
        else if (any(Sorvent::DownloadInfo::Downloading))
            combined.status = Sorvent::DownloadInfo::Downloading;
        else if (std::all_of(statuses.begin(), statuses.end(),
                             [](auto const& entry) { return entry.status == Sorvent::DownloadInfo::Downloaded; }))
            combined.status = Sorvent::DownloadInfo::Downloaded;
        else
            return;
        allReady = combined.status == Sorvent::DownloadInfo::Downloaded;
        handler->HandleStatus(combined);
    }

    // Present means listed with its checksum, not merely a file of that name: an altered file counts as missing.
    bool CheckExist() const
    {
        // With no resources all_of is true, so the press goes through.
        return std::all_of(resources.begin(), resources.end(),
                           [](auto const& resource) { return resource->IsPresent(); });
    }

    // Starts downloads only from the fully ready state, so a press during a pending download does
    // not start it a second time. Returns true if at least one download was started.
    bool Refresh()
    {
        if (!allReady)
            return false;
        std::vector<DownloadableResourceWithStatusCallBack*> missing;
        for (auto const& resource : resources) {
            if (!resource->IsPresent())
                missing.push_back(resource.get());
        }
        if (missing.empty())
            return false;
        // Cleared before the downloads start, because a status that arrives during StartDownload
        // may set it to true again.
        allReady = false;
        for (auto* resource : missing)
            resource->StartDownload(false);
        return true;
    }

private:
    std::vector<std::unique_ptr<DownloadableResourceWithStatusCallBack>> resources;
    std::vector<QString> names;
    std::vector<Sorvent::DownloadInfo> statuses;
    IDownloadStatusHandler* handler;
    bool allReady = false;
};

BriskenDownloadableButton::BriskenDownloadableButton(QWidget* parent)
    : QToolButton(parent), impl(std::make_unique<Impl>(this))
{
    setEnabled(false);
}

BriskenDownloadableButton::~BriskenDownloadableButton() = default;

void BriskenDownloadableButton::SetResources(std::vector<QString> const& names)
{
    impl->SetResources(names);
}

// Only stored here: the tip appears at the next Downloaded status, so set it before SetResources.
void BriskenDownloadableButton::SetDefaultTip(QString const& tip)
{
    defaultTip = tip;
}

void BriskenDownloadableButton::HandleStatus(Sorvent::DownloadInfo const& info)
{
    switch (info.status) {
    case Sorvent::DownloadInfo::Downloading:
        setEnabled(false);
        currentTip = g_downloadingMessage;
        cannotDownload = false;
        break;
    case Sorvent::DownloadInfo::Failed:
        setEnabled(false);
        currentTip = g_errorgMessage;
        cannotDownload = true;
        break;
    case Sorvent::DownloadInfo::Downloaded:
        setEnabled(true);
        currentTip = defaultTip;
        cannotDownload = false;
        break;
    // Other statuses, NoResult among them, leave the enabled state and the tip as they were.
    default:
        break;
    }
    UpdateToolTipText();
}

QString BriskenDownloadableButton::UnavailableTip()
{
    return QCoreApplication::translate(TIP_CONTEXT, g_errorgMessage.toUtf8().constData()) + QLatin1Char(' ') +
           QCoreApplication::translate(TIP_CONTEXT, NO_DOWNLOAD_MESSAGE);
}

// currentTip holds the untranslated text and is translated at each call, which lets changeEvent
// switch the language by calling this again.
void BriskenDownloadableButton::UpdateToolTipText()
{
    if (cannotDownload) {
        setToolTip(UnavailableTip());
        return;
    }
    setToolTip(QCoreApplication::translate(TIP_CONTEXT, currentTip.toUtf8().constData()));
}

void BriskenDownloadableButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateToolTipText();
}

void BriskenDownloadableButton::mousePressEvent(QMouseEvent* event)
{
    if (!impl->CheckExist()) {
        // Disabled before Refresh, so that a status arriving during Refresh has the last word on
        // the enabled state. The base class never sees this press, so no click follows.
        setEnabled(false);
        impl->Refresh();
        event->accept();
        return;
    }
    setEnabled(true);
    QToolButton::mousePressEvent(event);
}

} // namespace Kelvor::Brisken
