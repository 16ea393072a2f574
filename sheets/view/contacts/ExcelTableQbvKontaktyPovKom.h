#pragma once

#include "registers/resources/RsAnZdroje.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/contacts/ExcelTableContacts.h"

#include <memory>
#include <vector>

class CRsOsobyFunkce;
class CRsPracov;
class CRsSkupiny;
class CRsSpoje;

// The flood commissions' contact list, a printed form read row by row by the labels of its first
// column: each commission becomes a workplace with its building, contacts and a group, each
// member a forces resource with the person, the organisation, the home address, the function and
// the contacts. The import replaces the own node's registers those make up.
class CExcelTableQbvKontaktyPovKom : public CExcelSheetOf<CRsAnZdrojeSily, CExcelTableContacts>
{
public:
    CExcelTableQbvKontaktyPovKom(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableQbvKontaktyPovKom() override;

    void BeforeImport() override;
    // A member's closing row adds its resource alone; persons, organisations, units and functions
    // are other tables.
    bool AppendsThroughMemos() const override { return true; }
    // The person, the organisations, the unit and the function a member's resource finds or adds by
    // their names, and those the member's function then finds again.
    std::vector<CZyrRecordset*> GetMemoLookups() override;
    // Only the row that closes a member's block writes the member's resource.
    void UpdateRecord() override;

    // The kind of a row by the first label its first cell holds.
    enum class ELabel
    {
        None,
        Commission,
        RegionCommission,
        TownCommission,
        Name,
        Town,
        Street,
        HouseNumber,
        PostCode,
        CommissionNote,
        Member,
        WorkAddress,
        HomeAddress,
        MemberNote,
        HomePhone,
    };
    static ELabel ScanLabel(const QString& cell, ELabel previous);
    // The postcode in a home address's town and the town without it.
    struct SHomeTown
    {
        QString town;
        QString postCode;
    };
    static SHomeTown SplitHomeTown(const QString& town);

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsAnZdrojeSily> CreateSet() override;
    void Store(CRsAnZdrojeSily& set) override;

private:
    struct SCommission
    {
        QString name, town, street, houseNumber, postCode, note, phone, fax, email, web;
    };
    struct SMember
    {
        SPersonName name;
        QString role, function, crisisPhone, workOrg, workRest, mobile, homeStreet, homeTown, homePostCode, homePhone,
            email, phoneAtHome, fax, note;
    };

    // The row's text of the list's column of the number, from 1.
    QString CellText(int number) const;
    void StoreCommission();
    QString CommissionId() const;
    void FillPersonResource();
    void WritePersonContacts(long person);
    void WritePersonFunction(long person);

    ELabel m_label = ELabel::None;
    ELabel m_prevLabel = ELabel::None;
    int m_nCommissionNumber = 0;
    int m_nPersonNumber = 0;
    SCommission m_commission;
    SMember m_member;
    long m_nWorkplaceKey = kPseudoNullLong;
    long m_nGroupKey = kPseudoNullLong;
    std::unique_ptr<CRsPracov> m_pWorkplaces;
    std::unique_ptr<CRsSkupiny> m_pGroups;
    std::unique_ptr<CRsSpoje> m_pContacts;
    std::unique_ptr<CRsOsobyFunkce> m_pFunctions;
};
