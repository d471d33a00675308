/*
 * Tests the tree that commands form through their fathers: who takes a notification, that no loop
 * can arise and when a delayed destruction happens. Listen adds callbacks that append the
 * receiver's name to m_takers; Send returns that text and empties it, so one Send does not colour
 * the next.
 */
#include "platform/cmdkit/KryCommand.h"
#include "support/Checks.h"

#include <gtest/gtest.h>

namespace {

class MovedNotification final : public KryNotification {
    KRY_DECLARE_CLASS(MovedNotification, KryNotification)
};

class Commands : public testing::Test {
protected:
    KryCallbackId Listen(KryCommand& iReceiver, KryCommand* iSender, const char* iClass) {
        return iReceiver.AddAnalyseNotificationCB(iSender, iClass, [this, &iReceiver](KryCommand*, KryNotification*) {
            m_takers += iReceiver.GetCommandName();
        });
    }

    /// The names of the commands that take the notification.
    KryUnicodeString Send(KryCommand& iSender, KryNotification&& iNotification) {
        iSender.SendNotification(iSender.GetFather(), &iNotification);
        return std::exchange(m_takers, {});
    }

    KryCommand m_root{nullptr, "root"};
    QoUnknownPtr<KryCommand> m_menu = qoMake<KryCommand>(&m_root, "menu");
    KryCommand m_button{m_menu.Get(), "button"};
    KryUnicodeString m_takers;
};

} // namespace

TEST_F(Commands, ANotificationClimbsToTheFirstFatherThatAsksForItsClassAndSender) {
    KryCommand label(m_menu.Get());
    Listen(m_root, nullptr, KryNotification::ClassName());
    const KryCallbackId id = Listen(*m_menu, &m_button, MovedNotification::ClassName());
    // The menu asks for one class from one sender, so a plain KryNotification or one from the
    // label passes it by. The root asks for the base class from anyone and so takes the derived
    // one too.
    EXPECT_EQ(Send(m_button, MovedNotification()), "menu");
    EXPECT_EQ(Send(m_button, KryNotification()), "root");
    EXPECT_EQ(Send(label, MovedNotification()), "root");

    m_menu->RemoveAnalyseNotificationCB(id);
    EXPECT_EQ(Send(m_button, MovedNotification()), "root");
    // Without the menu the button has no father, so the root is no longer reached although it
    // still listens.
    m_menu.Reset();
    EXPECT_EQ(Send(m_button, MovedNotification()), "");
}

TEST_F(Commands, CannotBecomeTheirOwnAncestor) {
    const ExpectedChecks checks{"ancestor != this"};
    m_root.SetFather(&m_button);
    EXPECT_EQ(m_root.GetFather(), nullptr);
}

TEST_F(Commands, DelayedDestructionAlsoTakesThoseDoomedMeanwhile) {
    struct Owner final : KryCommand {
        // Runs during RunDelayedDestructions and dooms the menu there; the same run has to take it
        // as well.
        ~Owner() override { owned.Detach()->RequestDelayedDestruction(); }
        QoUnknownPtr<KryCommand> owned;
    };
    auto owner = qoMake<Owner>();
    owner->owned = std::move(m_menu);
    owner.Detach()->RequestDelayedDestruction();
    EXPECT_NE(m_button.GetFather(), nullptr);
    KryCommand::RunDelayedDestructions();
    EXPECT_EQ(m_button.GetFather(), nullptr);
}
