#pragma once

#include <QString>

namespace Kelvor::Ambrel {

// Whether files are images the system can open, in Qt's terms.
class FormatHelperQt {
public:
    // True for an existing regular file whose extension names a known image format; with
    // `checkContent` its header (or, failing that, its pixels) must also be readable as an image.
    static bool CanOpenFile(QString const& path, bool checkContent);
};

} // namespace Kelvor::Ambrel
