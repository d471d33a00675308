/*
 * Wraps a camera list in an object so that it can travel as a KryBaseUnknown. Unbox and Equals
 * both begin with a cast to this class, whose null result stands for an object of another type.
 */
#include "core/KryBoxingOfKryListValQoCameraData.h"

#include "platform/objkit/KryModeler.h"

QO_BIND_BOA(KryIBexValues, KryBoxingOfKryListValQoCameraData);

KryBaseUnknown_var KryBoxingOfKryListValQoCameraData::Box(const KryListValQoCameraData& iCameras) {
    return qoAdopt(new KryBoxingOfKryListValQoCameraData(iCameras));
}

HRESULT KryBoxingOfKryListValQoCameraData::Unbox(const KryBaseUnknown_var& iBox, KryListValQoCameraData& oCameras) {
    const auto* const box = qoCast<KryBoxingOfKryListValQoCameraData>(iBox.Get());
    if (!box)
        return E_FAIL;
    oCameras = box->m_cameras;
    return S_OK;
}

int KryBoxingOfKryListValQoCameraData::Equals(const KryBaseUnknown_var& iOther) const {
    const auto* const other = qoCast<KryBoxingOfKryListValQoCameraData>(iOther.Get());
    // A failed cast ends the test before the lists are compared, and the answer is 0.
    return other && other->m_cameras == m_cameras;
}

KryBaseUnknown* KryBexKryListValQoCameraDataBinaryUnstreamer() {
    QO_REPORT("Should not be called");
    return nullptr;
}
