#include "avatars/QoAvatarSessionSpecs.h"

namespace {

constexpr unsigned int kTurntableProfile = 0;
constexpr unsigned int kAvatarOnlyProfile = 1;
constexpr unsigned char kRevision = 0;

} // namespace

const QoSessionSpecs& qoAvatarSessionSpecs() {
    static const QoSessionSpecs specs(kAvatarOnlyProfile, {{kRevision, {{kAvatarStream, kAvatarStreamVersion}}}});
    return specs;
}

const QoSessionSpecs& qoAvatarTurntableSessionSpecs() {
    static const QoSessionSpecs specs(
        kTurntableProfile,
        {{kRevision, {{kAvatarStream, kAvatarStreamVersion}, {kTurntableStream, kTurntableStreamVersion}}}});
    return specs;
}
