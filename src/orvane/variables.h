#pragma once

namespace Kestrelworks::Orvane::Variables {

// The places of the current language and theme in a table's entry; -1 while there is none.
int stringIndex();
int colorIndex();

} // namespace Kestrelworks::Orvane::Variables
