#pragma once

#include "framework/data/system/RsBase.h"

// An account item compared for a custodian (table ZepoUctStavSpar): the register's states and the
// custodian's stock items of one item key, each side counted and summed as decimal text.
class CRsZepoUctStavSpar : public CZyrDynCreate<CRsZepoUctStavSpar, CRsBase>
{
public:
    explicit CRsZepoUctStavSpar(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nZepoUctStavSpar = 0;
    QString m_gZepoUctStavSpar;
    long m_nPorZepoUctStavSpar = 0;
    QString m_gUzluSpar;
    long m_nKodUctSkup = 0;
    QString m_strIdeEvidSkladu;
    QString m_strNazProstr;
    long m_nCenIndex = 0;
    QString m_strCenJedn;
    long m_nCntZepo = 0;
    long m_nCntZdroje = 0;
    QString m_strMnoUctZepo;
    QString m_strMnoUctZdroje;
    QString m_strCenCelkZepo;
    QString m_strCenCelkZdroje;

protected:
    // The check results that name it go with it.
    void InitForDelete() override;
};
