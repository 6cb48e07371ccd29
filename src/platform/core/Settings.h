#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brisvale {

class XmlDocument;

/// The ids, addresses and keys of one deployment, from `settings.xml`. An element's path is its name: the text of
/// `<settings><ads><appId>` is "ads.appId". Values may be secrets and are never logged.
class Settings final {
public:
    /// No setting's name has more steps than this.
    static constexpr int MAX_STEPS = 8;
    /// Enough of a name to recognise it in a line of an error, where a name from a file may be as long as the file.
    static constexpr std::size_t NAME_IN_ERROR = 60;

    /// Adds the document's settings, replacing those of the same name. Throws an `Error` that names `source` and the
    /// setting for a name that the document gives twice, or that has more than MAX_STEPS steps.
    void merge(const XmlDocument& document, std::string_view source = "settings");
    void set(std::string_view name, std::string value);

    bool has(std::string_view name) const { return _values.contains(name); }
    std::vector<std::string> names() const;
    /// These throw an `Error` that names a setting that is missing or of the wrong form.
    const std::string& text(std::string_view name) const;
    bool flag(std::string_view name) const;
    double number(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace brisvale
