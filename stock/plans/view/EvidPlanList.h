#pragma once

#include "product/core/QelParam.h"
#include "product/entity/bases/EntityList.h"
#include "stock/plans/RsEvidPlan.h"

#include <span>

struct CZyrColumnDecl;
class CZyrRecordsetClass;

// What a list of plans of one kind shows and opens, and where it remembers a plan.
struct SEvidPlanListKind
{
    // The columns before and after the total price; the codes and audit columns close both kinds.
    std::span<const CZyrColumnDecl> head;
    std::span<const CZyrColumnDecl> tail;
    int detailTemplate;
    int newTemplate;
    int report;
    int copiedMessage;
    int notCopiedMessage;
    const CZyrRecordsetClass* (*recordsetClass)();
    long (CQelParam::*getter)() const;
    void (CQelParam::*setter)(long);
};

// The plans of one kind, newest first, with the name of the node each is meant for. A governing
// node sends them; the other nodes turn them into stock documents.
class CEvidPlanListBase : public CBaseList
{
public:
    void DefineColumns() override;
    void StoreRecord() override;
    bool CanAddFromStored() override;
    void AddFromStored() override;

protected:
    explicit CEvidPlanListBase(const SEvidPlanListKind& kind);

    static bool AcceptPlans(CRsEvidPlan& plans);
    // The plan commands need the base delete rule and a selection.
    bool CanRunOnSelection();
    // The keys of the selected rows in the list's order.
    std::vector<long> SelectedKeys() const;
    // Runs the command class on the selected plans after the question; the count it produced, -1 when
    // it did not run.
    long RunOnSelection(const char16_t* className, const char16_t* caption, const QString& question, int kind);
    // After a successful run: the summary question, the reload, and on Yes the list of what was made,
    // shown for the own node.
    void OfferResult(const QString& summary, int templateId);

private:
    const SEvidPlanListKind& m_kind;
};

template <typename Rs> class CEvidPlanList : public CEntityList<Rs, CEvidPlanListBase>
{
protected:
    using CEntityList<Rs, CEvidPlanListBase>::CEntityList;

    bool AcceptRecord(Rs& plans) override { return CEvidPlanListBase::AcceptPlans(plans); }
};

// Receipt plans: a governing node sends them, the other nodes make receipts of them.
class CEvidPlanPriList : public CEvidPlanList<CRsEvidPlanPri>
{
public:
    CEvidPlanPriList();

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
};

// Issue plans: a governing node sends them, the other nodes make issues or transfers of them; a QMT
// node makes no transfers.
class CEvidPlanVydList : public CEvidPlanList<CRsEvidPlanVyd>
{
public:
    CEvidPlanVydList();

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

private:
    void CreateDocuments(int kind);
};
