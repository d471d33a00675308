#include "configuration/parsers/QoSUINavigationConfigurationParser.h"

#include "core/QoSUIErrorHandler.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "navmodel/QoSUIAlignWithConstraint.h"
#include "navmodel/QoSUILimitOrientationConstraint.h"
#include "navmodel/QoSUILimitPositionConstraint.h"
#include "navmodel/QoSUILimitPositionOffsetConstraint.h"
#include "navmodel/QoSUILimitScaleConstraint.h"
#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUINavigationRotate.h"
#include "navmodel/QoSUINavigationScale.h"
#include "navmodel/QoSUINavigationTeleport.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "navmodel/QoSUIResetHorizontal.h"
#include "platform/devcore/QoDOMHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

using namespace QoDOMHelpers;

namespace {

constexpr const char* kTransformPath = "Navigation/NavigationMode/Transform";
constexpr const char* kConstraintPath = "Navigation/NavigationMode/Constraint";

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

/// What an axis without a direction should have been.
constexpr const char* kDirectionForms =
    "axis, since it has no direction: write XAxis, YAxis, ZAxis or a float3 that is "
    "not zero after the entity's name";

/// In the order of the constraints' enumerators.
constexpr std::array kAxisNames = {"X", "Y", "Z"};

/// The attributes whose values an error record quotes; the unused places are null.
using QuotedAttributes = std::array<const char*, 4>;

/// One value of the "type" attribute.
template <class Parse>
struct EntryType {
    const char* name;
    Parse parse;
    QuotedAttributes quoted;
};

/// Null for a type that the table lacks.
template <class Type, std::size_t Count>
const Type* FindType(const Type (&iTypes)[Count], const KryIDOMElement_var& iElement) {
    const Type* const type = std::ranges::find(iTypes, GetAttribute(iElement, "type"), &Type::name);
    return type != std::end(iTypes) ? type : nullptr;
}

/// 0 unless the text begins with a finite number.
double SpeedOf(const KryUnicodeString& iText) {
    double speed = 0.0;
    return iText.ConvertToNum(speed) && std::isfinite(speed) ? speed : 0.0;
}

struct Range {
    double min;
    double max;
};

template <class Limit>
QoUnknownPtr<Limit> MakeLimit(const Range& iRange) {
    auto limit = qoMake<Limit>("");
    limit->SetMinValue(iRange.min);
    limit->SetMaxValue(iRange.max);
    return limit;
}

/// A limit on one coordinate or angle of three; null unless both were read.
template <class Limit, class Axis>
QoUnknownPtr<Limit> MakeAxisLimit(void (Limit::*iSetAxis)(Axis), const QoOpt<int>& iAxis, const QoOpt<Range>& iRange) {
    if (!iAxis || !iRange)
        return {};
    auto limit = MakeLimit<Limit>(*iRange);
    std::invoke(iSetAxis, *limit, static_cast<Axis>(*iAxis));
    return limit;
}

} // namespace

/// A Transform or Constraint element that is being read. Each reader of a value records the fault when it answers
/// empty.
class QoSUINavigationConfigurationParser::Entry {
public:
    /// @param iLocation where the file has the element, such as "room.xml, line 12"
    Entry(const KryIDOMElement_var& iElement, const char* iPath, const KryUnicodeString& iModeName,
          const QuotedAttributes& iQuoted, const KryUnicodeString& iLocation)
        : m_element(iElement), m_path(iPath) {
        m_description = iModeName + "." + Text("name") + "(" + Text("type");
        for (const char* const attribute : iQuoted) {
            if (attribute)
                m_description += ", " + Text(attribute);
        }
        m_description += ") at " + iLocation;
    }

    KryUnicodeString Text(const char* iAttribute) const { return GetAttribute(m_element, iAttribute); }

    void RecordInvalid(const char* iWhat, const KryUnicodeString& iValue) const {
        qoRecordInvalidElement(iWhat, m_path, m_description, iValue);
    }

    /// @param iKind what the value should be, and how to write it
    void RecordInvalid(const char* iWhat, const KryUnicodeString& iValue, const char* iKind) const {
        if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
            handler->RecordError(QoSUIErrorKey::kInvalidElement, KryErrorType::Critical, 2, 4, iWhat, m_path, m_path,
                                 m_description, iValue, iKind);
    }

