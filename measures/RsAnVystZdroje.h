#pragma once

#include "measures/RsAnVyst.h"

class CRsAnZdroje;
class CRsZpr;

// The resource balance (table AnVystZdroje) that the plan calculation of a main project writes:
// per resource its initial, final and lowest state and the extremes of its need, with the need-time
// in hours and minutes and the names of the resource's person.
class CRsAnVystZdroje : public CZyrDynCreate<CRsAnVystZdroje, CRsAnVyst>
{
public:
    explicit CRsAnVystZdroje(CZyrDatabase* pDatabase = nullptr);
    // Without the flag the three lookups are not attached.
    CRsAnVystZdroje(CZyrDatabase* pDatabase, bool withLookups);
    ~CRsAnVystZdroje() override;

    // varOsobyFull is filled only after this.
    void SetFullPersonName() { m_bFullPersonName = true; }
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nAnVystZdroje = 0;
    QString m_gAnVystZdroje;
    long m_nUzlu = kPseudoNullLong;
    long m_nZpr = kPseudoNullLong;
    long m_nAnZdroje = 0;
    double m_dStavZac = 0.0;
    double m_dStavKon = 0.0;
    double m_dStavMin = 0.0;
    double m_dPozMax = 0.0;
    double m_dPozKum = 0.0;
    double m_dRozStavPozMax = 0.0;
    double m_dRozStavPozMin = 0.0;

    QString m_varPozKumHod;
    QString m_varOsobyFull;
    QString m_varOsobyFullPrijmeni;

    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsAnZdroje> m_pAnZdroje;

protected:
    void OnRowChanged() override;

private:
    bool m_bFullPersonName = false;
};

// The balance of forces: their quantities shown as whole numbers.
class CRsAnVystZdrojeLong : public CZyrDynCreate<CRsAnVystZdrojeLong, CRsAnVystZdroje>
{
public:
    explicit CRsAnVystZdrojeLong(CZyrDatabase* pDatabase = nullptr, bool withLookups = true);
};
