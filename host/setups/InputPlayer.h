#pragma once

#include "setups/Hardware.h"

#include <filesystem>
#include <stdexcept>

struct SetUp;

/// An input file that cannot be read, or a bad line of it. The message names both.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Feeds the samples of a text file to simulated devices, each at its time. See kInputFormat.
class InputPlayer {
public:
    static constexpr const char* kInputFormat = R"(An input file has one sample a line, in the order of time:
  TIME DEVICE.BUTTON   0 | 1
  TIME DEVICE.ANALOG   VALUE
  TIME DEVICE.TRACKER  X Y Z [YAW PITCH ROLL] | lost
TIME counts milliseconds from the first frame. Positions are millimetres in the room: X right, Y up, -Z ahead.
Angles are degrees: to the left, then up, then counter-clockwise. A sample holds until the next. "#" starts a comment.)";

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
