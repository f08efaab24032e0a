#pragma once

#include "engine/services/device.h"

namespace qb::platform {

// A desktop has nothing to vibrate and asks for no permissions.
class DesktopDevice final : public Device {
public:
    // With `serversAreLocal`, the network counts as reachable even on a machine that has only loopback.
    explicit DesktopDevice(bool serversAreLocal) : serversAreLocal(serversAreLocal) {}

    DeviceKind Kind() const override { return DeviceKind::Desktop; }
    std::string SystemLanguage() const override;
    bool IsNetworkReachable() const override;

    void LightHapticImpact() override {}
    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermissions(const std::vector<std::string>&) override {}
    void OpenUrl(std::string_view url) override;

private:
    bool serversAreLocal;
};

}  // namespace qb::platform
