#pragma once

#include "widgets/manipulators/QoManipulator.h"

/// A row or column of widgets, placed when it first goes to sleep and whenever one of their areas changes.
/// The children that it deactivates or puts to sleep always notify their fathers, even when it does not itself.
class PELORN_EXPORT QoNRStackManipulator : public QoManipulator {
    QO_DECLARE_CLASS(QoNRStackManipulator, QoManipulator)

public:
    /// A spacing that is not above 0 counts as 0, and a zero direction leaves the children where they are.
    /// @param iOption has no effect
    QoNRStackManipulator(QoRepDisplayer* iParent, const KryUnicodeString& iName, double iSpacing,
                         const KryMathVector& iDirection, int iOption);

protected:
    HRESULT DesactivateInternal(int iMode, bool& ioNotify) override;
    HRESULT SleepInternal(int iMode, bool& ioNotify) override;
};
