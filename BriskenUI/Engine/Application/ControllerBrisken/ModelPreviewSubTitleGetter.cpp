/*
 * Builds the heading for a grid position from the model alone. The sort type decides whether there
 * is a heading, the first tile row at or below the position supplies a sample item, and that
 * item's first record is turned into text. Settings of the whole model, such as the sort command
 * and the new-photo flag, are read with an invalid index, so the model has to answer those roles
 * without a row.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ModelPreviewSubTitleGetter.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"

#include "BriskenUI/Model/GroupTitles.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/Model/SortCommand.h"

#include "BriskenInt/DataModel.h"

#include "AmbrelInt/FormatHelper.h"

#include "Quolm/Application.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QLocale>

namespace Kelvor::Brisken {
namespace {

// Translations are looked up under this exact string, which names the controller class, so
// changing it would lose the translated texts.
char const* const CONTEXT = "Kelvor::Brisken::ControllerBrisken";

// Keep in step with TextFor: a type listed only here yields an empty text, and one handled only
// there is never reached.
bool HasSubTitle(int sortType)
{
    switch (sortType) {
    case SortCommand::SortDateTaken:
    case SortCommand::SortDateImported:
    case SortCommand::SortLocation:
    case SortCommand::SortDateCreated:
    case SortCommand::SortFirstName:
    case SortCommand::SortFormat:
    case SortCommand::SortPath:
    case SortCommand::SortCameraModel:
        return true;
    default:
        return false;
    }
}

bool IsAlbumList(int sortType)
{
    return sortType == SortCommand::SortDateCreated || sortType == SortCommand::SortFirstName;
}

// The first row of tiles at or below `row`; -1 when the model ends first.
int FirstTileRow(int row, QAbstractListModel const& model)
{
    // The search includes `row` itself: with another kind of item at 4 and tiles at 5, both 4 and
    // 5 give 5.
    for (int current = row; current < model.rowCount(); ++current) {
        auto const type = model.data(model.index(current), RoleItemType).value<IItemModelPreview::Type>();
        if (type == IItemModelPreview::Row)
            return current;
    }
    return -1;
}

QString MonthAndYear(QDateTime const& date)
{
    QLocale const locale(QString::fromStdString(App::Application::GetLookAndFeel()->locale()));
    // The standalone form is the month name as used without a day, which differs from the in-date
    // form in some languages. In English, 5 March 2021 gives "March 2021".
    QString text =
        locale.standaloneMonthName(date.date().month(), QLocale::LongFormat) + locale.toString(date.date(), " yyyy");
    // An invalid date leaves the text empty, and there is then no first character to change. Some
    // locales write month names in lower case, hence the capital.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString LocationText(DataModel const& record)
{
    // Without a place the country is left out too, and only the month remains; otherwise the
    // result reads like "Italy, Rome. March 2021".
    if (record.geo.place.isEmpty())
        return MonthAndYear(record.date_time);
    return QCoreApplication::translate(CONTEXT, "%1, %2. %3")
        .arg(record.geo.country, record.geo.place, MonthAndYear(record.date_time));
}

QString FormatText(DataModel const& record)
{
    std::string const extension = record.path.extension().utf8string();
    std::string const name = Ambrel::FormatHelper::GetFormatDescriptionForExtension(extension, true).name;
    // An empty name means there is no description, so the extension stands in without its dot:
    // ".abc" becomes "ABC".
    if (!name.empty())
        return QString::fromStdString(name);
    // As the grid's own group titles do for a format the helper does not know.
    return QString::fromStdString(extension).remove(QLatin1Char('.')).toUpper();
}

QString AlbumListText(QAbstractListModel& model, DataModel const& record)
{
    // setData serves as a question here: the id goes in as the value and the returned bool picks
    // the heading. This is why the model is passed as non-const down to this point.
    if (model.setData({}, record.id, RoleIsNewAlbum))
        return QCoreApplication::translate(CONTEXT, "New Albums");
    return QCoreApplication::translate(CONTEXT, "All Albums");
}

QString CameraText(QAbstractListModel const& model, int row)
{
    // The camera comes from the model's row, not from the record, so `row` must be the tile row
    // already found.
    QString const camera = model.data(model.index(row), RoleCameraModel).toString();
    if (!camera.isEmpty())
        return camera;
    return GroupTitles::Translate(GroupTitles::NO_CAMERA_INFO);
}

QString TextFor(int sortType, QAbstractListModel& model, int row, DataModel const& record)
{
    switch (sortType) {
    case SortCommand::SortDateTaken:
        return MonthAndYear(record.date_time);
    case SortCommand::SortDateImported:
        return MonthAndYear(record.import_time);
    case SortCommand::SortLocation:
        return LocationText(record);
    case SortCommand::SortDateCreated:
    case SortCommand::SortFirstName:
        return AlbumListText(model, record);
    case SortCommand::SortFormat:
        return FormatText(record);
    case SortCommand::SortPath:
        return QString::fromStdString(record.path.parent_path().utf8string());
    case SortCommand::SortCameraModel:
        return CameraText(model, row);
    default:
        return {};
    }
}

} // namespace

QString GetModelPreviewSubTitle(int row, QAbstractListModel* model)
{
    if (row < 0 || !model)
        return {};
    int const sortType = model->data({}, RoleSortCommand).value<SortCommand>().sortType;
    if (!HasSubTitle(sortType))
        return {};
    int const tileRow = FirstTileRow(row, *model);
    if (tileRow < 0)
        return {};
    auto const* item = model->data(model->index(tileRow), RoleItemRow).value<IItemModelRow*>();
    if (!item || item->GetCount() == 0)
        return {};
    // With the new-photo flag on, group 0 gets this heading whatever the sort type's own text
    // would be. Album lists are excluded because they choose their own new or all heading.
    if (!IsAlbumList(sortType) && model->data({}, RoleShowNew).toBool() && item->GetGroupIndex() == 0)
        return QCoreApplication::translate(CONTEXT, "New photos");
    // The count check above ensures that record 0 exists.
    return TextFor(sortType, *model, tileRow, item->GetData(0));
}

QString ControllerBrisken::GetModelPreviewSubTitle(int row) const
{
    // The qualifier selects the free function; the bare name would find this member instead. A
    // missing preview model, or one of another type, becomes null here and gives an empty text.
    return Brisken::GetModelPreviewSubTitle(row, qobject_cast<QAbstractListModel*>(m_impl->previewModel.data()));
}

} // namespace Kelvor::Brisken
