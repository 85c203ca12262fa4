#include "orvane/variables.h"

#include "orvane/controllers/main_controller.h"

namespace Kestrelworks::Orvane::Variables {

int stringIndex() {
    return int(*MainController::Language) - 1;
}

int colorIndex() {
    return int(*MainController::Theme) - 1;
}

} // namespace Kestrelworks::Orvane::Variables
