#pragma once

#include "kit/text/MissingText.h"
#include "platform/Platform.h"
#include "platform/core/EventDispatcher.h"

#include <map>
#include <optional>

namespace brisvale {

/// A language table and the current language: what the game's and the portal's text services share. A text falls back
/// to English and then to its id, so asking never fails.
class Localization {
public:
    static constexpr EventType<> LANGUAGE_CHANGED{"languageChanged"};
    static constexpr EventType<> TEXTS_LOADED{"textsLoaded"};

    virtual ~Localization() = default;

    /// Starts loading a shipped table. A tick throws the `Error` of one that is missing or malformed.
    void setLanguageTable(std::string_view path);
    bool hasTable() const { return _languageTable.has_value(); }

    std::string getText(std::string_view id);
    /// What a self-localising clip shows, which falls back to the text that it was designed with.
    std::string clipText(std::string_view id, const std::string& designedText);

    const std::string& language() const { return _language; }
    /// Always raises `LANGUAGE_CHANGED`, and takes any code.
    void setLanguage(std::string language);
    const std::vector<std::string>& supportedLanguages() const { return _supportedLanguages; }
    EventDispatcher& eventHub() { return _eventHub; }

    /// Makes every clip draw itself into a bitmap whenever its text changes.
    bool gpuMode() const { return _gpuMode; }
    void setGpuMode(bool on) { _gpuMode = on; }

    const std::vector<MissingText>& missingTexts() const { return _missingTexts; }
    /// Exports the missing texts as table entries and returns their number.
    int copyMissingTextsToClipboard();

    /// Takes a line about a text that could not be found.
    virtual void report(const std::string& message) = 0;

protected:
    /// From language code to text.
    using Entry = std::map<std::string, std::string, std::less<>>;
    using Table = std::map<std::string, Entry, std::less<>>;

    explicit Localization(Platform& platform) : _platform(platform) {}

    /// Brings the entries of a file that has arrived into the table.
    virtual void load(pugi::xml_node root, Table& table) = 0;
    /// Turn a stored text into the one that `getText` returns, and the one that a clip shows.
    virtual std::string forCode(const std::string& stored) const { return stored; }
    virtual std::string forClip(const std::string& stored) const { return stored; }
    virtual const std::vector<std::string>& exportLanguages() const { return _supportedLanguages; }

    static bool announcesEncoding(pugi::xml_node element);
    static Entry readEntry(pugi::xml_node element, bool encoded);
    /// A text that is not Base64 stays as it is.
    static std::string decoded(const std::string& text);
    static std::string withPlainLineEnds(std::string_view text);

private:
    void onTableLoaded(std::string_view path, const std::string& content);
    const Entry* findEntry(std::string_view id) const;
    const std::string* currentText(std::string_view id, const Entry& entry);
    const std::string* englishFallback(const Entry& entry) const;
    void recordMissing(std::string_view id, std::string_view text);

    Platform& _platform;
    EventDispatcher _eventHub;
    std::optional<Table> _languageTable;
    std::vector<std::string> _supportedLanguages;
    std::vector<MissingText> _missingTexts;
    std::string _language = "en";
    bool _gpuMode = false;
    Handles _loads;
};

} // namespace brisvale
