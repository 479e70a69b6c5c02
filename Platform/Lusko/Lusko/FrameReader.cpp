/*
 * Puts a length before each message and cuts a received byte stream back into messages, keeping
 * the bytes of an unfinished frame in the buffer between calls.
 */
#include "Lusko/FrameReader.h"

#include <QtEndian>

namespace Kelvor::App {

QByteArray FrameReader::Encode(QByteArray const& payload)
{
    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(payload.size()), frame.data());
    frame.append(payload);
    return frame;
}

FrameReader::Status FrameReader::Next(QByteArray& frame)
{
    if (m_buffer.size() < 4)
        return Status::NeedMore;
    quint32 const length = qFromBigEndian<quint32>(m_buffer.constData());
    if (length > MAX_FRAME_SIZE)
        return Status::TooLarge;
    // The buffer holds at least 4 bytes here, so the unsigned subtraction cannot wrap.
    if (static_cast<quint32>(m_buffer.size()) - 4 < length)
        return Status::NeedMore;
    frame = m_buffer.mid(4, static_cast<int>(length));
    m_buffer.remove(0, static_cast<int>(length) + 4);
    return Status::Frame;
}

} // namespace Kelvor::App
