#pragma once

#include "BriskenUI/UI/Batch/IDownloadStatusHandler.h"

#include <QToolButton>

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// A tool button for a command that needs resource files: disabled with an explaining tip until every
// resource is present, and checked again at every press.
class BriskenDownloadableButton : public QToolButton, public IDownloadStatusHandler {
    Q_OBJECT
public:
    explicit BriskenDownloadableButton(QWidget* parent);
    ~BriskenDownloadableButton() override;

    void SetResources(std::vector<QString> const& names);
    void SetDefaultTip(QString const& tip);
    void HandleStatus(Sorvent::DownloadInfo const& info) override;

    // The tip of a button whose resources are missing and cannot be fetched, translated.
    static QString UnavailableTip();

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void UpdateToolTipText();

    class Impl;
    std::unique_ptr<Impl> impl;
    QString defaultTip;
    QString currentTip;
    bool cannotDownload = false;
};

} // namespace Kelvor::Brisken
