/*
 * Gives each thread its own tally, so adding needs no lock.
 */
#include "platform/pixkit/KryPictureWork.h"

KryPictureWork& KryPictureWork::OfThisThread() {
    thread_local KryPictureWork work;
    return work;
}
