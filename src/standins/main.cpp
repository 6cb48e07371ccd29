// brisvale-standins: serves the network stand-ins on their own, so that several games can meet on them.

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SettingsFiles.h"
#include "platform/storage/Storage.h"
#include "standins/gameserver/GameServer.h"
#include "standins/web/WebStandIns.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace brisvale::standins {
namespace {

/// As the game's own programs answer a command line that they cannot take.
constexpr int EXIT_BAD_USAGE = 2;

struct Options {
    std::string host = HttpServer::LOOPBACK;
    int port = 8080;
    /// Where the shipped sfs-config.xml expects the game server.
    int gamePort = 8471;
    std::string dataHome = defaultDataHome();
    std::string settingsFile;
    PartnerAccount account;
};

/// From standard input, unseen on a terminal. As an argument it would show in the list of processes.
std::string readPassword() {
    termios before{};
    const bool terminal = tcgetattr(STDIN_FILENO, &before) == 0;
    if (terminal) {
        termios unseen = before;
        unseen.c_lflag = (unseen.c_lflag & ~tcflag_t{ECHO}) | ECHONL;
        tcsetattr(STDIN_FILENO, TCSANOW, &unseen);
        std::cerr << "Password: ";
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &before);
    }
    return password;
}

void addAccount(const Options& options) {
    PartnerAccount account = options.account;
    if (account.nickname.empty()) {
        account.nickname = account.login;
    }
    account.password = readPassword();
    WebStandIns::addAccount(readSettings(options.settingsFile), options.dataHome, account);
    fmt::print("Added the partner account {}\n", account.login);
}

void serve(const Options& options) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Settings settings = readSettings(options.settingsFile);
    const SystemClock clock;
    const WebStandIns web(settings, clock, DataHome(options.dataHome), options.host, options.port);
    Scheduler scheduler(clock);
    GameServer game(scheduler, gameserver::GameData::shipped(Files(scheduler, Files::shippedFolder())));
    game.start(options.host == "localhost" ? HttpServer::LOOPBACK : options.host, options.gamePort);
    fmt::print("ranking service: {}\npartner service: {}\n", web.rankingUrl(), web.partnerUrl());
    fmt::print("game server: {}:{}\n", options.host, game.port());
    std::fflush(stdout);

    constexpr timespec POLL_INTERVAL{.tv_sec = 0, .tv_nsec = 1'000'000};
    while (sigtimedwait(&stopSignals, nullptr, &POLL_INTERVAL) < 0) {
        scheduler.tick();
    }
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app("Serves Brisvale's network stand-ins until it is interrupted.", "brisvale-standins");
    app.fallthrough();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port of the ranking and partner services; 0 for any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    const CLI::Option* gamePort =
        app.add_option("--game-port", options.gamePort, "The port of the game server; 0, or --port 0, for any free one")
            ->check(CLI::Range(0, 65535))
            ->capture_default_str();
    app.add_option("--data-home", options.dataHome, "The folder of their data")
        ->capture_default_str()
        ->check([](const std::string& folder) {
            return folder.empty() ? "an empty name would keep nothing of the players: name a folder" : "";
        });
    app.add_option("--settings", options.settingsFile, "Settings that replace the shipped ones")
        ->check([](const std::string& file) {
            return file.empty() ? "an empty name reads no file: name a settings file, or leave the option out" : "";
        });

    CLI::App* add =
        app.add_subcommand("add-account", "Adds a partner account; its password is read from standard input");
    add->add_option("login", options.account.login, "What the player logs in with")->required();
    add->add_option("--nickname", options.account.nickname, "The name in the rankings; the login by default");
    add->add_option("--facebook-id", options.account.facebookId, "The social user who logs in as this account");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // One line, as every other failure here.
        fmt::print(stderr, "brisvale-standins: {}\n", error.what());
        return EXIT_BAD_USAGE;
    }
    if (options.port == 0 && gamePort->empty()) {
        options.gamePort = 0;
    }
    if (add->parsed()) {
        addAccount(options);
    } else {
        serve(options);
    }
    return 0;
}

} // namespace
} // namespace brisvale::standins

int main(int argc, char** argv) {
    // Past the limit on the size of a file, a write then fails as on a full disk, which the stand-ins live through,
    // instead of ending them.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return brisvale::standins::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "brisvale-standins: " << error.what() << '\n';
        return 1;
    }
}
