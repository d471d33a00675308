/*
 * Builds a set-up from a configuration file and lays a few settings of its own over it. One Create
 * takes a mode and a file name, the other a dictionary of settings. The Construct methods hand the
 * stored file name to one parser each, and the eye distance and navigation speed are applied
 * afterwards, to what the parser has produced. Scale, mode and rendering choices leave through
 * MultipipeScenarioParams, while SpecifyScenario sets up a wall scenario directly.
 */
#include "configuration/QoSUICaveScenarioConfiguration.h"

#include "configuration/QoSUIRenderingParams.h"
#include "configuration/QoSUISettings.h"
#include "configuration/parsers/QoSUIInputDevicesConfigurationParser.h"
#include "configuration/parsers/QoSUIInteractionConfigurationParser.h"
#include "configuration/parsers/QoSUIInteractionContextConfigurationParser.h"
#include "configuration/parsers/QoSUIMappingConfigurationParser.h"
#include "configuration/parsers/QoSUINavigationConfigurationParser.h"
#include "configuration/parsers/QoSUIRenderingOptionsConfigurationParser.h"
#include "core/QoISUIConfigurationTie.h"
#include "core/QoSUICaveScenarioKey.h"
#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIManager.h"
#include "core/QoSUIScenario.h"
#include "core/entities/QoSUICyclops.h"
#include "core/entities/QoSUIHead.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIUser.h"
#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWall.h"
#include "platform/syskit/KryFiles.h"

#include <algorithm>
#include <limits>

QO_BIND_TIE(QoISUIConfiguration, QoSUICaveScenarioConfiguration);

namespace {

QoUnknownPtr<QoSUIScenarioConfiguration> CreateFileConfiguration(const QoDictionary& iSettings) {
    return QoSUICaveScenarioConfiguration::Create(iSettings);
}

// Only the side effect of the initialiser matters: it registers CreateFileConfiguration with the
// manager during static initialisation. Nothing here reads the variable, hence maybe_unused.
[[maybe_unused]] const auto kReplacedCreator = QoSUIManager::SetFileConfigurationCreator(CreateFileConfiguration);

void SetTranslationSpeeds(const QoSUINavigationMode& iMode, double iSpeed) {
    for (const auto& [name, transform] : iMode.GetTransforms()) {
        // Transforms of other kinds keep the speed they have, since the setting is meant for
        // translation alone.
        if (qoCast<QoSUINavigationTranslate>(transform))
            transform->SetSpeed(iSpeed);
    }
}

} // namespace

QoUnknownPtr<QoSUICaveScenarioConfiguration> QoSUICaveScenarioConfiguration::Create(QoISUIScenarioMultipipe::Mode iMode,
                                                                                    const KryUnicodeString& iConfFile) {
    if (!QO_CHECK(!iConfFile.IsEmpty()))
        return {};
    // An unreadable file is recorded as a critical error if an error handler exists. With or
    // without one the caller gets null, so it must test the result.
    if (!QO_CHECK_AS(KryIsReadableFile(iConfFile), "qoSUIConfFile(iConfFile)")) {
        if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
            handler->RecordError(QoSUIErrorKey::kConfigurationFile, KryErrorType::Critical, 0, 1, iConfFile);
        return {};
    }
    return qoAdopt(new QoSUICaveScenarioConfiguration(iMode, iConfFile));
}

QoUnknownPtr<QoSUICaveScenarioConfiguration> QoSUICaveScenarioConfiguration::Create(const QoDictionary& iDictionary) {
    using namespace QoSUICaveScenarioKey;
    auto configuration = qoAdopt(new QoSUICaveScenarioConfiguration);
    // Through the setters, which tell a value out of range as the factory's options do.
    if (const QoOpt<int> pupillaryDistance = qoFindSetting<int>(iDictionary, IPD))
        configuration->PupillaryDistance(*pupillaryDistance, IPD);
    // A missing key skips the setter and leaves the default speed. The key is passed on as the
    // name, so that a message about the value can refer to the setting that the caller wrote.
    if (const QoOpt<double> speed = qoFindSetting<double>(iDictionary, SPEED))
        configuration->NavigationSpeed(*speed, SPEED);
    // Written straight to the field. ManualScale would switch the mode to manual as a side effect,
    // and would refuse the 0 that goes with automatic scaling.
    qoReadSetting<double>(iDictionary, SCALE, configuration->m_scale);
    qoReadSetting<KryUnicodeString>(iDictionary, FILENAME, configuration->m_configurationFile);
    qoReadSetting<int>(iDictionary, SCALEMODE, configuration->m_scaleMode);
    qoReadSetting<int>(iDictionary, SCENARIOMODE, configuration->m_mode);
    return configuration;
}

