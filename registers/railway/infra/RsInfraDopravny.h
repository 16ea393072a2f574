#pragma once

#include "framework/data/system/RsBase.h"

class CRsShp;

// A traffic point of the railway network (table InfraDopravny): a station, stop, junction or
// another named point, which contacts, line sections, tracks and ramps refer to. Its eight type
// flags follow its qualification code at every save.
class CRsInfraDopravny : public CZyrDynCreate<CRsInfraDopravny, CRsBase>
{
public:
    explicit CRsInfraDopravny(CZyrDatabase* pDatabase = nullptr);
    ~CRsInfraDopravny() override;

    // "A" in each flag whose group takes the code, "N" in the others.
    void SetFlagsFromKvalif(const QString& code);
    void ClearLookupText() override;
    // The point's ramps, tracks and contacts go with it; a line section that names it keeps it.
    void InitForDelete() override;

    long m_nInfraDopravny = 0;
    QString m_gInfraDopravny;
    QString m_strIdeDopravny;
    QString m_strNazDopravny;
    QString m_strNazTarifni;
    QString m_strKodSpravy;
    QString m_strKodObvodu;
    QString m_strKodOpr;
    QString m_strJeTarifMisto;
    QString m_strPozn;
    QString m_strKodKvalif;
    QString m_strJeVyhybna;
    QString m_strJeZastavka;
    QString m_strJeOdbocka;
    QString m_strJeNakladiste;
    QString m_strJeHradlo;
    QString m_strJeHlaska;
    QString m_strJeOdbVlecky;
    QString m_strJeBodVlecky;
    long m_nShp = 0;
    QString m_strJeZakaz;
    QString m_strJeZakazZrusen;

    CZyrLookup<CRsShp> m_pShp;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
    // A name, a tariff name or an administration, district and number once per node.
    void DefineUniqueKey() override;
    // Traffic points have no row numbers.
    void OnRowChanged() override {}
};
