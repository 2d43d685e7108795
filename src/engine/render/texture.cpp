#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <numeric>
#include <span>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "engine/async/shared_work.h"
#include "engine/async/waits.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4088;
// How long pixels read ahead wait to be shown before they are let go.
constexpr auto kReadingKept = std::chrono::seconds(20);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, count)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

// The longer side that a PNG or JPEG header announces, or 0. Read first, so that a few bytes cannot ask for gigabytes.
std::uint32_t AnnouncedSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG") && bytes.size() >= 24) {
        return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    }
    if (!bytes.starts_with("\xFF\xD8")) {
        return 0;
    }
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        }
    }
    return 0;
}

PixelRect Union(PixelRect a, PixelRect b) {
    if (a.IsEmpty()) {
        return b;
    }
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// A large picture's file holds its pixels in bands, each a zlib stream of its own, so that several threads can unpack
// one picture together: the tag, the unpacked bytes of every band but the last (little-endian, four bytes), their
// count, the packed bytes of each band, and the bands one after another. Any other file is one zlib stream.
constexpr std::string_view kBandsTag = "pixbands";

libdeflate_decompressor* Decompressor() {
    // This reader unpacks zlib streams some times faster than zlib's own.
    static thread_local const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        decompressor(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    return decompressor.get();
}

bool Unpack(std::span<const char> packed, std::span<std::uint8_t> into) {
    std::size_t unpacked = 0;
    return Decompressor() &&
           libdeflate_zlib_decompress(Decompressor(), packed.data(), packed.size(), into.data(), into.size(),
                                      &unpacked) == LIBDEFLATE_SUCCESS &&
           unpacked == into.size();
}

std::uint32_t LittleEndian(std::span<const char> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

// The bands of one picture, unpacked by whichever threads come: the one that reads the file, the readers that it asks
// to help, and a frame that comes to wait for the picture.
class Bands {
public:
    // Null unless `packed` is a file of bands that fill `pixels` exactly.
    static std::shared_ptr<Bands> Of(std::vector<char, MappedAllocator<char>>&& packed, BakedPixels& pixels) {
        constexpr std::size_t kHeader = kBandsTag.size() + 8;
        const std::span<const char> bytes(packed);
        if (bytes.size() < kHeader || std::string_view(bytes.data(), kBandsTag.size()) != kBandsTag) {
            return nullptr;
        }
        const std::size_t bandBytes = LittleEndian(bytes, kBandsTag.size());
        const std::size_t count = LittleEndian(bytes, kBandsTag.size() + 4);
        if (bandBytes == 0 || count == 0 || (count - 1) * bandBytes >= pixels.size() ||
            count * bandBytes < pixels.size() || bytes.size() < kHeader + 4 * count) {
            return nullptr;
        }
        std::vector<std::span<const char>> packedBands;
        std::vector<std::span<std::uint8_t>> unpackedBands;
        std::size_t at = kHeader + 4 * count;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t size = LittleEndian(bytes, kHeader + 4 * i);
            if (size > bytes.size() - at) {
                return nullptr;
            }
            packedBands.push_back(bytes.subspan(at, size));
            unpackedBands.push_back(
                std::span(pixels).subspan(i * bandBytes, std::min(bandBytes, pixels.size() - i * bandBytes)));
            at += size;
        }
        std::vector<std::size_t> items(count);
        std::iota(items.begin(), items.end(), 0);
        return std::shared_ptr<Bands>(
            new Bands(std::move(packed), std::move(packedBands), std::move(unpackedBands), std::move(items)));
    }

    // Unpacks bands until none is left to take.
    void Help() {
        m_work.Help([this](std::size_t i) { return Do(i); });
    }
    // For the thread that read the file: the bands that none has taken, and then a wait for the others. False if any
    // could not be unpacked.
    bool Finish() {
        const std::vector<std::uint8_t> done =
            m_work.Finish("a large picture's bands being unpacked", [this](std::size_t i) { return Do(i); });
        return std::ranges::all_of(done, [](std::uint8_t one) { return one != 0; });
    }
    std::size_t Count() const { return m_packed.size(); }

private:
    Bands(std::vector<char, MappedAllocator<char>>&& file, std::vector<std::span<const char>> packed,
          std::vector<std::span<std::uint8_t>> unpacked, std::vector<std::size_t> items)
        : m_file(std::move(file)),
          m_packed(std::move(packed)),
          m_unpacked(std::move(unpacked)),
          m_work(std::move(items)) {}

    std::uint8_t Do(std::size_t i) const { return Unpack(m_packed[i], m_unpacked[i]) ? 1 : 0; }

    const std::vector<char, MappedAllocator<char>> m_file;
    const std::vector<std::span<const char>> m_packed;
    const std::vector<std::span<std::uint8_t>> m_unpacked;
    SharedWork<std::size_t, std::uint8_t> m_work;
};

// Where a reader puts a picture's bands once it has read the file, for a frame that comes to wait for it to help with.
class BandsBeingRead {
public:
    // The bands, or none for a file that has none, once the file is read.
    void Put(std::shared_ptr<Bands> bands) {
        {
            const std::scoped_lock lock(m_mutex);
            m_bands = std::move(bands);
            m_isPut = true;
        }
        m_put.notify_all();
    }
    // Tells a frame that waits that no bands will come, where none were put.
    void Close() {
        {
            const std::scoped_lock lock(m_mutex);
            m_isPut = true;
        }
        m_put.notify_all();
    }
    // For the frame that waits for the picture: the bands, once the reader has put them, unless another has taken
    // them or the file has none.
    std::shared_ptr<Bands> Take(const char* what) {
        std::unique_lock lock(m_mutex);
        if (!m_isPut) {
            const Waits::Timed timed(what);
            m_put.wait(lock, [this] { return m_isPut; });
        }
        return std::exchange(m_bands, nullptr);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_put;
    std::shared_ptr<Bands> m_bands;
    bool m_isPut = false;
};

// Has up to `count` of the readers help with the bands, ahead of what they have queued.
void AskReadersToHelp(const std::shared_ptr<Bands>& bands, std::size_t count);

} // namespace

struct Texture::Reading {
    std::future<BakedPixels> pixels;
    std::shared_ptr<BandsBeingRead> bands = std::make_shared<BandsBeingRead>();
    // Set by whichever comes to the reading first, a reader or the frame that shows the picture: a frame that finds
    // it still queued reads the file itself, and the reader then passes it by.
    std::shared_ptr<std::atomic<bool>> taken = std::make_shared<std::atomic<bool>>(false);
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
};

namespace {

// The textures whose pixels are being read ahead, for letting go of those that are never shown.
std::vector<std::weak_ptr<Texture>>& ReadingAhead() {
    static auto& textures = *new std::vector<std::weak_ptr<Texture>>;
    return textures;
}

// All levels of a baked file of that stored size, one after another; transparent if the file cannot be read. A file
// of bands is unpacked by a few threads together, and put in `beingRead`, where given, for a frame to help with.
BakedPixels ReadBakedFile(const std::filesystem::path& file, int storedWidth, int storedHeight,
                          BandsBeingRead* beingRead = nullptr) {
    constexpr std::size_t kMostHelpers = 2;
    std::size_t size = 0;
    for (int level = 0; level < Texture::kBakedLevels; ++level) {
        size += std::size_t{4} * (storedWidth >> level) * (storedHeight >> level);
    }
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(file, error);
    std::vector<char, MappedAllocator<char>> packed(error ? 0 : fileSize);
    std::ifstream(file, std::ios::binary).read(packed.data(), static_cast<std::streamsize>(packed.size()));

    BakedPixels pixels(size);
    const std::shared_ptr<Bands> bands = Bands::Of(std::move(packed), pixels);
    if (bands) {
        AskReadersToHelp(bands, std::min(kMostHelpers, bands->Count() - 1));
    }
    if (beingRead) {
        beingRead->Put(bands);
    }
    const bool isRead = bands ? bands->Finish() : Unpack(packed, pixels);
    if (!isRead) {
        Log::Error("Cannot read the picture file {}", file.string());
        std::ranges::fill(pixels, 0);
    }
    return pixels;
}

// A file read in the frame that first shows it.
struct BakedFile {
    std::filesystem::path path;
    int storedWidth;
    int storedHeight;
};

// A few threads that read pictures ahead for the rest of the run, where a thread made for each picture cost the frame
// that asked for a panel's dozens of them more than their reading would have.
class AheadReaders {
public:
    // Reads the file unless `taken` is already set when its turn comes, and sets it.
    std::future<BakedPixels> Read(std::filesystem::path file, int storedWidth, int storedHeight,
                                  std::shared_ptr<std::atomic<bool>> taken, std::shared_ptr<BandsBeingRead> bands) {
        std::packaged_task<BakedPixels()> reading(
            [file = std::move(file), storedWidth, storedHeight, taken = std::move(taken), bands = std::move(bands)] {
                if (taken->exchange(true)) {
                    return BakedPixels();
                }
                // However the reading ends, a frame that waits for the bands is let go.
                const std::unique_ptr<BandsBeingRead, void (*)(BandsBeingRead*)> closing(
                    bands.get(), [](BandsBeingRead* being) { being->Close(); });
                return ReadBakedFile(file, storedWidth, storedHeight, bands.get());
            });
        std::future<BakedPixels> pixels = reading.get_future();
        Queue(std::move(reading));
        return pixels;
    }

    // Runs `work` on one of the threads ahead of everything queued, for a frame that is waiting on it.
    void Help(std::function<void()> work) {
        Queue(std::packaged_task<BakedPixels()>([work = std::move(work)] {
                  work();
                  return BakedPixels();
              }),
              true);
    }

    // Frees the pixels on one of the threads, after what is queued before them.
    void Free(std::vector<BakedPixels> pixels) {
        Queue(std::packaged_task<BakedPixels()>([pixels = std::move(pixels)]() mutable {
            std::vector<BakedPixels>().swap(pixels);
            return BakedPixels();
        }));
    }

private:
    static constexpr int kThreads = 3;

    void Queue(std::packaged_task<BakedPixels()> task, bool first = false) {
        {
            const std::scoped_lock lock(m_mutex);
            // A process forked from this one has none of its threads.
            if (m_owner != getpid()) {
                m_owner = getpid();
                m_threads = 0;
            }
            if (m_threads < kThreads) {
                try {
                    std::thread(&AheadReaders::Work, this).detach();
                    ++m_threads;
                } catch (const std::system_error&) {
                    // Those there are do the reading; with none, the caller reads in the frame that shows it.
                    if (m_threads == 0) {
                        throw;
                    }
                }
            }
            if (first) {
                m_queue.push_front(std::move(task));
            } else {
                m_queue.push_back(std::move(task));
            }
        }
        m_queued.notify_one();
    }

    [[noreturn]] void Work() {
        for (;;) {
            std::unique_lock lock(m_mutex);
            m_queued.wait(lock, [this] { return !m_queue.empty(); });
            std::packaged_task<BakedPixels()> reading = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            reading();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::deque<std::packaged_task<BakedPixels()>> m_queue;
    pid_t m_owner = 0;
    int m_threads = 0;
};

AheadReaders& TheAheadReaders() {
    static auto& readers = *new AheadReaders;
    return readers;
}

void AskReadersToHelp(const std::shared_ptr<Bands>& bands, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        try {
            TheAheadReaders().Help([bands] { bands->Help(); });
        } catch (const std::system_error&) {
            // No thread could be had: the thread that reads the file unpacks the rest.
            break;
        }
    }
}

} // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    const std::uint32_t side = AnnouncedSide(bytes);
    if (side == 0 || side > kLargestSide) {
        return {};
    }
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                         SDL_FreeSurface);
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    Bitmap bitmap{surface->w, surface->h, {}};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        bitmap.rgba.insert(bitmap.rgba.end(), row, row + surface->w * 4);
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    auto* pixels = const_cast<std::uint8_t*>(rgba.data());
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw std::invalid_argument("texture size out of range");
    }
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->m_pixels.resize(std::size_t{4} * texture->StoredWidth() * texture->StoredHeight());
    return texture;
}

