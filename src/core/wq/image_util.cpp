/*
 * Finds the size of a picture file from its first bytes, and resamples or trims bitmaps in memory.
 * GetImageSize loads the file and lets the signature choose how the size is read. ScaleTexture2D
 * works out the shares of source pixels along each axis, then appends one weighted average per new
 * pixel. The bitmap code relies on rows stored one after another without padding, top index first,
 * because new pixels are simply appended.
 */
#include "core/wq/image_util.h"

#include "core/wq/file_util.h"
#include "engine/canvas/image.h"
#include "engine/values/numbers.h"

#include <algorithm>
#include <optional>

using engine::Bitmap, engine::Vector2Int;

namespace WqKit::Utils {
namespace {

constexpr int kChannels = 4;
// Keeps a span that ends on a pixel's border from touching the next pixel.
constexpr double kSpanShrink = 0.9999;

// Past the end it gives 0, so callers needn't check each offset. The cast keeps bytes from 0x80 up
// from turning negative.
int ByteAt(std::string_view file, size_t offset) {
    return offset < file.size() ? static_cast<uint8_t>(file[offset]) : 0;
}

int BigEndian(std::string_view file, size_t offset, size_t length) {
    uint32_t value = 0;
    for (size_t i = 0; i < length; ++i)
        value = value << 8 | ByteAt(file, offset + i);
    return static_cast<int>(value);
}

// Walks from segment to segment until a frame header, which holds the height before the width.
// After a marker, `at` stands on the segment's length, which counts its own two bytes: with the
// length at 4 and a value of 16, the next marker is sought from 20.
std::optional<Vector2Int> JpegSize(std::string_view file) {
    constexpr int kEndOfImage = 0xD9;
    constexpr int kStartOfScan = 0xDA;
    size_t at = 2;
    while ((at = file.find('\xFF', at)) != std::string_view::npos) {
        const int marker = ByteAt(file, at + 1);
        at += 2;
        const bool startsFrame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame && at + 7 <= file.size())
            return Vector2Int(BigEndian(file, at + 5, 2), BigEndian(file, at + 3, 2));
        // Compressed data follows the start of a scan, and an 0xFF in there needn't begin a
        // segment.
        if (startsFrame || marker == kEndOfImage || marker == kStartOfScan)
            break;
        at += BigEndian(file, at, 2);
    }
    return std::nullopt;
}

std::optional<Vector2Int> SizeInHeader(std::string_view file) {
    // The size follows the signature of 8 bytes and the first chunk's length and type, 4 bytes
    // each.
    if (file.starts_with("\x89PNG\r\n\x1A\n") && file.size() >= 25)
        return Vector2Int(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
    if (file.starts_with("GIF") && file.size() >= 11)
        return Vector2Int(ByteAt(file, 6) | ByteAt(file, 7) << 8, ByteAt(file, 8) | ByteAt(file, 9) << 8);
    return file.starts_with("\xFF\xD8\xFF") ? JpegSize(file) : std::nullopt;
}

// The coordinates must lie inside the bitmap. Widening y first keeps the product from overflowing
// an int.
const uint8_t* PixelAt(const Bitmap& bitmap, int x, int y) {
    return &bitmap.rgba[(static_cast<size_t>(y) * bitmap.width + x) * kChannels];
}

// A source row or column, and its share in a new one.
struct Share {
    int index;
    double weight;
};

// Splits the source among the new pixels by overlap. From 3 to 2 the step is 1.5: the first new
// pixel takes all of source 0 (weight 0.667) and half of source 1 (0.333). The target length must
// be above 0, as it divides.
std::vector<std::vector<Share>> SharesAlong(int sourceLength, int targetLength) {
    const double step = static_cast<double>(sourceLength) / targetLength;
    std::vector<std::vector<Share>> shares(targetLength);
    for (int target = 0; target < targetLength; ++target) {
        const double from = target * step;
        const double to = from + step * kSpanShrink;
        for (int source = static_cast<int>(from); source <= static_cast<int>(to); ++source) {
            const double covered = std::min<double>(to, source + 1) - std::max<double>(from, source);
            shares[target].push_back({std::min(source, sourceLength - 1), covered / step});
        }
    }
    return shares;
}

void AppendAverage(Bitmap& target, const Bitmap& source, const std::vector<Share>& rows,
                   const std::vector<Share>& columns) {
    for (int channel = 0; channel < kChannels; ++channel) {
        double sum = 0;
        for (const Share& row : rows) {
            for (const Share& column : columns)
                sum += PixelAt(source, column.index, row.index)[channel] * row.weight * column.weight;
        }
        // The shrunken spans make the weights add up to slightly less than 1, which rounding makes
        // good: a full 255 sums to about 254.95 and is stored as 255.
        target.rgba.push_back(static_cast<uint8_t>(engine::RoundToInt(sum)));
    }
}

} // namespace

void ImageUtil::SetSizeAsSpriteNativeSize(const engine::Ref<engine::Image>& image) {
    if (!image || !image->picture)
        return;
    const auto& rect = image->GetRectTransform();
    rect->SetAnchorMax(rect->AnchorMin());
    image->SetNativeSize();
}

void ImageUtil::SetImageWithSpriteNativeSize(const engine::Ref<engine::Image>& image,
                                             engine::Shared<engine::Picture> sprite) {
    image->picture = std::move(sprite);
    SetSizeAsSpriteNativeSize(image);
}

bool ImageUtil::GetImageSize(const std::string& path, int& width, int& height) {
    const auto size = SizeInHeader(engine::BytesToString(FileUtil::ReadAllBytes(path).value_or(engine::Bytes())));
    width = size ? size->x : 0;
    height = size ? size->y : 0;
    return size.has_value();
}

Bitmap ImageUtil::ScaleTexture2D(const Bitmap& source, float wScale, float hScale) {
    Bitmap scaled{engine::RoundToInt(static_cast<float>(source.width) * wScale),
                  engine::RoundToInt(static_cast<float>(source.height) * hScale),
                  {}};
    if (scaled.width == source.width && scaled.height == source.height)
        return source;
    // This also keeps SharesAlong from dividing by 0.
    if (scaled.width <= 0 || scaled.height <= 0)
        return {};
    const auto allColumns = SharesAlong(source.width, scaled.width);
    for (const auto& rows : SharesAlong(source.height, scaled.height)) {
        for (const auto& columns : allColumns)
            AppendAverage(scaled, source, rows, columns);
    }
    return scaled;
}

Bitmap ImageUtil::TrimTexture2D(const Bitmap& source, bool symmetric) {
    // The clear margins before and after the visible pixels.
    const Vector2Int size(source.width, source.height);
    // A visible pixel always gives margins smaller than the full size, so a value left at the full
    // size means that none was found.
    Vector2Int before = size;
    Vector2Int after = size;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (PixelAt(source, x, y)[3] == 0)
                continue;
            before = glm::min(before, Vector2Int(x, y));
            after = glm::min(after, size - Vector2Int(x + 1, y + 1));
        }
    }
    if (before == size)
        return {};
    // In a row of 10 with columns 2 to 6 visible, the margins are 2 and 3, which leaves 5 columns.
    // Symmetric trimming takes 2 from both sides and leaves 6.
    if (symmetric)
        before = after = glm::min(before, after);

    Bitmap trimmed{size.x - before.x - after.x, size.y - before.y - after.y, {}};
    for (int y = 0; y < trimmed.height; ++y) {
        const uint8_t* row = PixelAt(source, before.x, before.y + y);
        trimmed.rgba.insert(trimmed.rgba.end(), row, row + static_cast<size_t>(trimmed.width) * kChannels);
    }
    return trimmed;
}

} // namespace WqKit::Utils
