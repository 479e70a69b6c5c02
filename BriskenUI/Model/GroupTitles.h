#pragma once

#include <QString>

namespace Kelvor::Brisken {

// The titles of tile-grid groups that name no day, place, format, folder or camera model, and their
// translation, which the panels' texts share.
struct GroupTitles {
    static constexpr char const* NO_CAMERA_INFO =
        QT_TRANSLATE_NOOP("Kelvor::Brisken::Retranslatable", "No camera information");
    static constexpr char const* SIMILAR_PHOTO = QT_TRANSLATE_NOOP("Kelvor::Brisken::Retranslatable", "Similar photo");

    // Translated in the context of the panels' texts.
    static QString Translate(char const* text);
};

} // namespace Kelvor::Brisken
