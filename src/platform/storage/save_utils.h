#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Qelm::SaveData {

// The store of all small state, kept by the host application. Until the bridge is bound, reads give their default and
// writes are lost. The writes of one frame reach the disk together or not at all.
class SaveUtils {
public:
    static void CreateID(std::string_view collectionName);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static float GetFloat(std::string_view key, float defaultValue = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetBool(std::string_view key, bool value);
    // Stored as text of at most seven significant digits.
    static void SetFloat(std::string_view key, float value);

    // --- Saving in the background ---

    // While one lives, the writes are held back, and texts can be given that a worker thread is to make. Once it has
    // gone, they all reach the store together, in their order: at the start of the thirtieth frame after, the same on
    // any machine, waiting there for a worker that is late, or sooner when something waits for them (a read of a text
    // that the worker makes, the next save, clearing the store, StoreHeldWrites). Writes made meanwhile are held after
    // them, and reads see those and their values. A kill before then loses the save and what came after it, as if the
    // save had come later.
    class HeldWrites {
    public:
        HeldWrites();
        ~HeldWrites();
        HeldWrites(const HeldWrites&) = delete;
        HeldWrites& operator=(const HeldWrites&) = delete;
    };
    // Outside HeldWrites, `make` runs at once. It must read nothing that the game may change meanwhile.
    static void SetStringLater(std::string_view key, std::function<std::string()> make);
    // Runs `then` once every write made so far is in the store: at once if none is held back. What tells anyone
    // outside the game that something was paid (a claim confirmed, a purchase consumed) waits so for the save that
    // holds what it paid.
    static void AfterStored(std::function<void()> then);
    // Stores whatever is held back now, waiting for the worker if need be.
    static void StoreHeldWrites();

    // --- Writes that wait for the next save ---

    // While one lives, writes made outside a save wait for the next one (TakeWritesForThisSave), and reach the store in
    // its commit. What counts the garden's work (a merge towards a task, a cell healed towards a goal) is written so:
    // the board that did the work is stored only with the next save, so a count stored at once outlived a kill that
    // took the work back, and the work done again counted twice. Reads see the waiting writes. A write of the same key
    // made outside such a scope takes the place of the waiting one, and brings the next save forward to hold both
    // (SetSaveForWaitingWrites), since it carries what waits with it. Inside a save, writes go into it as ever.
    class WithNextSave {
    public:
        WithNextSave();
        ~WithNextSave();
        WithNextSave(const WithNextSave&) = delete;
        WithNextSave& operator=(const WithNextSave&) = delete;
    };
    // Moves the waiting writes into the save that is being made, inside a HeldWrites.
    static void TakeWritesForThisSave();
    // How a write over a waiting one makes the save that holds both: `save` runs `write` and saves the game with it,
    // taking the waiting writes. Without one, the write is stored alone and the waiting one forgotten.
    using SaveWith = void (*)(const std::function<void()>& write);
    static void SetSaveForWaitingWrites(SaveWith save);
    // As the store is closed at the end of a run: what a save holds back is stored first, and the writes that wait for
    // the next save are forgotten, as a run that ends before it forgets them.
    static void Forget();
};

} // namespace Qelm::SaveData

using Qelm::SaveData::SaveUtils;
