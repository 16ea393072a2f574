#pragma once

#include "framework/util/ZyrDateTime.h"
#include "measures/tree/view/BaseTreePrj.h"

#include <array>
#include <memory>
#include <vector>

class CRsAnPrj;
struct CPrjNodeLabel;

// The project network of a crisis-plan measure: procedures and linked measures below the measure,
// the tasks of each project with their force and means requirements. Projects and tasks are
// copied and whole measures linked through the memory of the global context; the event trees
// derive from it with their own forms, dates instead of times and a periodic reload.
class COpaKpTree : public CBaseTreePrj
{
public:
    COpaKpTree();

    bool IsEventMode() const { return m_bEvents; }

    void ClearAndReload() override;
    bool PrepareTreeRecordset(CZyrRecordset* pSet) override;
    QString GetLabelColumns() override;
    std::unique_ptr<CZyrRecordset> CreateStructureSet() override;
    std::unique_ptr<CZyrRecordset> CreateEdgeSet() override;
    std::unique_ptr<CZyrRecordset> CreateForceNeedSet() override;
    std::unique_ptr<CZyrRecordset> CreateMeansNeedSet() override;
    bool IsOwnTypeProject(CZyrRecordset* pSet) override;
    bool PrepareStructureSet(CZyrRecordset* pSet) override;
    bool PrepareEdgeSet(CZyrRecordset* pSet) override;
    bool PrepareForceNeedSet(CZyrRecordset* pSet) override;
    bool PrepareMeansNeedSet(CZyrRecordset* pSet) override;
    bool PrepareRootSet(CZyrRecordset* pSet) override;
    bool PrepareSecondStructureSet(CZyrRecordset* pSet) override;
    bool PrepareSecondEdgeSet(CZyrRecordset* pSet) override;
    QString GetStructureFetchColumns() override;
    QString GetEdgeFetchColumns() override;
    QString GetForceNeedFetchColumns() override;
    QString GetMeansNeedFetchColumns() override;
    QString GetProjectNameColumn() override;
    QString GetEdgeNameColumn() override;
    QString* GetRootNameField(CZyrRecordset* pSet) override;
    QString* GetProjectNameField(CZyrRecordset* pSet) override;
    QString* GetEdgeNameField(CZyrRecordset* pSet) override;
    void GetProjectLabel(QString& out, CZyrRecordset* pSet) override;
    void GetEdgeLabel(QString& out, CZyrRecordset* pSet) override;
    void GetForceNeedLabel(QString& out, CZyrRecordset* pSet) override;
    void GetMeansNeedLabel(QString& out, CZyrRecordset* pSet) override;
    void CopyToMemory() override;
    void PasteFromMemory() override;
    void PasteLinkFromMemory() override;
    bool CanPasteFromMemory() override;
    bool CanPasteLinkFromMemory() override;
    bool CanDelete() override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    // The forms of the main project, a procedure and a task; event trees show dates and reload.
    COpaKpTree(int rootTemplate, int projectTemplate, int edgeTemplate, bool events);

private:
    // The root's columns, with those of the delay edge for a child project.
    QString ProjectColumns(CZyrRecordset* pSet, bool child) const;
    // The plan outputs of the main project only.
    QString PlanFilter(const QString& source) const;
    // Joins the plan output of a project under the project rows.
    void JoinProjectPlan(CZyrRecordset& projects);
    // The plan details take the main project the tree shows now: a measure created in the tree has its key only
    // after the details were joined.
    void FilterPlans();
    // The measure's own row, whose start gives the plan dates.
    void ReadMainStart();
    // The start, end and span of a plan and, from the measure's start, its dates, into the places. The measure's own
    // row words its plan as its recordset does: a plan not computed yet reads as zero, and zero is shown whole.
    void SetPlanTexts(CZyrRecordset* pSet, const QString& suffix, CPrjNodeLabel& label, std::array<int, 5> places,
                      bool measureRow) const;
    void SetDefaultOwner(CRsAnPrj& project) const;
    void UseNodeLookups(CRsAnPrj& project) const;
    // Reloads when the event's own row asks for automatic updates.
    void RefreshPeriodically();

    std::vector<CZyrRecordset*> m_plans;

    bool m_bEvents = false;
    long m_nMeasureType = 0;
    CZyrDateTime m_mainStart;
};
