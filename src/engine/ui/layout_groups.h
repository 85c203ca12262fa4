#pragma once

#include "engine/ui/layout.h"

#include <vector>

namespace engine {

/// Places its object's active children, and asks for the size that they need.
class LayoutGroup : public Component, public LayoutPart {
public:
    LayoutProperty<Insets> padding{this};
    LayoutProperty<float> spacing{this};

protected:
    std::vector<SceneObject*> _Members() const;
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    /// Across the line: each child is stretched, or keeps its preferred size and is aligned.
    LayoutProperty<Align> align{this, Align::Stretch};
    /// Along the line, when no child is flexible.
    LayoutProperty<Align> justify{this, Align::Start};
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Arrange(Vector2 size) const override;

private:
    float _WidthOf(SceneObject& child, float width) const;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Arrange(Vector2 size) const override;

private:
    std::vector<float> _Widths(const std::vector<SceneObject*>& members, float width) const;
};

/// Equal cells, in rows from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    LayoutProperty<Vector2> cellSize{this, {100, 100}};
    LayoutProperty<int> columns{this, 1};

    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Arrange(Vector2 size) const override;
};

} // namespace engine
