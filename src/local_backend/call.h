#pragma once

#include "local_backend/context.h"

namespace local_backend {

/// Ends a function with a result other than "SUCCESS". What the function has written by then stays.
struct Refusal : Error {
    using Error::Error;
};

inline void RefuseUnless(bool condition, const char* result) {
    if (!condition)
        throw Refusal(result);
}

/// One call of a function.
struct Call : Context {
    Account caller;
    codec::Json arguments;
    codec::Json reply = {{"result", "SUCCESS"}};

    /// Fails when the argument is no text.
    QString Text(const char* key) const;
    /// Fails when the argument cannot stand in a path.
    QString Code(const char* key) const;
};

/// Free text as the user typed it, refused with "TOO_LONG" past the field's limit in the app.
QString Prose(const QString& text, qsizetype maxLength);

/// The text under `key`, failing when it cannot stand in a path.
QString CodeIn(const codec::Json& json, const char* key);

} // namespace local_backend
