#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace qb::siege {

// The service program, run on loopback with a database of its own, and stopped with the object.
class ServiceProcess {
public:
    ServiceProcess(const std::filesystem::path& program, const std::vector<std::string>& options);
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    int Port() const { return port; }
    // The resident and the peak memory, in KiB.
    long ResidentKiB() const { return StatusField("VmRSS:"); }
    long PeakKiB() const { return StatusField("VmHWM:"); }
    // What it has written to its standard error, which is its log.
    std::uintmax_t LogBytes() const;
    long LogLines() const;

private:
    long StatusField(const std::string& name) const;

    std::filesystem::path folder;
    pid_t child = -1;
    int port = 0;
};

}  // namespace qb::siege
