/*
 * Turns a configuration of one of three kinds into a multipipe scenario. Configure does the work
 * in a fixed order, because each step feeds later ones: devices, model, flavour, render target,
 * toggles, session server, modes and at last the behaviours. The flavour is worked out from the
 * devices and the model, and then decides which toggles, session and behaviours are called for.
 * The configuration is the state that the steps share: CreateSUIToggles may change the flavour it
 * holds, and the steps after it see the change because they read the parameters again.
 */
#include "scenarios/factories/QoSUIScenarioMultipipeFactory.h"

#include "avatars/QoAvatarSessionSpecs.h"
#include "configuration/QoSUIBasicHmdScenarioConfiguration.h"
#include "configuration/QoSUICaveScenarioConfiguration.h"
#include "configuration/QoSUIHmdScenarioConfiguration.h"
#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIErrorHandler.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "navigation/QoSUIICInitToggle.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/syskit/KryError.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/QoSUIRenderTargetBundleFactory.h"
#include "rendering/environment/QoSUI3DAmbianceToggle.h"
#include "rendering/toggles/QoSUIModelScaleToggle.h"
#include "scenarios/QoSUIDeviceOpening.h"
#include "scenarios/factories/QoSUIMultipipeBehaviourComposer.h"
#include "scenarios/multipipe/QoHeadsetLookup.h"
#include "scenarios/multipipe/QoSUIScenarioMultipipe.h"

#include <algorithm>
#include <vector>

namespace {

using Configuration = QoUnknownPtr<QoSUIScenarioConfiguration>;
using Context = QoUnknownPtr<QoSUIInteractionContext>;

/// @param iConf of one of the three kinds that the factory accepts
QoSUIScenarioMultipipeParams qoMultipipeScenarioParams(const Configuration& iConf) {
    if (const auto cave = qoCast<QoSUICaveScenarioConfiguration>(iConf))
        return cave->MultipipeScenarioParams();
    if (const auto hmd = qoCast<QoSUIHmdScenarioConfiguration>(iConf))
        return hmd->MultipipeScenarioParams();
    if (const auto basicHmd = qoCast<QoSUIBasicHmdScenarioConfiguration>(iConf))
        return basicHmd->MultipipeScenarioParams();
    // Create lets in only the three kinds above, so a factory does not get here. A caller that
    // does gets default parameters, not a failure that it could test for.
    QO_REPORT("Configuration error");
    return {};
}

/// No value, with the errors recorded for the user, unless every device opens.
QoOpt<QoDeviceHandles> qoCreateDevicesFromConfiguration(const Configuration& iConf) {
    QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance();
    // Reading and opening both need the handler, so without one no device is opened and Configure
    // fails.
    if (!QO_CHECK(pErrorHandler))
        return {};
    QoDeviceHandleConfigurations configurations;
    // The mark separates faults that were recorded earlier from those of this reading. Without it,
    // an old fault would keep the general error below from being recorded.
    const QoSUIErrorHandler::Mark beforeReading = pErrorHandler->MarkErrors();
    if (FAILED(qoReadDeviceConfigurations(*iConf, *pErrorHandler, configurations))) {
        // A file that could not be read has been named with its reason; the devices' section is not at fault. A
        // warning of the reading (a file read unchecked, or in the earlier format) does not say why it failed, nor
        // does what another thread recorded meanwhile, such as a refused mesh.
        if (!pErrorHandler->RecordedAFaultSince(beforeReading))
            pErrorHandler->RecordError(QoSUIErrorKey::kXml, KryErrorType::Critical, 0, 0);
        return {};
    }
    QoDeviceHandles devices;
    if (!qoOpenDevices(*iConf, configurations, *pErrorHandler, devices))
        return {};
    // Success does not mean that there is a headset among the devices. Configure looks for one
    // itself and goes on without it, which can end in the flavour QO_MP_NO_HMD.
    return devices;
}

// A configuration that fails may hand back what it built until then. These three discard it.

QoUnknownPtr<QoSUIDeviceMappings> qoCreateDeviceMappingsFromConfiguration(const Configuration& iConf,
                                                                          const QoDeviceHandles& iDevices) {
    QoUnknownPtr<QoSUIDeviceMappings> mappings;
    // A failure gives null and does not stop Configure: the scenario and the composer's parts then
    // simply get the null.
    if (!QO_CHECK(SUCCEEDED(iConf->ConstructDeviceMappings(mappings, iDevices))))
        return {};
    return mappings;
}

QoSUIInteractionModes qoCreateInteractionsFromConfiguration(const Configuration& iConf, const Context& iIC) {
    QoSUIInteractionModes interactionModes;
    // After a failure the caller gets the same value that interactionModes starts with. It cannot
    // tell this from a configuration without interactions, and goes on in both cases.
    if (!QO_CHECK(SUCCEEDED(iConf->ConstructInteractions(iIC.Get(), interactionModes))))
        return {};
    return interactionModes;
}

QoSUINavigationModes qoCreateNavigationModesFromConfiguration(const Configuration& iConf, const Context& iIC) {
    QoSUINavigationModes navModes;
    if (!QO_CHECK(SUCCEEDED(iConf->ConstructNavigation(iIC.Get(), navModes))))
        return {};
    return navModes;
}

} // namespace

