/*
 * Keeps inactive objects in pools keyed by template name and hands them out again instead of
 * creating new ones. Enabling reads the settings, and the first frame fills each pool to its
 * amount. GetPooledObject then takes a free entry or grows the pool, and PutBack frees an object
 * merely by deactivating it, so activity is the only record of use.
 */
#include "game/flow/object_pooler.h"

#include "engine/resources/resources.h"
#include "game/pieces/item.h"

namespace qb {

void ObjectPoolItem::Describe(Fields& fields) {
    fields("objectToPool", objectToPool);
    fields("poolName", poolName);
    fields("amountToPool", amountToPool);
    fields("shouldExpand", shouldExpand);
}

void PoolerScriptable::Describe(Fields& fields) {
    fields("itemsToPool", itemsToPool);
}

void ObjectPooler::Describe(Fields& fields) {
    fields("rootPoolName", rootPoolName);
}

void ObjectPooler::OnEnable() {
    itemsToPool = LoadAsset<PoolerScriptable>("Scriptable/PoolSettings").itemsToPool;
    // An entry without a template has no name to serve as its key, so it is dropped before the
    // pools are filled.
    std::erase_if(itemsToPool, [](const ObjectPoolItem& item) { return !item.objectToPool; });
    Instance = this;
}

void ObjectPooler::OnFirstFrame() {
    for (const ObjectPoolItem& item : itemsToPool) {
        // The reference sees the pool grow, since CreatePooledObject adds to the same map entry.
        // With an amount of 5 and 2 objects present, 3 are made.
        const Pool& pool = PoolOf(item.objectToPool.Name());
        while (std::ssize(pool) < item.amountToPool) CreatePooledObject(item);
    }
}

Ref<SceneObject> ObjectPooler::GetPooledObject(std::string_view tag, bool active, bool canBeActive) {
    const Pool& pool = PoolOf(tag);
    const auto free = std::ranges::find_if(pool, [&](const Ref<PoolBehaviour>& entry) {
        const SceneObject& object = entry->Object();
        if (object.DestroyPending() || (object.ActiveSelf() && !canBeActive)) return false;
        // An inactive piece is still passed over while its canBePooled is false.
        return !entry->piece || entry->piece->canBePooled;
    });
    const auto growing = [&](const ObjectPoolItem& item) {
        return item.shouldExpand && item.objectToPool.Name() == tag;
    };

    Ref<PoolBehaviour> found;
    if (free != pool.end()) {
        found = *free;
    } else if (const auto item = std::ranges::find_if(itemsToPool, growing); item != itemsToPool.end()) {
        found = CreatePooledObject(*item);
    } else {
        return {};
    }
    found->Object().SetActive(active);
    return &found->Object();
}

void ObjectPooler::PutBack(Ref<SceneObject> obj) {
    obj->SetActive(false);
    // Only a piece's first child gets its scale back, so that a size left from the last use does
    // not carry over.
    if (obj->ChildCount() > 0 && obj->GetComponent<Item>()) obj->Child(0)->SetLocalScale(kOne);
}

void ObjectPooler::PutBackAll() {
    for (const auto& [tag, pool] : pooledObjects) {
        for (const Ref<PoolBehaviour>& entry : pool) {
            // This loop bypasses PoolOf, which clears dead entries, so it has to test each one
            // itself.
            if (entry && entry->Object().ActiveSelf()) PutBack(&entry->Object());
        }
    }
}

ObjectPooler::Pool& ObjectPooler::PoolOf(std::string_view tag) {
    auto entry = pooledObjects.find(tag);
    if (entry == pooledObjects.end()) entry = pooledObjects.emplace(tag, Pool()).first;
    // Destroyed objects leave empty references; removing them here lets callers use entries
    // unchecked, but iterators into the pool do not survive a call.
    std::erase(entry->second, nullptr);
    return entry->second;
}

Ref<PoolBehaviour> ObjectPooler::CreatePooledObject(const ObjectPoolItem& item) {
    const Ref<SceneObject> object = item.objectToPool.Instantiate(GroupObject(item.poolName));
    const Ref<PoolBehaviour> marker = object->AddComponent<PoolBehaviour>();
    marker->name = item.objectToPool.Name();
    marker->piece = object->GetComponent<Item>();
    object->SetActive(false);
    PoolOf(marker->name).push_back(marker);
    return marker;
}

Ref<SceneObject> ObjectPooler::GroupObject(const std::string& poolName) {
    Ref<SceneObject>& group = groups[poolName];
    // A group is made on first need, and again if its object was destroyed. The root group gets no
    // parent.
    if (!group) group = SceneObject::Create(poolName, poolName == rootPoolName ? nullptr : &Object());
    return group;
}

}  // namespace qb
