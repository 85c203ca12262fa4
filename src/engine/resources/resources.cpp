/*
 * Serves templates, sprites and texts by path, from what code added or from the packaged files.
 * Sprites read from files are kept for the next look-up until UnloadUnused drops them; texts are
 * read anew on each call.
 */
#include "engine/resources/resources.h"

#include "engine/resources/asset_files.h"
#include "platform/files.h"

namespace engine {

namespace {

std::optional<QByteArray> ReadPackaged(const QString& file) {
    return platform::ReadFile(":/" + file);
}

} // namespace

void Resources::AddTemplate(const QString& path, Template build) {
    _templates.emplace(path, std::move(build));
}

void Resources::AddSprite(const QString& path, Sprite sprite) {
    _added.emplace(path, std::move(sprite));
}

Template Resources::FindTemplate(const QString& path) const {
    return _templates.value(path);
}

Sprite Resources::LoadSprite(const QString& path) {
    // An added sprite hides a packaged one of the same path.
    if (Sprite known = _added.value(path, _loaded.value(path)))
        return known;
    Sprite sprite = ReadSpriteAsset(path, ReadPackaged);
    // A failed look-up is not remembered, so the next one searches the files again.
    if (sprite)
        _loaded.insert(path, sprite);
    return sprite;
}

std::optional<QString> Resources::LoadText(const QString& path) const {
    return ReadTextAsset(path, ReadPackaged);
}

void Resources::UnloadUnused() {
    // A count of one means that this table holds the last reference.
    _loaded.removeIf([](QHash<QString, Sprite>::iterator entry) { return entry->source().use_count() == 1; });
}

} // namespace engine