std::shared_ptr<Texture> Texture::Create(const Bitmap& bitmap) {
    auto texture = Create(bitmap.width, bitmap.height);
    texture->Write({0, 0, bitmap.width, bitmap.height}, bitmap.rgba.data(), bitmap.width * 4);
    texture->RepeatEdges();
    return texture;
}

std::shared_ptr<Texture> Texture::Baked(std::filesystem::path file, int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->m_file = std::move(file);
    return texture;
}

Texture& Texture::White() {
    static const auto white = Create(Bitmap{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)});
    return *white;
}

std::uint8_t* Texture::BeginWrite(PixelRect area) {
    if (IsBaked() || area.x < 0 || area.y < 0 || area.x + area.width > m_width || area.y + area.height > m_height) {
        throw std::out_of_range("write outside a texture");
    }
    area.x += kMargin;
    area.y += kMargin;
    if (!area.IsEmpty()) {
        m_changed = Union(m_changed, area);
    }
    return m_pixels.data() + 4 * (area.y * StoredWidth() + area.x);
}

void Texture::Write(PixelRect area, const std::uint8_t* rgba, int pitch) {
    std::uint8_t* row = BeginWrite(area);
    for (int y = 0; y < area.height; ++y, row += 4 * StoredWidth(), rgba += pitch) {
        for (int i = 0; i < 4 * area.width; i += 4) {
            const int alpha = rgba[i + 3];
            for (int channel = 0; channel < 3; ++channel) {
                row[i + channel] = static_cast<std::uint8_t>((rgba[i + channel] * alpha + 127) / 255);
            }
            row[i + 3] = rgba[i + 3];
        }
    }
}

