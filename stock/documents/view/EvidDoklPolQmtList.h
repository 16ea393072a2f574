#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/documents/view/EvidDoklPolList.h"
#include "stock/documents/view/EvidDoklPolPriList.h"

#include <vector>

// The document's event, planned group and contract, its items with their accounting item's store,
// group, contract and means with its three units; the context's narrowing.
void AcceptEvidDoklPolQmt(CRsEvidDokl& documents, const CQelParam::CContext& context);
// A receipt's or an issue's item columns before the row's exact value and after it; then the
// hidden ones the pseudo-columns need, and the quantity and the value as the printed totals.
std::vector<CZyrColumnDecl> EvidDoklPolQmtHead(bool receipt);
std::vector<CZyrColumnDecl> EvidDoklPolQmtTail(bool receipt);
void AddEvidDoklPolQmtKeys(CZyrListView& list, bool receipt);

// The items of a material-reserve node's receipts or issues: besides the ordinary item columns
// their sub-account, consignment, batch and location, the handling and auxiliary units with the
// quantities in them, and the document's preparing and approving persons.
template <typename Rs> class CEvidDoklPolQmtMovementList : public CEntityList<Rs, CEvidDoklPolList>
{
public:
    bool AcceptRecord(Rs& documents) override
    {
        AcceptEvidDoklPolQmt(documents, this->GetContext());
        return true;
    }
    void DefineColumns() override
    {
        CEntityList<Rs, CEvidDoklPolList>::DefineColumns();
        this->AddColumns(EvidDoklPolQmtHead(m_receipt));
        AddEvidDoklPolMovementTotal(*this);
        this->AddColumns(EvidDoklPolQmtTail(m_receipt));
        AddEvidDoklPolQmtKeys(*this, m_receipt);
    }

protected:
    CEvidDoklPolQmtMovementList(CEvidDoklPolList::MemoryGetter getter, CEvidDoklPolList::MemorySetter setter,
                                bool receipt)
        : CEntityList<Rs, CEvidDoklPolList>(getter, setter), m_receipt(receipt)
    {
    }

private:
    bool m_receipt;
};

class CEvidDoklPolPriQmtList : public CEvidDoklPolQmtMovementList<CRsEvidDoklPri>
{
public:
    CEvidDoklPolPriQmtList();
};

class CEvidDoklPolVydQmtList : public CEvidDoklPolQmtMovementList<CRsEvidDoklVyd>
{
public:
    CEvidDoklPolVydQmtList();
};

// The item grid of a material-reserve node's receipt or issue form.
class CEvidDoklPolPriQmtBodyList : public CEvidDoklPolBodyList
{
public:
    CEvidDoklPolPriQmtBodyList() = default;
    explicit CEvidDoklPolPriQmtBodyList(CZyrRecordset* pItems) : CEvidDoklPolBodyList(pItems) {}

    bool AcceptRecord(CRsEvidDoklPol& items) override;
    void DefineColumns() override;
};

class CEvidDoklPolVydQmtBodyList : public CEvidDoklPolPriQmtBodyList
{
public:
    using CEvidDoklPolPriQmtBodyList::CEvidDoklPolPriQmtBodyList;
};
