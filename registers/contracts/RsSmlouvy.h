#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsDoc;
class CRsOrg;
class CRsOrgStrukt;
class CRsOsoby;
class CRsSoub;
class CRsTypy;

// A contract (table Smlouvy) of a type and level between a provider and a receiver side, each an
// organisation with an optional unit and responsible person; it keeps its text, at most one stored
// PDF file and its items (SmlouvyProstr). The number is unique within the node and generated when
// left empty.
class CRsSmlouvy : public CZyrDynCreate<CRsSmlouvy, CRsBase>
{
public:
    // The built-in contract type a new contract gets.
    static inline const QString kOtherTypeGuid = QStringLiteral("2AD0803A-79F8-44E6-A8C1-97E0A84A430D");

    explicit CRsSmlouvy(CZyrDatabase* pDatabase = nullptr);

    void InitForDelete() override;
    void ClearLookupText() override { m_strIdeSmlouvy.clear(); }
    void BeforeLookupSave() override;
    // The contracts in which the organisation (the unit) is the provider or the receiver, ANDed as
    // a whole onto the filter in force.
    void FilterByOrganisation(long org);
    void FilterByUnit(long unit);

    long m_nSmlouvy = 0;
    QString m_gSmlouvy;
    QString m_strIdeSmlouvy;
    QString m_strNazSmlouvy;
    long m_nTypuSmlouvy = 0;
    QString m_strAnotaceSmlouvy;
    long m_nDocPopSmlouvy = 0;
    long m_nOrgPosk = 0;
    long m_nOrgPrij = 0;
    long m_nOrgStruktPosk = 0;
    long m_nOrgStruktPrij = 0;
    long m_nOsobyPosk = 0;
    long m_nOsobyPrij = 0;
    QString m_strMistoUzavreni;
    QString m_strPredmetSmlouvy;
    QString m_strJeNeurcita;
    QString m_strLinkSmlouvy;
    CZyrDateTime m_DatUzavreni;
    CZyrDateTime m_DatUkonceni;
    long m_nKodSmluvniUrovne = 0;
    long m_nSoub = 0;

    QString m_varNazSmluvniUrovne;
    QString m_varJeSoub;

    CZyrLookup<CRsDoc> m_pDocPopSmlouvy;
    CZyrLookup<CRsTypy> m_pTypy;
    CZyrLookup<CRsOrg> m_pOrgPosk;
    // The receiver side's lookups are the receiver variants, joined under their own aliases.
    CZyrLookup<CRsOrg> m_pOrgPrij;
    CZyrLookup<CRsOrgStrukt> m_pOrgStruktPosk;
    CZyrLookup<CRsOrgStrukt> m_pOrgStruktPrij;
    CZyrLookup<CRsOsoby> m_pOsobyPosk;
    CZyrLookup<CRsOsoby> m_pOsobyPrij;
    CZyrLookup<CRsSoub> m_pSoub;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
};
