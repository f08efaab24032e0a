/*
 * Plays the server to a complete client. The client starts without a window, gets a fixed answer
 * to its lookup and runs until it opens a web socket; then the input is sent to it, one piece for
 * each engine frame. A run fails if the protocol manager threw on the way, or if the client opened
 * a socket whose host and port hold characters that do not belong there.
 */
#include <google/protobuf/stubs/logging.h>

#include <cstdlib>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "frame_run.h"
#include "platform/headless/headless_services.h"
#include "shell/connection/protocol_manager.h"
#include "shell/root/client_main.h"

using namespace qb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr double kFrameSeconds = 0.1;
    const google::protobuf::LogSilencer quiet;
    platform::HeadlessServices world;
    world.http.Answer("/logingateservice", "ip=gateway&port=1");
    Resources resources({});
    Engine engine(world.View(), resources, 1);
    SceneObject::Create("Main")->AddComponent<Main>();
    while (world.webSockets.peers.empty()) engine.RunFrame(kFrameSeconds);

    std::size_t accepted = 0;
    for (std::string& frame : CutIntoFrames(data, size)) {
        // A frame may make the client connect again, and a new socket has to be accepted before it
        // is used. The first turn compares 0 with 1 and accepts; the next compares 1 with 1 and
        // goes on.
        if (std::exchange(accepted, world.webSockets.peers.size()) < world.webSockets.peers.size()) {
            world.webSockets.Latest().Accept();
        }
        world.webSockets.Latest().SendBinary(std::move(frame));
        engine.RunFrame(kFrameSeconds);
    }

    // The engine catches what a handler throws, and logs it under the component's name.
    if (world.log.Contains(ProtocolManager::Instance().DebugName() + ", in ")) std::abort();
    for (const auto& peer : world.webSockets.peers) {
        const std::string hostAndPort = peer->url.substr(std::string_view("ws://").size());
        if (hostAndPort.find_first_of("/?#@ \\\r\n") != std::string::npos) std::abort();
    }
    return 0;
}
