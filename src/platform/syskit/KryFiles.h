#pragma once

#include "platform/syskit/KryUnicodeString.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum KryLibStatus { KryLibSuccess = 0, KryLibError = -1 };

enum class KryAccessMode { Exists = 0, ReadWrite = 6 };

KryLibStatus KryFileAccess(const KryUnicodeString& iPath, KryAccessMode iMode);

/// Whether the path names a regular file that may be read.
bool KryIsReadableFile(const KryUnicodeString& iPath);

/// Creates a directory and its missing parents. One that exists already is a success.
KryLibStatus KryCreateDirectory(const KryUnicodeString& iPath);

/// The bytes of a regular file; nothing when it cannot be read or is larger than `iMaxSize`.
std::optional<std::string> KryReadFile(const KryUnicodeString& iPath, std::size_t iMaxSize);

/// Creates or replaces a file in one step: a failure leaves the old file whole.
KryLibStatus KryReplaceFile(const KryUnicodeString& iPath, std::string_view iContent);

/// Adds to the end of a file, which is created when it is missing.
KryLibStatus KryAppendToFile(const KryUnicodeString& iPath, std::string_view iContent);
