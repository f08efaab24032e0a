#pragma once

#include <map>

#include "engine/resources/template.h"

namespace qb {

class Item;

// One pool. Its key is the name of its template.
struct ObjectPoolItem {
    void Describe(Fields& fields);

    Template objectToPool;
    // The object that the pool's objects are kept under.
    std::string poolName;
    int amountToPool = 0;
    bool shouldExpand = true;
};

// The asset "Scriptable/PoolSettings".
struct PoolerScriptable {
    void Describe(Fields& fields);

    std::vector<ObjectPoolItem> itemsToPool;
};

// Marks a pooled object.
class PoolBehaviour : public Component {
public:
    // The key of its pool.
    std::string name;
    // The object's piece, when it is one.
    Ref<Item> piece;
};

// Keeps pieces and their effects for reuse. An object is free while it is inactive.
class ObjectPooler : public Component {
public:
    static inline Ref<ObjectPooler> Instance;

    // The oldest free object of the key `tag`, or a new one; empty when there is no such pool or it may not
    // grow. `active` is the activity that the object gets; `canBeActive` accepts one that is in use.
    Ref<SceneObject> GetPooledObject(std::string_view tag, bool active = true, bool canBeActive = false);
    void PutBack(Ref<SceneObject> obj);
    // Puts back whatever is in use, for when a level is taken down.
    void PutBackAll();

    void Describe(Fields& fields) override;

    std::string rootPoolName = "Pooled Objects";
    std::vector<ObjectPoolItem> itemsToPool;

private:
    using Pool = std::vector<Ref<PoolBehaviour>>;

    void OnEnable() override;
    void OnFirstFrame() override;

    Pool& PoolOf(std::string_view tag);
    Ref<PoolBehaviour> CreatePooledObject(const ObjectPoolItem& item);
    Ref<SceneObject> GroupObject(const std::string& poolName);

    std::map<std::string, Pool, std::less<>> pooledObjects;
    std::map<std::string, Ref<SceneObject>> groups;
};

}  // namespace qb
