/*
 * Offers to post the result and, at most once per local calendar day, adds the fame to the score
 * again. The day of the last credited share is kept in a store as text and compared with today's.
 * A press goes through share() to the service, which answers by one of two callbacks: failure
 * frees the button, success leads to onShared().
 */
#include "screens/result/ShareOffer.h"

#include "account/WebServiceManager.h"
#include "platform/Platform.h"
#include "platform/core/Formats.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Strings.h"
#include "platform/storage/Storage.h"
#include "screens/MenuStyle.h"

namespace brisvale {
namespace {

constexpr std::string_view LAST_SHARE_DATE = "lastShareDate";

Store& shareStore() {
    return Platform::inst().storage.store("zb_bv_fameShare");
}

std::string today() {
    return localDateText(Platform::inst().scheduler.epochMs());
}

// Compares days, not hours: after a share at 23:59 the bonus is back a minute later.
bool bonusAvailable() {
    return shareStore().get(LAST_SHARE_DATE).asText() != today();
}

} // namespace

ShareOffer::ShareOffer(std::int32_t fame, std::int32_t distance) : _fame(fame), _distance(distance) {
    _button = menu::addButton(
        *this, {.name = "share",
                .looks = "Facebook_share",
                .label = menu::makeText({130, 8, 240, 112}, menu::text("TEXT_SHARE"), menu::lettering(56)),
                .onClick = [this] { share(); }});
    _button->setScale(0.9);
    _bonusText = menu::addText(*this, {390, -8, 480, 140},
                               menu::text(bonusAvailable() ? "TXT_DOUBLE_FAME_FOR_SHARES" : "TXT_SHARE_BONUS_INACTIVE"),
                               menu::wrapped(menu::outlined(40)));
}

void ShareOffer::share() {
    WebServiceManager& service = WebServiceManager::inst();
    // Stays inactive after a success, so one result can't be shared twice from this button. Only
    // the failure callback frees it.
    _button->setActive(false);
    _failure = service.setPostSFail([this] { _button->setActive(true); });
    _success = service.share(message(), menu::text("TEXT_FB_POST_RESULT_DESCRIPTION"), [this] { onShared(); });
}

std::string ShareOffer::message() const {
    const WebServiceManager& service = WebServiceManager::inst();
    // A club id of 0 or less means no club. That text gets only the amount, so a fame of 250 puts
    // "250" in place of "#amount#".
    const std::int32_t club = service.playerInfo().club;
    const std::string text =
        replaceFirst(menu::text(club > 0 ? "TEXT_FB_POST_RESULT_MESSAGE" : "TEXT_FB_POST_RESULT_MESSAGE_NO_TEAM"),
                     "#amount#", std::to_string(_fame));
    return club > 0 ? replaceFirst(text, "#team#", service.getClubRawName(club)) : text;
}

void ShareOffer::onShared() {
    // Asked again here, since the line was chosen when the offer was built, and another share or
    // midnight may have come in between.
    if (!bonusAvailable()) {
        return;
    }
    // Saving the day is what turns bonusAvailable() false for later shares.
    shareStore().save(LAST_SHARE_DATE, today());
    _bonusText->setText(fmt::format("+{}", _fame));
    _bonusText->setFormat(menu::outlined(80));
    WebServiceManager::inst().addScore(_fame, _distance);
}

} // namespace brisvale
