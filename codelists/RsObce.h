#pragma once

#include "framework/data/system/RsBase.h"

class CRsOrp;

// The municipalities (table Obce) of a node, each in its ORP; the rows come from the import of
// the territorial code lists.
class CRsObce : public CZyrDynCreate<CRsObce, CRsBase>
{
public:
    explicit CRsObce(CZyrDatabase* pDatabase = nullptr);

    long m_nObce = 0;
    QString m_gObce;
    long m_nOrp = 0;
    QString m_strIdeObce;
    QString m_strNazObce;
    CZyrLookup<CRsOrp> m_pOrp;

protected:
    void DefineUniqueKey() override;
};
