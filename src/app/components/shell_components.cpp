/*
 * Registers the shell's component types, which cover login, connection and the client's root.
 */
#include "app/components/components.h"
#include "engine/resources/component_registry.h"
#include "shell/connection/protocol_manager.h"
#include "shell/login/auth_manager.h"
#include "shell/login/download_menu_handler.h"
#include "shell/root/client_main.h"

namespace qb {

void AddShellComponents(ComponentRegistry& registry) {
    registry.Add<AuthManager>();
    registry.Add<DownloadMenuHandler>();
    // Main is a component type, distinct from the program's main function.
    registry.Add<Main>();
    registry.Add<ProtocolManager>();
}

}  // namespace qb
