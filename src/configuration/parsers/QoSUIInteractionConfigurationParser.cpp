/*
 * Turns the InteractionMode elements of the Interaction section into mode objects, and ties their
 * axis and centre to entities of an interaction context that has to exist already. Parse makes a
 * mode for each element and hands it to ParseInteractionMode, which sends both reference
 * attributes through ResolveAxisReference before it reads actions, name and type. Faults in a
 * reference go to the shared error handler, while the HRESULT tells the caller that at least one
 * mode failed. A failure ends the reading of that mode, not of the section.
 */
#include "configuration/parsers/QoSUIInteractionConfigurationParser.h"

#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIInteractionMode.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "platform/devcore/QoDOMHelpers.h"

#include <functional>

using namespace QoDOMHelpers;

namespace {

/// Where a reference stands in the file.
constexpr const char* kElementPath = "Interaction/InteractionMode";
/// What the file should have written, for a reference without a keyword.
constexpr const char* kAxisForms = "axis: write an entity's name, a point, and XAxis, YAxis, ZAxis or float3(x, y, z), "
                                   "such as Head.float3(0, 0, 0) for the head's origin";

// Ties an attribute to the two setters that take its resolved entity and vector, so that axis and
// centre share one loop and one way of failing.
struct ReferenceAttribute {
    const char* name;
    void (QoSUIInteractionMode::*setElement)(const QoUnknownPtr<QoSUIPositionedElement>&);
    void (QoSUIInteractionMode::*setVector)(const KryMathVector&);
};

// The centre is written as an axis too, so "Origin" is no keyword in this section.
constexpr ReferenceAttribute kReferenceAttributes[] = {
    {"axis", &QoSUIInteractionMode::SetAxisElement, &QoSUIInteractionMode::SetAxis},
    {"center", &QoSUIInteractionMode::SetCenterElement, &QoSUIInteractionMode::SetCenter}};

} // namespace

HRESULT QoSUIInteractionConfigurationParser::Parse(QoSUIInteractionModes& ioModes) const {
    if (!m_pContext)
        return E_FAIL;

    KryIDOMElement_var section;
    // Starts as the outcome of loading and is only ever changed to E_FAIL, so a later mode that
    // reads well cannot hide an earlier failure.
    HRESULT result = LoadSection("Interaction", section);
    for (const auto& element : GetElements(section, "InteractionMode")) {
        const auto mode = qoMake<QoSUIInteractionMode>();
        if (FAILED(ParseInteractionMode(element, mode)))
            result = E_FAIL;
        ioModes.push_back(mode);
    }
    return result;
}

HRESULT QoSUIInteractionConfigurationParser::ParseInteractionMode(
    const KryIDOMElement_var& ispElement, const QoUnknownPtr<QoSUIInteractionMode>& iospInteractionMode) const {
    if (!QO_CHECK(ispElement) || !QO_CHECK(iospInteractionMode.Get()))
        return E_FAIL;
    QoSUIInteractionMode& mode = *iospInteractionMode;
    // Has to come before the description, which reads the place back from the mode.
    mode.SetPlace(Location(ispElement));

    // Says which mode is at fault, and where the file has it.
    const KryUnicodeString description = GetAttribute(ispElement, "name") + "(" + GetAttribute(ispElement, "type") +
                                         ", " + GetAttribute(ispElement, "axis") + ", " +
                                         GetAttribute(ispElement, "center") + ") at " + mode.GetPlace();
    // The axis is resolved first. If the centre then fails, the mode keeps the axis already set
    // but gets no actions, name or type.
    for (const auto& [name, setElement, setVector] : kReferenceAttributes) {
        const KryUnicodeString reference = GetAttribute(ispElement, name);
        // An attribute that is absent or empty is no fault: the mode keeps the values it was made
        // with.
        if (reference.IsEmpty())
            continue;
        // Declared afresh on each turn, so that the centre cannot inherit the entity or vector of
        // the axis.
        QoUnknownPtr<QoSUIPositionedElement> element;
        KryMathVector vector;
        if (FAILED(ResolveAxisReference(reference, element, vector, description)))
            return E_FAIL;
        std::invoke(setElement, mode, element);
        std::invoke(setVector, mode, vector);
    }

    for (const auto& action : GetElements(ispElement, "Action"))
        mode.AddInteractionAction(GetAttribute(action, "name"), GetAttribute(action, "state"));
    mode.SetName(GetAttribute(ispElement, "name"));
    mode.SetType(GetAttribute(ispElement, "type"));
    return S_OK;
}

// Splits the reference, then looks its entity up below the context. "Head.XAxis" needs a
// positioned entity called "Head". "Head.Origin" holds no keyword known here, so it is recorded
// with "Origin" as the culprit, and the whole text is then looked up as a name.
HRESULT QoSUIInteractionConfigurationParser::ResolveAxisReference(const KryUnicodeString& iReference,
                                                                  QoUnknownPtr<QoSUIPositionedElement>& oElement,
                                                                  KryMathVector& ioVector,
                                                                  const KryUnicodeString& iDescription) const {
    // Tested before anything else, as the handler is used below without another test.
    if (!QO_CHECK_AS(QoSUIErrorHandler::GetInstance(), "pErrorHandler"))
        return E_FAIL;

    KryUnicodeString entityName;
    bool isNameOnly = false;
    ParseAxisReference(iReference, entityName, ioVector, isNameOnly);
    if (isNameOnly) {
        QoSUIErrorHandler::GetInstance()->RecordError(QoSUIErrorKey::kInvalidElement, KryErrorType::Critical, 2, 4,
                                                      "axis", kElementPath, kElementPath, iDescription,
                                                      KeywordOf(iReference), kAxisForms);
    }
    // A reference to the context itself leaves the entity null and succeeds if it has a keyword or
    // triple. Its bare name fails, unlike that of another entity. A reference of nothing but
    // spaces also ends here, with an empty name, and succeeds.
    if (entityName.IsEmpty() || entityName == m_pContext->GetName())
        return isNameOnly ? E_FAIL : S_OK;

    // The bare name of an entity succeeds despite its record: stored files may rely on it.
    oElement = qoCast<QoSUIPositionedElement>(m_pContext->Descendant(entityName));
    if (oElement)
        return S_OK;
    qoRecordInvalidElement("element", kElementPath, iDescription, entityName);
    return E_FAIL;
}
