#pragma once

#include <QByteArray>

#include <cstdint>

namespace Kelvor::App {

// Splits a byte stream into frames: a 4-byte big-endian length, then that many bytes of UTF-8 JSON.
class FrameReader {
public:
    static constexpr std::uint32_t MAX_FRAME_SIZE = 1024 * 1024;

    enum class Status { Frame, NeedMore, TooLarge };

    static QByteArray Encode(QByteArray const& payload);

    void Feed(QByteArray const& bytes) { m_buffer.append(bytes); }
    // Takes the next whole frame out of the buffer; TooLarge leaves the reader unusable.
    Status Next(QByteArray& frame);

private:
    QByteArray m_buffer;
};

} // namespace Kelvor::App
