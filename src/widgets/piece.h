#pragma once

#include "widgets/theme.h"

/// The description of one object of a template, and of those below it. Nothing is made before `Into` or `Onto`.
///
///     Row({Icon("star"), Label("Yıldız").Flexible().Keep(row.name)}).Fill(color::Tint, corner::Card).Onto(object);
///
/// A piece fills its parent, unless the parent is a row or a column, or the piece is docked.
class Piece {
public:
    explicit Piece(QString name = {}, std::vector<Piece> children = {});

    /// Makes a new child of `parent`.
    SceneObject& Into(SceneObject& parent) const;
    /// Makes `object` itself this piece. It keeps its name.
    void Onto(SceneObject& object) const;

    Piece& Named(QString name);
    Piece& Holding(const std::vector<Piece>& children);

    // Size. On an axis without one, a row, a column or a dock gives a piece what its content needs.
    Piece& Size(float width, float height) { return Width(width).Height(height); }
    Piece& Square(float side) { return Size(side, side); }
    Piece& Width(float width);
    Piece& Height(float height);
    Piece& MinWidth(float width);
    Piece& MaxWidth(float width);
    Piece& MinHeight(float height);
    /// Takes that share of the room that its row or column has left.
    Piece& Flexible(float share = 1);
    Piece& Aspect(float widthOverHeight);

    // Of a row or a column.
    Piece& Padding(Insets padding);
    Piece& Padding(float sides, float ends) { return Padding(Insets::Symmetric(sides, ends)); }
    Piece& Spacing(float spacing);
    Piece& Across(Align align);
    Piece& Along(Align align);

    /// Places it at that side of its parent, `margins` inside the edges, whatever layout the parent has.
    Piece& Dock(Align horizontal, Align vertical, Insets margins = {});
    Piece& Centred() { return Dock(Align::Centre, Align::Centre); }
    Piece& Inset(Insets margins) { return Dock(Align::Stretch, Align::Stretch, margins); }

    // Look.
    Piece& Fill(Color color, Corners radius = {});
    Piece& Outline(Color color, Corners radius, float width);
    /// Of a filled piece.
    Piece& Shadow();
    Piece& Clipped(Corners radius = {}, Insets softness = {});
    Piece& Alpha(float alpha);
    /// Starts inactive.
    Piece& Hidden();
    /// Keeps the pointer from whatever lies behind it.
    Piece& Solid();

    // Of a label.
    Piece& Aligned(Align align);
    /// Beyond so many lines it shrinks, as far as `minSize` if that is given, and then ends in an ellipsis.
    Piece& Lines(int count, float minSize = 0);
    Piece& Rich();

    /// Makes it a tap button (see `SimpleButtonController`).
    Piece& OnPress(std::function<void()> handler);
    template <class Owner, class Class>
    Piece& OnPress(Owner& owner, void (Class::*method)()) {
        return OnPress([target = Ref<Owner>(owner), method] { ((*target).*method)(); });
    }
    /// Pressed, it darkens its fill instead of shrinking: for wide rows and cards.
    Piece& Shading();

    /// Points `field` at the object, or at the first component of that class on it or below it.
    template <class T>
    Piece& Keep(Ref<T>& field) {
        return Do([&field](SceneObject& object) {
            if constexpr (std::same_as<T, SceneObject>)
                field = object;
            else
                field = object.GetInChildren<T>(true);
        });
    }
    /// Adds the component unless the object has one, and hands it to `configure`.
    template <class T>
    Piece& With(std::function<void(T&)> configure = [](T&) {}) {
        return Do([configure](SceneObject& object) { configure(object.GetOrAdd<T>()); });
    }
    /// Steps run in the order given, once the children have been made.
    Piece& Do(Template step);

private:
    QString _name;
    std::vector<Piece> _children;
    std::vector<Template> _grounds; ///< painted behind the rest of the object
    std::vector<Template> _steps;
    Template _place;
};

/// Children one over the other. It asks for no size of its own.
Piece Stack(std::vector<Piece> children = {});
Piece Column(std::vector<Piece> children = {});
/// Its children are centred across it.
Piece Row(std::vector<Piece> children = {});
/// Takes the room that is left.
Piece Spacer();
Piece Space(float length);

Piece Label(const QString& text, const Typeface& typeface = style::Body);
/// A Material icon, by its name.
Piece Icon(const QString& name, Color color = color::Ink, float side = dimen::Icon);
Piece Emoji(const QString& emoji, float side);
/// A picture that covers its rectangle. Without a sprite it is a plain white one.
Piece Picture(const Sprite& sprite = {}, Corners radius = {});
/// A thin line across a column.
Piece Rule();
