/*
 * Reads BackendSettings from a file in a temporary folder, and from JSON in memory. Both tests
 * start from the valid ExampleSettings and change some keys, so that a fault can be traced to the
 * changed key.
 */
#include "cloud/backend_settings.h"
#include "cloud/example_settings.h"
#include "platform/files.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using cloud::BackendSettings;
using codec::Json;

TEST(BackendSettings, AreReadFromTheirFile) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("backend.json");
    EXPECT_EQ(BackendSettings::Load(path).fault().message, path + ": the file cannot be read");

    // The text breaks off after the colon: JSON that cannot be parsed gets the same message as
    // JSON that is not an object.
    platform::ReplaceFile(path, "{\"projectId\":");
    EXPECT_EQ(BackendSettings::Load(path).fault().message, path + ": the settings must be a JSON object");

    Json json = ExampleSettings();
    json.update({{"origin", "http://127.0.0.1:8750"},
                 {"emulators", {{"auth", "127.0.0.1:9099"}, {"functions", "localhost:5001"}}},
                 {"storeId", "app.tavrin"},
                 {"pollSeconds", 5}});
    platform::ReplaceFile(path, codec::WriteJson(json));
    const BackendSettings settings = BackendSettings::Load(path).value();
    EXPECT_EQ(settings.origin.port(), 8750);
    // The file gives just host and port; the loaded address has gained the scheme "http".
    EXPECT_EQ(settings.emulators.value("functions"), QUrl("http://localhost:5001"));
    EXPECT_EQ(settings.emulators.keys(), (QStringList{"auth", "functions"}));
    EXPECT_EQ(settings.storeId, "app.tavrin");
    EXPECT_EQ(settings.pollSeconds, 5);
    EXPECT_EQ(settings.emailSalt, QString(64, 'e'));
    EXPECT_EQ(settings.phoneSalt, QString(64, 'f'));
}

TEST(BackendSettings, AFaultNamesTheKeyAndNeverItsValue) {
    const std::pair<const char*, Json> cases[] = {
        {"projectId", "evil.example/"},
        {"apiKey", nullptr}, // left out
        {"storageBucket", "../other"},
        {"passPhrase", "TooShortASecret"},
        {"emailSalt", std::string(64, 'E')},
        {"phoneSalt", std::string(64, 'f') + '\n'},
        {"storeId", 12345},
        {"origin", "http://example.invalid"},
        {"origin", "127.0.0.1:8750"},
        {"emulators", {{"auth", "192.168.1.20:9099"}}},
        {"emulators", {{"auth", "127.0.0.1"}}},
        {"emulators", {{"auth", "127.0.0.1:9099/v1"}}},
        {"emulators", {{"database", "127.0.0.1:9000"}}},
        {"emulators", "127.0.0.1:9099"},
        {"pollSeconds", -1},
        {"pollSeconds", "often"},
        {"orgin", "http://127.0.0.1:8750"},
    };
    for (const auto& [key, value] : cases) {
        Json json = ExampleSettings();
        // In a merge patch null removes a key, so the "apiKey" case tests a missing key, while the
        // other values replace or add theirs. Starting from fresh settings in each round keeps one
        // bad key from hiding the next.
        json.merge_patch({{key, value}});
        const auto settings = BackendSettings::FromJson(json);
        // ASSERT ends the test here if there is no fault, because the lines below read it.
        ASSERT_TRUE(settings.isFaulted()) << key;
        const QString message = settings.fault().message;
        EXPECT_TRUE(message.startsWith(codec::JsonText(key))) << message.toStdString();
        // The JSON text of a string is in quotes. They are removed so that the bare value would be
        // found too.
        EXPECT_FALSE(message.contains(codec::JsonText(value).remove('"'))) << message.toStdString();
    }
}