void Texture::WriteAlpha(PixelRect area, const std::uint8_t* alpha, int pitch) {
    std::uint8_t* row = BeginWrite(area);
    for (int y = 0; y < area.height; ++y, row += 4 * StoredWidth(), alpha += pitch) {
        for (int x = 0; x < area.width; ++x) {
            std::memset(row + 4 * x, alpha[x], 4);
        }
    }
}

void Texture::Clear() {
    BeginWrite({0, 0, m_width, m_height});
    std::memset(m_pixels.data(), 0, m_pixels.size());
}

void Texture::RepeatEdges() {
    const int stride = StoredWidth();
    for (int y = 0; y < StoredHeight(); ++y) {
        const int fromY = std::clamp(y, kMargin, kMargin + m_height - 1);
        for (int x = 0; x < stride; ++x) {
            const int fromX = std::clamp(x, kMargin, kMargin + m_width - 1);
            std::memmove(&m_pixels[4 * (y * stride + x)], &m_pixels[4 * (fromY * stride + fromX)], 4);
        }
    }
}

PixelRect Texture::LevelArea(PixelRect area, int level) {
    constexpr int kBlock = 1 << (kBakedLevels - 1);
    const int left = area.x / kBlock * kBlock;
    const int top = area.y / kBlock * kBlock;
    const int right = (area.x + area.width + kBlock - 1) / kBlock * kBlock;
    const int bottom = (area.y + area.height + kBlock - 1) / kBlock * kBlock;
    return {left >> level, top >> level, (right - left) >> level, (bottom - top) >> level};
}

