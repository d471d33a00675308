/*
 * Makes headset scenarios for one viewer, with settings from the host's calls or from a
 * dictionary. For a dictionary, a plain factory is created first, and qoInitHmdScenarioFactoryFrom
 * then translates each key into a call of one of its setters. A bad or missing setting never costs
 * the caller the factory: it falls back to a default or is left alone, with a message where a
 * value is refused. Build hands the viewer and the finished configuration to the shared multipipe
 * builder.
 */
#include "scenarios/factories/QoSUIHmdScenarioFactory.h"

#include "configuration/QoSUIHmdScenarioKey.h"
#include "configuration/QoSUISettings.h"
#include "platform/devcore/QoDeviceFamily.h"
#include "platform/objkit/KryModeler.h"
#include "platform/visbase/KryVuzViewer.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "scenarios/factories/QoSUIFactoryEntry.h"
#include "scenarios/factories/QoSUIScenarioMultipipeFactory.h"
#include "scenarios/multipipe/QoSUIScenarioMultipipe.h"

#include <functional>
#include <string>

QO_BIND_BOA(QoISUIHmdScenarioFactory, QoSUIHmdScenarioFactory);

namespace {

using Factory = QoISUIHmdScenarioFactory;
namespace Key = QoSUIHmdScenarioKey;

/// @{
/// The texts of HMDTYPE that name a kind of headset. Any other asks for an OpenVR headset too.
const std::pair<KryUnicodeString, Factory::HmdDevice> kHeadsetTypes[] = {
    {QoDeviceFamily::OPENVRDEVICE, Factory::HmdDevice::OpenVR},
    {"OpenXRDevice", Factory::HmdDevice::OpenXR},
    {"SensicszSight", Factory::HmdDevice::SensicsZSight}};
// Shown to the user when HMDTYPE is refused, so it has to be kept in step with the table above.
constexpr const char* kHeadsetTypesInWords =
    "\"OpenVR\" for an OpenVR headset, \"OpenXRDevice\" for an OpenXR one or \"SensicszSight\" for a zSight";
/// @}

/// @{
/// The numbers of a dictionary, which are not those of the factory's enumerators.
constexpr std::pair<int, Factory::HmdNavMode> kNavigationModes[] = {{1, Factory::HmdNavMode::Examine},
                                                                    {2, Factory::HmdNavMode::Fly},
                                                                    {3, Factory::HmdNavMode::Walk},
                                                                    {4, Factory::HmdNavMode::Teleport}};
// The value of GROUNDMODE that places the ground by the user's size. Any other, or none, places it
// by height.
constexpr int kGroundByUserSize = 1;
// The value of GROUNDHEIGHTMODE that takes the height from GROUNDHEIGHT.
constexpr int kManualGroundHeight = 0;
/// @}

constexpr const char* kUserSizesInWords = "a user size of 0 mm or more";

/// Passes the optional settings of a dictionary to a factory's setters.
class HmdSettings {
public:
    // Keeps references only, so the factory and the dictionary must both outlive this object.
    HmdSettings(QoSUIHmdScenarioFactory& ioFactory, const QoDictionary& iParameters)
        : m_factory(ioFactory), m_parameters(iParameters) {}

    void Number(const char* iKey, void (Factory::*iSetter)(double)) const {
        if (const QoOpt<double> value = qoFindSetting<double>(m_parameters, iKey))
            std::invoke(iSetter, m_factory, *value);
    }
    /// For a setter that refuses some values, and names the key of a refused one.
    void Number(const char* iKey, void (QoSUIHmdScenarioFactory::*iSetter)(double, const char*)) const {
        if (const QoOpt<double> value = qoFindSetting<double>(m_parameters, iKey))
            std::invoke(iSetter, m_factory, *value, iKey);
    }
    // The dictionary holds flags as ints, and any number but 0 switches on. An absent key makes no
    // call, which leaves the factory's default.
    void Enabling(const char* iKey, void (Factory::*iSetter)(bool)) const {
        if (const QoOpt<int> flag = qoFindSetting<int>(m_parameters, iKey))
            std::invoke(iSetter, m_factory, *flag != 0);
    }
    // For keys that say what to turn off, where the setter says what to turn on.
    // DISABLEMIRRORWINDOW 1 calls MirrorWindow(false), and 0 calls MirrorWindow(true).
    void Disabling(const char* iKey, void (Factory::*iSetter)(bool)) const {
        if (const QoOpt<int> flag = qoFindSetting<int>(m_parameters, iKey))
            std::invoke(iSetter, m_factory, *flag == 0);
    }

