#pragma once

#include "engine/scene/component.h"
#include "game/screens/online/date_text.h"

namespace qb {

// The world time: a clock that changing the device's date does not move. The first one outlives scene loads.
class ServerTime : public Component {
public:
    static inline Ref<ServerTime> THIS;
    static inline Event<> OnDateReceived;

    // `serverTime`, or the device's clock while there is no instance.
    static DateTime Now();

    void Describe(Fields& fields) override;
    // Starts a fetch, in place of one that is under way.
    void GetServerTime();

    // In UTC. Until a fetch has set it, and when one fails, it is taken from the device.
    DateTime serverTime;
    // A fetch has ended since the focus was last lost.
    bool dateReceived = false;
    // The last fetch was not made, for want of a network.
    bool noConnection = false;
    // On a desktop, replaces the fetched time.
    std::string TestDate;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFocus(bool focused) override;
    void OnUpdate() override;

    Routine Fetch();
};

}  // namespace qb
