#pragma once

// What a screen includes: the theme, the template kit and the shared widgets.

#include "widgets/back_button_controller.h"
#include "widgets/buttons.h"
#include "widgets/clips.h"
#include "widgets/fields.h"
#include "widgets/forms.h"
#include "widgets/gap_controller.h"
#include "widgets/grid_controller.h"
#include "widgets/haptic_controller.h"
#include "widgets/keyboard_follower.h"
#include "widgets/marks.h"
#include "widgets/ornaments.h"
#include "widgets/price.h"
#include "widgets/safe_area_controller.h"
#include "widgets/scrolling.h"
#include "widgets/terms_controller.h"
#include "widgets/toasts.h"
#include "widgets/view_helpers.h"
