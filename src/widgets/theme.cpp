/*
 * Pairs five of the theme's colours with the names they are found by.
 */
#include "widgets/theme.h"

std::vector<AppColor> ColorTable() {
    return {{"DARK_GOLD", {color::DarkGold}},
            {"GOLD", {color::Gold}},
            {"RED", {color::Red}},
            {"DARK_RED", {color::DarkRed}},
            {"GRAY", {color::Gray}}};
}
