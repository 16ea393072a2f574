#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/documents/RsEvidDokl.h"

#include <span>

struct CZyrColumnDecl;

// How the logistics document overviews differ: their columns, hidden keys and the views they open.
struct CEvidZukaListKind
{
    std::span<const CZyrColumnDecl> columns;
    std::span<const char* const> hidden;
    int detailTemplateId = 0;
    int newTemplateId = 0;
    int reportTemplateId = 0;
    int searchTemplateId = 0;
};

// The texts of the send command of an order or permit list.
struct CEvidZukaSendTexts
{
    const char16_t* question;
    // The start of the closing question once they went.
    const char16_t* sent;
    long kind;
};

// A node's logistics documents of one kind, newest identifier first; a document is never deleted here.
template <typename Rs> class CEvidZukaList : public CEntityList<Rs>
{
public:
    bool AcceptRecord(Rs& documents) override
    {
        documents.Initialize();
        // Date-times show their time, and their seconds only when these are not zero.
        documents.SetDateOnly(false);
        documents.SetHideSeconds(true);
        documents.SetSort(QStringLiteral("IdeEvidDokl DESC"));
        return true;
    }
    void DefineColumns() override
    {
        CEntityList<Rs>::DefineColumns();
        this->AddColumns(m_kind.columns);
        for (const char* hidden : m_kind.hidden)
            this->AddKeyColumn(QLatin1String(hidden));
    }
    bool CanDelete() override { return false; }

protected:
    explicit CEvidZukaList(const CEvidZukaListKind& kind) : m_kind(kind)
    {
        this->SetDetailTemplateId(kind.detailTemplateId);
        this->SetNewTemplateId(kind.newTemplateId);
        this->SetReportTemplateId(kind.reportTemplateId);
        if (kind.searchTemplateId)
            this->SetSearchTemplateId(kind.searchTemplateId);
    }

private:
    CEvidZukaListKind m_kind;
};

// The orders and permits are made on the managers' node and deleted on a branch; a governing node sends the chosen
// ones to the other nodes.
template <typename Rs> class CEvidZukaPrikList : public CEvidZukaList<Rs>
{
public:
    bool CanAddNew() override { return CEntityList<Rs>::CanAddNew() && this->GetNodeRole().m_nDesignation == 5; }
    bool CanDelete() override { return CEntityList<Rs>::CanDelete() && this->GetNodeRole().m_nDesignation == 4; }
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    CEvidZukaPrikList(const CEvidZukaListKind& kind, const CEvidZukaSendTexts& texts)
        : CEvidZukaList<Rs>(kind), m_texts(texts)
    {
    }

private:
    CEvidZukaSendTexts m_texts;
};

// 1685: the requests of the state's organisational units.
class CEvidZukaPozList : public CEvidZukaList<CRsEvidZukaPoz>
{
public:
    CEvidZukaPozList();
};

// 1689: the receipt orders.
class CEvidZukaNprikList : public CEvidZukaPrikList<CRsEvidZukaNprik>
{
public:
    CEvidZukaNprikList();
};

// 1693: the dispatch orders.
class CEvidZukaVprikList : public CEvidZukaPrikList<CRsEvidZukaVprik>
{
public:
    CEvidZukaVprikList();
};

// 1709: the entry permits.
class CEvidZukaPvstList : public CEvidZukaPrikList<CRsEvidZukaPvst>
{
public:
    CEvidZukaPvstList();
};

// 1697: the receipts into store.
class CEvidZukaNasklList : public CEvidZukaList<CRsEvidZukaNaskl>
{
public:
    CEvidZukaNasklList();
};

// 1701: the dispatches from store.
class CEvidZukaVysklList : public CEvidZukaList<CRsEvidZukaVyskl>
{
public:
    CEvidZukaVysklList();
};
