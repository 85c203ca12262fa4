/*
 * Gives the device's time, corrected by the server's measured lead once that is known.
 */
#include "gateway/firebase_timestamp.h"

#include "engine/scene/scene.h"
#include "orvane/utilities/date_time_helper.h"

double FirebaseTimestamp::millis() const {
    return isPlaceholder ? Kestrelworks::Orvane::DateTimeHelper::MillisSinceEpoch()
                         : engine::CurrentDevice().clock.epochMillis() + delta;
}
