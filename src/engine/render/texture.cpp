#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <mutex>
#include <numeric>
#include <optional>
#include <semaphore>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include <unistd.h>

#include "engine/async/at_work.h"
#include "engine/async/own_work.h"
#include "engine/async/shared_work.h"
#include "engine/async/waits.h"
#include "engine/log.h"
#include "engine/render/atlas.h"
#include "engine/render/kept_reading.h"
#include "engine/scene/game_time.h"
#include "engine/system/application.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4088;
// How long pixels read ahead wait to be shown before they are let go, in the game's time, by which what they are read
// ahead for comes: on a busy machine the frames, and the time that they count, come more slowly than the clock on the
// wall, by which a picture would be let go before the frame that shows it came, and that frame would read it itself.
constexpr double kReadingKeptSeconds = 20;
// How soon a frame notices that what kept a reading, or the picture read, has gone, which nothing tells it, in real
// time, which goes on while the game's is stopped: that reading goes back among those let go of after their while,
// which a frame checks again only once one may be due.
constexpr double kGoneNoticedSeconds = 0.5;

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

// A picture of at most this many stored bytes with its smaller sizes, a little more than one of 512 pixels a side has,
// takes a millisecond at most to read: one that a reader has begun is read again in the frame that shows it rather
// than waited for, since the reader may stand paused while the processor is shared with other work, and its bands, if
// it has them, are unpacked by the thread that reads it alone.
constexpr std::size_t kReadAgainUpToBytes = std::size_t{3} << 19;

// All levels of a baked file of that stored size.
std::size_t BakedBytes(int storedWidth, int storedHeight) {
    std::size_t size = 0;
    for (int level = 0; level < Texture::kBakedLevels; ++level) {
        size += std::size_t{4} * (storedWidth >> level) * (storedHeight >> level);
    }
    return size;
}

bool IsQuickToRead(int storedWidth, int storedHeight) {
    return BakedBytes(storedWidth, storedHeight) <= kReadAgainUpToBytes;
}

// The pages of a large picture's packed bytes and then of its pixels, made on a reader while the game's thread reads
// the file into the first and unpacks its bands from the first on into the others: it then writes into pages that
// are there, where it made up to two thousand of them in the frame that showed a large picture that none had read
// ahead. Making a page that is there already costs a look. It stops once the pixels are given or dropped, since
// their block may then be another picture's; should a reader paused just before a step come back to it after that,
// it makes pages that the block's next picture writes anyway, keeping what they hold.
class PagesAhead {
public:
    explicit PagesAhead(std::vector<std::span<char>> blocks) : m_blocks(std::move(blocks)) {}

    void Make() {
        // Small steps, so that the game's thread that comes to a band soon finds its pages.
        constexpr std::size_t kStep = std::size_t{64} << 10;
        for (const std::span<char> block : m_blocks) {
            for (std::size_t at = 0; at < block.size(); at += kStep) {
                if (m_isStopped) {
                    return;
                }
                MakePages(block.data() + at, std::min(kStep, block.size() - at));
            }
        }
    }
    void Stop() { m_isStopped = true; }

private:
    const std::vector<std::span<char>> m_blocks;
    std::atomic<bool> m_isStopped = false;
};

// Starts making the pages on a reader, ahead of what it has queued.
void MakePagesOnReader(const std::shared_ptr<PagesAhead>& pages);

// Stops the pages being made ahead as it goes, unless moved on to go with the pixels.
class PagesAheadStopper {
public:
    PagesAheadStopper() = default;
    explicit PagesAheadStopper(std::shared_ptr<PagesAhead> pages) : m_pages(std::move(pages)) {}
    PagesAheadStopper(PagesAheadStopper&& other) noexcept = default;
    PagesAheadStopper& operator=(PagesAheadStopper&& other) noexcept {
        Stop();
        m_pages = std::move(other.m_pages);
        return *this;
    }
    ~PagesAheadStopper() { Stop(); }

    void Stop() {
        if (m_pages) {
            m_pages->Stop();
        }
    }

private:
    std::shared_ptr<PagesAhead> m_pages;
};

// A baked file's packed bytes, and room for all its levels, whose pages a reader may be making.
struct PackedFile {
    std::vector<char, MappedAllocator<char>> packed;
    BakedPixels pixels;
    PagesAheadStopper pagesAhead; // last, so that it stops before the pixels go
};

