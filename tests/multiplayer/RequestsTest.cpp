/*
 * Checks the requests a client puts on the wire. The first tests listen on a local port, point the
 * client's configuration at it and compare whole frames with the expected requests. The test
 * drives both ends, so waiting means ticking the scheduler until a condition holds, and frames
 * have to be read in the order they were sent. The last test talks to the arena's own server
 * instead and looks at what the client keeps of the answer.
 */
#include "platform/gameserver/Requests.h"

#include "multiplayer/ArenaTest.h"
#include "multiplayer/model/CashItemManager.h"
#include "platform/gameserver/Link.h"

#include <chrono>

namespace brisvale::test {
namespace {

using namespace multiplayer;
using namespace gameserver;

/// The test itself is the server, and sees each frame as the client sent it.
class Requests : public ArenaTest {
protected:
    Requests() {
        // The constructor body runs after the members are built, so the listener's port is known
        // here. The client exists by then as well, so the file has to be in place before connect()
        // rather than before the client is made.
        platform.files.substitute(
            "sfs-config.xml",
            fmt::format("<c><host>127.0.0.1</host><port>{}</port><zone>Z</zone></c>", listener.port()));
    }

    /// Returns the login request.
    Frame connect(const SocialUser& user) {
        ann.connector.connect(user);
        std::unique_ptr<Socket> socket;
        pollUntil([&] { return (socket = listener.accept()) != nullptr; });
        link.emplace(std::move(*socket), SERVER_LIMITS);
        return nextRequest();
    }

    Frame nextRequest() {
        std::optional<Frame> frame;
        pollUntil([&] {
            link->receive();
            // A frame is taken before the link is checked, so one that came in just ahead of a
            // hang-up still counts. A closed link ends the wait as well; the caller then gets an
            // empty Frame.
            return (frame = link->next()) || !link->open();
        });
        return frame.value_or(Frame());
    }

    void pollUntil(const std::function<bool()>& done) {
        // Only there so that a fault fails the test instead of hanging it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        // The condition is tested before the first tick, so one that already holds returns without
        // moving the client on.
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                throw Error("the client never did what was expected");
            }
            platform.scheduler.tick();
        }
    }

    // Port 0 lets the system pick a free port, which the constructor then writes into the
    // configuration.
    Listener listener{"127.0.0.1", 0};
    std::optional<Link> link;
    TestClient ann{arena};
};

TEST_F(Requests, CarryWhatTheServerReads) {
    SocialUser user = Value::Record{{"id", "7"},           {"socialOrigin", "fb"},   {"name", "Ann Lee"},
                                    {"gender", "f"},       {"email", "a@l.example"}, {"birthday", "1/2"},
                                    {"first_name", "Ann"}, {"last_name", "Lee"},     {"locale", "de_AT"},
                                    {"link", "home"},      {"picture", "face"},      {"user_currency", "GBP"}};
    // The user now has two currencies, GBP at the top level and EUR in the nested record; the
    // login has to carry the nested one.
    user.set("currency", Value::Record{{"user_currency", "EUR"}});
    const TypedObject params{{"socialid", "7"},    {"socialorigin", "fb"},   {"name", "Ann Lee"},
                             {"gender", "f"},      {"email", "a@l.example"}, {"birthday", "1/2"},
                             {"firstname", "Ann"}, {"lastname", "Lee"},      {"locale", "de_AT"},
                             {"link", "home"},     {"picture", "face"},      {"currency", "EUR"}};
    EXPECT_EQ(connect(user), request::login("Z", "Ann Lee", "", params));

    ann.transport().registerPushNotifications("tablet", "T1", "de");
    EXPECT_EQ(nextRequest(), request::extension("registerPushDevice",
                                                {{"deviceType", "tablet"}, {"deviceId", "T1"}, {"language", "de"}}));

    ann.transport().preparePushNotification("%a beat %b", {{"%a", "Bob"}, {"%b", "you"}}, 60);
    // The replacements go out as an array with one token and value row for each placeholder, not
    // as an object keyed by placeholder.
    const TypedArray rows{{{"token", "%a"}, {"value", "Bob"}}, {{"token", "%b"}, {"value", "you"}}};
    EXPECT_EQ(nextRequest(),
              request::extension("sendPushNotification",
                                 {{"pushmessage", "%a beat %b"}, {"time", 60}, {"pushparameter", rows}}));

    ann.transport().getPaymentURL("web");
    EXPECT_EQ(nextRequest(), request::extension("paymentwall", {{"client", "web"}}));
}

TEST_F(Requests, AServerThatHangsUpOnTheLoginIsReportedAlsoAfterALogout) {
    // Logging out before there is a connection must not keep the later loss from being reported.
    ann.connector.disconnect();
    connect(socialUser("Ann"));
    link->close("overloaded");
    pollUntil([&] { return ann.traced("Connection was lost"); });
    // The host gets exactly one call, and it carries the reason the server gave when closing.
    EXPECT_EQ(ann.host.takeCalls(), Calls{"disconnect overloaded"});
}

using PaymentWall = ArenaTest;

TEST_F(PaymentWall, ItsPageComesFromTheServer) {
    const TestClient ann(arena, "Ann");
    arena.server.changeSetting("paymentRedirectUrl", "https://pay.example/wall");
    ann.transport().getPaymentURL("web");
    // The address is there only after the server's answer has come back and been handled.
    arena.settle();
    const CashItemManager& cash = ann.connector.cashItemManager();
    EXPECT_EQ(cash.paymentWallURL(), "https://pay.example/wall");
    EXPECT_EQ(cash.paymentWallWidth(), 640);
    EXPECT_EQ(cash.paymentWallHeight(), 480);
}

} // namespace

} // namespace brisvale::test
