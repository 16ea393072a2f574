/*
 * Passes the settings of a subtree copy to the recordset of the row being copied, then lets
 * CZyrTransactionCopy do the copying. The three classes follow one pattern: the constructor keeps
 * the values, and Exec writes them into the recordset's public fields before it calls the base.
 */
#include "plan/kinds/TrCopyKpObjOne.h"

#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/overview/RsKpTab.h"

CTrCopyKpObjOne::CTrCopyKpObjOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key, long nKp,
                                 long nKpObjVys, bool resetOrder, long nZpr, const QString& title)
    : CZyrTransactionCopy(parent, recordsetClass, key), m_nKp(nKp), m_nKpObjVys(nKpObjVys), m_bResetOrder(resetOrder),
      m_nZpr(nZpr), m_strTitle(title)
{
}

bool CTrCopyKpObjOne::Exec()
{
    // The fields must be set before the base Exec, which does the copy that reads them. A
    // recordset of another class takes no settings, and the plain copy runs.
    if (auto* chapter = dynamic_cast<CRsKpObj*>(GetRecordset())) {
        chapter->m_nDefaultKp = m_nKp;
        chapter->m_nCopyKpObjVys = m_nKpObjVys;
        chapter->m_bCopyResetOrder = m_bResetOrder;
        chapter->m_nCopyZpr = m_nZpr;
        chapter->m_strCopyNazKpObj = m_strTitle;
    }
    return CZyrTransactionCopy::Exec();
}

CTrCopyKpDataOne::CTrCopyKpDataOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key,
                                   long nKpObj, long nAnPrj)
    : CZyrTransactionCopy(parent, recordsetClass, key), m_nKpObj(nKpObj), m_nAnPrj(nAnPrj)
{
}

bool CTrCopyKpDataOne::Exec()
{
    if (auto* link = dynamic_cast<CRsKpData*>(GetRecordset())) {
        link->m_nTargetKpObj = m_nKpObj;
        // A value of 0, the constructor's default, means that no other project is asked for.
        link->m_nTargetAnPrj = m_nAnPrj;
    }
    return CZyrTransactionCopy::Exec();
}

CTrCopyKpTabOne::CTrCopyKpTabOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key,
                                 long nKpObj)
    : CZyrTransactionCopy(parent, recordsetClass, key), m_nKpObj(nKpObj)
{
}

bool CTrCopyKpTabOne::Exec()
{
    if (auto* row = dynamic_cast<CRsKpTab*>(GetRecordset()))
        row->m_nTargetKpObj = m_nKpObj;
    return CZyrTransactionCopy::Exec();
}
