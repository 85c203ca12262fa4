#pragma once

#include <QByteArrayView>

#include <array>
#include <cstdint>

namespace codec {

/// The reflected CRC-32 of zlib and IEEE 802.3.
class Crc32 {
public:
    Crc32();

    std::uint32_t Get(QByteArrayView byteStream) const;

private:
    static constexpr std::uint32_t s_generator = 0xEDB88320;
    std::array<std::uint32_t, 256> m_checksumTable{};
};

} // namespace codec
