#include "BriskenUI/UI/Notices/FailureNotice.h"

#include "Oskelt/AlertBox.h"
#include "Quolm/Application.h"
#include "SorventUtil/StyleAlertBox.h"
#include "Velmora/Exception.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

char const* const CONTEXT = "Kelvor::Brisken::FailureNotice";

struct Pending {
    bool shown = false;
    QStringList details;
};

Pending& PendingBox()
{
    static Pending pending;
    return pending;
}

void ShowBox()
{
    Pending& pending = PendingBox();
    Util::AlertBox box(Util::AlertBox::Warning, QCoreApplication::translate(CONTEXT, "Warning"), FailureNotice::Text(),
                       QMessageBox::Ok, App::Application::GetMainWindow());
    box.GetMessageBox().setDetailedText(pending.details.join('\n'));
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.Exec();
    pending.details.clear();
    pending.shown = false;
}

} // namespace

QString FailureNotice::Describe(std::exception_ptr const& error)
{
    try {
        std::rethrow_exception(error);
    } catch (std::exception const& failure) {
        return QString::fromStdString(DescriptionOrDefault(failure));
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

QString FailureNotice::Text()
{
    return QCoreApplication::translate(CONTEXT, "This could not be done because the catalogue reported an error. You "
                                                "can go on working; the details name the error.");
}

void FailureNotice::Report(char const* doing, std::exception_ptr const& error)
{
    QString const text = Describe(error);
    LOG(ERROR) << doing << " failed: " << text.toStdString();
    Pending& pending = PendingBox();
    if (!pending.details.contains(text))
        pending.details << text;
    if (pending.shown)
        return;
    pending.shown = true;
    // Not from inside the event that failed: a box's own event loop there could run that event again.
    QTimer::singleShot(0, QCoreApplication::instance(), &ShowBox);
}

} // namespace Kelvor::Brisken