// The bands of one picture, unpacked by whichever threads come: the one that reads the file, the readers that it asks
// to help, and a frame that comes to show the picture. Whichever unpacks the last band gives the pixels, so that none
// of the others waits for a thread that has done its share and stands paused, and the frame unpacks again a band that
// such a thread stands paused with.
class Bands {
public:
    // Null unless the packed bytes read are a file of bands that fill its pixels exactly; only then are they, and
    // `done`, taken, and the pixels given to `done` once they are unpacked, transparent if any band could not be.
    static std::shared_ptr<Bands> Of(PackedFile& read, std::promise<BakedPixels>& done,
                                     const std::filesystem::path& file) {
        constexpr std::size_t kHeader = kBandsTag.size() + 8;
        const BakedPixels& pixels = read.pixels;
        const std::span<const char> bytes(read.packed);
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
                std::span(read.pixels).subspan(i * bandBytes, std::min(bandBytes, pixels.size() - i * bandBytes)));
            at += size;
        }
        return std::shared_ptr<Bands>(
            new Bands(std::move(read), std::move(packedBands), std::move(unpackedBands), std::move(done), file));
    }

    // Unpacks bands until none is left to take. The game's thread takes them from the first on and unpacks each in
    // place, into pages that the reader making them ahead has likely made by then; any other thread takes them from
    // the last on, makes their pages, unpacks each aside and then copies it, so that the frame that needs the picture
    // may unpack again a band that such a thread has taken and stands paused with, and the thread's copy, once it
    // comes back to it, is dropped. The two ends meet, so that the game's thread writes only where the reader making
    // the pages goes first, and the others make their own.
    void Help() {
        if (Waits::IsGameThread()) {
            for (std::size_t i = m_next++; i < Count(); i = m_next++) {
                if (m_states[i] == kFree) {
                    UnpackInPlace(i);
                }
            }
            return;
        }
        for (std::size_t taken = m_fromEnd++; taken < Count(); taken = m_fromEnd++) {
            UnpackAside(Count() - 1 - taken);
        }
    }
    // For the thread that needs the pixels, once none is left to take: unpacks here each band that another thread has
    // taken and not yet unpacked, so that only the copies under way are waited for.
    void TakeOver() {
        for (std::size_t i = 0; i < Count(); ++i) {
            UnpackInPlace(i);
        }
    }
    std::size_t Count() const { return m_packed.size(); }

private:
    Bands(PackedFile&& read, std::vector<std::span<const char>> packed, std::vector<std::span<std::uint8_t>> unpacked,
          std::promise<BakedPixels>&& done, std::filesystem::path path)
        : m_file(std::move(read.packed)),
          m_pixels(std::move(read.pixels)),
          m_pagesAhead(std::move(read.pagesAhead)),
          m_packed(std::move(packed)),
          m_unpacked(std::move(unpacked)),
          m_done(std::move(done)),
          m_path(std::move(path)) {}

    enum State : std::uint8_t { kFree, kTaken, kWriting, kDone };

    // Unless another is writing it or has written it.
    void UnpackInPlace(std::size_t i) {
        std::uint8_t state = m_states[i].load();
        while (state == kFree || state == kTaken) {
            if (m_states[i].compare_exchange_weak(state, kWriting)) {
                const OwnWork::Timed timed("a large picture's bands unpacked");
                return Finish(i, Unpack(m_packed[i], m_unpacked[i]));
            }
        }
    }

    void UnpackAside(std::size_t i) {
        std::uint8_t state = kFree;
        if (!m_states[i].compare_exchange_strong(state, kTaken)) {
            return;
        }
        const OwnWork::Timed timed("a large picture's bands unpacked");
        static thread_local std::vector<std::uint8_t> aside;
        aside.resize(m_unpacked[i].size());
        const bool isUnpacked = Unpack(m_packed[i], aside);
        // Only the copy is left once the band is claimed, which a frame that needs it waits for: the pages that it is
        // copied into are made first, since a thread making them is the likeliest to be paused.
        MakePages(m_unpacked[i].data(), m_unpacked[i].size());
        state = kTaken;
        if (!m_states[i].compare_exchange_strong(state, kWriting)) {
            return; // taken over
        }
        std::ranges::copy(aside, m_unpacked[i].begin());
        Finish(i, isUnpacked);
    }

    void Finish(std::size_t i, bool isUnpacked) {
        if (!isUnpacked) {
            m_isSpoilt = true;
        }
        m_states[i] = kDone;
        if (++m_unpackedCount == Count()) {
            Give();
        }
    }

    void Give() {
        if (m_isSpoilt) {
            Log::Error("Cannot read the picture file {}", m_path.string());
            std::ranges::fill(m_pixels, 0);
        }
        m_pagesAhead.Stop();
        m_done.set_value(std::move(m_pixels));
    }

    const std::vector<char, MappedAllocator<char>> m_file;
    BakedPixels m_pixels;
    PagesAheadStopper m_pagesAhead;
    const std::vector<std::span<const char>> m_packed;
    const std::vector<std::span<std::uint8_t>> m_unpacked;
    std::promise<BakedPixels> m_done;
    const std::filesystem::path m_path;
    const std::unique_ptr<std::atomic<std::uint8_t>[]> m_states =
        std::make_unique<std::atomic<std::uint8_t>[]>(Count());
    std::atomic<std::size_t> m_next = 0;    // from the first band on, for the game's thread
    std::atomic<std::size_t> m_fromEnd = 0; // from the last band back, for the others
    std::atomic<std::size_t> m_unpackedCount = 0;
    std::atomic<bool> m_isSpoilt = false;
};

