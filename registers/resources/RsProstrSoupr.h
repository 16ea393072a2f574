#pragma once

#include "framework/data/system/RsBase.h"

class CRsProstr;

// A member of a set in the means catalogue (table ProstrSoupr): the item nProstr belongs, with its
// quantity, to the item nProstrVys that is the set.
class CRsProstrSoupr : public CZyrDynCreate<CRsProstrSoupr, CRsBase>
{
public:
    explicit CRsProstrSoupr(CZyrDatabase* pDatabase = nullptr);

    // A means typed in by name only, as the member or as the set, goes into the catalogue
    // unclassified and in the unit "-"; the row itself is never refused.
    bool CanUpdate() override;
    void ClearLookupText() override { m_strMno.clear(); }

    long m_nProstrSoupr = 0;
    QString m_gProstrSoupr;
    long m_nProstrVys = 0;
    long m_nProstr = 0;
    QString m_strMno;

    CZyrLookup<CRsProstr> m_pProstr;
    // The set, under the alias ProstrVys.
    CZyrLookup<CRsProstr> m_pProstrVys;

protected:
    // A member goes with its set in the transfer.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A set holds an item once.
    void DefineUniqueKey() override;
};
