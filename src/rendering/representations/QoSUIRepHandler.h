#pragma once

#include "core/Export.h"
#include "platform/ifacekit/QoRepAttachModeData.h"
#include "platform/scenekit/KryRepWeakRef.h"
#include "platform/uitools/KryBexSubscription.h"

/// Keeps a bag rep posed on a hand, the head or the interaction context, for as long as its owner holds the handler.
///
/// It follows the entity that it finds when it is created, and moves the rep at that entity's next update. Once the rep
/// is destroyed, or if it is no bag, updates are ignored.
class PELORN_EXPORT QoSUIRepHandler final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUIRepHandler, KryBaseUnknown)

public:
    static QoUnknownPtr<QoSUIRepHandler> Create(const QoRepAttachModeData& iAttachMode, KryRep* ipRep);
    ~QoSUIRepHandler() override;

private:
    using Callback = void (QoSUIRepHandler::*)(KryBaseUnknown*, KryBexEventArgs*);

    QoSUIRepHandler(QoRepAttachModeData iAttachMode, KryRep* ipRep);

    void RegisterCallback();
    void Follow(QoISUIEntity* iEntity, Callback iCallback);

    void OnHeadEvent(KryBaseUnknown* iSender, KryBexEventArgs* iArgs);
    void OnLeftHandEvent(KryBaseUnknown* iSender, KryBexEventArgs* iArgs);
    void OnRightHandEvent(KryBaseUnknown* iSender, KryBexEventArgs* iArgs);
    void OnInteractionContextEvent(KryBaseUnknown* iSender, KryBexEventArgs* iArgs);
    void PoseOn(const QoISUIPositionedElement_var& iElement) const;

    KryRepWeakRef m_repWR;
    QoRepAttachModeData m_attachMode;
    KryBexSubscription m_callback;
};
