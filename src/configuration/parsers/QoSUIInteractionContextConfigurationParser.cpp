/*
 * Builds the model of a set-up from the SUI section: a context with its users, their heads and
 * hands, and the physical environment with its screens. Parse loads the document, insists on a
 * single path of elements down to InteractionContext, and then descends from parent to child,
 * attaching each new object to its parent before filling it from the file. Attributes that are
 * missing or unreadable mostly leave an object's own defaults in place. Only faults in the screens
 * of the environment travel back up as a failed HRESULT; those of a head's screens, users and
 * repeated elements are merely recorded with the shared error handler.
 */
#include "configuration/parsers/QoSUIInteractionContextConfigurationParser.h"

#include "configuration/parsers/QoSUILoadErrors.h"
#include "configuration/parsers/QoSUIOnlyElement.h"
#include "configuration/presets/QoSUIPresetModels.h"
#include "core/QoSUIErrorHandler.h"
#include "core/entities/QoSUIController.h"
#include "core/entities/QoSUICyclops.h"
#include "core/entities/QoSUIEye.h"
#include "core/entities/QoSUIHand.h"
#include "core/entities/QoSUIHead.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPhysicalEnvironment.h"
#include "core/entities/QoSUIScreen.h"
#include "core/entities/QoSUIUser.h"
#include "core/services/QoSUIServices.h"
#include "platform/devcore/QoDOMHelpers.h"

#include <cmath>
#include <limits>
#include <type_traits>

using namespace QoDOMHelpers;
using QoSUIPresets::CreateNamed;

namespace {

using Syntax = QoSUIConfigurationParserBase;

// A value of "passiveStereoscopy", matched exactly and in this case, with the mode that it
// selects.
struct PassiveMode {
    const char* text;
    QoStereoscopyMode mode;
};

constexpr PassiveMode kPassiveModes[] = {{"left", e_QO_Stereoscopy_Passive_Left},
                                         {"right", e_QO_Stereoscopy_Passive_Right},
                                         {"sideBySide", e_QO_Stereoscopy_Passive_SideBySide}};

// Combines a position and three angles from two attributes into one matrix. The product is
// ordered, with the translation on the left; swapping the factors would make the rotation act on
// the position as well.
KryMathTransformation ReadPose(const KryIDOMElement_var& iElement, const char* iPosition, const char* iRotation) {
    KryMathVector position;
    // Zero to begin with, because the answers of both parsers are ignored: an angle that is
    // missing or unreadable means no turn. ParseEulerZXY delivers radians.
    double angles[3] = {};
    Syntax::ParseFloat3(GetAttribute(iElement, iPosition), position);
    Syntax::ParseEulerZXY(GetAttribute(iElement, iRotation), angles);
    KryMathTransformation rotation;
    rotation.ComputeMatrixFromEulerAngles(angles);
    return KryMathTransformation::Translation(position) * rotation;
}

void Place(const KryIDOMElement_var& iElement, QoSUIPositionedElement& ioEntity) {
    ioEntity.SetPhysicalLocalMatrix(ReadPose(iElement, "physicalPosition", "physicalOrientation"));
}

// Shared by users, heads, hands and screens. The environment uses Place alone, so a name written
// on it is not read.
void PlaceAndName(const KryIDOMElement_var& iElement, QoSUIPositionedElement& ioEntity) {
    Place(iElement, ioEntity);
    ioEntity.SetName(GetAttribute(iElement, "name"));
}

void ReadStereoscopy(const KryIDOMElement_var& iElement, QoSUIScreen& ioScreen) {
    // Without a readable flag the screen keeps its mode, whereas an explicit "false" switches
    // stereoscopy off.
    if (bool isActive = false; Syntax::ParseBool(GetAttribute(iElement, "activeStereoscopy"), isActive))
        ioScreen.SetStereoscopyMode(isActive ? e_QO_Stereoscopy_Active : e_QO_Stereoscopy_None);

    // Read after the active flag, so that a known passive mode wins: "true" together with "left"
    // ends as passive left. An unknown or empty text matches nothing and leaves the earlier
    // choice.
    const KryUnicodeString passive = GetAttribute(iElement, "passiveStereoscopy");
    for (const auto& [text, mode] : kPassiveModes) {
        if (passive == text)
            ioScreen.SetStereoscopyMode(mode);
    }
}

/// A screen's pair of pixel values, signed as the file writes them: a display may lie left of the primary one.
struct SignedPixels {
    /// What the text does not give keeps its current value.
    SignedPixels(const KryUnicodeString& iText, const QoSUIScreen::Pixels& iCurrent)
        : text(iText), values{static_cast<int>(iCurrent.first), static_cast<int>(iCurrent.second)} {
        // Overwrites only the numbers that can be read. "int2(-1920, 0)" gives -1920 and 0, and a
        // text without the keyword keeps both current values.
        Syntax::ParseInt2(text, values);
    }

