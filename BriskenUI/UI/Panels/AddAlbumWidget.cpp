#include "BriskenUI/UI/Panels/AddAlbumWidget.h"

#include "ui_AddAlbumWidget.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

namespace Kelvor::Brisken {

AddAlbumWidget::AddAlbumWidget(QWidget* parent) : QFrame(parent), m_form(std::make_unique<Ui_AddAlbumWidget>())
{
    m_form->setupUi(this);
    m_form->inputFrame->Setup("Add first Album", "Create album", "Cancel");
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES, this,
                                            SIGNAL(checkAlbumName(bool&, const std::vector<QString>&, const QPoint&)),
                                            false);
    connect(m_form->inputFrame, &InputNameWidget::okButtonClicked, this, &AddAlbumWidget::OnOkClicked);
    connect(m_form->inputFrame, &InputNameWidget::cancelButtonClicked, this, &AddAlbumWidget::cancelCreateAlbum);
}

AddAlbumWidget::~AddAlbumWidget() = default;

// The controller answers before the emit returns and shows its own balloon for a taken name.
void AddAlbumWidget::OnOkClicked(QString const& name)
{
    bool exists = false;
    emit checkAlbumName(exists, {name}, m_form->inputFrame->GetToolTipPosition());
    if (!exists)
        emit createAlbum(name);
}

} // namespace Kelvor::Brisken