    // Chooses one of the two ground modes and reads only the settings that belong to it, apart
    // from a check on USERSIZE. With GROUNDMODE 1 and USERSIZE 1750, the mode becomes UserSize,
    // 1750 goes to the setter, and the height settings are not read. The test for a bad size is
    // written as a negated >= so that it catches NaN as well as negative sizes.
    void Ground() const {
        if (qoFindSetting<int>(m_parameters, Key::GROUNDMODE) == kGroundByUserSize) {
            m_factory.GroundMode(Factory::HmdGroundMode::UserSize);
            Number(Key::USERSIZE, &QoSUIHmdScenarioFactory::UserSize);
            return;
        }
        // Read only in that ground mode, but a size that none could have is still a mistake to tell.
        if (const QoOpt<double> size = qoFindSetting<double>(m_parameters, Key::USERSIZE); size && !(*size >= 0.0))
            qoRecordRefusedSetting(Key::USERSIZE, *size, kUserSizesInWords,
                                   "the setting is ignored, as USERSIZE is unless GROUNDMODE is 1");
        m_factory.GroundMode(Factory::HmdGroundMode::GroundHeight);
        // A missing mode differs from 0: it gives the automatic height, whereas 0 without
        // GROUNDHEIGHT gives a manual height of 0.0.
        if (qoFindSetting<int>(m_parameters, Key::GROUNDHEIGHTMODE) == kManualGroundHeight)
            m_factory.ManualGroundHeight(qoFindSetting<double>(m_parameters, Key::GROUNDHEIGHT).value_or(0.0));
        else
            m_factory.AutomaticGroundHeight();
    }

private:
    // Not const, since the methods, const themselves, change the factory through it.
    QoSUIHmdScenarioFactory& m_factory;
    const QoDictionary& m_parameters;
};

Factory::HmdDevice DeviceOf(const QoDictionary& iParameters) {
    // A missing HMDTYPE becomes an empty text, which leads to OpenVR without a message. Only a
    // text that is there and matches no entry is reported.
    const KryUnicodeString type = qoFindSetting<KryUnicodeString>(iParameters, Key::HMDTYPE).value_or("");
    for (const auto& [text, device] : kHeadsetTypes) {
        if (type == text)
            return device;
    }
    if (!type.IsEmpty())
        qoRecordRefusedSetting(Key::HMDTYPE, "\"" + type + "\"", kHeadsetTypesInWords,
                               "an OpenVR headset is asked for");
    return Factory::HmdDevice::OpenVR;
}

// Maps the dictionary's number through the table, since a cast would pick the wrong enumerator.
// NAVMODE 3 gives Walk; 5 matches nothing, is reported and gives Examine; no NAVMODE gives Examine
// silently.
Factory::HmdNavMode NavigationOf(const QoDictionary& iParameters) {
    const QoOpt<int> asked = qoFindSetting<int>(iParameters, Key::NAVMODE);
    for (const auto& [number, mode] : kNavigationModes) {
        if (asked == number)
            return mode;
    }
    if (asked) {
        QO_REPORT(("The setting NAVMODE is " + std::to_string(*asked) +
                   ", which numbers no navigation mode (1 Examine, 2 Fly, 3 Walk, 4 Teleport): Examine is used")
                      .c_str());
        qoRecordRefusedSetting(Key::NAVMODE, KryUnicodeString::BuildFromNum(*asked),
                               "1 for Examine, 2 for Fly, 3 for Walk or 4 for Teleport",
                               "the scenario starts in Examine");
    }
    return Factory::HmdNavMode::Examine;
}

// Flavour, device, navigation, ground and collaboration are set whatever the dictionary holds, so
// they replace the factory's defaults even when it is empty. The other setters are called only for
// keys that are present.
void qoInitHmdScenarioFactoryFrom(QoSUIHmdScenarioFactory& ioFactory, const QoDictionary& iParameters) {
    const HmdSettings apply(ioFactory, iParameters);
    QoSUIHmdScenarioConfiguration::ReportUnknownSettings(iParameters);
    ioFactory.ScenarioFlavor(QoSUIHmdScenarioConfiguration::FlavorOf(iParameters));
    ioFactory.Device(DeviceOf(iParameters));
    apply.Number(Key::IPD, &QoSUIHmdScenarioFactory::PupillaryDistance);
    ioFactory.DefaultNavigation(NavigationOf(iParameters));
    apply.Number(Key::SPEED, &QoSUIHmdScenarioFactory::NavigationSpeed);
    apply.Enabling(Key::PRODUCTEXPLORE, &Factory::ProductExplore);
    apply.Enabling(Key::GICAPTURE, &Factory::GICapture);
    apply.Enabling(Key::GIVISUALIZEMODE, &Factory::GIImmersiveMode);
    apply.Number(Key::SCALE, &QoSUIHmdScenarioFactory::Scale);
    apply.Ground();
    // No key governs this: each factory made from a dictionary has collaboration on.
    ioFactory.VRCollaboration(true);
    apply.Enabling(Key::HUMANAVATAR, &Factory::HumanAvatar);
    apply.Enabling(Key::ISWOMAN, &Factory::HumanAvatarGender);
    apply.Number(Key::AVATARHEIGHT, &QoSUIHmdScenarioFactory::HumanAvatarHeight);
    apply.Enabling(Key::ENABLEGROUNDLOCK, &Factory::GroundLock);
    apply.Disabling(Key::DISABLEMASTERRENDERING, &Factory::MasterRendering);
    apply.Disabling(Key::DISABLEMIRRORWINDOW, &Factory::MirrorWindow);
    apply.Disabling(Key::DISABLEPREHIGHLIGHT, &Factory::PreHighlight);
    apply.Disabling(Key::DISABLEHIGHLIGHT, &Factory::Highlight);
}

} // namespace

