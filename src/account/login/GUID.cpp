/*
 * Derives ids by hashing the time, device facts, a random number and a counter, then cutting the
 * hex digits into groups. deviceId() keeps one such id in encrypted storage and returns it from
 * then on.
 */
#include "account/login/GUID.h"

#include "platform/core/Digests.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/Storage.h"

#include <limits>

namespace brisvale {
namespace {

constexpr std::string_view DEVICE_ID_ITEM = "zb_hw_guid";

std::string summaryOf(const DeviceFacts& facts) {
    return fmt::format("OS={}&L={}&R={}x{}", facts.operatingSystem, facts.language, facts.screenWidth,
                       facts.screenHeight);
}

} // namespace

std::string GUID::create() {
    const double chance = _platform.random.next() * std::numeric_limits<double>::max();
    const std::string source = std::to_string(_platform.scheduler.epochMs()) + summaryOf(_platform.device.facts()) +
                               numberText(chance) + numberText(_counter++);
    // SHA-1 yields 40 hex digits. The groups take 8 + 4 + 4 + 4 + 12 = 32 of them, and the last 8
    // are dropped.
    const std::string digits = toUpper(digestHex(Digest::Sha1, source));
    return join(
        {digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4), digits.substr(16, 4), digits.substr(20, 12)},
        "-");
}

std::string GUID::deviceId() {
    const auto record = Value::deserialize(_platform.storage.encryptedItem(DEVICE_ID_ITEM).value_or(""));
    // Without a readable record whose "guid" is text, a new id is made and stored over the item.
    if (record && (*record)["guid"].isText()) {
        return (*record)["guid"].asText();
    }
    std::string id = create();
    _platform.storage.setEncryptedItem(DEVICE_ID_ITEM, Value(Value::Record{{"guid", id}}).serialize());
    return id;
}

} // namespace brisvale
