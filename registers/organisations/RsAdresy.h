#pragma once

#include "framework/data/system/RsBase.h"

// An address (table Adresy). It belongs to one owning row, which attaches it as an owned lookup
// and saves it together with itself; its kind is a built-in row of the code tree.
class CRsOrp;
class CRsTypy;

class CRsAdresy : public CZyrDynCreate<CRsAdresy, CRsBase>
{
public:
    static inline const QString kOrganisationAddressGuid = QStringLiteral("AECE4E64-5C9E-11D4-95E5-0020AF90AECE");
    static inline const QString kBuildingAddressGuid = QStringLiteral("2BE8159C-AA8F-4EB4-BAA4-932E39B36AA0");

    explicit CRsAdresy(CZyrDatabase* pDatabase = nullptr);

    long m_nAdresy = 0;
    QString m_gAdresy;
    long m_nTypuAdresy = 0;
    QString m_strMisto;
    QString m_strUlice;
    QString m_strCtvrt;
    QString m_strPSC;
    long m_nOrp = 0;

    CZyrLookup<CRsOrp> m_pOrp;

    // The condition, in this recordset's source name, that selects every address of the node
    // equal to the one with the key: street and postcode equal or both empty, the place equal
    // (an address without a place matches nothing). A missing key selects nothing.
    QString SameAddressCondition(long key);
    // The join of the addresses under alias to those under other with the same place, street and
    // postcode, an empty street or postcode equal to an empty one.
    static QString SameAddressJoin(const QString& alias, const QString& other);

    // The text of an address as lists show it: the place, the postcode and the street, each only
    // when not empty, joined by ", ".
    static QString AddressText(const QString& place, const QString& postcode, const QString& street);

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A new address is an organisation's address unless its kind is set.
    void SetDefaultValues() override;
    // An address without any text or municipality declares no unique key: two owners with the
    // same text get two rows.
    void DefineUniqueKey() override;
    // The key of the built-in kind with the GUID in this database.
    long TypeKey(const QString& guid) const;
};

// The address of a building: whenever it is saved it becomes of the kind "Adresy budov".
class CRsAdresyBudovy : public CZyrDynCreate<CRsAdresyBudovy, CRsAdresy>
{
public:
    explicit CRsAdresyBudovy(CZyrDatabase* pDatabase = nullptr);

protected:
    bool CanUpdate() override;
};
