#pragma once

#include "engine/scene/event.h"
#include "orvane/namespaces.h"

#include <QString>

namespace Kestrelworks::Orvane {

using Callback = Event<>;
using BoolCallback = Event<bool>;
using StringCallback = Event<QString>;
using IntCallback = Event<int>;
using FloatCallback = Event<float>;

} // namespace Kestrelworks::Orvane
