/*
 * Subscribes to the update event of one entity, chosen by the attach mode, and puts that entity's
 * matrix on the rep at each event. Create registers the callback right after construction. The
 * head and hand callbacks share PoseOn, which takes the virtual global matrix, while the
 * interaction context gives its own matrix.
 */
#include "rendering/representations/QoSUIRepHandler.h"

#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/ifacekit/entities/QoSUIEvents.h"

QoUnknownPtr<QoSUIRepHandler> QoSUIRepHandler::Create(const QoRepAttachModeData& iAttachMode, KryRep* ipRep) {
    if (!QO_CHECK(ipRep))
        return {};
    auto handler = qoAdopt(new QoSUIRepHandler(iAttachMode, ipRep));
    handler->RegisterCallback();
    return handler;
}

QoSUIRepHandler::QoSUIRepHandler(QoRepAttachModeData iAttachMode, KryRep* ipRep)
    : m_repWR(ipRep), m_attachMode(std::move(iAttachMode)) {
    QO_ASSERT(ipRep);
}

QoSUIRepHandler::~QoSUIRepHandler() = default;

void QoSUIRepHandler::RegisterCallback() {
    const QoISUIInteractionContext_var& context = m_attachMode.interactionContext;
    // Without a context the handler still exists, but it follows nothing and never moves the rep.
    if (!context)
        return;
    if (m_attachMode.mode == QoRepAttachMode::InteractionContext) {
        Follow(context.Get(), &QoSUIRepHandler::OnInteractionContextEvent);
        return;
    }

    // The first user is looked up here once, so one who appears later is not followed.
    const QoISUIUser_var user = context->GetUser(0);
    if (!user)
        return;
    if (m_attachMode.mode == QoRepAttachMode::LeftHand)
        Follow(user->GetLeftHand().Get(), &QoSUIRepHandler::OnLeftHandEvent);
    else if (m_attachMode.mode == QoRepAttachMode::RightHand)
        Follow(user->GetRightHand().Get(), &QoSUIRepHandler::OnRightHandEvent);
    else if (m_attachMode.mode == QoRepAttachMode::Head)
        Follow(user->GetHead().Get(), &QoSUIRepHandler::OnHeadEvent);
}

void QoSUIRepHandler::Follow(QoISUIEntity* iEntity, Callback iCallback) {
    m_callback = KryBexSubscription(iEntity, QoSUIEvents::SUIEntityUpdated(), qoMethodHandler(this, iCallback));
}

void QoSUIRepHandler::OnHeadEvent(KryBaseUnknown* iSender, KryBexEventArgs*) {
    PoseOn(iSender);
}

void QoSUIRepHandler::OnLeftHandEvent(KryBaseUnknown* iSender, KryBexEventArgs*) {
    PoseOn(iSender);
}

void QoSUIRepHandler::OnRightHandEvent(KryBaseUnknown* iSender, KryBexEventArgs*) {
    PoseOn(iSender);
}

void QoSUIRepHandler::OnInteractionContextEvent(KryBaseUnknown* iSender, KryBexEventArgs*) {
    // The weak reference is resolved anew at each event, because the rep may have gone since the
    // last one.
    if (const QoISUIInteractionContext_var context = iSender)
        Qo3DRepHelpers::qoPose(m_repWR.As<Kry3DBagRep>(), context->GetMatrix());
}

void QoSUIRepHandler::PoseOn(const QoISUIPositionedElement_var& iElement) const {
    // A sender that is no positioned element leaves the rep where it was.
    if (iElement)
        Qo3DRepHelpers::qoPose(m_repWR.As<Kry3DBagRep>(), iElement->GetVirtualGlobalMatrix());
}
