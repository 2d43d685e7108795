#include "platform/storage/save_utils.h"

#include "engine/async/waits.h"
#include "engine/async/worker_thread.h"
#include "engine/log.h"
#include "engine/scene/world.h"
#include "engine/values/numbers.h"
#include "platform/bridge/platform_sdk.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <future>
#include <iterator>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

namespace Qelm::SaveData {
namespace {

// A value as the store keeps it; none stands for a removal.
using Value = std::variant<std::monostate, std::string, int, std::int64_t, bool>;

struct HeldWrite {
    std::string key;
    Value value;
    // The text, while the worker is still to make it. The worker lets go of it once it has made the text, so that the
    // record behind it is freed there and not in a frame.
    std::function<std::string()> make;
    bool isMadeLater = false; // whether `make` was given, which the game reads while the worker clears it
};

// The writes of a save that is being made: collected while a HeldWrites lives, then waiting for the worker. The
// worker reads the writes and fills in the texts that it makes, so nothing else changes them while it works: writes
// made meanwhile wait after them, and so does whatever must not happen before they are stored.
struct Held {
    int depth = 0;
    std::vector<HeldWrite> writes;
    std::future<std::vector<std::exception_ptr>> made; // the worker's failures, by write
    std::vector<HeldWrite> following;                  // written while the worker works
    std::vector<std::function<void()>> after;          // to run once all of them are stored
    int framesWaited = 0;                              // frames begun since the worker was given the writes
    bool subscribed = false;

    // The writes that wait for the next save, made within a WithNextSave outside a save, one for each key.
    int nextSaveDepth = 0;
    std::vector<HeldWrite> forNextSave;
    SaveUtils::SaveWith saveWith = nullptr;
    bool bringingForward = false;

