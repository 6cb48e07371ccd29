#pragma once

#include "platform/core/Handle.h"

namespace brisvale {

class Node;
class Runner;
class RunServices;
class TutorialManager;

/// A start by "three, two, one", which sets off a runner who is still standing ten seconds after it. It counts from its
/// construction, and the layer, the runner and the tutorial must outlive it.
class Countdown final {
public:
    Countdown(RunServices& services, Node& layer, Runner& runner, TutorialManager& tutorial);

private:
    void beep();
    void onClipEnded();

    RunServices& _services;
    Runner& _runner;
    TutorialManager& _tutorial;
    int _beeps = 0;
    Handle _beepTimer;
    Handles _waits;
};

} // namespace brisvale
