/*
 * Checks a configuration that builds a cave or wall scenario from an XML file, or from a
 * dictionary that names such a file. Most tests create it through Cave(), change settings or
 * rewrite the file, and then build a Composition or call the Construct methods one by one to see
 * what comes out. The file is read again when parts or parameters are asked for, so its content at
 * that moment counts, and a missing section is told apart from a broken file. Settings made by
 * code are laid over the file's values. Simulated hardware has to be plugged before a Composition
 * is built.
 */
#include "configuration/QoSUICaveScenarioConfiguration.h"

#include "configuration/Descriptions.h"
#include "core/QoSUICaveScenarioKey.h"
#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIInteractionMode.h"
#include "core/QoSUIManager.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "navigation/QoSUINavigationBehaviour.h"
#include "navmodel/QoSUINavigationMode.h"
#include "platform/devcore/QoMessageLog.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/streamkit/QoDictionary.h"
#include "support/Checks.h"
#include "support/Composition.h"
#include "support/Geometry.h"
#include "support/RecordedErrors.h"
#include "support/SetUpFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Mode = QoISUIScenarioMultipipe::Mode;
using ScaleMode = QoISUIScenarioMultipipe::ScaleMode;

// Analog number of the wand axis that drives the walk in LetsTheWandWalkOnTheFloor.
constexpr QoAtomicID kStickY = 1;

// Yields null when the file name is empty or the file cannot be opened, so a test that
// dereferences the result relies on a readable file.
QoUnknownPtr<QoSUICaveScenarioConfiguration> Cave(const KryUnicodeString& iFile = ExampleFile("cave4.xml")) {
    return QoSUICaveScenarioConfiguration::Create(Mode::Cave, iFile);
}

class CaveConfiguration : public testing::Test {
protected:
    // Built anew for each test, before its body, so the cave's devices are there when a
    // Composition asks for them. It also gives access to the wand.
    const CaveHardware m_hardware;
};

TEST_F(CaveConfiguration, YieldsTheExampleCaveFromEitherFormat) {
    const std::string earlierText = ReadWholeFile(ExampleFile("cave4-old.xml").Utf8());
    // The earlier format is read from a copy, so the test can compare the copy with its original
    // text afterwards: upgrading happens in memory and must not write to the user's file.
    const KryUnicodeString earlierFile = SetUpFile(earlierText);
    const Composition current(*Cave());
    const Composition upgraded(*Cave(earlierFile));
    EXPECT_EQ(ReadWholeFile(earlierFile.Utf8()), earlierText);

    EXPECT_EQ(current.devices.size(), 2U);
    const auto room = current.context->PhysicalEnvironment();
    ASSERT_EQ(room->GetScreenCount(), 4U);
    for (unsigned int index = 0; index < 4; ++index)
        EXPECT_EQ(room->Screen(index)->GetStereoscopyMode(), e_QO_Stereoscopy_Active);
    ASSERT_EQ(current.interactions.size(), 1U);
    EXPECT_EQ(current.interactions[0]->GetType(), "Select");
    ASSERT_THAT(ModeNames(current.modes), ElementsAre("Fly", "Walk*"));
    for (const auto& [modeName, mode] : current.modes) {
        // Walk has three transforms and Fly has six. In both modes the inverted ones are exactly
        // those named MoveBF and Turn.
        EXPECT_EQ(mode->GetTransforms().size(), modeName == "Walk" ? 3U : 6U);
        for (const auto& [name, transform] : mode->GetTransforms())
            EXPECT_EQ(transform->IsInverted(), name == "MoveBF" || name == "Turn") << name;
    }
    EXPECT_EQ(current.mappings->GetTrackerMappings().Size(), 2);
    EXPECT_EQ(current.mappings->GetAnalogMappings().Size(), 4);
    EXPECT_EQ(current.mappings->GetButtonMappings().Size(), 5);

    // From here the upgraded file is compared with the current one part by part, as text. The mode
    // names are asserted first, because at() throws for a name that is not in the map.
    EXPECT_EQ(upgraded.devices.size(), current.devices.size());
    EXPECT_EQ(DescribeTree(*upgraded.context), DescribeTree(*current.context));
    EXPECT_EQ(Describe(*upgraded.mappings), Describe(*current.mappings));
    EXPECT_EQ(Describe(upgraded.interactions), Describe(current.interactions));
    ASSERT_EQ(ModeNames(upgraded.modes), ModeNames(current.modes));
    for (const auto& [name, mode] : current.modes)
        EXPECT_EQ(Describe(*upgraded.modes.at(name)), Describe(*mode));
}

