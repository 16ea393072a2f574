#pragma once

#include "framework/data/system/RsBase.h"

class CRsBudovy;
class CRsDoc;
class CRsOsoby;
class CRsRizHodn;
class CRsRizMistaSkup;
class CRsShp;
class CRsSoub;

// A risk place (table RizMista): a named place of origin of threats in a node (a building or area,
// a map point, segment or area) with its responsible person, an attached pdf and Word file and the
// overall risk figures and counts of threatened persons the evaluation and the recounts write.
class CRsRizMista : public CZyrDynCreate<CRsRizMista, CRsBase>
{
public:
    explicit CRsRizMista(CZyrDatabase* pDatabase = nullptr);
    ~CRsRizMista() override;

    // Joins the building with its address, so that every row carries Misto, PSC and Ulice and
    // varBudovyAdresa is composed from them.
    void UseBuildingAddress();
    // The name a new row starts with.
    void SetPresetName(const QString& name) { m_strPresetName = name; }

    void InitForDelete() override;
    // Impact and daily risk sums show their three decimals; the area shows as typed.
    bool TrimsTrailingZeros(int nField) const override;

    long m_nRizMista = 0;
    QString m_gRizMista;
    QString m_strNazRizMista;
    long m_nDocPopRizMista = 0;
    long m_nShp = 0;
    long m_nShpBod = 0;
    long m_nShpUsek = 0;
    long m_nOsoby = 0;
    long m_nSoubPdf = 0;
    long m_nSoubDoc = 0;
    long m_nRizMistaSkup = 0;
    long m_nBudovy = 0;
    QString m_strMnoOsobBydl;
    QString m_strMnoOsobPrac;
    QString m_strMnoOsobDalsi;
    QString m_strMnoOsobMax;
    QString m_strMnoBudovy;
    QString m_strPlocha;
    long m_nRizHodnSum = 0;
    QString m_strUrovRizRokSum;
    QString m_strUrovRizDenSum;
    QString m_strDopadSum;
    QString m_strJeKritInfra;

    // "Misto, PSC, Ulice" of the building, the parts that are empty left out.
    QString m_varBudovyAdresa;
    // "A" when a pdf (a Word) file is attached.
    QString m_varJePdf;
    QString m_varJeDoc;

    CZyrLookup<CRsShp> m_pShp;
    CZyrLookup<CRsShp> m_pShpBod;
    CZyrLookup<CRsShp> m_pShpUsek;
    CZyrLookup<CRsOsoby> m_pOsoby;
    CZyrLookup<CRsSoub> m_pSoubPdf;
    CZyrLookup<CRsSoub> m_pSoubDoc;
    CZyrLookup<CRsRizMistaSkup> m_pRizMistaSkup;
    CZyrLookup<CRsBudovy> m_pBudovy;
    CZyrLookup<CRsRizHodn> m_pRizHodnSum;
    CZyrLookup<CRsDoc> m_pDocPopRizMista;

protected:
    // A copied or exported place takes its map objects along.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnCloned(const CZyrRecordset& source) override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void SetDefaultValues() override;

private:
    void ClearRowTexts();

    bool m_bBuildingAddress = false;
    QString m_strPresetName;
};
