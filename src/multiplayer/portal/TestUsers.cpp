/*
 * Supplies users to log in as without a social network: one fixed record, and a list read from
 * XML. Both give records of plain text fields, the same form in which the login takes its users.
 */
#include "multiplayer/portal/TestUsers.h"

#include "platform/core/Xml.h"

namespace brisvale::multiplayer {
namespace {

SocialUser readFields(pugi::xml_node element) {
    // Starts as an empty record and not as a null value, so an element without fields still gives
    // a record.
    SocialUser user = Value::Record{};
    for (const pugi::xml_node field : element.children()) {
        if (field.type() == pugi::node_element) {
            user.set(field.name(), textOf(field));
        }
    }
    return user;
}

} // namespace

SocialUser fixedTestUser() {
    // The id matters most, since a record without one counts as a guest.
    return Value::Record{{"id", "1000"},
                         {"socialOrigin", "fb"},
                         {"name", "Toni Tester"},
                         {"gender", "m"},
                         {"email", "toni@brisvale.example"},
                         {"birthday", "01/01/1990"},
                         {"first_name", "Toni"},
                         {"last_name", "Tester"},
                         {"locale", "en_GB"},
                         {"link", "https://social.example/1000"},
                         {"user_currency", "EUR"}};
}

std::vector<TestUser> readTestUsers(std::string_view xml) {
    std::vector<TestUser> users;
    if (const std::optional<XmlDocument> document = XmlDocument::tryParse(xml)) {
        for (const pugi::xml_node element : document->root().children()) {
            if (element.type() == pugi::node_element) {
                // The name serves twice, as the label and as a field: an entry with id 7 and name
                // Ann gets the label "Ann" and a record with "7" and "Ann". The entry's own
                // element name is not looked at.
                users.push_back({.label = textOf(element.child("name")), .data = readFields(element)});
            }
        }
    }
    return users;
}

} // namespace brisvale::multiplayer
