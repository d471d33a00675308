#include "platform/scenekit/KryReadWvr.h"

#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/primitives/Kry3DFaceGP.h"
#include "platform/scenekit/primitives/Kry3DTubeGP.h"
#include "platform/syskit/KryFiles.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

constexpr double kFormatVersion = 1.0;
constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;
/// A thousand kilometres: sums of such values still fit single precision.
constexpr double kLargestValue = 1e9;

using Values = std::vector<double>;

std::optional<Values> ReadValues(std::istream& ioWords) {
    Values values;
    for (std::string word; ioWords >> word;) {
        double value = 0.0;
        const char* const end = word.data() + word.size();
        const std::from_chars_result result = std::from_chars(word.data(), end, value);
        if (result.ec != std::errc() || result.ptr != end || !(std::abs(value) <= kLargestValue))
            return std::nullopt;
        values.push_back(value);
    }
    return values;
}

bool AreWholeNumbers(const Values& iValues, double iLowest, double iHighest) {
    return std::ranges::all_of(iValues, [&](double iValue) {
        return iValue >= iLowest && iValue <= iHighest && iValue == std::floor(iValue);
    });
}

/// Builds the rep statement by statement. Every step answers false for a statement that it cannot accept.
class WvrBuilder {
public:
    bool Accept(const std::string& iKeyword, const Values& iValues) {
        if (!m_headerSeen) {
            m_headerSeen = true;
            return iKeyword == "wvr" && iValues == Values{kFormatVersion};
        }
        if (iKeyword == "color")
            return SetColor(iValues);
        if (iKeyword == "v")
            return AddVertex(iValues);
        if (iKeyword == "f")
            return AddFace(iValues);
        if (iKeyword == "box")
            return AddBox(iValues);
        return iKeyword == "cylinder" && AddCylinder(iValues);
    }

    Kry3DBagRep* Finish() {
        FlushFaces();
        if (m_rep->GetElements().empty())
            return nullptr;
        Kry3DBagRep* const bag = Kry3DBagRep::CreateRep();
        bag->AddChild(m_rep.Release());
        return bag;
    }

private:
    bool SetColor(const Values& iValues) {
        if (iValues.size() < 3 || iValues.size() > 4 || !AreWholeNumbers(iValues, 0, KryColor::kFull))
            return false;
        FlushFaces();
        const auto component = [&](std::size_t iIndex) {
            return iIndex < iValues.size() ? static_cast<std::uint8_t>(iValues[iIndex]) : KryColor::kFull;
        };
        m_attributes.color = {component(0), component(1), component(2), component(3)};
        return true;
    }

    bool AddVertex(const Values& iValues) {
        if (iValues.size() != 3)
            return false;
        m_vertices.emplace_back(iValues[0], iValues[1], iValues[2]);
        return true;
    }

    bool AddFace(const Values& iValues) {
        if (iValues.size() < 3 || !AreWholeNumbers(iValues, 1, static_cast<double>(m_vertices.size())))
            return false;
        std::vector<KryMathPoint> corners;
        for (const double number : iValues)
            corners.push_back(m_vertices[static_cast<std::size_t>(number) - 1]);
        m_faces.AddPolygon(corners);
        return true;
    }

    bool AddBox(const Values& iValues) {
        if (iValues.size() != 6 || iValues[0] > iValues[3] || iValues[1] > iValues[4] || iValues[2] > iValues[5])
            return false;
        m_faces.AddBox({iValues[0], iValues[1], iValues[2]}, {iValues[3], iValues[4], iValues[5]});
        return true;
    }

    bool AddCylinder(const Values& iValues) {
        if (iValues.size() != 5 || iValues[3] <= 0.0 || iValues[4] <= 0.0)
            return false;
        m_rep->AddGP(Kry3DCylinderGP::Create({iValues[0], iValues[1], iValues[2]}, kAxisZ * iValues[4], iValues[3]),
                     m_attributes);
        return true;
    }

    void FlushFaces() {
        if (!m_faces.triangles.empty())
            m_rep->AddGP(Kry3DFaceGP::Create(std::exchange(m_faces, {})), m_attributes);
    }

    KryRepOwner<KrySurfacicRep> m_rep{KrySurfacicRep::CreateRep()};
    KryGraphicAttributeSet m_attributes;
    std::vector<KryMathPoint> m_vertices;
    KryMesh m_faces; ///< those of the current colour
    bool m_headerSeen = false;
};

} // namespace

Kry3DBagRep* KryReadWvr(const KryUnicodeString& iPath) {
    std::istringstream file(KryReadFile(iPath, kMaxFileSize).value_or(""));
    WvrBuilder builder;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string keyword;
        if (!(words >> keyword))
            continue;
        const std::optional<Values> values = ReadValues(words);
        if (!values || !builder.Accept(keyword, *values))
            return nullptr;
    }
    return builder.Finish();
}
