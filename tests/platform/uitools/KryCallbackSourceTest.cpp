/*
 * Checks the ways in which callbacks on a KryCallbackSource end: by their cookie, with their
 * subscriber, or when the source is released during a dispatch. The Callbacks fixture logs a
 * letter per call, so the log shows which callbacks ran and in what order. The last test does the
 * same for QoEventSubscriber, which calls a method of a target and keeps neither the target nor
 * the source alive.
 */
#include "platform/uitools/QoEventSubscriber.h"
#include "support/Checks.h"

#include <gtest/gtest.h>

namespace {

constexpr KryCallbackEvent kSwap = "Swap";

struct Counter final : KryBaseUnknown {
    void Count() { ++count; }
    int count = 0;
};

class Callbacks : public testing::Test {
protected:
    KryCallbackId Add(KryEventSubscriber& iSubscriber, char iLetter) {
        return iSubscriber.AddCallback(m_source.Get(), kSwap, [this, iLetter](KryNotification*) { m_log += iLetter; });
    }

    QoUnknownPtr<KryCallbackSource> m_source = qoMake<KryCallbackSource>();
    KryEventSubscriber m_subscriber;
    std::string m_log;
};

} // namespace

TEST_F(Callbacks, EndWithTheirCookieOrTheirSubscriber) {
    auto mortal = qoMake<KryEventSubscriber>();
    const KryCallbackId cookie = Add(m_subscriber, 'a');
    Add(*mortal, 'b');
    Add(m_subscriber, 'c');
    // Nobody listens to this event, so the log must not change.
    m_source->DispatchCallbacks("Resize");
    m_source->DispatchCallbacks(kSwap);

    RemoveCallback(m_source.Get(), cookie);
    // Removing the "no callback" value is allowed and takes nothing else away.
    RemoveCallback(m_source.Get(), kNoCallback);
    mortal.Reset();
    m_source->DispatchCallbacks(kSwap);
    EXPECT_EQ(m_log, "abcc");
    EXPECT_EQ(m_source->GetCallbackCount(kSwap), 1);
}

TEST_F(Callbacks, MayReleaseTheirSource) {
    m_subscriber.AddCallback(m_source.Get(), kSwap, [this](KryNotification*) {
        // Drops the fixture's reference in mid-dispatch. The log is written after it, so the
        // running callback must outlive this line, while 'b' must no longer be called.
        m_source.Reset();
        m_log += 'a';
    });
    Add(m_subscriber, 'b');
    m_source->DispatchCallbacks(kSwap);
    EXPECT_EQ(m_log, "a");
}

TEST_F(Callbacks, AMethodSubscriberHoldsNeitherSourceNorTarget) {
    using Subscriber = QoEventSubscriber<Counter>;
    auto counter = qoMake<Counter>();
    const auto kept = Subscriber::Create(m_source.Get(), kSwap, counter.Get(), &Counter::Count);
    // The returned subscriber is discarded and dies at once, so the count below is 1 and not 2.
    Subscriber::Create(m_source.Get(), kSwap, counter.Get(), &Counter::Count);
    m_source->DispatchCallbacks(kSwap);
    EXPECT_EQ(counter->count, 1);

    counter.Reset();
    m_source->DispatchCallbacks(kSwap);
    // One failed check per refused Create. The second call lacks both source and target but
    // reports only the source, which is therefore checked first.
    const ExpectedChecks checks{"iTarget", "iSrc"};
    EXPECT_FALSE(Subscriber::Create(m_source.Get(), kSwap, nullptr, &Counter::Count));
    m_source.Reset();
    EXPECT_FALSE(Subscriber::Create(nullptr, kSwap, nullptr, &Counter::Count));
}
