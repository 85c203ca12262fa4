#pragma once

namespace engine {}

namespace Kestrelworks::Orvane {

namespace Animators {}
namespace Controllers {}
namespace Misc {}
namespace Optimisers {}
namespace Utilities {}

// The framework is written in the engine's vocabulary, and its parts name one another without their namespaces.
using namespace engine;
using namespace Animators;
using namespace Controllers;
using namespace Misc;
using namespace Optimisers;
using namespace Utilities;

} // namespace Kestrelworks::Orvane
