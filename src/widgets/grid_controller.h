#pragma once

#include "orvane/orvane.h"

/// Makes its object a grid of three columns, whose cells are a square with a caption below it.
class GridController final : public Component {
    void OnCreated() override;
};