QoUnknownPtr<QoSUIScenarioMultipipe> qoBuildMultipipeScenario(const QoUnknownPtr<KryVuzViewer>& iViewer,
                                                              const Configuration& iConfiguration) {
    const auto factory = QoSUIScenarioMultipipeFactory::Create(iViewer, iConfiguration);
    // A refused viewer or configuration and a failed composition all come out as null. The factory
    // serves this one build and is then dropped.
    return QO_CHECK(factory.Get()) ? factory->Build() : nullptr;
}

QoUnknownPtr<QoSUIScenarioMultipipeFactory> QoSUIScenarioMultipipeFactory::Create(QoUnknownPtr<KryVuzViewer> iViewer,
                                                                                  Configuration iConfiguration) {
    if (!QO_CHECK(iViewer.Get()))
        return {};
    const auto cave = qoCast<QoSUICaveScenarioConfiguration>(iConfiguration);
    const auto hmd = qoCast<QoSUIHmdScenarioConfiguration>(iConfiguration);
    const auto basicHmd = qoCast<QoSUIBasicHmdScenarioConfiguration>(iConfiguration);
    // One successful cast is enough. The results are not kept, since the later steps cast the
    // configuration again for themselves.
    if (!QO_CHECK(cave.Get() || hmd.Get() || basicHmd.Get()))
        return {};
    return qoAdopt(new QoSUIScenarioMultipipeFactory(std::move(iViewer), std::move(iConfiguration)));
}

QoSUIScenarioMultipipeFactory::QoSUIScenarioMultipipeFactory(QoUnknownPtr<KryVuzViewer> iViewer,
                                                             Configuration iConfiguration)
    : m_viewer(std::move(iViewer)), m_configuration(std::move(iConfiguration)) {}

QoUnknownPtr<QoSUIScenarioMultipipe> QoSUIScenarioMultipipeFactory::Build() const {
    QoUnknownPtr<QoSUIScenarioMultipipe> scenario = QoSUIScenarioMultipipe::Create();
    // Configure may have set some parts before it failed. Returning null drops the half-composed
    // scenario here, whereas a direct caller of Configure still holds it.
    if (!QO_CHECK(Configure(scenario)))
        return {};
    return scenario;
}

