#pragma once

#include "platform/storage/stored_key.h"
#include "services/save/qz_save_load.h"

#include <optional>
#include <variant>
#include <vector>

// The whole game as one JSON object: the small keys of the key-value store, the stored text of the save records, and
// that of the numbered isles' records.
class CloudBackup {
public:
    using RawType = StoredType;

    // The small keys that a backup carries, in its order: those that their features declare with a place in it.
    static const engine::OrderedMap<std::string, RawType>& RawKeyTypes();
    static std::vector<std::string> SaveKeys() { return QzSaveLoad::DataTypes().Keys(); }

    // The text of a backup of the store as it stands.
    static std::string BuildText();

    // A backup's text taken apart and checked, which touches nothing of the game and so may be done on any thread:
    // its document, and the tree of each record in the order of `QzSaveLoad::DataTypes`, none where it has none.
    struct Parts {
        Json document;
        std::vector<std::optional<QzSyncObject>> records;
    };
    static Parts TakeApart(const std::string& text);

    // Reads and checks a whole backup without touching the game. Throws unless every part of it can be restored.
    explicit CloudBackup(const std::string& text) : CloudBackup(TakeApart(text)) {}
    explicit CloudBackup(const Parts& parts);

    // Makes the store hold this backup and nothing else, and then reports success.
    void ReplaceStore(const std::function<void(bool)>& callback) const;

    // Whether the store holds a restored backup that no load has yet run to its end on. The mark is stored with the
    // restored store and cleared once a load or the reload after the restore is done, so that a game killed between
    // the two finds it at its next start, and takes up there what the reload would have taken from the restored
    // records into what the store does not hold.
    static bool IsRestoreUnsettled();
    static void SettleRestore();

private:
    using RawValue = std::variant<std::string, int, bool, float, std::int64_t>;

    void MakeRecords(const Parts& parts);
    void ReadRawKeys(const Json& backup);
    void ReadIsleRecords(const Json& backup);
    static std::optional<RawValue> ReadRawValue(RawType type, const Json& member);

    engine::OrderedMap<std::string, RawValue> m_rawValues;
    QzSaveLoad::SaveObjects m_records;
    engine::OrderedMap<std::string, std::string> m_isleRecords;
};
