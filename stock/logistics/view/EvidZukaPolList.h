#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/view/EvidDoklPolList.h"

#include <span>

struct CZyrColumnDecl;

// How the logistics item overviews differ: their columns, whether they show only items with a resource, and whether
// the context's warehouse narrows them.
struct CEvidZukaPolListKind
{
    std::span<const CZyrColumnDecl> columns;
    std::span<const char* const> hidden;
    bool resourceOnly = false;
    bool warehouseScope = false;
};

// The items of a node's logistics documents of one kind, one row each with its document's columns, newest document
// first; opened from a stock card, only that card's items.
void AcceptEvidZukaPolRows(CRsEvidDokl& documents, const CEvidZukaPolListKind& kind,
                           const CQelParam::CContext& context);

template <typename Rs> class CEvidZukaPolList : public CEntityList<Rs, CEvidDoklPolList>
{
public:
    bool AcceptRecord(Rs& documents) override
    {
        AcceptEvidZukaPolRows(documents, m_kind, this->GetContext());
        return true;
    }
    void DefineColumns() override
    {
        CEntityList<Rs, CEvidDoklPolList>::DefineColumns();
        this->AddColumns(m_kind.columns);
        for (const char* hidden : m_kind.hidden)
            this->AddKeyColumn(QLatin1String(hidden));
    }

protected:
    explicit CEvidZukaPolList(const CEvidZukaPolListKind& kind) : m_kind(kind) {}

private:
    CEvidZukaPolListKind m_kind;
};

// 1717: the items of the requests that name a resource.
class CEvidZukaPozPolList : public CEvidZukaPolList<CRsEvidZukaPoz>
{
public:
    CEvidZukaPozPolList();
};

// 1705: the items received into store.
class CEvidZukaNasklPolList : public CEvidZukaPolList<CRsEvidZukaNaskl>
{
public:
    CEvidZukaNasklPolList();
};

// 1707: the items dispatched from store.
class CEvidZukaVysklPolList : public CEvidZukaPolList<CRsEvidZukaVyskl>
{
public:
    CEvidZukaVysklPolList();
};
