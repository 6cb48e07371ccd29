#pragma once

#include <string>
#include <vector>

namespace brisvale {

class RunServices;
struct PartQueues;

/// Both queues, a record a line, as in "floor PLATFORM 4900 1000": the queue, the kind, x and y.
std::vector<std::string> listQueues(const PartQueues& queues);

/// Feeds the draws to the world's stream, and lists the world that a run would get from them with its hole mark at 200
/// metres. The assets must be complete.
std::vector<std::string> listWorld(RunServices& services, const std::vector<int>& draws);

} // namespace brisvale
