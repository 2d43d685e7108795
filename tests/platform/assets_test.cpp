#include "engine/audio/audio_source.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/assets/asset_loader_service.h"
#include "platform/assets/remote_texture_system.h"
#include "platform/audio/audio_controller.h"
#include "platform/audio/audio_service.h"
#include "platform/storage/files.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

using engine::Assets;
using engine::AudioSource;
using Qelm::Audio::AudioController;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class AssetSystemTest : public PlatformTest {
protected:
    // A template's address is taken for the rest of the process, so an earlier test here may have added it already.
    AssetSystemTest() {
        if (!engine::Templates::Exists("test/lamp"))
            engine::Templates::AddText("test/lamp", "<Template/>");
    }

    AssetFetchSystem& assets = AssetFetchSystem::Instance();
};

TEST_F(AssetSystemTest, LoadsByNameAreKeptUntilReleased) {
    const auto first = assets.LoadAssetAsync<SceneObject>("test/lamp");
    const auto missing = assets.LoadAssetAsync<SceneObject>("test/nothing");
    assets.LoadAssetAsync<SceneObject>("test/nothing", [](auto) { FAIL(); }, Note("missing"));
    EXPECT_FALSE(first.IsDone());
    Tick(2);
    EXPECT_FALSE(missing.Result());
    EXPECT_THAT(Heard(), ElementsAre("missing"));
    EXPECT_EQ(assets.LoadAssetAsync<SceneObject>("test/lamp").Result(), first.Result());
    EXPECT_FALSE(assets.LoadAssetAsync<engine::TextAsset>("test/lamp").Result());

    assets.ReleaseAsset("test/lamp");
    EXPECT_EQ(Assets::HolderCount("test/lamp"), 0);
}

// A template stays built for the rest of the process, so this is one that no other test here builds.
TEST_F(AssetSystemTest, AnInstanceHoldsItsTemplateUntilItIsDestroyed) {
    if (!engine::Templates::Exists("test/held_lamp"))
        engine::Templates::AddText("test/held_lamp", "<Template/>");
    const auto parent = SceneObject::Create();
    const auto doomed = SceneObject::Create();
    const auto made = assets.InstantiateAsync("test/held_lamp", parent);
    const auto orphan = assets.InstantiateAsync("test/held_lamp", doomed);
    engine::DestroyNow(doomed);
    // The template is built in the frame that loads it, and copied in the next.
    Tick();
    EXPECT_TRUE(engine::Templates::IsBuilt("test/held_lamp"));
    EXPECT_FALSE(made.IsDone());
    Tick();
    EXPECT_EQ(made.Result()->Name(), "test/held_lamp");
    EXPECT_EQ(made.Result()->Parent(), parent);
    EXPECT_FALSE(orphan.Result());
    EXPECT_EQ(Assets::HolderCount("test/held_lamp"), 1);
    // Once built, it is copied in the frame that loads it.
    const auto again = assets.InstantiateAsync("test/held_lamp", parent);
    Tick();
    ASSERT_TRUE(again.IsDone());
    engine::DestroyNow(again.Result());
    engine::DestroyNow(parent);
    EXPECT_EQ(Assets::HolderCount("test/held_lamp"), 0);
}

TEST_F(AssetSystemTest, ACountedTemplateGoesWithItsLastInstance) {
    const auto first = AssetLoaderService::InstantiateAsync("test/lamp", nullptr, true);
    const auto second = AssetLoaderService::InstantiateAsync("test/lamp", nullptr, true);
    const auto missing = AssetLoaderService::InstantiateAsync("test/nothing");
    Tick(2);
    EXPECT_STREQ(missing.Error().what(), "InstantiateAsync prefab Find not!prefabName:test/nothing");
    const auto third = AssetLoaderService::Instantiate("test/lamp", nullptr, true);
    for (const auto& instance : {first.Result(), second.Result(), third}) {
        EXPECT_EQ(Assets::HolderCount("test/lamp"), 1);
        engine::DestroyNow(instance);
    }
    EXPECT_EQ(Assets::HolderCount("test/lamp"), 0);

    AssetLoaderService::LoadAssetFromKey<engine::TextAsset>("platform");
    AssetLoaderService::LoadAssetAsyncFromKey<engine::TextAsset>("platform");
    EXPECT_FALSE(AssetLoaderService::Release("platform"));
    EXPECT_TRUE(AssetLoaderService::Release("platform"));
}

// The pool keeps what it preloaded for the rest of the process, so the template is one that no other test here loads.
TEST_F(AssetSystemTest, ThePoolPreloadsWhatWasAskedForTooEarly) {
    if (!engine::Templates::Exists("test/pooled"))
        engine::Templates::AddText("test/pooled", "<Template/>");
    EXPECT_FALSE(PreloadedSceneObjectPool::Get("test/pooled"));
    // With those that a game left up by an earlier test in this process asked for too early.
    const Task<> preloads = PreloadedSceneObjectPool::PreloadAllAsync({"test/nothing"});
    ASSERT_TRUE(RunUntil([&] { return preloads.IsDone(); }));
    EXPECT_EQ(PreloadedSceneObjectPool::Get("test/pooled", {1, 2, 3})->Position(), Vector3(1, 2, 3));
}

