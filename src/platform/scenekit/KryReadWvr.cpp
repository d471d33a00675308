/*
 * Turns a text file of shapes into a bag with one leaf, or answers null. The file is checked, read
 * whole and split into lines, and a line's numbers are parsed before WvrBuilder sees its keyword.
 * Faces gather in one mesh until the colour changes or the file ends. The first refusal stops the
 * reading and drops what was built, so no caller gets part of a file.
 */
#include "platform/scenekit/KryReadWvr.h"

#include "platform/objkit/Check.h"
#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/primitives/Kry3DFaceGP.h"
#include "platform/scenekit/primitives/Kry3DTubeGP.h"
#include "platform/syskit/KryFiles.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <sstream>
#include <string>

namespace {

constexpr double kFormatVersion = 1.0;
// The refusal text in CheckFile() spells this limit out and has to change with it.
constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;
/// A thousand kilometres: sums of such values still fit single precision.
constexpr double kLargestValue = 1e9;

using Values = std::vector<double>;

/// Why a statement or a file was refused; empty when it was accepted.
using Refusal = std::string;

// Atomic, because it may be swapped while another thread reads a file. Refuse() copies it once, so
// the pointer it tests is the one it calls.
std::atomic<KryWvrRefusalHandler> gRefusalHandler = nullptr;

Refusal ReadValues(std::istream& ioWords, Values& oValues) {
    for (std::string word; ioWords >> word;) {
        double value = 0.0;
        const char* const end = word.data() + word.size();
        // The whole word has to be a number: 1.5x is refused, and so is a leading plus sign, which
        // from_chars does not take. It does take nan, which the negated comparison below turns
        // away.
        const std::from_chars_result result = std::from_chars(word.data(), end, value);
        if (result.ec != std::errc() || result.ptr != end || !(std::abs(value) <= kLargestValue))
            return "\"" + word + "\" is not a number between -1e9 and 1e9";
        oValues.push_back(value);
    }
    return {};
}

bool AreWholeNumbers(const Values& iValues, double iLowest, double iHighest) {
    // An empty list passes, so callers check the count as well. The range they give keeps their
    // later casts exact.
    return std::ranges::all_of(iValues, [&](double iValue) {
        return iValue >= iLowest && iValue <= iHighest && iValue == std::floor(iValue);
    });
}

/// Builds the rep statement by statement. Every step answers why it cannot accept a statement, or nothing.
class WvrBuilder {
public:
    Refusal Accept(const std::string& iKeyword, const Values& iValues) {
        if (!m_headerSeen) {
            // Set even when the header is refused, so IsEmpty() holds only while no statement has
            // come through. The version is compared as a number, so "wvr 1.0" passes too.
            m_headerSeen = true;
            if (iKeyword == "wvr" && iValues == Values{kFormatVersion})
                return {};
            return "the file does not begin with \"wvr 1\"";
        }
        if (iKeyword == "color")
            return SetColor(iValues);
        if (iKeyword == "v")
            return AddVertex(iValues);
        if (iKeyword == "f")
            return AddFace(iValues);
        if (iKeyword == "box")
            return AddBox(iValues);
        if (iKeyword == "cylinder")
            return AddCylinder(iValues);
        if (iKeyword == "wvr")
            return "\"wvr\" may only begin the file";
        return "\"" + iKeyword + "\" is no statement; they are color, v, f, box and cylinder";
    }

    bool IsEmpty() const { return !m_headerSeen; }

    /// Null when the file holds no shape.
    Kry3DBagRep* Finish() {
        // Faces since the last colour are still waiting; without this, a file of faces in one
        // colour would seem to hold no shape.
        FlushFaces();
        if (m_rep->GetElements().empty())
            return nullptr;
        Kry3DBagRep* const bag = Kry3DBagRep::CreateRep();
        bag->AddChild(m_rep.Release());
        return bag;
    }

private:
    Refusal SetColor(const Values& iValues) {
        if (iValues.size() < 3 || iValues.size() > 4 || !AreWholeNumbers(iValues, 0, KryColor::kFull))
            return "a colour is three or four whole numbers from 0 to 255";
        // Waiting faces belong to the old colour, and FlushFaces() adds them with m_attributes, so
        // this has to come before the change.
        FlushFaces();
        const auto component = [&](std::size_t iIndex) {
            return iIndex < iValues.size() ? static_cast<std::uint8_t>(iValues[iIndex]) : KryColor::kFull;
        };
        m_attributes.color = {component(0), component(1), component(2), component(3)};
        return {};
    }

    Refusal AddVertex(const Values& iValues) {
        if (iValues.size() != 3)
            return "a vertex is three numbers";
        m_vertices.emplace_back(iValues[0], iValues[1], iValues[2]);
        return {};
    }

