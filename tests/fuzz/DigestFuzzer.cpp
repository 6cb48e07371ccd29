// A server's WWW-Authenticate header, and the Authorization header that answers it.
#include "fuzz/Fuzzer.h"
#include "multiplayer/portal/digest/DigestAuthorization.h"

#include <algorithm>

void brisvale::test::fuzz(std::string_view input) {
    const auto challenge = multiplayer::DigestChallenge::parse(input);
    if (!challenge) {
        return;
    }
    // Credentials, request and the last argument stay the same, so the challenge alone decides how
    // the header turns out.
    const std::string header = multiplayer::digestAuthorization(
        *challenge, {"ann", "secret"}, {.url = "http://portal.example:8080/users/7?full", .body = "a=1"}, "0a4f113b");
    // As a signed char, a byte from 0x80 up would be negative and count as a control character.
    require(std::ranges::none_of(header, [](unsigned char c) { return c < ' '; }), "the answer is one line");
}
