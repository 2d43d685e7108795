#include "engine/render/picture.h"

#include <charconv>
#include <map>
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
        const std::string text = content::ReadText(kIndexFile).value_or("");
        const std::filesystem::path folder = content::Path("art");
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            const Shared<Picture> picture = ReadLine(std::string_view(text).substr(start, end - start), folder);
            if (!picture) {
                break;
            }
            byPath.emplace(picture->path, picture);
            if (!byName.emplace(picture->name, picture).second) {
                byName[picture->name] = nullptr;
            }
            start = end + 1;
        }
    }

    // A line of the index: the path, the file, the size, the pivot, the border and the pixels per unit, between tabs.
    // Null when it is not one.
    static Shared<Picture> ReadLine(std::string_view line, const std::filesystem::path& folder) {
        std::vector<std::string_view> fields;
        for (size_t start = 0; start <= line.size();) {
            const size_t end = std::min(line.find('\t', start), line.size());
            fields.push_back(line.substr(start, end - start));
            start = end + 1;
        }
        Picture picture;
        Picture::Border& border = picture.border;
        const auto read = [&](size_t field, auto& value) {
            const std::string_view text = field < fields.size() ? fields[field] : std::string_view();
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            return error == std::errc() && end == text.data() + text.size() && !text.empty();
        };
        if (fields.size() != 11 || fields[0].empty() || fields[1].empty() || !read(2, picture.area.width) ||
            !read(3, picture.area.height) || !read(4, picture.pivot.x) || !read(5, picture.pivot.y) ||
            !read(6, border.left) || !read(7, border.bottom) || !read(8, border.right) || !read(9, border.top) ||
            !read(10, picture.pixelsPerUnit)) {
            return nullptr;
        }
        picture.path = fields[0];
        picture.name = picture.path.substr(picture.path.rfind('/') + 1);
        picture.texture = Texture::Baked(folder / fields[1], picture.area.width, picture.area.height);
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