    QoOpt<int> ReadAxisIndex(const char* iAttribute) const {
        const auto name = std::find(kAxisNames.begin(), kAxisNames.end(), Text(iAttribute));
        if (name == kAxisNames.end())
            return Refuse(iAttribute);
        return static_cast<int>(name - kAxisNames.begin());
    }

    QoOpt<KryMathVector> ReadVector(const char* iAttribute) const {
        KryMathVector vector;
        if (!ParseFloat3(Text(iAttribute), vector))
            return Refuse(iAttribute);
        return vector;
    }

    QoOpt<Range> ReadRange(const char* iMinAttribute = "minValue", const char* iMaxAttribute = "maxValue") const {
        const QoOpt<double> min = ReadBound(iMinAttribute, -kUnbounded);
        const QoOpt<double> max = ReadBound(iMaxAttribute, kUnbounded);
        if (!min || !max)
            return {};
        if (*min <= *max)
            return Range{*min, *max};
        QoSUIErrorHandler::GetInstance()->RecordError(QoSUIErrorKey::kMinMax, KryErrorType::Critical, 0, 2, m_path,
                                                      m_description);
        return {};
    }

private:
    /// @param iOpenEnd the infinity that sets no limit on this side; the other one would send the room there
    QoOpt<double> ReadBound(const char* iAttribute, double iOpenEnd) const {
        double bound = 0.0;
        if (!Text(iAttribute).ConvertToNum(bound) || (!std::isfinite(bound) && bound != iOpenEnd))
            return Refuse(iAttribute);
        return bound;
    }

    std::nullopt_t Refuse(const char* iAttribute) const {
        RecordInvalid(iAttribute, Text(iAttribute));
        return std::nullopt;
    }

    KryIDOMElement_var m_element;
    const char* m_path;
    KryUnicodeString m_description; ///< such as "Walk.MoveBF(Translate, Head.ZAxis, 0.6) at room.xml, line 12"
};

QoSUINavigationConfigurationParser::QoSUINavigationConfigurationParser(const KryUnicodeString& iFileName,
                                                                       QoSUIInteractionContext* ipContext)
    : QoSUIConfigurationParserBase(iFileName), m_pContext(ipContext) {
    QO_ASSERT_AS(ipContext, "ipContext != NULL");
}

HRESULT QoSUINavigationConfigurationParser::Parse(QoSUINavigationModes& ioModes) const {
    KryIDOMElement_var section;
    HRESULT result = LoadSection("Navigation", section);
    for (const auto& element : GetElements(section, "NavigationMode")) {
        const auto mode = qoMake<QoSUINavigationMode>("", false);
        if (FAILED(ParseNavigationMode(element, *mode)))
            result = E_FAIL;
        ioModes.try_emplace(mode->GetName(), mode);
    }
    return result;
}

HRESULT QoSUINavigationConfigurationParser::ParseNavigationMode(const KryIDOMElement_var& iElement,
                                                                QoSUINavigationMode& ioMode) const {
    ioMode.SetName(GetAttribute(iElement, "name"));
    if (bool isDefault = false; ParseBool(GetAttribute(iElement, "default"), isDefault))
        ioMode.SetDefault(isDefault);
    if (bool isOverlay = false; ParseBool(GetAttribute(iElement, "overlay"), isOverlay))
        ioMode.SetOverlay(isOverlay);

    HRESULT result = S_OK;
    for (const auto& transform : GetElements(iElement, "Transform")) {
        if (FAILED(ParseTransform(transform, ioMode)))
            result = E_FAIL;
    }
    for (const auto& constraint : GetElements(iElement, "Constraint")) {
        if (FAILED(ParseConstraint(constraint, ioMode)))
            result = E_FAIL;
    }
    return result;
}

HRESULT QoSUINavigationConfigurationParser::ParseTransform(const KryIDOMElement_var& iElement,
                                                           QoSUINavigationMode& ioMode) const {
    using Parser = QoSUINavigationConfigurationParser;
    static constexpr EntryType<Transform (Parser::*)(const Entry&) const> kTypes[] = {
        {"Translate", &Parser::ParseTranslate, {"axis", "speed"}},
        {"Rotate", &Parser::ParseRotate, {"axis", "center", "speed"}},
        {"Scale", &Parser::ParseScale, {"center", "speed"}},
        {"ResetHorizontal", &Parser::ParseResetHorizontal, {}},
        {"Teleport", &Parser::ParseTeleport, {"axis", "orientationAxis"}}};

    const auto* const type = FindType(kTypes, iElement);
    if (!type)
        return S_OK;
    const Transform transform =
        (this->*type->parse)(Entry(iElement, kTransformPath, ioMode.GetName(), type->quoted, Location(iElement)));
    if (!transform)
        return E_FAIL;
    ParseTransformAttributes(iElement, *transform);
    ioMode.AddTransform(transform);
    return S_OK;
}

