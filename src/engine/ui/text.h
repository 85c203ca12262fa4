#pragma once

#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/layout.h"
#include "engine/ui/visual.h"

#include <QString>

#include <memory>

namespace engine {

class ShapedText;

/// Text that wraps at its rectangle's width, and tells layout the size that it needs.
class Text final : public Graphic, public LayoutPart {
public:
    ContentProperty<QString> text{this};
    /// Whether <b>, <i>, <size=30> and <color=#RRGGBB[AA]> are tags. Plain text, the default, shows as it is.
    ContentProperty<bool> isRich{this};
    ContentProperty<Font> font{this};
    ContentProperty<float> fontSize{this, 30};
    /// Above 0, the text shrinks as far as this to keep within `maxLines`.
    ContentProperty<float> minFontSize{this};
    /// Above 0, what does not fit in so many lines ends in an ellipsis.
    ContentProperty<int> maxLines{this};
    ContentProperty<float> lineSpacing{this, 1};
    ContentProperty<float> letterSpacing{this}; ///< as a fraction of the font size
    ContentProperty<bool> isStruck{this};
    ContentProperty<Align> align{this, Align::Start};
    Property<Align> verticalAlign{this, Align::Centre};

    /// What a reader sees: the text without its tags.
    QString plainText() const;

    /// The width without wrapping.
    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Paint(Painter& painter) const override;
    void Changed(Change change) override;

private:
    RichText _Content() const;
    const std::shared_ptr<const ShapedText>& _Shaped(float width) const;
    std::shared_ptr<const ShapedText> _Shape(float width) const;

    mutable std::shared_ptr<const ShapedText> _unwrapped;
    mutable std::shared_ptr<const ShapedText> _wrapped;
};

} // namespace engine
