#include <platform/ifacekit/QoISUIManager.h>

#include <cstdlib>

// Names no symbol of libpelorn.so, which has to be loaded all the same for there to be a manager.
int main() {
    return QoISUIManager::GetManager() ? EXIT_SUCCESS : EXIT_FAILURE;
}
