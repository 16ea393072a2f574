#pragma once

#include "framework/data/system/RsBase.h"

// A railway line (table InfraTrate) of a node; its course on the map is that of its sections.
class CRsInfraTrate : public CZyrDynCreate<CRsInfraTrate, CRsBase>
{
public:
    explicit CRsInfraTrate(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override;

    long m_nInfraTrate = 0;
    QString m_gInfraTrate;
    QString m_strIdeTrate;
    QString m_strNazTrate;
    QString m_strTridaTrate;
    QString m_strTypTrate;
    QString m_strRozchodTrate;

protected:
    // A number and a name once per node.
    void DefineUniqueKey() override;
    // Lines have no row numbers.
    void OnRowChanged() override {}
};
