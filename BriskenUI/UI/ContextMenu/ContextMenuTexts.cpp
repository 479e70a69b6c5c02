/*
 * Maps a context action to two strings: the menu wording, looked up by the action's numeric value
 * in a fixed list, and the name of the image processing it runs, chosen by a switch. The two
 * functions share no state. A value that either one does not cover yields an empty string rather
 * than an error, so a caller can test for emptiness.
 */
#include "BriskenUI/UI/ContextMenu/ContextMenuTexts.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include <QtGlobal>

#include <vector>

namespace Kelvor::Brisken::ContextMenu {

QString const& GetActionText(ContextAction action)
{
    // The action's numeric value is the index here, so the list must keep the order of the
    // enumeration: value 0 gives "Delete" and value 12 "Rotate left". Inserting or moving an entry
    // on one side alone shifts every later text. QT_TRANSLATE_NOOP only marks the strings for
    // extraction; they are stored untranslated.
    static std::vector<QString> const s_names = {
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Delete"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Delete Permanently"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "View Photo"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "View Photo In Fullscreen"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "View Contents"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Add to Favorite"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Remove from Favorite"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Export"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Rename"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Rename Album"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Properties"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Album Properties"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Rotate left"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Rotate right"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Flip vertically"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Flip horizontally"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Resize"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "AutoEnhance"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "AutoAlign"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Open with Marbleo"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Add Tags"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Remove Tags"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Add to Album"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Clusterize"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Restore"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Find"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Explore"),
        QT_TRANSLATE_NOOP("Kelvor::Brisken::TileButtonBase", "Duplicate"),
    };
    // Static like the list, so that the returned reference stays valid after the call.
    static QString const s_none;
    auto const value = static_cast<std::size_t>(action);
    // With 28 texts the last index is 27, so 28 already yields the empty string. A negative value
    // becomes a huge one in the unsigned cast and fails the same test.
    return value < s_names.size() ? s_names[value] : s_none;
}

QString GetActionProcessImageName(ContextAction action)
{
    switch (action) {
    case RotateLeft:
        return ImageProcessingHelper::TRANSPOSE_LEFT;
    case RotateRight:
        return ImageProcessingHelper::TRANSPOSE_RIGHT;
    case FlipVertically:
        return ImageProcessingHelper::FLIP_VERT;
    case FlipHorizontally:
        return ImageProcessingHelper::FLIP_HOR;
    case Resize:
        return ImageProcessingHelper::RESIZE;
    case AutoEnhance:
        return ImageProcessingHelper::AUTO_ENHANCE;
    case AutoAlign:
        return ImageProcessingHelper::AUTO_ALIGN;
    default:
        // Reached by actions that change no pixels, such as Rename or Export; a new processing
        // action needs its own case above.
        return {};
    }
}

} // namespace Kelvor::Brisken::ContextMenu