// Has up to `count` of the readers help with the bands, ahead of what they have queued.
void AskReadersToHelp(const std::shared_ptr<Bands>& bands, std::size_t count);

PackedFile ReadPacked(const std::filesystem::path& file, int storedWidth, int storedHeight) {
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(file, error);
    PackedFile read{std::vector<char, MappedAllocator<char>>(error ? 0 : fileSize),
                    BakedPixels(BakedBytes(storedWidth, storedHeight)),
                    {}};
    // Begun before the file is read, so that its pages and the first bands' are there when they are written.
    if (!IsQuickToRead(storedWidth, storedHeight) && !read.pixels.empty()) {
        // Pages of their own, that is: a small file's bytes lie in a heap.
        std::vector<std::span<char>> blocks;
        if (read.packed.size() >= MappedAllocator<char>::kMappedFrom) {
            blocks.emplace_back(read.packed);
        }
        blocks.emplace_back(reinterpret_cast<char*>(read.pixels.data()), read.pixels.size());
        auto pages = std::make_shared<PagesAhead>(std::move(blocks));
        read.pagesAhead = PagesAheadStopper(pages);
        MakePagesOnReader(pages);
    }
    // A block reused holds what it held before: a file shorter than it said holds only what was read.
    std::ifstream stream(file, std::ios::binary);
    stream.read(read.packed.data(), static_cast<std::streamsize>(read.packed.size()));
    read.packed.resize(static_cast<std::size_t>(stream.gcount()));
    return read;
}

// Unpacks a file that has no bands whole, and gives its pixels to `done`.
void UnpackWhole(PackedFile& read, const std::filesystem::path& file, std::promise<BakedPixels>& done) {
    if (!Unpack(read.packed, read.pixels)) {
        Log::Error("Cannot read the picture file {}", file.string());
        std::ranges::fill(read.pixels, 0);
    }
    read.pagesAhead.Stop();
    done.set_value(std::move(read.pixels));
}

// A reader or two help with a picture's bands, unless it is quick to read.
void AskHelpers(const std::shared_ptr<Bands>& bands, int storedWidth, int storedHeight) {
    constexpr std::size_t kMostHelpers = 2;
    if (!IsQuickToRead(storedWidth, storedHeight)) {
        AskReadersToHelp(bands, std::min(kMostHelpers, bands->Count() - 1));
    }
}

// All levels of a baked file of that stored size, one after another; transparent if the file cannot be read.
BakedPixels ReadBakedFile(const std::filesystem::path& file, int storedWidth, int storedHeight) {
    std::promise<BakedPixels> done;
    std::future<BakedPixels> pixels = done.get_future();
    PackedFile read = ReadPacked(file, storedWidth, storedHeight);
    if (const std::shared_ptr<Bands> bands = Bands::Of(read, done, file)) {
        AskHelpers(bands, storedWidth, storedHeight);
        bands->Help();
        bands->TakeOver();
    } else {
        UnpackWhole(read, file, done);
    }
    return Waits::Get("a large picture's bands being unpacked", pixels);
}