std::vector<std::uint8_t> Texture::StoredLevel(PixelRect area, int level) const {
    const PixelRect whole = LevelArea(area, 0);
    const PixelRect out = LevelArea(area, level);
    const int side = 1 << level;
    const int stride = StoredWidth();
    const int half = side * side / 2;
    std::vector<std::uint8_t> pixels(std::size_t{4} * out.width * out.height);
    std::uint8_t* next = pixels.data();
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x, next += 4) {
            std::array<int, 4> sum{};
            for (int dy = 0; dy < side; ++dy) {
                const std::uint8_t* from = &m_pixels[4 * ((whole.y + y * side + dy) * stride + whole.x + x * side)];
                for (int i = 0; i < 4 * side; ++i) {
                    sum[i % 4] += from[i];
                }
            }
            for (int channel = 0; channel < 4; ++channel) {
                next[channel] = static_cast<std::uint8_t>((sum[channel] + half) >> (2 * level));
            }
        }
    }
    return pixels;
}

BakedPixels Texture::ReadBakedPixels() const {
    return ReadBakedFile(m_file, StoredWidth(), StoredHeight());
}

void Texture::ReadAhead() {
    if (!IsBaked() || m_ahead) {
        return;
    }
    m_ahead = std::make_shared<Reading>();
    try {
        m_ahead->pixels = TheAheadReaders().Read(m_file, StoredWidth(), StoredHeight(), m_ahead->taken, m_ahead->bands);
    } catch (const std::system_error&) {
        // No thread could be had: the first showing reads the file, as it would have.
        m_ahead = nullptr;
        return;
    }
    ReadingAhead().push_back(weak_from_this());
}

