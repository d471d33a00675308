// The settings of the headset set-up. What is built from them is in QoSUIHmdScenarioConfigurationBuild.cpp.

#include "configuration/QoSUIHmdScenarioConfiguration.h"

#include "configuration/QoSUIHmdScenarioKey.h"
#include "configuration/QoSUIRenderingParams.h"
#include "configuration/QoSUISettings.h"
#include "core/QoISUIConfigurationTie.h"
#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIScenario.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

// Collects the settings of one headset set-up and hands them out again as plain values, with the
// members as the state that all methods share. The members start from defaults and are overwritten
// by setters or from a dictionary. The dictionary path first reports unknown keys, then sends
// measures such as the eye distance and the scales through the setters, so that both ways meet the
// same checks. MultipipeScenarioParams and ConstructRenderingOptions copy the settings out, so a
// setter called afterwards does not reach values already handed over.
QO_BIND_TIE(QoISUIConfiguration, QoSUIHmdScenarioConfiguration);

using Factory = QoISUIHmdScenarioFactory;
using Placement = QoISUIScenarioMultipipe::ICInitializationMode;

QoUnknownPtr<QoSUIHmdScenarioConfiguration> QoSUIHmdScenarioConfiguration::Create() {
    return qoAdopt(new QoSUIHmdScenarioConfiguration);
}

QoUnknownPtr<QoSUIHmdScenarioConfiguration> QoSUIHmdScenarioConfiguration::Create(const QoDictionary& iDictionary) {
    auto configuration = Create();
    configuration->ReadSettings(iDictionary);
    return configuration;
}

namespace {

/// A name further from every key than this many letters added, removed or changed resembles none.
constexpr std::size_t kMisspellingLimit = 2;

/// Counts the letters to add, remove or change, whatever their case.
std::size_t EditDistance(std::string_view iFrom, std::string_view iTo) {
    // std::toupper needs a value that fits an unsigned char, so a negative char, as UTF-8 text can
    // hold, is cast first. Bytes are compared, not characters: an accented letter of two bytes can
    // count as two changes.
    const auto same = [](char iLeft, char iRight) {
        return std::toupper(static_cast<unsigned char>(iLeft)) == std::toupper(static_cast<unsigned char>(iRight));
    };
    // Two rows of the Levenshtein table are enough, as a cell depends on the row above and on its
    // left neighbour. previous[column] is the distance from the letters of iFrom handled so far to
    // the first column letters of iTo.
    std::vector<std::size_t> previous(iTo.size() + 1);
    std::vector<std::size_t> current(iTo.size() + 1);
    for (std::size_t column = 0; column <= iTo.size(); ++column)
        previous[column] = column;
    for (std::size_t row = 1; row <= iFrom.size(); ++row) {
        current[0] = row;
        for (std::size_t column = 1; column <= iTo.size(); ++column) {
            // Equal letters carry the diagonal cell over at no cost. From SPEDD to SPEED only the
            // fourth letters differ, so the last cell ends at 1.
            const std::size_t change = previous[column - 1] + (same(iFrom[row - 1], iTo[column - 1]) ? 0 : 1);
            current[column] = std::min({change, previous[column] + 1, current[column - 1] + 1});
        }
        // The filled row becomes the row above, and the older one is overwritten in the next
        // round. The result therefore ends up in previous, which for an empty iFrom is still the
        // starting row.
        std::swap(previous, current);
    }
    return previous[iTo.size()];
}

/// Reports and records a key that no headset reads, with the one read that it resembles, or else with all those read.
void RefuseUnknownKey(const std::string& iKey) {
    std::string nearest;
    // Starting one above the limit, with a strict comparison below, lets distances 0 to 2 through
    // and otherwise leaves nearest empty. Of two keys equally near, the earlier in kAll wins.
    std::size_t nearestDistance = kMisspellingLimit + 1;
    std::string known;
    for (const char* key : QoSUIHmdScenarioKey::kAll) {
        if (std::ranges::find(QoSUIHmdScenarioKey::kNotRead, std::string_view(key), [](const char* iUnread) {
                return std::string_view(iUnread);
            }) != std::end(QoSUIHmdScenarioKey::kNotRead))
            continue;
        known += known.empty() ? key : std::string(", ") + key;
        // A distance of 0 can occur: ReportUnknownSettings matches letter case exactly and this
        // count does not, so scale written for SCALE arrives here and is matched.
        if (const std::size_t distance = EditDistance(iKey, key); distance < nearestDistance) {
            nearest = key;
            nearestDistance = distance;
        }
    }
    // A report is printed as it stands; a recorded error escapes its parameters itself.
    const std::string report =
        "The setting " + KryEscapeControls(iKey) + " is no setting of a headset scenario, and is ignored";
    QO_REPORT((nearest.empty() ? report + "; the settings are " + known : report + ": did you mean " + nearest + "?")
                  .c_str());
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance()) {
        if (nearest.empty())
            handler->RecordError(QoSUIErrorKey::kUnknownSetting, KryErrorType::Warning, 1, 2, iKey, iKey, known);
        else
            handler->RecordError(QoSUIErrorKey::kMisspeltSetting, KryErrorType::Warning, 1, 2, iKey, iKey, nearest);
    }
}

} // namespace

