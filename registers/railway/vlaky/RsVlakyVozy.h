#pragma once

#include "framework/data/system/RsBase.h"

// A car series (table VlakyVozy) of a node: its kind, dimensions, load data, doors and places.
class CRsVlakyVozy : public CZyrDynCreate<CRsVlakyVozy, CRsBase>
{
public:
    explicit CRsVlakyVozy(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override;
    // Takes over the described columns of another series; the row's identity (key, GUID, node,
    // audit) stays this row's.
    void CopyFrom(const CRsVlakyVozy& other);
    // The name of the car kind in the row's "DruhVozu" column; empty without a kind or for an
    // unknown code.
    static QString KindText(CZyrRecordset& row);

    long m_nVlakyVozu = 0;
    QString m_gVlakyVozu;
    long m_nDruhVozu = 0;
    QString m_strIdeRadyVozu;
    QString m_strNazRadyVozu;
    QString m_strKonstrSkup;
    QString m_strCisInterval;
    long m_nMaxRychlostVozu = 0;
    long m_nHmoVozu = 0;
    long m_nSirkaVozu = 0;
    long m_nVyskaVozu = 0;
    long m_nDelkaVozu = 0;
    long m_nRozvorVozu = 0;
    long m_nMnoVozu = 0;
    long m_nMnoOddSezeni = 0;
    long m_nMnoOddLezeni = 0;
    long m_nMnoMistSezeni = 0;
    long m_nMnoMistStani = 0;
    long m_nMnoLuzek = 0;
    long m_nMnoNaprav = 0;
    long m_nHmoLoznaA100 = 0;
    long m_nHmoLoznaB100 = 0;
    long m_nHmoLoznaC100 = 0;
    long m_nHmoLoznaC90 = 0;
    long m_nHmoLoznaD100 = 0;
    long m_nLoznaDelkaVozu = 0;
    long m_nLoznaSirkaVozu = 0;
    QString m_strLoznaPlochaVozu;
    QString m_strLoznyProstorVozu;
    QString m_strTypDveriVozu;
    long m_nSirkaDveriVozu = 0;
    long m_nVyskaDveriVozu = 0;
    long m_nMnoDveriVozu = 0;
    QString m_strTypDveriVozuC;
    long m_nSirkaDveriVozuC = 0;
    long m_nVyskaDveriVozuC = 0;
    long m_nMnoDveriVozuC = 0;
    long m_nOtvorStresniMno = 0;
    long m_nOtvorStresniPrum = 0;
    long m_nOtvorStresniVyska = 0;
    long m_nOtvorStresniSirka = 0;
    long m_nVyskaPodlahyTKVozu = 0;
    QString m_strVymenRezimVozu;
    QString m_strTypPodlahyVozu;
    QString m_strDoplVybavaVozu;
    QString m_strPozn;

    // The name of the car kind, computed for each fetched row.
    QString m_varDruhVozu;

protected:
    // A series without a kind is a freight series.
    bool CanUpdate() override;
    // A series code once per node.
    void DefineUniqueKey() override;
    // Names the car kind instead of numbering the rows.
    void OnRowChanged() override;
};
