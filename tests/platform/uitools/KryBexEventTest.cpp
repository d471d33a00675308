/*
 * Exercises event dispatch from a handler store: which handlers run, in what order, and what
 * happens when one of them changes or destroys the store meanwhile. In the Events fixture, Add
 * registers a handler that logs a letter, and Ring dispatches once and takes the log, so "ab"
 * reads as the sequence of calls. Other tests bind methods of a Listener weakly, relay arguments
 * through a second Bell, or let a KryBexSubscription manage the handler. Event objects are matched
 * by identity, so the tests share the one that Rang returns.
 */
#include "platform/uitools/KryBexEventFactory.h"
#include "platform/uitools/KryBexSingleEventPathBuilder.h"
#include "platform/uitools/KryBexSubscription.h"

#include "platform/objkit/KryModeler.h"
#include "support/Checks.h"

#include <gtest/gtest.h>

namespace {

KryBexEvent* Rang() {
    // Static because NewEvent makes a different event at each call, even for the same name.
    // Handlers and arguments must refer to one object to meet.
    static KryBexEvent* const event = KryBexEventFactory().NewEvent<KryBexEventArgs, KryBaseUnknown>("Rang");
    return event;
}

struct LoudArgs final : KryBexEventArgs {
    LoudArgs() : KryBexEventArgs(Rang()) {}
};

struct Bell final : KryBaseUnknown {
    int AddEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
        return store.AddHandler(iEvent, iHandler);
    }
    int RemoveEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
        return store.RemoveHandler(iEvent, iHandler);
    }

    KryBexEventHandlersSupport store;
};

struct Listener final : KryBaseUnknown {
    explicit Listener(std::string& oLog) : log(oLog) {}
    void OnAny(KryBaseUnknown*, KryBexEventArgs*) { log += "any "; }
    void OnLoud(const LoudArgs&) { log += "loud "; }

    std::string& log;
};

class IRinger : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(IRinger, KryBaseUnknown)
};

struct RingerExtension final : IRinger {
    // Fails the test if it is reached, as a handler on an extension must stay unbound.
    void OnRang() { ADD_FAILURE(); }
};

class Tower final : public KryBaseUnknown {
    KRY_DECLARE_CLASS(Tower, KryBaseUnknown)
};

class Events : public testing::Test {
protected:
    /// Adds a handler that logs its letter and then does something.
    KryBexEventHandler* Add(
        char iLetter, const std::function<void()>& iAction = [] {}) {
        const auto handler = qoFunctionHandler([this, iLetter, iAction] {
            m_log += iLetter;
            iAction();
        });
        m_bell->AddEventHandler(Rang(), handler.Get());
        // The local reference ends here, so the raw pointer is good only as long as the store
        // holds the handler.
        return handler.Get();
    }

    int Dispatch(KryBexEventArgs* iArgs) {
        return KryBexSingleEventPathBuilder(m_bell->store).Dispatch(m_bell.Get(), iArgs);
    }

    /// What the handlers log during one dispatch.
    std::string Ring(KryBexEventArgs&& iArgs = KryBexEventArgs(Rang())) {
        EXPECT_EQ(Dispatch(&iArgs), 1);
        // Empties the log too, so that the next Ring starts afresh.
        return std::exchange(m_log, {});
    }

    QoUnknownPtr<Bell> m_bell = qoMake<Bell>();
    std::string m_log;
};

} // namespace

// Makes a Tower answer for IRinger with a RingerExtension, which the static_cast in the extension
// test relies on.
QO_BIND_EXTENSION(IRinger, RingerExtension, "Tower");

TEST_F(Events, ReachTheHandlersOfThatVeryEventOnceEachAndInOrder) {
    EXPECT_EQ(Ring(), "");
    KryBexEventHandler* const first = Add('a');
    Add('b');
    // Adding a handler again for the same event neither calls it twice nor moves it behind 'b'.
    m_bell->AddEventHandler(Rang(), first);
    EXPECT_EQ(Ring(), "ab");
    // The same name but another event object: the dispatch itself succeeds, yet no handler is
    // called.
    EXPECT_EQ(Ring(KryBexEventArgs(KryBexEventFactory().NewEvent<KryBexEventArgs, KryBaseUnknown>("Rang"))), "");
    EXPECT_EQ(Dispatch(nullptr), 0);
}

