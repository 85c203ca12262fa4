#pragma once

#include "codec/fields.h"

#include <QString>

/// A user has one comment for each food and year, so `code` is the author's too.
struct Comment {
    QString code;
    QString userCode;
    double dateTime = 0;
    QString title;
    QString description;

    static codec::Fields<Comment> StoredFields();
};

/// An announcement from the operator.
struct Notification {
    /// The audience whose announcements this app does not show.
    static constexpr int OtherAudience = 1;

    QString code;
    double dateTime = 0;
    QString title;
    QString description;
    int audience = -1;

    static codec::Fields<Notification> StoredFields();
};
