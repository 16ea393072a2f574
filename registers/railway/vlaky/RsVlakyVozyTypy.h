#pragma once

#include "framework/data/system/RsBase.h"

// A car type (table VlakyVozyTypy): one design of railway car of a node.
class CRsVlakyVozyTypy : public CZyrDynCreate<CRsVlakyVozyTypy, CRsBase>
{
public:
    explicit CRsVlakyVozyTypy(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override;

    long m_nVlakyVozyTypy = 0;
    QString m_gVlakyVozyTypy;
    QString m_strIdeTypuVozu;
    QString m_strNazTypuVozu;
    QString m_strProvedTypuVozu;
    QString m_strTechPruTypuVozu;
    QString m_strNazOrgVyrobce;

protected:
    // A type code once per node.
    void DefineUniqueKey() override;
};
