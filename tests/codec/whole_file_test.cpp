/*
 * Checks how ReplaceWholeFile swaps a file's content through a temporary beside it, so that the
 * target holds either the old bytes or the new. NotedCalls wraps the system calls to record their
 * order and to make a chosen one fail, and the tests then look at the real folder. The other tests
 * cover the removal of temporaries that a killed run left and the mode that the new file gets.
 */
#include "codec/whole_file.h"
#include "support/cut_short.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

namespace {

// Hidden files are listed too, so that a temporary whose name starts with a dot would not go
// unnoticed.
QStringList Entries(const QDir& folder) {
    return folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void Put(const QDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(name);
}

/// The system's calls, each noted by its step's name as it is made, and the one named `failing` failing with EIO
/// instead. A failing close still lets go of the file, as the system's does.
struct NotedCalls {
    QStringList made;
    QString failing;

    // The returned calls hold a pointer to this object, so it must outlive their use.
    codec::FileCalls Calls() {
        const codec::FileCalls system;
        codec::FileCalls calls;
        calls.makeTemporary = Noted("open", system.makeTemporary);
        calls.write = Noted("write", system.write);
        calls.sync = Noted("sync", system.sync);
        // Not built by Noted, which would skip the real close and leak the descriptor. Fail comes
        // after the real call, so that errno ends up as EIO.
        calls.close = [this, close = system.close](int file) {
            made << "close";
            const int closed = close(file);
            return failing == "close" ? Fail() : closed;
        };
        calls.rename = Noted("rename", system.rename);
        calls.openFolder = Noted("open folder", system.openFolder);
        calls.syncFolder = Noted("sync folder", system.syncFolder);
        calls.closeFolder = Noted("close folder", system.closeFolder);
        return calls;
    }

    // Notes the step before deciding whether it fails, so a failed step still appears in `made`.
    // The system call is then not made at all: a failing rename moves nothing. An empty `failing`
    // matches no step.
    template <typename Call>
    Call Noted(const QString& step, Call call) {
        return [this, step, call](auto... arguments) -> decltype(call(arguments...)) {
            made << step;
            return step == failing ? Fail() : call(arguments...);
        };
    }

    static int Fail() {
        errno = EIO;
        return -1;
    }
};

} // namespace

TEST(WholeFile, SyncsTheFileBeforeTheRenameAndTheFolderAfterItAndAFailedStepLeavesTheTargetWhole) {
    struct Case {
        const char* failing;
        bool isDurable;
        bool isReplaced;
        QStringList made;
    };
    // The file is synced before the rename, or a power cut could leave the new name on content
    // that never reached the disk. The folder is synced afterwards because the rename itself is a
    // change to the folder.
    const QStringList durable{"open", "write", "sync", "close", "rename", "open folder", "sync folder", "close folder"};
    // A file once opened is closed on failure too, but one whose close failed is not closed again.
    // The folder is likewise closed after its sync fails.
    const Case cases[] = {
        {"", true, true, durable},
        {"", false, true, {"open", "write", "close", "rename"}},
        {"open", true, false, {"open"}},
        {"write", true, false, {"open", "write", "close"}},
        {"sync", true, false, {"open", "write", "sync", "close"}},
        {"close", true, false, {"open", "write", "sync", "close"}},
        {"rename", true, false, {"open", "write", "sync", "close", "rename"}},
        // The new file is in place: only its lasting through a power cut is in doubt.
        {"open folder", true, true, {"open", "write", "sync", "close", "rename", "open folder"}},
        {"sync folder", true, true, durable},
    };
    for (const Case& one : cases) {
        const QTemporaryDir temporary;
        const QDir folder(temporary.path());
        const QString path = folder.filePath("basket.json");
        ASSERT_FALSE(codec::ReplaceWholeFile(path, "old"));
        NotedCalls noted{.failing = one.failing};

        const std::error_code failure =
            codec::ReplaceWholeFile(path, "new", {.isDurable = one.isDurable}, noted.Calls());
        EXPECT_EQ(noted.made, one.made) << one.failing;
        // A failure after the rename is not reported, as the new content is already in place. The
        // comparison takes in the category, so the error must be a generic one.
        EXPECT_EQ(failure, one.isReplaced ? std::error_code() : std::error_code(EIO, std::generic_category()))
            << one.failing;
        EXPECT_EQ(Entries(folder), QStringList{"basket.json"}) << one.failing << ": no temporary is left";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), one.isReplaced ? "new" : "old") << one.failing;
    }
}

