#include "rendering/stereo/updaters/QoStereoUpdater.h"

#include "core/entities/QoSUIHead.h"
#include "core/entities/QoSUIScreen.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/QoVPAlgoRepository.h"
#include "rendering/stereo/projection/QoVPMatrixAlgoImpl.h"
#include "rendering/stereo/projection/QoVPUpdateAlgo.h"
#include "rendering/stereo/projection/QoVPUpdateContext.h"
#include "rendering/stereo/updaters/QoStereoscopyHelpers.h"

QoStereoUpdater::QoStereoUpdater() = default;

QoStereoUpdater::~QoStereoUpdater() = default;

void QoStereoUpdater::Update() {
    for (const QoUnknownPtr<QoVPUpdateContext>& context : m_updateContexts)
        context->Update();
    for (const auto& [viewpoint, algo] : m_viewpoints)
        algo->Update(viewpoint.Get());
}

QoUnknownPtr<QoVPSensor> QoStereoUpdater::EyeOnHead(const QoUnknownPtr<QoSUIHead>& iHead, QoStereoSide iSide,
                                                    const QoDeviceComponent& iEyeTracker) {
    const KryMathTransformation headFromEye = QoStereoscopyHelpers::GetEyeOffset(iHead, iSide);
    if (iEyeTracker)
        return QoVPTrackedSensor::Create(iEyeTracker.device->DeviceSensorsRT(), iEyeTracker.id, headFromEye);
    return QoVPStillSensor::Create(iHead->GetPhysicalLocalMatrix() * headFromEye);
}

QoUnknownPtr<QoVPScreenSensor> QoStereoUpdater::ScreenInRoom(const QoSUIScreen& iScreen) {
    return QoVPStillScreenSensor::Create(iScreen.GetPhysicalLocalMatrix(),
                                         QoStereoscopyHelpers::GetScreenProperties(&iScreen));
}

std::shared_ptr<QoVPAlgoContext> QoStereoUpdater::AddContext(QoUnknownPtr<QoSUIInteractionContext> iIC) {
    const QoUnknownPtr<QoVPUpdateContext> context = QoVPUpdateContext::Create(std::move(iIC));
    if (!context)
        return {};
    m_updateContexts.push_back(context);
    return context->GetAlgoContext();
}

void QoStereoUpdater::AddRole(const QoVRDisplay& iDisplay, QoStereoSide iRole,
                              const QoUnknownPtr<QoVPSensor>& eyeSensor,
                              const QoUnknownPtr<QoVPScreenSensor>& screenSensor,
                              const std::shared_ptr<QoVPAlgoContext>& iContext) {
    if (!QO_CHECK(eyeSensor.Get()) || !QO_CHECK(screenSensor.Get()))
        return;
    const std::shared_ptr<QoVPUpdateAlgo> algo = QoVPUpdateAlgo::Create(eyeSensor, screenSensor, iContext);
    if (!QO_CHECK(algo.get()) || !iDisplay)
        return;

    m_viewpoints.push_back({QoStereoscopyHelpers::GetRoleViewpoint(iDisplay.Viewpoint().Get(), iRole), algo});
    if (Kry3DViewpoint* const second = iDisplay.SecondViewpoint().Get())
        m_viewpoints.push_back({QoStereoscopyHelpers::GetRoleViewpoint(second, iRole), algo});

    m_matrixAlgos.push_back(QoVPMatrixAlgoImpl::Create(algo));
    QoVPAlgoRepository::Instance()->RegisterMatrixAlgo(iDisplay.GraphicWindow()->GetLetter(),
                                                       static_cast<QoVPRole>(iRole), m_matrixAlgos.back());
}

void QoStereoUpdater::Unregister(const QoVRDisplay& iDisplay) {
    if (iDisplay)
        QoVPAlgoRepository::Instance()->UnregisterAll(iDisplay.GraphicWindow()->GetLetter());
}

void QoStereoUpdater::ClearRoles() {
    m_matrixAlgos.clear();
    m_viewpoints.clear();
    m_updateContexts.clear();
}
