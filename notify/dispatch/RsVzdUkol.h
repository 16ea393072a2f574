#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnHranyPoz;
class CRsUdal;

// One remote-task message (table VzdUkol) that the communication server writes: a task sent to a mobile resource
// (kind 0) or the fulfilment a mobile resource sent back (kind 1), each about one task requirement of an
// emergency situation. This class sees both kinds; CRsVzdUkolZas and CRsVzdUkolPri each see and write one.
// Identifiers are numbered per node and kind.
class CRsVzdUkol : public CZyrDynCreate<CRsVzdUkol, CRsBase>
{
public:
    static constexpr long kSent = 0;
    static constexpr long kReceived = 1;

    explicit CRsVzdUkol(CZyrDatabase* pDatabase = nullptr);
    ~CRsVzdUkol() override;

    QString GetBaseFilter() const override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    long m_nVzdUkol = 0;
    QString m_gVzdUkol;
    long m_nAnHranyPoz = 0;
    QString m_gAnZdrojeMob;
    QString m_strIdeVzdUkol;
    QString m_strIdeZaslUkol;
    long m_nKodVzdUkol = 0;
    long m_nKodZasl = 0;
    long m_nKodStavu = 0;
    QString m_strKodMobSpoje;
    QString m_strKodMobEmail;
    CZyrDateTime m_dtDatZasl;
    CZyrDateTime m_dtDatObdrz;
    CZyrDateTime m_dtDatAktual;
    CZyrDateTime m_dtDatZac;
    long m_nCasAkt = 0;
    QString m_strTextUkol;
    long m_nUdal = 0;
    QString m_varNazKodZasl;
    QString m_varNazKodStavu;
    QString m_varCasAkt;
    QString m_varNazKodReseni;
    CZyrLookup<CRsAnHranyPoz> m_pAnHranyPoz;
    CZyrLookup<CRsUdal> m_pUdal;

protected:
    CRsVzdUkol(CZyrDatabase* pDatabase, long kind);

    void BeforeWrite() override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;

private:
    // The class's kind into KodVzdUkol; the class without a kind leaves the column as it is.
    void ApplyKind();
    // The four texts from the codes and the duration as the row holds them; a pseudo-null shows nothing.
    void SetTexts(long kodZasl, long kodStavu, long casAkt, long kodReseni);

    long m_nKind;
};

// The tasks sent to mobile resources.
class CRsVzdUkolZas : public CZyrDynCreate<CRsVzdUkolZas, CRsVzdUkol>
{
public:
    explicit CRsVzdUkolZas(CZyrDatabase* pDatabase = nullptr);
};

// The fulfilments received from mobile resources.
class CRsVzdUkolPri : public CZyrDynCreate<CRsVzdUkolPri, CRsVzdUkol>
{
public:
    explicit CRsVzdUkolPri(CZyrDatabase* pDatabase = nullptr);
};