    // Kept as written, beside the numbers, for the validity check to be given both.
    KryUnicodeString text;
    int values[2];
};

} // namespace

HRESULT QoSUIInteractionContextConfigurationParser::Parse(QoUnknownPtr<QoSUIInteractionContext>& oContext,
                                                          const KryUnicodeString& iScenarioType) const {
    // Cleared first, so that no early return leaves the caller with the context of a previous
    // call.
    oContext.Reset();
    QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance();
    if (!QO_CHECK(pErrorHandler))
        return E_FAIL;

    // Drops an error left over from earlier work, which could otherwise be recorded as the reason
    // for a failure of this load.
    KryError::KryCleanLastError();
    KryIDOMDocument_var document;
    if (const HRESULT result = LoadDocument(document); FAILED(result)) {
        qoRecordLoadError(result, *pErrorHandler);
        return result;
    }

    // The three steps can be chained without tests in between: OnlyElement gives null for a null
    // parent and records nothing more, so a file without SUI yields one error and not three.
    const auto sui = OnlyElement(GetDocumentElement(document), "root", "SUI", /*iIsRequired=*/true);
    const auto scenario = OnlyElement(sui, "SUI", "SUIScenario", /*iIsRequired=*/true);
    const auto context = OnlyElement(scenario, "SUIScenario", "InteractionContext", /*iIsRequired=*/true);
    if (!context)
        return S_OK;

    oContext = qoMake<QoSUIInteractionContext>();
    // Whether sizes are required follows from the type the caller asks for, not from the one in
    // the file. With an empty type, even a file marked "CAVE" is read with optional sizes. The
    // result is held back until the types are compared, and that warning does not alter it.
    const HRESULT result = ParseInteractionContext(context, *oContext, iScenarioType == kCaveScenarioType);

    if (const KryUnicodeString type = GetAttribute(scenario, "type"); !iScenarioType.IsEmpty() && type != iScenarioType)
        pErrorHandler->RecordError(QoSUIErrorKey::kScenarioType, KryErrorType::Warning, 0, 3, iScenarioType, type,
                                   Location(scenario));
    return result;
}

HRESULT QoSUIInteractionContextConfigurationParser::ParseInteractionContext(const KryIDOMElement_var& iElement,
                                                                            QoSUIInteractionContext& ioContext,
                                                                            bool iIsSizeRequired) const {
    // "virtualScaling" has no effect: the scale is the host's to set.
    ioContext.SetMatrix(ReadPose(iElement, "virtualPosition", "virtualRotation"));
    ioContext.SetName(GetAttribute(iElement, "name"));

    for (const auto& user : GetElements(iElement, "User"))
        ParseUser(user, ioContext);

    const auto environment = OnlyElement(iElement, "InteractionContext", "PhysicalEnvironment", /*iIsRequired=*/false);
    // No environment is a success. Several are recorded by OnlyElement and then treated like none,
    // so the context has no screens of the room although S_OK is returned.
    return environment ? ParsePhysicalEnvironment(environment, ioContext, iIsSizeRequired) : S_OK;
}