HRESULT QoSUINavigationConfigurationParser::ParseConstraint(const KryIDOMElement_var& iElement,
                                                            QoSUINavigationMode& ioMode) const {
    static constexpr EntryType<Constraint (*)(const Entry&)> kTypes[] = {
        {"LimitPosition", ParseLimitPosition, {"coordinate", "minValue", "maxValue"}},
        {"LimitPositionOffset", ParseLimitPositionOffset, {"coordinate", "minValue", "maxValue"}},
        {"LimitOrientation", ParseLimitOrientation, {"angle", "minValue", "maxValue"}},
        {"LimitScale", ParseLimitScale, {"minValue", "maxValue"}},
        {"AlignWith", ParseAlignWith, {"minAngle", "maxAngle", "axis", "referenceAxis"}}};

    const auto* const type = FindType(kTypes, iElement);
    if (!type)
        return S_OK;
    if (!QO_CHECK_AS(QoSUIErrorHandler::GetInstance(), "pErrorHandler"))
        return E_FAIL;
    const Constraint constraint =
        type->parse(Entry(iElement, kConstraintPath, ioMode.GetName(), type->quoted, Location(iElement)));
    if (!constraint)
        return E_FAIL;
    ParseConstraintAttributes(iElement, *constraint);
    ioMode.AddConstraint(constraint);
    return S_OK;
}

void QoSUINavigationConfigurationParser::ParseTransformAttributes(const KryIDOMElement_var& iElement,
                                                                  QoSUINavigationTransform& ioTransform) {
    ioTransform.SetName(GetAttribute(iElement, "name"));
    ioTransform.SetSpeed(SpeedOf(GetAttribute(iElement, "speed")));
    ioTransform.AddAttribute(QoSUINavigationTransform::kTextureAttribute, GetAttribute(iElement, "texture"));
    ioTransform.AddAttribute(QoSUINavigationTransform::kStateAttribute, GetAttribute(iElement, "state"));
    if (bool isInverted = false; ParseBool(GetAttribute(iElement, "inverted"), isInverted))
        ioTransform.SetInverted(isInverted);
}

void QoSUINavigationConfigurationParser::ParseConstraintAttributes(const KryIDOMElement_var& iElement,
                                                                   QoSUINavigationConstraint& ioConstraint) {
    ioConstraint.SetName(GetAttribute(iElement, "name"));
}

auto QoSUINavigationConfigurationParser::ParseTranslate(const Entry& iEntry) const -> Transform {
    const QoOpt<Reference> axis = ResolveAxisReference(iEntry, "axis");
    if (!axis)
        return {};
    const auto translate = qoMake<QoSUINavigationTranslate>("");
    translate->SetAxis(axis->vector);
    translate->SetAxisElement(axis->element);
    return translate;
}

auto QoSUINavigationConfigurationParser::ParseRotate(const Entry& iEntry) const -> Transform {
    const QoOpt<Reference> axis = ResolveAxisReference(iEntry, "axis");
    const QoOpt<Reference> center = ResolvePointReference(iEntry, "center");
    if (!axis || !center)
        return {};
    const auto rotate = qoMake<QoSUINavigationRotate>("");
    // Such a turn does nothing; a file may hold it all the same.
    if (!rotate->SetAxis(axis->vector))
        iEntry.RecordInvalid("axis", iEntry.Text("axis"), kDirectionForms);
    rotate->SetAxisElement(axis->element);
    rotate->SetCenter(KryMathPoint(center->vector));
    rotate->SetCenterElement(center->element);
    return rotate;
}

auto QoSUINavigationConfigurationParser::ParseScale(const Entry& iEntry) const -> Transform {
    const QoOpt<Reference> center = ResolvePointReference(iEntry, "center");
    if (!center)
        return {};
    const auto scale = qoMake<QoSUINavigationScale>("");
    scale->SetCenter(KryMathPoint(center->vector));
    scale->SetCenterElement(center->element);
    return scale;
}

