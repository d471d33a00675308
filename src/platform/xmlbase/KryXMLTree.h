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

/// libxml2 keeps an element's line in 16 bits; the reader keeps a larger one beside it, where this finds it.
/// @return the line on which the element's start tag ends, counted from 1; 0 for a node that no file holds
int KryXMLLineOf(const xmlNode& iElement);

/// Keeps the element's line where KryXMLLineOf finds it, when libxml2 cannot keep it and nothing is kept there yet.
void KryXMLKeepLine(xmlNode& ioElement, int iLine);

/// Puts a parsed tree behind the DOM interfaces.
KryIDOMDocument_var KryWrapXMLTree(KryXMLTree iTree);
