// The engine's own types of asset.

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"
#include "engine/scene/templates.h"
#include "engine/values/strings.h"

namespace engine {
namespace {

// Folders whose files are assets of another type.
constexpr std::string_view kNotText[] = {"art/", "catalog/", "fonts/", "rigs/", "sound/", "templates/", "text/"};

// From each ending of a path, in lower case and with or without the extension, to the file. An ending that several
// files share leads to the shallowest of them, so that a whole path always finds its own file.
std::unordered_map<std::string, std::string> IndexTextFiles() {
    std::vector<std::string> paths = content::List("");
    std::ranges::stable_sort(paths, {}, [](const std::string& path) { return std::ranges::count(path, '/'); });

    std::unordered_map<std::string, std::string> index;
    for (const std::string& path : paths) {
        if (std::ranges::any_of(kNotText, [&](std::string_view folder) { return path.starts_with(folder); }))
            continue;
        for (std::string ending = ToLower(path);; ending.erase(0, ending.find('/') + 1)) {
            index.emplace(ending, path);
            index.emplace(std::filesystem::path(ending).replace_extension(), path);
            if (!Contains(ending, '/'))
                break;
        }
    }
    return index;
}

std::string TextPathOf(std::string_view address) {
    static auto& indices = *new content::OfEachRoot(IndexTextFiles);
    const auto& index = indices.Get();
    const auto found = index.find(ToLower(address));
    return found == index.end() ? std::string() : found->second;
}

Shared<TextAsset> FindText(std::string_view address) {
    const std::string path = TextPathOf(address);
    std::optional<std::string> text = content::ReadText(path);
    return text ? MakeShared<TextAsset>(std::filesystem::path(path).stem(), std::move(*text)) : nullptr;
}

Ref<SceneObject> FindTemplate(std::string_view address) {
    return Templates::Exists(address) ? Templates::Load(address) : nullptr;
}

[[maybe_unused]] const bool kRegistered[] = {
    Assets::Register<SceneObject>(FindTemplate, Templates::Exists),
    Assets::Register<TextAsset>(FindText, [](std::string_view address) { return !TextPathOf(address).empty(); }),
    Assets::Register<AudioClip>(AudioClip::Find, [](std::string_view name) { return !!AudioClip::Find(name); }),
    Assets::Register<Picture>(Picture::Find, [](std::string_view path) { return !!Picture::Find(path); }),
};

} // namespace
} // namespace engine