// The earlier manual scale is dropped, not remembered: going back to manual takes a new value
// through ManualScale.
void QoSUICaveScenarioConfiguration::AutoScale() {
    m_scaleMode = QoISUIScenarioMultipipe::ScaleMode::Automatic;
    m_scale = 0.0;
}

void QoSUICaveScenarioConfiguration::ManualScale(double iScale, const char* iName) {
    // A refused scale changes neither field, so a configuration that scales automatically goes on
    // doing so.
    if (!qoAcceptsMeasure(iName, iScale, "iScale>0.", "a model scale above 0"))
        return;
    m_scale = iScale;
    m_scaleMode = QoISUIScenarioMultipipe::ScaleMode::Manual;
}

void QoSUICaveScenarioConfiguration::NavigationSpeed(double iSpeed, const char* iName) {
    if (qoAcceptsMeasure(iName, iSpeed, "iSpeed>0.", "a navigation speed above 0"))
        m_navigationSpeed = iSpeed;
}

void QoSUICaveScenarioConfiguration::PupillaryDistance(double iDist, const char* iName) {
    if (!qoAcceptsMeasure(iName, iDist, "iDist>0.", "an eye distance above 0 mm"))
        return;
    // Capped before the cast, because converting a double beyond the range of int is undefined
    // behaviour. With a 32-bit int, 3000000000 is stored as 2147483647. The cast drops the
    // fraction, so 63.7 is stored as 63.
    m_pupillaryDistance = static_cast<int>(std::min<double>(iDist, std::numeric_limits<int>::max()));
    // Comes after the value has been stored, and refuses nothing. It gets the distance as it was
    // given, before the cap and the cut to whole millimetres.
    qoTellUnlikelyEyeDistance(iName, iDist,
                              "it is taken, in whole millimetres, and the eyes are placed that far apart");
}

QoSUIScenarioMultipipeParams QoSUICaveScenarioConfiguration::MultipipeScenarioParams() const {
    QoSUIScenarioMultipipeParams params;
    params.mode = m_mode;
    params.icInitMode = QoISUIScenarioMultipipe::ICInitializationMode::GroundHeight;
    params.groundAxis = kAxisZ;
    params.groundHeight = 0.0;
    params.scaleMode = m_scaleMode;
    params.modelScale = m_scale;
    params.interactionContextScale = m_interactionContextScale;
    // Receives the whole of params, so the order counts: what is assigned below has the last word.
    // The three avatar fields therefore follow m_noAvatar alone, and are all on or all off
    // together.
    qoReadRenderingParams(*this, params);
    params.avatar = !m_noAvatar;
    params.renderModelNavigationModes = !m_noAvatar;
    params.avatarOverlays = !m_noAvatar;
    return params;
}

HRESULT QoSUICaveScenarioConfiguration::SpecifyScenario(QoSUIScenario* ipScenario) const {
    if (!QO_CHECK(ipScenario))
        return E_FAIL;
    // Both tests must hold: the scenario has to offer the wall interface and also be of the
    // QoSUIScenarioWall kind.
    if (const QoISUIScenarioWall_var wall = ipScenario; wall && ipScenario->IsAKindOf("QoSUIScenarioWall")) {
        wall->SetWallMode(QoISUIScenarioWall::WallMode::Immersive);
        wall->SetScaleMode(QoISUIScenarioWall::ScaleMode::Manual);
        wall->SetModelScale(m_scale);
        return S_OK;
    }
    // A multipipe scenario gets its settings from MultipipeScenarioParams, so here it is reported
    // and refused.
    if (ipScenario->IsAKindOf("QoSUIScenarioMultipipe")) {
        QO_REPORT(
            "QoSUICaveScenarioConfiguration::SpecifyScenario is deprecated for building an QoSUIScenarioMultipipe");
        return E_FAIL;
    }
    // A scenario of any other kind is left untouched, and that counts as success.
    return S_OK;
}

