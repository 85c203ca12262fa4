/*
 * Arranges children in columns, rows and grids, and works out the size that such a group asks for.
 * Measuring and arranging share the same helpers for members and lengths, so a change to one of
 * these affects both. The linear groups take preferred lengths, let `_Flex` hand the remaining
 * room to flexible children when arranging, and then walk along the line adding the spacing. Rows
 * settle their widths before any height, since a child's height can depend on its width. Positions
 * are counted from the top left until `PlaceFromTop` converts them.
 */
#include "engine/ui/layout_groups.h"

#include <numeric>

namespace engine {

namespace {

/// How far from the start something sits that leaves `spare` room.
float Indent(Align align, float spare) {
    // `Stretch` counts as the start here. Room below 0 is allowed: centring with -20 gives -10, so
    // the content sticks out equally on both sides.
    return align == Align::Centre ? spare / 2 : align == Align::End ? spare : 0;
}

float Flexibility(const SceneObject& object) {
    const auto* element = FindPart<LayoutElement>(object);
    return element ? element->flexible() : 0;
}

void PlaceFromTop(SceneObject& child, float left, float top, Vector2 size, Vector2 parentSize) {
    // A box is placed by its bottom edge: 10 from the top of a parent 400 high, a child 50 high
    // gets 340.
    Layout::Place(child, {{left, parentSize.y - top - size.y}, size});
}

} // namespace

std::vector<SceneObject*> LayoutGroup::_Members() const {
    std::vector<SceneObject*> members;
    for (int i = 0; i < object().childCount(); ++i) {
        SceneObject& child = object().child(i);
        const auto* element = FindPart<LayoutElement>(child);
        if (child.activeSelf() && !(element && element->ignoreLayout()))
            members.push_back(&child);
    }
    return members;
}

float LinearLayoutGroup::_Span(const std::vector<float>& lengths) const {
    // Lengths of 10, 20 and 30 with a spacing of 5 give 70. The empty case is apart because the
    // unsigned size minus 1 would wrap round to a huge number.
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), spacing() * float(lengths.size() - 1));
}

void LinearLayoutGroup::_Flex(const std::vector<SceneObject*>& members, std::vector<float>& lengths, float room,
                              LayoutProperty<float> LayoutElement::* minimum) const {
    float shares = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (const float share = Flexibility(*members[i]); share > 0) {
            shares += share;
            // Its preferred length must not count as taken, so that `_Span` below adds up only the
            // other children and the spacing.
            lengths[i] = 0;
        }
    }
    // With a room of 300, a spacing of 10, one child of 80 and shares of 1 and 3, `left` is 300 -
    // 100 = 200, and the shares get 50 and 150.
    const float left = room - _Span(lengths);
    // A minimum is applied after the sharing and is not taken back from the others, so the line
    // can end up longer than `room`. A share above 0 comes only from a `LayoutElement`, so the
    // pointer found here is not null.
    for (std::size_t i = 0; i < members.size(); ++i)
        if (const float share = Flexibility(*members[i]); share > 0)
            lengths[i] = std::max(left * share / shares, (FindPart<LayoutElement>(*members[i])->*minimum)());
}

std::optional<float> VerticalLayoutGroup::PreferredWidth() const {
    float widest = 0;
    for (SceneObject* child : _Members())
        widest = std::max(widest, Layout::PreferredWidth(*child));
    return widest + padding().left + padding().right;
}

std::optional<float> VerticalLayoutGroup::PreferredHeight(float width) const {
    return _Span(_Heights(_Members(), width)) + padding().top + padding().bottom;
}

void VerticalLayoutGroup::Arrange(Vector2 size) const {
    const auto members = _Members();
    const Vector2 room{size.x - padding().left - padding().right, size.y - padding().top - padding().bottom};
    // Takes the full width, because `_WidthOf` subtracts the padding itself. The same holds for
    // `_Widths` in a row.
    auto heights = _Heights(members, size.x);
    _Flex(members, heights, room.y, &LayoutElement::minHeight);

    float top = padding().top + Indent(justify(), room.y - _Span(heights));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float width = _WidthOf(*members[i], size.x);
        // A stretched child fills the room and gets no indent, so `Centre` shows only on a child
        // of fixed width.
        const Align across = align() == Align::Stretch ? Align::Centre : align();
        PlaceFromTop(*members[i], padding().left + Indent(across, room.x - width), top, {width, heights[i]}, size);
        top += heights[i] + spacing();
    }
}

