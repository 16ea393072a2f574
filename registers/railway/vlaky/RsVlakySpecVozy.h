#pragma once

#include "framework/data/system/RsBase.h"

class CRsVlakySpec;
class CRsVlakyVozy;

// A car series placed in one specification of a train (table VlakySpecVozy).
class CRsVlakySpecVozy : public CZyrDynCreate<CRsVlakySpecVozy, CRsBase>
{
public:
    explicit CRsVlakySpecVozy(CZyrDatabase* pDatabase = nullptr);
    ~CRsVlakySpecVozy() override;

    void ClearLookupText() override;

    long m_nVlakySpecVozu = 0;
    QString m_gVlakySpecVozu;
    long m_nVlakySpec = 0;
    long m_nVlakyVozu = 0;
    long m_nPorVlakySpecVozu = 0;
    QString m_strPozn;

    // The name of the placed series' kind, computed for each fetched row.
    QString m_varDruhVozu;

    CZyrLookup<CRsVlakySpec> m_pVlakySpec;
    CZyrLookup<CRsVlakyVozy> m_pVlakyVozy;

protected:
    // An order once per specification and node.
    void DefineUniqueKey() override;
    // Names the kind of the placed series instead of numbering the rows.
    void OnRowChanged() override;
};
