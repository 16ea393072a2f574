#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

// Links a project into another project's tree without copying it: a structure row makes it the
// target's last child. Refused when any project of its tree already occurs in the tree of the
// outermost measure above the target, which also keeps a tree from containing itself.
class CTrLinkPrj : public CZyrTransaction
{
public:
    CTrLinkPrj(long childKey, long targetKey, QObject* callingWindow);

    bool DoPrepare() override;
    bool Exec() override;

    // Without the question the link is made as soon as both projects exist.
    void SetAsk(bool ask) { m_bAsk = ask; }
    // The created structure row, which the caller waits for; 0 until created.
    long GetStructureKey() const { return m_nStructureKey; }

private:
    // The outermost measure above the target, or the target when none is above it.
    long FindTopMeasure();
    void CheckDuplicates();
    // The refusal for the duplicate d found in the tree of top.
    [[noreturn]] void RefuseDuplicate(long duplicate, long top);

    long m_nChild;
    long m_nTarget;
    QString m_strChildTitle;
    QString m_strTargetTitle;
    long m_nStructureKey = 0;
    bool m_bAsk = true;
};
