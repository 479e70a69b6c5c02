/*
 * Shows an album's name, photo count and creation date, and lets the name be edited. The count is
 * requested in the constructor and filled in when it arrives. On OK a changed name is checked by
 * emitting a signal whose receiver writes its answer into a reference argument; the dialog closes
 * only if the name is free. It stores nothing itself: the caller reads the new name through
 * GetName.
 */
#include "BriskenUI/UI/Dialogs/AlbumInfoDialog.h"

#include "ui_AlbumInfoDialog.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequester.h"
#include "BriskenUI/UI/Widgets/CatalogueNameValidator.h"

#include "Oskelt/ObjectsConnector.h"
#include "Oskelt/WidgetStyle.h"

#include <QLocale>
#include <QPointer>
#include <QToolButton>

namespace Kelvor::Brisken {
namespace {

// Only marked for translation here; SetupTexts passes them to tr, so they follow the language in
// force when the dialog is built.
char const* const LABEL_ALBUM_NAME_TEXT = QT_TR_NOOP("Album name");
char const* const WINDOW_TITLE_TEXT = QT_TR_NOOP("Album Properties");
char const* const PHOTO_QUANTITY_TEXT = QT_TR_NOOP("Photos Quantity");
char const* const CREATION_DATE_TEXT = QT_TR_NOOP("Creation date");
QString const DATE_TIME_STR = QStringLiteral("%1");

} // namespace

AlbumInfoDialog::AlbumInfoDialog(DataModel const& album, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::AlbumInfoDialog>()), m_requester(std::make_unique<DataSourceRequester>()),
      m_name(album.name)
{
    m_ui->setupUi(this);
    SetupNameField(album);
    SetupTexts(album);
    m_ui->okButton->setFocus(Qt::OtherFocusReason);
    connect(m_ui->okButton, &QToolButton::clicked, this, &AlbumInfoDialog::OnOkClicked);
    connect(m_ui->cancelButton, &QToolButton::clicked, this, &QDialog::reject);
    // Connected after the name was filled in, so only later edits switch the button; an empty name
    // cannot be confirmed with it.
    connect(m_ui->lineEditAlbumName, &QLineEdit::textChanged, this,
            [this](QString const& text) { m_ui->okButton->setEnabled(!text.isEmpty()); });
    // The count can arrive after the label is gone; the guarded pointer then reads as null and the
    // answer is dropped.
    QPointer<ElidedLabel> quantity(m_ui->lblPhotosQuantity);
    m_requester->RegisterDataSourceRequestChidrenCount(album.id, [quantity](int count) {
        if (quantity)
            quantity->SetOriginText(QString::number(count));
    });
    Util::RemoveMacFocusBorder(m_ui->lineEditAlbumName);
    // Must be registered before OK is pressed, since the name check depends on a receiver being
    // connected to this signal.
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES, this,
                                            SIGNAL(checkAlbumName(bool&, const std::vector<QString>&, const QPoint&)),
                                            false);
}

AlbumInfoDialog::~AlbumInfoDialog() = default;

QString AlbumInfoDialog::GetName() const
{
    return m_ui->lineEditAlbumName->GetOriginalText();
}

void AlbumInfoDialog::OnOkClicked()
{
    QString const name = GetName();
    // An unchanged name skips the check, which could otherwise report the album's own name as
    // taken.
    if (name == m_name) {
        accept();
        return;
    }
    bool taken = false;
    auto* field = m_ui->lineEditAlbumName;
    // A point on the field's bottom edge, 200 pixels left of its right end: in a field 300 wide
    // and 24 high it is (100, 24), then mapped to the screen.
    QPoint const position = field->mapToGlobal(QPoint(field->width() - 200, field->height()));
    // The receiver has to run during the emit, because the answer is a local variable read right
    // after it. With no receiver it stays false and the name is accepted.
    emit checkAlbumName(taken, {name}, position);
    if (!taken) {
        accept();
        return;
    }
    // The dialog stays open with the cursor after the last character and nothing selected, so
    // typing extends the rejected name.
    field->setFocus(Qt::OtherFocusReason);
    field->end(false);
}

void AlbumInfoDialog::SetupNameField(DataModel const& album)
{
    auto* field = m_ui->lineEditAlbumName;
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->SetOriginalText(album.name);
    field->clearFocus();
    field->setValidator(CreateCatalogueNameValidator(field));
    field->setReadOnly(false);
}

void AlbumInfoDialog::SetupTexts(DataModel const& album)
{
    m_ui->lblAlbumNameText->setText(tr(LABEL_ALBUM_NAME_TEXT));
    setWindowTitle(tr(WINDOW_TITLE_TEXT) + ' ' + album.name);
    m_ui->lblPhotosQuantityText->setText(tr(PHOTO_QUANTITY_TEXT));
    // The form's text stays until the count arrives; the label redraws from its full text.
    m_ui->lblPhotosQuantity->SetOriginText(m_ui->lblPhotosQuantity->text());
    m_ui->lblCreationDateText->setText(tr(CREATION_DATE_TEXT));
    // The date follows the system's locale, not the language of the interface.
    m_ui->lblCreationDate->SetOriginText(
        DATE_TIME_STR.arg(QLocale::system().toString(album.date_time, QLocale::ShortFormat)));
}

} // namespace Kelvor::Brisken
