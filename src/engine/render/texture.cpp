#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <future>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/log.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4088;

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

std::vector<std::uint8_t> Texture::ReadBakedPixels() const {
    std::size_t size = 0;
    for (int level = 0; level < kBakedLevels; ++level) {
        size += std::size_t{4} * (StoredWidth() >> level) * (StoredHeight() >> level);
    }
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(m_file, error);
    std::vector<char> packed(error ? 0 : fileSize);
    std::ifstream(m_file, std::ios::binary).read(packed.data(), static_cast<std::streamsize>(packed.size()));

    // The files are zlib streams; this reader unpacks them some times faster than zlib's own.
    static thread_local const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        decompressor(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    std::vector<std::uint8_t> pixels(size);
    std::size_t unpacked = 0;
    if (!decompressor ||
        libdeflate_zlib_decompress(decompressor.get(), packed.data(), packed.size(), pixels.data(), size, &unpacked) !=
            LIBDEFLATE_SUCCESS ||
        unpacked != size) {
        Log::Error("Cannot read the picture file {}", m_file.string());
        std::ranges::fill(pixels, 0);
    }
    return pixels;
}

std::vector<std::vector<std::uint8_t>> ReadBakedPixels(std::span<const Texture* const> textures) {
    constexpr std::size_t kMostThreads = 4;
    std::vector<std::vector<std::uint8_t>> pixels(textures.size());
    std::atomic<std::size_t> next = 0;
    const auto readOn = [&] {
        for (std::size_t i = next++; i < textures.size(); i = next++) {
            pixels[i] = textures[i]->ReadBakedPixels();
        }
    };
    std::vector<std::future<void>> helpers;
    const std::size_t threads =
        std::min({kMostThreads, textures.size(), std::size_t{std::thread::hardware_concurrency()}});
    for (std::size_t i = 1; i < threads; ++i) {
        try {
            helpers.push_back(std::async(std::launch::async, readOn));
        } catch (const std::system_error&) {
            // No more threads could be had: those there are do the rest.
            break;
        }
    }
    readOn();
    for (std::future<void>& helper : helpers) {
        helper.get();
    }
    return pixels;
}

} // namespace engine
