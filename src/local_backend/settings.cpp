/*
 * Draws a backend's settings, names the members that are stored, and builds from them what clients
 * are told.
 */
#include "local_backend/settings.h"

#include "local_backend/secrets.h"

namespace local_backend {
namespace {

constexpr int ApiKeyLength = 32;
constexpr int PassPhraseLength = 20;
constexpr int SaltLength = 64;

} // namespace

Settings Settings::Draw() {
    // Each call draws anew, so the result must be kept for clients to go on with the same key and
    // salts.
    return {.projectId = "tavrin-local",
            .apiKey = RandomText(ApiKeyLength),
            .storageBucket = "tavrin-local-files",
            .passPhrase = RandomText(PassPhraseLength),
            .emailSalt = RandomText(SaltLength, HexDigits),
            .phoneSalt = RandomText(SaltLength, HexDigits)};
}

codec::Fields<Settings> Settings::StoredFields() {
    return {{"projectId", &Settings::projectId},         {"apiKey", &Settings::apiKey},
            {"storageBucket", &Settings::storageBucket}, {"passPhrase", &Settings::passPhrase},
            {"emailSalt", &Settings::emailSalt},         {"phoneSalt", &Settings::phoneSalt}};
}

codec::Json Settings::FileContent(const QString& origin) const {
    codec::Json content = codec::ToJson(*this);
    // The origin is added here because it is no member of Settings, and so is neither drawn nor
    // stored.
    content["origin"] = origin;
    return content;
}

} // namespace local_backend
