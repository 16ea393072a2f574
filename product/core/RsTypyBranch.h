#pragma once

#include "product/core/RsTypy.h"

// Which rows of a code-tree branch a recordset shows.
enum class ETypyBranchRows
{
    Children,      // rows whose parent is the root
    LeavesBelow,   // last-level rows anywhere below the root (by outline number)
    BelowChildren, // every row below a child of the root, the children themselves not
};

// How a branch recordset declares its branch: the root's fixed GUID, the rows, whether only
// valid codes are offered, and whether a new row without a parent goes under the root.
struct CTypyBranchDef
{
    const char* rootGuid;
    ETypyBranchRows rows;
    bool validOnly = false;
    bool newRowsUnderRoot = false;
};

// A recordset over one branch of the code tree, chosen by its root's fixed GUID, so that a combo
// or lookup bound to, say, contact kinds offers only contact kinds. The root's key is this
// database's key of the GUID; an outline condition is computed on first use and kept.
class CRsTypyBranch : public CRsTypy
{
public:
    QString GetBaseFilter() const override;
    // A new row saved without a parent goes under GetRootGuid's row.
    bool CanUpdate() override;
    // The root that new rows are placed under; empty unless the branch says so.
    virtual QString GetRootGuid() const;
    // This database's key of the root; 0 when it lacks the row.
    long GetRootKey() const;

protected:
    CRsTypyBranch(CZyrDatabase* pDatabase, const CTypyBranchDef& branch);

private:
    QString BranchCondition() const;
    // The outline condition of the rows below the branch: opens the root or its children once.
    QString OutlineCondition() const;

    CTypyBranchDef m_branch;
    mutable QString m_strCachedCondition;
};

// Declares a branch recordset class: Name on Base with its branch.
#define ZYR_TYPY_BRANCH(Name, Base, ...)                                                                               \
    class Name : public CZyrDynCreate<Name, Base>                                                                      \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase, CTypyBranchDef{__VA_ARGS__}) {}    \
                                                                                                                       \
    protected:                                                                                                         \
        using CZyrDynCreate::CZyrDynCreate;                                                                            \
    }

ZYR_TYPY_BRANCH(CRsTypySpoje, CRsTypyBranch, "AECE4E68-5C9E-11D4-95E5-0020AF90AECE", ETypyBranchRows::Children);
ZYR_TYPY_BRANCH(CRsTypySpojePlatny, CRsTypySpoje, "AECE4E68-5C9E-11D4-95E5-0020AF90AECE", ETypyBranchRows::Children,
                true);
ZYR_TYPY_BRANCH(CRsTypyTp, CRsTypyBranch, "8D9D2C0A-B356-4789-B5FF-5B4528164B12", ETypyBranchRows::BelowChildren);
ZYR_TYPY_BRANCH(CRsTypyTp2, CRsTypyBranch, "3F2013EF-5B67-431F-9050-B75C0682B77E", ETypyBranchRows::Children);
ZYR_TYPY_BRANCH(CRsTypyOhrozeni, CRsTypyBranch, "FAC81B4A-00A7-449F-A49F-5691A5A0D6A9", ETypyBranchRows::LeavesBelow);
ZYR_TYPY_BRANCH(CRsTypyOhrozeniPlatny, CRsTypyOhrozeni, "FAC81B4A-00A7-449F-A49F-5691A5A0D6A9",
                ETypyBranchRows::LeavesBelow, true);
ZYR_TYPY_BRANCH(CRsTypyZepoKont, CRsTypyBranch, "63725D78-B935-435E-B7DA-1F4484341DE1", ETypyBranchRows::LeavesBelow);
ZYR_TYPY_BRANCH(CRsTypySluzby, CRsTypyBranch, "CC93E375-7A76-4B5D-81E9-00E60D382453", ETypyBranchRows::Children);
ZYR_TYPY_BRANCH(CRsTypySkupiny, CRsTypyBranch, "8CE6B9AE-322E-4892-9950-E664BDC86AD6", ETypyBranchRows::Children);
ZYR_TYPY_BRANCH(CRsTypyPar, CRsTypyBranch, "820C75CD-EBFF-4713-B1AE-31EDB9A85B46", ETypyBranchRows::Children);
ZYR_TYPY_BRANCH(CRsTypyZdrojePar, CRsTypyBranch, "FDCD6BAE-B44A-4743-A7A2-4E9CBF939675", ETypyBranchRows::Children);
ZYR_TYPY_BRANCH(CRsTypyProstr, CRsTypyBranch, "5C37F183-C02A-4585-89A5-9CF98C552ABB", ETypyBranchRows::Children, false,
                true);
ZYR_TYPY_BRANCH(CRsTypyUrceniKD, CRsTypyBranch, "8A04C0B6-9E69-487A-9913-26B695D8E609", ETypyBranchRows::Children,
                false, true);
ZYR_TYPY_BRANCH(CRsTypySmlouvy, CRsTypyBranch, "D3948414-D6B9-40E1-8335-B47030CAD7C6", ETypyBranchRows::Children);
ZYR_TYPY_BRANCH(CRsTypyKrizStavy, CRsTypyBranch, "7A43E9AF-AF6E-44B5-AD69-BBCC3AD5934C", ETypyBranchRows::Children);
ZYR_TYPY_BRANCH(CRsTypyTpRoz, CRsTypyBranch, "819A555C-A996-4999-8481-A26F82370BD3", ETypyBranchRows::Children);
ZYR_TYPY_BRANCH(CRsTypyTpInt, CRsTypyBranch, "2D70753C-8826-40A4-8A08-8009805C1664", ETypyBranchRows::Children);

// The transport branches, under their own alias in SQL.
class CRsTypyDopravy : public CZyrDynCreate<CRsTypyDopravy, CRsTypyBranch>
{
public:
    explicit CRsTypyDopravy(CZyrDatabase* pDatabase = nullptr);
};
