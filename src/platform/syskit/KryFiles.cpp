/*
 * Wraps POSIX and standard library file access so that callers get a status, an empty optional or
 * a trouble code when a file cannot be used. Replacing a file goes through a draft beside it that
 * is renamed into place, whereas appending writes to the target itself.
 */
#include "platform/syskit/KryFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

KryLibStatus StatusOf(bool iSucceeded) {
    return iSucceeded ? KryLibSuccess : KryLibError;
}

// One write() may take only part of the content, so the loop drops what was taken and goes on with
// the rest. A call interrupted by a signal (EINTR) is repeated.
bool WriteAll(int iDescriptor, std::string_view iContent) {
    while (!iContent.empty()) {
        const ssize_t written = write(iDescriptor, iContent.data(), iContent.size());
        if (written > 0)
            iContent.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

KryLibStatus KryFileAccess(const KryUnicodeString& iPath, KryAccessMode iMode) {
    return StatusOf(access(iPath.ConvertToChar(), iMode == KryAccessMode::Exists ? F_OK : R_OK | W_OK) == 0);
}

bool KryIsReadableFile(const KryUnicodeString& iPath) {
    std::error_code error;
    return std::filesystem::is_regular_file(iPath.Utf8(), error) && access(iPath.ConvertToChar(), R_OK) == 0;
}

KryLibStatus KryCreateDirectory(const KryUnicodeString& iPath) {
    std::error_code error;
    std::filesystem::create_directories(iPath.Utf8(), error);
    // create_directories() answers false for a directory that exists already, so the error code
    // decides, not the result.
    return StatusOf(!error);
}

std::optional<std::string> KryReadFile(const KryUnicodeString& iPath, std::size_t iMaxSize) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(iPath.Utf8(), error);
    // The limit is checked before the buffer is allocated; a file of exactly iMaxSize bytes still
    // passes.
    if (error || size > iMaxSize)
        return std::nullopt;

    std::string content(size, '\0');
    std::ifstream file(iPath.Utf8(), std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

KryFileTrouble KryCheckReadableFile(const KryUnicodeString& iPath, std::uintmax_t& oSize) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(iPath.Utf8(), error);
    // A missing file can set the error code too, so those two errors are left to the exists() test
    // below.
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        return KryFileTrouble::NotPermitted; // a folder on the way may not be searched
    if (!std::filesystem::exists(status))
        return KryFileTrouble::Missing;
    if (!std::filesystem::is_regular_file(status))
        return KryFileTrouble::NotAFile;
    // oSize counts only together with None: the access check can still fail after it is set.
    oSize = std::filesystem::file_size(iPath.Utf8(), error);
    if (error || access(iPath.ConvertToChar(), R_OK) != 0)
        return KryFileTrouble::NotPermitted;
    return KryFileTrouble::None;
}

std::optional<std::string> KryReadFileStart(const KryUnicodeString& iPath, std::size_t iCount) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(iPath.Utf8(), error))
        return std::nullopt;
    std::ifstream file(iPath.Utf8(), std::ios::binary);
    std::string start(iCount, '\0');
    file.read(start.data(), static_cast<std::streamsize>(iCount));
    // A file shorter than iCount sets both failbit and eofbit, which is no failure: 10 bytes read
    // for an iCount of 16 are cut to size by gcount().
    if (file.bad() || (file.fail() && !file.eof()))
        return std::nullopt;
    start.resize(static_cast<std::size_t>(file.gcount()));
    return start;
}

KryLibStatus KryReplaceFile(const KryUnicodeString& iPath, std::string_view iContent) {
    // The draft lies in the target's directory because rename() cannot cross file systems.
    // mkstemp() replaces the X's in this string, which later names the draft.
    std::string draftPath = iPath.Utf8() + ".XXXXXX";
    const int draft = mkstemp(draftPath.data());
    if (draft < 0)
        return KryLibError;

    // The content is forced to disk before the rename, so that the target's name does not come to
    // stand for unwritten data. The close is a statement of its own, so it happens after a failed
    // write too.
    const bool isWritten = WriteAll(draft, iContent) && fsync(draft) == 0;
    const bool isClosed = close(draft) == 0;
    if (isWritten && isClosed && std::rename(draftPath.c_str(), iPath.ConvertToChar()) == 0)
        return KryLibSuccess;
    std::remove(draftPath.c_str());
    return KryLibError;
}

KryLibStatus KryAppendToFile(const KryUnicodeString& iPath, std::string_view iContent) {
    std::ofstream file(iPath.Utf8(), std::ios::binary | std::ios::app);
    file << iContent;
    // Buffered bytes may be written only here, so the status is taken after closing.
    file.close();
    return StatusOf(file.good());
}
