#pragma once

#include "platform/xmlbase/KryIDOMDocument.h"

#include <libxml/tree.h>

#include <memory>

// Private to this kit, since it shows libxml2.

template <auto Free>
struct KryXMLDeleter {
    void operator()(auto* iObject) const { Free(iObject); }
};

/// Owns an object of libxml2, given the function that frees it.
template <class T, auto Free>
using KryXMLPtr = std::unique_ptr<T, KryXMLDeleter<Free>>;

using KryXMLTree = KryXMLPtr<xmlDoc, xmlFreeDoc>;

/// Puts a parsed tree behind the DOM interfaces.
KryIDOMDocument_var KryWrapXMLTree(KryXMLTree iTree);
