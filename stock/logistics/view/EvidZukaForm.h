#pragma once

#include "product/entity/bases/BaseForm.h"
#include "stock/logistics/view/EvidZukaCommands.h"

#include <initializer_list>
#include <vector>

class CDataExchange;
class CEvidDoklOsobyList;
class CEvidZukaBodyList;
class CRsEvidDokl;
class CRsEvidDoklOsoby;
class CRsEvidDoklPol;

// What the logistics document forms share beyond their commands: the current person and item entered above the lists
// of all of them and saved with the document, the picks that come back into them, the code-list check of the means
// and the resource, the new resource of an item with a quantity only, the check that a resource is the OSS's own, and
// the fields that a save asks for.
class CEvidZukaForm : public CBaseForm
{
public:
    CEvidZukaForm(const CZyrFormDecl& decl, const SEvidZukaFormKind& kind);

    // New and edit where the document kind allows them on the node, delete also by the document's completeness.
    bool CanAddNew() override;
    bool IsEditable() override;
    bool CanDelete() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CRsEvidDoklOsoby* GetPerson() const { return m_pPerson; }
    CRsEvidDoklPol* GetItem() const { return m_pItem; }
    CEvidDoklOsobyList* GetPersonList() const { return m_pPersonList; }
    CEvidZukaBodyList* GetItemList() const { return m_pItemList; }
    const CEvidZukaCommands& Commands() const { return m_commands; }

protected:
    bool PrepareLookup(int nPickerId) override;

    // The persons and the items attached to the document, each with its list (no items without an item list); the
    // item starts with the quantity and the document's direction, and its resource brings its store where the form
    // shows it. Done once.
    void AttachDetails(CRsEvidDokl& document, CEvidZukaBodyList* (*makeItemList)(CZyrRecordset*), bool stores,
                       const QString& defaultQuantity = {});
    // The persons' fields follow their units, the branch's its branch, the OSS's unit combo its OSS, and the resource
    // field takes the resources of the chosen OSS and unit, with admitUnowned also those of none, with accountedOnly
    // only those whose accounting quantity is not zero.
    void LinkPersonsAndResource(bool admitUnowned, bool accountedOnly);
    // An item with a quantity and no resource gets a new resource of the document's OSS and unit.
    bool PrepareNewResource();
    // The item's resource, when the form names one, is of the document's OSS and unit; the refusal names the
    // document by the word given ("požadavku", "dokladu").
    bool CheckResourceOwner(const QString& documentWord);
    // Saving asks for the person's identifier once anything of the person is typed.
    void RequirePersonIdentifier(CDataExchange* pDX);
    // Saving asks for the means name and the quantity, and the area where the form keeps one, once any of the item's
    // fields holds text.
    void RequireItem(CDataExchange* pDX, bool area);
    // Saving asks for the fields in their order once any of the triggers holds text.
    void RequireInOrder(CDataExchange* pDX, std::initializer_list<int> triggers,
                        std::initializer_list<std::pair<int, int>> required);

    // The fields locked by the document's state but for the given ones; the pdf and Word buttons follow it too.
    void UpdateFieldStates(std::initializer_list<int> unlocked);

    CEvidZukaCommands m_commands;
    CRsEvidDoklOsoby* m_pPerson = nullptr;
    CRsEvidDoklPol* m_pItem = nullptr;
    CEvidDoklOsobyList* m_pPersonList = nullptr;
    CEvidZukaBodyList* m_pItemList = nullptr;

private:
    // The declared controls bound to a column.
    std::vector<int> m_fields;
};
