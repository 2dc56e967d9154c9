/*
 * Runs the server program as a child process and talks to it through files, arguments, signals and
 * a pipe. The constructor writes the settings file, Start spawns the program and takes the address
 * from its first output, and Stop or Kill signals it and collects its exit. _pid is the shared
 * state: it is -1 while there is no child to signal or wait for. Dump runs the program a second
 * time as a short separate process and leaves _pid alone.
 */
#include "support/ServerProcess.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace test {
namespace {

constexpr auto kStartLimit = std::chrono::seconds(20);

// The test's environment without the game-manager overrides, which would win over the settings file.
std::vector<std::string> Environment() {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "RINGBALLS_GM_", 13) != 0) variables.emplace_back(*entry);
    }
    return variables;
}

// The pointers borrow the strings' own storage, so texts must stay alive and unchanged until the
// spawn is done. The closing null is how the child finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs the program with its standard output into a pipe; stderr goes to logFile. Returns the pid.
pid_t Spawn(std::vector<std::string> arguments, const std::filesystem::path& logFile, int& outputFd) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Opened for appending, so a server started again in the same folder adds to the earlier log.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    std::vector<std::string> environment = Environment();
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its copy of the write end, or reading would not reach end of file
    // when the child exits.
    close(pipeFds[1]);
    outputFd = pipeFds[0];
    return pid;
}

// Reads until the line that holds the address, or until the limit, EOF or an error.
std::string ReadAddressLine(int fd) {
    std::string seen;
    const auto limit = std::chrono::steady_clock::now() + kStartLimit;
    while (seen.find('\n') == std::string::npos && std::chrono::steady_clock::now() < limit) {
        pollfd ready{fd, POLLIN, 0};
        // Waits at most 100 milliseconds at a time, so the limit is still checked while the server
        // prints nothing.
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        // End of file here means that nothing can be printed any more; Start then reports what was
        // seen so far.
        if (count <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(count));
    }
    return seen;
}

}  // namespace

nlohmann::json ServerProcess::ShippedSettings() {
    std::ifstream file(std::filesystem::path(std::getenv("RINGBALLS_ASSETS")) / "config" / "server.json");
    nlohmann::json settings = nlohmann::json::parse(file);
    settings["gameId"] = kGameId;
    settings["secretKey"] = kSecretKey;
    return settings;
}

ServerProcess::ServerProcess(std::filesystem::path folder, nlohmann::json settings, double leagueMinutes)
    : _folder(std::move(folder)), _leagueMinutes(leagueMinutes) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Start. The folder must already exist, and _folder is used because the parameter has been
    // moved from.
    std::ofstream(_folder / "settings.json") << settings.dump(2);
}

ServerProcess::~ServerProcess() {
    Stop();
}

// Port 0 lets the system choose a free port, which is why Start has to read the address back. The
// stream prints 60.0 as "60".
std::vector<std::string> ServerProcess::Arguments() const {
    std::ostringstream minutes;
    minutes << _leagueMinutes;
    return {RINGBALLS_SERVER_PROGRAM,
            "--listen",
            "127.0.0.1:0",
            "--data",
            Database().string(),
            "--settings",
            (_folder / "settings.json").string(),
            "--league-minutes",
            minutes.str()};
}

bool ServerProcess::Start(std::string& error) {
    int output = -1;
    _pid = Spawn(Arguments(), _folder / "server.log", output);
    if (_pid < 0) {
        error = "the server program could not be started";
        return false;
    }
    const std::string line = ReadAddressLine(output);
    close(output);
    std::smatch match;
    if (std::regex_search(line, match, std::regex("http://127\\.0\\.0\\.1:[0-9]+/tracker"))) {
        _trackerUrl = match.str();
        return true;
    }
    error = "the server printed no address: \"" + line + "\"; its log: " + Log();
    // Kill also collects the child and resets _pid, so the destructor finds nothing left to stop.
    Kill();
    return false;
}

int ServerProcess::Port() const {
    const std::size_t colon = _trackerUrl.rfind(':');
    // stoi stops at the first character that is no digit, so "43127/tracker" gives 43127. It
    // throws on the empty address held before a successful Start.
    return std::stoi(_trackerUrl.substr(colon + 1));
}

int ServerProcess::Wait() {
    int status = 0;
    // A signal to the test can interrupt the wait, which is then repeated.
    while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Once collected, the process number may be reused; forgetting it keeps a later Stop or Kill
    // from signalling a stranger.
    _pid = -1;
    return status;
}

int ServerProcess::Stop() {
    if (_pid < 0) return -1;
    kill(_pid, SIGTERM);
    return Wait();
}

void ServerProcess::Kill() {
    if (_pid < 0) return;
    kill(_pid, SIGKILL);
    Wait();
}

std::string ServerProcess::Dump() const {
    int output = -1;
    const pid_t pid = Spawn({RINGBALLS_SERVER_PROGRAM, "--dump", "--data", Database().string()},
                            _folder / "dump.log", output);
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    // Drained before the wait, because a child blocked on a full pipe would not exit. When the
    // spawn failed, read returns 0 or -1 at once and the text is empty.
    while ((count = read(output, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(count));
    close(output);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    return text;
}

std::string ServerProcess::Log() const {
    std::ifstream file(_folder / "server.log");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace test
