#include "gateway/gateway_fixture.h"
#include "gateway/picture_paths.h"
#include "model/codes.h"
#include "platform/files.h"

#include <QFile>

namespace {

class PictureCache : public GatewayTest {
protected:
    PictureCache() { ListRestaurants(); }

    void ListRestaurants() {
        Visit();
        ASSERT_EQ(Run(&Gateway::GetRestaurants, small::Caferaga), Ok);
    }

    void Restart() {
        phone.Close();
        Launch();
        ListRestaurants();
    }

    static WWWController& www() { return *WWWController::Instance; }

    bool LoadLogo() {
        Await(www().Set(CacheType::LOGO, logo, small::Nuri));
        return static_cast<bool>(www().GetSprite(logo));
    }

    size_t downloads() const { return backend.Sent("download").size(); }
    QString Local(const QString& name) const { return phone.machine.profile.persistentDataPath + '/' + name; }

    const QString logo = LogoPath(small::Nuri);
    const QString file = Local("Images_Sprites_Restaurants_" + small::Nuri + "_Logo.png");
};

TEST_F(PictureCache, DownloadsEachVersionOnceAndKeepsItInMemoryForAWhile) {
    EXPECT_TRUE(LoadLogo());
    EXPECT_EQ(platform::ReadFile(file), backend->File(logo));
    phone.Wait(145);
    EXPECT_TRUE(www().Get(logo));
    phone.Wait(11);
    EXPECT_FALSE(www().Get(logo));
    EXPECT_TRUE(LoadLogo());
    Restart();
    EXPECT_TRUE(LoadLogo());
    EXPECT_EQ(downloads(), 1);

    FindByCode(state->restaurants, small::Nuri)->logoVersion = 7;
    EXPECT_TRUE(LoadLogo());
    state->restaurants.clear();
    EXPECT_TRUE(LoadLogo());
    EXPECT_EQ(downloads(), 2);
    EXPECT_EQ(codec::JsonText(codec::ParseJson(platform::ReadFile(Local("Caches.json")).value()).value()),
              R"({"all":[{"name":")" + logo + R"(","version":7,"checksum":")" +
                  Cache::ChecksumOf(backend->File(logo).value()) + R"("}]})");
}

TEST_F(PictureCache, ComparesEachKindOfPictureWithItsOwnVersion) {
    ASSERT_EQ(Run(&Gateway::GetRestaurant, small::Istanbul, small::Nuri), Ok);
    state->selectedRestaurantCode = small::Nuri;
    Restaurant& listed = *FindByCode(state->restaurants, small::Nuri);
    user().inviterRestaurant = Restaurant{.code = small::Nuri};
    const std::tuple<CacheType, QString, int*> cases[] = {
        {CacheType::BANNER, small::Nuri, &listed.bannerVersion},
        {CacheType::FOOD, small::Pide, &FindByCode(listed.foods, small::Pide)->version},
        {CacheType::INVITER, small::Nuri, &user().inviterRestaurant->logoVersion}};
    for (const auto& [cacheType, code, version] : cases) {
        Await(www().Set(cacheType, logo, code));
        const size_t before = downloads();
        ++*version;
        Await(www().Set(cacheType, logo, code));
        EXPECT_EQ(downloads(), before + 1) << static_cast<int>(cacheType);
    }
}

TEST_F(PictureCache, DownloadsAgainWhatWasLostOrDamagedOnTheDevice) {
    // Turned bits leave a picture that still decodes, garbled.
    const auto turn = [&](qsizetype from, int count) {
        QByteArray bytes = platform::ReadFile(file).value();
        for (qsizetype at = from; at < from + count; ++at)
            bytes[at] = char(bytes[at] ^ 0x10);
        platform::ReplaceFile(file, bytes);
    };
    const std::function<void()> damages[] = {
        [&] { QFile::remove(file); },
        [&] { platform::ReplaceFile(file, "no picture"); },
        [&] { QFile::resize(file, 100); },
        [&] { platform::ReplaceFile(Local("Caches.json"), R"({"all":3})"); },
        [&] { turn(QFileInfo(file).size() / 2, 1); },
        [&] { turn(QFileInfo(file).size() / 3, 4); },
    };
    EXPECT_TRUE(LoadLogo());
    for (const auto& damage : damages) {
        const size_t before = downloads();
        damage();
        Restart();
        EXPECT_TRUE(LoadLogo());
        EXPECT_EQ(downloads(), before + 1);
    }
}

