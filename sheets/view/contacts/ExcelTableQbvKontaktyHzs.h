#pragma once

#include "sheets/view/contacts/ExcelTableContacts.h"

#include <QSet>
#include <memory>

class CRsOsoby;
class CRsSpoje;

// The fire-rescue service's contact list: each row names an organisation and one of its persons
// or its switchboard, with contacts. An organisation's first row in a run replaces its contacts
// and persons; its later rows add to them.
class CExcelTableQbvKontaktyHzs : public CExcelTableContacts
{
public:
    CExcelTableQbvKontaktyHzs(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableQbvKontaktyHzs() override;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void BeforeImport() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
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
    enum EHzsColumn : size_t
    {
        kHzsJePrJm,
        kHzsJePrac,
        kHzsJmeno,
        kHzsFunkce,
        kHzsMobil,
        kHzsTelefon,
        kHzsFax,
        kHzsKmt,
        kHzsEmail,
        kHzsOrgName,
        kHzsStreet,
        kHzsTown,
        kHzsWeb,
    };

    QString Value(EHzsColumn column) const;

private:
    QString GetOrgName() const;
    QString GetStreet() const;
    QString GetPostCode() const;
    QString GetTown() const;
    bool IsWorkplaceRow() const;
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
