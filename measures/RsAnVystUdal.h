#pragma once

#include "measures/RsAnVyst.h"

class CRsAnHrany;
class CRsAnZdroje;
class CRsZpr;

// The event plan of resources (table AnVystUdal) that the plan calculation of a main project
// writes: per change of a resource's state or need by a task, the state and need after it, with
// the event's time, date, marks of a start or an end, and the task's state, kind and name.
class CRsAnVystUdal : public CZyrDynCreate<CRsAnVystUdal, CRsAnVyst>
{
public:
    explicit CRsAnVystUdal(CZyrDatabase* pDatabase = nullptr);
    // Without the flag the four lookups are not attached.
    CRsAnVystUdal(CZyrDatabase* pDatabase, bool withLookups);
    ~CRsAnVystUdal() override;

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nAnVystUdal = 0;
    QString m_gAnVystUdal;
    long m_nUzlu = kPseudoNullLong;
    long m_nZpr = kPseudoNullLong;
    long m_nAnHrany = 0;
    long m_nAnZdroje = 0;
    long m_nCas = 0;
    QString m_strJeAkt;
    double m_dStav = 0.0;
    double m_dStavZmn = 0.0;
    double m_dPoz = 0.0;
    double m_dPozZmn = 0.0;
    double m_dPozKum = 0.0;

    QString m_varKodStavu;
    QString m_varKodUkolu;
    QString m_varCas;
    QString m_varDat;
    QString m_varZ;
    QString m_varK;
    QString m_varNazUkolu;
    QString m_varOsobyFullPrijmeni;

    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsAnHrany> m_pAnHrany;
    CZyrLookup<CRsAnZdroje> m_pAnZdroje;

protected:
    void OnRowChanged() override;
};

// The event plan of forces: their quantities shown as whole numbers.
class CRsAnVystUdalLong : public CZyrDynCreate<CRsAnVystUdalLong, CRsAnVystUdal>
{
public:
    explicit CRsAnVystUdalLong(CZyrDatabase* pDatabase = nullptr, bool withLookups = true);
};
