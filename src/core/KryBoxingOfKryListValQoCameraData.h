#pragma once

#include "core/Export.h"
#include "platform/ifacekit/QoCameraData.h"
#include "platform/streamkit/KryIBexValues.h"

/// Carries a list of cameras through the platform's property dictionaries.
class PELORN_EXPORT KryBoxingOfKryListValQoCameraData final : public KryIBexValues {
    QO_DECLARE_CLASS(KryBoxingOfKryListValQoCameraData, KryIBexValues)

public:
    static KryBaseUnknown_var Box(const KryListValQoCameraData& iCameras);
    /// E_FAIL, with the list left alone, for anything but such a box.
    static HRESULT Unbox(const KryBaseUnknown_var& iBox, KryListValQoCameraData& oCameras);

    int Equals(const KryBaseUnknown_var& iOther) const override;
    const char* GetType() const override { return "KryListValQoCameraData"; }

private:
    explicit KryBoxingOfKryListValQoCameraData(const KryListValQoCameraData& iCameras) : m_cameras(iCameras) {}

    KryListValQoCameraData m_cameras;
};

/// The entry by which a boxed type is read from a binary stream. Camera lists have no binary form: it reports a failure
/// and answers null.
extern "C" PELORN_EXPORT KryBaseUnknown* KryBexKryListValQoCameraDataBinaryUnstreamer();