bool QoSUIScenarioMultipipeFactory::Configure(const QoUnknownPtr<QoSUIScenarioMultipipe>& iScenario) const {
    if (!QO_CHECK(iScenario.Get()))
        return false;
    // Comes before the first step that can record an error. A missing handler is passed over here,
    // but the device step that follows fails without one.
    if (QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance())
        pErrorHandler->BeginBuild();

    const QoOpt<QoDeviceHandles> devices = qoCreateDevicesFromConfiguration(m_configuration);
    if (!devices)
        return false;
    iScenario->Devices(*devices);
    iScenario->DeviceMappings(qoCreateDeviceMappingsFromConfiguration(m_configuration, *devices));

    const Context ic = CreateSUIModel();
    if (!QO_CHECK(ic.Get()))
        return false;
    // Having no headset is allowed, but one that is found must get its screens configured. This
    // has to come before qoMultipipeFlavor, which reads the stereo option of the head's screen to
    // tell a see-through headset from an opaque one.
    const QoUnknownPtr<QoDeviceHandle> hmd = qoFindHMDDevice(*devices);
    if (hmd && !QO_CHECK(QoSUIModelHelpers::qoConfigureSUIScreensForHMD(ic, hmd)))
        return false;
    iScenario->InteractionContext(ic);

    // A headset whose tracking system is not listed ends the composition here, before a render
    // target is made for it.
    const auto flavor = qoMultipipeFlavor(qoMultipipeScenarioParams(m_configuration).mode, ic, *devices);
    if (!QO_CHECK(flavor != QO_MP_UNKNOWN))
        return false;
    const QoUnknownPtr<QoSUIRenderTargetBundle> renderBundle = CreateRenderBundle(ic);
    if (!QO_CHECK(renderBundle.Get()))
        return false;
    iScenario->RenderTarget(renderBundle);
    // The toggles have to come before the session server and the behaviours. If the ambiance
    // cannot be made, a headset configuration goes back to its standard flavour, and both later
    // steps must read the parameters after that.
    iScenario->Toggles(CreateSUIToggles(flavor, ic, renderBundle));
    // Null both when no session is called for and when the server cannot be made. Neither stops
    // the composition.
    if (QoUnknownPtr<QoSessionServer> sessionServer = CreateSessionServer(flavor))
        iScenario->SessionServer(std::move(sessionServer));

    iScenario->InteractionModes(qoCreateInteractionsFromConfiguration(m_configuration, ic));
    iScenario->NavigationModes(qoCreateNavigationModesFromConfiguration(m_configuration, ic));
    // The scenario is handed over while it still lacks its behaviours and its navigationNext
    // setting, so what the composer makes can rely only on the parts set above while it is being
    // made.
    auto [behaviours, externalBehaviours] = CreateBehaviours(flavor, ic, renderBundle, *devices, iScenario);
    iScenario->Behaviours(std::move(behaviours));
    iScenario->AddExternalBehaviours(externalBehaviours);
    iScenario->NavigationNext(qoMultipipeScenarioParams(m_configuration).navigationNext);
    return true;
}

Context QoSUIScenarioMultipipeFactory::CreateSUIModel() const {
    Context ic;
    if (!QO_CHECK(SUCCEEDED(m_configuration->ConstructSUIScenario(ic, "CAVE"))))
        return {};
    // A construction may report success and still leave no context, which the lines below would
    // dereference.
    if (!QO_CHECK(ic.Get()))
        return {};

    // Read after the construction, so that a value which the construction changes is picked up.
    const QoSUIScenarioMultipipeParams params = qoMultipipeScenarioParams(m_configuration);
    ic->GroundAxis(params.groundAxis);
    ic->GroundHeight(params.groundHeight);
    // Only the manual mode replaces the scale; in any other, the context keeps the one it was
    // constructed with. CreateSUIToggles looks at the result: with a manual scale of 0.5 and no
    // ambiance called for, it adds a model scale toggle.
    if (params.scaleMode == QoISUIScenarioMultipipe::ScaleMode::Manual)
        ic->ModelScale(params.modelScale);
    ic->InteractionContextScale(params.interactionContextScale);
    return ic;
}

QoUnknownPtr<QoSUIRenderTargetBundle> QoSUIScenarioMultipipeFactory::CreateRenderBundle(const Context& iIC) const {
    const auto factory = QoSUIRenderTargetBundleFactory::Create(m_viewer.Get(), iIC);
    if (!QO_CHECK(factory.Get()))
        return {};

    const QoSUIScenarioMultipipeParams params = qoMultipipeScenarioParams(m_configuration);
    // The factory takes all settings before Build, which comes last. A null from Build makes
    // Configure fail.
    factory->GroundLock(params.groundLock);
    factory->MasterRendering(params.masterRendering);
    factory->MirrorWindow(params.mirrorWindow);
    factory->Highlight(params.highlight);
    factory->Prehighlight(params.prehighlight);
    factory->AsynchronousRendering(params.asynchronousRendering);
    factory->OpenXR(params.openXR);
    return factory->Build();
}

