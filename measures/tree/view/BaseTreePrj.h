#pragma once

#include "measures/tree/view/ZyrTreePrjView.h"

// The product's tree of a measure's project network: it shows the node, measure, processor and
// solver that the caller put into the context, edits only on this installation's own node for a
// user who may write, computes and checks the plans, opens the plan lists, and runs the relation
// changes, the reordering and the measure-wide clean-ups as commands. The measure and event trees
// derive from it and give its rows their columns and labels.
class CBaseTreePrj : public CZyrTreePrjView
{
public:
    // The measure-wide commands of the "&Nástroje" menu.
    static constexpr int kCmdTakeForeignResources = 1418;

    CBaseTreePrj();

    long GetNodeKey() const { return m_nNode; }
    long GetProcessorKey() const { return m_nZpr; }
    long GetSolverKey() const { return m_nRes; }
    // The view's node is this installation's own node.
    bool IsOwnNodeView();
    // ... and the user may write in the view's scope.
    bool IsOwnNodeItem();

    void OnInitialUpdate() override;
    bool PrepareTree(CZyrRecordset* pSet) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool CanAddNew() override { return IsOwnNodeItem(); }
    // Opened for a new measure, the tree has no root yet: its first item is the new measure.
    bool AllowAddToEmpty() override { return GetRootKey() == 0; }
    bool CanDelete() override { return IsOwnNodeItem(); }
    bool CanPasteFromMemory() override { return CanEditItem() && IsOwnNodeView(); }
    bool CanAddProject() override;
    bool CanAddEdge() override;
    void ComputePlans() override;
    void CheckLinks() override;
    void ShowPlan(int nCommand) override;
    void ShowLinkOverview() override;
    void RunRelaEnd(int pairKind, bool parentsDiffer, long project, long first, long second) override;
    void RunRelaBegin(int pairKind, bool parentsDiffer, long project, long first, long second) override;
    void RunRelaSerial(int pairKind, bool parentsDiffer, long project, long first, long second) override;
    void RunRelaSelectNo(int pairKind, bool parentsDiffer, long project, long first, long second) override;
    void RemoveProjectLinks() override;
    void UnlinkProject(long structureKey) override;
    bool RunStructLevelChange(long oldParent, long key, long position, long newParent, long afterKey,
                              long afterPosition, bool down) override;
    bool RunEdgeLevelChange(long oldParent, long key, long position, long newParent, long afterKey, long afterPosition,
                            bool down) override;
    bool RunStructSwap(long keyA, long positionA, long keyB, long positionB) override;
    bool RunEdgeSwap(long keyA, long positionA, long keyB, long positionB) override;
    QString GetStructureParentColumn() override;
    long* GetStructureParentMember(CZyrRecordset* pSet) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

private:
    // The plan template of a plan command; 0 for none.
    static int PlanTemplate(int nCommand);
    void OpenPlan(int nTemplateId);
    // Sets the context for the linked project of the current structure row; false when unreadable.
    bool SetLinkedProjectContext();

    long m_nNode = 0;
    long m_nZpr = 0;
    long m_nRes = 0;
    long m_nRightCode = 0;
    long m_nRightRecord = 0;
};
