#pragma once

#include "engine/services/services.h"
#include "platform/headless/memory_store.h"
#include "platform/headless/null_display.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_log.h"
#include "platform/headless/scripted_device.h"
#include "platform/headless/scripted_http.h"
#include "platform/headless/scripted_input.h"
#include "platform/headless/scripted_web_sockets.h"
#include "platform/headless/virtual_clock.h"

namespace qb::platform {

// A whole outside world with no device behind it, for tests and the playtest.
struct HeadlessServices {
    RecordingLog log;
    MemoryStore settings;
    VirtualClock clock;
    ScriptedHttp http{clock};
    ScriptedWebSockets webSockets;
    ScriptedDevice device;
    RecordingAudio audio;
    NullDisplay display;
    ScriptedInput input;

    Services View() { return View(display); }
    // The same world with another screen, such as one that takes screenshots.
    Services View(Display& screen) {
        return {settings, http, webSockets, clock, device, audio, screen, input};
    }
};

}  // namespace qb::platform
