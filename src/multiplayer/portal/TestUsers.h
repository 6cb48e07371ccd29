#pragma once

#include "kit/social/SocialUser.h"

#include <string>
#include <vector>

namespace brisvale::multiplayer {

/// Somebody whom a host's debug view can offer to log in as.
struct TestUser {
    std::string label;
    SocialUser data;
};

/// Who is logged in in test mode.
SocialUser fixedTestUser();

/// One user for each element under the root, and one field for each element under that. None when the text is not XML.
std::vector<TestUser> readTestUsers(std::string_view xml);

} // namespace brisvale::multiplayer
