#pragma once

#include "framework/data/system/RsBase.h"

#include <memory>

class CRsDoc;
class CRsSpoje;
class CRsTypy;

// A crisis-management group (table Skupiny): resources point to it through AnZdroje.nSkupiny.
// Identifiers are numbered per node; within a node neither the identifier nor the name repeats.
// Opened with its force resources joined (the members list), a row describes one member: the
// person's name and contacts by kind and the contacts of the member's workplace.
class CRsSkupiny : public CZyrDynCreate<CRsSkupiny, CRsBase>
{
public:
    explicit CRsSkupiny(CZyrDatabase* pDatabase = nullptr);
    ~CRsSkupiny() override;

    // Only the group form asks for the counts of its forces, means and services.
    void SetCalcResourceCounts(bool calc) { m_bCalcResourceCounts = calc; }
    // Two groups of a node may then share a name.
    void SetIdentifierKeyOnly() { m_bIdentifierKeyOnly = true; }

    void ClearLookupText() override;

    long m_nSkupiny = 0;
    QString m_gSkupiny;
    long m_nTypuSkupiny = 0;
    QString m_strIdeSkupiny;
    QString m_strNazSkupiny;
    QString m_strPozn;
    long m_nDocPopSkupiny = 0;

    // A new row starts in the context group of the form that enters it.
    QString m_strPresetIdeSkupiny;
    QString m_strPresetNazSkupiny;

    QString m_varJmenoPlne;
    QString m_varPrijmeniPlne;
    QString m_varEmail;
    QString m_varMobil;
    QString m_varKrizovy;
    QString m_varEvak;
    QString m_varTelefonPrace;
    QString m_varTelefonAdresaTrv;
    QString m_varTelefonAdresaPrech;
    QString m_varFax;
    QString m_varPracovSpojeFullLine;
    QString m_varNazIdeSkupiny;
    QString m_varMnoStavZdrojeSily;
    QString m_varMnoStavZdrojeProstr;
    QString m_varMnoStavZdrojeSluzby;
    // The member's security clearance, briefing and special facts, as their code lists name them.
    QString m_varKodBezpProv;
    QString m_varKodBezpPouc;
    QString m_varKodZvlSku;

    CZyrLookup<CRsDoc> m_pDocPopSkupiny;
    // The group kinds.
    CZyrLookup<CRsTypy> m_pTypySkupiny;

protected:
    // The node-data import merges an imported group into the local one.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;

private:
    void ClearMemberTexts();
    void ComposeMemberNames();
    // The contacts of the owner column = key, opened anew for each owner; false when they could
    // not be read.
    bool OpenContacts(const QString& ownerColumn, const QString& key);
    void ReadPersonContacts(const QString& person);
    void ReadWorkplaceContacts(const QString& workplace);

    // Read in rowsets, without lookups, kept from the first member on.
    std::unique_ptr<CRsSpoje> m_pSpoje;
    bool m_bCalcResourceCounts = false;
    bool m_bIdentifierKeyOnly = false;
};
