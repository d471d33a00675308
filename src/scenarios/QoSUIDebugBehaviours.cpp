/*
 * Turns the words of an environment variable into behaviours made by a library function that is
 * looked up at run time. The words are parsed once, kept for the life of the process, and handed
 * to that function along with the scenario's objects. No name, no function and a null answer all
 * end the same way, in an empty list.
 */
#include "scenarios/QoSUIDebugBehaviours.h"

#include "platform/devcore/QoParsingHelpers.h"
#include "platform/objkit/KryModeler.h"
#include "platform/runcore/QoSysTools.h"
#include "platform/syskit/KryEnvironment.h"

#include <memory>

QoOpt<KryListValKryUnicodeString> qoGetEnvList(const char* iVariable) {
    const KryUnicodeString value = KryGetEnv(iVariable);
    KryListValKryUnicodeString pieces;
    if (value.Strip(KryUnicodeString::StripMode::All).IsEmpty() || FAILED(QoSysTools::SplitString(value, pieces, ",")))
        return {};

    KryListValKryUnicodeString words;
    for (const KryUnicodeString& piece : pieces) {
        // One piece without a word drops the entire list, not just that piece.
        const QoOpt<KryUnicodeString> word = QoParsingHelpers::Extract(piece);
        if (!word)
            return {};
        words.Append(*word);
    }
    return words;
}

const KryListValKryUnicodeString& qoDebugBehaviourNames() {
    static const KryListValKryUnicodeString names =
        qoGetEnvList("QO_HMD_DEBUG_BEHAVIOURS").value_or(KryListValKryUnicodeString());
    return names;
}

QoSUIBehaviours qoCreateDebugBehaviours(const KryListValKryUnicodeString& iNames,
                                        const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                        const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle,
                                        const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                        const QoDeviceHandles& iDevices) {
    // Tested before the look-up, so that a run without names never asks for the library.
    if (iNames.Size() == 0)
        return {};
    // The cast is unchecked: the exported function must keep exactly the signature of
    // QoDebugBehavioursFunction.
    const auto create =
        reinterpret_cast<QoDebugBehavioursFunction>(KryGetFunctionAddress(kDebugLibrary, kDebugBehavioursFunction));
    if (!create)
        return {};
    // The unique_ptr deletes the list object on return, after its contents have been moved out.
    const std::unique_ptr<QoSUIBehaviours> behaviours(create(iNames, iIC, iRenderBundle, iAvatar, iDevices));
    return behaviours ? std::move(*behaviours) : QoSUIBehaviours();
}

QoSUIBehaviours qoCreateHMDDebugBehaviours(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                           const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle,
                                           const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                           const QoDeviceHandles& iDevices) {
    static const KryListValKryUnicodeString names = [] {
        // A copy, so that the name appended below stays out of the shared list of
        // qoDebugBehaviourNames.
        KryListValKryUnicodeString asked = qoDebugBehaviourNames();
        if (KryGetEnv("QO_OPENVR_HANDTRACKING"))
            asked.Append("QoTstHandsRenderModelBehaviour");
        return asked;
    }();
    return qoCreateDebugBehaviours(names, iIC, iRenderBundle, iAvatar, iDevices);
}
