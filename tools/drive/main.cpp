#include "app/CommandLine.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/WorldCommand.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    using namespace brisvale;

    // Past the limit on the size of a file, a write then fails as on a full disk, which the game lives through,
    // instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);

    CommandLine commandLine("brisvale-drive", "Plays the game off screen on a virtual clock. It reads one command a "
                                              "line, and answers each with a line of JSON.");
    std::uint64_t seed = 1;
    commandLine.parser().add_option("--seed", seed, "Decides all that is left to chance")->capture_default_str();

    std::string drawsFile;
    CLI::App* world = commandLine.parser().add_subcommand("world", "Generates a world and prints its queues");
    world->add_option("--draws", drawsFile, "Integers that stand in for the world's draws")
        ->type_name("FILE")
        ->required();
    world->fallthrough();

    return commandLine.run(argc, argv, [&](const GameOptions& options) {
        if (world->parsed()) {
            drive::printWorld(drawsFile, seed, std::cout);
        } else {
            drive::Driver driver(options, seed);
            drive::serve(driver, std::cin, std::cout);
        }
    });
}
