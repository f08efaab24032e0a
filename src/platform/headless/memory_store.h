#pragma once

#include "engine/services/settings_store.h"

namespace qb::platform {

class MemoryStore final : public SettingsStore {
public:
    void Save() override { saved = values; }

    // What a restart would find.
    const Values& Saved() const { return saved; }
    // Loses every change that was not saved, as a crash would.
    void DropUnsaved() { values = saved; }

private:
    Values saved;
};

}  // namespace qb::platform