TEST_F(Events, AWeakHandlerGetsOnlyItsKindOfArgumentsAndFallsSilentWhenItsTargetDies) {
    auto listener = qoMake<Listener>(m_log);
    m_bell->AddEventHandler(Rang(), qoMethodHandler(listener.Get(), &Listener::OnAny).Get());
    // Takes LoudArgs, so it is passed over when plain KryBexEventArgs are dispatched.
    m_bell->AddEventHandler(Rang(), qoMethodHandler(listener.Get(), &Listener::OnLoud).Get());
    EXPECT_EQ(Ring(), "any ");
    EXPECT_EQ(Ring(LoudArgs()), "any loud ");
    // Drops the only reference to the listener. Its two handlers are still registered but must no
    // longer call into it.
    listener.Reset();
    EXPECT_EQ(Ring(LoudArgs()), "");
}

TEST_F(Events, AWeakHandlerOnAnExtensionIsReportedAndStaysUnbound) {
    const auto tower = qoMake<Tower>();
    auto* const extension = static_cast<RingerExtension*>(KryVar<IRinger>(tower).Get());
    // Text of the check that has to fail: an extension is not its own implementation object.
    const ExpectedChecks checks{"i_pObj->GetImpl() == i_pObj"};
    m_bell->AddEventHandler(Rang(), qoMethodHandler(extension, &RingerExtension::OnRang).Get());
    Ring();
}

TEST_F(Events, AHandlerRemovedMeanwhileIsSkippedAndOneAddedWaits) {
    KryBexEventHandler* self = nullptr;
    KryBexEventHandler* later = nullptr;
    // Captures by reference, since self and later get their values only after the lambda is made.
    self = Add('a', [&] {
        m_bell->RemoveEventHandler(Rang(), self);
        m_bell->RemoveEventHandler(Rang(), later);
        Add('d');
    });
    Add('b');
    later = Add('c');
    // 'a' removes itself and 'c' and adds 'd'. In this round 'b' still runs, 'c' is skipped and
    // 'd' waits, so the next round gives "bd".
    EXPECT_EQ(Ring(), "ab");
    EXPECT_EQ(Ring(), "bd");
}

TEST_F(Events, AHandlerMayRemoveItselfAndDestroyItsStoreInANestedDispatch) {
    KryBexEventArgs inner(Rang());
    KryBexEventHandler* destroyer = nullptr;
    bool isNested = false;
    Add('a', [&] {
        // True only the first time, which keeps the nesting one level deep.
        if (!std::exchange(isNested, true))
            Dispatch(&inner);
    });
    destroyer = Add('b', [&] {
        m_bell->RemoveEventHandler(Rang(), destroyer);
        m_bell.Reset();
    });
    Add('c');
    // The outer 'a' starts the inner dispatch, which logs 'a' and 'b'. Then 'b' removes itself and
    // releases the bell with its store, so neither dispatch may go on to 'c', and the outer one
    // may not run 'b' again.
    EXPECT_EQ(Ring(), "aab");
}

TEST_F(Events, RelayedArgumentsGetTheirOriginBack) {
    Bell relay;
    std::vector<KryBaseUnknown*> origins;
    const auto record = qoFunctionHandler([&](const KryBexEventArgs& iArgs) { origins.push_back(iArgs.GetOrigin()); });
    const auto forward = qoFunctionHandler([&](KryBaseUnknown*, KryBexEventArgs* iArgs) {
        KryBexSingleEventPathBuilder(relay.store).Dispatch(&relay, iArgs);
    });
    relay.AddEventHandler(Rang(), record.Get());
    // Must come before record: the forwarding changes the origin of these same arguments to relay,
    // and record then checks that the bell is back as origin once the inner dispatch has returned.
    m_bell->AddEventHandler(Rang(), forward.Get());
    m_bell->AddEventHandler(Rang(), record.Get());
    Ring();
    EXPECT_EQ(origins, (std::vector<KryBaseUnknown*>{&relay, m_bell.Get()}));
}

TEST_F(Events, ASubscriptionEndsWhenReplacedOrDestroyedAndMayOutliveItsSource) {
    const auto subscribe = [this](char iLetter) {
        return KryBexSubscription(m_bell, Rang(), qoFunctionHandler([this, iLetter] { m_log += iLetter; }));
    };
    KryBexSubscription kept = subscribe('a');
    {
        const KryBexSubscription brief = subscribe('b');
        // Replacing the subscription ends 'a'. The new handler is registered after 'b', hence
        // "bc".
        kept = subscribe('c');
        EXPECT_EQ(Ring(), "bc");
    }
    EXPECT_EQ(Ring(), "c");
    m_bell.Reset();
    // The source is already gone, so this must end the subscription without touching it.
    kept.Reset();
    EXPECT_FALSE(subscribe('d'));
}
