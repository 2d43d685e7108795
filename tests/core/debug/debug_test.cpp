/*
 * Downloads a debug save from a server on this machine and checks either the stored file or the
 * reported message. Both tests go through one helper, which waits for the task and returns the
 * text that came back.
 */
#include "core/debug/debug_setting.h"
#include "core/wq/file_util.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

class DebugDownload : public EngineTest {
protected:
    // The file's path, or the message.
    std::string Download(const LoopbackServer& server) {
        std::string result;
        // The same callback serves success and failure. It holds result by reference, so the task
        // has to finish before this function returns.
        const auto keep = [&result](const std::string& text) { result = text; };
        const auto task =
            DebugSetting::DownloadDebugSaveToTempFile(server.Url("/"), "t&1", "app", "../u", "a/b", keep, keep);
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, 600));
        return result;
    }
};

TEST_F(DebugDownload, StoresTheSaveInsideTheCache) {
    const LoopbackServer server([](auto&) { return LoopbackServer::Reply(200, R"({"result": "ok","data":"Zm8="})"); });
    const std::string path = Download(server);
    // The slashes in "../u" and "a/b" become underscores, so the names cannot lead out of the
    // cache folder.
    EXPECT_THAT(path, testing::EndsWith("/cache/torvane_save_.._u_a_b.save"));
    EXPECT_EQ(FileUtil::ReadAllText(path), "fo");
    EXPECT_THAT(server.Requests().at(0),
                testing::StartsWith("GET /api/v1/debug/save-download?token=t%261&app_token=app"));
}

TEST_F(DebugDownload, ReportsBadReplies) {
    // The last body breaks off inside the data string, which is reported differently from a
    // missing field.
    const std::tuple<int, const char*, const char*> cases[] = {
        {404, "gone", "HTTP 404: "},
        {200, "", "empty response"},
        {200, "denied", "denied"},
        {200, R"({"result":"ok"})", "missing data field"},
        {200, R"({"result":"ok","data":"Zm8=)", "invalid data field"},
    };
    for (const auto& [status, body, message] : cases) {
        const LoopbackServer server([reply = LoopbackServer::Reply(status, body)](auto&) { return reply; });
        EXPECT_THAT(Download(server), testing::StartsWith(message));
    }
}

} // namespace
