#include "platform/files.h"
#include "platform/settings.h"
#include "support/printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(Settings, SurviveARestartInAnOwnerOnlyFile) {
    const QTemporaryDir folder;
    Settings first(folder.path());
    first.SetString("Email", "ayşe@ornek.com");
    first.SetInt("Version", 123);
    first.SetInt("Gone", 1);
    first.Delete("Gone");

    const Settings second(folder.path());
    EXPECT_EQ(second.GetString("Email"), "ayşe@ornek.com");
    EXPECT_EQ(second.GetInt("Version", -1), 123);
    EXPECT_FALSE(second.Has("Gone"));
    EXPECT_EQ(second.GetInt("Email", -1), -1);
    EXPECT_FALSE(QFile::permissions(folder.filePath(Settings::FileName)) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Settings, ADamagedFileIsSetAside) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(Settings::FileName);
    ReplaceFile(path, "{\"Email\": \"ay");

    Settings settings(folder.path());
    EXPECT_FALSE(settings.Has("Email"));
    settings.SetInt("Version", 1);
    EXPECT_EQ(ReadFile(path + ".damaged"), "{\"Email\": \"ay");
    EXPECT_EQ(Settings(folder.path()).GetInt("Version"), 1);
}

TEST(Settings, HoldForTheRunWhenTheyCannotBeWritten) {
    Settings settings("/dev/null/nowhere");
    settings.SetInt("Version", 7);
    EXPECT_EQ(settings.GetInt("Version"), 7);
}
