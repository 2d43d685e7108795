#include "engine/render/picture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <mutex>
#include <stdexcept>

#include "engine/assets/content.h"
#include "engine/render/atlas.h"

namespace engine {
namespace {

constexpr std::string_view kIndexFile = "art/index.tsv";

// The baked pictures, by path and by bare name. A name that several share leads to null. The index is kept as its
// text, with its lines sorted both ways, and each picture is made when it is first asked for: a start-up that made
// all of them at once took a frame of its own.
class Catalogue {
public:
    Catalogue() : m_text(content::ReadText(kIndexFile).value_or("")), m_folder(content::Path("art")) {
        m_white.picture = Picture::White();
        m_lines.push_back(&m_white);
        m_entries.reserve(static_cast<size_t>(std::ranges::count(m_text, '\n')) + 1);
        for (size_t start = 0; start < m_text.size();) {
            const size_t end = std::min(m_text.find('\n', start), m_text.size());
            const std::string_view line = std::string_view(m_text).substr(start, end - start);
            const std::string_view path = line.substr(0, line.find('\t'));
            if (!path.empty() && path.size() < line.size()) {
                m_entries.push_back({path, path.substr(path.rfind('/') + 1), line});
            }
            start = end + 1;
        }
        for (Line& line : m_entries) {
            m_lines.push_back(&line);
            m_names.push_back(&line);
        }
        // Stable, so that of two lines with one path the first is the one found.
        std::ranges::stable_sort(m_lines, {}, &Line::path);
        std::ranges::stable_sort(m_names, {}, &Line::name);
    }

    Shared<Picture> Find(std::string_view path) const {
        if (const auto found = std::ranges::lower_bound(m_lines, path, {}, &Line::path);
            found != m_lines.end() && (*found)->path == path) {
            return Made(**found);
        }
        const auto named = std::ranges::equal_range(m_names, path, {}, &Line::name);
        return named.size() == 1 ? Made(*named.front()) : nullptr;
    }

    bool IsNameShared(std::string_view name) const {
        return std::ranges::equal_range(m_names, name, {}, &Line::name).size() > 1;
    }

    std::vector<std::string> List(std::string_view prefix) const {
        std::vector<std::string> paths;
        for (auto line = std::ranges::lower_bound(m_lines, prefix, {}, &Line::path);
             line != m_lines.end() && (*line)->path.starts_with(prefix); ++line) {
            if (line == m_lines.begin() || (*std::prev(line))->path != (*line)->path) {
                paths.emplace_back((*line)->path);
            }
        }
        return paths;
    }

private:
    struct Line {
        std::string_view path = "white";
        std::string_view name;
        std::string_view text;           // the whole line of the index
        mutable Shared<Picture> picture; // once made
        mutable bool isRead = false;
    };

    // The line's picture, made on first use; null when the line is not one. Pictures are asked for on several
    // threads.
    Shared<Picture> Made(const Line& line) const {
        const std::scoped_lock lock(m_making);
        if (!std::exchange(line.isRead, true) && !line.picture) {
            line.picture = Read(line.text, m_folder);
        }
        return line.picture;
    }

    // A line of the index: the path, the file, the size, the pivot, the border and the pixels per unit, between tabs.
    // Null when it is not one.
    static Shared<Picture> Read(std::string_view line, const std::filesystem::path& folder) {
        std::array<std::string_view, 11> fields;
        size_t count = 0;
        for (size_t start = 0; start <= line.size(); ++count) {
            const size_t end = std::min(line.find('\t', start), line.size());
            if (count < fields.size()) {
                fields[count] = line.substr(start, end - start);
            }
            start = end + 1;
        }
        Picture picture;
        Picture::Border& border = picture.border;
        const auto read = [&](size_t field, auto& value) {
            const std::string_view text = fields[field];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            return error == std::errc() && end == text.data() + text.size() && !text.empty();
        };
        if (count != fields.size() || fields[0].empty() || fields[1].empty() || !read(2, picture.area.width) ||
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

    const std::string m_text;
    const std::filesystem::path m_folder;
    Line m_white;
    std::vector<Line> m_entries;      // in the order of the index
    std::vector<const Line*> m_lines; // by path, with "white"
    std::vector<const Line*> m_names; // by name
    mutable std::mutex m_making;
};

const Catalogue& TheCatalogue() {
    static auto& catalogues = *new content::OfEachRoot<Catalogue>;
    return catalogues.Get();
}

} // namespace

Shared<Picture> Picture::Find(std::string_view path) {
    return TheCatalogue().Find(path);
}

Shared<Picture> Picture::Get(std::string_view path) {
    if (Shared<Picture> picture = Find(path)) {
        return picture;
    }
    const char* problem = TheCatalogue().IsNameShared(path) ? "several pictures are called" : "there is no picture";
    throw std::invalid_argument(fmt::format("{} \"{}\"", problem, path));
}

std::vector<std::string> Picture::List(std::string_view prefix) {
    return TheCatalogue().List(prefix);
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