TEST_F(PictureCache, KeepsUsingAnIndexWrittenBeforeItHadChecksums) {
    EXPECT_TRUE(LoadLogo());
    phone.Close();
    codec::Json index = codec::ParseJson(platform::ReadFile(Local("Caches.json")).value()).value();
    ASSERT_TRUE(index["all"][0].contains("checksum"));
    index["all"][0].erase("checksum");
    platform::ReplaceFile(Local("Caches.json"), codec::WriteJson(index));
    Launch();
    ListRestaurants();
    EXPECT_TRUE(LoadLogo());
    EXPECT_EQ(downloads(), 1);
}

TEST_F(PictureCache, TakesForAKillsLeftoverOnlyAFileThatItDoesNotKeep) {
    // A cached name can end as a temporary file's does.
    const QString odd = "Images/Sprites/Banner/summer.banner";
    backend->PutFile(odd, backend->File(logo).value());
    Await(www().Set(CacheType::TEXT, odd, {}));
    ASSERT_TRUE(www().Get(odd));
    const QString leftover = Local("Images_Sprites_Banner_summer.png.AbC123");
    platform::ReplaceFile(leftover, "what a kill left");

    Restart();
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(Local("Images_Sprites_Banner_summer.banner")));
    const size_t before = downloads();
    Await(www().Set(CacheType::TEXT, odd, {}));
    EXPECT_EQ(downloads(), before);
}

TEST_F(PictureCache, KeepsNothingOfAFailedDownload) {
    const std::pair<const char*, Mishap> cases[] = {{"address", Mishap::Fail(404)},
                                                    {"download", Mishap::Fail()},
                                                    {"download", Mishap::Garble()},
                                                    {"download", Mishap::Drop()}};
    for (const auto& [request, mishap] : cases) {
        backend.Inject(request, mishap, 1);
        EXPECT_FALSE(LoadLogo());
        EXPECT_FALSE(QFile::exists(file));
    }
    EXPECT_TRUE(LoadLogo());
}

TEST_F(PictureCache, ManyRequestsShareTheirDownloadsAndWaitTheirTurnWithoutTimingOut) {
    constexpr int Pictures = 100;
    const auto path = [](int number) { return QString("Images/a b/%1.png").arg(number); };
    backend.Inject("address|download", Mishap::DelayReply(1));
    for (int number = 0; number < Pictures; ++number) {
        backend->PutFile(path(number), backend->File(logo).value());
        phone.Start(www().Set(CacheType::FOOD, path(number), {})).Stop();
    }
    EXPECT_LT(backend.Sent("address").size(), Pictures / 4);
    for (int number = Pictures - 1; number >= 0; --number) {
        Await(www().Set(CacheType::FOOD, path(number), {}));
        EXPECT_TRUE(www().Get(path(number)));
    }
    Restart();
    for (int number = 0; number < Pictures; ++number)
        Await(www().Set(CacheType::FOOD, path(number), {}));
    EXPECT_EQ(downloads(), Pictures);
}

TEST_F(PictureCache, ReadsManyHeavyPicturesOverSeveralFrames) {
    QStringList paths;
    for (int number = 0; number < 8; ++number) {
        paths << QString("Images/%1.png").arg(number);
        backend->PutFile(paths.last(), backend->File(logo).value() + QByteArray(1 << 20, 0));
        Await(www().Set(CacheType::FOOD, paths.last(), {}));
    }
    Restart();

    const auto loaded = [&] { return std::ranges::count_if(paths, [](auto& path) { return !!www().Get(path); }); };
    for (const QString& path : paths)
        phone.Start(www().Set(CacheType::FOOD, path, {}));
    EXPECT_LT(loaded(), paths.size());
    phone.Step(int(paths.size()));
    EXPECT_EQ(loaded(), paths.size());
    EXPECT_EQ(downloads(), paths.size());
}

TEST_F(PictureCache, AnUploadedTextComesBack) {
    // An anonymous account keeps no files.
    ASSERT_EQ(Run(&Gateway::Register, Email, Typed), Ok);
    platform::ReplaceFile(Local("note.txt"), "merhaba");
    const QString path = userPath() + "/note.txt";
    EXPECT_EQ(Run(&Gateway::Upload, Local("missing.txt"), path), Oops());
    EXPECT_EQ(Run(&Gateway::Upload, Local("note.txt"), path), Ok);
    Await(www().Set(CacheType::TEXT, path, {}));
    ASSERT_TRUE(www().Get(path));
    EXPECT_EQ(www().Get(path)->text(), "merhaba");
}

} // namespace
