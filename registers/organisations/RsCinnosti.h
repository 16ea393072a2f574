#pragma once

#include "framework/data/system/RsBase.h"

// An activity (table Cinnosti) of the classification that organisations are filed under.
class CRsCinnosti : public CZyrDynCreate<CRsCinnosti, CRsBase>
{
public:
    explicit CRsCinnosti(CZyrDatabase* pDatabase = nullptr);

    long m_nCinnosti = 0;
    QString m_gCinnosti;
    QString m_strKategorie;
    QString m_strOddil;
    QString m_strNazCinnosti;

protected:
    // The name within the node.
};