// A file read in the frame that first shows it.
struct BakedFile {
    std::filesystem::path path;
    int storedWidth;
    int storedHeight;
};

} // namespace

// A picture being read, ahead of its showing or in the frame that shows it, by whichever comes to it first: a reader
// or the frame. Either may read the file while none has begun to unpack it, and the first to be done begins; the
// others unpack its bands with it, if it has them. None waits for another to begin, which a busy processor may keep
// paused for longer than reading the file takes.
struct Texture::Reading {
    Reading(std::filesystem::path path, int width, int height)
        : file(std::move(path)), storedWidth(width), storedHeight(height) {}

    // The bands to unpack with the others, once it is begun here or elsewhere; none for a file that has none, which
    // the thread that began it unpacks whole.
    std::shared_ptr<Bands> Begin() {
        std::unique_lock lock(mutex);
        if (isBegun) {
            return bands;
        }
        lock.unlock();
        const OwnWork::Timed timed("large pictures' files read");
        PackedFile read = ReadPacked(file, storedWidth, storedHeight);
        lock.lock();
        if (isBegun) {
            return bands;
        }
        // Set once, here: the others only read them.
        bands = Bands::Of(read, done, file);
        isBegun = true;
        std::shared_ptr<Bands> begun = bands;
        lock.unlock();
        if (begun) {
            AskHelpers(begun, storedWidth, storedHeight);
        } else {
            UnpackWhole(read, file, done);
        }
        return begun;
    }

    bool IsBegun() {
        const std::scoped_lock lock(mutex);
        return isBegun;
    }

    const std::filesystem::path file;
    const int storedWidth;
    const int storedHeight;
    std::promise<BakedPixels> done; // for the thread that begins it, and its bands
    std::future<BakedPixels> pixels = done.get_future();
    // Set where the frame has read it otherwise, so that a reader passes it by.
    std::atomic<bool> isForgotten = false;
    double began = 0; // in the game's time, as it was last asked for

private:
    std::mutex mutex;
    bool isBegun = false;
    std::shared_ptr<Bands> bands;
};

namespace {

// The textures whose pixels are being read ahead, for letting go of those that are never shown.
std::vector<std::weak_ptr<Texture>>& ReadingAhead() {
    static auto& textures = *new std::vector<std::weak_ptr<Texture>>;
    return textures;
}

// Those of them whose pixels wait to be shown for as long as something lives, however long that takes; and, while it
// lives, those already shown, which are read again should the atlas start afresh.
struct KeptReading {
    std::weak_ptr<Texture> texture;
    std::weak_ptr<const void> holder;
};

std::vector<KeptReading>& KeptReadings() {
    static auto& kept = *new std::vector<KeptReading>;
    return kept;
}

// When a frame need look through the readings again: once one is taken, asked for, kept or let go of since the last
// look, once one of them has waited its while, and every little while for those whose keepers went meanwhile.
struct NextLook {
    std::uint64_t changes = 1; // bumped as a reading is asked for, taken or kept
    std::uint64_t seen = 0;    // as they stood at the last look
    double due = 0;            // the game's time by which one may be let go of
    double last = 0;           // the game's time of the last look
    double lastReal = 0;       // and the real time
};

NextLook& TheNextLook() {
    static NextLook look;
    return look;
}

// A few threads that read pictures ahead for the rest of the run, where a thread made for each picture cost the frame
// that asked for a panel's dozens of them more than their reading would have.
class AheadReaders {
public:
    // Reads the picture, or helps with it where another has begun, unless the frame that shows it has read it
    // otherwise by its turn.
    void Read(std::shared_ptr<Texture::Reading> reading) {
        Queue(std::packaged_task<void()>([reading = std::move(reading)] {
            if (reading->isForgotten) {
                return;
            }
            try {
                if (const std::shared_ptr<Bands> bands = reading->Begin()) {
                    bands->Help();
                }
            } catch (const std::exception&) {
                // Such as memory that could not be had: it is left to the frame that shows it.
            }
        }));
    }

