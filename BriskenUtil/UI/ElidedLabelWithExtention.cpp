#include "BriskenUtil/UI/ElidedLabelWithExtention.h"

#include "Velmora/ioPath.h"

#include <QFontMetrics>

namespace Kelvor::Brisken {
namespace {

QChar const ELLIPSIS(0x2026);

} // namespace

ElidedLabelWithExtention::ElidedLabelWithExtention(QWidget* parent) : ElidedLabel(parent)
{}

void ElidedLabelWithExtention::SetOriginText(QString const& fileName)
{
    ioPath path = FromQString(fileName);
    m_extension = path.extension().toQString();
    path.replace_extension(ioPath());
    ElidedLabel::SetOriginText(path.toQString());
}

QString ElidedLabelWithExtention::GetOriginText() const
{
    return ElidedLabel::GetOriginText() + m_extension;
}

int ElidedLabelWithExtention::Width() const
{
    return maximumWidth() - QFontMetrics(font()).horizontalAdvance(m_extension);
}

void ElidedLabelWithExtention::PrepareViewText(QString& text)
{
    if (text.endsWith(ELLIPSIS, Qt::CaseSensitive))
        text += m_extension.mid(1);
    else
        text += m_extension;
}

} // namespace Kelvor::Brisken
