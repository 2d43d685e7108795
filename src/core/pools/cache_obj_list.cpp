/*
 * Keeps a list of entries for each template name, hands their components out and takes them back.
 * Pop looks for a free entry, builds more when none is free and the limit allows it, and otherwise
 * makes an object that no list holds. The IsUsed flag of an entry tells whether it is out: Pop
 * sets it, and Recycle clears it once the object is parked under the pool's root. Entries stay in
 * their list while they are out, which is how Recycle finds them again.
 */
#include "core/pools/cache_obj_list.h"

#include "core/globals/globals.h"
#include "core/pools/u_pool_cache.h"
#include "platform/assets/asset_loader_service.h"

#include <algorithm>

// The step is at least 1 and the maximum at least one step, so the first Pop of a name can always
// try to build. The maximum reads m_buildInterNum, which must therefore stay declared before it.
CacheObjListBase::CacheObjListBase(int buildCount, int maximum, const std::string& rootName, Finder findComponent)
    : m_parent(SceneObject::Create(rootName + "_root", UPoolCache::Instance().rootContainer)),
      m_buildInterNum(std::max(1, buildCount)),
      m_buildMaxNum(std::max(m_buildInterNum, maximum)),
      m_findComponent(findComponent) {}

int CacheObjListBase::Build(const std::string& templateName) {
    int built = 0;
    for (int i = 0; i < m_buildInterNum; ++i) {
        const Shared<CacheObject> entry = Create(templateName);
        // A failed entry is neither listed nor counted, so the result can be less than a full
        // step, or 0.
        if (!entry->component)
            continue;
        m_nameDict.GetOrAdd(templateName).push_back(entry);
        entry->component->OnCacheInit();
        Park(*entry);
        ++built;
    }
    return built;
}

int CacheObjListBase::GetPrefabCount(std::string_view templateName) const {
    const Entries* entries = m_nameDict.Find(templateName);
    return entries ? engine::CountOf(*entries) : 0;
}

int CacheObjListBase::GetCacheCount(std::string_view templateName) const {
    const Entries* entries = m_nameDict.Find(templateName);
    return entries ? static_cast<int>(std::ranges::count_if(*entries, &CacheObject::IsFree)) : 0;
}

// The place of a failure is named only when there is one, so that handing out a free entry allocates nothing.
Ref<IPoolCacheObject> CacheObjListBase::Pop(const std::string& templateName) try {
    Shared<CacheObject> entry = FindFree(templateName);
    // The count is checked before a whole step is added: with steps of 2 and a maximum of 3, a
    // list of 2 grows to 4.
    if (!entry && GetPrefabCount(templateName) < m_buildMaxNum && Build(templateName) > 0)
        entry = FindFree(templateName);
    // This object enters no list, so Recycle will answer false for it and the caller has to
    // dispose of it.
    if (!entry)
        return Create(templateName)->component;
    // Runs before the entry is marked as used. If it throws, the entry stays free and the caller
    // gets nothing.
    entry->component->OnCacheReuse();
    entry->IsUsed = true;
    return entry->component;
} catch (...) {
    engine::LogException(std::current_exception(), "taking " + templateName + " from its pool");
    return nullptr;
}

bool CacheObjListBase::Recycle(std::string_view templateName, const engine::AnyRef& component) {
    const Entries* entries = m_nameDict.Find(templateName);
    if (!entries)
        return false;
    for (const Shared<CacheObject>& entry : *entries) {
        if (entry->component.Id() == component.Id()) {
            // Does nothing for an entry that is already free, yet the answer is still true,
            // because the component belongs to this pool.
            Recycle(*entry);
            return true;
        }
    }
    return false;
}

void CacheObjListBase::RecycleAll() {
    for (const Entries& entries : m_nameDict.Values()) {
        for (const Shared<CacheObject>& entry : entries)
            Recycle(*entry);
    }
}

Shared<CacheObjListBase::CacheObject> CacheObjListBase::Create(const std::string& templateName) const {
    const auto entry = MakeShared<CacheObject>();
    // A preloaded object is taken first; the prefab is instantiated only when there is none.
    entry->root = PreloadedGameObjectPool::Get(templateName);
    if (!entry->root)
        entry->root = Globals::CreateFromPrefabAt(templateName, 0, 0, 0);
    if (entry->root)
        entry->component = m_findComponent(*entry->root);
    // Without the component nobody could ever reach the object again.
    if (!entry->component)
        Destroy(entry->root);
    return entry;
}

Shared<CacheObjListBase::CacheObject> CacheObjListBase::FindFree(std::string_view templateName) const {
    const Entries* entries = m_nameDict.Find(templateName);
    if (!entries)
        return nullptr;
    const auto free = std::ranges::find_if(*entries, &CacheObject::IsFree);
    return free == entries->end() ? nullptr : *free;
}

void CacheObjListBase::Recycle(CacheObject& entry) {
    // Skips entries that are not out, so that RecycleAll can pass over whole lists, and entries
    // whose component is gone.
    if (!entry.IsUsed || !entry.component)
        return;
    entry.component->OnCacheRecycle();
    Park(entry);
    entry.IsUsed = false;
}

void CacheObjListBase::Park(const CacheObject& entry) const {
    entry.root->SetParent(m_parent);
    entry.root->SetPosition(UPoolCache::UnLookPosition);
}
