#include "SorventUtil/CompareButton.h"

#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IPaintTool.h"
#include "SorventUtil/IPaintToolsRegistrator.h"
#include "SorventUtil/PaintTools.h"

#include "Oskelt/ObjectsConnector.h"

#include <QPointer>

namespace Kelvor::Sorvent {

namespace {

// The side-by-side compare as a paint tool: on while active, announcing its start and end.
class SideBySideTool : public RefCounted<IDrawingTool> {
public:
    explicit SideBySideTool(std::function<void(bool)> announce) : m_announce(std::move(announce)) {}
    void Activate() override { m_announce(true); }
    void Deactivate() override { m_announce(false); }

private:
    std::function<void(bool)> m_announce;
};

} // namespace

CompareButton::CompareButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    Util::ObjectsConnector::registerEmitter(SorventInt::IObjectsConnectorID::COMPARE_IS_ACTIVE, this,
                                            SIGNAL(compareIsActive(bool, Sorvent::CompareType)), false);
}

CompareButton::~CompareButton()
{
    if (m_active)
        Announce(false);
}

void CompareButton::Initialize(CompareType type, IPaintTool* paintTool, IPaintToolsRegistrator* registrator,
                               bool checkable)
{
    m_type = type;
    if (type == CompareType::Overlay) {
        connect(this, &QToolButton::pressed, this, [this] { Announce(true); });
        connect(this, &QToolButton::released, this, [this] { Announce(false); });
        return;
    }
    setCheckable(checkable);
    if (!paintTool || !registrator)
        return;
    QPointer<CompareButton> self(this);
    IPaintToolsRegistrator::PaintMode mode;
    mode.drawingTool = [self](QGraphicsView&, SP<Crestal::ICrestalDrawer>) {
        return SP<IDrawingTool>(new SideBySideTool([self](bool on) {
            if (self)
                self->Announce(on);
        }));
    };
    registrator->RegisterPaintTool(PaintTools::ORIGINAL_SIDE_BY_SIDE, mode, false);
    paintTool->BindToolButton(this, PaintTools::ORIGINAL_SIDE_BY_SIDE);
}

void CompareButton::Announce(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit compareIsActive(active, m_type);
}

} // namespace Kelvor::Sorvent
