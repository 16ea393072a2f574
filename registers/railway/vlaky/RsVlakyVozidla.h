#pragma once

#include "framework/data/system/RsBase.h"

// A series of traction vehicles (table VlakyVozidla) of a node.
class CRsVlakyVozidla : public CZyrDynCreate<CRsVlakyVozidla, CRsBase>
{
public:
    explicit CRsVlakyVozidla(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override;

    long m_nVlakyVozidla = 0;
    QString m_gVlakyVozidla;
    QString m_strIdeRadyVozidla;
    QString m_strNazRadyVozidla;
    long m_nVyskaVozidla = 0;
    long m_nSirkaVozidla = 0;
    long m_nHmoVozidla = 0;
    long m_nMaxRychlostVozidla = 0;
    long m_nDelkaVozidla = 0;
    long m_nMnoMistSezeni = 0;
    long m_nMnoMistStani = 0;
    QString m_strPozn;

protected:
    // A code and a description once per node; matching by the collected columns uses the code.
    void DefineUniqueKey() override;
    // Series have no row numbers.
    void OnRowChanged() override {}
};
