/*
 * Plays short image sequences on a simulated phone and compares what is on screen after each
 * engine frame. A picture's width stands for its frame number, so a list of widths tells a whole
 * run. A test places a player, gives it pictures from resources or bundle files, starts it and
 * calls Watch, which steps the phone. Events gather in a list that TakeEvents empties, so a check
 * sees what came since the last one.
 */
#include "orvane/animators/image_sequence_animator.h"
#include "support/bundle_file.h"
#include "support/framework_phone.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using enum ImageSequenceEvent;

namespace {

// A picture is told by its width: a frame is as wide as its number, which starts at 1.
constexpr int Opening = 91;
constexpr int Closing = 92;
constexpr int Replaced = 99;
constexpr int Invisible = -1;

QByteArray Picture(int width) {
    return PlainPicture({width, 1}, Qt::red);
}

QString FrameName(int number) {
    return QString::asprintf("img%04d", number);
}

struct ImageSequenceTest : testing::Test {
    /// A player of one frame for each engine frame, which waits to be told.
    void Place(int frameCount) {
        // A test may place several players: the first call launches the phone, later ones add
        // another Film to the same scene, and screen and player then refer to the newest.
        if (!Scene::Exists())
            phone.Launch();
        phone.root().AddChild("Film", [&](SceneObject& film) {
            screen = film.Add<RawImage>();
            player = film.Add<ImageSequenceAnimator>();
            player->autoPlay = false;
            player->imageSequence = {.path = "Film",
                                     .frameCount = frameCount,
                                     .prefix = "img",
                                     .suffixLength = 4,
                                     .initialFrameIndex = 1,
                                     .initialTexture = QImage::fromData(Picture(Opening)),
                                     .finalTexture = QImage::fromData(Picture(Closing))};
            player->onImageSequenceEvent.Add([this](ImageSequenceEvent event) { events.push_back(event); });
        });
        phone.Step(2);
    }

    void PlaceWithResources(int frameCount) {
        Place(frameCount);
        for (int number = 1; number <= frameCount; ++number)
            SetResource(number, Sprite::FromBytes(Picture(number)));
    }

    void PlaceWithBundles() {
        Place(4);
        ImageSequence& sequence = player->imageSequence;
        sequence.useAssetBundles = sequence.useStreamingAssets = true;
        sequence.name = "intro";
        sequence.assetBundleCount = 2;
        sequence.fileCount = 3;
    }

    void SetResource(int number, const Sprite& sprite) {
        phone.scene().resources.AddSprite("Film/" + FrameName(number), sprite);
    }

    void WriteFrames(const QString& bundle, const QList<int>& numbers) {
        QMap<QString, QByteArray> files;
        for (const int number : numbers)
            files.insert(FrameName(number) + ".png", Picture(number));
        WriteBundle(BundleFolder() + bundle, files);
    }

    QString BundleFolder() const { return phone.machine.profile.streamingAssetsPath + "/Film/"; }

    /// What is on screen after each of the next engine frames.
    std::vector<int> Watch(int frames) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            phone.Step();
            seen.push_back(screen->color().a == 1 ? screen->texture().width() : Invisible);
        }
        return seen;
    }

    std::vector<ImageSequenceEvent> TakeEvents() { return std::exchange(events, {}); }

    // Declared before phone so that it is destroyed after it: the player's callback writes here
    // while the scene lives.
    std::vector<ImageSequenceEvent> events;
    FrameworkPhone phone;
    Ref<RawImage> screen;
    Ref<ImageSequenceAnimator> player;
};

} // namespace

