/*
 * Parses a whole file of timed samples first, then hands them to their devices as time passes. For
 * each line, ReadLine checks the time, finds the component in the Hardware, reads the value as the
 * component's type demands and appends it to a list that stays in time order. The reading
 * functions throw an InputError that tells only what is wrong, and the constructor adds the file
 * and line. PlayUntil moves an index forward through the list, so a sample is fed once. As parsing
 * comes first, a bad last line is reported before anything is played.
 */
#include "setups/InputPlayer.h"

#include "platform/syskit/KryUnicodeString.h"
#include "setups/Installation.h"
#include "setups/SetUps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using Words = std::span<const std::string>;

constexpr std::size_t kPositionWords = 3;
constexpr std::size_t kPoseWords = 6;

/// A word of the file in quotes, with the bytes that a terminal would not show, such as NUL, written as \xHH.
std::string Quoted(const std::string& iWord) {
    return '"' + KryEscapeControls(iWord) + '"';
}

template <class Number>
Number ReadNumber(const std::string& iWord, const char* iWhat) {
    Number number{};
    const char* const last = iWord.data() + iWord.size();
    // The whole word must be used up, so "12ms" fails, and a number too large for the type fails
    // by its error code. isfinite is there for "inf" and "nan", which from_chars accepts for a
    // double.
    if (const auto [end, error] = std::from_chars(iWord.data(), last, number);
        end != last || error != std::errc() || !std::isfinite(number))
        throw InputError(Quoted(iWord) + " is not " + iWhat);
    return number;
}

/// As the help writes a bound: "-1", "0.5".
std::string Number(double iValue) {
    std::ostringstream text;
    text << iValue;
    return text.str();
}

double ReadValue(const std::string& iWord) {
    return ReadNumber<double>(iWord, "a number");
}

KryMathTransformation ReadPose(Words iWords) {
    if (iWords.size() != kPositionWords && iWords.size() != kPoseWords)
        throw InputError("a tracker takes X Y Z, X Y Z YAW PITCH ROLL, or \"lost\"");
    // Angles that are not given stay 0, so X Y Z alone is a pose without rotation.
    std::array<double, kPoseWords> values{};
    std::ranges::transform(iWords, values.begin(), ReadValue);
    const auto [x, y, z, yaw, pitch, roll] = values;
    constexpr auto farthest = static_cast<double>(InputPlayer::kFarthestPosition);
    if (std::abs(x) > farthest || std::abs(y) > farthest || std::abs(z) > farthest)
        throw InputError("a tracker lies at most " + std::to_string(InputPlayer::kFarthestPosition) +
                         " millimetres from the room's origin along each axis");
    // Read from right to left: roll about Z, then pitch about X, then yaw about Y, and the
    // translation last, so that the angles do not move the position.
    return KryMathTransformation::Translation({x, y, z}) *
           KryMathTransformation::Rotation(yaw * KryDegreeToRadian, kAxisY) *
           KryMathTransformation::Rotation(pitch * KryDegreeToRadian, kAxisX) *
           KryMathTransformation::Rotation(roll * KryDegreeToRadian, kAxisZ);
}

QoDeviceSample ReadSample(const Hardware::Component& iComponent, Words iWords) {
    // Empty when there is no word or more than one. Words split at white space are not empty
    // themselves, so an empty onlyWord below means a wrong count.
    const std::string onlyWord = iWords.size() == 1 ? iWords.front() : "";
    if (iComponent.type == QoAtomicType::TRACKER) {
        return onlyWord == "lost" ? QoDeviceSample::TrackerLost(iComponent.channel)
                                  : QoDeviceSample::Tracker(iComponent.channel, ReadPose(iWords));
    }
    if (iComponent.type == QoAtomicType::BUTTON) {
        if (onlyWord != "0" && onlyWord != "1")
            throw InputError("a button takes 0 or 1");
        return QoDeviceSample::Button(iComponent.channel, onlyWord == "1");
    }
    if (onlyWord.empty())
        throw InputError("an analog takes one number");
    const double value = ReadValue(onlyWord);
    if (value < InputPlayer::kLeastAnalog || value > InputPlayer::kGreatestAnalog)
        throw InputError("an analog takes a number from " + Number(InputPlayer::kLeastAnalog) + " to " +
                         Number(InputPlayer::kGreatestAnalog) + ", not " + onlyWord);
    return QoDeviceSample::Analog(iComponent.channel, value);
}

// The reference points into iHardware's map. For an unknown name the error lists the names there
// are, in the map's sorted order.
const Hardware::Component& ReadComponent(const std::string& iName, const Hardware& iHardware) {
    if (const Hardware::Component* const component = iHardware.Find(iName))
        return *component;
    std::string message = "there is no " + Quoted(iName) + "; this set-up has:";
    for (const auto& [name, component] : iHardware.AllComponents())
        message += ' ' + name;
    throw InputError(message);
}

} // namespace

InputPlayer::InputPlayer(const std::filesystem::path& iFile, const Hardware& iHardware) {
    std::ifstream file(iFile);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        try {
            ReadLine(line, iHardware);
        } catch (const InputError& error) {
            throw InputError(iFile.string() + ", line " + std::to_string(number) + ": " + error.what());
        }
    }
    // getline also stops on a failure, and a file that did not open never reaches its end, so this
    // one check covers both.
    if (!file.eof())
        throw InputError("cannot read " + iFile.string());
}

void InputPlayer::ReadLine(const std::string& iLine, const Hardware& iHardware) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream text(iLine.substr(0, iLine.find('#')));
    const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    if (words.empty())
        return;

    const QoTicks time = ReadNumber<std::uint32_t>(words[0], "a time in milliseconds");
    if (time > kLatestTime)
        throw InputError("the time is later than " + std::to_string(kLatestTime) + " milliseconds");
    // An equal time is allowed, since several components may change at once. PlayUntil stops at
    // the first update that is not due and so relies on this order.
    if (time < Duration())
        throw InputError("the time goes back");
    if (words.size() == 1)
        throw InputError("a time must be followed by DEVICE.COMPONENT and its value");
    const Hardware::Component& component = ReadComponent(words[1], iHardware);
    const QoDeviceSample sample = ReadSample(component, Words(words).subspan(2));

    // Only the last update is compared. At one time, lines for devices A, A, B and A make three
    // updates, the first with two samples.
    if (m_updates.empty() || m_updates.back().time != time || m_updates.back().device != component.device)
        m_updates.push_back({time, component.device, {}});
    m_updates.back().samples.push_back(sample);
}

void InputPlayer::PlayUntil(QoTicks iTime) {
    for (; m_next < m_updates.size() && m_updates[m_next].time <= iTime; ++m_next)
        m_updates[m_next].device->Feed(m_updates[m_next].samples);
}

std::filesystem::path DefaultInput(const SetUp& iSetUp) {
    // += appends to the file name without a separator, so "cave" becomes examples/cave.input.
    return ExamplePath(iSetUp.name) += ".input";
}
