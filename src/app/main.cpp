#include "app/CommandLine.h"
#include "app/LocalParties.h"
#include "platform/sdl/DesktopPlatform.h"

#include <csignal>

int main(int argc, char** argv) {
    using namespace brisvale;

    // Past the limit on the size of a file, a write then fails as on a full disk, which the game lives through,
    // instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);

    CommandLine commandLine("brisvale", "Steal the cup, outrun the crowd, and win fame for your club.");
    return commandLine.run(argc, argv, [](const GameOptions& options) {
        DesktopPlatform desktop(options.platform);
        LocalParties outside(desktop.platform, desktop.display, desktop.settings, desktop.clock, options);
        const TestGame game(desktop.platform, desktop.display, outside.parties());
        desktop.run();
    });
}
