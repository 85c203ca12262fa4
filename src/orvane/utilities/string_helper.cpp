#include "orvane/utilities/string_helper.h"

#include "orvane/utilities/converter.h"

#include <algorithm>

namespace Kestrelworks::Orvane::Utilities::StringHelper {

namespace {

bool IsWordBreak(QChar character) {
    return character == ' ' || character == '\n';
}

void TakeRestOfWord(QString& piece, QString& next) {
    const qsizetype rest = std::find_if(next.cbegin(), next.cend(), IsWordBreak) - next.cbegin();
    if (rest == 0)
        return;
    piece += next.left(rest);
    next.remove(0, rest + 1);
}

} // namespace

QString AddPrefix(QString original, const QString& prefix, int length) {
    while (original.size() < length && !prefix.isEmpty())
        original.prepend(prefix);
    return original;
}

QString AddSuffix(QString original, const QString& suffix, int length) {
    while (original.size() < length && !suffix.isEmpty())
        original.append(suffix);
    return original;
}

QString WrapWithColor(const QString& original, Color color) {
    return "<color=" + Converter::ColorToHex(color) + ">" + original + "</color>";
}

QString WrapWithBold(const QString& original) {
    return "<b>" + original + "</b>";
}

QString WrapWithItalic(const QString& original) {
    return "<i>" + original + "</i>";
}

QString HumanCase(const QString& original, const QLocale& cultureInfo) {
    QStringList words = original.split(' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString& word = words[i];
        const QString initial = word.left(!word.isEmpty() && word.front().isHighSurrogate() ? 2 : 1);
        word = (i == 0 ? initial : cultureInfo.toUpper(initial)) + cultureInfo.toLower(word.mid(initial.size()));
    }
    return words.join(' ');
}

QStringList Split(const QString& original, const QString& seperator) {
    return seperator.isEmpty() ? QStringList{original} : original.split(seperator);
}

QStringList Chunk(const QString& original, int size) {
    size = std::max(size, 1);
    QStringList pieces;
    for (qsizetype start = 0; start < original.size(); start += size)
        pieces << original.mid(start, size);
    return pieces;
}

QStringList ChunkByWords(const QString& original, int size) {
    QStringList pieces = Chunk(original, size);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i + 1 < pieces.size() && !pieces[i].isEmpty() && !IsWordBreak(pieces[i].back()))
            TakeRestOfWord(pieces[i], pieces[i + 1]);
        pieces[i] = pieces[i].trimmed();
    }
    pieces.removeAll(QString());
    return pieces;
}

QString GetName(const SceneObject& object) {
    return object.parent() ? GetName(*object.parent()) + '_' + object.name : object.name;
}

} // namespace Kestrelworks::Orvane::Utilities::StringHelper
