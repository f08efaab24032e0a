/*
 * Bundles the state that sessions share, built from one set of options.
 */
#pragma once

#include "service/awards.h"
#include "service/guest_quota.h"
#include "service/log_budget.h"
#include "service/peer_slots.h"
#include "service/player_store.h"
#include "service/service_options.h"

namespace qb::service {

// What all connections share.
struct Backend {
    explicit Backend(ServiceOptions serviceOptions) : options(std::move(serviceOptions)) {}

    Day Today() const { return DayOf(options.calendar()); }

    // Members are initialised in the order they are declared, so this one must stay first: the
    // store, the quota and the others take their settings from it.
    const ServiceOptions options;
    const RedeemCodes redeemCodes{options.redeemCodes};
    PlayerStore players{options.database, options.log};
    GuestQuota newGuests{options.newGuestsPerAddress, options.newGuestWindow};
    PeerSlots slots{options.connectionsPerAddress};
    // For every line that a peer can cause.
    LogBudget peerLog{options.log};
};

}  // namespace qb::service
