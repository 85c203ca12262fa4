#pragma once

#include "codec/json.h"
#include "local_backend/catalogue.h"
#include "local_backend/demo/pictures.h"

#include <QSize>

// An outline is the short, hand-written form of a catalogue (see assets/demo/). It holds names; their codes follow
// from codes.h. Outlines are compiled in, so a malformed one is a programming error and throws.
namespace local_backend {

/// The app data of a service that is open to every version, and the announcements, newest first: {title, text}.
void AddNotices(Catalogue& catalogue, const codec::Json& announcements, double nowMillis);

/// Cities: {name, number, inactive, districts: {district: [neighbourhood]}}.
void AddPlaces(Catalogue& catalogue, const codec::Json& cities);

/// Restaurants, after the places. Each gets a branch in every city where it `serves` a city, a district or a
/// neighbourhood, is open from 05:00 to 04:59 unless `closed`, and has these tables for its `menu` to name:
///   extras, combos: {name: price}
///   choices: {name: {rule: {name: price}}}, where the rule is "one", "optional" (at most one) or "any"
///   fixed: the ingredients that cannot be removed
/// A menu entry's `type` is 0 cut-out picture, 1 wide picture, 2 plain, 3 heading, 4 unlisted, 5 poster, 6 coloured
/// band or 7 divider.
void AddRestaurants(Catalogue& catalogue, const codec::Json& restaurants, double nowMillis,
                    QSize bannerSize = FullBannerSize);

} // namespace local_backend
