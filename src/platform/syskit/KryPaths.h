#pragma once

#include "platform/syskit/KryUnicodeString.h"

/// The full path of a file under a root directory; the relative path may use backslashes.
/// Empty when either argument is empty or there is no such file.
KryUnicodeString KryFindPath(const KryUnicodeString& iRelativePath, const KryUnicodeString& iRoot);

/// KryFindPath() under the installation's root.
KryUnicodeString KryFindInstalledFile(const KryUnicodeString& iRelativePath);

/// The directory that `TMPDIR` names, else the system's. It ends in "/".
KryUnicodeString KryGetTempDirectory();

/// Joins a directory and a name with one separator.
KryUnicodeString KryMakePath(const KryUnicodeString& iDirectory, const KryUnicodeString& iName);

struct KryPathParts {
    KryUnicodeString directory; ///< with its closing separator
    KryUnicodeString fileName;
};

/// Cuts a path after its last slash or backslash.
KryPathParts KrySplitPath(const KryUnicodeString& iPath);
