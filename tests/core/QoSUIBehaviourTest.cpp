/*
 * Drives a recording behaviour through its interface and through its event handlers. One handler
 * is attached for the pointer event, and a run of dispatches follows in which a single one matches
 * in event, sender and time; the list of heard rays must hold just that one.
 */
#include "core/QoSUIBehaviourEvents.h"
#include "support/Checks.h"
#include "support/RecordingBehaviour.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(Behaviour, IsDrivenThroughItsInterface) {
    const auto behaviour = qoMake<RecordingBehaviour>("spin");
    // Refers to the same object as the pointer above, so steps made through the interface can be
    // read from the recorder.
    const QoISUIBehaviour_var handle = behaviour;
    EXPECT_EQ(handle->GetName(), "spin");
    EXPECT_FALSE(handle->IsActivated());
    EXPECT_EQ(handle->Activate(), S_OK);
    EXPECT_TRUE(handle->IsActivated());
    handle->Step(11.5);
    EXPECT_EQ(handle->Deactivate(), S_OK);
    EXPECT_FALSE(handle->IsActivated());
    EXPECT_THAT(behaviour->steps, ElementsAre(11.5));
}

TEST(Behaviour, RaisesAnEventOnlyToItsOwnHandlersOfThatEvent) {
    const auto behaviour = qoMake<RecordingBehaviour>();
    const QoPointerRay ray{{1, 2, 3}, {4, 5, 6}, true};
    std::vector<QoPointerRay> heard;
    const auto handler = qoFunctionHandler([&](KryBaseUnknown* iSender, KryBexEventArgs* iArgs) {
        EXPECT_EQ(iSender, behaviour.Get());
        // The cast to a reference throws if arguments of another event ever reach this handler.
        heard.push_back(dynamic_cast<QoPointerEvtArgs&>(*iArgs));
    });
    EXPECT_TRUE(behaviour->AddEventHandler(QoSUIBehaviourEvents::QoPointerEvent(), handler.Get()));

    behaviour->DispatchEvent(qoMake<QoPointerEvtArgs>(ray).Get());
    // This dispatch and the next two must go unheard: two carry other events, and the third is
    // raised on another behaviour.
    behaviour->DispatchEvent(qoMake<QoInteractionSwitchEvtArgs>(behaviour).Get());
    behaviour->DispatchEvent(qoMake<QoAvatarEvtArgs>(QoAvatarEvtArgs::kCreated, nullptr).Get());
    qoMake<RecordingBehaviour>()->DispatchEvent(qoMake<QoPointerEvtArgs>(ray).Get());
    {
        const ExpectedChecks checks{"iEventArgs"};
        // A null event is reported by a check and reaches no handler; the block limits the
        // expected check to this call.
        behaviour->DispatchEvent(nullptr);
    }
    EXPECT_TRUE(behaviour->RemoveEventHandler(QoSUIBehaviourEvents::QoPointerEvent(), handler.Get()));
    // Sent after the handler was removed, so a second ray in the list would mean that the removal
    // had no effect.
    behaviour->DispatchEvent(qoMake<QoPointerEvtArgs>(ray).Get());

    EXPECT_THAT(heard, ElementsAre(ray));
}

} // namespace
