/*
 * Brings pages to the GPU over many ticks. Each tick runs `step`, which learns from `work` how
 * many pages are ready, reports a changed count and ends the job when none is left. `work` also
 * starts the pages one by one, and from there `decode` carries each on by itself: it reads a band
 * in the background, and the callback uploads it and asks for the next.
 */
#include "platform/display/atlas/PageLoading.h"

#include "platform/core/Scheduler.h"
#include "platform/display/Display.h"
#include "platform/display/atlas/TexturePage.h"

#include <algorithm>
#include <map>

namespace brisvale {

namespace {

/// Each takes a worker thread, and the memory of one band.
constexpr std::size_t PAGES_AT_ONCE = 3;

class PageLoading final : public Cancellable {
public:
    PageLoading(Display& display, std::vector<std::shared_ptr<TexturePage>> pages, std::function<void(double)> progress)
        : _display(display), _pages(std::move(pages)), _progress(std::move(progress)) {}

    void step() {
        // Without preloading all pages count as done, so the first step ends the job, as it does
        // for an empty list.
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
        const auto done = static_cast<std::size_t>(std::ranges::count_if(_pages, &TexturePage::ready));
        // One a tick, since making a large texture can take most of a frame.
        if (_started < std::min(done + PAGES_AT_ONCE, _pages.size())) {
            if (TexturePage& page = *_pages[_started++]; !page.ready()) {
                // `append` needs the texture, so the upload must not run before `makeTexture` has
                // returned.
                decode(page, page.open(_display.graphics()), std::make_shared<Bitmap>());
                page.makeTexture(_display.graphics());
            }
        }
        return done;
    }

    void decode(TexturePage& page, const TexturePage::ReadBand& readBand, const std::shared_ptr<Bitmap>& band) {
        const auto upload = [this, &page, readBand, band] {
            // A page that was drawn meanwhile has not waited for this.
            if (!page.ready()) {
                page.append(*band);
            }
            if (page.ready()) {
                _decoding.erase(&page);
            } else {
                // The next read starts after the upload, which lets all bands of a page share one
                // bitmap.
                decode(page, readBand, band);
            }
        };
        _decoding[&page] = _display.scheduler().inBackground([readBand, band] { readBand(*band); }, upload);
    }

    Display& _display;
    std::vector<std::shared_ptr<TexturePage>> _pages;
    std::function<void(double)> _progress;
    std::size_t _started = 0;
    std::size_t _reported = 0;
    std::map<const TexturePage*, Handle> _decoding;
};

} // namespace

Handle loadPages(Display& display, std::vector<std::shared_ptr<TexturePage>> pages,
                 std::function<void(double)> progress) {
    auto loading = std::make_shared<PageLoading>(display, std::move(pages), std::move(progress));
    // The weak pointer leaves ownership to the returned handle, while `self` keeps the object
    // alive during a step.
    loading->ticking = display.scheduler().onFrame([watched = std::weak_ptr(loading)] {
        if (const auto self = watched.lock(); self && self->active) {
            self->step();
        }
    });
    return Handle(std::move(loading));
}

} // namespace brisvale
