#include "engine/render/picture.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/assets/content.h"
#include "engine/render/atlas.h"

namespace engine {
namespace {

constexpr std::string_view kIndexFile = "art/index.tsv";

// The baked pictures, by path and by bare name. A name that several share leads to null.
struct Catalogue {
    std::map<std::string, Shared<Picture>, std::less<>> byPath;
    std::map<std::string, Shared<Picture>, std::less<>> byName;

    Catalogue() {
        byPath.emplace("white", Picture::White());
        std::istringstream lines(content::ReadText(kIndexFile).value_or(""));
        lines.imbue(std::locale::classic());
        while (const Shared<Picture> picture = ReadLine(lines)) {
            byPath.emplace(picture->path, picture);
            if (!byName.emplace(picture->name, picture).second) {
                byName[picture->name] = nullptr;
            }
        }
    }

    static Shared<Picture> ReadLine(std::istream& lines) {
        Picture picture;
        Picture::Border& border = picture.border;
        std::string file;
        std::getline(lines >> std::ws, picture.path, '\t');
        lines >> file >> picture.area.width >> picture.area.height >> picture.pivot.x >> picture.pivot.y;
        lines >> border.left >> border.bottom >> border.right >> border.top >> picture.pixelsPerUnit;
        if (!lines) {
            return nullptr;
        }
        picture.name = picture.path.substr(picture.path.rfind('/') + 1);
        picture.texture = Texture::Baked(content::Path("art/" + file), picture.area.width, picture.area.height);
        return MakeShared<Picture>(std::move(picture));
    }
};

const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

} // namespace

Shared<Picture> Picture::Find(std::string_view path) {
    const Catalogue& catalogue = TheCatalogue();
    if (const auto found = catalogue.byPath.find(path); found != catalogue.byPath.end()) {
        return found->second;
    }
    const auto found = catalogue.byName.find(path);
    return found == catalogue.byName.end() ? nullptr : found->second;
}

Shared<Picture> Picture::Get(std::string_view path) {
    if (Shared<Picture> picture = Find(path)) {
        return picture;
    }
    const char* problem = TheCatalogue().byName.contains(path) ? "several pictures are called" : "there is no picture";
    throw std::invalid_argument(fmt::format("{} \"{}\"", problem, path));
}

std::vector<std::string> Picture::List(std::string_view prefix) {
    const auto& all = TheCatalogue().byPath;
    std::vector<std::string> paths;
    for (auto entry = all.lower_bound(prefix); entry != all.end() && entry->first.starts_with(prefix); ++entry) {
        paths.push_back(entry->first);
    }
    return paths;
}

void Picture::ReadAhead(std::span<const std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (const Shared<Picture> picture = Find(path); picture && picture->texture) {
            Atlas::Instance().ReadAhead(*picture->texture);
        }
    }
}

const Shared<Picture>& Picture::White() {
    static const Shared<Picture> white = [] {
        Shared<Picture> picture = FromTexture(Texture::White().shared_from_this());
        picture->name = picture->path = "white";
        picture->pixelsPerUnit = picture->PixelSize().x;
        return picture;
    }();
    return white;
}

Shared<Picture> Picture::FromTexture(std::shared_ptr<Texture> texture) {
    auto picture = MakeShared<Picture>();
    picture->area = {0, 0, texture->Width(), texture->Height()};
    picture->texture = std::move(texture);
    return picture;
}

Shared<Picture> Picture::Decode(std::string_view bytes) {
    const Bitmap bitmap = Bitmap::Decode(bytes);
    return bitmap.IsEmpty() ? nullptr : FromTexture(Texture::Create(bitmap));
}

Shared<Picture> Picture::Cut(Rect part, Vector2 partPivot, float partPixelsPerUnit) const {
    part = part.Intersection({0, 0, PixelSize().x, PixelSize().y});
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    Shared<Picture> cut = FromTexture(texture);
    cut->name = name;
    cut->area = {area.x + whole(part.x), area.y + area.height - whole(part.YMax()), whole(part.width),
                 whole(part.height)};
    cut->pivot = partPivot;
    cut->pixelsPerUnit = partPixelsPerUnit;
    return cut;
}

void ParseField(std::string_view text, Shared<Picture>& picture) {
    picture = text.empty() ? nullptr : Picture::Get(text);
}

} // namespace engine
