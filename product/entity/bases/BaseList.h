#pragma once

#include "framework/ui/lists/ZyrClientListView.h"
#include "product/core/QelParam.h"
#include "product/entity/NodeRole.h"

#include <span>

struct CZyrColumnDecl;

// The base of the entity lists: it keeps the context that the caller set when the list was
// constructed, scopes the rows to the list's node (its rows and rows without a node) or, for a
// list of all nodes, joins the node and shows its name, switches stock templates to the variant
// of the node's role, and offers new rows and deletions only on this installation's own node.
class CBaseList : public CZyrClientListView
{
public:
    // The captions of the update date and person that close the lists of audited tables.
    static constexpr int kCapDatUpd = 5031;
    static constexpr int kCapOsoUpd = 5032;
    static constexpr int kCmdOpenSecondDetail = 3562;

    // A list in its own frame: the whole context is copied.
    CBaseList();
    // A list inside a form on the form's recordset: only the part of the context that such lists
    // read is copied.
    explicit CBaseList(CZyrRecordset* pSet);

    void OnInitialUpdate() override;
    int GetColumnPosition(int nCaptionId) override;
    QString GetSettingsVersion() override;
    QString ReadProfileString(const QString& section, const QString& key) override;
    bool CanAddFromStored() override;
    bool PrepareRecordset(CZyrRecordset* pSet) override;
    // A product open request may switch the list to all nodes and set its solver and processor
    // scopes.
    void ReadOpenParams() override;
    bool AcceptRecordset(CZyrRecordset* pSet) override;
    bool CanDelete() override;
    bool CanAddNew() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    void BeforeOpenDocument() override;
    void DefineColumns() override;
    QString ReadDocumentText(long nDocKey) override;

    // The second detail of the lists that check register data against other nodes.
    virtual void OpenSecondDetail() {}
    virtual bool CanOpenSecondDetail();
    // Reloads the list when the largest key of its table changed since the last check.
    virtual void OnPeriodicRefresh();
    // The newest change time among the list's rows; the null date when none is known.
    virtual CZyrDateTime GetNewestChangeTime();
    // Keeps the newest change time that the list has shown; the null date is not kept.
    virtual void SetNewestChangeTime(const CZyrDateTime& date);
    const CZyrDateTime& GetLastSeenChange() const { return m_lastSeenChange; }
    // Reloads the list when its newest change time is later than the one it last saw, and keeps that time.
    void ReloadOnNewerChange();

    bool IsAllNodes() const { return m_bAllNodes; }
    void SetAllNodes(bool on) { m_bAllNodes = on; }
    void SetNodeScoped(bool on) { m_bNodeScoped = on; }
    bool IsSolverScoped() const { return m_bSolverScoped; }
    bool IsProcessorScoped() const { return m_bProcessorScoped; }
    bool IsOwnNodeList() const;
    const CQelParam::CContext& GetContext() const { return m_context; }
    const CNodeRole& GetNodeRole() const { return m_role; }
    long GetCurNode() const { return m_context.CurNode; }
    // Edition switches that lists choose their columns by.
    static bool IsPkltEdition();
    static bool IsVariantListSwitch();
    static bool IsVersionFlag18();

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    // Adds the rows of a column table in their order.
    void AddColumns(std::span<const CZyrColumnDecl> columns);

private:
    void TakeScope();
    long OwnNode() const;
    // The node whose rows the list may add and delete.
    long EditNode() const;

    CQelParam::CContext m_context;
    CNodeRole m_role;
    bool m_bAllNodes = false;
    bool m_bNodeScoped = true;
    bool m_bSolverScoped = false;
    bool m_bProcessorScoped = false;
    long m_nLastMaxKey = 0;
    CZyrDateTime m_lastSeenChange;
};
