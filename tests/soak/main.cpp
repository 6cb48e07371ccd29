/*
 * Offers two soak tests on the command line, one of which has to be chosen: random play from a
 * seed, or run after run with a check that nothing piles up. Each opens the journal with its own
 * command line before a game exists, so the report of a crash says how to repeat it.
 */
#include "soak/Journal.h"
#include "soak/Marathon.h"
#include "soak/Monkey.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace brisvale::test;

void playMonkey(std::uint64_t seed, int frames) {
    journal::open(fmt::format("brisvale-soak monkey --seed {} --frames {}", seed, frames));
    Monkey monkey(seed);
    monkey.play(frames);
    std::cout << monkey.handset().frameCount() << " frames\n";
    for (const auto& [what, times] : monkey.handset().reached()) {
        std::cout << times << ' ' << what << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays the whole game for a long time. See tests/soak/README.md.", "brisvale-soak");
    parser.require_subcommand(1);

    std::uint64_t seed = 1;
    int frames = 20'000;
    CLI::App* monkey = parser.add_subcommand("monkey", "Plays at random, and prints how often it reached what");
    monkey->add_option("--seed", seed)->capture_default_str();
    monkey->add_option("--frames", frames)->capture_default_str();

    int runs = 200;
    CLI::App* marathon = parser.add_subcommand("marathon", "Plays run after run, and sees that nothing piles up");
    marathon->add_option("--runs", runs)->check(CLI::Range(4, 1'000'000))->capture_default_str();

    // The macro returns from `main` by itself on a bad argument or a call for help, and nothing is
    // played.
    CLI11_PARSE(parser, argc, argv);
    try {
        if (monkey->parsed()) {
            playMonkey(seed, frames);
        } else {
            journal::open(fmt::format("brisvale-soak marathon --runs {}", runs));
            playMarathon(runs, std::cout);
        }
    } catch (const std::exception& fault) {
        // An exception caught here raises no signal, so the journal has to be printed by hand.
        journal::print();
        std::cerr << fault.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
