#pragma once

#include "engine/async/task.h"
#include "engine/core/shared.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class SceneObject;

// A file of the content as text. Its address is its path or any ending of that; case and the extension are optional.
struct TextAsset {
    std::string name;
    std::string text;
};

// How an asset of type T is held: a template by its root object, anything else by a share.
template <class T>
using AssetPointer = std::conditional_t<std::is_same_v<T, SceneObject>, Ref<SceneObject>, Shared<T>>;

enum class AssetStatus { Running, Succeeded, Failed };

// One request for an asset. Copies stand for the same request, which holds the asset until it is released.
class AssetHandle {
public:
    // False when empty or released.
    bool IsValid() const;
    AssetStatus Status() const;
    bool Succeeded() const { return Status() == AssetStatus::Succeeded; }

    // Empty unless the request succeeded with a T and has not been released.
    template <class T>
    AssetPointer<T> Result() const {
        const auto* asset = std::any_cast<AssetPointer<T>>(Asset());
        return asset ? *asset : nullptr;
    }

    // Ends when the request does, whether or not it succeeded. A missing asset is no error.
    Task<> Completion() const;
    // Calls back when the request ends, or now if it has.
    void OnCompleted(std::function<void(AssetHandle)> callback) const;
    // Finishes the request now.
    void WaitForCompletion() const;

    // A second release is harmless.
    void Release() const;

private:
    friend class Assets;
    struct Request;

    const std::any* Asset() const;

    std::shared_ptr<Request> m_request;
};

// Everything that the game loads by name: templates (`SceneObject`), `TextAsset`, `AudioClip`, `Picture`, and whatever
// else registers. All of it ships with the game, so there is never anything to download.
//
// content/catalog/*.json may add "labels" (label -> addresses) and "folders" (an address's folder -> the content's).
class Assets {
public:
    // Without a handle, for built-in assets and whatever is kept for good. Empty when there is none.
    template <class T>
    static AssetPointer<T> Get(std::string_view address) {
        const std::any found = Find(typeid(T), address);
        return found.has_value() ? std::any_cast<AssetPointer<T>>(found) : nullptr;
    }

    // A key is an address, "address[name]" for a picture in a folder, or a label, which loads its first address.
    template <class T>
    static AssetHandle Load(std::string key) {
        const AssetHandle handle = Request(typeid(T), std::move(key));
        handle.WaitForCompletion();
        return handle;
    }
    // Ends in the next frame.
    template <class T>
    static AssetHandle LoadAsync(std::string key) {
        const AssetHandle handle = Request(typeid(T), std::move(key));
        CompleteNextFrame(handle);
        return handle;
    }

    // The addresses that a key stands for, of any type; none for an unknown key.
    static std::vector<std::string> Locate(std::string_view key);
    // How many handles that were asked for by this key are still held.
    static int HolderCount(const std::string& key);

    // Adds a type of asset. `find` gives an empty pointer for an unknown address; `exists` answers without loading.
    template <class T>
    static bool Register(AssetPointer<T> (*find)(std::string_view), bool (*exists)(std::string_view)) {
        const auto erased = [find](std::string_view address) {
            const AssetPointer<T> asset = find(address);
            return asset ? std::any(asset) : std::any();
        };
        AddType(typeid(T), erased, exists);
        return true;
    }

private:
    friend class AssetHandle;

    static void AddType(std::type_index type, std::function<std::any(std::string_view)> find,
                        bool (*exists)(std::string_view));
    static std::any Find(std::type_index type, std::string_view key);
    static AssetHandle Request(std::type_index type, std::string key);
    static Task<> CompleteNextFrame(AssetHandle handle);
};

} // namespace engine
