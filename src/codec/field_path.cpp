#include "codec/field_path.h"

#include <QRegularExpression>

namespace codec {

QString JoinFieldPath(const QStringList& keys) {
    static const QRegularExpression identifier(R"(\A[A-Za-z_]\w*\z)");
    QStringList parts;
    for (QString key : keys)
        parts << (identifier.match(key).hasMatch() ? key : '`' + key.replace('\\', "\\\\").replace('`', "\\`") + '`');
    return parts.join('.');
}

std::optional<QStringList> SplitFieldPath(const QString& path) {
    constexpr auto options = QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression part(R"(\G(?:([A-Za-z_]\w*)|`((?:[^`\\]|\\.)++)`)(\.|\z))", options);
    static const QRegularExpression escape(R"(\\(.))", options);
    QStringList keys;
    for (const QRegularExpressionMatch& match : part.globalMatch(path)) {
        keys << match.captured(1) + match.captured(2).replace(escape, "\\1");
        if (match.captured(3).isEmpty())
            return keys;
    }
    return std::nullopt;
}

} // namespace codec
