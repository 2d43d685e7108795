/*
 * Loads pictures from the web, with a file cache under the application's data folder. Both public
 * loaders start the same Load routine on SystemMonoEvent; they differ in whether the cache is read
 * first and whether the caller receives the picture. Each download that decodes is written to the
 * path that CachePath derives from its address, which is where a later load looks for it.
 */
#include "platform/assets/remote_texture_system.h"

#include "engine/net/http.h"
#include "engine/net/links.h"
#include "engine/system/application.h"
#include "engine/values/encoding.h"
#include "engine/values/strings.h"
#include "platform/common/scene_hooks.h"
#include "platform/storage/files.h"

using engine::Picture;

namespace Qelm::Common {
namespace {

// Compared with the escaped name, in which an escaped byte takes three characters: a step of 70
// percent signs becomes 210 long and is replaced by its hash.
constexpr std::size_t LongestName = 200;

// One step of an address as a file name that leads nowhere else. A literal percent sign is escaped, so the names
// that are made up here cannot be those of another address.
std::string FileName(const std::string& step) {
    const std::string name = engine::UrlEscape(step);
    if (name.size() > LongestName)
        return "%-" + engine::Sha256Hex(engine::AsBytes(step));
    // Empty, "." and ".." become "%", "%." and "%..", so no step can vanish from the path or climb
    // out of the cache folder.
    return name.empty() || name == "." || name == ".." ? "%" + name : name;
}

// A picture of 8 by 8 pixels is what a server puts in place of one that it cannot give, so it counts as none.
Shared<Picture> Decode(std::string_view bytes) {
    const Shared<Picture> picture = Picture::Decode(bytes);
    return picture && picture->PixelSize() != Vector2(8, 8) ? picture : nullptr;
}

Shared<Picture> LoadCached(const std::filesystem::path& path) {
    const auto bytes = ReadFile(path);
    const Shared<Picture> picture = bytes ? Decode(*bytes) : nullptr;
    // A file that does not decode is deleted, and the null result makes Load download the picture
    // again. The error code keeps a failed removal from throwing.
    if (std::error_code ignored; bytes && !picture)
        std::filesystem::remove(path, ignored);
    return picture;
}

Task<Shared<Picture>> Download(std::string uri) {
    engine::HttpCall call({.url = uri});
    co_await WaitUntil([&] { return call.IsDone(); });
    const engine::HttpResponse& response = call.Response();
    const Shared<Picture> picture = response.Succeeded() ? Decode(response.body) : nullptr;
    // Only bytes that decoded are saved, so an error page or a placeholder never replaces a good
    // copy.
    if (picture)
        RemoteTextureSystem::SaveTextureToLocal(RemoteTextureSystem::CachePath(uri), response.body);
    co_return picture;
}

} // namespace

void RemoteTextureSystem::LoadTextureAsync(const std::string& uri, PictureCallback finishCB, Callback failCB) {
    SystemMonoEvent::Instance()->StartRoutine(Load(uri, std::move(finishCB), std::move(failCB), true));
}

void RemoteTextureSystem::DownloadTextureAsync(const std::string& uri, Callback successCB, Callback failCB) {
    const auto onLoaded = [successCB](const Shared<Picture>&) {
        if (successCB)
            successCB();
    };
    SystemMonoEvent::Instance()->StartRoutine(Load(uri, onLoaded, std::move(failCB), false));
}

std::filesystem::path RemoteTextureSystem::CachePath(std::string_view uri) {
    const std::string address = engine::Replace(engine::Replace(uri, "https://", ""), "http://", "");
    std::filesystem::path path = engine::Application::DataFolder() / "pictures";
    for (const std::string& step : engine::Split(address, '/'))
        path /= FileName(step);
    return path;
}

void RemoteTextureSystem::SaveTextureToLocal(const std::filesystem::path& localPath, std::string_view bytes) {
    if (bytes.empty())
        return;
    try {
        // Escaped names never contain "%tmp", so this suffix cannot clash with the cached file of
        // another address.
        WriteFileAtomically(localPath, bytes, "%tmp");
    } catch (const std::exception& error) {
        Log::Info("A picture cannot be cached: {}", error.what());
    }
}

Routine RemoteTextureSystem::Load(std::string uri, PictureCallback onLoaded, Callback onFailed, bool useCache) {
    if (uri.empty())
        co_return;
    // Waiting first means that the callbacks never run inside the caller's own call, even when the
    // picture is cached.
    co_await WaitFrame();

    Shared<Picture> picture;
    if (engine::IsWebAddress(uri)) {
        picture = useCache ? LoadCached(CachePath(uri)) : nullptr;
        if (!picture)
            picture = co_await Download(uri);
    }
    if (picture && onLoaded)
        onLoaded(picture);
    else if (!picture && onFailed)
        onFailed();
}

} // namespace Qelm::Common
