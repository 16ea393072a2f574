#pragma once

#include "framework/data/system/RsBase.h"

class CRsDusledky;
class CRsKoefDopad;
class CRsOhrozeni;
class CRsRizHodn;
class CRsTypy;

// A consequence of a threat (table OhrozDusl): the consequence of the register with the size of
// its impact, the row's own impact coefficients and the impact computed from them and the
// threat's coefficients; its risk is the threat's probability times the computed impact.
class CRsOhrozDusl : public CZyrDynCreate<CRsOhrozDusl, CRsBase>
{
public:
    explicit CRsOhrozDusl(CZyrDatabase* pDatabase = nullptr);
    // Without lookups for a dependant that is only deleted or copied.
    CRsOhrozDusl(CZyrDatabase* pDatabase, bool withLookups);

    // The threat whose form edits the row as its sub-record; none elsewhere.
    CRsOhrozeni* GetOwnerThreat() const;
    // Dopad, JeDopadPrum and DopadVyp of the current row: the consequence's average impact when
    // it has one, else the impact propagated through the causes of its name when JeCalcDuslNasl
    // asks for it ("0" when none comes), else the impact as it stands, multiplied and divided by the chosen
    // coefficients of the threat and of the row, rounded to 3 decimals after each. Nothing
    // changes without the threat, its coefficients or the row's consequence and coefficients.
    void RecalcImpact();
    // Joins what RecalcImpact reads: the threat with its coefficients, the consequence and the
    // row's coefficients.
    void UseImpactLookups();
    // The impact that flows from the row's consequence through the causes of its name; empty when
    // none flows or the propagation fails (its message is shown).
    QString GetPropagatedImpact();
    void ClearLookupText() override;
    // Impacts and risk levels show their three decimals.
    bool TrimsTrailingZeros(int nField) const override;
    // varMiraRizika: the threat's probability times the computed impact, with 3 decimals.
    void CalculateFields() override;

    long m_nOhrozDusl = 0;
    QString m_gOhrozDusl;
    long m_nOhrozeni = 0;
    long m_nDusledku = 0;
    QString m_strDopad;
    QString m_strDopadVyp;
    long m_nAnPrj = 0;
    long m_nTypuDopravy = 0;
    QString m_strJeOpatreni;
    long m_nRizHodn = 0;
    QString m_strUrovRizRok;
    QString m_strUrovRizDen;
    long m_nKoefDopadNas = 0;
    long m_nKoefDopadDel = 0;
    QString m_strJeCalcDuslNasl;
    QString m_strJeDopadPrum;
    QString m_varMiraRizika;

    CZyrLookup<CRsOhrozeni> m_pOhrozeni;
    CZyrLookup<CRsDusledky> m_pDusledky;
    CZyrLookup<CRsTypy> m_pTypyDopravy;
    CZyrLookup<CRsRizHodn> m_pRizHodn;
    CZyrLookup<CRsKoefDopad> m_pKoefDopadNas;
    CZyrLookup<CRsKoefDopad> m_pKoefDopadDel;
    // The measure, a crisis-plan measure of the measures module.
    CZyrLookup<CZyrRecordset> m_pAnPrj;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void DefineUniqueKey() override;
    void OnRowChanged() override;
    void OnBeforeOpen() override;
    void ClearComputedFields() override;

private:
    // The threat of the row: the one whose form edits it, else the joined threat.
    CRsOhrozeni* Threat() const;
    void SetText(QString& member, const QString& text);
};

// The threat consequence that the threat's form edits, for a record of that form: the form's
// threat or the consequence itself; none for any other record.
CRsOhrozDusl* ThreatFormConsequence(CZyrRecordset* pRecord);
