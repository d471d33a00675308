/*
 * Passes notifications up a tree of commands, from a receiver through its fathers, until one with
 * a matching callback takes them. Fathers and expected senders are held weakly, so the tree keeps
 * no command alive. Doomed commands wait in a queue that owns one reference per entry, until the
 * queue is drained.
 */
#include "platform/cmdkit/KryCommand.h"

#include <cstdlib>
#include <deque>

namespace {

using Commands = std::deque<QoUnknownPtr<KryCommand>>;

Commands& DoomedCommands() {
    // Never destroyed, and emptied by the exit handler instead: a dying command may doom others.
    static Commands& commands = *[] {
        // Registered once, on the first use of the queue.
        std::atexit(&KryCommand::RunDelayedDestructions);
        return new Commands;
    }();
    return commands;
}

} // namespace

KryCommand::KryCommand(KryCommand* iFather, KryUnicodeString iName)
    : m_father(iFather), m_commandName(std::move(iName)) {}

void KryCommand::SetFather(KryCommand* iFather) {
    // The walk starts at the new father itself, so it also catches a command made its own father.
    // A loop in the tree could keep SendNotification climbing forever. A null father skips the
    // walk and detaches the command.
    for (const KryCommand* ancestor = iFather; ancestor; ancestor = ancestor->GetFather()) {
        if (!QO_CHECK(ancestor != this))
            return;
    }
    m_father = iFather;
}

void KryCommand::SendNotification(KryCommand* iReceiver, KryNotification* iNotification) {
    if (!iNotification)
        return;
    // A callback may well release the sender, and with it the notification.
    const QoUnknownPtr<KryCommand> sender = qoRetain(this);
    const QoUnknownPtr<KryNotification> notification = qoRetain(iNotification);
    // Each receiver is held while its callbacks run, and the climb ends at a command without a
    // living father.
    QoUnknownPtr<KryCommand> receiver = qoRetain(iReceiver);
    while (receiver && !receiver->Analyse(*sender, *notification))
        receiver = receiver->m_father.Lock();
}

KryCallbackId KryCommand::AddAnalyseNotificationCB(KryCommand* iSender, const char* iNotificationClass,
                                                   NotificationCallback iCallback) {
    if (!iNotificationClass || !iCallback)
        return kNoCallback;
    // Whether any sender will do is stored apart, because a weak pointer to a dead sender also
    // reads as null. Without the flag, an entry for a dead sender could not be told from one for
    // all senders.
    m_analyses.Append({++m_lastAnalysisId, iSender == nullptr, iSender, iNotificationClass,
                       std::make_shared<const NotificationCallback>(std::move(iCallback))});
    return m_lastAnalysisId;
}

void KryCommand::RemoveAnalyseNotificationCB(KryCallbackId iId) {
    m_analyses.RemoveFirst([iId](const Analysis& iAnalysis) { return iAnalysis.id == iId; });
}

bool KryCommand::Analyse(KryCommand& iSender, KryNotification& iNotification) {
    bool isTaken = false;
    m_analyses.ForEach(
        [&](const Analysis& iAnalysis) {
            return (iAnalysis.acceptsAnySender || iAnalysis.sender.Get() == &iSender) &&
                   iNotification.IsAKindOf(iAnalysis.notificationClass);
        },
        [&](const Analysis& iAnalysis) {
            isTaken = true;
            (*iAnalysis.callback)(&iSender, &iNotification);
        });
    return isTaken;
}

void KryCommand::RequestDelayedDestruction() {
    DoomedCommands().push_back(qoAdopt(this));
}

void KryCommand::RunDelayedDestructions() {
    Commands& commands = DoomedCommands();
    while (!commands.empty()) {
        // The entry leaves the queue before its reference is dropped at the end of the pass. A
        // destructor that dooms another command can therefore append to the queue, and the loop
        // picks that one up too.
        const QoUnknownPtr<KryCommand> command = std::move(commands.front());
        commands.pop_front();
    }
}
