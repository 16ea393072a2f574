#pragma once

#include "framework/data/recordset/ZyrFontColumns.h"
#include "framework/data/system/RsBase.h"

#include <memory>

class CRsAnPrj;
class CRsBudovy;
class CRsDusledky;
class CRsFunkce;
class CRsKpObj;
class CRsMapZakr;
class CRsOrg;
class CRsOrgStrukt;
class CRsOsoby;
class CRsPracov;
class CRsPriciny;
class CRsRizMista;
class CRsSmlouvy;
class CRsSpoje;
class CRsTpOpa;

// The register records linked to the chapters of the crisis-plan documents (table KpData): one
// row ties one chapter to one record of a register, or holds one line of a nameplate. Rows are
// numbered within their chapter on save; the Word chapters read the full typical-measure name,
// the contact texts of a workplace or organisation and the nameplate line's text from it.
class CRsKpData : public CZyrDynCreate<CRsKpData, CRsBase>, public CZyrFontColumns
{
public:
    // The measure recordsets that may serve nAnPrj, by the measure lookup kind.
    static constexpr long kMeasureSimulated = 0;
    static constexpr long kMeasureReal = 1;
    static constexpr long kMeasureFeasibility = 3;

    explicit CRsKpData(CZyrDatabase* pDatabase = nullptr);
    // The measure lookup of the class's kind: a feasibility variant, a simulated or a real event's
    // solution; any other class keeps the plan measures.
    CRsKpData(CZyrDatabase* pDatabase, const CZyrRecordsetClass* measureClass);
    // Without lookups unless asked for.
    CRsKpData(CZyrDatabase* pDatabase, bool bindLookups);
    ~CRsKpData() override;

    void EnableFullTpOpaName() { m_bFullTpOpaName = true; }
    void EnableContactDescriptions() { m_bContactDescriptions = true; }
    void EnableNameplateText() { m_bNameplateText = true; }
    // The contacts of each row's workplace (organisation) fill the contact texts.
    void PrepareWorkplaceContacts();
    void PrepareOrgContacts();
    long GetMeasureKind() const { return m_nMeasureKind; }

    bool PrepareCopy() override;

    long m_nKpData = 0;
    QString m_gKpData;
    long m_nKpObj = 0;
    long m_nPorCisKpData = 0;
    long m_nOrg = 0;
    long m_nOrgStrukt = 0;
    long m_nFunkce = 0;
    long m_nOsoby = 0;
    long m_nAnPrj = 0;
    long m_nTpOpa = 0;
    long m_nRizMista = 0;
    long m_nDusledku = 0;
    long m_nPriciny = 0;
    long m_nMapZakr = 0;
    long m_nPracov = 0;
    long m_nBudovy = 0;
    long m_nSmlouvy = 0;
    QString m_strLog001;
    QString m_strLog002;
    long m_nKodJmenovky = 0;
    QString m_strUzivText;

    QString m_varNazCelkTpOpa;
    QString m_varMobilNekriz;
    QString m_varMobilTelefonKriz;
    QString m_varTelefonNekriz;
    QString m_varFax;
    QString m_varEmail;
    QString m_varWww;
    QString m_varDatSchr;
    QString m_varNazKodJmenovky;

    // When greater than 0, a copy of the row goes to this chapter, or links this measure.
    long m_nTargetKpObj = 0;
    long m_nTargetAnPrj = 0;

    CZyrLookup<CRsKpObj> m_pKpObj;
    CZyrLookup<CRsOrg> m_pOrg;
    CZyrLookup<CRsOrgStrukt> m_pOrgStrukt;
    CZyrLookup<CRsFunkce> m_pFunkce;
    CZyrLookup<CRsOsoby> m_pOsoby;
    CZyrLookup<CRsAnPrj> m_pAnPrj;
    CZyrLookup<CRsTpOpa> m_pTpOpa;
    CZyrLookup<CRsRizMista> m_pRizMista;
    CZyrLookup<CRsDusledky> m_pDusledky;
    CZyrLookup<CRsPriciny> m_pPriciny;
    CZyrLookup<CRsMapZakr> m_pMapZakr;
    CZyrLookup<CRsPracov> m_pPracov;
    CZyrLookup<CRsBudovy> m_pBudovy;
    CZyrLookup<CRsSmlouvy> m_pSmlouvy;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;

private:
    void InitColumns();
    void BindLookups();
    void ClearDerivedTexts();
    void PrepareContacts(bool organisation);
    void ReadContacts();
    // The text of a column of the current row: fetched by name in bulk mode, else the member's.
    QString RowText(const QString& name, const QString& member);
    QString RowText(const QString& name, long member);

    long m_nMeasureKind = kPseudoNullLong;
    bool m_bFullTpOpaName = false;
    bool m_bWorkplaceContacts = false;
    bool m_bOrgContacts = false;
    bool m_bContactDescriptions = false;
    bool m_bNameplateText = false;
    std::unique_ptr<CRsSpoje> m_pContacts;
};
