/*
 * Joins and cuts paths as text; the file system is asked only when a file is looked up.
 */
#include "platform/syskit/KryPaths.h"

#include "platform/syskit/KryEnvironment.h"

#include <filesystem>

KryUnicodeString KryFindPath(const KryUnicodeString& iRelativePath, const KryUnicodeString& iRoot) {
    if (iRelativePath.IsEmpty() || iRoot.IsEmpty())
        return {};
    const KryUnicodeString path = KryMakePath(iRoot, iRelativePath.ReplaceAll("\\", "/"));
    std::error_code error;
    return std::filesystem::is_regular_file(path.Utf8(), error) ? path : KryUnicodeString();
}

KryUnicodeString KryFindInstalledFile(const KryUnicodeString& iRelativePath) {
    return KryFindPath(iRelativePath, KryGetEnv(kInstallPathVariable));
}

KryUnicodeString KryGetTempDirectory() {
    const KryUnicodeString chosen = KryGetEnv("TMPDIR");
    // The empty name makes KryMakePath() add just the closing separator: "/tmp" becomes "/tmp/".
    return KryMakePath(chosen.IsEmpty() ? "/tmp" : chosen, "");
}

KryUnicodeString KryMakePath(const KryUnicodeString& iDirectory, const KryUnicodeString& iName) {
    // An empty directory gets no separator, or a relative name would turn into one under the root.
    const bool needsSeparator = !iDirectory.IsEmpty() && !iDirectory.Utf8().ends_with('/');
    return iDirectory + (needsSeparator ? "/" : "") + iName;
}

KryPathParts KrySplitPath(const KryUnicodeString& iPath) {
    const std::string& path = iPath.Utf8();
    const std::size_t separator = path.find_last_of("/\\");
    // The separator stays with the directory, so "a/b.txt" gives "a/" and "b.txt"; without one,
    // the directory is empty.
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    return {path.substr(0, nameStart), path.substr(nameStart)};
}
