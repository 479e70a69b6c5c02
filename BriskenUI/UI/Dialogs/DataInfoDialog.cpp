/*
 * Fills a dialog with the properties of one photo when it is constructed, and changes nothing in
 * the photo. Whether the file exists is checked once, and that answer decides if the editing date
 * and image size are read from disk or shown as unavailable. Name, folder, creation date, place
 * and file size come from the given record, so they appear even when the file is gone.
 */
#include "BriskenUI/UI/Dialogs/DataInfoDialog.h"

#include "ui_DataInfoDialog.h"

#include "BriskenUI/UI/Labels/FileSizeText.h"

#include "BriskenUtil/Util/PhotoMetadata.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QToolButton>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

// These texts are only marked here; tr() translates them when a dialog is built, so the language
// in force at that time is used.
char const* const WINDOW_TITLE_TEXT = QT_TR_NOOP("Photo Properties %1");
char const* const LABEL_PHOTO_NAME_TEXT = QT_TR_NOOP("File name");
char const* const FILE_PATH_TEXT = QT_TR_NOOP("File path");
char const* const CREATION_DATE_TEXT = QT_TR_NOOP("Creation date");
char const* const EDITING_DATE_TEXT = QT_TR_NOOP("Editing Date");
char const* const GEOLOCATION_TEXT = QT_TR_NOOP("Geolocation");
char const* const FILE_SIZE_TEXT = QT_TR_NOOP("File size");
char const* const IMAGE_SIZE_TEXT = QT_TR_NOOP("Image size");
char const* const PIXEL_TEXT = QT_TR_NOOP("pixels");
char const* const UNAVAILABLE = QT_TR_NOOP("Unavailable");
QString const DATE_TIME_STR = QStringLiteral("%1");
// A frame of 4000 by 3000 becomes "4000 × 3000 pixels", the last word being translated.
QString const IMAGE_SIZE_STR = QStringLiteral("%1 \u00D7 %2 %3");

// Follows the system's locale, not the language of the interface. An invalid date gives an empty
// text.
QString ShortDateTime(QDateTime const& dateTime)
{
    return DATE_TIME_STR.arg(QLocale::system().toString(dateTime, QLocale::ShortFormat));
}

} // namespace

DataInfoDialog::DataInfoDialog(DataModel const& photo, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::DataInfoDialog>())
{
    m_ui->setupUi(this);
    // A value beside a spacer is as wide as its text where the box has room.
    m_ui->lblGeoLocation->SetSizedByWholeText(true);
    connect(m_ui->okButton, &QToolButton::clicked, this, &QDialog::accept);
    // The empty path is tested first, so the disk is asked only about a real path.
    bool const exists = !photo.path.empty() && photo.path.exists();
    FillNames(photo);
    FillDates(photo, exists);
    FillPlace(photo);
    FillSizes(photo, exists);
}

DataInfoDialog::~DataInfoDialog() = default;

void DataInfoDialog::FillNames(DataModel const& photo)
{
    QFileInfo const file(photo.path.toQString());
    setWindowTitle(tr(WINDOW_TITLE_TEXT).arg(file.fileName()));
    m_ui->lblPhotoNameText->setText(tr(LABEL_PHOTO_NAME_TEXT));
    m_ui->lblPhotoName->SetOriginText(file.fileName());
    m_ui->lblFilePathText->setText(tr(FILE_PATH_TEXT));
    // path() is the folder without the file name, here with the platform's own separators.
    m_ui->lblFilePath->SetOriginText(QDir::toNativeSeparators(file.path()));
}

void DataInfoDialog::FillDates(DataModel const& photo, bool exists)
{
    m_ui->lblCreationDateText->setText(tr(CREATION_DATE_TEXT));
    m_ui->lblCreationDate->SetOriginText(ShortDateTime(photo.date_time));
    m_ui->lblEditingDateText->setText(tr(EDITING_DATE_TEXT));
    if (!exists) {
        m_ui->lblEditingDate->SetOriginText(tr(UNAVAILABLE));
        return;
    }
    QDateTime modified = QFileInfo(photo.path.toQString()).lastModified();
    // Cuts the time to whole seconds: 10:20:30.456 becomes 10:20:30.
    modified.setTime(QTime(modified.time().hour(), modified.time().minute(), modified.time().second()));
    m_ui->lblEditingDate->SetOriginText(ShortDateTime(modified));
}

void DataInfoDialog::FillPlace(DataModel const& photo)
{
    m_ui->lblGeoLocationText->setText(tr(GEOLOCATION_TEXT));
    m_ui->lblGeoLocation->SetOriginText(photo.geo.place);
    // An id of 0 means that the photo has no place; caption, icon and value are then hidden
    // together, so no lone caption remains.
    bool const hasPlace = photo.geo.geo_id != 0;
    m_ui->lblGeoLocationText->setVisible(hasPlace);
    m_ui->lblGeoImage->setVisible(hasPlace);
    m_ui->lblGeoLocation->setVisible(hasPlace);
}

void DataInfoDialog::FillSizes(DataModel const& photo, bool exists)
{
    m_ui->lblFileSizeText->setText(tr(FILE_SIZE_TEXT));
    m_ui->lblFileSize->SetOriginText(
        Util::FormatFileSize(photo.file_size, 1, Util::SizeUnit::Short, Util::KiloSize::Decimal));
    m_ui->lblImageSizeText->setText(tr(IMAGE_SIZE_TEXT));
    if (!exists) {
        m_ui->lblImageSize->SetOriginText(tr(UNAVAILABLE));
        return;
    }
    // A file that exists may still be unreadable as an image. Catching the exception here keeps it
    // from leaving the constructor, so the dialog opens with the other values intact.
    try {
        auto const info = Util::GetFrameInfo(photo.path);
        m_ui->lblImageSize->SetOriginText(IMAGE_SIZE_STR.arg(info.width).arg(info.height).arg(tr(PIXEL_TEXT)));
    } catch (std::exception const& e) {
        LOG(WARNING) << "No frame information for " << photo.path.utf8string() << ": " << e.what();
        m_ui->lblImageSize->SetOriginText(tr(UNAVAILABLE));
    }
}

} // namespace Kelvor::Brisken