// Known means listed in kAll. A key that is in kNotRead as well therefore raises no report here,
// though RefuseUnknownKey would never suggest it.
void QoSUIHmdScenarioConfiguration::ReportUnknownSettings(const QoDictionary& iDictionary) {
    for (const auto& [key, value] : iDictionary) {
        const std::string& name = key.Utf8();
        if (std::ranges::find(QoSUIHmdScenarioKey::kAll, name, [](const char* iKnown) {
                return std::string_view(iKnown);
            }) == std::end(QoSUIHmdScenarioKey::kAll))
            RefuseUnknownKey(name);
    }
}

// ReadSettings takes an empty result as the sign of an invalid number, so a mode added to
// NavigationMode needs its row here too. For example, 3 gives Walk, while 0 and 5 give the empty
// name.
KryUnicodeString QoSUIHmdScenarioConfiguration::NavigationModeName(int iNumber) {
    static constexpr std::pair<NavigationMode, const char*> kNames[] = {{NavigationMode::Examine, "Examine"},
                                                                        {NavigationMode::Fly, "Fly"},
                                                                        {NavigationMode::Walk, "Walk"},
                                                                        {NavigationMode::Teleport, "Teleport"}};
    for (const auto& [mode, name] : kNames) {
        if (static_cast<int>(mode) == iNumber)
            return name;
    }
    return {};
}

// The hands take precedence: HMDREALITYTYPE 1 with AMBIANCEMODE 0 gives ExamineWithHands, not
// SelectExamine. With neither key present the result is Standard.
QoSUIHmdScenarioConfiguration::Flavor QoSUIHmdScenarioConfiguration::FlavorOf(const QoDictionary& iDictionary) {
    const bool withHands = qoFindSetting<int>(iDictionary, QoSUIHmdScenarioKey::HMDREALITYTYPE).value_or(0) != 0;
    // It is 0 that turns the ambiance on, so a missing key has to stand for another number, or
    // SelectExamine would become the flavour of an empty dictionary.
    const bool inAmbiance = qoFindSetting<int>(iDictionary, QoSUIHmdScenarioKey::AMBIANCEMODE).value_or(1) == 0;
    if (withHands)
        return Flavor::ExamineWithHands;
    return inAmbiance ? Flavor::SelectExamine : Flavor::Standard;
}

