#include "app/CommandLine.h"
#include "app/LocalParties.h"
#include "platform/sdl/DesktopPlatform.h"

int main(int argc, char** argv) {
    using namespace brisvale;

    CommandLine commandLine("brisvale", "Steal the cup, outrun the crowd, and win fame for your club.");
    return commandLine.run(argc, argv, [](const GameOptions& options) {
        DesktopPlatform desktop(options.platform);
        LocalParties outside(desktop.platform, desktop.display, desktop.settings, desktop.clock, options);
        const TestGame game(desktop.platform, desktop.display, outside.parties());
        desktop.run();
    });
}
