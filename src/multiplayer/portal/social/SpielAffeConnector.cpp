/*
 * Takes the portal user's id from the hosting page and fetches profile and friends from the
 * gateway over HTTP. The XML answers are turned into records with the same keys that the other
 * social code reads, tagged with this connector's origin. Both getters return nothing directly and
 * deliver through their callbacks. A profile that arrives is also cached, and login answers from
 * that cache before it turns to the page.
 */
#include "multiplayer/portal/social/SpielAffeConnector.h"

#include "platform/core/Settings.h"
#include "platform/core/Xml.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"

#include <span>

namespace brisvale::multiplayer {
namespace {

// Pairs the name of an XML element with the key that its text gets in the record.
struct Field {
    const char* element;
    const char* key;
};

constexpr Field USER_FIELDS[] = {{"userid", "id"},
                                 {"name", "name"},
                                 {"gender", "gender"},
                                 {"email", "email"},
                                 {"birthday", "birthday"},
                                 {"firstname", "first_name"},
                                 {"lastname", "last_name"},
                                 {"locale", "locale"},
                                 {"link", "link"},
                                 {"picture", "picture"},
                                 {"currency", "user_currency"}};
// These are the keys that Friend reads for this origin, so a renamed key must change there too.
constexpr Field FRIEND_FIELDS[] = {{"userid", "id"}, {"name", "name"}, {"picture", "picture"}};

// An element userid with the text 42 becomes the key id with the text 42. Elements that the table
// does not list are ignored.
Value readRecord(pugi::xml_node element, std::span<const Field> fields, const std::string& origin) {
    Value record;
    for (const Field& field : fields) {
        record.set(field.key, textOf(element.child(field.element)));
    }
    record.set("socialOrigin", origin);
    return record;
}

Value::List readFriends(pugi::xml_node root, const std::string& origin) {
    Value::List friends;
    for (const pugi::xml_node child : root.children()) {
        // Text and comments between the elements are child nodes too, and would otherwise become
        // friends without data. The element's name is not checked.
        if (child.type() == pugi::node_element) {
            friends.push_back(readRecord(child, FRIEND_FIELDS, origin));
        }
    }
    return friends;
}

// An HTTP failure yields no document, so callers need just one check for both a failed request and
// a failed parse.
std::optional<XmlDocument> readXml(const HttpResponse& response) {
    return response.ok() ? XmlDocument::tryParse(response.body) : std::nullopt;
}

template <typename Callback, typename Argument>
void notify(const Callback& callback, const Argument& argument) {
    if (callback) {
        callback(argument);
    }
}

} // namespace

SpielAffeConnector::SpielAffeConnector(Platform& platform) : _http(platform.http), _page(platform) {
    // A gateway named by the page wins over the one built from the settings.
    const std::optional<std::string> named = _page.name("getSocialGateway");
    _gateway = named ? *named : "http://" + platform.settings.text("portal.gatewayHost") + ":8080/ZemSocial";
}

SocialUser SpielAffeConnector::getUser(UserCallback callback) {
    const std::optional<std::string> portalUser = _page.name("zb_sa_getUser");
    // The page can report a missing user as no value or as the text NULL, and both lead to the
    // login.
    if (!portalUser || portalUser == "NULL") {
        // This call must come before the next line, which moves the callback away.
        notify(callback, SocialUser());
        login(std::move(callback));
        return {};
    }
    _userRequest = _http.get(_gateway + "?" + query(*portalUser), [this, callback](const HttpResponse& response) {
        SocialUser user;
        // Without a document the user stays null and the cache keeps its earlier user, but the
        // callback is still called.
        if (const std::optional<XmlDocument> answer = readXml(response)) {
            user = readRecord(answer->root(), USER_FIELDS, name());
            _cachedUser = user;
        }
        notify(callback, user);
    });
    return {};
}

std::optional<Value::List> SpielAffeConnector::getFriends(FriendsCallback callback) {
    const std::optional<std::string> portalUser = _page.name("zb_sa_getUser");
    if (!portalUser) {
        notify(callback, Value::List());
        return std::nullopt;
    }
    // The gateway serves the friends under its own name with this word appended, not in a folder below it.
    const std::string url = _gateway + "friends?" + query(*portalUser);
    // For a gateway that ends in ZemSocial, the address ends in ZemSocialfriends, followed by the
    // query.
    _friendsRequest = _http.get(url, [this, callback](const HttpResponse& response) {
        if (const std::optional<XmlDocument> answer = readXml(response)) {
            notify(callback, readFriends(answer->root(), name()));
        }
    });
    return std::nullopt;
}

// The callback is used just when a user is cached; otherwise the page's login is opened and the
// callback is not kept.
void SpielAffeConnector::login(UserCallback callback) {
    if (_cachedUser.isNull()) {
        _page.call("zb_sa_login");
    } else {
        notify(callback, _cachedUser);
    }
}

std::string SpielAffeConnector::query(const std::string& portalUser) const {
    return queryString({{"origin", name()}, {"id", portalUser}});
}

} // namespace brisvale::multiplayer
