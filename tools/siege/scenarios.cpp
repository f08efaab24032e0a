#include "scenarios.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "peer.h"
#include "protoclient.pb.h"
#include "protocol/defaults.h"

namespace qb::siege {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kLongestWait = 120s;  // every loop ends by then, whatever the service does
const std::string kHeartbeat("\x19\x27\x08\x01", 4);

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

void PrintSpread(const std::string& what, std::vector<double> values) {
    if (values.empty()) return fmt::print("{}: none\n", what);
    std::ranges::sort(values);
    const auto at = [&](double share) {
        return values[static_cast<std::size_t>(share * (values.size() - 1))];
    };
    fmt::print("{}: n={} p50={:.1f} p99={:.1f} max={:.1f} ms\n", what, values.size(), at(0.5), at(0.99),
               values.back());
}

// Times full logins, one after another, until `count` are done or `until` has come.
std::vector<double> TimeLogins(int port, int count, Clock::time_point until = Clock::time_point::max()) {
    std::vector<double> times;
    int failed = 0;
    for (int login = 0; login < count && Clock::now() < until; ++login) {
        const auto start = Clock::now();
        const bool isPlaying = LogInAsNewGuest(port) != nullptr;
        if (isPlaying) times.push_back(Milliseconds(Clock::now() - start));
        failed += !isPlaying;
    }
    if (failed > 0) fmt::print("  {} honest logins failed\n", failed);
    return times;
}

// The body of a heartbeat request with two fields to each four bytes, for the most work to parse.
std::string FrameOfManyFields(std::size_t bytes) {
    std::string frame = kHeartbeat.substr(0, 2);
    while (frame.size() + 2 <= bytes) frame += "\x08\x01";
    return frame;
}

}  // namespace

void RunQuiet(const ServiceProcess& service, int connections, int logins) {
    PrintSpread("honest logins alone", TimeLogins(service.Port(), logins));

    enum Kind { Silent, Pinging, Unread, Stepping, kKinds };
    constexpr const char* kNames[kKinds] = {"silent", "answering pings", "never reading",
                                            "repeating a login request every 5 s"};
    message_proto_register_req registration;
    registration.set_check_code(kDefaultCheckCode);
    const std::string loginRequest = WriteFrame(MSGID::proto_register_req, registration);
    std::vector<std::vector<double>> closedAfter(kKinds);
    std::vector<int> notClosed(kKinds);
    std::mutex results;
    std::atomic<int> ready = 0;
    std::vector<std::jthread> threads;
    for (int index = 0; index < connections; ++index) {
        threads.emplace_back([&, kind = static_cast<Kind>(index % kKinds)] {
            const auto opened = Clock::now();
            Peer peer(service.Port());
            if (kind != Silent) peer.Upgrade();
            ++ready;
            bool isClosed = false;
            for (auto stepped = opened; !isClosed && Clock::now() - opened < kLongestWait;) {
                if (kind == Pinging) peer.WritePing();
                if (kind == Unread) peer.WriteMessage(kHeartbeat);
                if (kind == Stepping && Clock::now() - stepped >= 5s) {
                    peer.WriteMessage(loginRequest);
                    stepped = Clock::now();
                }
                isClosed = peer.IsClosedBySevice(500ms);
            }
            const std::lock_guard lock(results);
            if (isClosed) closedAfter[kind].push_back(Milliseconds(Clock::now() - opened));
            notClosed[kind] += !isClosed;
        });
    }
    while (ready < connections) std::this_thread::sleep_for(10ms);
    PrintSpread(fmt::format("honest logins beside {} quiet connections", connections),
                TimeLogins(service.Port(), logins));
    threads.clear();
    for (int kind = 0; kind < kKinds; ++kind) {
        PrintSpread(fmt::format("{} connections closed after", kNames[kind]), closedAfter[kind]);
        if (notClosed[kind] > 0)
            fmt::print("  {} were still open after {} s\n", notClosed[kind], kLongestWait.count());
    }
}

void RunFlood(const ServiceProcess& service, int peers, std::size_t frameBytes, std::chrono::seconds length) {
    PrintSpread("honest logins alone", TimeLogins(service.Port(), 50));

    const std::string frame = FrameOfManyFields(frameBytes);
    const auto end = Clock::now() + std::min<Clock::duration>(length, kLongestWait);
    std::atomic<long> framesSent = 0, connectionsOpened = 0;
    std::vector<std::jthread> threads;
    for (int index = 0; index < peers; ++index) {
        threads.emplace_back([&] {
            while (Clock::now() < end) {
                Peer peer(service.Port());
                ++connectionsOpened;
                if (!peer.Upgrade()) continue;
                while (peer.IsOpen() && Clock::now() < end) {
                    peer.WriteMessage(frame);
                    framesSent += peer.IsOpen();
                }
            }
        });
    }
    std::this_thread::sleep_for(1s);
    PrintSpread(fmt::format("honest logins beside {} peers sending {} KiB frames before login", peers,
                            frameBytes >> 10),
                TimeLogins(service.Port(), 1'000'000, end));
    threads.clear();
    fmt::print("  the peers opened {} connections and sent {} whole frames\n", connectionsOpened.load(),
               framesSent.load());
}

void RunMemory(const ServiceProcess& service, int connections, std::size_t frameBytes,
               std::size_t progressBytes) {
    fmt::print("resident at the start: {} KiB\n", service.ResidentKiB());
    {
        const std::string frame = FrameOfManyFields(frameBytes);
        std::vector<std::unique_ptr<Peer>> strangers;
        for (int index = 0; index < connections; ++index) {
            strangers.push_back(std::make_unique<Peer>(service.Port()));
            strangers.back()->Upgrade();
            strangers.back()->WriteMessage(frame);
        }
        fmt::print("resident with {} connections that each sent a {} KiB frame before login: {} KiB\n",
                   connections, frameBytes >> 10, service.ResidentKiB());
    }
    std::this_thread::sleep_for(2s);
    fmt::print("resident after they closed: {} KiB\n", service.ResidentKiB());

    message_proto_client_setting_rpt report;
    for (int level = 1; report.ByteSizeLong() + 16 < progressBytes; ++level) {
        level_info& entry = *report.mutable_set_data()->add_levels();
        entry.set_level(level);
        entry.set_star(3);
        entry.set_score(1'000'000 + level);
    }
    const std::string frame = WriteFrame(MSGID::proto_client_setting_rpt, report);
    {
        std::vector<std::unique_ptr<Peer>> players;
        for (int index = 0; index < connections; ++index) {
            auto player = LogInAsNewGuest(service.Port());
            if (!player) continue;
            player->WriteMessage(frame);
            player->WriteMessage(kHeartbeat);
            message_proto_heartbeat_ack beat;
            if (player->Await(MSGID::proto_heartbeat_ack, beat)) players.push_back(std::move(player));
        }
        fmt::print(
            "resident with {} players that each stored a {} KiB progress record: {} KiB (peak {} KiB)\n",
            players.size(), frame.size() >> 10, service.ResidentKiB(), service.PeakKiB());
    }
    std::this_thread::sleep_for(2s);
    fmt::print("resident after they closed: {} KiB (peak {} KiB)\n", service.ResidentKiB(),
               service.PeakKiB());
}

}  // namespace qb::siege
