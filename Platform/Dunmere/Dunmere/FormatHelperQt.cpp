/*
 * Decides whether a path can be opened as an image, from the cheapest test to the dearest: regular
 * file, known extension, then on request the content as the frame loader reads it.
 */
#include "Dunmere/FormatHelperQt.h"

#include "AmbrelInt/FormatHelper.h"
#include "AmbrelInt/IFrameLoader.h"
#include "Fenwarp/FrameInfo.h"
#include "Trivane/IImageMetadata.h"
#include "Velmora/ioPath.h"

#include <QFileInfo>

#include <glog/logging.h>

namespace Kelvor::Ambrel {
namespace {

bool HasKnownExtension(QFileInfo const& info)
{
    auto const extension = info.suffix().toStdString();
    if (extension.empty())
        return false;
    // An unknown extension is recognised by a description with an empty name.
    return !FormatHelper::GetFormatDescriptionForExtension(extension, false).name.empty();
}

bool ContentReadable(QString const& path)
{
    // The loader reports unreadable content by throwing; here that is an ordinary answer, so it is
    // logged and becomes false.
    try {
        auto const frame = GetFrameLoader()->GetFrameInfo(ioPath(path.toStdString()), SP<Proc::IImageMetadata>());
        return frame.width > 0 && frame.height > 0;
    } catch (std::exception const& e) {
        VLOG(1) << path.toStdString() << " cannot be opened: " << e.what();
    } catch (...) {
        VLOG(1) << path.toStdString() << " cannot be opened";
    }
    return false;
}

} // namespace

bool FormatHelperQt::CanOpenFile(QString const& path, bool checkContent)
{
    QFileInfo const info(path);
    if (!info.isFile() || !HasKnownExtension(info))
        return false;
    return !checkContent || ContentReadable(info.absoluteFilePath());
}

} // namespace Kelvor::Ambrel
