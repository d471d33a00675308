/*
 * Finds the scenario, interaction context, hand and poses that go with a widget's viewer. The
 * lookups build on one another: the manager gives the scenario, the scenario its context, the
 * context its user and the user the hand, and a null at one step is passed on as null. Nothing is
 * kept between calls, so a caller gets the set-up as it is at that moment.
 */
#include "widgets/QoWidgetSurroundings.h"

#include "core/QoSUIManager.h"
#include "core/QoSUIScenario.h"
#include "platform/ifacekit/QoIHMDServices.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/visbase/KryVuzViewer.h"

QoWeakPtr<KryVuzViewer> qoWeakViewer(KryVuzViewer* iViewer) {
    QO_ASSERT_AS(!iViewer || iViewer->GetImpl() == iViewer, "iT->GetImpl()==iT");
    return iViewer;
}

VisStylusDevice* qoStylusOf(const KryVuzViewer* iViewer) {
    return iViewer ? iViewer->GetStylusDevice() : nullptr;
}

QoISUIScenario_var qoFindScenarioWithInterface(const GUID& iIID) {
    const QoSUIManager* const manager = QoSUIManager::GetInstance();
    return manager ? manager->FindScenarioHolding({}, QoSUIUnheldOrder::FirstRegistered, &iIID) : nullptr;
}

QoISUIScenario_var qoGetMultipipeScenario(const KryVuzViewer* iViewer) {
    const QoSUIManager* const manager = QoSUIManager::GetInstance();
    return manager ? manager->FindScenarioHolding({.viewer = iViewer}, QoSUIUnheldOrder::FirstRegistered,
                                                  &QoISUIScenarioMultipipe::kIID)
                   : nullptr;
}

QoISUIInteractionContext_var qoGetMultipipeInteractionContext(const KryVuzViewer* iViewer) {
    const QoISUIScenario_var scenario = qoGetMultipipeScenario(iViewer);
    return scenario ? scenario->GetInteractionContext() : NULL_var;
}

QoISUIHand_var qoGetMultipipeLeftHand(const KryVuzViewer* iViewer) {
    const QoISUIInteractionContext_var context = qoGetMultipipeInteractionContext(iViewer);
    const QoISUIUser_var user = context ? context->GetUser(0) : NULL_var;
    return user ? user->GetLeftHand() : NULL_var;
}

KryMathTransformation qoControllerFromButton(const QoIDeviceHandle_var& iDevice, QoAtomicID iButton) {
    KryMathTransformation controllerFromButton;
    // A null device is ruled out before the services are fetched. The element, width and height
    // are demanded by the call and dropped.
    if (const QoIHMDServices* const services = iDevice ? QoIHMDServices::GetInstance() : nullptr) {
        QoISUIPositionedElement_var element;
        float width = 0.0F;
        float height = 0.0F;
        services->GetComponentPosition(iDevice.Get(), QoAtomicType::BUTTON, iButton, controllerFromButton, element,
                                       width, height);
    }
    return controllerFromButton;
}

HRESULT qoGetTrackedPoseInModel(const KryVuzViewer* iViewer, unsigned int iTracker,
                                KryMathTransformation& oSceneFromTracker) {
    const QoISUIScenario_var scenario = qoGetMultipipeScenario(iViewer);
    // Only the answer 1 counts as active; any other value is refused before the output is touched.
    if (!scenario || scenario->IsActive() != 1)
        return E_FAIL;
    const QoISUIInteractionContext_var context = scenario->GetInteractionContext();
    if (!context)
        return E_FAIL;

    // One success is enough, and a later device that fails does not take it back.
    HRESULT result = E_FAIL;
    for (unsigned int index = 0; index < scenario->GetDeviceCount(); ++index) {
        const QoIDeviceHandle_var device = scenario->GetDevice(index);
        KryMathTransformation roomFromTracker;
        if (device && SUCCEEDED(device->GetTrackerPose(iTracker, roomFromTracker))) {
            // The product reads from right to left: tracker to room, then room to scene. The loop
            // goes on after a hit, so if devices 0 and 2 both track it, the pose of device 2
            // stands. The local pose keeps a failed query away from the output.
            oSceneFromTracker = context->GetMatrix() * roomFromTracker;
            result = S_OK;
        }
    }
    return result;
}
