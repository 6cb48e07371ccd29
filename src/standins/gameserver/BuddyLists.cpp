/*
 * Answers the requests on a user's buddy list and sends buddy news to the users who follow it.
 * init must come first: it sets followsBuddies, which mayUseList demands of the other requests and
 * tellFollowers looks for when it picks receivers. The list and the variables live in the account,
 * while the online state is read from the zone whenever formOf builds a buddy.
 */
#include "standins/gameserver/BuddyLists.h"

#include "platform/gameserver/Protocol.h"

namespace brisvale::standins {

using namespace gameserver;

namespace {

/// Together small enough that a full list fits into one frame.
constexpr std::size_t MAX_BUDDIES = 500;
constexpr std::size_t MAX_NAME_BYTES = 256;
constexpr std::size_t MAX_VARIABLE_BYTES = std::size_t{16} * 1024;

} // namespace

void BuddyLists::init(Peer& peer, Fields /*fields*/) {
    if (peer.user.guest) {
        peer.refuse(kind::INIT_BUDDY_LIST, "", "a guest has no buddy list");
        return;
    }
    peer.followsBuddies = true;
    TypedArray buddies;
    for (const std::string& name : peer.account->buddies) {
        buddies.push_back(formOf(name));
    }
    peer.send({kind::BUDDY_LIST, {{"buddies", std::move(buddies)}, {"variables", peer.account->buddyVariables}}});
}

void BuddyLists::add(Peer& peer, Fields fields) {
    if (!mayUseList(peer, kind::ADD_BUDDY)) {
        return;
    }
    const std::string& name = fields.getText("name");
    std::set<std::string>& buddies = peer.account->buddies;
    if (buddies.size() >= MAX_BUDDIES) {
        peer.refuse(kind::ADD_BUDDY, name, "the buddy list is full");
    } else if (name.empty() || name.size() > MAX_NAME_BYTES || name == peer.user.name || !buddies.insert(name).second) {
        peer.refuse(kind::ADD_BUDDY, name, "that name cannot be added");
    } else {
        peer.send({kind::BUDDY_ADDED, formOf(name)});
    }
}

void BuddyLists::remove(Peer& peer, Fields fields) {
    if (!mayUseList(peer, kind::REMOVE_BUDDY)) {
        return;
    }
    const std::string& name = fields.getText("name");
    if (peer.account->buddies.erase(name) == 0) {
        peer.refuse(kind::REMOVE_BUDDY, name, "that name is not on the list");
    } else {
        peer.send({kind::BUDDY_REMOVED, {{"name", name}}});
    }
}

void BuddyLists::setVariables(Peer& peer, Fields fields) {
    if (!mayUseList(peer, kind::SET_BUDDY_VARIABLES)) {
        return;
    }
    // Merged into a copy, so that a refusal leaves the account as it was. The limit holds for the
    // merged whole, not for the update alone: with 15 KiB stored, a further 2 KiB under new keys
    // is refused.
    TypedObject all = peer.account->buddyVariables;
    all.merge(fields.getObject("variables"));
    if (toBinary(all).size() > MAX_VARIABLE_BYTES) {
        peer.refuse(kind::SET_BUDDY_VARIABLES, "", "the variables are too large");
    } else if (all != peer.account->buddyVariables) {
        // Reached when the merge has changed something; otherwise nothing is sent.
        peer.account->buddyVariables = std::move(all);
        peer.send({kind::BUDDY_VARIABLES, formOf(peer.user.name)});
        tellFollowers(kind::BUDDY_VARIABLES, peer.user.name);
    }
}

// The news carries the state that formOf finds now, so the zone must be updated before this is
// called.
void BuddyLists::announcePresence(const std::string& name) {
    tellFollowers(kind::BUDDY_ONLINE, name);
}

bool BuddyLists::mayUseList(Peer& peer, std::string_view request) {
    if (!peer.followsBuddies) {
        peer.refuse(request, "", "the buddy list has not been asked for");
    }
    return peer.followsBuddies;
}

TypedObject BuddyLists::formOf(const std::string& name) {
    // A name on the list need not have an account: it then shows with no variables.
    const auto account = _zone.accounts.find(name);
    return Buddy{name, _zone.findPeer(name) != nullptr,
                 account != _zone.accounts.end() ? account->second->buddyVariables : TypedObject()}
        .form();
}

void BuddyLists::tellFollowers(std::string_view frameKind, const std::string& name) {
    std::vector<int> followers;
    for (const auto& [id, peer] : _zone.users) {
        if (peer->followsBuddies && peer->account->buddies.contains(name)) {
            followers.push_back(id);
        }
    }
    _zone.sendTo(followers, {frameKind, formOf(name)});
}

} // namespace brisvale::standins
