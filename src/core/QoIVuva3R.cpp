#include "core/QoIVuva3R.h"

namespace {

/// No binding of the library names this interface, so nothing else would declare it to the modeler at load.
[[maybe_unused]] const KryMetaClass& kDeclared = QoIVuva3R::MetaObject();

} // namespace

QoIVuva3R::~QoIVuva3R() = default;