QoSUIBehaviours
QoSUIScenarioMultipipeFactory::CreateSUIToggles(QoSUIScenarioMultipipeFlavor iFlavor, const Context& iIC,
                                                const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle) const {
    QoSUIBehaviours toggles;
    QoSUIScenarioMultipipeParams params = qoMultipipeScenarioParams(m_configuration);
    // The ambiance and the model scale toggle exclude each other. When this condition holds, a
    // scale of 0.5 gets no toggle of its own, even if the ambiance cannot be made.
    if (qoMultipipeFlavorFeatures(iFlavor).ambiance && params.selectExamine) {
        if (const auto ambianceToggle = QoSUI3DAmbianceToggle::Create(iRenderBundle, iIC)) {
            toggles.emplace_back(ambianceToggle);
        } else if (const auto hmd = qoCast<QoSUIHmdScenarioConfiguration>(m_configuration)) {
            // There is nothing to examine the model in, now or in a later composition.
            hmd->ScenarioFlavor(QoSUIHmdScenarioConfiguration::Flavor::Standard);
            // The new flavour may change the parameters, and icInitMode is still to be read from
            // them below. Without this line the toggle would be made from the values of the
            // flavour just given up.
            params = qoMultipipeScenarioParams(m_configuration);
        }
    } else if (iIC->ModelScale() != 1.0) {
        // The comparison with 1.0 is exact, so a scale of 0.999 gets a toggle just as 0.5 does.
        const auto modelScaleToggle = QoSUIModelScaleToggle::Create(iRenderBundle, iIC);
        if (!QO_CHECK(modelScaleToggle.Get()))
            return {};
        toggles.emplace_back(modelScaleToggle);
    }

    const auto icInitToggle = QoSUIICInitToggle::Create(iRenderBundle, iIC, params.icInitMode);
    // A failure here also drops the toggle that was added above. The scenario then has no toggles
    // at all, and Configure still goes on.
    if (!QO_CHECK(icInitToggle.Get()))
        return {};
    toggles.emplace_back(icInitToggle);
    return toggles;
}

QoUnknownPtr<QoSessionServer>
QoSUIScenarioMultipipeFactory::CreateSessionServer(QoSUIScenarioMultipipeFlavor iFlavor) const {
    const QoSUIScenarioMultipipeParams params = qoMultipipeScenarioParams(m_configuration);
    // The flavour must allow it and the configuration must ask for it. Only QO_MP_HMD has the
    // collaboration feature, so a cave gets no server even if its configuration asks for one.
    if (!qoMultipipeFlavorFeatures(iFlavor).collaboration || !params.vrCollaboration)
        return {};
    QoUnknownPtr<QoSessionServer> server = QoSessionServer::Create();
    if (server)
        server->SessionSpecs(params.selectExamine ? qoAvatarTurntableSessionSpecs() : qoAvatarSessionSpecs());
    return server;
}

std::pair<QoSUIBehaviours, QoSUIExternalBehaviours>
QoSUIScenarioMultipipeFactory::CreateBehaviours(QoSUIScenarioMultipipeFlavor iFlavor, const Context& iIC,
                                                const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle,
                                                const QoDeviceHandles& iDevices,
                                                const QoISUIScenario_var& iScenario) const {
    QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance();
    // Without a handler an empty mark fills the place. It is not used, because errors are
    // forgotten only when there is a handler.
    const QoSUIErrorHandler::Mark beforeReading =
        pErrorHandler ? pErrorHandler->MarkErrors() : QoSUIErrorHandler::Mark{};
    // The behaviours get mappings and modes of their own, not those that the scenario shows to the host.
    const QoSUIMultipipeBehaviourComposer::Parts parts{
        .features = qoMultipipeFlavorFeatures(iFlavor),
        .params = qoMultipipeScenarioParams(m_configuration),
        .viewer = m_viewer.Get(),
        .scenario = iScenario,
        .ic = iIC,
        .bundle = iRenderBundle,
        .devices = iDevices,
        .mappings = qoCreateDeviceMappingsFromConfiguration(m_configuration, iDevices),
        .navigationModes = qoCreateNavigationModesFromConfiguration(m_configuration, iIC),
        .interactions = qoCreateInteractionsFromConfiguration(m_configuration, iIC),
    };
    // Reading the same sections again finds the same faults, which are recorded already.
    if (pErrorHandler)
        pErrorHandler->ForgetErrorsAfter(beforeReading);
    // The errors are forgotten before this call, so that those recorded while the behaviours are
    // made are kept. The composer holds only a reference to the parts, so they must outlive the
    // call, as this local does.
    return QoSUIMultipipeBehaviourComposer::Compose(parts);
}
