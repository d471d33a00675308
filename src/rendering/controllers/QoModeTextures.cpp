/*
 * Builds, for one hand, the textures that its controller shows in each navigation mode. For a
 * mode, the device's analog and button mappings are reduced to one texture per component name; the
 * names are then resolved to ids, and those placed on the wanted hand become entries. The result
 * is keyed by the mode's name.
 */
#include "rendering/controllers/QoModeTextures.h"

#include "core/QoSUIBehaviourHelpers.h"
#include "navmodel/QoSUINavigationMode.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "rendering/controllers/QoComponentPlacement.h"

namespace {

constexpr double kModeTextureSize = 1.0;

/// By component name. The texture is empty when the component's transform has none.
using TextureNames = std::map<KryUnicodeString, KryUnicodeString>;

template <class Mapping>
TextureNames TexturesOfMappings(const QoSUINavigationMode& iMode, const KryListVal<Mapping>& iMappings,
                                KryUnicodeString Mapping::*iComponent) {
    // The first navigation or teleport mapping of a component wins, since try_emplace leaves an
    // existing key alone. If the trigger is mapped to two such transforms with textures A and B,
    // it shows A. Should the first have no texture, its empty string still holds the place, and B
    // is not used.
    TextureNames textures;
    for (const Mapping& mapping : iMappings) {
        const auto transform = iMode.GetTransform(mapping.transform);
        // Mappings to other kinds of transform, or to one the mode does not know, are passed over
        // and do not claim the component.
        if (transform && (transform->IsANavigation() || transform->IsATeleport())) {
            textures.try_emplace(QoSUIBehaviourHelpers::SplitComponentName(mapping.*iComponent).second,
                                 transform->GetAttribute(QoSUINavigationTransform::kTextureAttribute));
        }
    }
    return textures;
}

TextureNames TexturesOfComponents(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, QoAtomicType::Type iType,
                                  const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
                                  const KryUnicodeString& iDeviceAlias) {
    using namespace QoSUIBehaviourHelpers;
    if (!QO_CHECK(iDeviceAlias.GetLengthInChar()))
        return {};
    if (iType == QoAtomicType::ANALOG)
        return TexturesOfMappings(*iNavMode, GetAnalogMappingsOfDevice(iMappings, iDeviceAlias),
                                  &AnalogMapping::analog);
    return TexturesOfMappings(*iNavMode, GetButtonMappingsOfDevice(iMappings, iDeviceAlias), &ButtonMapping::button);
}

/// The analogs first, which lets a controller prefer them to the button of the same pad.
QoSUIComponentTextures EntriesOfMode(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const QoDeviceHandle& iDevice,
                                     const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, QoAvatar::Role iHand) {
    if (!QO_CHECK(iNavMode.Get()))
        return {};
    QoSUIComponentTextures entries;
    for (const QoAtomicType::Type type : {QoAtomicType::ANALOG, QoAtomicType::BUTTON}) {
        for (const auto& [component, texture] : TexturesOfComponents(iNavMode, type, iMappings, iDevice.GetAlias())) {
            const QoAtomicID id = iDevice.GetComponentID(type, component);
            const auto placement = QoComponentPlacement::Of(type, id);
            // Empty textures are dropped here rather than earlier, so that they could first claim
            // their component. Components without a placement, or on another role, go too.
            if (!texture.IsEmpty() && placement && placement->role == iHand)
                entries.push_back({.id = id, .type = type, .slot = 0, .size = kModeTextureSize, .texture = texture});
        }
    }
    return entries;
}

} // namespace

QoSUIModeTextures qoBuildModeTextures(const QoSUINavigationModes& iNavigationModes, const QoDeviceHandle& iDevice,
                                      const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, QoAvatar::Role iHand) {
    QoSUIModeTextures textures;
    for (const auto& [key, mode] : iNavigationModes) {
        QoSUIComponentTextures entries = EntriesOfMode(mode, iDevice, iMappings, iHand);
        // A null mode yields no entries, so the mode can be dereferenced here. If two modes share
        // a name, the first one keeps it.
        if (!entries.empty())
            textures.try_emplace(mode->GetName(), std::move(entries));
    }
    return textures;
}
