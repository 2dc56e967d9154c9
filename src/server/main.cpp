/*
 * Runs the server process: main reads the arguments and then prints the usage, dumps the database
 * or serves. Serving uses two threads, one inside the HTTP front end and the main one waiting for
 * a stop signal, after which it stops and joins the other. The exit code is 0 on success, 1 on a
 * failure at work and 2 on bad arguments.
 */
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <pthread.h>
#include <unistd.h>

#include "server/GameManagerService.h"
#include "server/GameStore.h"
#include "server/HttpFrontEnd.h"
#include "server/ServerOptions.h"
#include "server/ServerSettings.h"
#include "server/StoreDump.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "ringballs-server: %s\n", message.c_str());
    return 1;
}

std::string AddressOf(const std::string& host, int port) {
    const bool v6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}{}{}:{}", v6 ? "[" : "", host, v6 ? "]" : "", port);
}

// Compares the text only and resolves no names; the answer decides just whether the notice in
// Serve is printed.
bool IsLoopback(const std::string& host) {
    return host.starts_with("127.") || host == "localhost" || host == "::1";
}

int Serve(const server::ServerOptions& options) {
    const server::ServerSettings settings = server::ServerSettings::Load(options.settingsPath);
    server::GameStore store(options.dataPath);
    // Fractions of a minute count: 60.0 gives 3600000 ms and 0.5 gives 30000.
    const auto seasonMs = static_cast<std::int64_t>(options.leagueMinutes * 60'000.0);
    server::GameManagerService service(store, settings, seasonMs, &server::GameManagerService::SystemNowMs);
    server::HttpFrontEnd http(service, std::cerr);

    // The serving threads must not take the stop signals: this thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the serving thread starts, as a new thread inherits the mask. A signal that
    // arrives before sigwait stays pending and is not lost.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The port returned is the one printed, because a requested 0 takes whichever is free.
    const int port = http.Bind(options.host, options.port);
    if (port < 0) return Fail(fmt::format("cannot listen on {}:{}", options.host, options.port));
    if (!IsLoopback(options.host))
        std::fprintf(stderr, "ringballs-server: %s is reachable from other machines, over plain HTTP\n",
                     options.host.c_str());
    // The flush in std::endl lets a program reading this through a pipe learn the port at once.
    std::cout << "ringballs-server listening on " << AddressOf(options.host, port) << "/tracker" << std::endl;

    // Written by the serving thread and read only after the join, so it needs no lock.
    bool served = true;
    std::thread serving([&] {
        served = http.Run();
        // Ends the wait below when serving stops on its own.
        kill(getpid(), SIGTERM);
    });
    int signal = 0;
    sigwait(&stopSignals, &signal);
    // Reached after an outside signal and after serving ended by itself. The join must follow,
    // since destroying a joinable std::thread ends the process.
    http.Stop();
    serving.join();
    return served ? 0 : Fail("serving stopped");
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = server::ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "ringballs-server: %s\n%s", error.c_str(), server::ServerOptions::Usage());
        return 2;
    }
    // Handled before any file is touched, so help works without settings or a database.
    if (options->help) {
        std::fputs(server::ServerOptions::Usage(), stdout);
        return 0;
    }
    try {
        if (options->dump) {
            server::StoreDump::Print(options->dataPath, std::cout);
            return 0;
        }
        return Serve(*options);
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
}
