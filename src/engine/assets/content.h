#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The baked content folder as plain files. Paths are relative to it, with forward slashes: "maps/Home.xml".
namespace engine::content {

// The folder "content" beside the running binary, unless SetRoot named another.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

// Empty for a path that would lead out of the content folder.
std::filesystem::path Path(std::string_view path);
bool Exists(std::string_view path);

// The file's bytes, or nothing when there is no such file.
std::optional<std::string> ReadText(std::string_view path);

// The files in and below `folder` whose names end in `suffix`, sorted, as paths that ReadText takes.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});

// Counts the roots named: a new count for each call of SetRoot.
std::uint64_t RootsNamed();

// What `make` builds from the files of the content, such as an index of them, made once for each root that it is
// asked under, so that it stays true to the folder that it was made from when another is named. From any thread; while
// the root stays, without waiting for another.
template <class T>
class OfEachRoot {
public:
    // Without `make`, T's own constructor reads the root's files.
    OfEachRoot() = default;
    explicit OfEachRoot(T (*make)()) : m_make(make) {}

    const T& Get() {
        const std::uint64_t named = RootsNamed();
        if (const Seen* seen = m_seen.load(std::memory_order_acquire); seen && seen->named == named)
            return *seen->made;
        const std::lock_guard lock(m_mutex);
        // Another thread that asked at the same time may have made it meanwhile.
        if (const Seen* seen = m_seen.load(std::memory_order_relaxed); seen && seen->named == named)
            return *seen->made;
        auto [made, isNew] = m_made.try_emplace(Root());
        if constexpr (std::is_move_assignable_v<T>) {
            if (isNew && m_make)
                made->second = m_make();
        }
        m_seen.store(&m_seens.emplace_back(Seen{named, &made->second}), std::memory_order_release);
        return made->second;
    }

private:
    struct Seen {
        std::uint64_t named;
        const T* made;
    };

    T (*m_make)() = nullptr;
    std::mutex m_mutex;
    // Never erased, so that what Get gave stays where it is.
    std::map<std::filesystem::path, T> m_made;
    // One for each root named that it was asked under, kept for as long as this is, as another thread may still be
    // reading the last one. A deque leaves each where it is as more are added.
    std::deque<Seen> m_seens;
    std::atomic<const Seen*> m_seen = nullptr;
};

} // namespace engine::content
