#pragma once

#include "engine/resources/sprite.h"
#include "engine/scene/scene_object.h"

#include <QHash>
#include <QString>

#include <optional>

namespace engine {

/// What is packaged with the program, by path. A path has no file ending: "Images/Sprites/Cities/34".
/// Each look-up gives nothing (an empty value) for a path that has nothing of that kind.
class Resources {
public:
    void AddTemplate(const QString& path, Template build);
    /// For a picture that is made by code rather than read from assets/.
    void AddSprite(const QString& path, Sprite sprite);

    Template FindTemplate(const QString& path) const;
    /// A ".png", ".jpg" or ".svg" of assets/, or an added sprite.
    Sprite LoadSprite(const QString& path);
    /// A ".txt" or ".json" of assets/.
    std::optional<QString> LoadText(const QString& path) const;

    /// Lets go of the loaded sprites that nothing else refers to.
    void UnloadUnused();

private:
    QHash<QString, Template> _templates;
    QHash<QString, Sprite> _added;
    QHash<QString, Sprite> _loaded;
};

} // namespace engine