TEST(WholeFile, WhatAKillLeavesBesideAReplacedFileIsRemovedAndNothingElse) {
    const QTemporaryDir temporary;
    const QDir folder(temporary.path());
    const QString path = folder.filePath("index.json");
    ASSERT_FALSE(codec::ReplaceWholeFile(path, "old"));
    // Each of the two interrupted runs, one before the first byte and one after five of the 64,
    // leaves its temporary, which makes three entries with index.json.
    for (const qint64 bytes : {0, 5})
        ASSERT_TRUE(CutShortAt(bytes, [&] { (void)codec::ReplaceWholeFile(path, QByteArray(64, 'n')); }));
    ASSERT_EQ(Entries(folder).size(), 3) << "two temporaries beside the file: "
                                         << qPrintable(Entries(folder).join(", "));

    // Near misses of a temporary's name, which is the file's name, a dot and six letters or
    // digits. Here the suffix has three, five, seven or eight characters or a hyphen, the dot is
    // missing, or the file is another one.
    const QStringList others{"index.json.tmp",   "index.json.AbC12",  "index.json.AbC1234", "index.json.Ab-123",
                             "index.jsonAbC123", "other.json.AbC123", "index.json.old.json"};
    for (const QString& name : others)
        Put(folder, name);
    // This name does fit the pattern, but it belongs to a folder and must stay.
    ASSERT_TRUE(folder.mkdir("index.json.DirAbc"));

    codec::RemoveLeftovers(path);
    QStringList kept = others + QStringList{"index.json"};
    // Entries gives names in order, so the expected list needs the same order.
    kept.sort();
    EXPECT_EQ(Entries(folder), kept);
    EXPECT_TRUE(folder.exists("index.json.DirAbc"));
    EXPECT_EQ(QFile(path).size(), 3) << "the file itself stays";
}

TEST(WholeFile, KeepsTheReplacedFilesModeOrGivesANewOneWhatTheUmaskAllows) {
    const QTemporaryDir temporary;
    const QString path = QDir(temporary.path()).filePath("notes.json");
    const auto modeOf = [&] {
        // Zeroed so that a failed stat yields mode 0, which no case expects.
        struct stat status{};
        stat(QFile::encodeName(path).constData(), &status);
        return status.st_mode & 07777;
    };
    // A new file gets 0666 less the umask: under 022 that is 0644. A replaced one keeps its mode
    // whatever the umask, as 0604 under 077 shows. Private takes away the rights of group and
    // others but adds none, so 0644 becomes 0600 and 0400 stays 0400.
    const struct {
        mode_t umask;
        std::optional<mode_t> old;
        bool isPrivate;
        mode_t expected;
    } cases[] = {
        {022, {}, false, 0644},   {077, {}, false, 0600}, {002, {}, false, 0664},  {022, 0640, false, 0640},
        {077, 0604, false, 0604}, {022, {}, true, 0600},  {000, 0644, true, 0600}, {077, 0400, true, 0400},
    };
    // The umask belongs to the whole process and can be read only by setting it, so the former one
    // is kept here to be put back at the end.
    const mode_t usual = umask(022);
    for (const auto& [mask, old, isPrivate, expected] : cases) {
        QFile::remove(path);
        if (old) {
            ASSERT_FALSE(codec::ReplaceWholeFile(path, "old"));
            chmod(QFile::encodeName(path).constData(), *old);
        }
        umask(mask);
        const std::error_code failure = codec::ReplaceWholeFile(path, "new", {.isPrivate = isPrivate});
        // Put back before the assertion, which would otherwise return with the case's mask still
        // in force.
        umask(022);
        ASSERT_FALSE(failure);
        EXPECT_EQ(modeOf(), expected) << std::oct << "umask " << mask << ", old " << old.value_or(0);
    }
    umask(usual);
}
