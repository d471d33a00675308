#pragma once

#include "core/QoSUIBehaviour.h"

#include <string>
#include <vector>

/// The calls that several test objects received, in one order: "first.Activate", "second.Step".
using CallLog = std::vector<std::string>;

/// A behaviour that does nothing but note its calls. Subclass it to give it another class name.
class RecordingBehaviour : public QoSUIBehaviour {
    QO_DECLARE_CLASS(RecordingBehaviour, QoSUIBehaviour)

public:
    /// @param ioLog may be null; must outlive the calls
    explicit RecordingBehaviour(std::string iName = {}, CallLog* ioLog = nullptr)
        : m_name(std::move(iName)), m_log(ioLog) {}

    HRESULT Activate() override {
        Note("Activate");
        m_activated = SUCCEEDED(result);
        return result;
    }

    HRESULT Deactivate() override {
        Note("Deactivate");
        m_activated = false;
        return result;
    }

    void Step(double iDeltaTime) override {
        Note("Step");
        steps.push_back(iDeltaTime);
    }

    KryUnicodeString GetName() const override { return m_name; }

    using QoSUIBehaviour::DispatchEvent;

    HRESULT result = S_OK;     ///< of Activate and Deactivate
    std::vector<double> steps; ///< the elapsed time of each

private:
    void Note(const char* iCall) {
        if (m_log)
            m_log->push_back(m_name + "." + iCall);
    }

    std::string m_name;
    CallLog* m_log;
};
