/*
 * Hands out the shared debug configuration and downloads one part of a player's save into a file
 * of the cache folder. The download coroutine sends the request, waits for it frame by frame, then
 * passes the response to SaveDataOf for checking and decoding and the bytes to WriteToCache. Both
 * helpers report failure by throwing, which the coroutine turns into a call of onError.
 */
#include "core/debug/debug_setting.h"

#include "core/wq/file_util.h"
#include "engine/net/http.h"
#include "engine/system/application.h"
#include "engine/values/encoding.h"

#include <filesystem>

using engine::Contains, engine::Format, engine::UrlEscape;

REGISTER_COMPONENT(DebugSetting);

namespace {

constexpr float kDownloadTimeoutSeconds = 60;

// Searches the body for fixed pieces of text instead of parsing it as JSON, so the spacing has to
// match the patterns here. A body without the ok marker becomes the error message itself.
engine::Bytes SaveDataOf(const engine::HttpResponse& response) {
    const std::string& body = response.body;
    if (!response.Succeeded())
        throw std::runtime_error(Format("HTTP {0}: {1}\n{2}", response.status, response.error, body));
    if (body.empty())
        throw std::runtime_error("empty response");
    if (!Contains(body, R"("result":"ok")") && !Contains(body, R"("result": "ok")"))
        throw std::runtime_error(body);

    constexpr std::string_view kDataField = R"("data":")";
    const size_t field = body.find(kDataField);
    if (field == std::string::npos)
        throw std::runtime_error("missing data field");
    const size_t start = field + kDataField.size();
    // Base64 text contains no quotation mark, so the next one ends the value. A missing closing
    // mark and undecodable text both leave data empty and share one error.
    const size_t end = body.find('"', start);
    auto data = end == std::string::npos ? std::nullopt : engine::FromBase64(body.substr(start, end - start));
    if (!data)
        throw std::runtime_error("invalid data field");
    return std::move(*data);
}

std::string WriteToCache(const engine::Bytes& data, const std::string& userId, const std::string& partName) {
    const std::string wanted = Format("torvane_save_{0}_{1}.save", userId, partName);
    // The explicit length 2 keeps the null character in the set of separators; a view made from
    // the bare literal would end before it. A user id "a/b" becomes "a_b", so the name does not
    // turn into a subfolder.
    const std::string name = engine::Join("_", engine::SplitAny(wanted, std::string_view("/\0", 2)));
    const std::filesystem::path folder = engine::Application::DataFolder() / "cache";
    std::filesystem::create_directories(folder);
    const std::string path = folder / name;
    if (!FileUtil::WriteAllBytes(path, data))
        throw std::runtime_error("Cannot write " + path);
    return path;
}

} // namespace

// configSO is overwritten in either case, and is empty when the answer is false.
bool DebugSetting::TryUseDebugConfig(Shared<DebugConfigSO>& configSO) {
    configSO = debugConfigSO;
    return static_cast<bool>(configSO);
}

// The texts and callbacks are taken by value because the coroutine goes on after its caller's
// statement has ended; references could dangle after the first wait.
Task<> DebugSetting::DownloadDebugSaveToTempFile(std::string baseUrl, std::string token, std::string appToken,
                                                 std::string userId, std::string partName, Callback onSuccess,
                                                 Callback onError) {
    engine::HttpRequest request;
    // Values are escaped so that a character such as & inside one does not start another
    // parameter, and the trimmed slash avoids a double one before "api".
    request.url = Format("{0}/api/v1/debug/save-download?token={1}&app_token={2}&user_id={3}&part_name={4}",
                         engine::TrimEnd(baseUrl, "/"), UrlEscape(token), UrlEscape(appToken), UrlEscape(userId),
                         UrlEscape(partName));
    request.timeoutSeconds = kDownloadTimeoutSeconds;
    engine::HttpCall call(std::move(request));
    // Waits at least one frame even if the call finishes at once, so the callbacks do not run
    // before the first wait.
    do {
        co_await WaitFrame();
    } while (!call.IsDone());

    try {
        const std::string path = WriteToCache(SaveDataOf(call.Response()), userId, partName);
        if (onSuccess)
            onSuccess(path);
    } catch (const std::exception& error) {
        if (onError)
            onError(error.what());
    }
}
