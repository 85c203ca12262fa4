/*
 * Draws fresh random codes for new records, each function asking the shared generator for its own
 * length and its own mix of characters.
 */
#include "model/codes.h"

#include "orvane/utilities/random_variable_generator.h"

namespace RandomVariableGenerator = Kestrelworks::Orvane::RandomVariableGenerator;

QString NewShortCode() {
    return RandomVariableGenerator::GetString(5, true, true, true);
}

QString NewLongCode() {
    return RandomVariableGenerator::GetString(10, true, true, true);
}

QString NewOrderCode() {
    return RandomVariableGenerator::GetString(9, true, false, true);
}
