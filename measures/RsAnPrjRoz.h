#pragma once

#include "framework/data/RsBase.h"

// The catalogue sheet (table AnPrjRoz) of a measure or procedure: its descriptive texts and the
// links of its long texts. The project that names it owns it.
class CRsAnPrjRoz : public CZyrDynCreate<CRsAnPrjRoz, CRsBase>
{
public:
    explicit CRsAnPrjRoz(CZyrDatabase* pDatabase = nullptr);

    long m_nAnPrjRoz = 0;
    QString m_gAnPrjRoz;
    QString m_strIdeKatList;
    QString m_strNazKatList;
    QString m_strOblKatList;
    QString m_strSchvalKatList;
    QString m_strSuKatList;
    QString m_strNcrsKatList;
    QString m_strNarizKatList;
    QString m_strProvadiKatList;
    QString m_strSpolupKatList;
    QString m_strStavKatList;
    long m_nTxtPopReal = 0;
    long m_nTxtNormy = 0;
    long m_nTxtSilyProstr = 0;
    long m_nTxtNdMd = 0;
    long m_nTxtPozn = 0;
};
