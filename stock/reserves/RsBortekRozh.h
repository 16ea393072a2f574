#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"
#include "product/core/CodeList.h"

// The state of the issue plan to be made from a decision item.
struct CKodPlanVytv : CCodeList
{
    CKodPlanVytv() : CCodeList({"Vloženo", "Připraveno", "Nelze vytvořit", "Vytvořen"}) {}
};

// A decision item taken over from the decision system (table BortekRozh), with the state of the
// issue plan to be made from it. The rows arrive with node transfer files; nothing here writes them.
// Quantities and prices are plain decimal texts as the exchanging component writes them.
class CRsBortekRozh : public CZyrDynCreate<CRsBortekRozh, CRsBase>
{
public:
    explicit CRsBortekRozh(CZyrDatabase* pDatabase = nullptr);

    long m_nBortekRozh = 0;
    QString m_gBortekRozh;
    long m_nKodPlanVytv = 0;
    CZyrDateTime m_DatPlanVytv;
    QString m_strIdeEvidPlan;
    QString m_strPopPlanChyba;
    long m_nRecBortek = 0;
    CZyrDateTime m_DatRozh;
    QString m_strIdeRozh;
    QString m_strIdePoz;
    QString m_strNazOrgOchr;
    QString m_strNazOrgDokl;
    QString m_strIdeAnZdroje;
    QString m_strMno;
    QString m_strNazAnZdroje;
    QString m_strIdeMJ;
    QString m_strCenJednPresn;
    long m_nCenIndex = 0;
    QString m_strIdeEvidUdal;
    QString m_strIdeCzCpa;
    QString m_strKodSkp;
    QString m_strJkpov;

    QString m_varKodPlanVytv;
    // Price times quantity to 2 decimals; empty when either is empty or no number.
    QString m_varCenCelk;

protected:
    void OnBeforeOpen() override;
    void OnRowChanged() override;

private:
    void ClearVariables();
};
