#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/view/EvidDoklPolList.h"

#include <span>
#include <vector>

struct CZyrColumnDecl;

// The captions by which the receipt's and the item columns differ.
struct CEvidDoklPolCaptions
{
    int identifier;
    int group;
    int secondParty;
};

// The receipts' and issues' item rows and columns: the document's event and planned group, its
// items, the context's narrowing; the columns up to the unit prices, the row's exact total, the
// rest, then the hidden ones the pseudo-columns need, with the quantity and the total summed.
// The item's accounting item, unit, quantity and unit prices, and its price index and classes: the
// columns every item list shows around the row's value.
std::span<const CZyrColumnDecl> EvidDoklPolPriceColumns();
std::span<const CZyrColumnDecl> EvidDoklPolClassColumns();
void AcceptEvidDoklPolMovement(CRsEvidDokl& documents, const CQelParam::CContext& context);
std::vector<CZyrColumnDecl> EvidDoklPolMovementHead(const CEvidDoklPolCaptions& captions);
std::vector<CZyrColumnDecl> EvidDoklPolMovementTail(const CEvidDoklPolCaptions& captions);
void AddEvidDoklPolMovementTotal(CZyrListView& list);
void AddEvidDoklPolMovementKeys(CZyrListView& list);
// The quantity and the row's exact value are what a printed item list sums.
void MarkEvidDoklPolTotals(CZyrListView& list, const QString& quantity = QStringLiteral("Mno"));

// The items of a node's receipts or issues, one row each with its document's columns, narrowed by
// the context's record store, inventory group, accounting item and year.
template <typename Rs> class CEvidDoklPolMovementList : public CEntityList<Rs, CEvidDoklPolList>
{
public:
    bool AcceptRecord(Rs& documents) override
    {
        AcceptEvidDoklPolMovement(documents, this->GetContext());
        return true;
    }
    void DefineColumns() override
    {
        CEntityList<Rs, CEvidDoklPolList>::DefineColumns();
        this->AddColumns(EvidDoklPolMovementHead(m_captions));
        this->AddColumns(EvidDoklPolPriceColumns());
        AddEvidDoklPolMovementTotal(*this);
        this->AddColumns(EvidDoklPolClassColumns());
        this->AddColumns(EvidDoklPolMovementTail(m_captions));
        AddEvidDoklPolMovementKeys(*this);
        MarkEvidDoklPolTotals(*this);
    }

protected:
    CEvidDoklPolMovementList(CEvidDoklPolList::MemoryGetter getter, CEvidDoklPolList::MemorySetter setter,
                             const CEvidDoklPolCaptions& captions)
        : CEntityList<Rs, CEvidDoklPolList>(getter, setter), m_captions(captions)
    {
    }

private:
    CEvidDoklPolCaptions m_captions;
};

class CEvidDoklPolPriList : public CEvidDoklPolMovementList<CRsEvidDoklPri>
{
public:
    CEvidDoklPolPriList();
};

class CEvidDoklPolVydList : public CEvidDoklPolMovementList<CRsEvidDoklVyd>
{
public:
    CEvidDoklPolVydList();
};
