#pragma once

#include "kit/KitServices.h"
#include "support/TestDisplay.h"

#include <gmock/gmock.h>

namespace brisvale::test {

/// A display with the kit's services on it. Both stages have one unit to the pixel.
class KitTest : public testing::Test, public TestDisplay {
protected:
    void loadTexts(Localization& texts, const std::string& entries) {
        files.substitute("texts.xml", "\xEF\xBB\xBF<data>" + entries + "</data>");
        texts.setLanguageTable("texts.xml");
        frames(1);
    }

    KitServices _kit{platform, display};
};

} // namespace brisvale::test