TEST_F(CaveConfiguration, YieldsTheExampleWall) {
    // The wall gets a reset set of monitors and a gamepad on top of the fixture's hardware, before
    // the Composition is built.
    VisDisplayInfo::ResetMonitors();
    QoSimulatedDevice::PlugGamepad();
    const Composition wall(*Cave(ExampleFile("wall.xml")), "Immersive Wall");
    EXPECT_EQ(wall.context->PhysicalEnvironment()->GetScreenCount(), 1U);
    EXPECT_EQ(wall.modes.size(), 2U);
}

TEST_F(CaveConfiguration, LetsTheWandWalkOnTheFloor) {
    const Composition cave(*Cave());
    // The navigation works on the Composition's own context, modes, devices and mappings, so moves
    // made by Step can be read back from cave.context.
    const auto navigation = QoSUINavigationBehaviour::Create(cave.context, cave.modes, cave.devices, cave.mappings);
    ASSERT_TRUE(navigation);
    navigation->Activate();

    m_hardware.wand->SetAnalog(kStickY, 1.0);
    navigation->Step(16);
    EXPECT_TRUE(IsNear(cave.context->GetMatrix().GetOrigin(), {0, -3976, 0}));

    // Pitches the right hand by 60 degrees. Only the part of its direction that lies along the
    // floor counts, cos 60 = 0.5 of it, so the next step moves the origin by 12, from -3976 to
    // -3964, and Z stays 0.
    cave.context->User()
        ->Hand(QoSUISide::Right)
        ->SetPhysicalLocalMatrix(KryMathTransformation::Rotation(KryPI / 3, kAxisX));
    navigation->Step(16);
    EXPECT_TRUE(IsNear(cave.context->GetMatrix().GetOrigin(), {0, -3964, 0}));
    navigation->Deactivate();
}

TEST_F(CaveConfiguration, NeedsAFileThatOpens) {
    // One check for each call below, in order: the empty name is caught before any opening is
    // tried, while a missing file and a directory both fail on opening.
    const ExpectedChecks checks{"!iConfFile.IsEmpty()", "qoSUIConfFile(iConfFile)", "qoSUIConfFile(iConfFile)"};
    EXPECT_FALSE(Cave(""));
    EXPECT_FALSE(Cave(ExampleFile("missing.xml")));
    EXPECT_FALSE(Cave(TestDirectory().string()));
}

TEST_F(CaveConfiguration, AppliesItsSettingsAndRefusesThoseOutOfRange) {
    const auto cave = Cave();
    // The speed in force before any setting is made, so that the 2.5 further down is seen to
    // replace it.
    EXPECT_EQ(Composition(*cave).Speed("Fly", "MoveBF"), 3.0);
    // The fraction is dropped rather than rounded: 63.7 comes out as 63.0 below.
    cave->PupillaryDistance(63.7);
    cave->NavigationSpeed(2.5);
    cave->Avatar(false);
    cave->AutoScale();
    {
        // Each refused value must leave the one set above in force. NaN is refused by the same
        // test as zero and negative numbers, because every ordered comparison with NaN is false.
        const ExpectedChecks checks{"iScale>0.", "iSpeed>0.", "iDist>0."};
        cave->ManualScale(0.0);
        cave->NavigationSpeed(-1.0);
        cave->PupillaryDistance(std::nan(""));
    }

    const Composition composition(*cave);
    EXPECT_EQ(composition.PupillaryDistance(), 63.0);
    EXPECT_EQ(composition.Speed("Fly", "MoveBF"), 2.5);
    EXPECT_EQ(composition.Speed("Walk", "MoveBF"), 2.5);
    // The navigation speed covers moves only; the turn keeps its own speed.
    EXPECT_EQ(composition.Speed("Walk", "Turn"), 0.6);

    QoSUIScenarioMultipipeParams params = cave->MultipipeScenarioParams();
    EXPECT_EQ(params.mode, Mode::Cave);
    EXPECT_EQ(params.icInitMode, QoISUIScenarioMultipipe::ICInitializationMode::GroundHeight);
    // After AutoScale the record carries 0.0 as the model scale, so a reader has to look at
    // scaleMode before using the number.
    EXPECT_EQ(std::pair(params.scaleMode, params.modelScale), std::pair(ScaleMode::Automatic, 0.0));
    EXPECT_FALSE(params.avatar || params.renderModelNavigationModes || params.avatarOverlays);

    // Giving a scale by hand also switches the mode back from Automatic to Manual.
    cave->ManualScale(4.0);
    params = cave->MultipipeScenarioParams();
    EXPECT_EQ(std::pair(params.scaleMode, params.modelScale), std::pair(ScaleMode::Manual, 4.0));
}