TEST_F(ImageSequenceTest, PlaysOnceInEitherDirectionWhateverItCaches) {
    struct Case {
        bool useCache;
        int persistent;
        int runtime;
    };
    // Five pictures are played with room for more than all of them, for some, for none, and with
    // the cache off. The expected pictures and events are the same each time.
    for (const Case& caches : {Case{true, 10, 40}, {true, 2, 2}, {true, 1, 3}, {true, 0, 0}, {false, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << caches.useCache << ' ' << caches.persistent << ' ' << caches.runtime);
        PlaceWithResources(5);
        player->useCache = caches.useCache;
        player->persistentTexturesCount = caches.persistent;
        player->runtimeTexturesCount = caches.runtime;

        player->Forward();
        EXPECT_THAT(Watch(7), ElementsAre(1, 2, 3, 4, 5, Closing, Closing));
        EXPECT_THAT(TakeEvents(), ElementsAre(PREPARED, PLAY, STOP, FINALISED));
        player->Rewind();
        EXPECT_THAT(Watch(6), ElementsAre(5, 4, 3, 2, 1, Opening));
        EXPECT_THAT(TakeEvents(), ElementsAre(PREPARED, PLAY, STOP, FINALISED));
    }
}

TEST_F(ImageSequenceTest, KeepsItsRateAndObeysPauseAndStop) {
    PlaceWithResources(5);
    // At 60 engine frames a second, a rate of 20 keeps each picture for three of them.
    player->imageSequence.frameRate = 20;
    player->Play();
    player->Pause();
    player->Stop();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    player->Forward();
    player->Pause();
    EXPECT_THAT(Watch(1), ElementsAre(Invisible));
    player->Play();
    EXPECT_THAT(Watch(7), ElementsAre(1, 1, 2, 2, 2, 3, 3));
    player->Pause();
    // Time in a pause doesn't count: picture 3 had two of its three engine frames before it and
    // gets the third afterwards, then 4 follows.
    EXPECT_THAT(Watch(4), ElementsAre(3, 3, 3, 3));
    player->Play();
    EXPECT_THAT(Watch(2), ElementsAre(3, 4));
    player->Stop();
    // Stop goes straight to the closing picture, though the fifth was still to come.
    EXPECT_THAT(Watch(1), ElementsAre(Closing));
    EXPECT_THAT(TakeEvents(), ElementsAre(PREPARED, PLAY, PAUSE, PLAY, PAUSE, PLAY, STOP, FINALISED));
}

TEST_F(ImageSequenceTest, LoopsWithoutBlinkingAndTurnsOnceAtEachEnd) {
    PlaceWithResources(3);
    player->Loop();
    // The closing picture doesn't show between rounds: 3 is followed at once by 1, although STOP
    // and FINALISED are raised there.
    EXPECT_THAT(Watch(5), ElementsAre(1, 2, 3, 1, 2));
    EXPECT_THAT(TakeEvents(), ElementsAre(FINALISED, PREPARED, PLAY, STOP, FINALISED, LOOP, PREPARED, PLAY));

    player->imageSequence.frameRate = 30;
    player->Boomerang();
    EXPECT_FALSE(player->isLooping);
    // A picture now lasts two engine frames. At a turn the end picture holds for six and BOOMERANG
    // is raised once, so 18 steps give two.
    EXPECT_THAT(Watch(18), ElementsAre(1, 2, 2, 3, 3, 3, 3, 3, 3, 2, 2, 1, 1, 1, 1, 1, 1, 2));
    EXPECT_THAT(TakeEvents(), ElementsAre(FINALISED, PREPARED, PLAY, BOOMERANG, BOOMERANG));

    // A second call ends the back and forth: the run starts again from 1 and finishes on the
    // closing picture.
    player->Boomerang();
    EXPECT_THAT(Watch(7), ElementsAre(1, 2, 2, 3, 3, Closing, Closing));
}

TEST_F(ImageSequenceTest, HoldsBothEndsAndAWindowAheadInTheDirectionOfPlay) {
    for (const bool isRewind : {false, true}) {
        PlaceWithResources(10);
        player->persistentTexturesCount = 2;
        player->runtimeTexturesCount = 3;
        player->Animate(isRewind);
        Watch(4);

        // Only what has been fetched already still shows as itself.
        for (int number = 1; number <= 10; ++number)
            SetResource(number, Sprite::FromBytes(Picture(Replaced)));
        // After four steps picture 4 is showing and the window of three reaches 6. So 5 and 6 are
        // still old, 7 to 9 are fetched anew and show 99, and 10 was held from the start as one of
        // the two ends. A rewind mirrors this.
        const std::vector<int> expected = isRewind ? std::vector{6, 5, Replaced, Replaced, Replaced, 1}
                                                   : std::vector{5, 6, Replaced, Replaced, Replaced, 10};
        EXPECT_EQ(Watch(6), expected);
    }
}

TEST_F(ImageSequenceTest, PlaysFromBundleFilesAndKeepsThemOnlyWhenPersistent) {
    WriteFrames("intro_0", {1, 2});
    WriteFrames("intro_1", {3, 4});
    PlaceWithBundles();
    player->isPersistent = true;
    player->Forward();
    EXPECT_THAT(Watch(5), ElementsAre(1, 2, 3, 4, Closing));

    player->object().Destroy();
    // With the files gone, pictures 4 and 3 can come only from what the first, persistent player
    // left in memory.
    QDir(BundleFolder()).removeRecursively();
    PlaceWithBundles();
    player->Rewind();
    EXPECT_THAT(Watch(2), ElementsAre(4, 3));

    // This player isn't persistent, so disabling it drops the bundles. On its return nothing can
    // be loaded: the opening picture stays for four frames, then the closing one comes.
    player->object().SetActive(false);
    EXPECT_THAT(Watch(1), ElementsAre(Opening));
    player->autoPlay = true;
    player->object().SetActive(true);
    EXPECT_THAT(Watch(5), ElementsAre(Opening, Opening, Opening, Opening, Closing));
}

TEST_F(ImageSequenceTest, SurvivesMissingFramesAndSenselessNumbers) {
    WriteFrames("intro_0", {1, 2});
    // Each case spoils the sequence after it is placed and lists the pictures expected. A picture
    // that can't be loaded still takes its time while the former one stays, and a rate of 0 stays
    // on the first.
    const std::pair<std::function<void(ImageSequence&)>, std::vector<int>> cases[] = {
        {[](ImageSequence&) {}, {1, 2, 2, 2, Closing}}, // the second bundle is missing
        {[](ImageSequence& sequence) { sequence.fileCount = 0; }, {Opening, Opening, Opening, Opening, Closing}},
        {[](ImageSequence& sequence) { sequence.frameRate = 0; }, {1, 1, 1}},
        {[](ImageSequence& sequence) { sequence.frameCount = 0; }, {Closing, Closing}},
    };
    for (const auto& [spoil, expected] : cases) {
        PlaceWithBundles();
        spoil(player->imageSequence);
        player->Forward();
        EXPECT_EQ(Watch(int(expected.size())), expected);
    }
}
