#pragma once

#include "engine/resources/sprite.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace engine {

/// Gives the bytes of a file, if there is one of that name.
using AssetReader = std::function<std::optional<QByteArray>(const QString& file)>;

// An asset's name is that of its file, less the ending.
Sprite ReadSpriteAsset(const QString& name, const AssetReader& read);
std::optional<QString> ReadTextAsset(const QString& name, const AssetReader& read);

} // namespace engine
