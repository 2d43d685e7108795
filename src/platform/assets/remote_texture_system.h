#pragma once

#include "engine/prelude.h"
#include "engine/render/picture.h"

#include <filesystem>

namespace Qelm::Common {

// Fetches pictures by web address and keeps a copy of each on the device. An empty address gives no callback, and
// any that is not http or https fails.
class RemoteTextureSystem {
public:
    using PictureCallback = std::function<void(Shared<engine::Picture>)>;
    using Callback = std::function<void()>;

    // From the cache when a sound copy is there.
    static void LoadTextureAsync(const std::string& uri, PictureCallback finishCB, Callback failCB = {});
    // Always from the web, to refresh the cache.
    static void DownloadTextureAsync(const std::string& uri, Callback successCB, Callback failCB = {});

    // Host and path of the address become folders inside the cache folder, whatever the address says.
    static std::filesystem::path CachePath(std::string_view uri);
    // A failure costs only another download, so it is not reported.
    static void SaveTextureToLocal(const std::filesystem::path& localPath, std::string_view bytes);

private:
    static Routine Load(std::string uri, PictureCallback onLoaded, Callback onFailed, bool useCache);
};

} // namespace Qelm::Common

using Qelm::Common::RemoteTextureSystem;
