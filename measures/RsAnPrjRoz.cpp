#include "measures/RsAnPrjRoz.h"

CRsAnPrjRoz::CRsAnPrjRoz(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnPrjRoz"));
    AddKeyColumn(QStringLiteral("nAnPrjRoz"), &m_nAnPrjRoz);
    AddGuidColumn(QStringLiteral("gAnPrjRoz"), &m_gAnPrjRoz);
    AddColumn(QStringLiteral("IdeKatList"), &m_strIdeKatList);
    AddColumn(QStringLiteral("NazKatList"), &m_strNazKatList);
    AddColumn(QStringLiteral("OblKatList"), &m_strOblKatList);
    AddColumn(QStringLiteral("SchvalKatList"), &m_strSchvalKatList);
    AddColumn(QStringLiteral("SuKatList"), &m_strSuKatList);
    AddColumn(QStringLiteral("NcrsKatList"), &m_strNcrsKatList);
    AddColumn(QStringLiteral("NarizKatList"), &m_strNarizKatList);
    AddColumn(QStringLiteral("ProvadiKatList"), &m_strProvadiKatList);
    AddColumn(QStringLiteral("SpolupKatList"), &m_strSpolupKatList);
    AddColumn(QStringLiteral("StavKatList"), &m_strStavKatList);
    AddColumn(QStringLiteral("nTxtPopReal"), &m_nTxtPopReal);
    AddColumn(QStringLiteral("nTxtNormy"), &m_nTxtNormy);
    AddColumn(QStringLiteral("nTxtSilyProstr"), &m_nTxtSilyProstr);
    AddColumn(QStringLiteral("nTxtNdMd"), &m_nTxtNdMd);
    AddColumn(QStringLiteral("nTxtPozn"), &m_nTxtPozn);
    // The row belongs to the one row that names it, and goes with it.
    SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsertAndUpdate);
}
