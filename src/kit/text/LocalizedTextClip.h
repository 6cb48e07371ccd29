#pragma once

#include "platform/display/TextField.h"

namespace brisvale {

class Localization;

/// A text to find, and what to put in its place.
struct Replacer {
    std::string replacePattern;
    std::string replaceText;
};

/// Keeps a text field in the player's language. The layouts wrap every text that has an id in one. Until the language
/// table has arrived, and for an id that it lacks, the field shows the text that it was designed with.
class LocalizedTextClip : public Node {
public:
    /// Without a field, the clip takes one from among its children when it comes on the stage.
    LocalizedTextClip(Localization& texts, std::string id, std::shared_ptr<TextField> field = nullptr);

    const std::string& id() const { return _id; }
    const std::shared_ptr<TextField>& textField() const { return _textField; }

    /// Fills the first occurrence of one tag; an empty replacement leaves the tag standing.
    void replace(std::string tag, std::string replacement);
    /// Fills the first occurrence of each pattern, in order.
    void replaceMultiple(std::vector<Replacer> replacers);

    /// Of a format, the clip applies the face, the size and the three styles.
    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);

    /// Swaps the text field for a picture of it.
    void forceRender() { renderContent(); }

protected:
    void onAddedToStage() override;
    /// Leaves a picture of the text field as the only child. The field is kept for the next change of text.
    virtual void renderContent();

private:
    void findTextField();
    void onLanguageChanged();
    void refresh();
    void setText();
    std::string withReplacements(std::string text) const;

    Localization& _texts;
    std::string _id;
    std::shared_ptr<TextField> _textField;
    std::string _originalText;
    std::string _originalFont;
    TextFormat _format;
    std::string _replaceTag;
    std::string _replaceText;
    std::vector<Replacer> _replaceVector;
    Handle _languageChange;
    Handle _tableArrival;
};

} // namespace brisvale
