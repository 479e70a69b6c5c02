/*
 * Opens a dialog for one file and returns its result unchanged, with texts translated under an
 * explicit context because a free function has no tr() of its own.
 */
#include "SorventUtil/ChooseFileFromFilesystem.h"

#include "Oskelt/StandardDialogs.h"

#include <QCoreApplication>

namespace Kelvor::Sorvent {

QString ChooseFileFromFilesystem(QWidget* parent, QString const& startFolder, bool anyFile)
{
    // The suffix patterns are part of the translated text, so a translation must keep them.
    QString const filter = anyFile ? QString()
                                   : QCoreApplication::translate("Kelvor::Sorvent::ChooseFileFromFilesystem",
                                                                 "Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp "
                                                                 "*.gif *.heic *.heif *.webp *.dng *.cr2 *.nef *.arw)");
    return Gui::StandardDialogs::getOpenFileName(
        parent, QCoreApplication::translate("Kelvor::Sorvent::ChooseFileFromFilesystem", "Select file"), startFolder,
        filter);
}

} // namespace Kelvor::Sorvent
