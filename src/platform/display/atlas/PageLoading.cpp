#include "platform/display/atlas/PageLoading.h"

#include "platform/core/Scheduler.h"
#include "platform/display/Display.h"
#include "platform/display/atlas/TexturePage.h"

#include <algorithm>

namespace brisvale {

namespace {

/// Decoded pages are large, so this bounds the memory as well as the threads.
constexpr std::size_t PAGES_AT_ONCE = 4;
constexpr std::ptrdiff_t UPLOAD_BYTES_PER_TICK = std::ptrdiff_t{8} * 1024 * 1024;

class PageLoading final : public Cancellable {
public:
    PageLoading(Display& display, std::vector<std::shared_ptr<TexturePage>> pages, std::function<void(double)> progress)
        : _display(display), _pages(std::move(pages)), _progress(std::move(progress)) {}

    void step() {
        const std::size_t done = _display.graphics().preloads() ? work() : _pages.size();
        if (done == _pages.size()) {
            active = false;
            ticking.cancel();
            _pages.clear();
            _progress(1);
        } else if (std::exchange(_reported, done) != done) {
            _progress(static_cast<double>(done) / static_cast<double>(_pages.size()));
        }
    }

    Handle ticking;

private:
    /// Tells how many pages are ready.
    std::size_t work() {
        std::ptrdiff_t budget = UPLOAD_BYTES_PER_TICK;
        for (const auto& page : _pages) {
            if (page->decoded() && budget > 0) {
                budget -= page->uploadSome(_display.graphics(), budget);
            }
        }
        const auto done = static_cast<std::size_t>(std::ranges::count_if(_pages, &TexturePage::ready));
        while (_started < std::min(done + PAGES_AT_ONCE, _pages.size())) {
            decode(*_pages[_started++]);
        }
        return done;
    }

    void decode(TexturePage& page) {
        if (page.decoded()) {
            return;
        }
        const auto pixels = std::make_shared<Bitmap>();
        auto work = [pixels, decode = page.decodingWork(_display.graphics())] { *pixels = decode(); };
        _decoding += _display.scheduler().inBackground(std::move(work), [pixels, &page] {
            // A page that was drawn meanwhile has not waited for this.
            if (Bitmap result = std::move(*pixels); !page.decoded()) {
                page.setPixels(std::move(result));
            }
        });
    }

    Display& _display;
    std::vector<std::shared_ptr<TexturePage>> _pages;
    std::function<void(double)> _progress;
    std::size_t _started = 0;
    std::size_t _reported = 0;
    Handles _decoding;
};

} // namespace

Handle loadPages(Display& display, std::vector<std::shared_ptr<TexturePage>> pages,
                 std::function<void(double)> progress) {
    auto loading = std::make_shared<PageLoading>(display, std::move(pages), std::move(progress));
    loading->ticking = display.scheduler().onFrame([watched = std::weak_ptr(loading)] {
        if (const auto self = watched.lock(); self && self->active) {
            self->step();
        }
    });
    return Handle(std::move(loading));
}

} // namespace brisvale
