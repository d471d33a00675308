#pragma once

#include "platform/pixkit/KryPictureWork.h"
#include "platform/pixkit/KryPixelImage.h"

#include <array>
#include <filesystem>
#include <functional>

/// What the address sanitizer adds to the memory of a reading: an eighth of what the reading touches, in its records
/// of each byte, and as much again for what it frees, which it marks.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSanitizersShare = 1.25;
#else
constexpr double kSanitizersShare = 1.0;
#endif

/// What reading a picture file costs, in a process of its own, in what does not depend on the machine's speed or load.
struct ReadingCost {
    /// The growth of the resident memory at its peak, in MiB; negative when the reading did not end, as when something
    /// escaped it.
    double mebibytes = -1.0;
    bool isRead = false;
    bool isAsExpected = false; ///< what the check said of the image, if it was read
    KryPictureWork work;
    std::array<char, 512> report{}; ///< the beginning of what was reported, if anything
};

/// @param iMostMebibytes a limit of the address space for the reading, in MiB above what the process has mapped; none
///                       when negative
/// @param iCheck         what the image must be, judged in that process
ReadingCost CostOfReading(const std::filesystem::path& iPath, long iMostMebibytes = -1,
                          const std::function<bool(const KryPixelImage&)>& iCheck = {});
