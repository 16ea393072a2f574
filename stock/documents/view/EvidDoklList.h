#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/view/EvidDoklPolList.h"

#include <span>

struct CZyrColumnDecl;

// What one list of documents of a kind shows and joins: its columns before and after the item
// sums, the columns it groups by, the templates it opens and the memory slot of its documents.
struct SEvidDoklListKind
{
    std::span<const CZyrColumnDecl> head;
    std::span<const CZyrColumnDecl> tail;
    std::span<const char* const> hidden;
    const char* groupBy;
    int newTemplate;
    int detailTemplate;
    int search;
    int report;
    // The sale prices' total of a material-reserve issue.
    bool saleTotal = false;
    // A transfer counts its outgoing rows only.
    bool outgoingOnly = false;
    // The document's lookups whose columns the list shows.
    void (*useLookups)(CRsEvidDokl& documents) = nullptr;
    CEvidDoklPolList::MemoryGetter getter = nullptr;
    CEvidDoklPolList::MemorySetter setter = nullptr;
};

// The preparation of a document list's recordset, for every kind alike.
bool AcceptEvidDoklList(CRsEvidDokl& documents, const SEvidDoklListKind& kind, bool allNodes);
// The item sums between the kind's head and tail columns, and the hidden columns after them.
void AddEvidDoklListSums(CZyrListView& list, const SEvidDoklListKind& kind);
void AddEvidDoklListKeys(CZyrListView& list, const SEvidDoklListKind& kind);

// The documents of one kind, one row per document with its item count, quantity and value;
// documents are deleted in their form, never here.
template <typename Rs> class CEvidDoklList : public CEntityList<Rs, CEvidDoklPolList>
{
public:
    bool AcceptRecord(Rs& documents) override { return AcceptEvidDoklList(documents, m_kind, this->IsAllNodes()); }
    void DefineColumns() override
    {
        CEntityList<Rs, CEvidDoklPolList>::DefineColumns();
        this->AddColumns(m_kind.head);
        AddEvidDoklListSums(*this, m_kind);
        this->AddColumns(m_kind.tail);
        AddEvidDoklListKeys(*this, m_kind);
    }

protected:
    explicit CEvidDoklList(const SEvidDoklListKind& kind)
        : CEntityList<Rs, CEvidDoklPolList>(kind.getter, kind.setter), m_kind(kind)
    {
        this->SetNewTemplateId(kind.newTemplate);
        this->SetDetailTemplateId(kind.detailTemplate);
        this->SetSearchTemplateId(kind.search);
        this->SetReportTemplateId(kind.report);
        // The form that opened the list shows the list's changes after a reload.
        this->SetNotifyOwnerForm(kind.getter != nullptr);
    }

private:
    const SEvidDoklListKind& m_kind;
};

class CEvidDoklPriList : public CEvidDoklList<CRsEvidDoklPri>
{
public:
    CEvidDoklPriList();
};

class CEvidDoklPriQmtList : public CEvidDoklList<CRsEvidDoklPri>
{
public:
    CEvidDoklPriQmtList();
};

class CEvidDoklVydList : public CEvidDoklList<CRsEvidDoklVyd>
{
public:
    CEvidDoklVydList();
};

class CEvidDoklVydQmtList : public CEvidDoklList<CRsEvidDoklVyd>
{
public:
    CEvidDoklVydQmtList();
};

class CEvidDoklPodList : public CEvidDoklList<CRsEvidDoklPod>
{
public:
    CEvidDoklPodList();
};

class CEvidDoklPreList : public CEvidDoklList<CRsEvidDoklPre>
{
public:
    CEvidDoklPreList();
};
