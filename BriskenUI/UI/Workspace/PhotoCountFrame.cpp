/*
 * Shows a count label in the bottom right corner of its parent; UpdatePosition works from the
 * parent's current size, so it has to be called again after the parent is resized.
 */
#include "BriskenUI/UI/Workspace/PhotoCountFrame.h"

#include "BriskenUI/UI/Labels/LabelWithCount.h"

#include <QVBoxLayout>

namespace Kelvor::Brisken {

PhotoCountFrame::PhotoCountFrame(QWidget* parent)
    : QFrame(parent, Qt::WindowStaysOnTopHint), m_label(new LabelWithCount(QString(), "Selected: %1 %2", 0, this))
{
    // Mouse events pass through to the widgets beneath the frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label->setObjectName("countLabel");
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
}

void PhotoCountFrame::Show(std::pair<QString, QString> const& words, int count)
{
    if (m_label->GetCountedEntityName() != words)
        m_label->SetCountedEntityName(words);
    m_label->UpdateCount(count);
    // Fitting to the content first keeps EXTRA_WIDTH from adding up over repeated calls.
    adjustSize();
    resize(width() + EXTRA_WIDTH, height());
    show();
    UpdatePosition();
}

void PhotoCountFrame::UpdatePosition()
{
    QWidget const* area = parentWidget();
    if (!area)
        return;
    move(area->width() - width() - CORNER_GAP, area->height() - height() - CORNER_GAP);
}

} // namespace Kelvor::Brisken
