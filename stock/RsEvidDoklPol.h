#pragma once

#include "framework/data/RsBase.h"

class CRsAnZdrojeProstr;
class CRsEvidDokl;

// An item of a stock document (table EvidDoklPol): the accounting item it moves, the quantity and
// the direction (Znam 1 in, 0 out). A resource stands at most once in one document of a node.
class CRsEvidDoklPol : public CZyrDynCreate<CRsEvidDoklPol, CRsBase>
{
public:
    explicit CRsEvidDoklPol(CZyrDatabase* pDatabase = nullptr);

    long m_nEvidDoklPol = 0;
    QString m_gEvidDoklPol;
    long m_nEvidDokl = 0;
    long m_nAnZdroje = 0;
    long m_nZnam = kPseudoNullLong;
    long m_nPlocha = 0;
    QString m_strMno;
    QString m_strCenJednProd;
    QString m_strCenCelkProd;
    QString m_strDokumentace;
    QString m_strIdeEvidPlan;
    long m_nTypEvidPlan = 0;

    CZyrLookup<CRsEvidDokl> m_pEvidDokl;
    CZyrLookup<CRsAnZdrojeProstr> m_pAnZdroje;

protected:
    void DefineUniqueKey() override;
    void InitForDelete() override;
};