void QoSUIHmdScenarioConfiguration::ReadSettings(const QoDictionary& iDictionary) {
    using namespace QoSUIHmdScenarioKey;
    ReportUnknownSettings(iDictionary);
    m_flavor = FlavorOf(iDictionary);
    // The family is kept as text. One that is neither the zSight's, OpenVR's nor OpenXR's counts
    // as having no controllers, and ConstructInputDeviceConfigurations then fails.
    qoReadSetting<KryUnicodeString>(iDictionary, HMDTYPE, m_deviceFamily);
    // Measures go through the setters, which tell a value out of range, or no person's, as the options are told.
    if (const QoOpt<double> distance = qoFindSetting<double>(iDictionary, IPD))
        PupillaryDistance(*distance, IPD);
    if (const QoOpt<int> number = qoFindSetting<int>(iDictionary, NAVMODE)) {
        // The number is stored before it is looked up, which the enumeration's fixed underlying
        // type permits. An unknown one such as 7 stays in the member and equals no mode in
        // ConstructNavigation, so none is marked as the default there.
        m_defaultNavigation = static_cast<NavigationMode>(*number);
        if (NavigationModeName(*number).IsEmpty()) {
            QO_REPORT(("The setting NAVMODE is " + std::to_string(*number) +
                       ", which numbers no navigation mode (1 Examine, 2 Fly, 3 Walk, 4 Teleport): none is the default")
                          .c_str());
            qoRecordRefusedSetting(NAVMODE, KryUnicodeString::BuildFromNum(*number),
                                   "1 for Examine, 2 for Fly, 3 for Walk or 4 for Teleport",
                                   "no navigation mode is the default, and the scenario starts in Examine");
        }
    }
    if (const QoOpt<double> speed = qoFindSetting<double>(iDictionary, SPEED))
        NavigationSpeed(*speed, SPEED);
    qoReadSetting<int>(iDictionary, CAMERASTYPE, m_cameraNavigationEnabled);
    qoReadSetting<KryListValKryUnicodeString>(iDictionary, ENABLEDCAMERASLIST, m_cameraNames);
    qoReadSetting<int>(iDictionary, GICAPTURE, m_capture);
    qoReadSetting<int>(iDictionary, GIVISUALIZEMODE, m_immersiveCapture);
    if (const QoOpt<double> scale = qoFindSetting<double>(iDictionary, SCALE))
        Scale(*scale, SCALE);
    if (const QoOpt<double> scale = qoFindSetting<double>(iDictionary, ICSCALE))
        InteractionContextScale(*scale, ICSCALE);
    // GROUNDMODE is 0 for the ground height and 1 for the user size; GROUNDHEIGHTMODE is 0 for
    // manual and 1 for automatic. InitialPlacement deals with other numbers by falling back to
    // UprightCamera.
    qoReadSetting<int>(iDictionary, GROUNDMODE, m_groundMode);
    qoReadSetting<int>(iDictionary, GROUNDHEIGHTMODE, m_groundHeightMode);
    // Zero is accepted, unlike for the scales and the speed, because ConstructSUIScenario lowers
    // the room by this size and 0 just leaves it in place. The negated >= also refuses NaN, which
    // a test for < 0 would let through.
    if (const QoOpt<double> size = qoFindSetting<double>(iDictionary, USERSIZE);
        size && !(*size >= 0.0 && std::isfinite(*size)))
        qoRecordRefusedSetting(USERSIZE, *size, "a user size of 0 mm or more");
    else if (size)
        m_userSize = *size;
    qoReadSetting<KryMathVector>(iDictionary, GROUNDAXIS, m_groundAxis);
    // Unlike ManualGroundHeight, this key does not switch the mode. GROUNDHEIGHT alone leaves the
    // height mode at Automatic, so InitialPlacement still gives ModelFloor; GROUNDHEIGHTMODE 0 is
    // needed as well.
    qoReadSetting<double>(iDictionary, GROUNDHEIGHT, m_groundHeight);
    qoReadSetting<int>(iDictionary, HUMANAVATAR, m_humanAvatar);
    qoReadSetting<int>(iDictionary, ISWOMAN, m_humanAvatarWoman);
    if (const QoOpt<double> height = qoFindSetting<double>(iDictionary, AVATARHEIGHT))
        HumanAvatarHeight(*height, AVATARHEIGHT);
    qoReadSetting<int>(iDictionary, ENABLEGROUNDLOCK, m_groundLock);
    // The members say what is off, so the DISABLE keys are stored as they come, whereas the
    // setters take "on" and invert it. Highlight and prehighlight start off: it takes a 0 here to
    // turn them on.
    qoReadSetting<int>(iDictionary, DISABLEMASTERRENDERING, m_masterRenderingOff);
    qoReadSetting<int>(iDictionary, DISABLEMIRRORWINDOW, m_mirrorWindowOff);
    qoReadSetting<int>(iDictionary, DISABLEPREHIGHLIGHT, m_prehighlightOff);
    qoReadSetting<int>(iDictionary, DISABLEHIGHLIGHT, m_highlightOff);
    qoReadSetting<int>(iDictionary, DISPLAYGENERICTRACKERS, m_displayGenericTrackers);
    qoReadSetting<int>(iDictionary, DISPLAYANALOGFEEDBACK, m_displayAnalogFeedback);
}

// The known devices return from their cases, so the code after the switch runs for other numbers
// alone. A device added here must also be covered by HasControllers or IsZSight, or SupportsFlavor
// refuses it.
void QoSUIHmdScenarioConfiguration::Device(Factory::HmdDevice iDevice) {
    switch (iDevice) {
    case Factory::HmdDevice::OpenVR:
        m_deviceFamily = QoDeviceFamily::OPENVRDEVICE;
        return;
    case Factory::HmdDevice::SensicsZSight:
        m_deviceFamily = QoDeviceFamily::SENSICSZSIGHT;
        return;
    case Factory::HmdDevice::OpenXR:
        m_deviceFamily = QoDeviceFamily::OPENXRDEVICE;
        return;
    }
    QO_REPORT("Device not managed");
    qoRecordRefusedSetting("Device", KryUnicodeString::BuildFromNum(static_cast<unsigned int>(iDevice)),
                           "HmdDevice::OpenVR, HmdDevice::SensicsZSight or HmdDevice::OpenXR");
}