    Refusal AddFace(const Values& iValues) {
        // Before the first vertex the range is 1 to 0, which refuses every face. Later, "f 1 2 3"
        // names m_vertices[0] to m_vertices[2].
        if (iValues.size() < 3 || !AreWholeNumbers(iValues, 1, static_cast<double>(m_vertices.size())))
            return "a face names three or more of the " + std::to_string(m_vertices.size()) +
                   " vertices before it, counted from 1";
        std::vector<KryMathPoint> corners;
        for (const double number : iValues)
            corners.push_back(m_vertices[static_cast<std::size_t>(number) - 1]);
        m_faces.AddPolygon(corners);
        return {};
    }

    Refusal AddBox(const Values& iValues) {
        // Equal coordinates pass, so a box may be flat.
        if (iValues.size() != 6 || iValues[0] > iValues[3] || iValues[1] > iValues[4] || iValues[2] > iValues[5])
            return "a box is six numbers, its lowest corner and then its highest";
        m_faces.AddBox({iValues[0], iValues[1], iValues[2]}, {iValues[3], iValues[4], iValues[5]});
        return {};
    }

    Refusal AddCylinder(const Values& iValues) {
        if (iValues.size() != 5 || iValues[3] <= 0.0 || iValues[4] <= 0.0)
            return "a cylinder is five numbers, the centre of its base, a radius and a height, both above 0";
        // Goes straight to the rep in the current colour and leaves waiting faces alone: a box
        // followed by a cylinder gives the cylinder as the first element and the box at the next
        // flush.
        m_rep->AddGP(Kry3DCylinderGP::Create({iValues[0], iValues[1], iValues[2]}, kAxisZ * iValues[4], iValues[3]),
                     m_attributes);
        return {};
    }

    void FlushFaces() {
        // No empty mesh is added, so Finish() can take a rep without elements for a file without
        // shapes. The exchange leaves an empty mesh for the next faces.
        if (!m_faces.triangles.empty())
            m_rep->AddGP(Kry3DFaceGP::Create(std::exchange(m_faces, {})), m_attributes);
    }

    KryRepOwner<KrySurfacicRep> m_rep{KrySurfacicRep::CreateRep()};
    KryGraphicAttributeSet m_attributes;
    // Not cleared at a colour change: a face names vertices by their number in the whole file.
    std::vector<KryMathPoint> m_vertices;
    KryMesh m_faces; ///< those of the current colour
    bool m_headerSeen = false;
};

/// Why a path gives no text to read, or nothing.
Refusal CheckFile(const KryUnicodeString& iPath) {
    std::uintmax_t size = 0;
    switch (KryCheckReadableFile(iPath, size)) {
    case KryFileTrouble::Missing:
        return "there is no such file";
    case KryFileTrouble::NotAFile:
        return "it is not a regular file";
    case KryFileTrouble::NotPermitted:
        return "it cannot be read";
    case KryFileTrouble::None:
        break;
    }
    if (size > kMaxFileSize)
        return "it is larger than 16 MiB";
    return {};
}

/// @param iLine 0 for the file as a whole
Kry3DBagRep* Refuse(const KryUnicodeString& iPath, int iLine, const Refusal& iReason) {
    // A file's fault is the user's, not the program's: it is a failed check only where nobody tells the user.
    if (const KryWvrRefusalHandler handler = gRefusalHandler) {
        handler(iPath, iLine, iReason);
        return nullptr;
    }
    const std::string statement = iLine > 0 ? ": line " + std::to_string(iLine) : "";
    QO_REPORT(KryEscapeControls("Mesh not read: " + iPath.Utf8() + statement + ": " + iReason).c_str());
    return nullptr;
}

} // namespace

Kry3DBagRep* KryReadWvr(const KryUnicodeString& iPath) {
    // Callers look an optional file up first, and read what they found.
    if (iPath.IsEmpty())
        return nullptr;
    if (const Refusal refusal = CheckFile(iPath); !refusal.empty())
        return Refuse(iPath, 0, refusal);
    // The limit is given again because the file may have grown since the check.
    const std::optional<std::string> text = KryReadFile(iPath, kMaxFileSize);
    if (!text)
        return Refuse(iPath, 0, "it cannot be read");

    std::istringstream file(*text);
    WvrBuilder builder;
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        // Without a # find() gives npos and substr() keeps the whole line; "v 1 2 3#top" is read
        // as "v 1 2 3".
        std::istringstream words(line.substr(0, line.find('#')));
        std::string keyword;
        // Blank and comment lines are skipped only after they were counted, so reported line
        // numbers match the file.
        if (!(words >> keyword))
            continue;
        Values values;
        Refusal refusal = ReadValues(words, values);
        if (refusal.empty())
            refusal = builder.Accept(keyword, values);
        if (!refusal.empty())
            return Refuse(iPath, lineNumber, refusal);
    }
    if (Kry3DBagRep* const bag = builder.Finish())
        return bag;
    return Refuse(iPath, 0, builder.IsEmpty() ? "it is empty" : "it holds no shape");
}

KryWvrRefusalHandler KrySetWvrRefusalHandler(KryWvrRefusalHandler iHandler) {
    // Answers the handler set before, so that a caller can put it back; null sends refusals to
    // QO_REPORT.
    return gRefusalHandler.exchange(iHandler);
}
