#pragma once

#include "framework/data/system/RsBase.h"

class CRsOhrozeni;
class CRsPriciny;

// A cause of a threat (table OhrozPric): the cause of the register with its probability and the
// prevention measure that answers it; a cause at most once per threat.
class CRsOhrozPric : public CZyrDynCreate<CRsOhrozPric, CRsBase>
{
public:
    explicit CRsOhrozPric(CZyrDatabase* pDatabase = nullptr);
    // Without lookups for a dependant that is only deleted or copied.
    CRsOhrozPric(CZyrDatabase* pDatabase, bool withLookups);

    void ClearLookupText() override;

    long m_nOhrozPric = 0;
    QString m_gOhrozPric;
    long m_nOhrozeni = 0;
    long m_nPriciny = 0;
    QString m_strPravdPriciny;
    long m_nAnPrj = 0;
    QString m_strJePrevOpa;

    CZyrLookup<CRsOhrozeni> m_pOhrozeni;
    CZyrLookup<CRsPriciny> m_pPriciny;
    // The measure, a crisis-plan measure of the measures module.
    CZyrLookup<CZyrRecordset> m_pAnPrj;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void DefineUniqueKey() override;
};