TEST_F(CaveConfiguration, ReadsADictionaryAndSkipsValuesOfAnotherType) {
    QoDictionary settings;
    settings.Set(QoSUICaveScenarioKey::FILENAME, ExampleFile("cave4.xml"));
    // The eye distance has to be an integer here: 60 is taken, whereas the 60.0 set further down
    // is reported and skipped, which leaves the default of 65.
    settings.Set(QoSUICaveScenarioKey::IPD, 60);
    settings.Set(QoSUICaveScenarioKey::SPEED, 0.25);
    settings.Set(QoSUICaveScenarioKey::SCALE, 2.5);
    auto cave = QoSUICaveScenarioConfiguration::Create(settings);
    QoSUIScenarioMultipipeParams params = cave->MultipipeScenarioParams();
    // No SCENARIOMODE has been set, and the mode is then Hmd, unlike the Mode::Cave that the
    // helper passes. Giving a SCALE is enough to make the scale mode Manual.
    EXPECT_EQ(std::tuple(params.mode, params.scaleMode, params.modelScale),
              std::tuple(Mode::Hmd, ScaleMode::Manual, 2.5));
    EXPECT_EQ(Composition(*cave).PupillaryDistance(), 60.0);
    EXPECT_EQ(Composition(*cave).Speed("Fly", "Rise"), 0.25);

    settings.Set(QoSUICaveScenarioKey::IPD, 60.0);
    // A text is no scale, so it is skipped and modelScale is 1.0. SCALEMODE 0 selects Automatic
    // and SCENARIOMODE 0 selects Cave.
    settings.Set(QoSUICaveScenarioKey::SCALE, "large");
    settings.Set(QoSUICaveScenarioKey::SCALEMODE, 0);
    settings.Set(QoSUICaveScenarioKey::SCENARIOMODE, 0);
    const CapturedChecks checks;
    cave = QoSUICaveScenarioConfiguration::Create(settings);
    EXPECT_THAT(checks.Texts(), ElementsAre(HasSubstr("IPD"), HasSubstr("SCALE")));
    params = cave->MultipipeScenarioParams();
    EXPECT_EQ(std::tuple(params.mode, params.scaleMode, params.modelScale),
              std::tuple(Mode::Cave, ScaleMode::Automatic, 1.0));
    EXPECT_EQ(Composition(*cave).PupillaryDistance(), 65.0);
}

TEST_F(CaveConfiguration, TakesEachRenderingOptionFromTheFileAsItIsNow) {
    using Params = QoSUIScenarioMultipipeParams;
    // Each row pairs an attribute with the parameter it sets. There are two defaults, which can
    // differ: masterRendering is true when the file has no RenderingOptions element, but false
    // when the element is there without the attribute. The attribute text in a row is chosen to
    // give the opposite of withoutAttribute.
    const struct {
        std::string attribute;
        bool Params::*param;
        bool withoutElement;
        bool withoutAttribute;
    } options[] = {{"disableMasterRendering='false'", &Params::masterRendering, true, false},
                   {"disableMirrorWindow='true'", &Params::mirrorWindow, true, true},
                   {"disablePrehighlight='false'", &Params::prehighlight, true, false},
                   {"disableHighlight='false'", &Params::highlight, true, false},
                   {"activateGroundLock='false'", &Params::groundLock, false, true},
                   {"disableControllers='true'", &Params::displayControllers, true, true},
                   {"disableGenericTrackers='true'", &Params::displayGenericTrackers, true, true},
                   {"enableAsynchronousRendering='true'", &Params::asynchronousRendering, false, false},
                   {"displayAnalogFeedback='true'", &Params::displayAnalogFeedback, false, false}};
    const auto cave = Cave(UnvalidatedFile(""));
    const auto paramsWith = [&](const std::string& iSections) {
        // The returned name is dropped, as the helper rewrites the file that cave was created
        // with. The same configuration object then has to report the new content.
        UnvalidatedFile(iSections);
        return cave->MultipipeScenarioParams();
    };

    for (const auto& option : options) {
        SCOPED_TRACE(option.attribute);
        EXPECT_EQ(paramsWith("").*option.param, option.withoutElement);
        // Two elements count as none, so the defaults for a missing element apply.
        EXPECT_EQ(paramsWith("<RenderingOptions/><RenderingOptions/>").*option.param, option.withoutElement);
        // A value that is neither true nor false is treated like a missing attribute: with 'no',
        // highlight is false, as its row says, and not true.
        EXPECT_EQ(paramsWith("<RenderingOptions disableHighlight='no'/>").*option.param, option.withoutAttribute);
        const Params params = paramsWith("<RenderingOptions " + option.attribute + "/>");
        // Compares every parameter with its default for a present element. Only the row under test
        // may differ, which also shows that no attribute reaches a second parameter.
        for (const auto& other : options)
            EXPECT_EQ(params.*other.param != other.withoutAttribute, &other == &option) << other.attribute;
    }
}

