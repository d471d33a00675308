#pragma once

#include "platform/syskit/KryUnicodeString.h"

#include <cstddef>
#include <cstdint>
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

/// What keeps a file from being read, for a reader that must say so.
enum class KryFileTrouble { None, Missing, NotAFile, NotPermitted };

/// What keeps the path from being read as a regular file; when nothing does, its size in bytes.
KryFileTrouble KryCheckReadableFile(const KryUnicodeString& iPath, std::uintmax_t& oSize);

/// As many of the first bytes of a regular file as it has, up to `iCount`; nothing when it cannot be read.
std::optional<std::string> KryReadFileStart(const KryUnicodeString& iPath, std::size_t iCount);

/// Creates or replaces a file in one step: a failure leaves the old file whole.
KryLibStatus KryReplaceFile(const KryUnicodeString& iPath, std::string_view iContent);

/// Adds to the end of a file, which is created when it is missing.
KryLibStatus KryAppendToFile(const KryUnicodeString& iPath, std::string_view iContent);
