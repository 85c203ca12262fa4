#include "platform/settings.h"
#include "soak/soak.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

/// As many as ./test runs, each as long.
constexpr quint32 Seeds = 4;
constexpr double Minutes = 4;

TEST(PlantedDiskFault, SettingsEmptiedByAWriteOnAFullDiskAreFound) {
    std::string fault;
    for (quint32 seed = 1; seed <= Seeds && fault.empty(); ++seed) {
        soak::Soak soak(seed);
        if (!soak.disk().isSmall())
            GTEST_SKIP() << "this machine gives no small disks";
        soak.disk().touched = [&soak](const QString& name) {
            // The old write, which emptied the file before it found that the disk had no room for the new settings.
            const QString settings = platform::Settings::FileName;
            if (soak.disk().isPhoneFull() && name.startsWith(settings))
                QFile(QDir(soak.phone().machine.profile.persistentDataPath).filePath(settings)).resize(0);
        };
        try {
            soak.Run(Minutes);
        } catch (const std::exception& found) {
            fault = found.what();
        }
        alarm(0); // the soak's watch for a frame that never ends
    }
    EXPECT_THAT(fault, HasSubstr("The settings file holds no settings, but 0 bytes"));
}

} // namespace
