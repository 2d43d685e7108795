/*
 * Keeps a list of the declared storage keys, which the constructor fills and the static queries
 * read, while Exists and Delete go straight to the store by name.
 */
#include "services/save/stored_key.h"

#include "platform/storage/save_utils.h"

#include <algorithm>

namespace {

std::vector<StoredKeyBase::Declaration>& Registry() {
    // Built on first use, so keys that are global objects can register during start-up, whatever
    // order their files are initialised in.
    static std::vector<StoredKeyBase::Declaration> declared;
    return declared;
}

} // namespace

StoredKeyBase::StoredKeyBase(std::string name, StoredType type, std::optional<BackedUp> backup, bool declare)
    : m_name(std::move(name)) {
    // Takes m_name, as `name` has already been moved from.
    if (declare) {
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
    return Registry();
}

std::vector<StoredKeyBase::Declaration> StoredKeyBase::BackedUpKeys() {
    std::vector<Declaration> carried;
    std::ranges::copy_if(Registry(), std::back_inserter(carried),
                         [](const Declaration& key) { return key.backupPlace.has_value(); });
    // Keys without a place are gone by now, so the dereference holds. Places 3, none and 1 come
    // out as 1, 3.
    std::ranges::sort(carried, {}, [](const Declaration& key) { return *key.backupPlace; });
    return carried;
}
