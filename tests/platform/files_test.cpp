/*
 * Fills a small disk to make file writes fail, then frees it and checks that they recover. It
 * follows both the bytes on disk and the log, since a failure must leave the old content whole and
 * be reported once per path for each run of failures.
 */
#include "platform/files.h"
#include "support/captured_log.h"
#include "support/printers.h"
#include "support/small_disk.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Hidden files are listed too, so a leftover temporary file with a leading dot would show.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(Files, AFullDiskKeepsTheOldFileWholeAndIsLoggedOnceUntilAWriteSucceeds) {
    SmallDisk disk(256 * 1024);
    const QString path = QDir(disk.path()).filePath("kept.json");
    const QString log = QDir(disk.path()).filePath("log.txt");
    ASSERT_TRUE(ReplaceFile(path, "old") && AppendToFile(log, "first\n"));

    disk.Fill();
    const CapturedLog captured;
    const QByteArray large(64 * 1024, 'x');
    // Six replacements of one path and three appends to the other fail here, yet each path may add
    // just one line to the log.
    for (int time = 0; time < 3; ++time) {
        EXPECT_FALSE(ReplaceFile(path, large));
        EXPECT_FALSE(ReplaceCachedFile(path, large));
        EXPECT_FALSE(AppendToFile(log, large));
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(ReadFile(log), "first\n");
    EXPECT_EQ(Entries(disk.path()), QStringList({"kept.json", "log.txt"})) << "no temporary file is left";
    EXPECT_EQ(captured.text().count("Cannot write " + path), 1) << qPrintable(captured.text());
    EXPECT_EQ(captured.text().count("Cannot write " + log), 1);

    disk.Free();
    EXPECT_TRUE(ReplaceFile(path, large) && AppendToFile(log, "second\n"));
    EXPECT_EQ(ReadFile(path), large);
    EXPECT_EQ(ReadFile(log), "first\nsecond\n");
    // The successful write above ended the first run of failures, so this one has to be logged
    // again.
    disk.Fill();
    EXPECT_FALSE(ReplaceFile(path, "new"));
    EXPECT_EQ(captured.text().count("Cannot write " + path), 2) << "a success begins a new run of failures";
}
