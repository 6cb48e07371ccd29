/*
 * Loads pages from a server on loopback into a web view, and checks the text fields that it puts
 * on the test display. `open` loads a page, lets it settle and shows it; `word` then finds a field
 * by its exact text, or null, so that size, position and absence can all be tested.
 */
#include "standins/device/webview/LocalWebViews.h"

#include "platform/display/TextField.h"
#include "support/LoopbackServer.h"
#include "support/TestDisplay.h"

#include <gtest/gtest.h>

namespace brisvale::test {
namespace {

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) {
        all += text;
    }
    return all;
}

// Searches the children before the node itself, and returns the first field whose whole text
// matches.
TextField* findWord(Node& node, std::string_view text) {
    for (const NodePtr& child : node.children()) {
        if (TextField* found = findWord(*child, text)) {
            return found;
        }
    }
    auto* field = dynamic_cast<TextField*>(&node);
    return field != nullptr && field->text() == text ? field : nullptr;
}

class LocalWebViewsTest : public testing::Test, public TestDisplay {
protected:
    static constexpr Rect VIEWPORT{100, 100, 800, 400};

    /// False when the page did not load.
    bool open(const std::string& path) {
        bool loaded = false;
        const Handle listener = _view->loaded.connect([&] { loaded = true; });
        _view->load(_site.url(path));
        settle();
        _view->show();
        return loaded;
    }

    TextField* word(std::string_view text) { return findWord(display.classic(), text); }

private:
    // Declared before the server, whose handler reads it, so that it is there for the first
    // request and outlives the last.
    const std::map<std::string, std::string> _pages{
        {"/start", "<title>Unseen</title><h1>Top</h1><p><a href='next'>Onward</a> " + repeated("filler ", 600) + "End"},
        {"/next", "<p>Arrived"},
        {"/empty", ""},
        {"/garbage", "\xFF\xFE<table><li><td></p \x01<style>*{font-size:99999px;margin:-5px"},
        {"/deep", repeated("<div>", 1900) + "Deep"},
        {"/abyss", repeated("<b>", 40'000)}};
    LoopbackServer _site{[this](const httplib::Request& request, httplib::Response& response) {
        // `/empty` is known and gets status 200 without a body, which sets it apart from a page
        // that does not exist.
        response.status = _pages.contains(request.path) ? 200 : 404;
        response.body = _pages.contains(request.path) ? _pages.at(request.path) : "";
    }};
    standins::LocalWebViews _views{platform, display};
    std::unique_ptr<NativeWebView> _view = _views.createWebView(VIEWPORT);
};

TEST_F(LocalWebViewsTest, APageWrapsScrollsToItsEndsAndFollowsLinks) {
    ASSERT_TRUE(open("/start"));
    EXPECT_EQ(word("Unseen"), nullptr);
    EXPECT_GT(word("Top")->format().size, word("End")->format().size);
    // The viewport ends at 500, so the last word starts out of sight and the page has something to
    // scroll.
    EXPECT_GT(word("End")->globalBounds().y, VIEWPORT.bottom());

    // Drags much further than the page is long; the last word is still in view only if scrolling
    // stops at the end.
    swipe({500, 400}, {500, -5000});
    EXPECT_TRUE(VIEWPORT.contains(word("End")->globalBounds().center()));
    // Back to the top, where the link is, before it is pressed.
    swipe({500, 200}, {500, 5000});
    press(*word("Onward"));
    settle();
    EXPECT_NE(word("Arrived"), nullptr);
    EXPECT_EQ(word("Top"), nullptr);
}

TEST_F(LocalWebViewsTest, BadPagesAreShownAsFarAsTheyGoOrNotAtAll) {
    EXPECT_TRUE(open("/empty"));
    EXPECT_TRUE(open("/garbage"));
    EXPECT_TRUE(open("/deep"));
    // Depth alone makes the difference: 1,900 nested tags still load, and 40,000 are refused.
    EXPECT_FALSE(open("/abyss"));
    EXPECT_FALSE(open("/missing"));
}

} // namespace
} // namespace brisvale::test