HRESULT
QoSUICaveScenarioConfiguration::ConstructInputDeviceConfigurations(QoDeviceHandleConfigurations& oConfigurations,
                                                                   QoMessageLog& oLog) const {
    // The parser lives for this one call. The configuration keeps only the file name, not what was
    // parsed.
    return QoSUIInputDevicesConfigurationParser(m_configurationFile).Parse(oConfigurations, oLog);
}

HRESULT QoSUICaveScenarioConfiguration::ConstructSUIScenario(QoUnknownPtr<QoSUIInteractionContext>& oContext,
                                                             const KryUnicodeString& iScenarioType) const {
    const HRESULT result =
        QoSUIInteractionContextConfigurationParser(m_configurationFile).Parse(oContext, iScenarioType);
    const auto user = oContext ? oContext->User() : nullptr;
    const auto head = user ? user->Head() : nullptr;
    // A context without a user or a head is a failure even if the parser reported success, because
    // the eye distance is set through the head.
    if (!head)
        return E_FAIL;
    // A head without a cyclops is accepted: the eye distance is then not applied, and the parser's
    // own result is returned.
    if (const auto cyclops = head->Cyclops())
        cyclops->SetPupillaryDistance(m_pupillaryDistance);
    return result;
}

HRESULT QoSUICaveScenarioConfiguration::ConstructNavigation(QoSUIInteractionContext* ipContext,
                                                            QoSUINavigationModes& ioModes) const {
    if (!ipContext)
        return E_FAIL;
    const HRESULT result = QoSUINavigationConfigurationParser(m_configurationFile, ipContext).Parse(ioModes);
    // kSpeedsOfTheFile means that no speed was chosen, and the parsed speeds stay. Otherwise the
    // parser must have run first, since the loop changes the modes found in ioModes, including
    // those that the caller had already put there and that are still present. The parser's result
    // is returned unchanged either way.
    if (m_navigationSpeed != kSpeedsOfTheFile) {
        for (const auto& [name, mode] : ioModes)
            SetTranslationSpeeds(*mode, m_navigationSpeed);
    }
    return result;
}

HRESULT QoSUICaveScenarioConfiguration::ConstructDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings,
                                                                const QoDeviceHandles& iDevices) const {
    // The parser needs the device handles besides the file, so the devices have to be made before
    // the mappings.
    return QoSUIMappingConfigurationParser(m_configurationFile, iDevices).Parse(oMappings);
}

// All nine options are of type bool, so a swapped pair in the call below would compile and quietly
// exchange two settings.
HRESULT QoSUICaveScenarioConfiguration::ConstructRenderingOptions(bool& oMasterRenderingOff, bool& oMirrorWindowOff,
                                                                  bool& oPrehighlightOff, bool& oHighlightOff,
                                                                  bool& oGroundLockOn, bool& oAsynchronousRenderingOn,
                                                                  bool& oControllersHidden,
                                                                  bool& oGenericTrackersHidden,
                                                                  bool& oAnalogFeedbackShown) const {
    // The parser takes asynchronous rendering two places later.
    return QoSUIRenderingOptionsConfigurationParser(m_configurationFile)
        .Parse(oMasterRenderingOff, oMirrorWindowOff, oPrehighlightOff, oHighlightOff, oGroundLockOn,
               oControllersHidden, oGenericTrackersHidden, oAsynchronousRenderingOn, oAnalogFeedbackShown);
}

HRESULT QoSUICaveScenarioConfiguration::ConstructInteractions(QoSUIInteractionContext* ipContext,
                                                              QoSUIInteractionModes& ioInteractions) const {
    // The interactions are made for the context passed in, so ConstructSUIScenario has to come
    // first.
    return QoSUIInteractionConfigurationParser(m_configurationFile, ipContext).Parse(ioInteractions);
}