void QoSUIInteractionContextConfigurationParser::ParseUser(const KryIDOMElement_var& iElement,
                                                           QoSUIInteractionContext& ioContext) const {
    const auto user = qoMake<QoSUIUser>();
    ioContext.AddUser(user.Get());
    // Controllers and hands are made for every user, whatever the file says. ParseHand relies on
    // this: it dereferences the hand of the chosen side without a test.
    user->SetControllers(CreateNamed<QoSUIController>("LeftController", QoSUISide::Left).Get(),
                         CreateNamed<QoSUIController>("RightController", QoSUISide::Right).Get());
    user->SetHands(qoMake<QoSUIHand>().Get(), qoMake<QoSUIHand>().Get());
    PlaceAndName(iElement, *user);
    // The pose is kept, but the views place the eyes in the room as if there were none.
    if (user->GetPhysicalLocalMatrix() != KryMathTransformation()) {
        if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
            handler->RecordErrorOnce(QoSUIErrorKey::kUserPose, KryErrorType::Warning, 0, 2, Location(iElement),
                                     user->GetName());
    }

    const auto head = OnlyElement(iElement, "User", "Head", /*iIsRequired=*/false);
    // Without exactly one Head the reading of this user ends here, so its Hand elements are
    // skipped too and both hands keep their defaults.
    if (!head)
        return;
    ParseHead(head, *user);
    for (const auto& hand : GetElements(iElement, "Hand"))
        ParseHand(hand, *user);
}

// Makes the head with its cyclops and two eyes. The file supplies only the head's pose, name and
// screens; cyclops and eyes stay as they were made.
void QoSUIInteractionContextConfigurationParser::ParseHead(const KryIDOMElement_var& iElement,
                                                           QoSUIUser& ioUser) const {
    const auto head = qoMake<QoSUIHead>();
    ioUser.SetHead(head.Get());
    PlaceAndName(iElement, *head);

    const auto cyclops = qoMake<QoSUICyclops>();
    head->SetCyclops(cyclops.Get());
    cyclops->SetEyes(qoMake<QoSUIEye>().Get(), qoMake<QoSUIEye>().Get());

    // A headset need not be part of the desktop, so a screen off the displays is recorded but fails nothing.
    ParseScreens(iElement, *head);
}

void QoSUIInteractionContextConfigurationParser::ParseHand(const KryIDOMElement_var& iElement, QoSUIUser& ioUser) {
    // Any other type, even a missing one, means the right hand. Two elements for the same side
    // fill the same hand, and the later one prevails.
    const bool isLeft = GetAttribute(iElement, "type") == "left";
    PlaceAndName(iElement, *ioUser.Hand(isLeft ? QoSUISide::Left : QoSUISide::Right));
}

HRESULT QoSUIInteractionContextConfigurationParser::ParsePhysicalEnvironment(const KryIDOMElement_var& iElement,
                                                                             QoSUIInteractionContext& ioContext,
                                                                             bool iIsSizeRequired) const {
    const auto environment = qoMake<QoSUIPhysicalEnvironment>();
    ioContext.SetPhysicalEnvironment(environment.Get());
    Place(iElement, *environment);
    return ParseScreens(iElement, *environment, iIsSizeRequired);
}

// Adds every screen to the parent, including those found at fault, and goes on after a failure, so
// that one pass records the faults of all screens.
template <class Parent>
HRESULT QoSUIInteractionContextConfigurationParser::ParseScreens(const KryIDOMElement_var& iElement, Parent& ioParent,
                                                                 bool iIsSizeRequired) const {
    HRESULT result = S_OK;
    for (const auto& screenElement : GetElements(iElement, "Screen")) {
        const auto screen = qoMake<QoSUIScreen>();
        ioParent.AddScreen(screen.Get());
        // Compared with S_OK rather than tested with FAILED, so that a success code such as
        // S_FALSE counts as a fault too.
        if (ParseScreen(screenElement, *screen) != S_OK)
            result = E_FAIL;
        // A headset's screens take their size from its lenses; those of the room have only the file's.
        if constexpr (std::is_same_v<Parent, QoSUIPhysicalEnvironment>) {
            // Needs ParseScreen to have run, because it judges the size stored in the screen. It
            // is called even if that failed, so a screen can be reported for both its place and
            // its size.
            if (!HasArea(screenElement, *screen, iIsSizeRequired))
                result = E_FAIL;
        }
    }
    return result;
}

