#pragma once

#include "platform/objkit/QoUnknownPtr.h"
#include "platform/syskit/KryUnicodeString.h"

#include <memory>

class KryVisInfiniteEnvironment;
class KryVuzViewer;

/// The sky, ground and light around a 3D ambiance.
class QoInfiniteEnvDomeBg {
public:
    enum class Kind { SmallShowroom = 0, BigShowroom = 1, Hangar = 2 };

    /// The strings are paths of images. A showroom is lit by the first two, the hangar by the last.
    /// An unknown kind gives empty surroundings.
    static std::unique_ptr<QoInfiniteEnvDomeBg> Create(Kind iKind, const KryUnicodeString& iDiffuseMap,
                                                       const KryUnicodeString& iSpecularMap,
                                                       const KryUnicodeString& iBackgroundImage,
                                                       const KryUnicodeString& iReflectionMap);

    void Apply(KryVuzViewer* ipVuzViewer) const;
    void Remove(KryVuzViewer* ipVuzViewer) const;

private:
    QoInfiniteEnvDomeBg();

    QoUnknownPtr<KryVisInfiniteEnvironment> m_pInfiniteEnv;
};
