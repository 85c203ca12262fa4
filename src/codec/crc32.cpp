#include "codec/crc32.h"

namespace codec {

Crc32::Crc32() {
    for (std::uint32_t byte = 0; byte < m_checksumTable.size(); ++byte) {
        std::uint32_t entry = byte;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry & 1) != 0 ? (entry >> 1) ^ s_generator : entry >> 1;
        m_checksumTable[byte] = entry;
    }
}

std::uint32_t Crc32::Get(QByteArrayView byteStream) const {
    std::uint32_t checksum = 0xFFFFFFFF;
    for (const char byte : byteStream)
        checksum = m_checksumTable[(checksum ^ std::uint8_t(byte)) & 0xFF] ^ (checksum >> 8);
    return ~checksum;
}

} // namespace codec
