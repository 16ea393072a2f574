#pragma once

#include "registers/persons/RsOsoby.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/contacts/ExcelTableContacts.h"

#include <memory>
#include <vector>

class CRsOrg;
class CRsSpoje;

// The regional hygiene stations' contact list: a station's block (its row with the head person,
// further rows, its street row marked "*") and its branches' blocks. Each station and branch
// gives its head person with the organisation, its address and the person's contacts; the
// import replaces the own node's persons, organisations, addresses and contacts.
class CExcelTableQbvKontaktyKhs : public CExcelSheetOf<CRsOsoby, CExcelTableContacts>
{
public:
    CExcelTableQbvKontaktyKhs(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableQbvKontaktyKhs() override;

    void BeforeImport() override;
    // A station's or a branch's row adds its head person alone; the organisations are another table.
    bool AppendsThroughMemos() const override { return true; }
    // The organisations the head persons find or add by their names, and whose addresses the street
    // rows write.
    std::vector<CZyrRecordset*> GetMemoLookups() override;
    // Only a station's or a branch's row writes its head person; every row adds contacts.
    void UpdateRecord() override;

    struct SSplit
    {
        QString text;
        QString rest;
    };
    // A telephone cell's number (nine digits in groups of three) and the rest as its description.
    static SSplit SplitPhone(const QString& cell);
    // A postcode and the rest of the text without it.
    static SSplit ExtractPostCode(const QString& text);

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOsoby> CreateSet() override;
    void Store(CRsOsoby& set) override;

private:
    enum class ERowKind
    {
        Ignored,
        Station,
        Further,
        StationStreet,
        Branch,
        BranchStreet,
    };

    void ClassifyRow();
    void WritePersonContacts();
    void Merge(const char16_t* kind, const QString& main, const QString& text, const QString& description);
    void StoreOrgAddress();

    ERowKind m_rowKind = ERowKind::Ignored;
    QString m_strOrgName;
    QString m_strName;
    SPersonName m_head;
    QString m_strAddressLine;
    QString m_strStreet;
    QString m_strPostCode;
    QString m_strPhone;
    QString m_strFax;
    QString m_strMobile;
    QString m_strEmail;
    long m_nHeadPersonKey = kPseudoNullLong;
    long m_nHeadOrgKey = kPseudoNullLong;
    long m_nContactCount = 0;
    std::unique_ptr<CRsSpoje> m_pContacts;
    std::unique_ptr<CRsOrg> m_pOrgAddresses;
};