void QoSUIHmdScenarioConfiguration::DefaultNavigation(Factory::HmdNavMode iMode) {
    // The enumerator's number is the index, so the order here must follow HmdNavMode. A plain cast
    // would not do, as NavigationMode counts from 1: index 0 has to become Examine, which is 1.
    static constexpr NavigationMode kModes[] = {NavigationMode::Examine, NavigationMode::Fly, NavigationMode::Walk,
                                                NavigationMode::Teleport};
    if (const auto index = static_cast<std::size_t>(iMode); index < std::size(kModes))
        m_defaultNavigation = kModes[index];
    else
        qoRecordRefusedSetting("DefaultNavigation", KryUnicodeString::BuildFromNum(static_cast<unsigned int>(iMode)),
                               "HmdNavMode::Examine, HmdNavMode::Fly, HmdNavMode::Walk or HmdNavMode::Teleport");
}

void QoSUIHmdScenarioConfiguration::GroundMode(Factory::HmdGroundMode iMode) {
    if (iMode == Factory::HmdGroundMode::UserSize)
        m_groundMode = GroundReference::UserSize;
    else if (iMode == Factory::HmdGroundMode::GroundHeight)
        m_groundMode = GroundReference::GroundHeight;
    else {
        QO_REPORT("Unknown ground mode");
        qoRecordRefusedSetting("GroundMode", KryUnicodeString::BuildFromNum(static_cast<unsigned int>(iMode)),
                               "HmdGroundMode::UserSize or HmdGroundMode::GroundHeight");
    }
}

// A refused distance leaves the earlier one, 65 mm unless another was set. An unlikely one is
// stored before it is told, which keeps the message that it is taken true. AppendZSightDevices
// uses the value.
void QoSUIHmdScenarioConfiguration::PupillaryDistance(double iDist, const char* iName) {
    if (!qoAcceptsMeasure(iName, iDist, "iDist>0.", "an eye distance above 0 mm"))
        return;
    m_pupillaryDistance = iDist;
    qoTellUnlikelyEyeDistance(iName, iDist,
                              "it is taken: a zSight places its eyes that far apart, and the other headsets their own "
                              "measure");
}

// The value is stored before the test, so 0 or NaN replaces the earlier height and the record
// merely tells of it. MultipipeScenarioParams passes the height on only while the avatar is on.
void QoSUIHmdScenarioConfiguration::HumanAvatarHeight(double iHeight, const char* iName) {
    m_humanAvatarHeight = iHeight;
    if (!(iHeight > 0.0 && std::isfinite(iHeight)))
        qoRecordRefusedSetting(iName, iHeight, "a height above 0 mm, such as 1750",
                               "it is taken, and the host's human avatar, when HumanAvatar is on, is asked for at that "
                               "height");
}

void QoSUIHmdScenarioConfiguration::NavigationSpeed(double iSpeed, const char* iName) {
    if (qoAcceptsMeasure(iName, iSpeed, "iSpeed>0.", "a navigation speed above 0"))
        m_navigationSpeed = iSpeed;
}

void QoSUIHmdScenarioConfiguration::Scale(double iScale, const char* iName) {
    if (qoAcceptsMeasure(iName, iScale, "iScale>0.", "a model scale above 0"))
        m_modelScale = iScale;
}

void QoSUIHmdScenarioConfiguration::InteractionContextScale(double iScale, const char* iName) {
    if (qoAcceptsMeasure(iName, iScale, "iScale>0.", "a scale of the interaction context above 0"))
        m_interactionContextScale = iScale;
}

// Height and mode change together, because InitialPlacement answers GroundHeight in Manual mode
// alone. A ground mode of UserSize still overrides both.
void QoSUIHmdScenarioConfiguration::ManualGroundHeight(double iHeight) {
    m_groundHeight = iHeight;
    m_groundHeightMode = GroundHeightMode::Manual;
}

