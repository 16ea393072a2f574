#pragma once

#include "registers/organisations/RsOrg.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/contacts/ExcelTableContacts.h"

#include <QSet>
#include <memory>

class CRsOsoby;
class CRsSpoje;

// The fire-rescue service's contact list: each row names an organisation and one of its persons
// or its switchboard, with contacts. An organisation's first row in a run replaces its contacts
// and persons; its later rows add to them.
class CExcelTableQbvKontaktyHzs : public CExcelSheetOf<CRsOrg, CExcelTableContacts>
{
public:
    CExcelTableQbvKontaktyHzs(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableQbvKontaktyHzs() override;

    void BeforeImport() override;
    // A row writes its organisation alone: the address, the persons and the contacts are other tables.
    std::optional<SRowMatch> GetRowMatch() override;
    // The organisation is written, then its web address, the row's person and the contacts.
    void UpdateRecord() override;

    // The "Tel. linka" numbers of this many leading digits are mobile ones.
    static bool IsMobileNumber(const QString& number);
    // The parts of a contact cell, split at commas and line breaks, without blanks and labels.
    static QStringList ContactParts(const QString& cell);
    // The postcode of a "PSČ a město" text: its first six characters without blanks when they
    // make a number; empty otherwise.
    static QString PostCodeOf(const QString& text);

protected:
    // The fields of the list's columns, which keep the internal names of its first layout.
    static constexpr char kSurnameFirstField[] = "JePrJm";
    static constexpr char kWorkplaceField[] = "JePrac";
    static constexpr char kNameField[] = "JmenoPrijTitul";
    static constexpr char kFunctionField[] = "Email";
    static constexpr char kMobileField[] = "ZobrJmeno";
    static constexpr char kPhoneField[] = "OrgJednId";
    static constexpr char kFaxField[] = "OrgJednNazev";
    static constexpr char kKmtField[] = "Kancelar";
    static constexpr char kEmailField[] = "Funkce";
    static constexpr char kOrgNameField[] = "Telefon";
    static constexpr char kStreetField[] = "Telefon2";
    static constexpr char kTownField[] = "Fax";
    static constexpr char kWebField[] = "MobTelefon";

    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOrg> CreateSet() override;
    void Store(CRsOrg& org) override;
    // The row's text of the column of the field.
    QString Value(const char* field) const;

private:
    QString GetOrgName() const;
    QString GetStreet() const;
    QString GetPostCode() const;
    QString GetTown() const;
    bool IsWorkplaceRow() const;
    // The organisation of the row's name in the node, none when there is none.
    long FindOrgOfName();
    void ClearOrgContactsAndPersons();
    void WriteOrgWebContact();
    void CreateHzsPerson();
    void WriteContactCell(long& counter, const QString& cell, const char16_t* kind, bool crisis,
                          const QString& description);

    QSet<QString> m_importedNames;
    bool m_bOrgSeenBefore = false;
    long m_nCurrentOrgKey = 0;
    long m_nCurrentPersonKey = 0;
    std::unique_ptr<CRsOsoby> m_pPersons;
    std::unique_ptr<CRsSpoje> m_pContacts;
};
