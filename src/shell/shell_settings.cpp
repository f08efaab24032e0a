/*
 * Hands out the settings the wiring provided, or one shared set of defaults without them.
 */
#include "shell/shell_settings.h"

#include "engine/engine.h"

namespace qb {

const ShellSettings& ShellSettings::Current() {
    static const ShellSettings defaults;
    const ShellSettings* provided = Engine::Provided<ShellSettings>();
    return provided ? *provided : defaults;
}

}  // namespace qb