    // Runs `work` on one of the threads ahead of everything queued, for a frame that is waiting on it.
    void Help(std::function<void()> work) { Queue(std::packaged_task<void()>(std::move(work)), true); }

    // Frees the pixels on one of the threads, after what is queued before them; and once no reading is queued or under
    // way on any of them, which a change of scene would have begun ahead, hands back the pages of the blocks kept for
    // the next pictures, which then make their pages afresh.
    void Free(std::vector<BakedPixels> pixels) {
        Queue(std::packaged_task<void()>([this, pixels = std::move(pixels)]() mutable {
            std::vector<BakedPixels>().swap(pixels);
            if (IsIdle())
                GiveBackKeptPages();
        }));
    }

private:
    static constexpr int kThreads = 3;

    // For a task: whether it is the only one queued or under way.
    bool IsIdle() {
        const std::scoped_lock lock(m_mutex);
        return m_queue.empty() && m_running == 1;
    }

    void Queue(std::packaged_task<void()> task, bool first = false) {
        {
            const std::scoped_lock lock(m_mutex);
            // A process forked from this one has none of its threads.
            if (m_owner != getpid()) {
                m_owner = getpid();
                m_isStarted = false;
                m_running = 0;
            }
            // The first starts the others, so that a frame makes one thread at most: making one maps its stack,
            // under the lock on the address space that the frame would wait for. With none, the caller reads in the
            // frame that shows it.
            if (!m_isStarted) {
                std::thread(&AheadReaders::Work, this, true).detach();
                m_isStarted = true;
            }
            if (first) {
                m_queue.push_front(std::move(task));
            } else {
                m_queue.push_back(std::move(task));
            }
        }
        m_queued.release();
    }

    [[noreturn]] void Work(bool isFirst) {
        if (isFirst)
            StartOthers();
        Application::MakeRoomInThreadHeap();
        for (;;) {
            m_queued.acquire();
            std::unique_lock lock(m_mutex);
            std::packaged_task<void()> task = std::move(m_queue.front());
            m_queue.pop_front();
            ++m_running;
            lock.unlock();
            {
                const AtWork working;
                task();
            }
            lock.lock();
            --m_running;
        }
    }

    // Those that there are do the reading, should the system have no more.
    void StartOthers() {
        for (int i = 1; i < kThreads; ++i) {
            try {
                std::thread(&AheadReaders::Work, this, false).detach();
            } catch (const std::system_error&) {
                return;
            }
        }
    }

    std::mutex m_mutex;
    // One for each task queued. A semaphore rather than a condition, whose signal may wait for a waiting reader that a
    // busy processor keeps from running: the frames queue tasks.
    std::counting_semaphore<> m_queued{0};
    std::deque<std::packaged_task<void()>> m_queue;
    pid_t m_owner = 0;
    bool m_isStarted = false; // the first thread, which starts the others
    int m_running = 0;        // tasks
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

void MakePagesOnReader(const std::shared_ptr<PagesAhead>& pages) {
    try {
        TheAheadReaders().Help([pages] { pages->Make(); });
    } catch (const std::system_error&) {
        // No thread could be had: the pages are made as they are first written, as they would have been.
    }
}

// The image library writes a PNG through a stream and lets a failed write pass unreported, so it writes into memory,
// where nothing fails, and the file is written after it with every write checked.
std::optional<std::string> EncodePng(SDL_Surface& surface) {
    std::string bytes;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> stream(SDL_AllocRW(), SDL_FreeRW);
    if (!stream)
        return std::nullopt;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops*) { return 0; };
    if (IMG_SavePNG_RW(&surface, stream.get(), 0) != 0)
        return std::nullopt;
    return bytes;
}

// A file left part written, as a full disk leaves it, would pass for a picture that cannot be read: it goes.
bool WriteWhole(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out.good())
        return true;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error))
        std::filesystem::remove(file, error);
    return false;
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
    if (!surface)
        return false;
    const std::optional<std::string> png = EncodePng(*surface);
    return png && WriteWhole(file, *png);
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

