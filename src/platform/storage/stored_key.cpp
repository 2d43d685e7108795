/*
 * Keeps one list of the declared stored keys, filled by their constructors and read through
 * Declared and BackedUpKeys. The first reading closes the list, so keys must be declared before
 * it.
 */
#include "platform/storage/stored_key.h"

#include "engine/log.h"
#include "platform/storage/save_utils.h"

#include <algorithm>

namespace {

// A static inside a function is made on first use, so keys that are globals in other source files
// can register in whatever order they are constructed.
std::vector<StoredKeyBase::Declaration>& Registry() {
    static std::vector<StoredKeyBase::Declaration> declared;
    return declared;
}

// Set once the keys have been read, after which none may be added.
bool& Read() {
    static bool read = false;
    return read;
}

} // namespace

StoredKeyBase::StoredKeyBase(std::string name, StoredType type, std::optional<BackedUp> backup, bool declare)
    : m_name(std::move(name)) {
    if (declare) {
        if (Read()) {
            engine::Log::Error("The stored key {} is declared after the keys were read", m_name);
        }
        Registry().push_back({m_name, type, backup ? std::optional(backup->place) : std::nullopt});
    }
}

bool StoredKeyBase::Exists() const {
    return SaveUtils::HasKey(m_name);
}

void StoredKeyBase::Delete() const {
    SaveUtils::DeleteKey(m_name);
}

const std::vector<StoredKeyBase::Declaration>& StoredKeyBase::Declared() {
    Read() = true;
    return Registry();
}

std::vector<StoredKeyBase::Declaration> StoredKeyBase::BackedUpKeys() {
    std::vector<Declaration> carried;
    std::ranges::copy_if(Declared(), std::back_inserter(carried),
                         [](const Declaration& key) { return key.backupPlace.has_value(); });
    // The filter above makes the dereference valid. The sort is not stable, so keys with equal
    // places have no fixed order.
    std::ranges::sort(carried, {}, [](const Declaration& key) { return *key.backupPlace; });
    return carried;
}
