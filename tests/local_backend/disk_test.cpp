/*
 * Puts the backend's storage through a full disk and through writes cut off midway, then reads
 * back what is left. Both tests open the data folder again, so they judge what reached the disk
 * and not just what was in memory.
 */
#include "backend_fixture.h"
#include "support/cut_short.h"
#include "support/small_disk.h"

namespace {

using local_backend::Backend;
using local_backend::DataFault;

using DiskTest = BackendFixture;

TEST_F(DiskTest, ARequestThatAFullDiskRefusesChangesNothingAndTheNextGoesThroughWhenThereIsRoom) {
    SmallDisk disk(1024 * 1024);
    Start(disk.path());
    const User first = SignUp("ayse@ornek.com");
    const QString path = "users/" + first.id;
    ASSERT_EQ(Commit(first, {Update(path, {{"activeAddressCode", "home"}})}).status, 200);

    disk.Fill();
    EXPECT_EQ(Accounts("signUp", Json::object()).status, 500);
    EXPECT_EQ(Commit(first, {Update(path, {{"activeAddressCode", std::string(64 * 1024, 'x')}})}).status, 500);
    ASSERT_TRUE(backend->lastFault());
    EXPECT_EQ(backend->lastFault()->cause, DataFault::Cause::DiskFull);
    EXPECT_EQ(Stored(path), Json({{"activeAddressCode", "home"}}));
    // The refused sign-up must not leave an account behind, neither here nor after the restart
    // below, where the two accounts are the first and the one made once there was room.
    EXPECT_EQ(backend->AccountIds(), QStringList({first.id}));

    disk.Free();
    EXPECT_EQ(Accounts("signUp", Json::object()).status, 200);
    backend.reset();
    Start(disk.path());
    EXPECT_EQ(Stored(path), Json({{"activeAddressCode", "home"}}));
    EXPECT_EQ(backend->AccountIds().size(), 2);
    // The backend belongs to the fixture and would outlive `disk`, a local of this test, so it is
    // closed while its folder still exists.
    backend.reset();
}

TEST(BackendData, AWriteCutShortLeavesTheSettingsAndTheOldOrTheNewDocument) {
    const QTemporaryDir folder;
    const local_backend::Options options{.dataFolder = folder.path(), .passwordRounds = 1};
    const codec::Json older = {{"text", "old"}};
    const codec::Json newer = {{"text", std::string(20'000, 'n')}};
    QString passPhrase;
    {
        Backend backend(options);
        backend.PutDocument("notes/a", older);
        passPhrase = backend.settings().passPhrase;
    }
    // The journal and its index grow by pages, so a cut every few hundred bytes meets each page at another place.
    bool isCut = true;
    // Cuts at byte 0, 509, 1018 and so on, until the write gets through whole. The folder is
    // carried from round to round, so once the new document has landed, later rounds find it
    // already there.
    for (qint64 bytes = 0; isCut; bytes += 509) {
        isCut = CutShortAt(bytes, [&] { Backend(options).PutDocument("notes/a", newer); });
        Backend backend(options);
        ASSERT_EQ(backend.settings().passPhrase, passPhrase) << "cut at byte " << bytes;
        const auto document = backend.Document("notes/a");
        ASSERT_TRUE(document == older || document == newer) << "cut at byte " << bytes;
        // A write that was not cut must have taken effect; the old document will do only after a
        // cut.
        ASSERT_TRUE(isCut || document == newer);
    }
}

} // namespace
