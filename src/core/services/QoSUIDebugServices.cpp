/*
 * Writes paths, transformations and viewpoints out as plain text, and can force a viewpoint to
 * given values. The path dump returns its text to the caller, while the other two print straight
 * away. A null viewpoint fails a check, and the call then does nothing more.
 */
#include "core/services/QoSUIDebugServices.h"

#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryPathElement.h"

#include <cstdio>

namespace {

constexpr const char* kRule = "--------------------------------------------------";

KryUnicodeString ClassLine(const KryBaseUnknown& iObject) {
    return KryUnicodeString(iObject.IsA()) + "\n";
}

// The brothers follow the element on indented lines of their own. An empty position yields just
// NULL, without its brothers.
KryUnicodeString DumpPosition(const KryPathElement& iPath, std::size_t iPosition) {
    if (!iPath[iPosition])
        return "NULL\n";
    KryUnicodeString text = ClassLine(*iPath[iPosition]);
    for (const KryBaseUnknown_var& brother : iPath.GetBrotherList(iPosition))
        text += "   " + (brother ? ClassLine(*brother) : "NULL\n");
    return text;
}

void PrintTriple(const char* iLabel, const KryMathVector& iTriple) {
    std::printf("%s(%f, %f, %f)\n", iLabel, iTriple.x, iTriple.y, iTriple.z);
}

} // namespace

KryUnicodeString QoSUIDebugServices::DumpPathElement(const KryPathElement& iPath, const char* iTitle) {
    KryUnicodeString text = KryUnicodeString(iTitle) + "\n";
    for (unsigned int position = 0; position < iPath.GetSize(); ++position)
        text += KryUnicodeString::BuildFromNum(position) + " : " + DumpPosition(iPath, position);
    return text;
}

void QoSUIDebugServices::DumpTransfo(const KryUnicodeString& iTitle, const KryMathTransformation& iTransfo) {
    std::printf("%s\n%s\n", kRule, iTitle.ConvertToChar());
    // A row shows one axis, which is a column of the matrix, and then one coordinate of the
    // translation. A quarter turn about Z moved by (5, 6, 7) therefore starts with the row 0 1 0
    // 5.
    for (int line = 0; line < 3; ++line) {
        const KryMathVector axis = iTransfo.GetColumn(line);
        std::printf("%10f %10f %10f %10f\n", axis.x, axis.y, axis.z, iTransfo.GetVector()[line]);
    }
}

void QoSUIDebugServices::DumpViewpoint(const KryUnicodeString& iTitle, Kry3DViewpoint* iViewpoint) {
    if (!QO_CHECK(iViewpoint))
        return;
    std::printf(">>>>> %s\n", iTitle.ConvertToChar());
    PrintTriple("Origin: ", iViewpoint->GetEyePosition().AsVector());
    PrintTriple("Sight ", iViewpoint->GetSightDirection());
    PrintTriple("Up: ", iViewpoint->GetUpDirection());
    PrintTriple("Proj dir: ", iViewpoint->GetProjectionDirection());
    std::printf("Focus: %f\n", iViewpoint->GetFocusDistance());
    std::printf("Angle: %f\n", iViewpoint->GetAngle());
}

void QoSUIDebugServices::ForceVP(Kry3DViewpoint* iViewpoint, const KryMathPoint& iOrigin, const KryMathVector& iSight,
                                 const KryMathVector& iUp, double iAngle, double iFocus) {
    if (!QO_CHECK(iViewpoint))
        return;
    iViewpoint->BeginModification();
    iViewpoint->Set(iOrigin, iSight, iUp);
    // The projection is set along the given sight, so that the view is not skewed.
    iViewpoint->SetProjectionDirectionAs(iSight);
    // The viewpoint takes floats, so both values lose their double precision here.
    iViewpoint->SetAngle(static_cast<float>(iAngle));
    iViewpoint->SetFocus(static_cast<float>(iFocus));
    iViewpoint->EndModification();
}
