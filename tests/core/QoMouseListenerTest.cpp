/*
 * Attaches a mouse listener to one viewer after another and checks which device events reach its
 * owner, and that the owner's answer is handed back.
 */
#include "core/input/QoMouseListener.h"

#include "platform/visbase/KryVuz3DViewer.h"
#include "platform/visbase/input/KryMouseDevice.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class MouseRecorder final : public QoMouseObserver {
public:
    // Differs from the 1 that a listener without an owner answers, so the two cases cannot be
    // confused.
    static constexpr int kAnswer = 7;

    int OnMouseNotification(KryNotification* iNotification) override {
        heard.emplace_back(iNotification->IsA());
        return kAnswer;
    }

    std::vector<std::string> heard;
};

TEST(MouseListener, PassesOnTheEventsOfItsPresentViewerOnly) {
    MouseRecorder owner;
    const auto listener = qoMake<QoMouseListener>(&owner);
    const auto first = KryVuz3DViewer::Create(800, 600);
    auto second = KryVuz3DViewer::Create(800, 600);

    listener->SetViewer(first.get());
    // Setting the same viewer again must not subscribe twice, or the single press below would be
    // heard twice.
    listener->SetViewer(first.get());
    first->GetMouseDevice()->Press();
    listener->SetViewer(second.get());
    // Comes after the switch to the second viewer, so it must go unheard.
    first->GetMouseDevice()->Release();
    second->GetMouseDevice()->DoubleClick();
    // The viewer is destroyed while the listener is still attached to it, and the next SetViewer
    // has to cope with that.
    second.reset();
    listener->SetViewer(first.get());
    listener->SetViewer(nullptr);
    first->GetMouseDevice()->Press();

    EXPECT_THAT(owner.heard, ElementsAre("KryPressEvent", "KryDoubleClick"));
}

TEST(MouseListener, AnswersWhatItsOwnerAnswers) {
    MouseRecorder owner;
    KryMotionEvent motion({1, 2});
    EXPECT_EQ(qoMake<QoMouseListener>(&owner)->OnMouseEvent(&motion), MouseRecorder::kAnswer);
    EXPECT_EQ(qoMake<QoMouseListener>(nullptr)->OnMouseEvent(&motion), 1);
}

} // namespace
