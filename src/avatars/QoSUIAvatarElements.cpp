/*
 * Tests the three pointers together, so a partly filled set is refused.
 */
#include "avatars/QoSUIAvatarElements.h"

bool QoSUIAvatarElements::Valid() const {
    return head && leftHand && rightHand;
}
