#pragma once

#include "framework/data/system/RsBase.h"

#include <memory>

class CRsDoc;
class CRsKoefDopad;
class CRsMnoRok;
class CRsOhrozBud;
class CRsOhrozDusl;
class CRsOhrozPric;
class CRsOhrozSkup;
class CRsOsoby;
class CRsRizHodn;
class CRsRizMista;
class CRsShp;
class CRsTypy;
class CRsZpr;

// A threat (table Ohrozeni) of a processor in a node: a named danger of a kind, with its yearly
// frequency, the daily probability derived from it, the impact coefficients that apply to all its
// consequences and the results of the risk evaluation and of the recount of threatened persons.
// Its causes, consequences and threatened buildings hang on it and go with it.
class CRsOhrozeni : public CZyrDynCreate<CRsOhrozeni, CRsBase>
{
public:
    // The kind a threat saved without one gets: "NE. Nelze zařadit do typového plánu".
    static inline const QString kDefaultKindGuid = QStringLiteral("7DF02F10-F47F-41A3-9647-954215153307");

    explicit CRsOhrozeni(CZyrDatabase* pDatabase = nullptr);
    // Without lookups (but the description document) for a worker that only reads or deletes.
    CRsOhrozeni(CZyrDatabase* pDatabase, bool withLookups);
    ~CRsOhrozeni() override;

    // PravdOhrozeni := MnoRok / 365.243, at most 1, at the column's scale; empty without MnoRok.
    void ComputePravdOhrozeni();
    // The consequence the threat's form edits with the threat: its sub-record of consequences;
    // none elsewhere.
    CRsOhrozDusl* GetFormConsequence() const;
    // On: CalculateFields sums the computed impacts and risks of the threat's consequences.
    void SetComputeSums(bool compute) { m_bComputeSums = compute; }
    // Leaves the identifier out of the unique rules, for rows imported as they come.
    void SkipIdentifierKey() { m_bSkipIdentifierKey = true; }
    // The recordsets from which every row composes varOhrozPric, varOhrozDusl and varOhrozBud.
    void CreateTextDetails();
    // Joins the threat's type and, as "TypyVys", the type one level up ("TypyVys.NazTypu"); after
    // Initialize, before the open. None when the type lookup was removed.
    CZyrRecordset* UseParentTypeLookup();

    void Delete() override;
    void ClearLookupText() override;
    // Impact and daily risk sums show their three decimals; frequency and probability show as typed.
    bool TrimsTrailingZeros(int nField) const override;

    long m_nOhrozeni = 0;
    QString m_gOhrozeni;
    long m_nZpr = 0;
    long m_nTypuOhrozeni = 0;
    long m_nTypuOblasti = 0;
    QString m_strNazOhrozeni;
    QString m_strIdeOhrozeni;
    long m_nRizMista = 0;
    QString m_strMnoRok;
    QString m_strPravdOhrozeni;
    long m_nAnPrj = 0;
    QString m_strJeZachOpa;
    long m_nOsoby = 0;
    long m_nDocPopOhrozeni = 0;
    long m_nOhrozSkup = 0;
    long m_nMnoRok = 0;
    long m_nKoefDopadNas = 0;
    long m_nKoefDopadDel = 0;
    long m_nShp = 0;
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

    // The risk summed over the consequences, and of one consequence in a list that joins them,
    // as display texts with 3 decimals.
    QString m_varMiraRizikaCelk;
    QString m_varMiraRizika;
    // One "- name" line per cause, consequence and threatened building, sorted by name.
    QString m_varOhrozPric;
    QString m_varOhrozDusl;
    QString m_varOhrozBud;
    // The computed impacts of the consequences summed, as the list shows numbers.
    QString m_strDopadCelk;

    CZyrLookup<CRsDoc> m_pDocPopOhrozeni;
    CZyrLookup<CRsTypy> m_pTypyOhrozeni;
    CZyrLookup<CRsTypy> m_pTypyOblasti;
    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsRizMista> m_pRizMista;
    CZyrLookup<CRsOsoby> m_pOsoby;
    CZyrLookup<CRsOhrozSkup> m_pOhrozSkup;
    CZyrLookup<CRsMnoRok> m_pMnoRok;
    CZyrLookup<CRsKoefDopad> m_pKoefDopadNas;
    CZyrLookup<CRsKoefDopad> m_pKoefDopadDel;
    CZyrLookup<CRsRizHodn> m_pRizHodnSum;
    CZyrLookup<CRsShp> m_pShp;
    // The measure, a crisis-plan measure of the measures module.
    CZyrLookup<CZyrRecordset> m_pAnPrj;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void InitForDelete() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;

private:
    void CreateLookups();
    void ClearRowTexts();
    // The next identifier of the node, in the series of the threat's processor when it has one.
    QString NextIdentifier();
    void SetDefaultKind();

    bool m_bComputeSums = false;
    bool m_bSkipIdentifierKey = false;
    std::unique_ptr<CRsOhrozPric> m_pTextCauses;
    std::unique_ptr<CRsOhrozDusl> m_pTextConsequences;
    std::unique_ptr<CRsOhrozBud> m_pTextBuildings;
};

// The threats with their kind joined, as the lists of threat kinds in use read them.
class CRsOhrozeniTypy : public CZyrDynCreate<CRsOhrozeniTypy, CRsOhrozeni>
{
public:
    explicit CRsOhrozeniTypy(CZyrDatabase* pDatabase = nullptr);

    // The threat's kind lookup under the name the kind lists know.
    CZyrLookup<CRsTypy> m_pTypy;
};
