#pragma once

#include "platform/objkit/KryModeler.h"

#include <deque>

// The modeler's own records, private to this kit.

struct KryBinding {
    const KryMetaClass* interface;
    KryModeler::AdapterFactory factory;
};

/// Everything registered under one component name. Entries and bindings never move.
struct KryClassEntry {
    std::deque<KryBinding> bindings;
    KryModeler::Creator creator = nullptr;
};

/// The entry of that name, made on first use.
KryClassEntry& KryClassEntryOf(std::string_view iName);
