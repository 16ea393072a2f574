#pragma once

#include "framework/data/system/RsBase.h"

#include <functional>

class CRsAnPrj;
class CRsMJ;
class CZyrRecordsetClass;
class CZyrTransaction;

// A place of a project (table AnPrjStru) in the hierarchy of projects: the child project under
// its parent at a position, with its intensity there and, under a feasibility variant, the limits
// and result of the feasibility check. A new row links the child's network into the parent's by
// two structure edges, saved in one transaction with the row.
class CRsAnPrjStru : public CZyrDynCreate<CRsAnPrjStru, CRsBase>
{
public:
    // The deletion of the child project from under its parent (child class, child, parent and
    // position) that a user's delete on the application's database hands over to.
    using ProjectDeletion = std::function<void(const CZyrRecordsetClass*, long, long, long)>;

    explicit CRsAnPrjStru(CZyrDatabase* pDatabase = nullptr);
    // Without the flag the three lookups are not attached.
    CRsAnPrjStru(CZyrDatabase* pDatabase, bool withLookups);
    ~CRsAnPrjStru() override;

    // Returns the deletion it replaces.
    static ProjectDeletion SetProjectDeletion(ProjectDeletion deletion);

    // The class of the child lookup that the first initialisation attaches (none: a plain project).
    void SetChildProjectClass(const CZyrRecordsetClass* childClass) { m_pChildClass = childClass; }
    CRsAnPrj* GetChildLookup() const { return m_pChild; }
    // The main project whose start date anchors the plan dates (not owned); its plan columns come
    // with this recordset's rows.
    void SetPlanRecordset(CRsAnPrj* pPlan) { m_pPlan = pPlan; }
    // The duration of the parent-to-child link of the next inserted row.
    void SetLinkDuration(long seconds) { m_nLinkDuration = seconds; }

    // The external links of the from-project move to the to-project.
    virtual void MoveExternalLinks(long fromProject, long toProject);
    // Deletes the internal and external links of the project that touch either node, with their
    // plan rows; 1 when one was found.
    virtual int DeleteProcedureLinks(long project, long startNode, long endNode);
    // Hangs this row's child in the network from the old parent under the new one; the answer of
    // DeleteProcedureLinks for the old parent.
    virtual int MoveUnderParent(long oldParent, long newParent);
    // Frees the child's order links before it changes places with a sibling, inside the caller's
    // command; 1 when links were removed. A failure is raised without text.
    virtual int ReleaseOrderLinks(CZyrTransaction* caller);

    void Delete() override;
    // Unlinks this row's child from its parent in the main project's tree; the child stays.
    void RemoveLink(long mainKey);
    bool Update() override;
    QString GetParentColumn() const override { return QString(); }

    long m_nAnPrjStru = 0;
    QString m_gAnPrjStru;
    long m_nAnPrj = 0;
    long m_nAnPrjVys = 0;
    long m_nMJ = 0;
    double m_dMnoIntPrjStru = 0.0;
    long m_nPorPrjStru = 0;
    QString m_strMnoMax;
    QString m_strMnoMaxSkladu;
    QString m_strMnoCalc;
    long m_nProcVyuz = 0;
    QString m_strJeSumCalc;
    long m_nKoefSpoCit = 0;
    long m_nKoefSpoJmen = 0;

    QString m_varCasZacPrv;
    QString m_varCasKonPrv;
    QString m_varTrvKonZacPrv;
    QString m_varDatZacPrv;
    QString m_varDatKonPrv;
    QString m_varCasZacPos;
    QString m_varCasKonPos;
    QString m_varTrvKonZacPos;
    QString m_varDatZacPos;
    QString m_varDatKonPos;
    QString m_varKoefSpo;
    QString m_varCasZpo;

    CZyrLookup<CRsAnPrj> m_pAnPrjVys;
    CZyrLookup<CRsMJ> m_pMJ;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void InitializeOnce() override;
    void OnRowChanged() override;
    bool BeforeSave() override;
    void AfterUpdate(bool ok) override;
    void DefineUniqueKey() override;

private:
    struct Place
    {
        long child;
        long parent;
        long order;
    };
    // The child, parent and position of this row as stored.
    Place ReadPlace();
    // The start and end node of a project.
    std::pair<long, long> ProjectNodes(long project);
    void AddLinkEdge(long parent, long child, const QString& name, long from, long to, long duration);
    // The structure edge of the child under the old parent at the node moves to the new parent.
    void MoveLinkEdge(const QString& condition, long newParent, long newNode, bool atStart);
    void ClosePositionGap(long parent, long position);
    // The duration and date texts of one plan (the column suffix "Prv" or "Pos").
    void SetPlanTexts(const QString& plan, QString& start, QString& finish, QString& span, QString& startDate,
                      QString& finishDate);

    bool m_bWithLookups = true;
    const CZyrRecordsetClass* m_pChildClass = nullptr;
    CZyrLookup<CRsAnPrj> m_pChild;
    CRsAnPrj* m_pPlan = nullptr;
    long m_nLinkDuration = 0;
    long m_nPendingParent = 0;
    long m_nPendingChild = 0;
};
