#pragma once

#include "platform/objkit/Result.h"
#include "platform/syskit/KryUnicodeString.h"

namespace QoSysTools {

/// Replaces the list by the non-empty pieces between the separators. E_INVALIDARG for an empty separator.
HRESULT SplitString(const KryUnicodeString& iText, KryListOfKryUnicodeString& oPieces,
                    const KryUnicodeString& iSeparator);

KryUnicodeString GetFilenameWithoutExtensionFromPath(const KryUnicodeString& iPath);

/// Replaces the list by the sorted paths of the files that have one of the extensions (lower case, without the point;
/// the files' own may be in any case). E_FAIL when a directory cannot be read.
/// @param iDirectories one directory, or several with `iSeparator` between them
HRESULT GetFilesFromPath(const KryUnicodeString& iDirectories, const KryUnicodeString& iSeparator,
                         const KryListOfKryUnicodeString& iExtensions, KryListOfKryUnicodeString& oFiles);

} // namespace QoSysTools
