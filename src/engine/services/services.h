#pragma once

namespace qb {

class AudioDevice;
class Clock;
class Device;
class HttpClient;
class SettingsStore;
class WebSocketClient;

// All that the engine needs of the outside world. The services outlive the engine.
struct Services {
    SettingsStore& settings;
    HttpClient& http;
    WebSocketClient& webSockets;
    Clock& clock;
    Device& device;
    AudioDevice& audio;
};

}  // namespace qb
