#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

// Where preferences are kept. The host supplies a lasting one; until it does they are held in memory.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<PreferenceValue> Find(const std::string& key) = 0;
    virtual void Set(const std::string& key, const PreferenceValue& value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes what is pending now, rather than at the end of the frame, unless that would wait for the disk.
    virtual void Save() = 0;
};

// Small settings of this device, such as the chosen language. A key that holds another type reads as the fallback.
class Preferences {
public:
    // Null goes back to an empty store in memory.
    static void SetStore(std::unique_ptr<PreferenceStore> store);

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

} // namespace engine
