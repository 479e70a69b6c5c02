/*
 * Logs the refused edit as a warning, then shows a warning box over the main window with the
 * photo's name in its translated text.
 */
#include "BriskenUI/UI/Viewer/UneditablePhotoNotice.h"

#include "Oskelt/AlertBox.h"

#include "Quolm/Application.h"

#include <QCoreApplication>

#include <glog/logging.h>

namespace Kelvor::Brisken {

void TellPhotoCannotBeEdited(QString const& name)
{
    LOG(WARNING) << "An edit was asked of " << name.toStdString() << ", which cannot be read";
    char const* const context = "Kelvor::Brisken::UneditablePhotoNotice";
    // The name goes in after translation, so the lookup key is the same for every photo.
    QString const text =
        QCoreApplication::translate(context,
                                    "%1 cannot be edited: the file is damaged or not a photo Brisken can read.");
    Util::AlertBox box(Util::AlertBox::Warning, QCoreApplication::translate(context, "Attention"), text.arg(name),
                       QMessageBox::Ok, App::Application::GetMainWindow());
    box.Exec();
}

} // namespace Kelvor::Brisken
