#pragma once

#include "engine/resources/asset_files.h"
#include "engine/resources/sprite.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace engine {

/// A file of assets made by `rcc --binary`. Its assets are named like resources, without file endings.
class AssetBundle {
public:
    /// Null when the file is missing or damaged.
    static std::shared_ptr<AssetBundle> Open(const QString& file);

    Sprite LoadSprite(const QString& name) const { return ReadSpriteAsset(name, _Reader()); }
    std::optional<QString> LoadText(const QString& name) const { return ReadTextAsset(name, _Reader()); }

private:
    AssetReader _Reader() const;

    QHash<QString, QByteArray> _files;
};

} // namespace engine
