#include "core/services/QoVisTools.h"

#include "core/QoSUIErrorHandler.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/pixkit/KryTexturePixelImage.h"
#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/scenekit/KryReadWvr.h"

#include <algorithm>
#include <filesystem>

namespace {

/// Tells the user of a model file that the platform refused, whoever asked it for the model.
void RecordUnreadModel(const KryUnicodeString& iPath, int iLine, const KryUnicodeString& iReason) {
    QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance();
    if (!handler)
        return;
    // For a file that is not there, the advice is about the path, not about the format.
    if (std::error_code error; iLine == 0 && !std::filesystem::exists(iPath.Utf8(), error)) {
        handler->RecordError(QoSUIErrorKey::kModelFileMissing, KryErrorType::Critical, 0, 1, iPath);
        return;
    }
    const KryUnicodeString location = iLine > 0 ? iPath + ", line " + KryUnicodeString::BuildFromNum(iLine) : iPath;
    handler->RecordError(QoSUIErrorKey::kModelFile, KryErrorType::Critical, 0, 2, location, iReason);
}

/// Tells the user of a picture file that the platform refused, whoever asked it for the picture.
void RecordUnreadPicture(const KryUnicodeString& iPath, const KryUnicodeString& iReason) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
        handler->RecordError(QoSUIErrorKey::kPictureFile, KryErrorType::Critical, 0, 2, iPath, iReason);
}

[[maybe_unused]] const KryWvrRefusalHandler kReplacedRefusalHandler = KrySetWvrRefusalHandler(RecordUnreadModel);
[[maybe_unused]] const KryPictureRefusalHandler kReplacedPictureRefusalHandler =
    KryTexturePixelImage::SetRefusalHandler(RecordUnreadPicture);

} // namespace

Kry3DRep* QoVisTools::CreateRepresentation(const KryUnicodeString& iFileName, int iFlag) {
    Kry3DRep* const rep = Qo3DRepHelpers::qoCreate3DRepFromWVR(iFileName);
    if (rep)
        rep->SetAttributeFlags(KryGraphicAttributeSet::kNoPick, (iFlag & KryGraphicAttributeSet::kNoPick) != 0);
    return rep;
}

void QoVisTools::GetModelBoundings(Kry3DRep* ipRep, KryMathPoint& oSphereCenter, float /*iUnused*/,
                                   KryMathPoint& oBoxCenter, double& oLargestExtent, double& oLowestZ) {
    if (!QO_CHECK(ipRep))
        return;
    oSphereCenter = ipRep->GetBoundingElement().GetCenter();
    const KryBoundingBox box = ipRep->ComputeBoundingBox();
    oBoxCenter = box.GetCenter();
    oLargestExtent = std::max(box.GetSize().x, box.GetSize().y);
    oLowestZ = box.GetMin().z;
}
