#include "service_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace qb::siege {

ServiceProcess::ServiceProcess(const std::filesystem::path& program,
                               const std::vector<std::string>& options) {
    std::string pattern = (std::filesystem::temp_directory_path() / "siege-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the service");
    folder = pattern;

    std::vector<std::string> arguments = {program.string(),
                                          "--listen",
                                          "127.0.0.1",
                                          "--port",
                                          "0",
                                          "--database",
                                          (folder / "service.db").string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("cannot make a pipe");
    child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int log = open((folder / "log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(log, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    close(out[1]);
    // "Listening on http://127.0.0.1:PORT/"
    std::string line;
    for (char byte = 0; byte != '\n' && read(out[0], &byte, 1) == 1;) line += byte;
    close(out[0]);
    const auto colon = line.rfind(':');
    if (colon == std::string::npos) {
        // The destructor does not run for an object that was never made.
        waitpid(child, nullptr, 0);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        throw std::runtime_error("the service did not start: " + line);
    }
    port = std::atoi(line.c_str() + colon + 1);
}

ServiceProcess::~ServiceProcess() {
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::uintmax_t ServiceProcess::LogBytes() const {
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(folder / "log", missing);
    return missing ? 0 : bytes;
}

long ServiceProcess::LogLines() const {
    std::ifstream log(folder / "log");
    long lines = 0;
    for (std::string line; std::getline(log, line);) ++lines;
    return lines;
}

long ServiceProcess::StatusField(const std::string& name) const {
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    for (std::string word; status >> word;) {
        if (word == name) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

}  // namespace qb::siege
