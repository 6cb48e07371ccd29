// All that a game server sends over one connection. It goes through the real client into the multiplayer framework.
#include "fuzz/FedSocket.h"
#include "fuzz/FuzzedClient.h"
#include "fuzz/Fuzzer.h"
#include "platform/gameserver/Wire.h"

namespace brisvale::test {
namespace {

using gameserver::DecodedFrame;

/// Long enough for the framework's timers to run in the course of an input.
constexpr double MS_BETWEEN_FRAMES = 700;

/// Compares bytes, since not-a-number equals nothing.
void requireRelayable(const gameserver::Frame& frame) {
    const std::string bytes = encodeFrame(frame);
    require(encodeFrame(decodeFrame(bytes, gameserver::CLIENT_LIMITS).frame) == bytes,
            "a frame that was read can be passed on");
}

/// Each whole frame, and then whatever is left.
std::vector<std::string_view> piecesOf(std::string_view input) {
    std::vector<std::string_view> pieces;
    while (!input.empty()) {
        const DecodedFrame decoded = decodeFrame(input, gameserver::CLIENT_LIMITS);
        const bool complete = decoded.status == DecodedFrame::Status::Complete;
        if (complete) {
            requireRelayable(decoded.frame);
        }
        pieces.push_back(input.substr(0, complete ? decoded.size : input.size()));
        input.remove_prefix(pieces.back().size());
    }
    return pieces;
}

} // namespace

void fuzz(std::string_view input) {
    const std::vector<std::string_view> pieces = piecesOf(input);
    for (const bool offlineModePossible : {false, true}) {
        FuzzedClient client({.offlineModePossible = offlineModePossible});
        client.connect();
        for (const std::string_view piece : pieces) {
            feedSocket(piece);
            client.platform.frame(MS_BETWEEN_FRAMES);
        }
    }
}

} // namespace brisvale::test