QoISUIHmdScenarioFactory* QoSUIHmdScenarioFactory_Create(KryVuzViewer* iViewer) {
    return qoCreateFactoryForHost<QoSUIHmdScenarioFactory>(iViewer);
}

// Differs from the generic multipipe factory, which gives null when a required setting is missing:
// here only a failed creation does.
QoISUIHmdScenarioFactory* QoSUIHmdScenarioFactory_CreateFrom(KryVuzViewer* iViewer, const QoDictionary& iParameters) {
    QoSUIHmdScenarioFactory* const factory = qoCreateFactoryForHost<QoSUIHmdScenarioFactory>(iViewer);
    if (factory)
        qoInitHmdScenarioFactoryFrom(*factory, iParameters);
    // The pointer still carries the one reference that qoCreateFactoryForHost handed over, and it
    // passes to the caller.
    return factory;
}

QoUnknownPtr<QoSUIHmdScenarioFactory> QoSUIHmdScenarioFactory::Create(KryVuzViewer* iViewer) {
    QoUnknownPtr<KryVuzViewer> viewer = qoRetain(iViewer);
    if (!QO_CHECK(viewer.Get()))
        return {};
    return qoAdopt(new QoSUIHmdScenarioFactory(std::move(viewer)));
}

QoSUIHmdScenarioFactory::QoSUIHmdScenarioFactory(QoUnknownPtr<KryVuzViewer> iViewer)
    : m_conf(QoSUIHmdScenarioConfiguration::Create()), m_viewer(std::move(iViewer)) {}

// Accepts 0, but refuses negative sizes and NaN, for which the comparison is false. A refused size
// leaves the configuration as it was, and iKey is the name that the message gives the setting.
void QoSUIHmdScenarioFactory::UserSize(double iSize, const char* iKey) {
    if (QO_CHECK(iSize>=0.))
        m_conf->UserSize(iSize);
    else
        qoRecordRefusedSetting(iKey, iSize, kUserSizesInWords);
}

QoISUIScenarioMultipipe_var QoSUIHmdScenarioFactory::BuildScenario() const {
    return Build();
}

// Works on the configuration as it stands now, so the setters have to be called before it.
QoUnknownPtr<QoSUIScenarioMultipipe> QoSUIHmdScenarioFactory::Build() const {
    return qoBuildMultipipeScenario(m_viewer, m_conf);
}
