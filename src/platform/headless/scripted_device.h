/*
 * Answers questions about the device from public fields and records what it is asked to do, with
 * no effect beyond that. A changed field shows at the next question.
 */
#pragma once

#include "engine/services/device.h"

#include <set>

namespace qb::platform {

class ScriptedDevice final : public Device {
public:
    DeviceKind Kind() const override { return kind; }
    std::string SystemLanguage() const override { return language; }
    bool IsNetworkReachable() const override { return networkReachable; }

    void LightHapticImpact() override { ++hapticImpacts; }
    bool HasPermission(std::string_view permission) const override {
        // Permissions are granted unless listed here, so an empty set grants them all.
        return !deniedPermissions.contains(permission);
    }
    void RequestPermissions(const std::vector<std::string>& permissions) override {
        // Each call adds one entry that keeps its names together. Asking grants nothing: a denied
        // permission stays denied.
        permissionRequests.push_back(permissions);
    }
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }

    // What the device says.
    DeviceKind kind = DeviceKind::Desktop;
    std::string language = "English";
    bool networkReachable = true;
    std::set<std::string, std::less<>> deniedPermissions;

    // What it was asked to do.
    int hapticImpacts = 0;
    std::vector<std::vector<std::string>> permissionRequests;
    std::vector<std::string> openedUrls;
};

}  // namespace qb::platform
