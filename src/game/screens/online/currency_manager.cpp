/*
 * Forwards gem balance changes to the backend while the player is logged in, and drops them
 * otherwise. The backend built in the constructor ignores them, so nothing is sent from here.
 */
#include "game/screens/online/currency_manager.h"

#include "game/screens/online/network_manager.h"

namespace qb {
namespace {

// Also false before the network manager exists, so the balance may change that early.
bool IsLoggedIn() {
    return NetworkManager::THIS && NetworkManager::THIS->IsLoggedIn();
}

}  // namespace

void NetworkCurrencyManager::IncBalance(int amount) {
    if (IsLoggedIn()) currencyMananager->IncBalance(amount);
}

void NetworkCurrencyManager::DecBalance(int amount) {
    if (IsLoggedIn()) currencyMananager->DecBalance(amount);
}

void NetworkCurrencyManager::SetBalance(int amount) {
    if (IsLoggedIn()) currencyMananager->SetBalance(amount);
}

}  // namespace qb