class RemotePictureTest : public PlatformTest {
protected:
    // The picture's width, or 0 for a failure.
    static int Load(const std::string& uri) {
        std::optional<int> width;
        RemoteTextureSystem::LoadTextureAsync(
            uri, [&](auto picture) { width = picture->area.width; }, [&] { width = 0; });
        TestHost::RunUntil([&] { return width.has_value(); });
        return width.value();
    }

    std::string SmallPng(int side = 16) {
        engine::Bitmap{side, side, std::vector<std::uint8_t>(side * side * 4, 255)}.SavePng(device.DataFolder() /
                                                                                            "small.png");
        return Qelm::ReadFile(device.DataFolder() / "small.png").value();
    }
};

TEST_F(RemotePictureTest, ACopyIsKeptAndADamagedOneFetchedAgain) {
    LoopbackServer server([png = SmallPng(), placeholder = SmallPng(8)](const std::string& request) {
        if (request.starts_with("GET /placeholder"))
            return LoopbackServer::Reply(200, placeholder);
        return LoopbackServer::Reply(200, request.starts_with("GET /icon") ? png : "no picture");
    });
    const std::string uri = server.Url("/icon.png");
    EXPECT_EQ(Load(uri), 16);
    EXPECT_EQ(Load("https" + uri.substr(4)), 16);
    EXPECT_THAT(server.Requests(), SizeIs(1));

    std::filesystem::resize_file(RemoteTextureSystem::CachePath(uri), 20);
    EXPECT_EQ(Load(uri), 16);
    for (const char* path : {"/page", "/placeholder.png"}) {
        EXPECT_EQ(Load(server.Url(path)), 0) << path;
        EXPECT_FALSE(std::filesystem::exists(RemoteTextureSystem::CachePath(server.Url(path)))) << path;
    }
}

TEST_F(RemotePictureTest, NoAddressLeadsOutOfTheCache) {
    SmallPng();
    const std::string outside = device.DataFolder() / "small.png";
    for (const std::string& uri : {outside, "file://" + outside, "http://" + outside})
        EXPECT_EQ(Load(uri), 0) << uri;
    for (const char* uri :
         {"http://a/../../save.db", "http://../x", "http:///etc/passwd", "http://a/.http://./.http://./b"})
        EXPECT_THAT(RemoteTextureSystem::CachePath(uri).lexically_normal().string(),
                    testing::StartsWith(device.DataFolder() / "pictures/"));
}

class MusicTest : public PlatformTest {
protected:
    MusicTest() {
        AudioService::Initialize();
        AudioService::SetMusicVolume(0.4f);
        // From silence, where a game that an earlier test in this process left up may have its garden's music on.
        AudioService::StopMusic();
        // At its whole volume, where such a game may have softened it for the creatures asleep in its home.
        AudioController::GetInstance()->AdjustMusicVolume(1, 0);
        RunFor(0.2);
    }

    static Texts Playing() {
        Texts playing;
        for (const auto& source : AudioController::Instance()->Object()->GetComponents<AudioSource>()) {
            if (source->IsPlaying() && source->Clip())
                playing.push_back(fmt::format("{} {:.1f}", source->Clip()->name, source->Volume()));
        }
        return playing;
    }
};

TEST_F(MusicTest, TracksFadeIntoEachOtherAndTheOldOneIsGivenBack) {
    AudioModel::IsMusicActive = false;
    AudioService::PlayMusic("Click", 1);
    RunFor(2);
    EXPECT_THAT(Playing(), IsEmpty());
    AudioModel::IsMusicActive = true;
    AudioService::PlayMusic({}, 1);
    RunFor(2);
    EXPECT_THAT(Playing(), ElementsAre("Click 0.4"));

    AudioService::AdjustMusicVolume(0.5f);
    RunFor(3.1);
    AudioService::PlayMusic("close", 1);
    Tick(3);
    EXPECT_THAT(Playing(), SizeIs(2));
    RunFor(2);
    EXPECT_THAT(Playing(), ElementsAre("close 0.2"));
    EXPECT_EQ(Assets::HolderCount("Click"), 0);

    AudioService::StopMusic(0.5f);
    RunFor(1);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(MusicTest, TheFirstSoundOnlyLoadsTheTable) {
    // The first of this process, where an earlier test in it may have loaded the table already.
    AudioModel::audioSoundConfigCollection = nullptr;
    AudioSource::ClipStarted().Subscribe(this, [this](const engine::AudioClip& clip) { Note(clip.name)(); });
    for (const char* name : {"close", "Click", "unknown"}) {
        AudioService::PlaySound(name);
        Tick(2);
    }
    EXPECT_THAT(Heard(), ElementsAre("Click"));
}

TEST(SoundTable, NamesThatDifferOnlyInSpacesAreOne) {
    const auto clip = [](const char* name) { return MakeShared<engine::AudioClip>(name); };
    Qelm::Audio::AudioSoundSerializableDictionary table;
    table.keys = {"big bang", " bigbang ", "", "no clip"};
    table.values = {clip("early"), clip("late"), clip("own name")};
    table.OnAfterDeserialize();
    table.OnBeforeSerialize();
    EXPECT_THAT(table.keys, ElementsAre("bigbang", "ownname"));
    EXPECT_EQ(table.At("bigbang")->name, "late");
    EXPECT_ANY_THROW(table.Add("big  bang", nullptr));
}

} // namespace
