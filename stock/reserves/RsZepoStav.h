#pragma once

#include "framework/data/system/RsBase.h"

class CRsZepoMat;
class CRsZepoStavSklady;

// An account state of the register (table ZepoStav): the quantity and unit price of a material in
// a store under an accounting group, numbered in the order of the imported sheet. Quantities and
// prices are the register's own decimal texts.
class CRsZepoStav : public CZyrDynCreate<CRsZepoStav, CRsBase>
{
public:
    explicit CRsZepoStav(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nZepoStav = 0;
    QString m_gZepoStav;
    long m_nPorZepo = 0;
    long m_nZepoMat = 0;
    long m_nZepoStavSkladu = 0;
    QString m_strMnoUct;
    QString m_strCenJedn;
    long m_nKodUctSkup = 0;

    // The symbol of the accounting group.
    QString m_varKodUctSkup;

    CZyrLookup<CRsZepoMat> m_pZepoMat;
    CZyrLookup<CRsZepoStavSklady> m_pZepoStavSklady;

protected:
    // Its pairing members go with it.
    void InitForDelete() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
};
