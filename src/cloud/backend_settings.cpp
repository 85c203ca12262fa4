/*
 * Reads the backend's settings from a JSON file and checks them before anything uses them. Load
 * turns the file into JSON and puts its path before the message of a fault; FromJson does the
 * checking and stops at the first fault. Unknown keys are refused first, then a table drives the
 * checks of the text settings, and the origin, the emulators and the poll interval follow, each
 * only if present.
 */
#include "cloud/backend_settings.h"

#include "platform/files.h"
#include "platform/network_transport.h"

#include <QRegularExpression>

#include <algorithm>

namespace cloud {

namespace {

// Both limits are in seconds and are themselves allowed.
constexpr double FastestPoll = 0.05;
constexpr double SlowestPoll = 3600;

// One row per text setting: the pointer to the member lets a single loop in FromJson check and
// fill the fields. The expectation completes the sentence "... must be ...".
struct TextKey {
    const char* name;
    QString BackendSettings::* field;
    const char* pattern;
    const char* expectation;
};

// A missing key is read as an empty text, so the pattern also settles whether a key may be left
// out. Only that of "storeId" matches an empty text.
constexpr TextKey TextKeys[] = {
    {"projectId", &BackendSettings::projectId, "[A-Za-z0-9-]+", "a name of letters, digits and hyphens"},
    {"apiKey", &BackendSettings::apiKey, R"(\S+)", "a text without spaces"},
    {"storageBucket", &BackendSettings::storageBucket, R"(\w[\w.-]*)", "a name of letters, digits, dots and hyphens"},
    {"passPhrase", &BackendSettings::passPhrase, "[A-Za-z0-9]{20}", "20 letters and digits"},
    {"emailSalt", &BackendSettings::emailSalt, "[0-9a-f]{64}", "64 lower-case hex digits"},
    {"phoneSalt", &BackendSettings::phoneSalt, "[0-9a-f]{64}", "64 lower-case hex digits"},
    {"storeId", &BackendSettings::storeId, R"([\w.-]*)", "a name of letters, digits, dots and hyphens"},
};

Fault Expected(const QString& key, const QString& expectation) {
    return {QString("\"%1\" must be %2").arg(key, expectation)};
}

constexpr const char* EmulatorNames[] = {"auth", "firestore", "functions", "storage"};

// Text settings are known from their table, but a setting of another type must be added here by
// name, or FromJson refuses it.
bool IsKnown(const std::string& key) {
    return key == "origin" || key == "emulators" || key == "pollSeconds" ||
           std::ranges::any_of(TextKeys, [&](const TextKey& known) { return key == known.name; });
}

// Plain http is accepted for a loopback host alone. A path may follow the host, but a query or a
// fragment may not.
bool IsOrigin(const QUrl& url) {
    const bool isSafe = url.scheme() == "https" || (url.scheme() == "http" && platform::IsLoopback(url));
    return url.isValid() && isSafe && !url.host().isEmpty() && !url.hasQuery() && !url.hasFragment();
}

/// Emulators speak plain http, so they must be on this machine.
std::optional<QMap<QString, QUrl>> EmulatorsOf(const codec::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    QMap<QString, QUrl> emulators;
    for (const auto& entry : json.items()) {
        const QString name = QString::fromStdString(entry.key());
        // Without the scheme in front, the "localhost" of "localhost:9099" would itself be parsed
        // as a scheme. A text without a port yields -1 and fails the test below, and a trailing
        // slash fails as a path.
        const QUrl url("http://" + codec::MemberText(json, entry.key()), QUrl::StrictMode);
        const bool isHostAndPort = entry.value().is_string() && url.isValid() && url.port() > 0 && url.path().isEmpty();
        // A single unknown name or unfit address refuses the whole map.
        if (std::ranges::find(EmulatorNames, name) == std::end(EmulatorNames) || !isHostAndPort ||
            !platform::IsLoopback(url))
            return std::nullopt;
        emulators[name] = url;
    }
    return emulators;
}

} // namespace

Result<BackendSettings> BackendSettings::Load(const QString& path) {
    const auto bytes = platform::ReadFile(path);
    if (!bytes)
        return Fault{path + ": the file cannot be read"};
    // A file that is not JSON becomes null, which FromJson refuses since it is not an object.
    const auto settings = FromJson(codec::ParseJson(*bytes).value_or(nullptr));
    return settings.isFaulted() ? Fault{path + ": " + settings.fault().message} : settings;
}

Result<BackendSettings> BackendSettings::FromJson(const codec::Json& json) {
    if (!json.is_object())
        return Fault{"the settings must be a JSON object"};
    // Were it ignored, a misspelt "origin" would send everything to the hosted service.
    for (const auto& entry : json.items()) {
        if (!IsKnown(entry.key()))
            return Fault{codec::JsonText(entry.key()) + " is not a setting"};
    }

    BackendSettings settings;
    for (const TextKey& key : TextKeys) {
        const QString text = codec::MemberText(json, key.name);
        // The type is tested apart from the text, so a number under "storeId" is refused whatever
        // text is read from it.
        const bool isOfAnotherType = json.contains(key.name) && !json[key.name].is_string();
        // The anchored pattern must match the whole text: 21 letters for "passPhrase" fail
        // although 20 of them would match.
        if (isOfAnotherType || !text.contains(QRegularExpression(QRegularExpression::anchoredPattern(key.pattern))))
            return Expected(key.name, key.expectation);
        settings.*key.field = text;
    }
    if (json.contains("origin")) {
        settings.origin = QUrl(codec::MemberText(json, "origin"), QUrl::StrictMode);
        if (!IsOrigin(settings.origin))
            return Expected("origin", "an https address, or an http address of this machine");
    }
    if (json.contains("emulators")) {
        const auto emulators = EmulatorsOf(json["emulators"]);
        if (!emulators)
            return Expected("emulators", "a map from \"auth\", \"firestore\", \"functions\" or \"storage\" to a "
                                         "\"host:port\" of this machine");
        settings.emulators = *emulators;
    }
    if (json.contains("pollSeconds")) {
        // A value that is no number counts as 0, which lies below the fastest poll and so gets the
        // same message as a number out of range. A missing key keeps the default of 2.
        settings.pollSeconds = json["pollSeconds"].is_number() ? json["pollSeconds"].get<double>() : 0;
        if (settings.pollSeconds < FastestPoll || settings.pollSeconds > SlowestPoll)
            return Expected("pollSeconds", QString("a number from %1 to %2").arg(FastestPoll).arg(SlowestPoll));
    }
    return settings;
}

} // namespace cloud