auto QoSUINavigationConfigurationParser::ParseTeleport(const Entry& iEntry) const -> Transform {
    const QoOpt<Reference> aim = ResolveAxisReference(iEntry, "axis");
    if (!aim)
        return {};
    const QoOpt<Reference> orientation = ResolveAxisReference(iEntry, "orientationAxis");
    if (!orientation)
        return {};
    const auto teleport = qoMake<QoSUINavigationTeleport>("");
    teleport->SetAxis(aim->vector);
    teleport->SetAxisElement(aim->element);
    teleport->SetOrientationAxis(orientation->vector);
    teleport->SetOrientationAxisElement(orientation->element);
    return teleport;
}

auto QoSUINavigationConfigurationParser::ParseResetHorizontal(const Entry&) const -> Transform {
    return qoMake<QoSUIResetHorizontal>("");
}

auto QoSUINavigationConfigurationParser::ParseLimitPosition(const Entry& iEntry) -> Constraint {
    const QoOpt<int> coordinate = iEntry.ReadAxisIndex("coordinate");
    return MakeAxisLimit(&QoSUILimitPositionConstraint::SetCoordinate, coordinate, iEntry.ReadRange());
}

auto QoSUINavigationConfigurationParser::ParseLimitPositionOffset(const Entry& iEntry) -> Constraint {
    const QoOpt<int> coordinate = iEntry.ReadAxisIndex("coordinate");
    return MakeAxisLimit(&QoSUILimitPositionOffsetConstraint::SetCoordinate, coordinate, iEntry.ReadRange());
}

auto QoSUINavigationConfigurationParser::ParseLimitOrientation(const Entry& iEntry) -> Constraint {
    // "X", "Y" and "Z" pick the Euler angles by position, although those turn about Z, X and Y.
    const QoOpt<int> angle = iEntry.ReadAxisIndex("angle");
    return MakeAxisLimit(&QoSUILimitOrientationConstraint::SetEulerAngle, angle, iEntry.ReadRange());
}

auto QoSUINavigationConfigurationParser::ParseLimitScale(const Entry& iEntry) -> Constraint {
    const QoOpt<Range> range = iEntry.ReadRange();
    return range ? MakeLimit<QoSUILimitScaleConstraint>(*range) : nullptr;
}

auto QoSUINavigationConfigurationParser::ParseAlignWith(const Entry& iEntry) -> Constraint {
    const QoOpt<Range> range = iEntry.ReadRange("minAngle", "maxAngle");
    const QoOpt<KryMathVector> axis = iEntry.ReadVector("axis");
    const QoOpt<KryMathVector> referenceAxis = iEntry.ReadVector("referenceAxis");
    if (!range || !axis || !referenceAxis)
        return {};
    const auto alignment = qoMake<QoSUIAlignWithConstraint>("");
    alignment->SetMinAngle(range->min);
    alignment->SetMaxAngle(range->max);
    alignment->SetAxis(*axis);
    alignment->SetReferenceAxis(*referenceAxis);
    return alignment;
}

auto QoSUINavigationConfigurationParser::ResolveAxisReference(const Entry& iEntry, const char* iAttribute) const
    -> QoOpt<Reference> {
    return ResolveReference(iEntry, iAttribute, "axis", ParseAxisReference);
}

auto QoSUINavigationConfigurationParser::ResolvePointReference(const Entry& iEntry, const char* iAttribute) const
    -> QoOpt<Reference> {
    return ResolveReference(iEntry, iAttribute, "center", ParsePointReference);
}

auto QoSUINavigationConfigurationParser::ResolveReference(const Entry& iEntry, const char* iAttribute,
                                                          const char* iLabel,
                                                          decltype(&ParseAxisReference) iSyntax) const
    -> QoOpt<Reference> {
    if (!QO_CHECK_AS(QoSUIErrorHandler::GetInstance(), "pErrorHandler"))
        return {};

    const KryUnicodeString text = iEntry.Text(iAttribute);
    Reference reference;
    KryUnicodeString entityName;
    bool isNameOnly = false;
    iSyntax(text, entityName, reference.vector, isNameOnly);
    if (isNameOnly)
        iEntry.RecordInvalid(iLabel, KeywordOf(text));

    if (!entityName.IsEmpty() && entityName != m_pContext->GetName()) {
        reference.element = qoCast<QoSUIPositionedElement>(m_pContext->Descendant(entityName).Get());
        if (!reference.element) {
            iEntry.RecordInvalid("element", entityName);
            return {};
        }
    }
    return isNameOnly ? QoOpt<Reference>() : reference;
}
