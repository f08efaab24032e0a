#pragma once

#include <atomic>

#include "app/servers.h"
#include "game/support/player_test.h"
#include "platform/network/beast_web_sockets.h"
#include "platform/network/curl_http.h"
#include "service/local_service.h"
#include "support/temp_folder.h"

namespace qb {

// The whole client, from its title screen, against the local service over real sockets.
class OnlineTest : public PlayerTest {
protected:
    OnlineTest();
    ~OnlineTest() override { engine.reset(); }

    // Both end the program if it is running, start it again and go on to the map. The player declines
    // personalised ads beforehand.
    void LaunchOnline();
    void LaunchOffline();

    // Game time stands meanwhile, so that a busy machine cannot make a heartbeat late.
    bool AwaitReply(const std::function<bool()>& done);
    // Moves the service's calendar, and not the device's.
    void PassTime(std::chrono::seconds time) { calendar = calendar.load() + time; }

    std::atomic<service::TimePoint> calendar{std::chrono::sys_days(std::chrono::March / 2 / 2031) +
                                             std::chrono::hours(4)};

private:
    void Launch(Services services);

    TempFolder folder;
    platform::CurlHttp http;
    platform::BeastWebSockets webSockets;
    service::LocalService service;
    Servers servers;
};

}  // namespace qb
