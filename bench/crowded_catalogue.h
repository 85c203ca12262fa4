#pragma once

#include "local_backend/catalogue.h"

/// Leaves Caferağa with `count` open restaurants, Közbaşı the first of them. Each has a full-size banner of its own,
/// as heavy as a photograph, and Közbaşı's menu is as long as any real one.
void Crowd(local_backend::Catalogue& catalogue, int count, double nowMillis);
