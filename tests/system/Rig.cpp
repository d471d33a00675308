/*
 * Lists the rigs that the random tests run on and prepares the process for each. A rig takes the
 * host's set-up of its name unless it brings its own, often one of the builders here, which plug
 * in devices and configure a scenario before handing it back. RigTest then wraps each test: its
 * constructor sets the rig's variable and puts a filter in front of the check handler, and its
 * destructor puts the former handler back.
 */
#include "system/Rig.h"

#include "platform/devcore/QoStandardLayouts.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMaster.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowBox.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "setups/Model.h"
#include "setups/Peer.h"
#include "setups/Stage.h"
#include "support/TestMain.h"

#include <algorithm>

namespace {

using HmdFactory = QoISUIHmdScenarioFactory;

QoISUIScenario_var CaveThatFollowsTheCamera(Stage& ioStage) {
    AddRover(ioStage.Viewer());
    // The stage's configuration serves twice, for the simulated devices here and for the factory
    // below, so both describe the same installation.
    ioStage.Devices().AddFromFile(ioStage.Configuration());
    const auto mode = QoISUIScenarioMultipipe::Mode::Cave;
    return qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(&ioStage.Viewer(), mode, ioStage.Configuration()))
        ->BuildScenario();
}

// Hands back the factory before anything is built, so that each caller can still choose its
// options; they have to be set before BuildScenario.
QoUnknownPtr<HmdFactory> PrepareHeadset(Stage& ioStage, QoHeadsetSpec iSpec = QoHeadsetSpec::Opaque()) {
    AddRover(ioStage.Viewer());
    // RandomInputTest finds the controls by this name, as in "Headset.bCenter_1". Under another
    // name it would see no fades, and hmd-peer would never be credited with Teleported.
    ioStage.Devices().Add("Headset", QoSimulatedDevice::PlugHeadset(std::move(iSpec)), QoStandardLayouts::Headset());
    return qoAdopt(QoSUIHmdScenarioFactory_Create(&ioStage.Viewer()));
}

QoISUIScenario_var HmdWithPeer(Stage& ioStage) {
    const auto factory = PrepareHeadset(ioStage);
    // The callback outlives this function, so it refers to the peer that the stage keeps and not
    // to a local one.
    ioStage.BeforeEachFrame([&peer = ioStage.Keep<Peer>("Robin", KryMathPoint(300, -4000, 0))] { peer.RunFrame(); });
    factory->VRCollaboration(true);
    factory->DisplayGenericTrackers(true);
    factory->DisplayAnalogFeedback(true);
    return factory->BuildScenario();
}

QoISUIScenario_var HmdInAmbiance(Stage& ioStage) {
    const auto factory = PrepareHeadset(ioStage);
    factory->ScenarioFlavor(HmdFactory::HmdScenarioFlavor::SelectExamine);
    return factory->BuildScenario();
}

QoISUIScenario_var HmdWithBareHands(Stage& ioStage) {
    const auto factory = PrepareHeadset(ioStage, QoHeadsetSpec::SeeThrough("meta"));
    // Hands count only near the scene's origin, and grab only what they point at.
    AimCamera(ioStage.Viewer(), {0, -1000, 1700}, {0, 0, 1700});
    factory->ScenarioFlavor(HmdFactory::HmdScenarioFlavor::ExamineWithHands);
    return factory->BuildScenario();
}

QoISUIScenario_var WindowBoxTiltedByGravity(Stage& ioStage) {
    // The host's own builder makes the box, so a change to that set-up reaches this variant too;
    // only the mode differs.
    const QoISUIScenarioWindowBox_var box = FindSetUp("window-box")->build(ioStage);
    box->SetMode(QoISUIScenarioWindowBox::Mode::GravityTilt);
    return box;
}

QoISUIScenario_var MasterInAmbiance(Stage& ioStage) {
    // Without the hall, which is too large for a turntable.
    AddRover(ioStage.Viewer());
    const QoISUIScenarioMaster_var master =
        QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioMaster::kIID, "");
    master->Set3DAmbianceMode(true);
    return master;
}

// These are excused on every rig, and compared only with the beginning of a check's text. A short
// entry therefore excuses much: "pose" would also cover a check that reads "poseCount > 0".
constexpr std::string_view kComplaintsOfBadSamples[] = {
    "-1.0 <= iSpeedFactor", // an analog beyond its range
    "pickDir.SquareNorm()", // a controller whose pose has no direction
    "pose",                 // a hand that grabs and is lost between two frames
    "pointerPos",           // the same, for one of two hands
};

