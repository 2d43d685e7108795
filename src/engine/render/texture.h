#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/system/mapped_memory.h"

namespace engine {

// A rectangle of whole pixels, counted from the upper left corner of an image.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// The stored pixels of a baked picture, read from its file for an upload and let go of after it. Each is in pages of
// its own, so that the megabytes that every change of scene reads and frees leave no free space behind in the heaps.
using BakedPixels = std::vector<std::uint8_t, MappedAllocator<std::uint8_t>>;

// Pixels in memory: four bytes each (red, green, blue, alpha), rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Reads a PNG or JPEG file's bytes. Anything else, or an image of absurd size, gives an empty bitmap.
    static Bitmap Decode(std::string_view bytes);
    bool SavePng(const std::filesystem::path& file) const;
    bool IsEmpty() const { return rgba.empty(); }
};

// Where the atlas has put a texture.
struct TexturePlace {
    std::uint32_t generation = 0; // of the atlas; 0 is nowhere
    int sheet = 0;                // 0 is the shared sheet; a large texture has one of its own
    int page = 0;
    int x = 0;
    int y = 0;
    float texelWidth = 0;
    float texelHeight = 0;
};

// An image that can be drawn. It knows nothing of the graphics card: the atlas makes room for it when it is first
// drawn, so a game without a window never reads any pixels.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Baked textures come with this many sizes, each half the one before, and a margin that repeats their edge.
    static constexpr int kBakedLevels = 3;
    static constexpr int kMargin = 4;

    // A transparent texture to be filled with `Write` or `WriteAlpha`, such as a sheet of glyphs. Up to 1024 x 1024 it
    // shares its draw calls with all other pictures.
    static std::shared_ptr<Texture> Create(int width, int height);
    static std::shared_ptr<Texture> Create(const Bitmap& bitmap);
    static std::shared_ptr<Texture> Baked(std::filesystem::path file, int width, int height);
    static Texture& White();

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Replaces part of a texture made by `Create`; `pitch` is the bytes from one source row to the next.
    void Write(PixelRect area, const std::uint8_t* rgba, int pitch);
    // The same from one byte a pixel, as white of that opacity.
    void WriteAlpha(PixelRect area, const std::uint8_t* alpha, int pitch);
    // The same from pixels in the form in which they are stored, premultiplied, whose rows are copied as they stand:
    // for pixels made on another thread, so that the one that writes them has little left to do.
    void WriteStored(PixelRect area, const std::uint8_t* stored, int pitch);
    // White at each of these opacities, in the stored form.
    static std::vector<std::uint8_t> StoredWhite(std::span<const std::uint8_t> alpha);
    void Clear();

    // For the atlas and the back end. Stored pixels are premultiplied and include the margin.
    bool IsBaked() const { return !m_file.empty(); }
    const std::filesystem::path& File() const { return m_file; }
    int StoredWidth() const { return StoredSize(m_width); }
    int StoredHeight() const { return StoredSize(m_height); }
    std::span<const std::uint8_t> StoredPixels() const { return m_pixels; }
    // The stored pixels of `area` of a texture made by `Create`, at one of the smaller sizes that baked ones come
    // with: each pixel is the mean of those that it covers. The area grows to whole pixels of the smallest size, and
    // `LevelArea` tells what it becomes.
    std::vector<std::uint8_t> StoredLevel(PixelRect area, int level) const;
    static PixelRect LevelArea(PixelRect area, int level);
    // All levels, one after another; transparent if the file cannot be read.
    BakedPixels ReadBakedPixels() const;
    // Starts reading a baked texture's pixels on a worker, for a first showing that is coming, so that the frame
    // that shows it need not wait for the file: `ReadBakedPixels` below takes what was read. `Atlas::ReadAhead` is the
    // way in, which leaves alone a texture already placed. Asking again for one still unshown starts its while afresh.
    void ReadAhead();
    bool IsReadingAhead() const { return m_ahead != nullptr; }
    // True once what is read ahead is there to be taken.
    bool IsReadAhead() const;
    // Waits until then at most for what is being read ahead; true once it is there, or where nothing is read ahead.
    bool AwaitReadAhead(std::chrono::steady_clock::time_point until) const;
    // Lets go of pixels read ahead that no upload has taken for a while since they were last asked for, since the
    // picture was not shown after all.
    static void ForgetStaleReadings();

    // A reading ahead, which the reading threads share.
    struct Reading;

private:
    friend class Atlas;
    friend std::vector<BakedPixels> ReadBakedPixels(std::span<const Texture* const> textures);

    Texture(int width, int height) : m_width(width), m_height(height) {}
    static int StoredSize(int size) { return (size + 3) / 4 * 4 + 2 * kMargin; }
    // Where the rows of `area` begin; the area counts as changed unless `uncounted`.
    std::uint8_t* BeginWrite(PixelRect area, bool uncounted = false);
    void RepeatEdges();

    int m_width;
    int m_height;
    std::filesystem::path m_file;
    std::vector<std::uint8_t> m_pixels;
    PixelRect m_changed; // in stored pixels
    TexturePlace m_place;
    std::uint32_t m_shownIn = 0;              // the atlas's frame that last placed it or found it placed
    mutable std::shared_ptr<Reading> m_ahead; // pixels being read ahead, until the first upload takes them
};

// The stored pixels of several baked textures, read side by side on a few threads, in their order; those read ahead
// are taken as they are, or waited for.
std::vector<BakedPixels> ReadBakedPixels(std::span<const Texture* const> textures);
// Lets go of pixels once uploaded, on another thread: handing a block's pages back to the system holds up the thread
// that does it, which a frame that shows pictures need not wait for.
void FreeBakedPixels(std::vector<BakedPixels> pixels);

} // namespace engine
