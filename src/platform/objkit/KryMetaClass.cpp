/*
 * Keeps one description per declared class and answers kinship by climbing the chain of bases.
 */
#include "platform/objkit/KryMetaClass.h"

#include "platform/objkit/KryClassEntry.h"

#include <map>
#include <mutex>

KryMetaClass::KryMetaClass(const char* iName, const GUID& iId, const KryMetaClass* iBase, const char* iFramework)
    : m_name(iName), m_id(iId), m_base(iBase), m_framework(iFramework), m_entry(&KryClassEntryOf(iName)) {}

const KryMetaClass& KryMetaClass::Declare(const char* iName, const GUID& iId, const KryMetaClass* iBase,
                                          const char* iFramework) {
    // Every library that uses a class declares it, and all must get the same meta class.
    static constinit std::mutex mutex;
    // Map nodes do not move, so the references handed out stay valid as more classes are declared.
    static auto* const declared = new std::map<std::pair<GUID, const KryMetaClass*>, KryMetaClass>;
    const std::lock_guard lock(mutex);
    // The argument is built even when the class is known, so the modeler's mutex is taken while
    // this one is held; code holding the modeler's mutex must not call Declare.
    return declared->try_emplace({iId, iBase}, KryMetaClass(iName, iId, iBase, iFramework)).first->second;
}

bool KryMetaClass::IsAKindOf(std::string_view iName) const {
    return iName == m_name || (m_base && m_base->IsAKindOf(iName));
}

bool KryMetaClass::IsAKindOf(const GUID& iId) const {
    return iId == m_id || (m_base && m_base->IsAKindOf(iId));
}
