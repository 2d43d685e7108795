#include "engine/assets/assets.h"

#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"
#include "support/engine_test.h"
#include "support/scratch_content.h"

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

using namespace engine;

namespace {

using AssetsTest = EngineTest;

TEST_F(AssetsTest, TextIsFoundByAnyEndingOfItsPathByFolderAliasAndByLabel) {
    UseScratchContent(
        {{"maps/Home.xml", "home"},
         {"maps/old/Home.xml", "old home"},
         {"catalog/a.json", R"({"folders": {"Levels": "maps"}, "labels": {"all": ["old/Home", "Home"]}})"}});

    for (const auto& [key, text] : std::map<std::string, std::string>{{"maps/Home.xml", "home"},
                                                                      {"home", "home"},
                                                                      {"Levels/Home", "home"},
                                                                      {"old/Home", "old home"},
                                                                      {"all", "old home"}})
        EXPECT_EQ(Assets::Get<TextAsset>(key)->text, text) << key;
    EXPECT_FALSE(Assets::Get<TextAsset>("other/Home"));
    EXPECT_THAT(Assets::Locate("all"), testing::ElementsAre("old/Home", "Home"));
    EXPECT_THAT(Assets::Locate("nothing"), testing::IsEmpty());
}

TEST_F(AssetsTest, NoPathLeadsOutOfTheContent) {
    EXPECT_TRUE(content::Exists("art/../text/locales.json"));
    EXPECT_FALSE(content::ReadText("../build.ninja"));
    EXPECT_FALSE(content::ReadText("/etc/passwd"));
}

TEST_F(AssetsTest, AnAwaitedLoadEndsNextFrameAndIsCountedUntilReleased) {
    const AssetHandle first = Assets::LoadAsync<AudioClip>("Click");
    const AssetHandle second = Assets::Load<AudioClip>("Click");
    int calls = 0;
    first.OnCompleted([&](const AssetHandle& done) { calls += done.Succeeded(); });
    EXPECT_EQ(first.Status(), AssetStatus::Running);
    Tick(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first.Result<AudioClip>(), second.Result<AudioClip>());
    EXPECT_FALSE(first.Result<Picture>());
    EXPECT_EQ(Assets::HolderCount("Click"), 2);

    first.Release();
    first.Release();
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(first.Result<AudioClip>());
    EXPECT_EQ(Assets::HolderCount("Click"), 1);
}

TEST_F(AssetsTest, AMissingOrMistypedAssetFailsQuietly) {
    EXPECT_EQ(Assets::Load<SceneObject>("no/such/template").Status(), AssetStatus::Failed);
    EXPECT_EQ(Assets::Load<Picture>("Background_Garden").Status(), AssetStatus::Failed);
    EXPECT_TRUE(Assets::Load<SceneObject>("AudioPlayer3D").Result<SceneObject>());
}

// As the game starts, its thread and those that read ahead first ask for the index of the texts at about the same
// time. They share one index, and no thread's note of where it lies takes the place of another's: the one replaced was
// lost, which the leak sanitizer reported as the game ended.
TEST_F(AssetsTest, ThreadsThatFirstAskForWhatIsMadeOfTheContentAtOnceShareIt) {
    constexpr int kThreads = 8;
    static std::atomic<int> made = 0;
    // Kept for good, as the engine keeps its own.
    static auto& ofEachRoot = *new content::OfEachRoot<int>(+[] {
        // Long enough for every thread to have asked.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return ++made;
    });
    std::latch start(kThreads);
    std::vector<const int*> given(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                given[i] = &ofEachRoot.Get();
            });
    }
    EXPECT_EQ(made, 1);
    EXPECT_THAT(given, testing::Each(given[0]));
    EXPECT_EQ(&ofEachRoot.Get(), given[0]);
}

} // namespace