HRESULT QoSUIInteractionContextConfigurationParser::ParseScreen(const KryIDOMElement_var& iElement,
                                                                QoSUIScreen& ioScreen) {
    PlaceAndName(iElement, ioScreen);

    // Starts from the screen's own size, so that a half-readable value changes one side only:
    // "float2(2.5, x)" sets the width and keeps the height.
    auto [width, height] = ioScreen.PhysicalSize();
    ParseFloat2(GetAttribute(iElement, "physicalSize"), width, height);
    ioScreen.SetPhysicalSize(width, height);

    const SignedPixels resolution(GetAttribute(iElement, "displayResolution"), ioScreen.DisplayResolution());
    const SignedPixels position(GetAttribute(iElement, "displayPosition"), ioScreen.DisplayPosition());
    ioScreen.SetDisplayResolution(resolution.values[0], resolution.values[1]);
    ioScreen.SetDisplayPosition(position.values[0], position.values[1]);

    // The screen is told only what the file says readably; otherwise its own setting stands.
    if (bool isMain = false; ParseBool(GetAttribute(iElement, "mainScreen"), isMain))
        ioScreen.SetMainScreen(isMain);
    ReadStereoscopy(iElement, ioScreen);

    // Checks the signed numbers just read, not values fetched back from the screen, and passes the
    // written texts along with them. By now the screen holds all its values, so a fault found here
    // does not leave it half filled.
    return QoSUIServices::CheckScreenValidity(resolution.values, position.values, ioScreen.GetName(), resolution.text,
                                              position.text);
}

bool QoSUIInteractionContextConfigurationParser::HasArea(const KryIDOMElement_var& iElement, const QoSUIScreen& iScreen,
                                                         bool iIsSizeRequired) const {
    // A size that the file does not give, or gives unreadably, leaves the screen without one: a wall then keeps the
    // desktop's pixels and camera, while a CAVE has nothing to fall back on.
    double writtenWidth = std::numeric_limits<double>::quiet_NaN();
    // NaN serves as the mark for "not written". It cannot come from the file, since ParseDecimal
    // refuses anything that is not finite.
    double writtenHeight = writtenWidth;
    ParseFloat2(GetAttribute(iElement, "physicalSize"), writtenWidth, writtenHeight);
    // The view through a screen without width or height is mirrored, or does not follow the head at all.
    const auto [width, height] = iScreen.PhysicalSize();
    // Both must be missing. "float2(0, x)" gives a width, so it counts as written and its area is
    // judged below, even where a size is optional.
    const bool isUnwritten = std::isnan(writtenWidth) && std::isnan(writtenHeight);
    // Where a size is optional, an unwritten one passes at once. In all other cases the stored
    // size decides: "float2(3, 2)" passes, while "float2(0, 2)" and "float2(-3, 2)" are refused
    // for any type of set-up.
    if ((isUnwritten && !iIsSizeRequired) || (width > 0.0 && height > 0.0))
        return true;
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance()) {
        handler->RecordError(QoSUIErrorKey::kScreenSize, KryErrorType::Critical, 0, 3, Location(iElement),
                             iScreen.GetName(),
                             KryUnicodeString::BuildFromNum(width) + " x " + KryUnicodeString::BuildFromNum(height));
    }
    return false;
}

// Adds the recording of faults to qoOnlyElement, whose null does not tell "none" from "several".
// The elements are therefore counted again, but only after it has found no single one.
KryIDOMElement_var QoSUIInteractionContextConfigurationParser::OnlyElement(const KryIDOMElement_var& iParent,
                                                                           const char* iParentName, const char* iName,
                                                                           bool iIsRequired) const {
    if (KryIDOMElement_var only = qoOnlyElement(iParent, iName))
        return only;
    QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance();
    // A null parent is passed over in silence: the call that looked for it has already dealt with
    // its absence.
    if (!handler || !iParent)
        return {};
    // Several are an error even for an optional element, as choosing one would be a guess. The
    // location given is that of the second, the first one too many.
    if (const std::vector<KryIDOMElement_var> elements = GetElements(iParent, iName); elements.size() > 1)
        handler->RecordError(QoSUIErrorKey::kElementRepeated, KryErrorType::Critical, 1, 2, iName,
                             Location(elements[1]), iName);
    else if (iIsRequired)
        handler->RecordError(QoSUIErrorKey::kElementMissing, KryErrorType::Critical, 1, 3, iName, Location(iParent),
                             iName, iParentName);
    return {};
}
