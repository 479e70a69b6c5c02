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

// Measured from the maximum width, not the present one: a label laid out at its own size hint would
// otherwise shorten its next name to the width of the last. The frame and padding take their share.
int ElidedLabelWithExtention::Width() const
{
    return Room() - QFontMetrics(font()).horizontalAdvance(m_extension);
}

int ElidedLabelWithExtention::Room() const
{
    int const frameAndPadding = width() - contentsRect().width();
    return maximumWidth() - frameAndPadding;
}

void ElidedLabelWithExtention::PrepareViewText(QString& text)
{
    // A name with no room left for any of it is shown as an ellipsis, not as its bare extension.
    if (text.isEmpty() && !ElidedLabel::GetOriginText().isEmpty())
        text = ELLIPSIS;
    if (text.endsWith(ELLIPSIS, Qt::CaseSensitive))
        text += m_extension.mid(1);
    else
        text += m_extension;
}

} // namespace Kelvor::Brisken
