/*
 * Builds a small headset set-up from stored switches, with no configuration file. The Construct
 * methods turn these switches into the device, the headset model, navigation modes, input mappings
 * and interactions. Navigation and mappings test the same flags, and so do mappings and
 * interactions for the selection: a switch must be honoured on both sides, or a mode would exist
 * without its input. Rendering choices leave through MultipipeScenarioParams instead.
 */
#include "configuration/QoSUIBasicHmdScenarioConfiguration.h"

#include "configuration/QoSUISettings.h"
#include "configuration/presets/QoSUIPresetDevices.h"
#include "configuration/presets/QoSUIPresetInputs.h"
#include "configuration/presets/QoSUIPresetModels.h"
#include "configuration/presets/QoSUIPresetNavigation.h"
#include "core/QoISUIConfigurationTie.h"
#include "core/QoSUIDeviceMappings.h"
#include "platform/devcore/QoDeviceFamily.h"

using namespace QoSUIPresets;

QO_BIND_TIE(QoISUIConfiguration, QoSUIBasicHmdScenarioConfiguration);

namespace {

constexpr double kNavigationSpeed = 1.0;

constexpr NavigationRow kFlyRows[] = {kHandMoveBF, kHandMoveLR};
// Walking is flying with one more row, kKeepHeight; the two hand moves are the same.
constexpr NavigationRow kWalkRows[] = {kHandMoveBF, kHandMoveLR, kKeepHeight};

} // namespace

QoUnknownPtr<QoSUIBasicHmdScenarioConfiguration> QoSUIBasicHmdScenarioConfiguration::Create() {
    return qoAdopt(new QoSUIBasicHmdScenarioConfiguration);
}

void QoSUIBasicHmdScenarioConfiguration::Scale(double iScale) {
    // NaN fails this comparison too, and is refused like 0 or a negative value. The earlier scale
    // then stays.
    if (QO_CHECK(iScale>0.))
        m_modelScale = iScale;
    else
        qoRecordRefusedSetting("Scale", iScale, "a model scale above 0");
}

QoSUIScenarioMultipipeParams QoSUIBasicHmdScenarioConfiguration::MultipipeScenarioParams() const {
    QoSUIScenarioMultipipeParams params;
    params.mode = QoISUIScenarioMultipipe::Mode::Hmd;
    params.avatar = m_avatar;
    // Tied to the avatar: hiding the avatar also turns off the rendering of the navigation modes'
    // models.
    params.renderModelNavigationModes = m_avatar;
    params.avatarOverlays = false;
    params.icInitMode = QoISUIScenarioMultipipe::ICInitializationMode::GroundHeight;
    params.modelScale = m_modelScale;
    params.highlight = m_highlight;
    params.prehighlight = m_prehighlight;
    params.masterRendering = m_masterRendering;
    params.mirrorWindow = m_mirrorWindow;
    params.asynchronousRendering = false;
    return params;
}

HRESULT QoSUIBasicHmdScenarioConfiguration::SpecifyScenario(QoSUIScenario* /*ipScenario*/) const {
    QO_REPORT("Illegal call");
    return E_FAIL;
}

HRESULT
QoSUIBasicHmdScenarioConfiguration::ConstructInputDeviceConfigurations(QoDeviceHandleConfigurations& ioConfigurations,
                                                                       QoMessageLog& /*oLog*/) const {
    return AppendHeadset(ioConfigurations, QoDeviceFamily::OPENVRDEVICE, BasicHeadsetDefinition());
}

HRESULT QoSUIBasicHmdScenarioConfiguration::ConstructSUIScenario(QoUnknownPtr<QoSUIInteractionContext>& oContext,
                                                                 const KryUnicodeString& /*iScenarioType*/) const {
    oContext = CreateHeadsetModel();
    return S_OK;
}

HRESULT QoSUIBasicHmdScenarioConfiguration::ConstructNavigation(QoSUIInteractionContext* ipContext,
                                                                QoSUINavigationModes& ioModes) const {
    if (m_fly)
        AddNavigationMode(ioModes, {"Fly", kFlyRows}, true, ipContext, kNavigationSpeed);
    if (m_walk)
        AddNavigationMode(ioModes, {"Walk", kWalkRows}, !m_fly, ipContext, kNavigationSpeed);
    // The flag after the rows marks the mode to start in, and at most one mode gets it. With Walk
    // and Teleport on and Fly off, Walk gets true and Teleport false; Teleport gets true only when
    // it is alone. With all three off no mode is added, and the call still succeeds.
    if (m_teleport)
        AddNavigationMode(ioModes, {"Teleport", kTeleportRows}, !m_fly && !m_walk, ipContext, kNavigationSpeed);
    return S_OK;
}

HRESULT QoSUIBasicHmdScenarioConfiguration::ConstructDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings,
                                                                    const QoDeviceHandles& /*iDevices*/) const {
    oMappings = qoMake<QoSUIDeviceMappings>();
    MapHeadsetTrackers(oMappings);
    // Fly and Walk use the same hand moves, so the pad is mapped once even when both are on.
    if (m_fly || m_walk)
        MapPadToMoves(oMappings);
    if (m_teleport)
        MapPadToTeleport(oMappings);
    // Uses the same kSelection from which ConstructInteractions makes the interaction, so the two
    // must change together.
    if (m_selection)
        MapTrigger(oMappings, kSelection);
    return S_OK;
}

HRESULT QoSUIBasicHmdScenarioConfiguration::ConstructRenderingOptions(bool&, bool&, bool&, bool&, bool&, bool&, bool&,
                                                                      bool&, bool&) const {
    // The nine flags stay as the caller passed them.
    QO_REPORT("Illegal call");
    return S_OK;
}

HRESULT QoSUIBasicHmdScenarioConfiguration::ConstructInteractions(QoSUIInteractionContext* ipContext,
                                                                  QoSUIInteractionModes& ioInteractions) const {
    if (m_selection)
        ioInteractions.push_back(CreateInteraction(kSelection, ipContext));
    return S_OK;
}