    bool IsCollecting() const { return depth > 0; }
    bool IsWaiting() const { return made.valid(); }
};

Held& TheHeld() {
    static Held held;
    return held;
}

// The thread that makes the saves' texts, one save after another, for the rest of the run: a thread made for each
// save cost the frame that made it, and began with no memory of its own.
engine::WorkerThread& TextMaker() {
    static engine::WorkerThread worker;
    return worker;
}

// The store takes a text as it is, with no copy.
void Store(const std::string& key, Value value) {
    PlatformSdkBase& sdk = PlatformSdk::Instance();
    if (auto* text = std::get_if<std::string>(&value))
        sdk.MMSetStringValue(key, std::move(*text));
    else if (const auto* integer = std::get_if<int>(&value))
        sdk.MMSetIntValue(key, *integer);
    else if (const auto* wide = std::get_if<std::int64_t>(&value))
        sdk.MMSetLongValue(key, *wide);
    else if (const auto* flag = std::get_if<bool>(&value))
        sdk.MMSetBoolValue(key, *flag);
    else
        sdk.MMRemoveKey(key);
}

// The texts are made in order, and a text that cannot be made leaves it and the rest unsaved, as a save that throws
// does.
std::vector<std::exception_ptr> MakeTexts(std::vector<HeldWrite>* writes) {
    std::vector<std::exception_ptr> failures(writes->size());
    for (std::size_t i = 0; i < writes->size(); ++i) {
        HeldWrite& write = (*writes)[i];
        if (!write.make)
            continue;
        try {
            write.value = std::exchange(write.make, {})();
        } catch (...) {
            failures[i] = std::current_exception();
            break;
        }
    }
    return failures;
}

void StoreInOrder(std::vector<HeldWrite> writes, const std::vector<std::exception_ptr>& failures) {
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (i < failures.size() && failures[i]) {
            try {
                std::rethrow_exception(failures[i]);
            } catch (const std::exception& error) {
                engine::Log::Error("Cannot save {}: {}", writes[i].key, error.what());
            }
            return;
        }
        Store(writes[i].key, std::move(writes[i].value));
    }
}

void RunAfterStored() {
    for (const std::function<void()>& then : std::exchange(TheHeld().after, {})) {
        try {
            then();
        } catch (const std::exception& error) {
            engine::Log::Error("After a save: {}", error.what());
        }
    }
}

// The store's key-value list as a whole waits for the save before it.
void Settle() {
    Held& held = TheHeld();
    if (!held.IsCollecting() && held.IsWaiting())
        SaveUtils::StoreHeldWrites();
}

// The worker's texts are taken at the start of a set frame after the save, time enough for them to be made, and the
// game waits there only for a worker that is later still. Whatever waits for the store, a claim's confirmation or a
// purchase's consumption, then comes in the same frame on any machine, however busy. Where late results are not waited
// for (`engine::Waits`), a late worker's texts are taken in the first frame after that finds them made.
constexpr int kFramesToMakeTexts = 30;

void StoreHeldWritesWhenDue() {
    Held& held = TheHeld();
    if (held.IsWaiting() && ++held.framesWaited >= kFramesToMakeTexts &&
        engine::Waits::MayTake("a save's text being made", held.made))
        SaveUtils::StoreHeldWrites();
}

HeldWrite* Newest(std::vector<HeldWrite>& writes, std::string_view key) {
    const auto write =
        std::ranges::find_if(writes.rbegin(), writes.rend(), [&](const HeldWrite& each) { return each.key == key; });
    return write == writes.rend() ? nullptr : &*write;
}

// What a read sees of the writes that are not stored yet, or null if none of them writes the key. While a save is
// collected, a text is made at once for the read; while the worker works, a read of a text that it makes waits for it,
// and of any other key does not.
const Value* FindHeld(std::string_view key) {
    Held& held = TheHeld();
    // A write that waits for the next save is newer than any other of its key: one made since has taken its place.
    if (HeldWrite* waiting = Newest(held.forNextSave, key))
        return &waiting->value;
    if (held.IsCollecting()) {
        HeldWrite* write = Newest(held.writes, key);
        if (write && write->make) {
            write->value = std::exchange(write->make, {})();
            write->isMadeLater = false;
        }
        return write ? &write->value : nullptr;
    }
    if (!held.IsWaiting())
        return nullptr;
    if (const HeldWrite* write = Newest(held.following, key))
        return &write->value;
    const HeldWrite* write = Newest(held.writes, key);
    if (!write)
        return nullptr;
    if (write->isMadeLater) {
        SaveUtils::StoreHeldWrites();
        return nullptr;
    }
    return &write->value;
}

void SetNow(std::string_view key, Value value);

// A write over one that waits for the next save carries what that one holds, so the save is brought forward to store
// them with the work that they count.
bool TakesThePlaceOfAWaitingWrite(std::string_view key, Value& value) {
    Held& held = TheHeld();
    const auto waiting = std::ranges::find(held.forNextSave, key, &HeldWrite::key);
    if (waiting == held.forNextSave.end())
        return false;
    held.forNextSave.erase(waiting);
    if (held.IsCollecting() || !held.saveWith || held.bringingForward)
        return false;
    held.bringingForward = true;
    try {
        held.saveWith([&] { SetNow(key, std::move(value)); });
    } catch (...) {
        held.bringingForward = false;
        throw;
    }
    held.bringingForward = false;
    return true;
}

void Set(std::string_view key, Value value) {
    Held& held = TheHeld();
    if (held.nextSaveDepth > 0 && !held.IsCollecting()) {
        std::erase_if(held.forNextSave, [&](const HeldWrite& each) { return each.key == key; });
        held.forNextSave.push_back({std::string(key), std::move(value), {}, false});
        return;
    }
    if (!TakesThePlaceOfAWaitingWrite(key, value))
        SetNow(key, std::move(value));
}

void SetNow(std::string_view key, Value value) {
    Held& held = TheHeld();
    if (held.IsCollecting())
        held.writes.push_back({std::string(key), std::move(value), {}, false});
    else if (held.IsWaiting())
        held.following.push_back({std::string(key), std::move(value), {}, false});
    else
        Store(std::string(key), std::move(value));
}

template <class T>
T Get(std::string_view key, T defaultValue, T (PlatformSdkBase::*read)(PlatformSdkBase::Text, T)) {
    if (const Value* value = FindHeld(key)) {
        const T* held = std::get_if<T>(value);
        return held ? *held : defaultValue;
    }
    return (PlatformSdk::Instance().*read)(key, defaultValue);
}

} // namespace

void SaveUtils::CreateID(std::string_view collectionName) {
    Settle();
    PlatformSdk::Instance().MMKVWithId(collectionName);
}

bool SaveUtils::HasKey(std::string_view key) {
    if (const Value* value = FindHeld(key))
        return !std::holds_alternative<std::monostate>(*value);
    return PlatformSdk::Instance().MMContainsKey(key);
}

void SaveUtils::DeleteKey(std::string_view key) {
    Set(key, std::monostate{});
}

// What is held is stored first, so that the removal follows it.
void SaveUtils::DeleteAll() {
    Held& held = TheHeld();
    held.forNextSave.clear();
    if (held.IsCollecting())
        StoreInOrder(std::exchange(held.writes, {}), {});
    Settle();
    PlatformSdk::Instance().MMDeleteAll();
}

std::string SaveUtils::GetString(std::string_view key, std::string_view defaultValue) {
    if (const Value* value = FindHeld(key)) {
        const auto* text = std::get_if<std::string>(value);
        return text ? *text : std::string(defaultValue);
    }
    return PlatformSdk::Instance().MMGetStringValue(key, defaultValue);
}

void SaveUtils::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// The store keeps integers of both sizes alike, so a held one of either size reads as the other too.
int SaveUtils::GetInt(std::string_view key, int defaultValue) {
    if (const Value* value = FindHeld(key)) {
        if (const auto* wide = std::get_if<std::int64_t>(value))
            return static_cast<int>(*wide);
    }
    return Get<int>(key, defaultValue, &PlatformSdkBase::MMGetIntValue);
}

