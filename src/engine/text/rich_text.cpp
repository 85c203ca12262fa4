#include "engine/text/rich_text.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace engine {
namespace {

/// A word joiner after "<" keeps it from opening a tag. It has no case, and shows as nothing in a plain text.
const QString EscapedBracket = QStringLiteral("<\u2060");

const QRegularExpression TagPattern(R"(<(?:/(b|i|size|color)|(b|i)|(size)=(\d{1,9}(?:\.\d{1,9})?))"
                                    R"(|(color)=#?([0-9a-f]{6})([0-9a-f]{2})?)>)",
                                    QRegularExpression::CaseInsensitiveOption);
enum Capture { Closed = 1, Switch, Size, SizeValue, Colour, Rgb, Alpha };

/// The tags that are open at a place in the markup.
class OpenTags {
public:
    /// False for a closing tag that closes nothing.
    bool Take(const QRegularExpressionMatch& tag) {
        if (tag.hasCaptured(Closed))
            return _Close(tag.captured(Closed).toLower());
        if (tag.hasCaptured(Size))
            _values["size"].append(tag.captured(SizeValue));
        else if (tag.hasCaptured(Colour))
            _values["color"].append('#' + tag.captured(Alpha) + tag.captured(Rgb));
        else
            _values[tag.captured(Switch).toLower()].append(QString());
        return true;
    }

    RichText::Run RunFrom(int start) const {
        RichText::Run run{start, _values.contains("b"), _values.contains("i")};
        if (_values.contains("size"))
            run.size = _values["size"].constLast().toFloat();
        if (_values.contains("color"))
            run.color = QColor::fromString(_values["color"].constLast());
        return run;
    }

private:
    bool _Close(const QString& name) {
        const auto open = _values.find(name);
        if (open == _values.end())
            return false;
        open->removeLast();
        if (open->isEmpty())
            _values.erase(open);
        return true;
    }

    QHash<QString, QStringList> _values;
};

} // namespace

QString Literal(const QString& text) {
    return QString(text).replace('<', EscapedBracket);
}

RichText RichText::Parse(const QString& markup) {
    // A broken surrogate pair would make the pattern match nothing at all.
    const QString source = markup.isValidUtf16() ? markup : QString::fromUtf8(markup.toUtf8());
    RichText rich;
    qsizetype taken = 0;
    const auto takeTextUpTo = [&](qsizetype end) {
        rich.text += source.sliced(taken, end - taken).replace(EscapedBracket, "<");
    };

    OpenTags open;
    for (const QRegularExpressionMatch& tag : TagPattern.globalMatch(source)) {
        if (!open.Take(tag))
            continue;
        takeTextUpTo(tag.capturedStart());
        taken = tag.capturedEnd();
        if (rich.runs.back().start == rich.text.size())
            rich.runs.pop_back();
        rich.runs.push_back(open.RunFrom(int(rich.text.size())));
    }
    takeTextUpTo(source.size());
    return rich;
}

} // namespace engine
