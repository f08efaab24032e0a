#pragma once

namespace qb {

class AudioDevice;
class Clock;
class Device;
class Display;
class HttpClient;
class InputSource;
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
    Display& display;
    InputSource& input;
};

}  // namespace qb
