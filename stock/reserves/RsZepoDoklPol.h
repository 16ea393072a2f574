#pragma once

#include "framework/data/system/RsBase.h"

class CRsZepoDokl;

// An item of a document prepared for the register (table ZepoDoklPol). Quantities and prices are
// the register's own texts, shown as they came.
class CRsZepoDoklPol : public CZyrDynCreate<CRsZepoDoklPol, CRsBase>
{
public:
    explicit CRsZepoDoklPol(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;
    void DefineUniqueKey() override;

    long m_nZepoDoklPol = 0;
    QString m_gZepoDoklPol;
    long m_nZepoDokl = 0;
    long m_nPorZepoDoklPol = 0;
    QString m_strKodSkp;
    QString m_strJkpov;
    QString m_strIdeUcelUziti;
    QString m_strIdeNd;
    QString m_strIdeCzCpa;
    long m_nCenIndex = 0;
    QString m_strNazProstr;
    QString m_strIdeAnZdrojePrijem;
    QString m_strIdeAnZdrojeVydej;
    QString m_strIdeMJ;
    QString m_strMno;
    QString m_strCenJedn;
    QString m_strCenJednPresn;
    QString m_strCenCelk;
    QString m_gEvidDoklPol;
    QString m_gZepoDoklPolPred;
    QString m_strPopDoklPolZmeny;
    QString m_strPopZepoChyba;
    QString m_strIdeNomen;
    QString m_strPodpol;
    QString m_strPartie;
    QString m_strSarze;
    QString m_strIdeMJMan;
    QString m_strMnoMan;
    QString m_strIdeMJPom;
    QString m_strMnoPom;
    QString m_strCenJednProd;
    QString m_strCenCelkProd;

    CZyrLookup<CRsZepoDokl> m_pZepoDokl;

protected:
    // Deleted with its dependants, an item takes its document along, and with it the other items.
    void InitForDelete() override;
};
