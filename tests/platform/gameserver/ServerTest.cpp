/*
 * Runs a real server and its clients in one process over loopback connections, all driven by
 * polling the same scheduler. The fixture holds two users, Ann and Bob, and the tests send
 * requests as one of them and look at what the other's session reports. Raw connections are used
 * where a frame has to be damaged. The tests cover broken frames, limits, forged fields,
 * invitations and rooms.
 */
#include "multiplayer_support/Arena.h"
#include "platform/gameserver/Link.h"
#include "platform/gameserver/Protocol.h"
#include "platform/gameserver/Requests.h"

#include <gtest/gtest.h>

namespace brisvale::test {
namespace {

using namespace gameserver;

// Builds the given number of objects inside one another, the innermost one empty: nested(3) is
// {in: {in: {}}}. Values below 1 also give a single empty object.
TypedObject nested(int depth) {
    return depth <= 1 ? TypedObject() : TypedObject{{"in", nested(depth - 1)}};
}

class GameServerAndClient : public testing::Test {
protected:
    /// Sends the bytes over a connection of their own, and returns the reason for which the server closes it.
    std::string reasonFor(const std::string& bytes) {
        Socket socket("127.0.0.1", arena.server.port());
        while (socket.stillConnecting()) {
            platform.scheduler.poll();
        }
        Link link(std::move(socket), CLIENT_LIMITS);
        link.send(bytes);
        while (link.open()) {
            link.flush();
            platform.scheduler.poll();
            link.receive();
            link.next();
        }
        return link.closeReason();
    }

