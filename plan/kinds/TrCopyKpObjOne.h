#pragma once

#include "framework/data/transaction/ZyrTransactionCopy.h"

// The one-row copies of a chapter subtree's copy, steps of its transaction: each hands the copy
// parameters to the copied row's recordset, whose copy preparation applies them to the new row.

// A chapter row, placed into the target document under the new parent.
class CTrCopyKpObjOne : public CZyrTransactionCopy
{
public:
    // resetOrder: the copy is numbered after its new siblings; nZpr > 0: the copy's processor;
    // title not empty: the copy's name.
    CTrCopyKpObjOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key, long nKp,
                    long nKpObjVys, bool resetOrder, long nZpr, const QString& title);

    bool Exec() override;

private:
    long m_nKp;
    long m_nKpObjVys;
    bool m_bResetOrder;
    long m_nZpr;
    QString m_strTitle;
};

// A data link, moved to the new chapter and, when nAnPrj > 0, to that measure project.
class CTrCopyKpDataOne : public CZyrTransactionCopy
{
public:
    CTrCopyKpDataOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key, long nKpObj,
                     long nAnPrj = 0);

    bool Exec() override;

private:
    long m_nKpObj;
    long m_nAnPrj;
};

// A general-overview definition row, moved to the new chapter.
class CTrCopyKpTabOne : public CZyrTransactionCopy
{
public:
    CTrCopyKpTabOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key, long nKpObj);

    bool Exec() override;

private:
    long m_nKpObj;
};
