/*
 * Ties a text field to an id and rewrites it whenever the language, the format or a replacement
 * changes. These paths meet in `setText`, which asks `Localization` for the text, fills in the
 * replacements and applies the format, or waits for `TEXTS_LOADED` if there is no table yet. In
 * GPU mode the field is then swapped for a picture of itself.
 */
#include "kit/text/LocalizedTextClip.h"

#include "kit/text/Localization.h"
#include "platform/core/Strings.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"

namespace brisvale {

LocalizedTextClip::LocalizedTextClip(Localization& texts, std::string id, std::shared_ptr<TextField> field)
    : _texts(texts),
      _id(std::move(id)),
      _languageChange(texts.eventHub().on(Localization::LANGUAGE_CHANGED, [this] { onLanguageChanged(); })) {
    setTouchable(false);
    if (field) {
        addChild(std::move(field));
    }
    findTextField();
    setText();
}

void LocalizedTextClip::replace(std::string tag, std::string replacement) {
    _replaceTag = std::move(tag);
    _replaceText = std::move(replacement);
    // Off the stage the values are only stored; `onAddedToStage` brings them into the field.
    if (stage() != nullptr) {
        setText();
    }
}

void LocalizedTextClip::replaceMultiple(std::vector<Replacer> replacers) {
    _replaceVector = std::move(replacers);
    // Clears the single tag, which would otherwise take precedence over the list.
    replace({}, {});
}

void LocalizedTextClip::setFormat(TextFormat format) {
    _format = std::move(format);
    setText();
}

void LocalizedTextClip::onAddedToStage() {
    findTextField();
    refresh();
}

void LocalizedTextClip::renderContent() {
    if (!_textField) {
        return;
    }
    // An earlier picture has to go and the field has to return, so that the bounds and the drawing
    // cover the field alone.
    removeChildren();
    addChild(_textField);
    const Rect area = localBounds();
    const TexturePtr picture = Texture::fromBitmap(Display::inst().drawToBitmap(*this, area));
    removeChildren();
    add<Image>(picture)->setPosition(area.x, area.y);
}

void LocalizedTextClip::findTextField() {
    // A second search would take a translated text for the designed one.
    if (_textField) {
        return;
    }
    for (const NodePtr& child : children()) {
        if (auto field = std::dynamic_pointer_cast<TextField>(child)) {
            if (!_textField) {
                _format = field->format();
                _originalFont = _format.font;
            }
            _originalText = field->text();
            _textField = std::move(field);
        }
    }
}

void LocalizedTextClip::onLanguageChanged() {
    if (_textField) {
        _format.font = _texts.language() == "ru" ? "Arial" : _originalFont;
    }
    refresh();
}

void LocalizedTextClip::refresh() {
    if (_textField) {
        setText();
    } else if (stage() != nullptr) {
        _texts.report("no textfield found " + _id);
    }
}

void LocalizedTextClip::setText() {
    if (!_textField) {
        return;
    }
    if (_texts.hasTable()) {
        _tableArrival.cancel();
        _textField->setText(withReplacements(_texts.clipText(_id, _originalText)));
        // Starts from the field's own format, so that whatever is not copied below stays as
        // designed.
        TextFormat shown = _textField->format();
        shown.font = _format.font;
        shown.size = _format.size;
        shown.bold = _format.bold;
        shown.italic = _format.italic;
        shown.underline = _format.underline;
        _textField->setFormat(std::move(shown));
    } else {
        _tableArrival = _texts.eventHub().on(Localization::TEXTS_LOADED, [this] { setText(); });
    }
    if (_texts.gpuMode()) {
        renderContent();
    }
}

std::string LocalizedTextClip::withReplacements(std::string text) const {
    if (!_replaceTag.empty()) {
        return _replaceText.empty() ? text : replaceFirst(text, _replaceTag, _replaceText);
    }
    // Each pattern sees the result of the one before: "a b" with a to b and then b to c becomes "b
    // b" and finally "c b".
    for (const Replacer& replacer : _replaceVector) {
        text = replaceFirst(std::move(text), replacer.replacePattern, replacer.replaceText);
    }
    return text;
}

} // namespace brisvale
