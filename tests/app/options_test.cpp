/*
 * Checks how a command line becomes Options: values in either form, the default data folder, the
 * actions that replace a normal run, and refusals. Backend settings reach the parser through a
 * temporary file that ParseWithBackend writes. A refusal comes back as the Refuse action with a
 * fault text, so the tests read the result and expect no exception.
 */
#include "app/options.h"
#include "cloud/example_settings.h"
#include "support/printers.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

Options ParseWithBackend(QStringList arguments, const codec::Json& settings) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(codec::JsonText(settings).toUtf8());
    // Closing flushes the text, so that Parse finds all of it under the file's name. The file
    // itself is deleted when this function returns.
    file.close();
    return Options::Parse(arguments << "--backend" << file.fileName());
}

} // namespace

TEST(OptionsTest, TakesValuesInBothForms) {
    const Options options =
        ParseWithBackend({"--data=a=b", "--size", "360x780", "--camera", "device"}, ExampleSettings());

    EXPECT_EQ(options.action, Options::Action::Run);
    // Only the first equals sign parts the name from the value.
    EXPECT_EQ(options.dataFolder, "a=b");
    EXPECT_EQ(options.windowSize, QSize(360, 780));
    EXPECT_EQ(options.backend.value().projectId, "demo");
    EXPECT_EQ(options.camera, "device");

    EXPECT_TRUE(Options::Parse({}).dataFolder.endsWith("/tavrin"));
    // Help wins even after a valid option that would otherwise lead to a run.
    EXPECT_EQ(Options::Parse({"--size", "360x780", "--help"}).action, Options::Action::ShowHelp);
    EXPECT_EQ(Options::Parse({"--version"}).action, Options::Action::ShowVersion);
}

TEST(OptionsTest, RefusesAWrongOptionInOneLineThatNamesIt) {
    // The option at fault stands first in each row, because the loop looks for arguments[0] in the
    // message. A row may fail by a missing value, by an option standing where a value should be,
    // by a zero or overflowing size, or by a trailing line break.
    const QStringList cases[] = {
        {"--colour"},
        {"stray", "words"},
        {"--data"},
        {"--data", "--size", "450x900"},
        {"--data", "/dev/null"},
        {"--size", "450"},
        {"--size", "0x900"},
        {"--size", "450x99999999999"},
        {"--size", "450x900\n"},
        {"--backend", "/no/such/file"},
        {"--camera", "/"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Options options = Options::Parse(arguments);
        EXPECT_EQ(options.action, Options::Action::Refuse);
        EXPECT_TRUE(options.fault.contains(arguments[0]));
        // Matters most for the size that ends in a line break: the message must stay on one line
        // even then.
        EXPECT_FALSE(options.fault.contains('\n'));
    }
}

TEST(OptionsTest, RefusesABackendFileByTheKeyAtFault) {
    codec::Json settings = ExampleSettings();
    settings.erase("apiKey");
    const Options options = ParseWithBackend({}, settings);
    EXPECT_EQ(options.action, Options::Action::Refuse);
    EXPECT_TRUE(options.fault.contains("apiKey"));
}
