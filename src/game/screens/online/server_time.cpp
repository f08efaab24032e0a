/*
 * Keeps a running clock that is set from a time service and falls back on the device's time. The
 * first instance survives scene loads. It fetches when enabled and whenever focus returns, and
 * between fetches it advances by the frame time. OnDateReceived tells listeners that a fetch has
 * finished, even if the reply was unusable.
 */
#include "game/screens/online/server_time.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "protocol/link/world_time_source.h"

namespace qb {
namespace {

constexpr double kTimeoutSeconds = 5;

DateTime DeviceTime() {
    return Engine::Current().services.clock.UtcNow();
}

std::optional<DateTime> ReadReply(const HttpResponse& response) {
    if (response.result != HttpResult::Success) return std::nullopt;
    // Bad JSON gives a discarded value instead of an exception, and find on that returns end, so
    // it fails the check below.
    const auto reply = nlohmann::json::parse(response.text, nullptr, /*allow_exceptions=*/false);
    const auto datetime = reply.find("datetime");
    if (datetime == reply.end() || !datetime->is_string()) return std::nullopt;
    return ParseDate(datetime->get<std::string>());
}

}  // namespace

DateTime ServerTime::Now() {
    // Device time serves until an instance exists.
    return THIS ? THIS->serverTime : DeviceTime();
}

void ServerTime::Describe(Fields& fields) {
    fields("TestDate", TestDate);
}

void ServerTime::OnCreate() {
    if (THIS) {
        SetEnabled(false);
        Object().Destroy();
        return;
    }
    THIS = this;
    serverTime = DeviceTime();
    Object().KeepAcrossLoads();
}

void ServerTime::OnEnable() {
    GetServerTime();
}

void ServerTime::OnFocus(bool focused) {
    if (focused) {
        GetServerTime();
    } else {
        dateReceived = false;
    }
}

void ServerTime::OnUpdate() {
    // Rounded, since cutting off the fraction each frame would make the clock lag.
    serverTime += std::chrono::round<DateTime::duration>(std::chrono::duration<float>(Time::Delta()));
}

void ServerTime::GetServerTime() {
    // Ends a fetch still under way, so that an older reply can't overwrite a newer one.
    StopAllRoutines();
    StartRoutine(Fetch());
}

Routine ServerTime::Fetch() {
    const Services& services = Engine::Current().services;
    noConnection = !services.device.IsNetworkReachable();
    // Offline, the fetch ends here without raising OnDateReceived.
    if (noConnection) {
        serverTime = DeviceTime();
        co_return;
    }

    HttpRequest request;
    if (const auto* source = Engine::Provided<WorldTimeSource>()) request = services.http.Get(source->url);
    // Unscaled time keeps the timeout running when game time is slowed or stopped.
    const double deadline = Time::UnscaledNow() + kTimeoutSeconds;
    co_await WaitUntil([&] { return request.IsDone() || Time::UnscaledNow() >= deadline; });
    request.Abort();

    serverTime = ReadReply(request.Response()).value_or(DeviceTime());
    // On desktop a readable TestDate overrides the fetched time; an unreadable one leaves it as it
    // is.
    if (services.device.Kind() == DeviceKind::Desktop) serverTime = ParseDate(TestDate).value_or(serverTime);

    co_await NextFrame();
    dateReceived = true;
    OnDateReceived.Raise();
}

}  // namespace qb
