/*
 * Plays the social network with dialogs and a local store. The name in the store is the whole
 * session: the id and the profile are worked out from it whenever they are needed. Login and
 * sharing both pass a dialog and a callback to `open`; whichever way the dialog ends, `close`
 * takes it down and then tells that callback whether it was confirmed.
 */
#include "standins/device/LocalSocialSdk.h"

#include "platform/core/Digests.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/display/InputField.h"
#include "platform/display/Stage.h"
#include "platform/storage/Storage.h"
#include "standins/device/LocalDialog.h"

#include <utility>

namespace brisvale::standins {
namespace {

constexpr int LONGEST_NAME = 40;

/// A full-width stripe of a dialog's body.
constexpr Rect stripe(double top, double height, double margin = 0) {
    constexpr Rect BODY = LocalDialog::BODY;
    // The margin comes off both sides: `stripe(22, 100, 32)` is x 102, y 222, width 796, height
    // 100.
    return {BODY.x + margin, BODY.y + top, BODY.width - 2 * margin, height};
}

void showPost(LocalDialog& dialog, const SharedPost& post) {
    constexpr double MARGIN = 32;
    dialog.addWell(stripe(8, 292));
    dialog.addText(stripe(22, 100, MARGIN), {post.title}, {.size = 38, .color = INK, .bold = true});
    dialog.addText(stripe(124, 112, MARGIN), {post.description}, {.size = 36, .color = INK});
    dialog.addText(stripe(240, 44, MARGIN), {post.caption + "  \u2022  " + post.link},
                   {.size = 28, .color = LocalDialog::FADED_INK, .wrap = false});
}

} // namespace

LocalSocialSdk::LocalSocialSdk(Platform& platform, Display& display)
    : _platform(platform), _display(display), _session(platform.storage.store("standin_social")) {}

LocalSocialSdk::~LocalSocialSdk() {
    // Takes the dialog off the stage without running `_closed`, so nobody is told of a
    // cancellation.
    if (_dialog) {
        _dialog->removeFromParent();
    }
}

std::string LocalSocialSdk::userIdOf(const std::string& name) {
    // Twelve hex digits are 48 bits, at most 281474976710655, which has 15 digits. With the
    // padding and the leading 1, an id is therefore 16 digits long for any name. The hash takes
    // the name as it is, so "Ann" and "ann" are two users.
    return fmt::format("1{:015}", std::stoull(digestHex(Digest::Sha256, name).substr(0, 12), nullptr, 16));
}

bool LocalSocialSdk::sessionOpen() const {
    return _session.has("name");
}

void LocalSocialSdk::openSession(const std::vector<std::string>& /*readPermissions*/) {
    if (_loginShown) {
        // To replace the dialog would report a cancelled login to the one who has just asked for it.
        return;
    }
    const auto dialog = std::make_shared<LocalDialog>(
        _display,
        LocalDialog::Labels{
            {"Social login", "TEXT_SOCIAL_LOGIN"}, {"Log in", "TEXT_SOCIAL_LOG_IN"}, "socialLogin", "socialCancel"});
    dialog->addText(stripe(10, 70), {"Who would you like to be?", "TEXT_SOCIAL_NAME"},
                    {.size = 46, .color = INK, .bold = true});
    const auto input = dialog->addInput(stripe(90, 108), "socialName");
    input->setMaxChars(LONGEST_NAME);
    input->setText(_session.get("name").asText());
    dialog->addText(stripe(210, 84),
                    {"No real network is asked, and there is no password: the same name is always the same account.",
                     "TEXT_SOCIAL_NAME_DESC"},
                    {.size = 32, .color = LocalDialog::FADED_INK});

    open(dialog, [this, input](bool confirmed) {
        // Cleared before the event goes out; otherwise a listener that asks for a login again
        // would be ignored as if the dialog were still up.
        _loginShown = false;
        if (confirmed) {
            const std::string name(trim(input->text()));
            _session.save("name", name);
            log::info("Social network (local stand-in): logged in as user {}", userIdOf(name));
        }
        sessionEvent.emit(confirmed ? SessionEvent::Opened : SessionEvent::OpenCancelled);
    });
    _loginShown = true;
    const auto needName = [this, input] { _dialog->allowConfirm(!trim(input->text()).empty()); };
    // The stored name was filled in before the listener below exists, so the button's first state
    // is set by hand. A name of blanks counts as none.
    needName();
    // Added after `open`, which may cancel all handles when it closes an earlier dialog.
    _dialogHandles += input->on(InputField::CHANGE, needName);
    // Has to follow `open`, which clears the focus.
    _display.setFocus(input.get());
}

void LocalSocialSdk::closeSession() {
    _session.clear();
    _session.flush();
}

Handle LocalSocialSdk::graphRequest(const std::string& object, const std::vector<std::string>& fields, Callback done) {
    // A request for another object, or without a session, is still answered, but from an empty
    // `known`.
    const Value known = object == "me" && sessionOpen() ? profile() : Value();
    Value answer;
    for (const std::string& field : fields) {
        if (known.has(field)) {
            answer.set(field, known[field]);
        }
    }
    // The answer is built at the time of the request, so a logout before the callback runs does
    // not change it.
    return _platform.scheduler.after(0, [answer, done = std::move(done)] { done(answer); });
}

Handle LocalSocialSdk::share(const SharedPost& post, Callback done) {
    const auto dialog = std::make_shared<LocalDialog>(
        _display, LocalDialog::Labels{
                      {"Share your run", "TEXT_SOCIAL_SHARE"}, {"Share", "TEXT_SHARE"}, "socialShare", "socialCancel"});
    showPost(*dialog, post);

    // Ties `done` to the handle that the caller gets, not to `_dialogHandles`. The callback below
    // keeps the signal alive until the dialog is closed; a cancelled share emits an empty value.
    const auto finished = std::make_shared<Signal<const Value&>>();
    open(dialog, [finished, post](bool confirmed) {
        if (confirmed) {
            log::info("Social network (local stand-in): shared \"{}\"", post.description);
        }
        finished->emit(confirmed ? Value(Value::Record{{"post_id", "local"}}) : Value());
    });
    return finished->connect(std::move(done));
}

void LocalSocialSdk::open(std::shared_ptr<LocalDialog> dialog, Closed closed) {
    // The earlier dialog has to report its cancellation to its own callback before `_closed` is
    // replaced.
    if (_dialog) {
        close(false);
    }
    _dialog = std::move(dialog);
    _closed = std::move(closed);
    _dialogHandles += _dialog->confirmed.connect([this] { close(true); });
    _dialogHandles += _dialog->cancelled.connect([this] { close(false); });
    _dialogHandles += _platform.device.claimBackKey([this] { close(false); });
    _display.setFocus(nullptr);
    _display.classic().addChild(_dialog);
}

void LocalSocialSdk::close(bool confirmed) {
    _dialogHandles.cancel();
    std::exchange(_dialog, nullptr)->removeFromParent();
    // Both members are emptied before the callback runs, so a dialog that it opens is not wiped
    // afterwards.
    std::exchange(_closed, nullptr)(confirmed);
}

Value LocalSocialSdk::profile() const {
    const std::string name = _session.get("name").asText();
    // Splits at the first blank: "Ann Lee Smith" gives "Ann" and "Lee Smith". Without a blank, the
    // whole name is the first name and the last name is empty.
    const std::size_t blank = name.find(' ');
    return Value::Record{{"id", userIdOf(name)},
                         {"name", name},
                         {"first_name", name.substr(0, blank)},
                         {"last_name", blank == std::string::npos ? "" : name.substr(blank + 1)},
                         {"link", "https://social.example/" + userIdOf(name)},
                         {"locale", replaceAll(_platform.device.facts().language, "-", "_")}};
}

} // namespace brisvale::standins