bool IsByDesign(std::string_view iCheck, const Rig& iRig) {
    const auto begins = [&](std::string_view iComplaint) { return iCheck.starts_with(iComplaint); };
    return std::ranges::any_of(kComplaintsOfBadSamples, begins) || std::ranges::any_of(iRig.complaints, begins);
}

} // namespace

const std::vector<Rig>& Rigs() {
    using enum Feat;
    // Built at the first call and kept until the process ends, so references to it stay good. A
    // variant has to give its setUp, since the default looks up the rig's own name among the
    // host's. ThreadsTest picks some rigs by name, and a renamed one would drop out of its tests
    // without a word. A rig without feats is only asked to keep its matrices sound and its
    // scenario active.
    static const std::vector<Rig> rigs = {
        {.name = "cave", .servesOnce = true, .feats = {ViewMoved, RoomMoved}},
        {.name = "wall", .feats = {ViewMoved, RoomMoved}},
        {.name = "desktop-wall", .feats = {ViewMoved, RoomMoved}},
        {.name = "hmd", .servesOnce = true, .feats = {ViewMoved, MenuShown, MenuItemPressed, Teleported}},
        {.name = "basic-hmd", .servesOnce = true, .feats = {ViewMoved, RoomMoved}},
        {.name = "hololens", .servesOnce = true, .feats = {ViewMoved, Grabbed}},
        {.name = "zspace",
         .roomCopiesTracker = true,
         .feats = {ViewMoved, RoomMoved},
         .complaints = {"SUCCEEDED(_zSpaceDevice->GetTrackerPose(", "SUCCEEDED(GetZSpaceStylusState(",
                        "SUCCEEDED(virtualStylusTransfo0.ComputeInverse("}},
        {.name = "window-box", .feats = {ViewMoved}},
        {.name = "window-pedestal", .feats = {ViewMoved}},
        {.name = "magic-window", .feats = {ViewMoved}, .complaints = {"m_hMarker"}},
        {.name = "master", .complaints = {"sessionServer->VRCollabMode() == QO_VRCOLLAB_ON_PUB"}},
        {.name = "mocap", .complaints = {"SUCCEEDED(iDevice->GetTrackerPose(", "SUCCEEDED(__Update"}},

        {.name = "cave-following",
         .setUp = {"cave", CaveThatFollowsTheCamera, "cave4.xml"},
         .servesOnce = true,
         .feats = {ViewMoved, RoomMoved}},
        {.name = "hmd-gestures",
         .setUp = *FindSetUp("hmd"),
         .variable = "QO_NAVIGATION_NEXT",
         .servesOnce = true,
         .feats = {MenuShown, MenuItemPressed, Jumped, Grabbed, ModelMoved}},
        {.name = "hmd-peer",
         .setUp = {"hmd", HmdWithPeer},
         .variable = "QO_SELECT_BEHAVIOR",
         .servesOnce = true,
         .feats = {RoomMoved, Teleported}},
        {.name = "hmd-ambiance", .setUp = {"hmd", HmdInAmbiance}, .servesOnce = true, .feats = {ModelMoved}},
        {.name = "hmd-hands", .setUp = {"hmd", HmdWithBareHands}, .servesOnce = true, .feats = {RoomMoved}},
        {.name = "window-box-gravity", .setUp = {"window-box", WindowBoxTiltedByGravity}, .feats = {ViewMoved}},
        {.name = "master-ambiance", .setUp = {"master", MasterInAmbiance}, .feats = {ModelMoved}},
    };
    return rigs;
}

std::string NameOfRig(const testing::TestParamInfo<Rig>& iRig) {
    std::string name(iRig.param.name);
    // GoogleTest accepts only letters, digits and underscores here, so "hmd-peer" becomes
    // "hmd_peer". Two rigs must not differ in just that character, since test names have to be
    // unique.
    std::ranges::replace(name, '-', '_');
    return name;
}

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the structure.
void PrintTo(const Rig& iRig, std::ostream* oStream) {
    *oStream << iRig.name;
}

RigTest::RigTest() {
    // The fixture is constructed before the test's body creates its stage, so the variable is
    // already set when the scenario is built.
    if (GetParam().variable)
        SetTestEnvironment(GetParam().variable, "1");
    m_failTheTest = KryCheck::SetHandler([this](const KryFailedCheck& iCheck) {
        // The order matters: an excused check is never recorded, and insert answers true only for
        // a text that is new, so the former handler hears of each text once per test.
        if (!IsByDesign(iCheck.text, GetParam()) && m_reported.insert(iCheck.text).second)
            m_failTheTest(iCheck);
    });
}

RigTest::~RigTest() {
    // The filter refers to this fixture and must be replaced before the members go. A stage local
    // to the test's body is gone by now, so checks that fail while it closes still pass through
    // the filter.
    KryCheck::SetHandler(std::move(m_failTheTest));
}
