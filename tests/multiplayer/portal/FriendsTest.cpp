/*
 * Tests how FriendsController joins a portal's friend records with the game server's buddies.
 * Records come in through setData() and buddies through BuddyManager, matched by origin and id as
 * in fb#Bea; points and level come from the buddy, name and picture from the record. The tests
 * cover sorting, counting and events, how a Friend follows its Buddy, and which friends are made
 * buddies on the server.
 */
#include "multiplayer/ArenaTest.h"
#include "multiplayer/model/BuddyManager.h"
#include "multiplayer/portal/social/FriendsController.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using namespace multiplayer;
using gameserver::TypedObject;
using testing::ElementsAre;

Value record(const std::string& id, const std::string& origin = "fb") {
    return Value::Record{{"id", id}, {"name", id}, {"socialOrigin", origin}};
}

// The level and its point range are the same for every buddy, so only the points move the fractal
// level.
gameserver::Buddy onServer(const std::string& id, int points) {
    return {"fb#" + id,
            true,
            {{"$profile", TypedObject{{"socialid", id}}},
             {"$points", TypedObject{{"points", points}, {"level", 3}, {"lowcap", 100}, {"highcap", 200}}}}};
}

BuddyPtr buddy(const std::string& id, int points) {
    auto made = std::make_shared<Buddy>();
    made->update(onServer(id, points));
    return made;
}

Calls names(const FriendsController::Friends& friends) {
    Calls names;
    for (const FriendPtr& each : friends) {
        names.push_back(each->name());
    }
    return names;
}

class Friends : public ArenaTest {
protected:
    // Declared first because the two members below are built from its connector.
    TestClient ann{arena, "Ann"};
    BuddyManager& buddies = ann.connector.buddyManager();
    FriendsController controller{ann.connector, "https://pictures"};
};

TEST_F(Friends, AreJoinedWithTheirBuddiesAndListedByPointsThenName) {
    controller.setData({record("Dan"), record("Bea"), record("Abe"), record("Cy")});
    buddies.setBuddyList({buddy("Bea", 120), buddy("Nobody", 5), buddy("Abe", 120)});
    buddies.addBuddy(buddy("Cy", 300));
    // Cy leads with 300 points, Abe and Bea tie at 120 and go by name, and Dan comes last for want
    // of a buddy.
    EXPECT_EQ(names(controller.getListForFriendsWindow()), (Calls{"Cy", "Abe", "Bea", "Dan"}));
    // The result keeps the order of the ids asked for and skips Nobody, who has no friend record.
    EXPECT_EQ(names(controller.getActiveFriendsList({"fb#Dan", "fb#Nobody", "fb#Cy"})), (Calls{"Dan", "Cy"}));
    // Only friends with a buddy count: Dan has none, and Nobody is a buddy without a record.
    EXPECT_EQ(controller.friendsCount(), 3);

    ann.record(controller, FriendsController::NEW_FRIENDS_DATA);
    buddies.removeBuddy("fb#Nobody");
    buddies.removeBuddy("fb#Cy");
    EXPECT_EQ(controller.friendsCount(), 2);
    EXPECT_EQ(ann.takeEvents().size(), 2U);
}

TEST_F(Friends, FollowOneBuddyOnceUntilTheyAreCleared) {
    controller.setData({record("Bea")});
    const FriendPtr bea = controller.getFriendById("Bea");
    EXPECT_EQ(bea->fractalLevel(), 0);
    const BuddyPtr earlier = buddy("Bea", 100);
    const BuddyPtr bound = buddy("Bea", 120);
    // The second buddy replaces the first, and handing it over twice must not subscribe twice.
    for (const BuddyPtr& each : {earlier, bound, bound}) {
        bea->updateData(each);
    }
    ann.record(*bea, Friend::UPDATED);
    bound->update(onServer("Bea", 150));
    earlier->update(onServer("Bea", 199));
    // Level 3 plus (150 - 100) / (200 - 100) gives 3.5. The 199 points of the replaced buddy have
    // no effect, and one event shows a single subscription.
    EXPECT_EQ(bea->fractalLevel(), 3.5);
    EXPECT_EQ(ann.takeEvents(), Calls{"updated"});

    bea->clear();
    bound->update(onServer("Bea", 160));
    // After clear() the buddy's 160 points no longer arrive, and -1 stands for no points known.
    EXPECT_EQ(bea->points(), -1);
    EXPECT_FALSE(bea->online());
}

TEST_F(Friends, WhoUseTheGameBecomeBuddiesOnce) {
    const auto withFlag = [](const std::string& id, const Value& flag) {
        Value friendRecord = record(id);
        friendRecord.set("installed", flag);
        return friendRecord;
    };
    buddies.setBuddyList({});
    // Only a real true counts as installed, not the text false or the number 1. Cy needs no flag
    // because of his origin.
    controller.setData({withFlag("Bea", true), record("Abe"), withFlag("Al", "false"), withFlag("Ed", 1),
                        record("Cy", "spielaffe"), record("Dan", "other")});
    arena.settle();
    // Eve would qualify by the same origin, but buddies are added for the first data only, so she
    // is absent below.
    controller.setData({record("Eve", "spielaffe")});
    arena.settle();
    EXPECT_THAT(arena.server.findAccount("fb#Ann")->buddies, ElementsAre("fb#Bea", "spielaffe#Cy"));
}

TEST_F(Friends, HaveThePictureOfTheirOrigin) {
    controller.setData({record("a/b"), record("Cy", "spielaffe"), record("Dan", "other")});
    // The slash in the id is escaped so that it does not split the path. Cy's origin has one fixed
    // picture whatever the id, and an unknown origin has none.
    EXPECT_EQ(controller.getFriendById("a/b")->picture(), "https://pictures/a%2Fb/picture?type=square");
    EXPECT_EQ(controller.getFriendById("Cy")->picture(), "https://brisvale.example/pictures/guest.png");
    EXPECT_EQ(controller.getFriendById("Dan")->picture(), std::nullopt);
}

} // namespace
} // namespace brisvale::test