bool Texture::IsReadAhead() const {
    return m_ahead && m_ahead->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::ForgetStaleReadings() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<BakedPixels> stale;
    std::erase_if(ReadingAhead(), [&](const std::weak_ptr<Texture>& entry) {
        const std::shared_ptr<Texture> texture = entry.lock();
        if (!texture || !texture->IsReadingAhead()) {
            return true;
        }
        Texture::Reading& reading = *texture->m_ahead;
        if (now - reading.began < kReadingKept ||
            reading.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        stale.push_back(reading.pixels.get());
        texture->m_ahead = nullptr;
        return true;
    });
    FreeBakedPixels(std::move(stale));
}

void FreeBakedPixels(std::vector<BakedPixels> pixels) {
    std::erase_if(pixels, [](const BakedPixels& one) { return one.capacity() == 0; });
    if (pixels.empty()) {
        return;
    }
    try {
        TheAheadReaders().Free(std::move(pixels));
    } catch (const std::system_error&) {
        // No thread could be had: they are freed here, as they would have been.
    }
}

std::vector<BakedPixels> ReadBakedPixels(std::span<const Texture* const> textures) {
    constexpr std::size_t kMostHelpers = 3;
    // A picture begun by a reader that is no larger than this is read here again: it takes a fraction of a
    // millisecond, where the reader, once the processor is shared with other work, may stand paused for several.
    constexpr int kReadAgainUpToSide = 512;
    std::vector<BakedPixels> pixels(textures.size());
    // Those read ahead are taken first, so that the rest of the work is only the others. One whose reading is still
    // queued behind others is read here with them, however long the queue, as is a small one that a reader has begun;
    // a larger one that a reader has begun is waited for once the rest are read.
    std::vector<BakedFile> files;
    std::vector<std::size_t> toRead;
    std::vector<std::pair<std::size_t, std::shared_ptr<Texture::Reading>>> begun;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const std::shared_ptr<Texture::Reading> reading = std::exchange(textures[i]->m_ahead, nullptr);
        const bool isSmall = std::max(textures[i]->StoredWidth(), textures[i]->StoredHeight()) <= kReadAgainUpToSide;
        if (reading && reading->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            pixels[i] = reading->pixels.get();
        } else if (reading && reading->taken->exchange(true) && !isSmall) {
            begun.emplace_back(i, reading);
        } else {
            toRead.push_back(i);
            files.push_back({textures[i]->m_file, textures[i]->StoredWidth(), textures[i]->StoredHeight()});
        }
    }
    // A large one that a reader has begun is unpacked here too, where its file is in bands, before it is waited for.
    const auto takeBegun = [&] {
        for (const auto& [i, reading] : begun) {
            if (const std::shared_ptr<Bands> bands = reading->bands->Take("a picture being read ahead")) {
                bands->Help();
            }
            pixels[i] = Waits::Get("a picture being read ahead", reading->pixels);
        }
    };
    if (toRead.empty()) {
        takeBegun();
        return pixels;
    }
    // The reading threads help as they come free; this thread reads whatever none has taken, and then waits only for
    // those taken, never for a thread that has yet to start. A few small pictures are read here alone: they take less
    // than a millisecond, where the frame would wait for a helper that has begun one and stands paused while the
    // processor is shared with other work.
    constexpr std::size_t kHelpedFromBytes = std::size_t{1} << 20;
    std::size_t bytes = 0;
    for (const BakedFile& file : files) {
        bytes += std::size_t{4} * file.storedWidth * file.storedHeight;
    }
    const auto job = std::make_shared<SharedWork<BakedFile, BakedPixels>>(std::move(files));
    const auto readFile = [](const BakedFile& file) {
        return ReadBakedFile(file.path, file.storedWidth, file.storedHeight);
    };
    const std::size_t helpers = bytes < kHelpedFromBytes ? 0 : std::min(kMostHelpers, toRead.size() - 1);
    for (std::size_t i = 0; i < helpers; ++i) {
        try {
            TheAheadReaders().Help([job, readFile] { job->Help(readFile); });
        } catch (const std::system_error&) {
            // No thread could be had: this one does the rest.
            break;
        }
    }
    // A small one that a helper has begun is read here again too, as one read ahead is.
    std::vector<BakedPixels> read = job->Finish("pictures being read", readFile, [](const BakedFile& file) {
        return std::max(file.storedWidth, file.storedHeight) <= kReadAgainUpToSide;
    });
    for (std::size_t i = 0; i < toRead.size(); ++i) {
        pixels[toRead[i]] = std::move(read[i]);
    }
    takeBegun();
    return pixels;
}

} // namespace engine