std::uint8_t* Texture::BeginWrite(PixelRect area, bool uncounted) {
    if (IsBaked() || area.x < 0 || area.y < 0 || area.x + area.width > m_width || area.y + area.height > m_height) {
        throw std::out_of_range("write outside a texture");
    }
    area.x += kMargin;
    area.y += kMargin;
    if (!area.IsEmpty() && !uncounted) {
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

void Texture::WriteStored(PixelRect area, const std::uint8_t* stored, int pitch) {
    std::uint8_t* row = BeginWrite(area);
    const auto bytes = static_cast<std::size_t>(4 * area.width);
    for (int y = 0; y < area.height; ++y, row += 4 * StoredWidth(), stored += pitch)
        std::memcpy(row, stored, bytes);
}

std::vector<std::uint8_t> Texture::StoredWhite(std::span<const std::uint8_t> alpha) {
    std::vector<std::uint8_t> stored(4 * alpha.size());
    for (std::size_t i = 0; i < alpha.size(); ++i)
        std::memset(&stored[4 * i], alpha[i], 4);
    return stored;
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
    if (!IsBaked()) {
        return;
    }
    ++TheNextLook().changes;
    // Asked for again, it is wanted again: it waits its while unshown from now.
    if (m_ahead) {
        m_ahead->began = Time::PreciseNow();
        return;
    }
    m_ahead = std::make_shared<Reading>(m_file, StoredWidth(), StoredHeight());
    m_ahead->began = Time::PreciseNow();
    try {
        TheAheadReaders().Read(m_ahead);
    } catch (const std::system_error&) {
        // No thread could be had: the first showing reads it, as it would have.
    }
    ReadingAhead().push_back(weak_from_this());
}

bool Texture::IsReadAhead() const {
    return m_ahead && m_ahead->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture::AwaitReadAhead(std::chrono::steady_clock::time_point until) const {
    return !m_ahead || m_ahead->pixels.wait_until(until) == std::future_status::ready;
}

void ForgetStaleReadingsWhenDue() {
    const NextLook& look = TheNextLook();
    const double now = Time::PreciseNow();
    const double real = Time::PreciseRealNow();
    if (look.changes == look.seen && now < look.due && now >= look.last && real >= look.lastReal &&
        real - look.lastReal < kGoneNoticedSeconds) {
        return;
    }
    Texture::ForgetStaleReadings();
}

void Texture::ForgetStaleReadings() {
    const double now = Time::PreciseNow();
    NextLook& look = TheNextLook();
    double due = std::numeric_limits<double>::infinity();
    // Those kept go back among the others once nothing that kept them lives, to be let go of as they are.
    std::vector<std::shared_ptr<Texture>> released;
    // Most are kept still, which their weak pointers tell without taking a share of either.
    std::erase_if(KeptReadings(), [&](const KeptReading& kept) {
        if (!kept.texture.expired() && !kept.holder.expired()) {
            return false;
        }
        if (std::shared_ptr<Texture> texture = kept.texture.lock()) {
            released.push_back(std::move(texture));
        }
        return true;
    });
    if (!released.empty()) {
        std::unordered_set<const Texture*> keptStill;
        for (const KeptReading& kept : KeptReadings()) {
            keptStill.insert(kept.texture.lock().get());
        }
        std::ranges::sort(released);
        const auto [last, end] = std::ranges::unique(released);
        released.erase(last, end);
        for (const std::shared_ptr<Texture>& texture : released) {
            if (!keptStill.contains(texture.get()) && texture->IsReadingAhead()) {
                ReadingAhead().push_back(texture);
            }
        }
    }
    std::vector<BakedPixels> stale;
    std::erase_if(ReadingAhead(), [&](const std::weak_ptr<Texture>& entry) {
        const std::shared_ptr<Texture> texture = entry.lock();
        if (!texture || !texture->IsReadingAhead()) {
            return true;
        }
        Texture::Reading& reading = *texture->m_ahead;
        if (now - reading.began < kReadingKeptSeconds) {
            due = std::min(due, reading.began + kReadingKeptSeconds);
            return false;
        }
        if (!texture->IsReadAhead()) {
            due = now; // looked at again next frame, as its reading may end by then
            return false;
        }
        stale.push_back(reading.pixels.get());
        texture->m_ahead = nullptr;
        return true;
    });
    look.seen = look.changes;
    look.due = due;
    look.last = now;
    look.lastReal = Time::PreciseRealNow();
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
    std::vector<BakedPixels> pixels(textures.size());
    // Those read ahead are taken first, so that the rest of the work is only the others. A small one that is not read
    // yet is read here again with the other small ones, however far its reading has come: it takes a fraction of a
    // millisecond, where a reader that has begun it may stand paused while the processor is shared with other work. A
    // large one is begun here unless another has begun it, read ahead or not, and its bands unpacked here with those
    // that help once the small ones are read: then only the bands that others have under way are waited for.
    std::vector<BakedFile> files;
    std::vector<std::size_t> toRead;
    struct Large {
        std::size_t index;
        std::shared_ptr<Texture::Reading> reading;
        const char* what;
        std::shared_ptr<Bands> bands;
    };
    std::vector<Large> large;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const Texture& texture = *textures[i];
        std::shared_ptr<Texture::Reading> reading = std::exchange(texture.m_ahead, nullptr);
        if (reading) {
            ++TheNextLook().changes;
        }
        if (reading && reading->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            pixels[i] = reading->pixels.get();
        } else if (IsQuickToRead(texture.StoredWidth(), texture.StoredHeight())) {
            if (reading) {
                reading->isForgotten = true;
            }
            toRead.push_back(i);
            files.push_back({texture.m_file, texture.StoredWidth(), texture.StoredHeight()});
        } else if (reading) {
            large.push_back({i, std::move(reading), "a picture being read ahead", nullptr});
        } else {
            large.push_back(
                {i, std::make_shared<Texture::Reading>(texture.m_file, texture.StoredWidth(), texture.StoredHeight()),
                 "pictures being read", nullptr});
        }
    }
    // Begun first, so that the readers unpack their bands while this thread reads the small ones.
    for (Large& one : large) {
        one.bands = one.reading->Begin();
    }
    if (!toRead.empty()) {
        // The reading threads help as they come free; this thread reads whatever none has taken, and then waits only
        // for those taken, never for a thread that has yet to start. A few small pictures are read here alone: they
        // take less than a millisecond, where the frame would wait for a helper that has begun one and stands paused
        // while the processor is shared with other work.
        constexpr std::size_t kHelpedFromBytes = std::size_t{1} << 20;
        std::size_t bytes = 0;
        for (const BakedFile& file : files) {
            bytes += std::size_t{4} * file.storedWidth * file.storedHeight;
        }
        const auto job = std::make_shared<SharedWork<BakedFile, BakedPixels>>(std::move(files), "pictures read");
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
        // One that a helper has begun is read here again too, as one read ahead is.
        std::vector<BakedPixels> read =
            job->Finish("pictures being read", readFile, [](const BakedFile&) { return true; });
        for (std::size_t i = 0; i < toRead.size(); ++i) {
            pixels[toRead[i]] = std::move(read[i]);
        }
    }
    for (Large& one : large) {
        if (one.bands) {
            one.bands->Help();
            one.bands->TakeOver();
        }
        pixels[one.index] = Waits::Get(one.what, one.reading->pixels);
    }
    return pixels;
}

void KeepReadingWhile(Texture& texture, const std::shared_ptr<const void>& holder) {
    if (!texture.IsBaked() || !holder) {
        return;
    }
    // Each that keeps it keeps it for as long as it lives, whichever goes first.
    for (const KeptReading& kept : KeptReadings()) {
        if (!kept.holder.owner_before(holder) && !holder.owner_before(kept.holder) &&
            kept.texture.lock().get() == &texture) {
            return;
        }
    }
    ++TheNextLook().changes;
    // Out of the others, which are let go of after a while.
    std::erase_if(ReadingAhead(), [&](const std::weak_ptr<Texture>& entry) { return entry.lock().get() == &texture; });
    KeptReadings().push_back({texture.weak_from_this(), holder});
}

void ReadKeptAgain() {
    std::vector<const Texture*> again;
    for (const KeptReading& kept : KeptReadings()) {
        const std::shared_ptr<Texture> texture = kept.texture.lock();
        if (texture && !kept.holder.expired() && !texture->IsReadingAhead() && !Atlas::Instance().IsPlaced(*texture)) {
            texture->ReadAhead();
            again.push_back(texture.get());
        }
    }
    if (again.empty()) {
        return;
    }
    // Kept, and so not among the others.
    std::erase_if(ReadingAhead(), [&](const std::weak_ptr<Texture>& entry) {
        return std::ranges::find(again, entry.lock().get()) != again.end();
    });
}

} // namespace engine
