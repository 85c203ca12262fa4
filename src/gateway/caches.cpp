#include "gateway/caches.h"

#include "codec/crc32.h"

namespace {

/// A sprite reads only the header, which a file that was cut off still has.
bool HasPictureEnd(const QByteArray& bytes) {
    return bytes.lastIndexOf(bytes.startsWith("\x89PNG") ? "IEND" : "\xFF\xD9") >= 0;
}

} // namespace

std::shared_ptr<const WWW> WWW::Of(CacheType cacheType, const QByteArray& bytes) {
    if (cacheType == CacheType::TEXT)
        return bytes.isEmpty() ? nullptr : std::make_shared<WWW>(WWW{bytes});
    const engine::Sprite sprite = HasPictureEnd(bytes) ? engine::Sprite::FromBytes(bytes) : engine::Sprite();
    return sprite ? std::make_shared<WWW>(WWW{bytes, sprite}) : nullptr;
}

codec::Fields<Cache> Cache::StoredFields() {
    return {{"name", &Cache::name}, {"version", &Cache::version}, {"checksum", &Cache::checksum}};
}

QString Cache::ChecksumOf(const QByteArray& bytes) {
    static const codec::Crc32 Crc;
    return QString::number(Crc.Get(bytes), 16).toUpper();
}

codec::Fields<Caches> Caches::StoredFields() {
    return {{"all", &Caches::all}};
}
