#pragma once

#include "engine/scene/scene.h"

namespace qb {

// Gives the component T one instance that outlives scene loads: the scene's, or else one made on first use.
template <class T>
class ZorvaSingleton : public Component {
public:
    static T& Instance() {
        if (!instance) instance = Scene::FindFirst<T>();
        if (!instance) instance = SceneObject::Create("")->AddComponent<T>();
        return *instance;
    }

protected:
    bool IsTheInstance() const { return instance == static_cast<const T*>(this); }

    // A component that the accessor found before this ran is in the slot already, and goes too.
    void OnCreate() override {
        Object().KeepAcrossLoads();
        if (instance) return Object().Destroy();
        instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> instance;
};

}  // namespace qb