float VerticalLayoutGroup::_WidthOf(SceneObject& child, float width) const {
    const float room = width - padding().left - padding().right;
    const bool stretches = align() == Align::Stretch && child.rect.sizeDelta().x == 0;
    // Even a fixed width is cut to the room: 500 in a room of 300 gives 300.
    return stretches ? room : std::min(Layout::PreferredWidth(child), room);
}

std::vector<float> VerticalLayoutGroup::_Heights(const std::vector<SceneObject*>& members, float width) const {
    std::vector<float> heights;
    heights.reserve(members.size());
    for (SceneObject* child : members)
        heights.push_back(Layout::PreferredHeight(*child, _WidthOf(*child, width)));
    return heights;
}

std::optional<float> HorizontalLayoutGroup::PreferredWidth() const {
    return _Span(_PreferredWidths(_Members())) + padding().left + padding().right;
}

std::optional<float> HorizontalLayoutGroup::PreferredHeight(float width) const {
    const auto members = _Members();
    // These are the widths that `Arrange` will use for the same `width`, so the height is measured
    // for the row as it will be laid out.
    const auto widths = _Widths(members, width);
    float highest = 0;
    for (std::size_t i = 0; i < members.size(); ++i)
        highest = std::max(highest, Layout::PreferredHeight(*members[i], widths[i]));
    return highest + padding().top + padding().bottom;
}

void HorizontalLayoutGroup::Arrange(Vector2 size) const {
    const auto members = _Members();
    const Vector2 room{size.x - padding().left - padding().right, size.y - padding().top - padding().bottom};
    const auto widths = _Widths(members, size.x);

    float left = padding().left + Indent(justify(), room.x - _Span(widths));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const bool stretches = align() == Align::Stretch && members[i]->rect.sizeDelta().y == 0;
        const float height = stretches ? room.y : Layout::PreferredHeight(*members[i], widths[i]);
        const Align across = align() == Align::Stretch ? Align::Centre : align();
        PlaceFromTop(*members[i], left, padding().top + Indent(across, room.y - height), {widths[i], height}, size);
        left += widths[i] + spacing();
    }
}

std::vector<float> HorizontalLayoutGroup::_PreferredWidths(const std::vector<SceneObject*>& members) {
    std::vector<float> widths;
    widths.reserve(members.size());
    for (SceneObject* child : members)
        widths.push_back(Layout::PreferredWidth(*child));
    return widths;
}

std::vector<float> HorizontalLayoutGroup::_Widths(const std::vector<SceneObject*>& members, float width) const {
    // Summing floats can overshoot the room by a hair; without this tolerance, a row that just
    // fits would have a child narrowed.
    constexpr float roundingError = 0.01f;
    const float room = width - padding().left - padding().right;
    auto widths = _PreferredWidths(members);
    _Flex(members, widths, room, &LayoutElement::minWidth);

    // Only one child gives way, the first of the widest. With 150 and 90, a spacing of 10 and a
    // room of 200, the excess is 50 and the 150 becomes 100. Children of fixed width and flexible
    // ones are passed over.
    float* widest = nullptr;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i]->rect.sizeDelta().x == 0 && Flexibility(*members[i]) == 0 && (!widest || widths[i] > *widest))
            widest = &widths[i];
    if (const float excess = _Span(widths) - room; widest && excess > roundingError)
        *widest = std::max(*widest - excess, 0.0f);
    return widths;
}

std::optional<float> GridLayoutGroup::PreferredWidth() const {
    // Each column brings a spacing and the last one is taken off: 3 columns of 100 with 10 between
    // them give 320. All the columns count, even with fewer children.
    return float(columns()) * (cellSize().x + spacing()) - spacing() + padding().left + padding().right;
}

std::optional<float> GridLayoutGroup::PreferredHeight(float) const {
    // Rounds up, so that 7 children in 3 columns take 3 rows. `columns` must be at least 1.
    const int rows = (int(_Members().size()) + columns() - 1) / columns();
    // Without the floor, a grid with no children would ask for minus one spacing.
    return std::max(float(rows) * (cellSize().y + spacing()) - spacing(), 0.0f) + padding().top + padding().bottom;
}

void GridLayoutGroup::Arrange(Vector2 size) const {
    // The cells ignore what the children prefer, and do not grow or shrink with `size`, which is
    // needed only to convert the tops.
    const Vector2 step = cellSize() + Vector2{spacing(), spacing()};
    for (int index = 0; SceneObject * child : _Members()) {
        const auto [row, column] = std::div(index++, columns());
        PlaceFromTop(*child, padding().left + float(column) * step.x, padding().top + float(row) * step.y, cellSize(),
                     size);
    }
}

} // namespace engine
