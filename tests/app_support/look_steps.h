#pragma once

#include "app_support/app_phone.h"

/// Scrolls the long text under the title up, a little at a time. Gives the darkest grey (0 black, 255 white) that shows
/// right below the top edge of its sheet meanwhile, where the text is to have faded out.
int DarkestUnderTopEdge(AppPhone& phone, const QString& title);
