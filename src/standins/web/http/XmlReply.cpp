#include "standins/web/http/XmlReply.h"

#include "platform/core/Xml.h"

namespace brisvale::standins {

Reply XmlReply::finish() const {
    return {.body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + toXmlText(root())};
}

void addElement(pugi::xml_node parent, const char* name, const std::string& text) {
    parent.append_child(name).text().set(text.c_str());
}

void addElement(pugi::xml_node parent, const char* name, std::int32_t number) {
    parent.append_child(name).text().set(number);
}

} // namespace brisvale::standins
