/*
 * Checks what is recorded when a set-up is refused because a device it needs is unplugged. Each
 * row of a table pairs a set-up with a closure that builds it, for a wall also activates it, and
 * says whether it was refused. Two errors must follow: the first lists the devices requested and
 * opened, the second names the missing one, with a file and line where a file describes it. The
 * errors gather in one error manager that outlives a row, so each row ends by emptying it.
 */
#include "core/QoSUICaveScenarioKey.h"
#include "platform/ifacekit/factories/QoISUIBasicHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIDesktopWallScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "platform/streamkit/QoDictionary.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "scenarios/hosted/Reasons.h"
#include "support/SetUpFiles.h"

namespace {

using testing::AllOf;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// An application whose set-ups lack a device: the CAVE its wand, the wall and the desktop wall their gamepad, the
/// headsets their headset.
class MissingDevice : public MultipipeHost {
protected:
    // Const covers the members of the hardware but not the devices they point to, so the wand can
    // still be unplugged here.
    MissingDevice() { hardware.wand->Unplug(); }

    /// Whether activating the wall fails.
    bool WallRefused(const QoISUIScenarioWall_var& iWall) {
        // A wall that was not even built counts as not refused, which fails the row: the refusal
        // has to come from the activation.
        if (!iWall)
            return false;
        Manager().RegisterScenario(iWall);
        const bool refused = FAILED(iWall->Activate(viewer.Get()));
        // Runs after a failed activation too, so that a wall that started after all does not stay
        // active into the next row.
        iWall->Deactivate();
        QoISUIScenario_var registered = iWall;
        Manager().UnregisterScenario(registered);
        return refused;
    }

    const CaveHardware hardware;
};

TEST_F(MissingDevice, IsToBeCorrectedInTheFileOnlyWhereAFileDescribesIt) {
    const KryUnicodeString cave = ExampleFile("cave4.xml");
    QoDictionary caveSettings;
    // Same file and mode number as the row built from the file directly, so both CAVE rows must
    // point at the same place.
    caveSettings.Set(QoSUICaveScenarioKey::FILENAME, cave);
    caveSettings.Set(QoSUICaveScenarioKey::SCENARIOMODE, 1);
    const auto desktopWall = qoAdopt(QoSUIDesktopWallScenarioFactory_Create(viewer.Get()));
    desktopWall->DefaultNavigation(QoISUIDesktopWallScenarioFactory::DesktopWallNavMode::Fly);

    const KryUnicodeString wall = ExampleFile("wall.xml");
    const auto inTheFile = Field(&Reason::diagnostic, HasSubstr("correct its address in the InputDevices element"));
    // Named by the device alone, with no place before it, and not by the alias that the set-up gave it, which the
    // user never saw.
    const auto builtIn =
        AllOf(Field(&Reason::key, "BuiltInDeviceMissingERR_0001"), Field(&Reason::diagnostic, StartsWith("The ")),
              Field(&Reason::diagnostic, Not(HasSubstr("InputDevices"))),
              Field(&Reason::diagnostic, Not(HasSubstr("device \""))));
    // Headsets and CAVEs refuse by building nothing, walls only on activation, hence the two kinds
    // of closure. An empty file selects the matcher for built-in devices.
    const struct {
        const char* setUp;
        std::function<bool()> refused;
        KryUnicodeString file; ///< that describes the device, if any
    } cases[] = {
        {"headset", [&] { return !qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()))->BuildScenario(); }, {}},
        {"minimal headset",
         [&] { return !qoAdopt(QoSUIBasicHmdScenarioFactory_Create(viewer.Get()))->BuildScenario(); },
         {}},
        {"desktop wall", [&] { return WallRefused(desktopWall->BuildScenario()); }, {}},
        {"CAVE from a file",
         [&] {
             return !qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(viewer.Get(),
                                                                         QoISUIScenarioMultipipe::Mode::Hmd, cave))
                         ->BuildScenario();
         },
         cave},
        {"CAVE from a dictionary",
         [&] {
             return !qoAdopt(QoSUIGenericMultipipeScenarioFactory_CreateFrom(viewer.Get(), caveSettings))
                         ->BuildScenario();
         },
         cave},
        {"wall from a file",
         [&] { return WallRefused(qoAdopt(QoSUIWallScenarioFactory_Create(viewer.Get(), wall))->BuildScenario()); },
         wall},
    };
    for (const auto& [setUp, refused, file] : cases) {
        SCOPED_TRACE(setUp);
        {
            const CapturedChecks checks;
            EXPECT_TRUE(refused());
        }
        // A wall goes on to read its mappings, but those of a device that the file declares are not misspelt.
        const std::vector<Reason> reasons = Reasons();
        // Both entries are indexed below, so a wrong count must end the test here.
        ASSERT_EQ(reasons.size(), 2U);
        EXPECT_EQ(reasons[0].key, "DeviceERR_0001");
        EXPECT_THAT(reasons[0].diagnostic, AllOf(HasSubstr("Devices requested: "), HasSubstr("Devices opened: ")));
        if (!file.IsEmpty())
            EXPECT_THAT(reasons[1], AllOf(Field(&Reason::key, "DeviceMissingERR_0001"), inTheFile,
                                          Field(&Reason::diagnostic, StartsWith(file.Utf8() + ", line "))));
        else
            EXPECT_THAT(reasons[1], builtIn);
        // Without this the next row would find these two errors ahead of its own.
        ErrorManager().Reset();
    }
}

} // namespace
