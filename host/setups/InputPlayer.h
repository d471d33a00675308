#pragma once

#include "platform/devcore/QoDeviceSample.h"
#include "setups/Hardware.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

struct SetUp;

/// An input file that cannot be read, or a bad line of it. The message names both.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Feeds the samples of a text file to simulated devices, each at its time. The format is in the host's help, Help.txt,
/// whose numbers are these constants.
class InputPlayer {
public:
    /// The latest time a sample may have, in milliseconds: the host runs frames until the last sample.
    static constexpr QoTicks kLatestTime = 600'000;
    /// The farthest a tracker may be from the room's origin along each axis, in millimetres: the library drops a pose
    /// beyond it.
    static constexpr auto kFarthestPosition = static_cast<std::int64_t>(QoDeviceSample::kLargest);
    /// The range of an analog: a stick or a pad from -1 to 1, a trigger from 0 to 1, as the library takes them.
    static constexpr double kLeastAnalog = -1.0;
    static constexpr double kGreatestAnalog = 1.0;

    /// Plays nothing.
    InputPlayer() = default;
    /// @throws InputError
    InputPlayer(const std::filesystem::path& iFile, const Hardware& iHardware);

    /// Feeds what is due and has not been fed yet. Neighbouring samples of one device and time make one update.
    void PlayUntil(QoTicks iTime);

    /// The time of the last sample.
    QoTicks Duration() const { return m_updates.empty() ? 0 : m_updates.back().time; }

private:
    struct Update {
        QoTicks time;
        QoUnknownPtr<QoSimulatedDevice> device;
        std::vector<QoDeviceSample> samples;
    };

    void ReadLine(const std::string& iLine, const Hardware& iHardware);

    std::vector<Update> m_updates;
    std::size_t m_next = 0;
};

/// The file of examples/ that shows what the set-up is for.
std::filesystem::path DefaultInput(const SetUp& iSetUp);
