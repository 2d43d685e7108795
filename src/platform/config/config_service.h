#pragma once

#include "engine/async/task.h"
#include "engine/values/json.h"

#include <filesystem>

namespace Qelm::Config {

// The game's data tables, which arrive together in the document "net_config" (see docs/tables.md). Names are not
// case-sensitive. A table that is read with `clear` is gone until the document is loaded again.
class ConfigService {
public:
    static engine::Task<> InitializeWithLocal();
    // Starts reading the shipped document on another thread, for the next `InitializeWithLocal` to take: the document
    // is large, and a frame that read it would be long.
    static void ReadLocalAhead();

    // The table as JSON text; empty when there is none.
    static std::string GetJson(std::string_view key, bool clear = false);

    // Reads a table as a `Json`, a list of rows or any type that `Json` converts to. False, with a default `value`,
    // when the table is missing or of another shape.
    template <typename T>
    static bool TryGetValue(std::string_view key, T& value, bool clear = false) {
        value = T();
        const engine::Json* table = Find(key);
        try {
            if (!table || !table->Into(value))
                return false;
        } catch (const std::exception& error) {
            LogMisfit(key, error);
            value = T();
            return false;
        }
        if (clear)
            Remove(key);
        return true;
    }

    // Takes a table, which the configuration then forgets, without copying it; null when it is missing.
    static engine::Json TakeTable(std::string_view key);
    // Takes a table of rows, which the configuration then forgets, without copying them. No rows, and the table
    // stays, when it is missing or no list.
    static std::vector<engine::Json> TakeRows(std::string_view key);

    // Prefers a stored download to the local document, then fetches a newer one if the server has it.
    static engine::Task<> InitializeWithRemote(std::string remoteUrl);
    static bool TryLoadRemoteFile();
    static engine::Task<> CheckAndUpdateRemoteAsync(std::string remoteUrl);
    static engine::Task<> DownloadAndApplyAsync(std::string remoteUrl, std::string newETag);
    static void SaveRemoteFileAtomic(std::string_view content);
    static std::filesystem::path RemoteConfigPath();

    static inline std::int64_t Version = 0;
    // The tables by their names in lower case.
    static inline engine::Json ConfigInfo;

private:
    static const engine::Json* Find(std::string_view key);
    static engine::Json* FindToEdit(std::string_view key);
    static void Remove(std::string_view key);
    static void LogMisfit(std::string_view key, const std::exception& error);
    static void Adopt(engine::Json document);
};

} // namespace Qelm::Config

using Qelm::Config::ConfigService;
