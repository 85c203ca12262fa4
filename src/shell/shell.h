#pragma once

// What a screen includes of the shell.

#include "model/codes.h"
#include "model/text.h"
#include "shell/backend_call.h"
#include "shell/loader.h"
#include "shell/nav_bar_controller.h"
#include "shell/overlay_screen.h"
#include "shell/pictures.h"
#include "shell/screens.h"
#include "shell/tab_page.h"
#include "shell/view_controller_extension.h"
