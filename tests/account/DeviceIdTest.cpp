#include "account/login/GUID.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using namespace testing;

/// Chance that never changes, so that only the counter can tell two ids of one millisecond apart.
class SameChance final : public Random {
public:
    double next() override { return 0.5; }
};

TEST(DeviceId, IdsOfOneMillisecondDifferAndTheFirstKeptStays) {
    TestPlatform outside;
    SameChance chance;
    Platform platform({outside.scheduler, chance, outside.files, outside.settings, outside.storage, outside.http,
                       outside.audio, outside.device});
    GUID guid(platform);
    const std::string first = guid.create();
    EXPECT_THAT(first, MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NE(guid.create(), first);

    const std::string kept = guid.deviceId();
    EXPECT_EQ(GUID(platform).deviceId(), kept);
    EXPECT_NE(kept, first);
}

} // namespace
} // namespace brisvale::test
