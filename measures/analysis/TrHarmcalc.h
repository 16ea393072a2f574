#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

// Recomputes the plans of the crisis-planning measures of all nodes (mode 0) or of one node
// (mode 1), one plan computation after another on the same connection. Each measure commits on
// its own, so a failure or a cancel leaves the measures done so far recomputed. A command-line
// run asks nothing, logs each failure and goes on, and fails when any measure failed.
class CTrHarmcalc : public CZyrTransaction
{
public:
    static constexpr int kAllNodes = 0;
    static constexpr int kOneNode = 1;

    CTrHarmcalc();
    CTrHarmcalc(int mode, long node, QObject* parentWindow);

    bool DoPrepare() override;
    bool Exec() override;

private:
    // Computes one measure; false when the user stops after its failure.
    bool Recompute(long key, const QString& label);

    int m_nMode = kAllNodes;
    long m_nNode = 0;
    long m_nCount = 0;
    QString m_strFilter;
    bool m_bAnyFailed = false;
};
