#pragma once

#include "platform/objkit/GUID.h"

#include <string_view>

struct KryClassEntry;

/// What the object modeler knows of a class or an interface. There is one per class, for the life of the process.
class KryMetaClass {
public:
    /// The meta class of that name and base, made on first use. The texts must be literals.
    static const KryMetaClass& Declare(const char* iName, const GUID& iId, const KryMetaClass* iBase,
                                       const char* iFramework);

    const char* GetName() const { return m_name; }
    const KryMetaClass* GetBase() const { return m_base; }
    const char* GetFramework() const { return m_framework; }

    /// Whether this class or one of its bases has that name.
    bool IsAKindOf(std::string_view iName) const;
    bool IsAKindOf(const GUID& iId) const;

private:
    friend class KryBaseUnknown;

    KryMetaClass(const char* iName, const GUID& iId, const KryMetaClass* iBase, const char* iFramework);

    const char* m_name;
    GUID m_id;
    const KryMetaClass* m_base;
    const char* m_framework;
    const KryClassEntry* m_entry;
};
