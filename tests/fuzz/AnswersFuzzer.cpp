// What the ranking service and the partner answer, and the partner's login cookie.
#include "account/Answers.h"
#include "account/partner/PartnerCookie.h"
#include "fuzz/Fuzzer.h"

#include <algorithm>

void brisvale::test::fuzz(std::string_view input) {
    if (const auto clubs = readClubList(std::string(input))) {
        require(std::ranges::is_sorted(*clubs, {}, &ClubNameEntry::rawName), "clubs are sorted by name");
    }
    readClubTable(std::string(input));
    readFamePage(std::string(input));
    readLoginAnswer(input);
    readLinkAnswer(input);
    readAccessToken(input);
    readAcceptedNickname(input);
    require(!nicknameInCookie(input, "a secret that no input knows"), "a cookie cannot be forged");
}
