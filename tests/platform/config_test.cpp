/*
 * Remote values, baked tables, a table download and languages are checked through the process-wide
 * services that serve them. The fixture's `device` plays the platform that holds the remote
 * values, and `Tick` lets a changed value be announced. The table tests load with
 * `TestHost::LoadTables` or `InitializeWithRemote` and then read `ConfigService`, whose tables are
 * static, so one test's tables outlast it. Errors that a test provokes are taken with `TakeErrors`
 * and checked by count and text.
 */
#include "engine/values/encoding.h"
#include "platform/config/config_service.h"
#include "platform/config/localization_system.h"
#include "platform/config/remote_config_system.h"
#include "platform/storage/save_utils.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"
#include "support/scratch_content.h"
#include "support/world_aside.h"

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

// A game that an earlier test in this process left up sleeps meanwhile, where on a test's scratch content its garden
// looked for templates of its own that are not there and logged it among the errors that the test counts.
class ConfigTest : public PlatformTest {
    const WorldAside m_aside;
};

TEST_F(ConfigTest, RemoteValuesAreCachedUntilAFreshSetIsAnnounced) {
    auto& remote = RemoteConfigSystem::Instance();
    EXPECT_EQ(remote.GetRemoteConfig_Int("rate_us_level"), 21);
    EXPECT_EQ(remote.GetRemoteConfig_Int("unknown", 7), 7);
    EXPECT_EQ(remote.GetRemoteConfig_Int("unknown"), 0);
    device->SetRemoteConfig("unknown", "0"); // a value of 0 is a value
    EXPECT_EQ(remote.GetRemoteConfig_Int("unknown", 7), 0);
    // The second argument does not come back as it stands for a missing key: the result holds a
    // text that the word "platform" does not contain.
    EXPECT_THAT(remote.GetRemoteConfig_String("unknown_text", "platform", true), HasSubstr("hostClassPath"));

    device->SetRemoteConfig("rate_us_level", "30");
    // With `true` the cached 21 comes back although the device already holds 30. Without it the
    // text is read anew.
    EXPECT_EQ(remote.GetRemoteConfig_String("rate_us_level", {}, true), "21");
    EXPECT_EQ(remote.GetRemoteConfig_String("rate_us_level"), "30");
    Tick();
    EXPECT_EQ(remote.GetRemoteConfig_Int("rate_us_level"), 30);
}

TEST_F(ConfigTest, OnlyListsOfTextsAreRewardGroups) {
    auto& groups = RemoteConfigGroupReward::Instance();
    device->SetRemoteConfig("group_good", R"(["a","b"])");
    device->SetRemoteConfig("group_empty", "[]");
    device->SetRemoteConfig("group_bad", "{}");
    device->SetRemoteConfig("plain", R"(["a"])");
    EXPECT_THAT(groups.TryGetGroupRewardList("group_good"), testing::Pointee(ElementsAre("a", "b")));
    // Three ways to yield nothing: a list without entries, an object in place of a list, and a
    // good list under a name that lacks the `group_` start. Just the object is logged, so a single
    // error is expected below.
    for (const char* name : {"group_empty", "group_bad", "plain"})
        EXPECT_EQ(groups.TryGetOneInGroupReward_ByRandom(name), std::nullopt) << name;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("group_bad")));
}

TEST_F(ConfigTest, TheBakedTablesAreFoundInAnyCaseAndCanBeDropped) {
    TestHost::LoadTables();
    EXPECT_NE(ConfigService::Version, 0);
    engine::OrderedMap<std::string, Json> wrongShape;
    // The last argument drops a table once it has been read. A read into the wrong shape fails and
    // must leave the table, or the next read, which asks for rows, would find nothing.
    EXPECT_FALSE(ConfigService::TryGetValue("Combos", wrongShape, true));

    std::vector<Json> rows;
    EXPECT_TRUE(ConfigService::TryGetValue("COMBOS", rows, true));
    EXPECT_TRUE(rows.at(0).IsObject());
    EXPECT_EQ(ConfigService::GetJson("Combos"), "");

    // Rows are taken whole; a table that is no list stays.
    EXPECT_THAT(ConfigService::TakeRows("object_DEFINITIONS"),
                testing::Contains(testing::Property(&Json::IsObject, true)));
    EXPECT_EQ(ConfigService::GetJson("Object_Definitions"), "");
    EXPECT_THAT(ConfigService::TakeRows("Object_Definitions"), testing::IsEmpty());
    ConfigService::ConfigInfo.Set("plain", Json::Object({{"a", 1}}));
    EXPECT_THAT(ConfigService::TakeRows("Plain"), testing::IsEmpty());
    EXPECT_NE(ConfigService::GetJson("plain"), "");
}

TEST_F(ConfigTest, AnUnreadableDocumentGivesNoTablesAndAnError) {
    // The text breaks off inside its list, so the whole document is refused.
    UseScratchContent({{"net_config.json", "{\"combos\": [\n"}});
    TestHost::LoadTables();
    EXPECT_EQ(ConfigService::GetJson("combos"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("net_config")));
}

TEST_F(ConfigTest, ANewerDocumentIsDownloadedOnceAndKept) {
    const std::string body =
        engine::BytesToString(engine::GzipCompress(engine::AsBytes(R"({"version":"7","remoteUrl":"x","buffs":[1]})")));
    // Just a GET is given the document; other requests are answered with the same ETag alone.
    LoopbackServer server([&](const std::string& request) {
        return LoopbackServer::Reply(200, request.starts_with("GET") ? body : "", "ETag: v7\r\n");
    });
    for (int start = 0; start < 2; ++start) {
        // Emptied at each start, so that in the second round "Buffs" can come only from what the
        // first one kept, not from memory.
        ConfigService::ConfigInfo = {};
        const Task<> loaded = ConfigService::InitializeWithRemote(server.Url("/tables"));
        ASSERT_TRUE(TestHost::RunUntil([&] { return loaded.IsDone(); }));
        EXPECT_EQ(ConfigService::GetJson("Buffs"), "[1]");
    }
    // A check and a download at each start would make four requests. Three mean that the second
    // start skipped the download.
    EXPECT_THAT(server.Requests(), SizeIs(3));
    EXPECT_EQ(SaveUtils::GetLong("net_config_lastversion"), 7);
}

TEST_F(ConfigTest, OnlyARealChangeOfLanguageIsAnnounced) {
    LocalizationSystem::InitSystem("LanguageSource");
    LocalizationSystem::InitSystem("LanguageSource");
    LocalizationSystem::SelectedLanguageChanged.Subscribe(this, Note("changed"));
    // The first "de" is a change, the second repeats it and "xx" is no known language, so a single
    // announcement is heard.
    for (const char* code : {"de", "de", "xx"})
        LocalizationSystem::SetSelectedLanguageCode(code);
    EXPECT_THAT(Heard(), SizeIs(1));
    EXPECT_EQ(LocalizationSystem::GetLanguageNativeName("nl"), "Dutch");
    EXPECT_EQ(LocalizationSystem::GetLanguageNativeName("xx"), "");
    EXPECT_THAT(LocalizationSystem::GetLocalizedString("Script/Time_Day_Plural", {41}, "en"), HasSubstr("41"));
}

} // namespace
