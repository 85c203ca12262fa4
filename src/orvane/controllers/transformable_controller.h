#pragma once

#include "orvane/controllers/transformable_data.h"
#include "orvane/dependent.h"

#include <vector>

namespace Kestrelworks::Orvane::Controllers {

/// An element that the layout tool can move, turn and scale. It keeps its layout in the data folder: the present one in
/// "<name>.json", the one that it had first in "<name>_Original.json". A damaged or missing file changes nothing.
class TransformableController final : public Dependent {
public:
    static constexpr int NextFreeLevel = -1;

    TransformableController();

    /// The tool's level on which it can be selected.
    int level = 0;
    /// Shown while it can be selected; a button on it selects.
    Ref<SceneObject> selector;
    /// Shown while it is selected; a button on it unselects.
    Ref<SceneObject> identifier;
    /// Scaling changes the rectangle's size rather than its scale.
    bool useSizeDelta = false;
    /// When set, it only takes the layout stored under this name, and then removes itself and its two parts.
    QString reference;
    /// A folder of the streaming assets, with shipped copies of the two files.
    QString streamingAssets;

    void OnAllowTransformChanged(int announcedLevel);

    // These do nothing while the tool is off.
    void Select();
    void Unselect();
    /// Goes back to the original layout.
    void Reset();
    void Translate(float x, float y, float z);
    void Rotate(float x, float y, float z);
    void Scale(float x, float y, float z);
    void Scale(float delta) { Scale(delta, delta, delta); }

    /// Makes the layout on screen a step that can be undone.
    void QuickSave();
    void Undo();
    void Redo();

    void Save();
    /// Takes the stored layout.
    void Set();

private:
    void _Reset() override;
    void _Wire();
    void _CopyShippedFiles() const;
    void _Retire();
    void _ShowParts(bool showSelector, bool showIdentifier);

    TransformableData _Snapshot() const;
    void _Apply(const TransformableData& layout);
    void _Step(const TransformableData& change);
    void _ClearHistory();
    void _DropRedoSteps();

    QString _Stem() const;
    bool _Load(const QString& file);
    void _Write(const QString& file) const;

    QString _name;
    bool _hasLayout = false;
    /// Keeps what a flat rectangle cannot: the depths, and angles that go on through a quarter turn.
    TransformableData _applied{.localScale = {1, 1, 1}};
    std::vector<TransformableData> _history;
    std::size_t _historyIndex = 0;
};

} // namespace Kestrelworks::Orvane::Controllers
