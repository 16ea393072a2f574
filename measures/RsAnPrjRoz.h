#pragma once

#include "framework/data/system/RsBase.h"

class CRsTxt;

// The catalogue sheet (table AnPrjRoz) of a measure or procedure: its descriptive texts and the
// links of its long texts. The project that names it owns it; a copy gets its own long texts and
// a deleted sheet takes them along.
class CRsAnPrjRoz : public CZyrDynCreate<CRsAnPrjRoz, CRsBase>
{
public:
    explicit CRsAnPrjRoz(CZyrDatabase* pDatabase = nullptr);
    ~CRsAnPrjRoz() override;

    bool PrepareCopy() override;
    void InitForDelete() override;
    // The non-empty texts, then the long texts read with the sheet, each followed by a blank.
    QString CollectKatListText() const;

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

    CZyrLookup<CRsTxt> m_pTxtPopReal;
    CZyrLookup<CRsTxt> m_pTxtNormy;
    CZyrLookup<CRsTxt> m_pTxtSilyProstr;
    CZyrLookup<CRsTxt> m_pTxtNdMd;
    CZyrLookup<CRsTxt> m_pTxtPozn;

protected:
    void DefineUniqueKey() override;

private:
    std::vector<const QString*> Texts() const;
    std::vector<std::pair<long*, CRsTxt*>> Links();
};
