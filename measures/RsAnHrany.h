#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"
#include "product/core/QelDatedRecord.h"

#include <QHash>

class CRsAnPrj;
class CRsAnUzly;
class CZyrTransaction;

// An edge (table AnHrany) of a project network between two nodes: a task with its duration,
// delay, reserve, actual dates and state, the procedure edge of its project, or the hierarchy
// edge that stands for a sub-project.
class CRsAnHrany : public CZyrDynCreate<CRsAnHrany, CRsBase>, public CQelDatedRecord
{
public:
    // KodHrany: a task, the project's own procedure edge, the edge of a sub-project.
    static constexpr long kTask = 0;
    static constexpr long kProcedureEdge = 1;
    static constexpr long kHierarchyEdge = 2;

    explicit CRsAnHrany(CZyrDatabase* pDatabase = nullptr);
    // Without the flag the edge is read without its four project lookups.
    CRsAnHrany(CZyrDatabase* pDatabase, bool withProjects);
    ~CRsAnHrany() override;

    CZyrDateTime GetRangeStart() const override { return m_DatZac; }
    CZyrDateTime GetRangeEnd() const override { return m_DatKon; }
    CZyrDateTime GetEarliestDate() const override;

    // "name (identifier)", with "." and the node inside for an edge of another node.
    QString FormatTitle();
    // The state, delay, reserve and duration that the actual dates give.
    void DeriveStateFromActualDates();
    // Reads the task's plan again for the project it is shown under: a form that does not join the plan.
    void RecalculateFields() { RefreshComputed(); }
    // The project the edge is shown under (not owned): saving the edge marks its plan as old.
    void SetProjectRecordset(CRsAnPrj* pProject) { m_pProject = pProject; }

    // Releases this row's task from its place in the procedure's network and puts it into the
    // target procedure, inside the caller's command; true when links or nodes had to change. A
    // failure is raised without text.
    bool ReleaseToProcedure(long procedure, long target, CZyrTransaction* caller);
    // The same within the procedure; the task's nodes stay as the release left them.
    bool ReleaseInProcedure(long procedure, CZyrTransaction* caller);

    // On the application's database the edge deletion command, which joins the network around
    // the edge; elsewhere the plain delete.
    void Delete() override;
    bool PrepareCopy() override;
    bool CanUpdate() override;

    long m_nAnHrany = 0;
    QString m_gAnHrany;
    long m_nAnPrj = 0;
    long m_nAnPrjNiz = 0;
    long m_nAnPrjOd = 0;
    long m_nAnPrjDo = 0;
    long m_nAnUzluOd = 0;
    long m_nAnUzluDo = 0;
    QString m_strIdeAnHrany;
    QString m_strNazAnHrany;
    QString m_strPoznAnHrany;
    long m_nPorPrjHrany = 0;
    QString m_strJeZavInt;
    long m_nCasAkt = 0;
    long m_nCasZpo = 0;
    long m_nCasRez = 0;
    CZyrDateTime m_DatZac;
    CZyrDateTime m_DatKon;
    long m_nKodHrany = 0;
    long m_nKodStavu = 0;
    // 0 the measure's own activity, 1 a delivery.
    long m_nKodUkolu = 0;

    QString m_varCasZac;
    QString m_varCasKon;
    QString m_varTrvKonZac;
    QString m_varDatZac;
    QString m_varDatKon;
    QString m_varKodStavu;
    QString m_varCasZpo;
    // The computed earliest start and finish (31.12.9999 when none).
    CZyrDateTime m_DatZacPrv;
    CZyrDateTime m_DatKonPrv;

    // Settings of the object: the values a copy takes, the series of the identifiers, and the new
    // keys of copied projects.
    long m_nDefaultOrder = 0;
    long m_nDefaultAnUzluOd = kPseudoNullLong;
    long m_nDefaultAnUzluDo = kPseudoNullLong;
    long m_nDefaultAnPrj = kPseudoNullLong;
    long m_nZprSeries = 0;
    long m_nResSeries = 0;
    const QHash<long, long>* m_pProjectKeyMap = nullptr;

    // The project that owns the task.
    CZyrLookup<CRsAnPrj> m_pAnPrj;
    CZyrLookup<CRsAnPrj> m_pAnPrjOd;
    CZyrLookup<CRsAnPrj> m_pAnPrjDo;
    CZyrLookup<CRsAnPrj> m_pAnPrjNiz;
    CZyrLookup<CRsAnUzly> m_pAnUzlyOd;
    CZyrLookup<CRsAnUzly> m_pAnUzlyDo;

protected:
    void InitForDelete() override;
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
    void AfterUpdate(bool ok) override;

    CRsAnPrj* m_pProject = nullptr;

private:
    void SetPlanDates(long start, long finish, bool always);
};

// The hierarchy edges that delay their sub-project.
class CRsAnHranyZpo : public CZyrDynCreate<CRsAnHranyZpo, CRsAnHrany>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    QString GetBaseFilter() const override;
};

// The one hierarchy edge that places its master project in the parent network: from the default
// start node of the default project to the master's start node.
class CRsAnHranyHier : public CZyrDynCreate<CRsAnHranyHier, CRsAnHrany>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    QString GetBaseFilter() const override;

protected:
    void SetDefaultValues() override;
};