    // The order of declaration matters: the arena is built on the platform and the clients on the
    // arena, and they are destroyed in reverse.
    TestPlatform platform;
    Arena arena{platform, {.lobbySize = 2}};
    BareClient ann{arena, "Ann"};
    BareClient bob{arena, "Bob"};
    Handles listeners;
    std::vector<std::string> heard;
};

TEST_F(GameServerAndClient, ABadFrameClosesOnlyItsOwnConnection) {
    std::string cutOff = encodeFrame(request::login("Brisvale"));
    // The fourth byte is the lowest of the length. One less makes the frame end before its last
    // field is complete.
    --cutOff[3];
    EXPECT_EQ(reasonFor(cutOff), "frame cut off");
    // A length alone, with nothing after it: the server must refuse at the announcement and not
    // wait for two gigabytes.
    EXPECT_EQ(reasonFor("\x7f\xff\xff\xff"), "frame oversized: 2147483647 bytes, at most 65536");
    EXPECT_EQ(reasonFor(encodeFrame({kind::LOGIN, nested(SERVER_LIMITS.maxDepth + 1)})), "frame nested too deep");

    listeners +=
        bob.client.session().privateMessage.connect([&](const ChatMessage& message) { heard.push_back(message.text); });
    // Ann and Bob were connected all the while, so a message that arrives shows that the bad
    // connections did not touch theirs.
    ann.send(request::privateMessage(bob.id(), "still here", {}));
    EXPECT_EQ(heard, std::vector<std::string>{"still here"});
}

TEST_F(GameServerAndClient, AServerThatGoesInTheMiddleOfAFrameIsReported) {
    // Port 0 lets the system choose a free one, which the client is then given.
    Listener listener("127.0.0.1", 0);
    Client client(platform.platform);
    listeners += client.connectionLost.connect([&](const std::string& reason) { heard.push_back(reason); });
    client.connect({"127.0.0.1", listener.port(), ""});
    while (heard.empty()) {
        platform.scheduler.poll();
        if (const auto socket = listener.accept()) {
            // Six bytes are the length and two bytes of the content. The socket is closed at the
            // end of this block, which leaves the client in the middle of a frame.
            socket->write(encodeFrame({kind::LOGGED_IN}).substr(0, 6));
        }
    }
    EXPECT_EQ(heard.front(), "frame cut off");
}

TEST_F(GameServerAndClient, WhatTheServerTakesFromOneCannotCutOffAnother) {
    // One level less than the limit, because the request wraps the variables in an object of its
    // own. When the server passes them on to Bob, they may be wrapped more deeply than they came
    // in.
    ann.send(request::setUserVariables(nested(SERVER_LIMITS.maxDepth - 1)));
    ann.send(request::joinRoom("Lobby 1"));
    bob.send(request::joinRoom("Lobby 1"));
    listeners +=
        bob.client.session().privateMessage.connect([&](const ChatMessage& message) { heard.push_back(message.text); });
    // The 100 bytes leave room for the rest of the request. The message that Bob gets also names
    // its sender, and its frame must still be one that his client accepts.
    ann.send(request::privateMessage(bob.id(), std::string(SERVER_LIMITS.maxBytes - 100, 'x'), {}));
    // Stops the test if either client was cut off, since the checks below need both sessions.
    ASSERT_EQ(ann.lost + bob.lost, "");
    EXPECT_TRUE(bob.client.session().findUser(ann.id())->variables.has("in"));
    EXPECT_EQ(heard.at(0).size(), SERVER_LIMITS.maxBytes - 100);
}

TEST_F(GameServerAndClient, NobodyCanSpeakForAnotherOrForTheServer) {
    listeners += bob.client.session().privateMessage.connect(
        [&](const ChatMessage& message) { heard.push_back(message.sender.name); });
    Frame forged = request::privateMessage(bob.id(), "hi", {});
    // The server has to put in the sender it knows for the connection, whatever the frame claims.
    forged.fields.put("sender", User{.id = 99, .name = "fb#Boss"}.form());
    ann.send(forged);
    EXPECT_EQ(heard, std::vector<std::string>{"fb#Ann"});

    ann.send(request::setUserVariables({{"databaseId", 99}}));
    // A user may set variables, but not this one: even Ann's own session keeps the value from the
    // server.
    EXPECT_EQ(ann.client.session().mySelf()->variables.getInt("databaseId"), 1);
}

TEST_F(GameServerAndClient, AnInvitationIsAnsweredByItsInviteeOrExpires) {
    int invitationId = 0;
    listeners +=
        bob.client.session().invited.connect([&](const Invitation& invitation) { invitationId = invitation.id; });
    listeners += ann.client.session().invitationAnswered.connect(
        [&](const InvitationReply& reply) { heard.push_back(fmt::format("{} {}", reply.ticket, reply.accepted)); });
    ann.send(request::invite(bob.id(), 10, {}, 5));
    // Ann answers her own invitation. She is not the invitee, so this must have no effect, as the
    // empty list below shows.
    ann.send(request::answerInvitation(invitationId, true));
    arena.pass(9900);
    EXPECT_TRUE(heard.empty());
    // Completes the 10 seconds of the invitation: 9900 + 100 milliseconds. Ann now gets a refusal
    // with her ticket, 5.
    arena.pass(100);
    // Too late: a second entry in the list would mean that an expired invitation can still be
    // accepted.
    bob.send(request::answerInvitation(invitationId, true));
    EXPECT_EQ(heard, std::vector<std::string>{"5 false"});
}

TEST_F(GameServerAndClient, RoomsHaveLimitsAndUsersAreKnownWhileOneIsShared) {
    BareClient cy(arena, "Cy");
    Session& session = cy.client.session();
    listeners += session.roomJoinFailed.connect([&](const std::string& error) { heard.push_back(error); });
    listeners += session.roomCreationFailed.connect(
        [&](const std::string&, const std::string& error) { heard.push_back(error); });
    ann.send(request::joinRoom("Lobby 1"));
    bob.send(request::joinRoom("Lobby 1"));
    // The lobby holds two, so the third user gets the first of the three errors expected at the
    // end.
    cy.send(request::joinRoom("Lobby 1"));
    ann.send(request::createRoom({"Duel", "games", 2}));
    cy.send(request::createRoom({"Duel", "games", 2}));

    cy.send(request::joinRoom("Duel"));
    // Cy never got into the lobby and knows Ann only through "Duel", which its creator has entered
    // as well. Once Ann leaves it, Cy's session forgets her.
    EXPECT_NE(session.findUser(ann.id()), nullptr);
    ann.send(request::leaveRoom("Duel"));
    EXPECT_EQ(session.findUser(ann.id()), nullptr);
    // The last user goes and the room with him, so joining it again fails with a different error
    // than a full room.
    cy.send(request::leaveRoom("Duel"));
    cy.send(request::joinRoom("Duel"));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"the room is full", "a room of that name exists", "there is no such room"}));
}

} // namespace

} // namespace brisvale::test
