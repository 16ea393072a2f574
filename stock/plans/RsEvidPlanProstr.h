#pragma once

#include "framework/data/system/RsBase.h"
#include "stock/plans/TypMat.h"

// A means the reserves authority offers for receipt plans (table EvidPlanProstr), as the register's
// exchange sheet delivers it: the register key (classification codes, price index, specification
// number), the name, units, codes and inventory group. Coefficients stay the register's texts.
class CRsEvidPlanProstr : public CZyrDynCreate<CRsEvidPlanProstr, CRsBase>
{
public:
    explicit CRsEvidPlanProstr(CZyrDatabase* pDatabase = nullptr);

    long m_nEvidPlanProstr = 0;
    QString m_gEvidPlanProstr;
    QString m_strGidZepo;
    long m_nTypMat = 0;
    QString m_strSkp1Zepo;
    QString m_strSkp2Zepo;
    long m_nCenIndex = 0;
    QString m_strNazProstr;
    QString m_strIdeMJ;
    QString m_strIdeMJMan;
    QString m_strIdeMJPom;
    QString m_strKoefMJMan;
    QString m_strKoefMJPom;
    QString m_strIdeNomen;
    QString m_strIdeUcelUziti;
    QString m_strIdeNd;
    QString m_strIdeCzCpa;
    QString m_strKodSkp;
    long m_nSpecZepo = 0;
    QString m_strJkpov;
    QString m_strPodpol;
    QString m_strPartie;
    QString m_strSarze;
    QString m_strNazEvidInventSkup;

    // The text of the material type.
    QString m_varTyp;

    const CTypMat m_types;

protected:
    // Within a node the register key names one planned means.
    void DefineUniqueKey() override;
    void OnRowChanged() override;
    void CalculateFields() override;
    void ClearComputedFields() override;
};
