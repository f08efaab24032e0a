#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

enum class DeviceKind { Desktop, Android, Ios };

// What the game wishes of the main loop, which reads it every frame.
struct RunSettings {
    int targetFrameRate = 60;
    bool vSync = true;
    bool runInBackground = false;
    bool keepScreenAwake = false;
};

// The machine, and the application's place on it.
class Device {
public:
    virtual ~Device() = default;

    virtual DeviceKind Kind() const = 0;
    // "English", "ChineseSimplified" and so on (see cultures.h), or "Unknown".
    virtual std::string SystemLanguage() const = 0;
    virtual bool IsNetworkReachable() const = 0;

    virtual void LightHapticImpact() = 0;
    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermissions(const std::vector<std::string>& permissions) = 0;
    // Shows an http:// or https:// page in the user's browser.
    virtual void OpenUrl(std::string_view url) = 0;

    // The main loop ends after the current frame.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    RunSettings runSettings;

private:
    bool quitRequested = false;
};

}  // namespace qb