void SaveUtils::SetInt(std::string_view key, int value) {
    Set(key, value);
}

std::int64_t SaveUtils::GetLong(std::string_view key, std::int64_t defaultValue) {
    if (const Value* value = FindHeld(key)) {
        if (const auto* narrow = std::get_if<int>(value))
            return *narrow;
    }
    return Get<std::int64_t>(key, defaultValue, &PlatformSdkBase::MMGetLongValue);
}

void SaveUtils::SetLong(std::string_view key, std::int64_t value) {
    Set(key, value);
}

bool SaveUtils::GetBool(std::string_view key, bool defaultValue) {
    return Get<bool>(key, defaultValue, &PlatformSdkBase::MMGetBoolValue);
}

void SaveUtils::SetBool(std::string_view key, bool value) {
    Set(key, value);
}

float SaveUtils::GetFloat(std::string_view key, float defaultValue) {
    return engine::TryParseFloat(GetString(key, engine::FloatText(defaultValue))).value_or(defaultValue);
}

void SaveUtils::SetFloat(std::string_view key, float value) {
    SetString(key, engine::FloatText(value));
}

// --- Saving in the background ---

// A save begins once the one before it is stored.
SaveUtils::HeldWrites::HeldWrites() {
    Settle();
    ++TheHeld().depth;
}

// A destructor must not throw, so a store that refuses a write is logged here as the save's failure.
SaveUtils::HeldWrites::~HeldWrites() {
    Held& held = TheHeld();
    if (--held.depth > 0)
        return;
    try {
        if (std::ranges::none_of(held.writes, &HeldWrite::isMadeLater)) {
            StoreInOrder(std::exchange(held.writes, {}), {});
            RunAfterStored();
            return;
        }
        if (!std::exchange(held.subscribed, true))
            engine::World::On(engine::Phase::FrameStart).Subscribe(&StoreHeldWritesWhenDue);
        try {
            held.framesWaited = 0;
            held.made = TextMaker().Run<std::vector<std::exception_ptr>>([&held] { return MakeTexts(&held.writes); });
        } catch (const std::system_error&) {
            // No thread could be had: the texts are made here and now.
            const std::vector<std::exception_ptr> failures = MakeTexts(&held.writes);
            StoreInOrder(std::exchange(held.writes, {}), failures);
            RunAfterStored();
        }
    } catch (const std::exception& error) {
        held.writes.clear();
        engine::Log::Error("Cannot save: {}", error.what());
        RunAfterStored();
    }
}

void SaveUtils::SetStringLater(std::string_view key, std::function<std::string()> make) {
    Held& held = TheHeld();
    if (!held.IsCollecting()) {
        SetString(key, make());
        return;
    }
    std::erase_if(held.forNextSave, [&](const HeldWrite& each) { return each.key == key; });
    held.writes.push_back({std::string(key), {}, std::move(make), true});
}

void SaveUtils::AfterStored(std::function<void()> then) {
    Held& held = TheHeld();
    if (held.IsCollecting() || held.IsWaiting())
        held.after.push_back(std::move(then));
    else
        then();
}

// A save whose text could not be made is stored in part, as one made here would be, and what follows it still is.
void SaveUtils::StoreHeldWrites() {
    Held& held = TheHeld();
    if (held.IsCollecting())
        return;
    if (held.IsWaiting()) {
        const std::vector<std::exception_ptr> failures = engine::Waits::Get("a save's text being made", held.made);
        std::vector<HeldWrite> following = std::exchange(held.following, {});
        StoreInOrder(std::exchange(held.writes, {}), failures);
        StoreInOrder(std::move(following), {});
    }
    RunAfterStored();
}

// --- Writes that wait for the next save ---

SaveUtils::WithNextSave::WithNextSave() {
    ++TheHeld().nextSaveDepth;
}

SaveUtils::WithNextSave::~WithNextSave() {
    --TheHeld().nextSaveDepth;
}

void SaveUtils::TakeWritesForThisSave() {
    Held& held = TheHeld();
    std::vector<HeldWrite> waiting = std::exchange(held.forNextSave, {});
    // A save that stores at once lands after the one that the worker still makes.
    if (held.IsCollecting())
        std::ranges::move(waiting, std::back_inserter(held.writes));
    else if (held.IsWaiting())
        std::ranges::move(waiting, std::back_inserter(held.following));
    else
        StoreInOrder(std::move(waiting), {});
}

void SaveUtils::SetSaveForWaitingWrites(SaveWith save) {
    TheHeld().saveWith = save;
}

void SaveUtils::Forget() {
    TheHeld().forNextSave.clear();
    Settle();
}

} // namespace Qelm::SaveData
