/*
 * Finds an asset by trying its name with one ending after another. The first file found decides
 * the result, so a damaged .png gives an empty sprite even beside a good .jpg.
 */
#include "engine/resources/asset_files.h"

namespace engine {

Sprite ReadSpriteAsset(const QString& name, const AssetReader& read) {
    for (const char* ending : {".png", ".jpg"})
        if (const auto bytes = read(name + ending))
            return Sprite::FromBytes(*bytes);
    const auto svg = read(name + ".svg");
    return svg ? Sprite::FromSvg(*svg) : Sprite();
}

std::optional<QString> ReadTextAsset(const QString& name, const AssetReader& read) {
    for (const char* ending : {".txt", ".json"})
        if (const auto bytes = read(name + ending))
            return QString::fromUtf8(*bytes);
    return std::nullopt;
}

} // namespace engine
