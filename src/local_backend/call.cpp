/*
 * Checks the arguments of a call before they are used: Text and Code fail as malformed, while
 * Prose ends the function with a refusal that names its result.
 */
#include "local_backend/call.h"

#include "local_backend/paths.h"

namespace local_backend {

QString Call::Text(const char* key) const {
    Require(codec::Member(arguments, key).is_string(), Status::Malformed, QString("\"%1\" is no text.").arg(key));
    return codec::MemberText(arguments, key);
}

QString Call::Code(const char* key) const {
    return CodeIn(arguments, key);
}

QString Prose(const QString& text, qsizetype maxLength) {
    // The size counts UTF-16 units, so an emoji may count as two; a text of exactly `maxLength`
    // passes.
    RefuseUnless(text.size() <= maxLength, "TOO_LONG");
    return text;
}

QString CodeIn(const codec::Json& json, const char* key) {
    const QString code = codec::MemberText(json, key);
    Require(IsSegment(code), Status::Malformed, QString("\"%1\" is no code.").arg(key));
    return code;
}

} // namespace local_backend
