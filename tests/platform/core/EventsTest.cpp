/*
 * Pins down what signals, callback scopes, the dispatcher and the current-service lookup do when
 * their state changes in the middle of a call. Listeners here cancel handles, connect others and
 * even destroy their signal. A connection lasts as long as its Handle, which is why the tests hold
 * on to them.
 */
#include "platform/core/Current.h"
#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

namespace brisvale::test {
namespace {

TEST(Signal, ListenersMayChangeTheListWhileItIsRaised) {
    Signal<> signal;
    std::string heard;
    Handle first;
    Handle second;
    Handle late;
    // In the first round this listener removes itself and the second one, which is then skipped,
    // while the late one has to wait. The second round reaches the third and the late one.
    first = signal.connect([&] {
        first.cancel();
        second.cancel();
        late = signal.connect([&] { heard += "late "; });
        heard += "first ";
    });
    second = signal.connect([&] { heard += "second "; });
    const Handle third = signal.connect([&] { heard += "third "; });

    signal.emit();
    signal.emit();

    EXPECT_EQ(heard, "first third third late ");
}

TEST(Signal, AListenerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<int>>();
    int sum = 0;
    // The adder comes after the destroyer, so the round must go on to its end although the signal
    // is gone.
    const Handle destroyer = signal->connect([&](int) { signal.reset(); });
    const Handle adder = signal->connect([&](int value) { sum += value; });

    signal->emit(3);

    EXPECT_EQ(sum, 3);
}

TEST(CallbackScope, KeepsAnObjectUntilTheOutermostCallbackReturns) {
    Signal<> outer;
    Signal<> inner;
    auto object = std::make_shared<int>();
    const std::weak_ptr<int> watched = object;
    Handles handles;
    // The move leaves the scope as sole owner. The object outlives the inner callback, but it is
    // gone before the next listener of the same outer round.
    handles += inner.connect([&] { CallbackScope::keepAlive(std::move(object)); });
    handles += outer.connect([&] {
        inner.emit();
        EXPECT_FALSE(watched.expired());
    });
    handles += outer.connect([&] { EXPECT_TRUE(watched.expired()); });

    outer.emit();
}

TEST(EventDispatcher, TellsNoticesApartByNameAndArguments) {
    EventDispatcher hub;
    std::string heard;
    const Handle plain = hub.on(EventType<>{"score"}, [&] { heard += "plain "; });
    const Handle numbered = hub.on(EventType<int>{"score"}, [&](int points) { heard += std::to_string(points); });

    hub.dispatch(EventType<>{"score"});
    hub.dispatch(EventType<int>{"other"}, 1);
    hub.dispatch(EventType<int>{"score"}, 7);

    EXPECT_EQ(heard, "plain 7");
}

TEST(Current, IsTheNewestThatLives) {
    struct Service final : Current<Service> {};
    auto oldest = std::make_unique<Service>();
    auto middle = std::make_unique<Service>();
    auto newest = std::make_unique<Service>();

    // Removing one from the middle changes nothing yet, but the next removal must fall back past
    // it to the oldest.
    middle.reset();
    EXPECT_EQ(&Service::inst(), newest.get());
    newest.reset();
    EXPECT_EQ(&Service::inst(), oldest.get());
    oldest.reset();
    EXPECT_THROW(Service::inst(), Error);
}

} // namespace
} // namespace brisvale::test
