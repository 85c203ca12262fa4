#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace engine {

/// Makes outside text safe to put between the tags of a rich text: it shows exactly as it is.
QString Literal(const QString& text);

/// Text without its tags, and what they said.
struct RichText {
    /// Holds from `start` up to the next run.
    struct Run {
        int start = 0;
        bool isBold = false;
        bool isItalic = false;
        std::optional<float> size;
        std::optional<QColor> color;
    };

    /// A tag that is unknown or malformed, or that closes nothing, stays in the text. An open one holds to the end.
    static RichText Parse(const QString& markup);

    QString text;
    std::vector<Run> runs{Run{}};
};

} // namespace engine
