#pragma once

#include "measures/RsAnVyst.h"

class CRsAnHrany;
class CRsZpr;

// The computed times of an edge (table AnVystHrany) in the plan of a main project: its start and
// finish in seconds from the main project's start and its four floats, with their duration and
// date texts, its state, kind and name.
class CRsAnVystHrany : public CZyrDynCreate<CRsAnVystHrany, CRsAnVyst>
{
public:
    explicit CRsAnVystHrany(CZyrDatabase* pDatabase = nullptr);
    // Without the flag the three lookups are not attached.
    CRsAnVystHrany(CZyrDatabase* pDatabase, bool withLookups);
    ~CRsAnVystHrany() override;

    // The duration texts stay empty until they are switched on.
    void EnableTimeTexts() { m_bTimeTexts = true; }
    bool HasTimeTexts() const { return m_bTimeTexts; }

    long m_nAnVystHrany = 0;
    QString m_gAnVystHrany;
    long m_nUzlu = kPseudoNullLong;
    long m_nZpr = kPseudoNullLong;
    long m_nAnHrany = 0;
    long m_nCasZac = 0;
    long m_nCasKon = 0;
    long m_nRezCelk = 0;
    long m_nRezNez = 0;
    long m_nRezVol = 0;
    long m_nRezZav = 0;

    QString m_varCasZac;
    QString m_varCasKon;
    QString m_varRezCelk;
    QString m_varRezNez;
    QString m_varRezVol;
    QString m_varRezZav;
    QString m_varTrvKonZac;
    QString m_varDatZac;
    QString m_varDatKon;
    QString m_varKodStavu;
    QString m_varKodUkolu;
    QString m_varCasZpo;
    QString m_varNazAnPrjTree;
    QString m_varNazUkolu;
    QString m_varZdrojeSily;
    QString m_varZdrojeProstr;

    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsAnHrany> m_pAnHrany;

protected:
    void OnRowChanged() override;

private:
    bool m_bTimeTexts = false;
};
