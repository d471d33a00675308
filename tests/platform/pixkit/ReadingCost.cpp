/*
 * Measures a reading in a forked child, so that its memory limit, its peak and even its crash
 * leave the caller untouched. The child sends the result through a pipe as raw bytes, which works
 * because both processes share one layout; ReadingCost must therefore hold no pointers to memory
 * of its own.
 */
#include "platform/pixkit/ReadingCost.h"

#include "platform/pixkit/KryTexturePixelImage.h"
#include "support/Checks.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The name must include the colon, so that a number follows it: "VmRSS:  2048 kB" gives 2048.
// Returns -1 for a field that is not there.
long StatusField(std::string_view iName) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(iName))
            return std::stol(line.substr(iName.size()));
    }
    return -1;
}

} // namespace

ReadingCost CostOfReading(const std::filesystem::path& iPath, long iMostMebibytes,
                          const std::function<bool(const KryPixelImage&)>& iCheck) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (iMostMebibytes >= 0) {
            // The status gives kB, the limit takes bytes: 100000 kB mapped and 50 MiB allowed make
            // 151200 * 1024 bytes.
            const rlim_t limit = static_cast<rlim_t>(StatusField("VmSize:") + iMostMebibytes * 1024) * 1024;
            const rlimit space{limit, limit};
            setrlimit(RLIMIT_AS, &space);
        }
        // Resets the peak to what is resident now; where that is not allowed, the peak counts from the peak before.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = std::max(StatusField("VmRSS:"), StatusField("VmHWM:"));
        const KryPictureWork workBefore = KryPictureWork::OfThisThread();
        ReadingCost cost;
        try {
            const CapturedChecks checks;
            const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::ReadImage(iPath.string());
            // Taken before iCheck runs, so that the check's own memory does not count.
            cost.mebibytes = static_cast<double>(StatusField("VmHWM:") - before) / 1024;
            cost.isRead = image != nullptr;
            cost.isAsExpected = image && iCheck && iCheck(*image);
            if (!checks.Texts().empty())
                checks.Texts()[0].copy(cost.report.data(), cost.report.size() - 1);
        } catch (...) { // escaped: reported as a reading that did not end
            // Nothing is written, so the parent reads no result and returns -1 MiB. _Exit also
            // skips the exit handlers inherited from the parent.
            std::_Exit(1);
        }
        const KryPictureWork& work = KryPictureWork::OfThisThread();
        cost.work = {.bytesRead = work.bytesRead - workBefore.bytesRead,
                     .codesCountedBeforehand = work.codesCountedBeforehand - workBefore.codesCountedBeforehand,
                     .rowsDecoded = work.rowsDecoded - workBefore.rowsDecoded,
                     .scans = work.scans - workBefore.scans};
        const bool isWritten = write(channel[1], &cost, sizeof cost) == sizeof cost;
        std::_Exit(isWritten ? 0 : 1);
    }
    // Without this the parent would hold the pipe open itself, and its read would never end if the
    // child died silently.
    close(channel[1]);
    ReadingCost cost;
    if (child < 0 || read(channel[0], &cost, sizeof cost) != sizeof cost)
        cost = {};
    close(channel[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return cost;
}
