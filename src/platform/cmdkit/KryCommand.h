#pragma once

#include "platform/cmdkit/KryNotification.h"
#include "platform/syskit/KryUnicodeString.h"
#include "platform/uitools/KryCallbackSource.h"

/// How a command shares the user's attention with others.
enum class KryCommandMode { Undefined = 3 };

/// A node of the command tree, up which notifications travel.
class KryCommand : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryCommand, KryBaseUnknown)

public:
    using NotificationCallback = std::function<void(KryCommand* iSender, KryNotification* iNotification)>;

    explicit KryCommand(KryCommand* iFather = nullptr, KryUnicodeString iName = {});

    const KryUnicodeString& GetCommandName() const { return m_commandName; }

    /// Null when there is none, or no longer: a command holds its father weakly.
    KryCommand* GetFather() const { return m_father.Get(); }
    /// A father that is this command or lies below it is refused with a failed check.
    void SetFather(KryCommand* iFather);

    /// Offers the notification to `iReceiver`, then to its fathers, until one of them has a callback for it.
    void SendNotification(KryCommand* iReceiver, KryNotification* iNotification);

    /// Has this command call back on the notifications of a class, or of its subclasses, that reach it.
    /// @param iSender the only sender that counts; null for any
    /// @param iNotificationClass a literal, as `ClassName()` gives
    KryCallbackId AddAnalyseNotificationCB(KryCommand* iSender, const char* iNotificationClass,
                                           NotificationCallback iCallback);
    void RemoveAnalyseNotificationCB(KryCallbackId iId);

    /// Takes over one of the caller's references and drops it after the frame, when none of this command's
    /// operations can be on the stack.
    void RequestDelayedDestruction();
    /// Drops those references. It runs after every frame and at exit.
    static void RunDelayedDestructions();

private:
    struct Analysis {
        KryCallbackId id;
        bool acceptsAnySender;
        QoWeakPtr<KryCommand> sender;
        const char* notificationClass;
        std::shared_ptr<const NotificationCallback> callback;
    };

    /// Answers whether any callback took the notification.
    bool Analyse(KryCommand& iSender, KryNotification& iNotification);

    QoWeakPtr<KryCommand> m_father;
    KryUnicodeString m_commandName;
    KryReentrantList<Analysis> m_analyses;
    KryCallbackId m_lastAnalysisId = kNoCallback;
};
