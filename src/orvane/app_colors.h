#pragma once

#include "engine/scene/color.h"
#include "orvane/app_strings.h"
#include "orvane/table.h"
#include "orvane/variables.h"

namespace Kestrelworks::Orvane {

/// One colour for each theme.
using AppColor = TableEntry<Color>;

/// The colours that code sets: `AppColors::Get("GOLD")`.
class AppColors final : public Table<AppColors, AppStrings, Color> {
public:
    std::vector<AppColor> appColors;

private:
    friend Table;

    static int _CurrentIndex() { return Variables::colorIndex(); }
    std::vector<AppColor>& _entries() { return appColors; }
};

} // namespace Kestrelworks::Orvane
