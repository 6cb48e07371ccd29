/*
 * Loads language tables and finds the text for an id, falling back step by step. A file that
 * arrives goes through the virtual `load`, which fills the table, and `TEXTS_LOADED` then tells
 * whoever waits for it. `getText` and `clipText` share two look-ups, the current language and then
 * English, and differ in their last resort: the id itself or the designed text. Missing ids are
 * gathered once each for the export to the clipboard.
 */
#include "kit/text/Localization.h"

#include "platform/core/Digests.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace brisvale {
void Localization::setLanguageTable(std::string_view path) {
    // The tables are shipped, so one that cannot be read ends the program with its error rather than leaving the
    // players with text ids.
    _loads += _platform.files.load(path, [this, source = std::string(path.substr(0, path.find('?')))](
                                             const std::string& content) { onTableLoaded(source, content); });
}

void Localization::onTableLoaded(std::string_view path, const std::string& content) {
    const XmlDocument document = XmlDocument::parse(content, path);
    // The table comes into being with the first file, so `hasTable` is already true when
    // `TEXTS_LOADED` goes out and listeners can ask for texts at once. Later files are handed the
    // same table.
    load(document.root(), _languageTable ? *_languageTable : _languageTable.emplace());
    // A file without this element leaves the earlier list standing; of several, the last one
    // counts.
    for (const pugi::xml_node languages : document.root().children("supportedLanguages")) {
        _supportedLanguages = split(textOf(languages), ",");
    }
    _eventHub.dispatch(TEXTS_LOADED);
}

std::string Localization::getText(std::string_view id) {
    // Before a table has arrived, the id goes back without a report or a record.
    if (!hasTable()) {
        return std::string(id);
    }
    if (const Entry* entry = findEntry(id)) {
        const std::string* text = currentText(id, *entry);
        if (text == nullptr) {
            text = englishFallback(*entry);
        }
        if (text != nullptr && !text->empty()) {
            return forCode(*text);
        }
        report(fmt::format("no texts found for language en ({}) returning key", id));
    } else {
        report(fmt::format("no texts found for {}", id));
    }
    recordMissing(id, id);
    return std::string(id);
}

std::string Localization::clipText(std::string_view id, const std::string& designedText) {
    // Without a table this is null too and the id would be recorded as missing, so
    // `LocalizedTextClip` asks `hasTable` first.
    const Entry* entry = findEntry(id);
    if (entry == nullptr) {
        report(fmt::format("no texts found for ({}) using developers text", id));
        recordMissing(id, designedText);
        return designedText;
    }
    if (const std::string* text = currentText(id, *entry)) {
        return forClip(*text);
    }
    if (const std::string* text = englishFallback(*entry)) {
        report("using english");
        return forClip(*text);
    }
    report(fmt::format("no texts found for language en ({}) using developers text", id));
    return designedText;
}

void Localization::setLanguage(std::string language) {
    _language = std::move(language);
    _eventHub.dispatch(LANGUAGE_CHANGED);
}

int Localization::copyMissingTextsToClipboard() {
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("missingTexts");
    for (const MissingText& missing : _missingTexts) {
        missing.getXML(root, exportLanguages());
    }
    _platform.device.setClipboard(toXmlText(root));
    return static_cast<int>(_missingTexts.size());
}

bool Localization::announcesEncoding(pugi::xml_node element) {
    return std::string_view(element.name()) == "encoded" && textOf(element) == "true";
}

Localization::Entry Localization::readEntry(pugi::xml_node element, bool encoded) {
    Entry entry;
    for (const pugi::xml_node language : element.children()) {
        const std::string text = textOf(language);
        // Decoding comes first, because line ends inside Base64 show only afterwards.
        entry[language.name()] = withPlainLineEnds(encoded ? decoded(text) : text);
    }
    return entry;
}

std::string Localization::decoded(const std::string& text) {
    return base64Decode(text).value_or(text);
}

std::string Localization::withPlainLineEnds(std::string_view text) {
    return replaceAll(text, "\r\n", "\n");
}

const Localization::Entry* Localization::findEntry(std::string_view id) const {
    if (!_languageTable) {
        return nullptr;
    }
    // The pointer leads into the table, so it must not be kept across a load, which may clear or
    // overwrite the entry.
    const auto entry = _languageTable->find(id);
    return entry != _languageTable->end() ? &entry->second : nullptr;
}

const std::string* Localization::currentText(std::string_view id, const Entry& entry) {
    if (const auto text = entry.find(_language); text != entry.end() && !text->second.empty()) {
        return &text->second;
    }
    report(fmt::format("no texts found for language {} ({}) trying to use english", _language, id));
    return nullptr;
}

const std::string* Localization::englishFallback(const Entry& entry) const {
    const auto text = entry.find("en");
    // With English as the current language, `currentText` has already looked here and nothing is
    // left to fall back to.
    return _language != "en" && text != entry.end() ? &text->second : nullptr;
}

void Localization::recordMissing(std::string_view id, std::string_view text) {
    // The first text stays: once `getText` has recorded "title" for that id, a clip designed with
    // "Play" no longer changes it.
    if (std::ranges::find(_missingTexts, id, &MissingText::id) == _missingTexts.end()) {
        _missingTexts.emplace_back(std::string(id), std::string(text));
    }
}

} // namespace brisvale
