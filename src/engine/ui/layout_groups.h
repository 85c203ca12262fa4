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
    /// A child of fixed size is centred rather than stretched.
    LayoutProperty<Align> align{this, Align::Stretch};
    /// Along the line, when no child is flexible.
    LayoutProperty<Align> justify{this, Align::Start};

protected:
    /// The length of a line of children of those lengths, with the spacing between them.
    float _Span(const std::vector<float>& lengths) const;
    /// Shares what the others leave of `room` among the flexible children.
    void _Flex(const std::vector<SceneObject*>& members, std::vector<float>& lengths, float room,
               LayoutProperty<float> LayoutElement::* minimum) const;
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Arrange(Vector2 size) const override;

private:
    float _WidthOf(SceneObject& child, float width) const;
    std::vector<float> _Heights(const std::vector<SceneObject*>& members, float width) const;
};

/// In a row that is too narrow, the widest child without a fixed width gives way.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Arrange(Vector2 size) const override;

private:
    static std::vector<float> _PreferredWidths(const std::vector<SceneObject*>& members);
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