void QoSUIHmdScenarioConfiguration::CameraNavigation(bool iEnabled, const KryListValKryUnicodeString& iCameraNames) {
    m_cameraNavigationEnabled = iEnabled;
    m_cameraNames = iCameraNames;
    // Set even when iEnabled is false, so that a navigation given but disabled can be told from
    // none given.
    m_cameraNavigationSet = true;
}

QoSUIScenarioMultipipeParams QoSUIHmdScenarioConfiguration::MultipipeScenarioParams() const {
    QoSUIScenarioMultipipeParams params;
    params.mode = QoISUIScenarioMultipipe::Mode::Hmd;
    params.icInitMode = InitialPlacement();
    params.groundHeight = m_groundHeight;
    params.groundAxis = m_groundAxis;
    params.modelScale = m_modelScale;
    params.interactionContextScale = m_interactionContextScale;
    params.selectExamine = m_flavor == Flavor::SelectExamine;
    params.cameraNavigationEnabled = m_cameraNavigationEnabled;
    params.cameraNames = m_cameraNames;
    params.cameraNavigationSet = m_cameraNavigationSet;
    // Collaboration is on by default, yet ExamineWithHands gets false whatever the setter was
    // told, as the user does not move through the scene there.
    params.vrCollaboration = m_vrCollaboration && Navigates();
    qoReadRenderingParams(*this, params);
    params.openXR = IsOpenXR();
    if (m_humanAvatar) {
        params.humanAvatar = true;
        params.humanAvatarWoman = m_humanAvatarWoman;
        params.humanAvatarHeight = m_humanAvatarHeight;
    }
    params.giCapture = m_capture;
    params.giImmersiveMode = m_immersiveCapture;
    params.productExplore = m_productExplore;
    params.commandsMenu = m_commandsMenu;
    params.navigationNext = m_navigationNext;
    params.animatedComponents = m_animatedComponents;
    return params;
}

// The flavour decides first, and the ground settings count for Standard alone. The member
// defaults, Standard with GroundHeight and Automatic, lead to ModelFloor.
Placement QoSUIHmdScenarioConfiguration::InitialPlacement() const {
    if (m_flavor == Flavor::SelectExamine)
        return Placement::AmbianceStartingPose;
    if (m_flavor == Flavor::ExamineWithHands)
        return Placement::UprightCamera;
    if (!QO_CHECK_AS(m_flavor == Flavor::Standard, kUnsupportedParameters))
        return Placement::UprightCamera;

    if (m_groundMode != GroundReference::GroundHeight)
        return Placement::UprightCamera;
    if (m_groundHeightMode == GroundHeightMode::Manual)
        return Placement::GroundHeight;
    if (m_groundHeightMode == GroundHeightMode::Automatic)
        return Placement::ModelFloor;
    QO_REPORT("Unknown ground height mode");
    return Placement::UprightCamera;
}

// Nothing is written to the scenario: a null one fails, and any other gives S_OK, a multipipe one
// after a report. MultipipeScenarioParams is what carries the settings.
HRESULT QoSUIHmdScenarioConfiguration::SpecifyScenario(QoSUIScenario* ipScenario) const {
    if (!QO_CHECK(ipScenario))
        return E_FAIL;
    if (ipScenario->IsAKindOf("QoSUIScenarioMultipipe"))
        QO_REPORT(
            "QoSUIHmdScenarioConfiguration::SpecifyScenario is deprecated for building an QoSUIScenarioMultipipe");
    return S_OK;
}

HRESULT QoSUIHmdScenarioConfiguration::ConstructRenderingOptions(bool& oMasterRenderingOff, bool& oMirrorWindowOff,
                                                                 bool& oPrehighlightOff, bool& oHighlightOff,
                                                                 bool& oGroundLockOn, bool& oAsynchronousRenderingOn,
                                                                 bool& oControllersHidden, bool& oGenericTrackersHidden,
                                                                 bool& oAnalogFeedbackShown) const {
    oMasterRenderingOff = m_masterRenderingOff;
    oMirrorWindowOff = m_mirrorWindowOff;
    oPrehighlightOff = m_prehighlightOff;
    oHighlightOff = m_highlightOff;
    oGroundLockOn = m_groundLock;
    oAsynchronousRenderingOn = m_asynchronousRendering;
    oControllersHidden = false;
    // The member says displayed and the output says hidden, hence the negation. The other members
    // are copied in the sense in which they are kept.
    oGenericTrackersHidden = !m_displayGenericTrackers;
    oAnalogFeedbackShown = m_displayAnalogFeedback;
    return S_OK;
}
