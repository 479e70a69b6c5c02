#include "BriskenUI/UI/Labels/LabelWithCount.h"

#include "BriskenUtil/Util/DateCountStrings.h"

#include <QEvent>

namespace Kelvor::Brisken {

LabelWithCount::LabelWithCount(QString const& emptyText, QString const& countText, int count, QWidget* parent)
    : QLabel(parent), m_emptyText(emptyText), m_countText(countText), m_count(count)
{
    UpdateText();
}

void LabelWithCount::UpdateCount(int count)
{
    m_count = count;
    UpdateText();
}

void LabelWithCount::SetCountedEntityName(std::pair<QString, QString> const& name)
{
    m_countedEntityName = name;
}

void LabelWithCount::UpdateText()
{
    if (m_count == 0) {
        setText(tr(qUtf8Printable(m_emptyText)));
        return;
    }
    QString const word = Util::GetCountString(m_countedEntityName.first.toStdString(),
                                              m_countedEntityName.second.toStdString(), m_count);
    setText(tr(qUtf8Printable(m_countText)).arg(m_count).arg(word));
}

void LabelWithCount::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
}

} // namespace Kelvor::Brisken
