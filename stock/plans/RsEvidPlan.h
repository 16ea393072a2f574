#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"
#include "stock/plans/TypEvidPlan.h"

// A receipt or issue plan (table EvidPlan): one planned movement of one material item, kept as
// texts and codes rather than keys, so that the plan can be written on one node and carried out
// on another. Quantities and prices are plain decimal texts, as the nodes exchange them.
class CRsEvidPlan : public CZyrDynCreate<CRsEvidPlan, CRsBase>
{
public:
    // KodEvidPlan.
    static constexpr long kReceipt = 0;
    static constexpr long kIssue = 1;

    explicit CRsEvidPlan(CZyrDatabase* pDatabase = nullptr);

    // The kind the class fixes; the pseudo-null for plans of every kind.
    long GetKind() const { return m_nKind; }
    // The kind of the class: its source's KodEvidPlan; none for plans of every kind.
    QString GetBaseFilter() const override;
    // The unit price to 9 decimals and the total from it and the quantity, to 2 decimals; no
    // unit price leaves no total.
    void RecalcPrices();
    // The type a new plan of the row's node takes: central on a governing node, else local.
    long DefaultType();
    // Whether the plan was written on a node of the row's role: central plans on governing nodes.
    bool IsTypeOfNode();
    void ClearLookupText() override;
    // A text column takes the text, NULL when it is empty.
    void SetText(QString& member, const QString& text);
    // A copy is a new, unsent plan of the node's type, numbered on its save.
    bool PrepareCopy() override;

    long m_nEvidPlan = 0;
    QString m_gEvidPlan;
    QString m_strIdeEvidPlan;
    long m_nKodEvidPlan = 0;
    long m_nTypEvidPlan = 0;
    QString m_strJeZasl;
    QString m_strJeBortek;
    QString m_strJeAutZasl;
    QString m_strIdeRozh;
    QString m_strIdePoz;
    QString m_strGidUzlu;
    QString m_strNazProstr;
    QString m_strNazTypuProstr;
    QString m_strIdeMJ;
    QString m_strIdeMJMan;
    QString m_strIdeMJPom;
    QString m_strKoefMJMan;
    QString m_strKoefMJPom;
    QString m_strIdeCzCpa;
    QString m_strKodSkp;
    QString m_strJkpov;
    QString m_strIdeNd;
    QString m_strIdeNomen;
    QString m_strIdeAnZdroje;
    QString m_strNazAnZdroje;
    QString m_strMno;
    QString m_strCenJednPresn;
    QString m_strCenCelk;
    QString m_strCenJednProd;
    QString m_strCenCelkProd;
    long m_nCenIndex = 0;
    QString m_strIdeSmlouvy;
    QString m_strPodpol;
    QString m_strPartie;
    QString m_strSarze;
    QString m_strIdeUcelUziti;
    QString m_strIdeEvidSkladu;
    QString m_strNazEvidInventSkup;
    QString m_strIdeEvidSkladu2;
    QString m_strNazEvidInventSkup2;
    QString m_strNazOrgZdr;
    QString m_strNazOrgStruktZdr;
    QString m_strNazOrgOchr;
    QString m_strNazOrgDokl;
    QString m_strIdeEvidUdal;
    QString m_strNazEvidUdal;
    QString m_strNazNst;
    long m_nKodDuvodu = 0;
    QString m_strNazDuvodu;
    QString m_strNazOsoby1;
    QString m_strNazFunkce1;
    QString m_strNazOsoby3;
    QString m_strNazOsoby4;
    CZyrDateTime m_DatRozh;
    CZyrDateTime m_DatEvidPlan;

    // The texts of the type and of the reason.
    QString m_varTyp;
    QString m_varKodDuvodu;

    const CTypEvidPlan m_types;

protected:
    explicit CRsEvidPlan(CZyrDatabase* pDatabase, long kind);

    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void SetDefaultValues() override;
    // Gives the kind, numbers a new plan in its node's series of its kind and type, and prices it.
    bool BeforeSave() override;
    // Node, kind, type and identifier.
    void DefineUniqueKey() override;
    void OnRowChanged() override;
    void CalculateFields() override;
    void ClearComputedFields() override;

private:
    long m_nKind = kPseudoNullLong;
};

// Receipt plans.
class CRsEvidPlanPri : public CZyrDynCreate<CRsEvidPlanPri, CRsEvidPlan>
{
public:
    explicit CRsEvidPlanPri(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase, kReceipt) {}
};

// Issue plans.
class CRsEvidPlanVyd : public CZyrDynCreate<CRsEvidPlanVyd, CRsEvidPlan>
{
public:
    explicit CRsEvidPlanVyd(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase, kIssue) {}
};
