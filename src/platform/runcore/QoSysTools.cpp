/*
 * Splits text, strips file names and lists the files of directories by extension. GetFilesFromPath
 * cuts its directory list with SplitString, lets AppendFiles gather the matches of each directory,
 * and hands over the sorted result only when all of them could be read.
 */
#include "platform/runcore/QoSysTools.h"

#include "platform/syskit/KryPaths.h"

#include <algorithm>
#include <filesystem>

namespace {

KryUnicodeString LowerCaseExtension(const std::filesystem::path& iFile) {
    std::string extension = iFile.extension().string();
    for (char& letter : extension) {
        // Folds only A to Z, whatever the locale; other bytes stay as they are.
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return KryUnicodeString(extension).SubString(1);
}

bool AppendFiles(const KryUnicodeString& iDirectory, const KryListOfKryUnicodeString& iExtensions,
                 KryListOfKryUnicodeString& oFiles) {
    std::error_code error;
    std::filesystem::directory_iterator entry(iDirectory.Utf8(), error);
    // The error code stands in for exceptions, and a failed step ends the loop, so the result
    // after it tells a full listing from a broken one.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // Kept apart from the loop's error, so that an entry whose status cannot be read is
        // skipped instead of failing the directory.
        std::error_code brokenLink;
        if (entry->is_regular_file(brokenLink) && iExtensions.Locate(LowerCaseExtension(entry->path())) != 0)
            oFiles.Append(entry->path().string());
    }
    return !error;
}

} // namespace

HRESULT QoSysTools::SplitString(const KryUnicodeString& iText, KryListOfKryUnicodeString& oPieces,
                                const KryUnicodeString& iSeparator) {
    if (iSeparator.IsEmpty())
        return E_INVALIDARG;
    // Gathered aside, so that the text may itself be an element of the output list.
    KryListOfKryUnicodeString pieces;
    const std::string& text = iText.Utf8();
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator, find gives npos, which min cuts to the text's end. "a;;b"
        // with ";" gives "a", skips the empty piece at 2, then gives "b".
        const std::size_t end = std::min(text.find(iSeparator.Utf8(), start), text.size());
        if (end > start)
            pieces.Append(text.substr(start, end - start));
        start = end + iSeparator.Utf8().size();
    }
    oPieces = std::move(pieces);
    return S_OK;
}

KryUnicodeString QoSysTools::GetFilenameWithoutExtensionFromPath(const KryUnicodeString& iPath) {
    const KryUnicodeString name = KrySplitPath(iPath).fileName;
    const int point = name.SearchLastSubString(".");
    // Only the last point counts, so "a.b.txt" gives "a.b"; a name that starts with its only
    // point, such as ".cfg", stays whole.
    return point > 0 ? name.SubString(0, point) : name;
}

HRESULT QoSysTools::GetFilesFromPath(const KryUnicodeString& iDirectories, const KryUnicodeString& iSeparator,
                                     const KryListOfKryUnicodeString& iExtensions, KryListOfKryUnicodeString& oFiles) {
    KryListOfKryUnicodeString directories;
    // Text that holds nothing but separators names no directory and fails too.
    if (FAILED(SplitString(iDirectories, directories, iSeparator)) || directories.IsEmpty())
        return E_FAIL;

    KryListOfKryUnicodeString files;
    for (const KryUnicodeString& directory : directories) {
        if (!AppendFiles(directory, iExtensions, files))
            return E_FAIL;
    }
    // Directory iteration has no specified order; sorting the full paths of all directories
    // together makes the result repeatable.
    std::ranges::sort(files);
    oFiles = std::move(files);
    return S_OK;
}
