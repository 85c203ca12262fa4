#include "app/options.h"
#include "support/printers.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

TEST(OptionsTest, TakesValuesInBothForms) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const Options options =
        Options::Parse({"--data=a=b", "--size", "360x780", "--backend", file.fileName(), "--camera", "device"});

    EXPECT_EQ(options.action, Options::Action::Run);
    EXPECT_EQ(options.dataFolder, "a=b");
    EXPECT_EQ(options.windowSize, QSize(360, 780));
    EXPECT_EQ(options.backendFile, file.fileName());
    EXPECT_EQ(options.camera, "device");

    EXPECT_TRUE(Options::Parse({}).dataFolder.endsWith("/tavrin"));
    EXPECT_EQ(Options::Parse({"--size", "360x780", "--help"}).action, Options::Action::ShowHelp);
    EXPECT_EQ(Options::Parse({"--version"}).action, Options::Action::ShowVersion);
}

TEST(OptionsTest, RefusesAWrongOptionInOneLineThatNamesIt) {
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
        EXPECT_FALSE(options.fault.contains('\n'));
    }
}
