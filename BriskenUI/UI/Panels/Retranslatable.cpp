/*
 * Gives child widgets their translated captions and tool tips by looking up their object names in
 * a static table. A lookup goes by state and name, then falls back to the Default state; the
 * English text of the row found is the key for QCoreApplication::translate. Retranslate runs over
 * buttons, then labels, then the remaining children, which get tool tips alone. It is called by
 * the owner once the children exist and again from changeEvent when the language changes. A widget
 * whose name has no row keeps the texts it has.
 */
#include "BriskenUI/UI/Panels/Retranslatable.h"

#include "BriskenUI/Model/GroupTitles.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include <optional>
#include <set>
#include <vector>

namespace Kelvor::Brisken {

// These object names link a widget to its table row. Code that creates a control should use the
// constant, since a name that differs in one letter finds no row and the control silently stays
// untranslated.
QString const Retranslatable::BUTTON_ADD_ALBUM = QStringLiteral("btnAddAlbum");
QString const Retranslatable::BUTTON_ADD_PHOTO = QStringLiteral("btnAddPhoto");
QString const Retranslatable::BUTTON_APPLY = QStringLiteral("btnApply");
QString const Retranslatable::BUTTON_BACK = QStringLiteral("btnBack");
QString const Retranslatable::BUTTON_CANCEL = QStringLiteral("btnCancel");
QString const Retranslatable::BUTTON_CREATE_ALBUM = QStringLiteral("btnCreateAlbum");
QString const Retranslatable::BUTTON_LOAD_PHOTO = QStringLiteral("btnLoadPhoto");
QString const Retranslatable::LABEL_SELECT_ALBUM_IN_TAG = QStringLiteral("labelSelectAlbumInTag");
QString const Retranslatable::LABEL_SELECT_PHOTO_IN_ALBUM = QStringLiteral("labelSelectPhotoInAlbum");
QString const Retranslatable::LABEL_SELECT_PHOTO_IN_TAG = QStringLiteral("labelSelectPhotoInTag");
QString const Retranslatable::BUTTON_ADD_TO_ALBUM = QStringLiteral("btnAddToAlbum");
QString const Retranslatable::BUTTON_CLUSTERIZE = QStringLiteral("btnClusterize");
QString const Retranslatable::BUTTON_CROP = QStringLiteral("btnCrop");
QString const Retranslatable::BUTTON_DELETE = QStringLiteral("btnDelete");
// The value does not follow the constant's name here, nor for the permanent deletion and favourite
// buttons below. Anything that looks widgets up by a literal name has to use the value.
QString const Retranslatable::BUTTON_DELETE_DUPLICATE = QStringLiteral("btnDuplicate");
QString const Retranslatable::BUTTON_DELETE_PERMANENTLY = QStringLiteral("btnDeletePerm");
QString const Retranslatable::BUTTON_DELETE_PERMANENTLY_SINGLE = QStringLiteral("btnDeletePermSingle");
QString const Retranslatable::BUTTON_EXPORT = QStringLiteral("btnExport");
QString const Retranslatable::BUTTON_FAVOURITE = QStringLiteral("btnFavorite");
QString const Retranslatable::BUTTON_OPEN_WITH_MARBLEO = QStringLiteral("btnOpenWithMarbleo");
QString const Retranslatable::BUTTON_RENAME = QStringLiteral("btnRename");
QString const Retranslatable::BUTTON_RESTORE = QStringLiteral("btnRestore");
QString const Retranslatable::BUTTON_RESTORE_SINGLE = QStringLiteral("btnRestoreSingle");
QString const Retranslatable::BUTTON_TAG = QStringLiteral("btnTag");

std::string const Retranslatable::NO_CAMERA_INFO = GroupTitles::NO_CAMERA_INFO;
std::string const Retranslatable::SIMILAR_PHOTO = GroupTitles::SIMILAR_PHOTO;

namespace {

// Marks a text or tool tip that a row leaves alone. Rows keep references, so this has to be a
// named object that lives as long as the table; a temporary string written into a row would be
// gone once the table is built.
std::string const EMPTY;

// QT_TRANSLATE_NOOP yields the plain English text and marks it for Qt's extraction tool under the
// given context. The text doubles as the lookup key at run time, so changing its wording also
// requires the translation files to be updated, or the English text is shown.
std::string const Default_TEXT_BUTTON_ADD_ALBUM =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Add album");
std::string const Default_TEXT_BUTTON_ADD_PHOTO =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Add photo");
std::string const Default_TEXT_BUTTON_APPLY = QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Apply");
std::string const Default_TEXT_BUTTON_BACK =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Back to galery");
std::string const Default_TEXT_BUTTON_CANCEL = QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Cancel");
std::string const Default_TEXT_BUTTON_CREATE_ALBUM =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Create album");
std::string const Default_TEXT_BUTTON_LOAD_PHOTO =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Load photo");
std::string const Default_TEXT_LABEL_SELECT_ALBUM_IN_TAG =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Select album in tag");
std::string const Default_TEXT_LABEL_SELECT_PHOTO_IN_ALBUM =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Select photo in album");
std::string const Default_TEXT_LABEL_SELECT_PHOTO_IN_TAG =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Select photo in tag");
std::string const Default_TEXT_BUTTON_ADD_TO_ALBUM =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Add to");
// From here on the action buttons have a tool tip as well as a text. The caption can be short
// because the tip carries the full wording: "Add to" on the button, "Add to album" in the tip.
std::string const Default_TOOLTIP_BUTTON_ADD_TO_ALBUM =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Add to album");
std::string const Default_TEXT_BUTTON_CLUSTERIZE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Analyse selected");
std::string const Default_TOOLTIP_BUTTON_CLUSTERIZE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Analyse selected photo");
std::string const Default_TEXT_BUTTON_CROP = QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Crop");
std::string const Default_TOOLTIP_BUTTON_CROP =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Crop image");
std::string const Default_TEXT_BUTTON_DELETE = QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Del.");
std::string const Default_TOOLTIP_BUTTON_DELETE = QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Delete");
std::string const Default_TEXT_BUTTON_DELETE_DUPLICATE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Del. duplicate");
std::string const Default_TOOLTIP_BUTTON_DELETE_DUPLICATE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Delete duplicate");
std::string const Default_TEXT_BUTTON_DELETE_PERMANENTLY =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Del. permanently");
std::string const Default_TOOLTIP_BUTTON_DELETE_PERMANENTLY =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Delete permanently");
// Same wording as the variant above, but with its own constants, as the single-item button has its
// own object name and row. The two can then be reworded separately.
std::string const Default_TEXT_BUTTON_DELETE_PERMANENTLY_SINGLE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Del. permanently");
std::string const Default_TOOLTIP_BUTTON_DELETE_PERMANENTLY_SINGLE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Delete permanently");
std::string const Default_TEXT_BUTTON_EXPORT = QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Export");
std::string const Default_TOOLTIP_BUTTON_EXPORT = QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Export");
std::string const Default_TEXT_BUTTON_FAVOURITE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Favourite");
std::string const Default_TOOLTIP_BUTTON_FAVOURITE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Add to favorite");
std::string const Default_TEXT_BUTTON_OPEN_WITH_MARBLEO =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Open with Editor");
std::string const Default_TOOLTIP_BUTTON_OPEN_WITH_MARBLEO =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Open with Kelvor Marbleo");
std::string const Default_TEXT_BUTTON_RENAME = QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Rename");
std::string const Default_TOOLTIP_BUTTON_RENAME =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Rename files");
std::string const Default_TEXT_BUTTON_RESTORE = QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Restore");
std::string const Default_TOOLTIP_BUTTON_RESTORE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Restore");
std::string const Default_TEXT_BUTTON_RESTORE_SINGLE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Restore");
std::string const Default_TOOLTIP_BUTTON_RESTORE_SINGLE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Restore");
std::string const Default_TEXT_BUTTON_TAG = QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Tag");
std::string const Default_TOOLTIP_BUTTON_TAG = QT_TRANSLATE_NOOP("Kelvor::Brisken::BriskenState::Default", "Add tag");

// One translation entry. The name and texts are references to the constants above, while the
// context is a copy held by the row. The reference members rule out assigning one row to another,
// which is no hindrance in a constant table.
struct TranslateRow {
    BriskenState state;
    QString const& objectName;
    std::string context;
    std::string const& text;
    std::string const& toolTip;
};

// Has to equal the context literal in the QT_TRANSLATE_NOOP calls above. The macro needs a literal
// there, so the two are kept in step by hand; if they differ, the lookup finds nothing and the
// English text appears. It also has to stay above the table, which copies it during
// initialization.
std::string const DEFAULT_CONTEXT = "Kelvor::Brisken::BriskenState::Default";

using R = Retranslatable;

// To add a control, define its object name and texts above and add a row here. A row for another
// state overrides the Default one for that state and may use its own context, which has to match
// the one its texts were marked with. State and name together should be unique, because the first
// match wins.
std::vector<TranslateRow> const g_translateTable = {
    {BriskenState::Default, R::BUTTON_ADD_ALBUM, DEFAULT_CONTEXT, Default_TEXT_BUTTON_ADD_ALBUM, EMPTY},
    {BriskenState::Default, R::BUTTON_ADD_PHOTO, DEFAULT_CONTEXT, Default_TEXT_BUTTON_ADD_PHOTO, EMPTY},
    {BriskenState::Default, R::BUTTON_APPLY, DEFAULT_CONTEXT, Default_TEXT_BUTTON_APPLY, EMPTY},
    {BriskenState::Default, R::BUTTON_BACK, DEFAULT_CONTEXT, Default_TEXT_BUTTON_BACK, EMPTY},
    {BriskenState::Default, R::BUTTON_CANCEL, DEFAULT_CONTEXT, Default_TEXT_BUTTON_CANCEL, EMPTY},
    {BriskenState::Default, R::BUTTON_CREATE_ALBUM, DEFAULT_CONTEXT, Default_TEXT_BUTTON_CREATE_ALBUM, EMPTY},
    {BriskenState::Default, R::BUTTON_LOAD_PHOTO, DEFAULT_CONTEXT, Default_TEXT_BUTTON_LOAD_PHOTO, EMPTY},
    {BriskenState::Default, R::LABEL_SELECT_ALBUM_IN_TAG, DEFAULT_CONTEXT, Default_TEXT_LABEL_SELECT_ALBUM_IN_TAG,
     EMPTY},
    {BriskenState::Default, R::LABEL_SELECT_PHOTO_IN_ALBUM, DEFAULT_CONTEXT, Default_TEXT_LABEL_SELECT_PHOTO_IN_ALBUM,
     EMPTY},
    {BriskenState::Default, R::LABEL_SELECT_PHOTO_IN_TAG, DEFAULT_CONTEXT, Default_TEXT_LABEL_SELECT_PHOTO_IN_TAG,
     EMPTY},
    {BriskenState::Default, R::BUTTON_ADD_TO_ALBUM, DEFAULT_CONTEXT, Default_TEXT_BUTTON_ADD_TO_ALBUM,
     Default_TOOLTIP_BUTTON_ADD_TO_ALBUM},
    {BriskenState::Default, R::BUTTON_CLUSTERIZE, DEFAULT_CONTEXT, Default_TEXT_BUTTON_CLUSTERIZE,
     Default_TOOLTIP_BUTTON_CLUSTERIZE},
    {BriskenState::Default, R::BUTTON_CROP, DEFAULT_CONTEXT, Default_TEXT_BUTTON_CROP, Default_TOOLTIP_BUTTON_CROP},
    {BriskenState::Default, R::BUTTON_DELETE, DEFAULT_CONTEXT, Default_TEXT_BUTTON_DELETE,
     Default_TOOLTIP_BUTTON_DELETE},
    {BriskenState::Default, R::BUTTON_DELETE_DUPLICATE, DEFAULT_CONTEXT, Default_TEXT_BUTTON_DELETE_DUPLICATE,
     Default_TOOLTIP_BUTTON_DELETE_DUPLICATE},
    {BriskenState::Default, R::BUTTON_DELETE_PERMANENTLY, DEFAULT_CONTEXT, Default_TEXT_BUTTON_DELETE_PERMANENTLY,
     Default_TOOLTIP_BUTTON_DELETE_PERMANENTLY},
    {BriskenState::Default, R::BUTTON_DELETE_PERMANENTLY_SINGLE, DEFAULT_CONTEXT,
     Default_TEXT_BUTTON_DELETE_PERMANENTLY_SINGLE, Default_TOOLTIP_BUTTON_DELETE_PERMANENTLY_SINGLE},
    {BriskenState::Default, R::BUTTON_EXPORT, DEFAULT_CONTEXT, Default_TEXT_BUTTON_EXPORT,
     Default_TOOLTIP_BUTTON_EXPORT},
    {BriskenState::Default, R::BUTTON_FAVOURITE, DEFAULT_CONTEXT, Default_TEXT_BUTTON_FAVOURITE,
     Default_TOOLTIP_BUTTON_FAVOURITE},
    {BriskenState::Default, R::BUTTON_OPEN_WITH_MARBLEO, DEFAULT_CONTEXT, Default_TEXT_BUTTON_OPEN_WITH_MARBLEO,
     Default_TOOLTIP_BUTTON_OPEN_WITH_MARBLEO},
    {BriskenState::Default, R::BUTTON_RENAME, DEFAULT_CONTEXT, Default_TEXT_BUTTON_RENAME,
     Default_TOOLTIP_BUTTON_RENAME},
    {BriskenState::Default, R::BUTTON_RESTORE, DEFAULT_CONTEXT, Default_TEXT_BUTTON_RESTORE,
     Default_TOOLTIP_BUTTON_RESTORE},
    {BriskenState::Default, R::BUTTON_RESTORE_SINGLE, DEFAULT_CONTEXT, Default_TEXT_BUTTON_RESTORE_SINGLE,
     Default_TOOLTIP_BUTTON_RESTORE_SINGLE},
    {BriskenState::Default, R::BUTTON_TAG, DEFAULT_CONTEXT, Default_TEXT_BUTTON_TAG, Default_TOOLTIP_BUTTON_TAG},
};

// Linear search, which is cheap enough for a table of this size. The returned pointer refers to
// the constant table and stays valid while the program runs.
TranslateRow const* FindImpl(BriskenState state, QString const& objectName)
{
    for (auto const& row : g_translateTable) {
        if (row.state == state && row.objectName == objectName)
            return &row;
    }
    return nullptr;
}

// The state's own row wins, and Default serves as the fallback. For instance, btnCancel in a state
// without a row of its own misses in the first search and gets the Default text "Cancel". The
// fallback replaces the whole row, so an overriding row with an empty tool tip does not inherit
// the Default tip.
TranslateRow const* FindRow(BriskenState state, QString const& objectName)
{
    if (auto const* row = FindImpl(state, objectName))
        return row;
    return FindImpl(BriskenState::Default, objectName);
}

// No disambiguation comment is passed, and -1 means the text has no plural forms. If no
// translation is installed for the text, Qt returns the source text itself, so the English wording
// appears.
QString TranslateInRow(TranslateRow const& row, std::string const& text)
{
    return QCoreApplication::translate(row.context.c_str(), text.c_str(), nullptr, -1);
}

// A template because setText belongs to QAbstractButton and QLabel separately and not to their
// common base QWidget.
template <typename Widget>
void SetTexts(QList<Widget*> const& widgets, BriskenState state, std::set<QWidget*>& handled)
{
    for (auto* widget : widgets) {
        // Recorded before the lookup, so a button or label without a row is not searched for again
        // in the last pass of Retranslate.
        handled.insert(widget);
        auto const* row = FindRow(state, widget->objectName());
        if (!row)
            continue;
        // An empty entry means hands off, not clear: a caption or tool tip set elsewhere survives
        // retranslation.
        if (!row->text.empty())
            widget->setText(TranslateInRow(*row, row->text));
        if (!row->toolTip.empty())
            widget->setToolTip(TranslateInRow(*row, row->toolTip));
    }
}

} // namespace

// Does no translation, since the children do not exist yet at this point. Whoever fills the widget
// calls Retranslate afterwards, as PanelBuilder::Create does. The state is fixed for the widget's
// lifetime.
Retranslatable::Retranslatable(BriskenState state, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_state(state)
{}

Retranslatable::~Retranslatable() = default;

// findChildren descends through all levels, so controls inside nested widgets are translated too,
// using this widget's state. It can be repeated at will: the source texts come from the table and
// not from what the widgets currently show.
void Retranslatable::Retranslate()
{
    std::set<QWidget*> handled;
    SetTexts(findChildren<QAbstractButton*>(), m_state, handled);
    SetTexts(findChildren<QLabel*>(), m_state, handled);
    // What is left are widgets with no common setText, such as containers or combo boxes. A row's
    // text is ignored for them, and just the tool tip is applied.
    for (auto* widget : findChildren<QWidget*>()) {
        if (handled.count(widget))
            continue;
        auto const* row = FindRow(m_state, widget->objectName());
        if (row && !row->toolTip.empty())
            widget->setToolTip(TranslateInRow(*row, row->toolTip));
    }
}

// Bypasses the table and its context: the text is looked up by GroupTitles, so it should be one of
// the texts known there, such as NO_CAMERA_INFO or SIMILAR_PHOTO.
QString Retranslatable::Translate(std::string const& text)
{
    return GroupTitles::Translate(text.c_str());
}

void Retranslatable::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends LanguageChange to widgets when a translator is installed or removed, so panels
    // already on screen switch language without being rebuilt.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

} // namespace Kelvor::Brisken
