#pragma once

#include "engine/prelude.h"

#include <string>
#include <string_view>
#include <vector>

// A component that can be pooled. The pool only parks its object; activating and resetting is done in these.
class IPoolCacheObject {
public:
    virtual ~IPoolCacheObject() = default;

    // Once, when it is made for the pool.
    virtual void OnCacheInit() = 0;
    virtual void OnCacheReuse() = 0;
    virtual void OnCacheRecycle() = 0;
};

// Ready-made objects for reuse, by the name of their template. Use CacheObjList.
class CacheObjListBase {
public:
    // Makes one step's worth of entries, and tells how many that came to.
    int Build(const std::string& templateName);
    // How many entries there are, and how many of them are free.
    int GetPrefabCount(std::string_view templateName) const;
    int GetCacheCount(std::string_view templateName) const;

    // False when the component is no entry of this pool.
    bool Recycle(std::string_view templateName, const engine::AnyRef& component);
    void RecycleAll();

protected:
    using Finder = Ref<IPoolCacheObject> (*)(const SceneObject& root);

    CacheObjListBase(int buildCount, int maximum, const std::string& rootName, Finder findComponent);
    Ref<IPoolCacheObject> Pop(const std::string& templateName);

private:
    struct CacheObject {
        Ref<SceneObject> root;
        Ref<IPoolCacheObject> component;
        bool IsUsed = false;

        bool IsFree() const { return component && !IsUsed; }
    };
    using Entries = std::vector<Shared<CacheObject>>;

    Shared<CacheObject> Create(const std::string& templateName) const;
    Shared<CacheObject> FindFree(std::string_view templateName) const;
    void Recycle(CacheObject& entry);
    void Park(const CacheObject& entry) const;

    Ref<SceneObject> m_parent;
    engine::OrderedMap<std::string, Entries> m_nameDict;
    int m_buildInterNum;
    int m_buildMaxNum;
    Finder m_findComponent;
};

// The pool for templates that carry a T. It builds `buildCount` objects at a time until a name has `maximum`.
template <class T>
class CacheObjList : public CacheObjListBase {
public:
    CacheObjList(int buildCount, int maximum, const std::string& rootName = engine::ReadableName(typeid(T)))
        : CacheObjListBase(buildCount, maximum, rootName, [](const SceneObject& root) -> Ref<IPoolCacheObject> {
              return root.GetComponentInChildren<T>();
          }) {}

    // Still parked; the caller places it. Beyond the maximum it is an object outside the pool, and after any
    // failure nothing.
    Ref<T> PopGo(const std::string& templateName) { return Pop(templateName).template As<T>(); }
};
