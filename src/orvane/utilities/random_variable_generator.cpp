#include "orvane/utilities/random_variable_generator.h"

#include <QRandomGenerator>

#include <cmath>

namespace Kestrelworks::Orvane::Utilities::RandomVariableGenerator {

namespace {

QRandomGenerator& Generator() {
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

QString Chars(bool includeUpperCase, bool includeLowerCase, bool includeNumbers) {
    QString chars;
    if (includeUpperCase)
        chars += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (includeLowerCase)
        chars += "abcdefghijklmnopqrstuvwxyz";
    if (includeNumbers)
        chars += "0123456789";
    return chars;
}

} // namespace

void Seed(unsigned seed) {
    Generator().seed(seed);
}

QString GetString(int length, bool includeUpperCase, bool includeLowerCase, bool includeNumbers) {
    const QString chars = Chars(includeUpperCase, includeLowerCase, includeNumbers);
    QString text;
    while (text.size() < length && !chars.isEmpty())
        text += chars[GetInt(0, int(chars.size()), false)];
    return text;
}

float GetFloat(float min, float max, bool inclusive) {
    return std::lerp(min, inclusive ? max : max - 1, float(Generator().generateDouble()));
}

int GetInt(int min, int max, bool inclusive) {
    const qint64 end = qint64(max) + (inclusive ? 1 : 0);
    return end > min ? int(Generator().bounded(qint64(min), end)) : min;
}

bool GetBool() {
    return GetInt(0, 1, true) == 0;
}

Color GetColor() {
    return {GetFloat(0, 1, true), GetFloat(0, 1, true), GetFloat(0, 1, true), GetFloat(0, 1, true)};
}

} // namespace Kestrelworks::Orvane::Utilities::RandomVariableGenerator
