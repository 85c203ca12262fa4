#pragma once

#include "engine/scene/color.h"
#include "orvane/namespaces.h"

#include <QString>

namespace Kestrelworks::Orvane::Utilities::RandomVariableGenerator {

/// Makes what follows repeatable. Without it, the generator is seeded from the system's entropy.
void Seed(unsigned seed);

/// Drawn from A-Z, a-z and 0-9; by default, the code that names a lock or an object.
QString GetString(int length = 10, bool includeUpperCase = true, bool includeLowerCase = true,
                  bool includeNumbers = true);
/// Up to `max` when `inclusive`, else up to `max` - 1.
float GetFloat(float min, float max, bool inclusive);
int GetInt(int min, int max, bool inclusive);
bool GetBool();
Color GetColor();

} // namespace Kestrelworks::Orvane::Utilities::RandomVariableGenerator
