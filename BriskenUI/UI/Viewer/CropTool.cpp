/*
 * Runs crop mode between a visible button, a hidden button bound to the workspace's paint tool,
 * and the Cancel and Apply panel. A click on the visible button is checked for a writable photo
 * before it is passed to the hidden one, whose toggled signal shows the panel, starts the key
 * filter and records the photo size. Cancel, Apply, Enter and unchecking the button leave through
 * LeaveCropMode(), which activates the empty tool. The crop itself is only announced here, by
 * applyCrop() through the objects connector.
 */
#include "BriskenUI/UI/Viewer/CropTool.h"

#include "BriskenUI/UI/Panels/PanelBuilder.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"
#include "BriskenUI/UI/Viewer/DrawingToolCrop.h"
#include "BriskenUI/UI/Viewer/UneditablePhotoNotice.h"

#include "BriskenUtil/Util/CheckSaveAvailable.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IWorkspaceController.h"
#include "SorventUtil/PaintTools.h"

#include "Velmora/ioPath.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>

namespace Kelvor::Brisken {

CropTool* CropTool::Create(std::weak_ptr<Sorvent::IPaintToolsRegistrator> registrator,
                           std::weak_ptr<Sorvent::IPaintTool> paintTool, QObject* parent)
{
    return new CropTool(std::move(registrator), std::move(paintTool), parent);
}

CropTool::CropTool(std::weak_ptr<Sorvent::IPaintToolsRegistrator> registrator,
                   std::weak_ptr<Sorvent::IPaintTool> paintTool, QObject* parent)
    : QObject(parent), ToolWidget(TOOL_ID, std::move(paintTool))
{
    // An expired registrator skips the tool registration only; the signal connections below are
    // made in either case.
    if (auto live = registrator.lock()) {
        Sorvent::IPaintToolsRegistrator::PaintMode mode;
        mode.toolId = TOOL_ID;
        mode.drawingTool = &DrawingToolCrop::Create;
        live->RegisterPaintTool(Sorvent::PaintTools::CROP, mode, false);
    }
    using Util::ObjectsConnector;
    namespace Id = Sorvent::SorventCropBase::IObjectsConnectorID;
    ObjectsConnector::registerEmitter(Id::CROP_APPLY, this, SIGNAL(applyCrop()), false);
    ObjectsConnector::registerEmitter(Id::CROP_AREA_CHANGED, this, SIGNAL(cropAreaChanged(const QRect&)), false);
    ObjectsConnector::registerReceiver(Id::CROP_AREA_CHANGED, this, SLOT(OnCropAreaChanged(const QRect&)), false);
}

CropTool::~CropTool()
{
    // The controller was given a plain pointer to this object, so it has to be withdrawn before
    // the object goes.
    if (auto controller = GetWorkspaceController(false))
        controller->UnregisterDrawerEventHandler(this);
}

QToolButton* CropTool::GetToolButton(QString const& objectName)
{
    auto* visible = new QToolButton;
    visible->setCheckable(true);
    // The paint tool is bound to a hidden child, so that a click on the visible button can still
    // be refused before the tool hears of it. As a child, it is deleted together with the visible
    // button.
    auto* bound = new QToolButton(visible);
    bound->hide();
    if (auto tool = GetPaintTool())
        tool->BindToolButton(QPointer<QAbstractButton>(bound), Sorvent::PaintTools::CROP);
    if (!objectName.isEmpty())
        visible->setObjectName(objectName);
    connect(visible, &QToolButton::clicked, this,
            [this, visible, bound](bool checked) { OnVisibleButtonClicked(visible, bound, checked); });
    // Queued, so the handler runs from the event loop and not inside the paint tool's own
    // switching.
    connect(
        bound, &QAbstractButton::toggled, this, [this, visible](bool on) { OnCropModeToggled(visible, on); },
        Qt::QueuedConnection);
    return visible;
}

QWidget* CropTool::GetToolPanel()
{
    // The guarded pointer turns null when the panel's owner deletes it, and the next call then
    // builds a new panel.
    if (m_panel)
        return m_panel;
    auto builder = PanelBuilder::CreateBuilder(QStringLiteral("cropPanelWidget"), QMargins(12, 0, 12, 0), 6);
    builder->AddControl(ControlType::ToolButton,
                        IControlPanelBuilder::Initializer(Retranslatable::BUTTON_CANCEL, QString(),
                                                          {"styleTag", "blackButtonOnblackPanel"},
                                                          [this] { LeaveCropMode(); }));
    builder->AddControl(ControlType::ToolButton,
                        IControlPanelBuilder::Initializer(Retranslatable::BUTTON_APPLY, QString(),
                                                          {"styleTag", "greenButtonOnBlackView"}, [this] {
                                                              // Announced first, while the crop tool is still the
                                                              // active one; leaving crop mode comes after.
                                                              emit applyCrop();
                                                              LeaveCropMode();
                                                          }));
    m_panel = builder->Create();
    m_panel->hide();
    m_apply = m_panel->findChild<QAbstractButton*>(Retranslatable::BUTTON_APPLY);
    return m_panel;
}

void CropTool::SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller)
{
    // The old controller has to be fetched before the base class stores the new one, or this
    // object would stay registered with the old one.
    if (auto previous = GetWorkspaceController(false))
        previous->UnregisterDrawerEventHandler(this);
    IWorkspaceUser::SetWorkspaceController(controller);
    if (auto live = controller.lock())
        live->RegisterDrawerEventHandler(this);
}

