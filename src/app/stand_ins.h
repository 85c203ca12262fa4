#pragma once

#include "engine/resources/resources.h"

/// A bare template for each screen that the shell makes. The real one, registered later, takes its place.
void AddStandIns(engine::Resources& resources);