TEST_F(CaveConfiguration, NeedsAUserWithAHeadButNoOtherSection) {
    const QoUnknownPtr<QoSUIScenarioConfiguration> cave = Cave(UnvalidatedFile(""));
    QoUnknownPtr<QoSUIInteractionContext> context;
    EXPECT_EQ(cave->ConstructSUIScenario(context, ""), E_FAIL);
    // An empty context has no user, and the second content has a user without a head; both fail.
    for (const std::string content : {"", "<User/>"}) {
        UnvalidatedFile("<SUI><SUIScenario><InteractionContext>" + content +
                        "</InteractionContext></SUIScenario></SUI>");
        EXPECT_EQ(cave->ConstructSUIScenario(context, ""), E_FAIL);
    }

    QoUnknownPtr<QoSUIDeviceMappings> mappings;
    QoSUIInteractionModes interactions;
    QoSUINavigationModes modes;
    EXPECT_EQ(cave->ConstructDeviceMappings(mappings, {}), S_OK);
    // The failed calls above still left a context behind: with a null context, the same two
    // methods return E_FAIL a few lines further down.
    EXPECT_EQ(cave->ConstructInteractions(context.Get(), interactions), S_OK);
    EXPECT_EQ(cave->ConstructNavigation(context.Get(), modes), S_OK);
    EXPECT_TRUE(!mappings && interactions.empty() && modes.empty());
    EXPECT_EQ(cave->ConstructInteractions(nullptr, interactions), E_FAIL);
    EXPECT_EQ(cave->ConstructNavigation(nullptr, modes), E_FAIL);

    // With XML that does not parse, the calls that just returned S_OK for absent sections fail, so
    // a caller can tell an optional part left out from an unreadable file.
    SetUpFile("<Broken");
    EXPECT_EQ(cave->ConstructDeviceMappings(mappings, {}), E_FAIL);
    EXPECT_EQ(cave->ConstructInteractions(context.Get(), interactions), E_FAIL);
    EXPECT_EQ(cave->ConstructNavigation(context.Get(), modes), E_FAIL);
}

TEST_F(CaveConfiguration, FailsWithoutCrashingOnceTheErrorHandlerIsGone) {
    const QoUnknownPtr<QoSUIScenarioConfiguration> cave = Cave();
    // Everything is built while the error handler still exists. After Collect() no part can be
    // constructed any more, and the calls below need parts to pass in.
    Composition parts(*cave);
    QoSingletonGarbageCollector::Collect();

    const CapturedChecks checks;
    EXPECT_EQ(cave->ConstructDeviceMappings(parts.mappings, parts.devices), E_FAIL);
    EXPECT_EQ(cave->ConstructInteractions(parts.context.Get(), parts.interactions), E_FAIL);
    EXPECT_EQ(cave->ConstructNavigation(parts.context.Get(), parts.modes), E_FAIL);
    QoUnknownPtr<QoSUIInteractionContext> context;
    EXPECT_EQ(cave->ConstructSUIScenario(context, "CAVE"), E_FAIL);
    // The number of checks is left open, but there must be at least one and each must name the
    // missing handler.
    EXPECT_THAT(checks.Texts(), testing::AllOf(testing::Not(IsEmpty()), testing::Each("pErrorHandler")));
}

TEST_F(CaveConfiguration, IsWhatTheManagerMakesOfAFileName) {
    // The setter returns the creator it replaces, so setting null is the way to read the current
    // one. It is put back before the assertion, so that a failure does not leave the manager
    // without a creator.
    const auto creator = QoSUIManager::SetFileConfigurationCreator(nullptr);
    QoSUIManager::SetFileConfigurationCreator(creator);
    ASSERT_TRUE(creator);
    QoDictionary settings;
    settings.Set(QoSUICaveScenarioKey::FILENAME, ExampleFile("cave4.xml"));
    EXPECT_EQ(Composition(*creator(settings)).modes.size(), 2U);
}

} // namespace
