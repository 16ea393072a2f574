#pragma once

#include "framework/data/system/RsBase.h"

class CRsBudovyOrg;
class CRsDruhZasob;
class CRsRezorty;

// A record store (table EvidSklady) with its stock kind and department, in a building of an
// organisation: the unit of stock accounting that accounting items, documents and inventories name.
class CRsEvidSklady : public CZyrDynCreate<CRsEvidSklady, CRsBase>
{
public:
    explicit CRsEvidSklady(CZyrDatabase* pDatabase = nullptr);

    // The next free second symbol of resources among the stores of this installation's node,
    // "1" to "9" and then "A" to "Z", after the highest one given (a lower-case one counting as
    // its upper case); empty after "Z" or after any other sign.
    QString GetNextSymbol();

    // The documents, resources and inventories of the store go with it once the user agrees.
    void InitForDelete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nEvidSkladu = 0;
    QString m_gEvidSkladu;
    long m_nBudovy = 0;
    long m_nDruhZasob = 0;
    long m_nRezortu = 0;
    QString m_strIdeEvidSkladu;
    QString m_strNazEvidSkladu;
    QString m_strJeArchiv;
    QString m_strJeTpkv;
    QString m_strSymZdroje;
    QString m_strNazKraje;

    QString m_varSymZdroje;

    CZyrLookup<CRsBudovyOrg> m_pBudovy;
    CZyrLookup<CRsDruhZasob> m_pDruhZasob;
    CZyrLookup<CRsRezorty> m_pRezorty;

protected:
    // The building, the stock kind and the department are shared by the nodes; the store's
    // inventories follow it into the key memo.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A store saved without a symbol gets the next free one.
    bool BeforeSave() override;
    // The identifier within the node.
    void OnBeforeOpen() override;
    void OnRowChanged() override;
};

// The stores with their building joined: the organisation of the building, with its address and
// numbers, is the party a stock document takes from a store.
class CRsEvidSkladyBudovy : public CZyrDynCreate<CRsEvidSkladyBudovy, CRsEvidSklady>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    // Opens the store of the key with its building, the building's organisation and address and
    // its department; false when the open fails. A missing store leaves the recordset at its end.
    bool OpenWithParty(long key);
};