void CropTool::OnCropAreaChanged(const QRect& area)
{
    // Only the size counts, not the position. With a 4000 × 3000 reference, an area of 4000 × 3000
    // disables Apply and one of 3999 × 3000 enables it.
    if (m_apply)
        m_apply->setEnabled(area.width() != m_referenceWidth || area.height() != m_referenceHeight);
}

void CropTool::HandleFrameInternal(DrawerEventFrame const&)
{
    if (!m_panel || !m_panel->isVisible())
        return;
    QSize const size = CurrentSize();
    // A new frame while the panel is open resets the area to the whole photo. Apply is disabled
    // after the signal, because OnCropAreaChanged() compares with the size recorded on entry and
    // might enable it.
    emit cropAreaChanged(QRect(0, 0, size.width(), size.height()));
    if (m_apply)
        m_apply->setEnabled(false);
}

bool CropTool::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        int const key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter leaves crop mode even when there is nothing to apply. The event is not
            // consumed, so the view still receives it.
            if (m_apply && m_apply->isEnabled())
                emit applyCrop();
            LeaveCropMode();
        }
    }
    return QObject::eventFilter(watched, event);
}

// Crop mode needs a photo that may be written back; the check tells the user why not.
void CropTool::OnVisibleButtonClicked(QToolButton* visible, QAbstractButton* bound, bool checked)
{
    // Qt has already flipped the button when clicked() arrives, so each refusal below must uncheck
    // it again. setChecked() does not emit clicked(), so this handler is not re-entered.
    if (!checked) {
        LeaveCropMode();
        return;
    }
    auto controller = GetWorkspaceController(false);
    if (!controller || controller->GetFileName().isEmpty()) {
        visible->setChecked(false);
        if (!m_unreadable.isEmpty())
            TellPhotoCannotBeEdited(m_unreadable);
        return;
    }
    auto const items = DataModel::FromPath({FromQString(controller->GetFileName())});
    if (!Util::CheckSaveAvailableDialog(items, Util::FolderWritable | Util::FileWritable)) {
        visible->setChecked(false);
        return;
    }
    bound->click();
}

void CropTool::OnCropModeToggled(QToolButton* visible, bool on)
{
    if (m_panel)
        m_panel->setVisible(on);
    // Brings the visible button in line when the mode was changed by something other than a click
    // on it, such as Enter or Cancel.
    visible->setChecked(on);
    QWidget* view = FirstView();
    if (!on) {
        if (view)
            view->removeEventFilter(this);
        return;
    }
    if (view)
        view->installEventFilter(this);
    // The size on entry is the reference for "nothing cropped yet", hence Apply starts disabled.
    QSize const size = CurrentSize();
    m_referenceWidth = size.width();
    m_referenceHeight = size.height();
    if (m_apply)
        m_apply->setEnabled(false);
}

void CropTool::LeaveCropMode()
{
    if (auto tool = GetPaintTool())
        tool->ActivatePaintTool(Sorvent::PaintTools::EMPTY);
}

QWidget* CropTool::FirstView() const
{
    auto controller = GetWorkspaceController(false);
    if (!controller || !controller->GetScene() || controller->GetScene()->views().isEmpty())
        return nullptr;
    return controller->GetScene()->views().first();
}

QSize CropTool::CurrentSize() const
{
    auto controller = GetWorkspaceController(false);
    auto drawer = controller ? controller->GetDrawer() : SP<Crestal::ICrestalDrawer>();
    // The default QSize is -1 × -1, not 0 × 0, so without a drawer the recorded reference matches
    // no real area.
    if (!drawer)
        return {};
    auto const info = drawer->GetFrameInfo(-1);
    return QSize(static_cast<int>(info.width), static_cast<int>(info.height));
}

} // namespace Kelvor::Brisken
