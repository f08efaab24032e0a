#include "game/screens/boosts/boost_icon.h"

#include "engine/resources/fields.h"

namespace qb {

void BoostIcon::Describe(Fields& fields) {
    fields("type", type);
}

void BoostIcon::LockBoost() {
    ShowLock(true);
}

void BoostIcon::UnLockBoost() {
    ShowLock(false);
}

bool BoostIcon::IsLocked() const {
    const Ref<SceneObject> lock = Object().Find("Lock");
    return lock && lock->ActiveSelf();
}

void BoostIcon::ShowLock(bool locked) {
    if (const Ref<SceneObject> lock = Object().Find("Lock")) lock->SetActive(locked);
    if (const Ref<SceneObject> indicator = Object().Find("Indicator")) indicator->SetActive(!locked);
}

}  // namespace qb
