#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrDateTime.h"
#include "measures/network/ZyrAnalysis.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class CRsAnHrany;
class CRsAnHranyPoz;
class CRsAnPrj;
class CRsAnPrjStru;
class CRsAnZdrojePrj;
class CZyrAnalysisException;
class CZyrAnalysisNode;
class CZyrRecordset;

// The command that loads one main project with its tree of sub-projects, its edges, the initial
// states of its resources and the requirements of its tasks into a network model, computes the
// plan and writes it into the plan tables. The other network commands derive from it and reuse
// its loading steps and writers.
class CTrAnalysis : public CZyrTransaction
{
public:
    // A top-level command with a connection and a transaction of its own.
    CTrAnalysis(long mainKey, QObject* parentWindow);
    // A step of the parent command on its connection; with no parent a connection of its own.
    CTrAnalysis(long mainKey, CZyrTransaction* parent);
    ~CTrAnalysis() override;

    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    // Loads, checks, computes and writes the plan; a refusal of the model is the error text.
    bool Exec() override;

    virtual void DeleteOutputs();
    virtual void LoadProject();

    CZyrAnalysisCpm& GetModel() { return m_model; }
    long GetMainKey() const { return m_nMainKey; }

protected:
    // Loads the network and checks it, computing it when asked; a refusal of the model becomes the
    // command's failure with its text, before anything is deleted or written.
    void Analyse(bool compute);
    void LoadMainPrj();
    void LoadLevel(int level);
    void LoadEdges();
    void LoadInitialStates();
    void LoadRequirements();

    void WriteResourceEvents();
    void WriteProjectPlan();
    // Marks the main project's plan as current, through its recordset's saving rules.
    void MarkPlanCurrent();
    void WriteTaskPlan();
    void WriteResourceBalances();
    void DeleteLinkPlan();
    void WriteLinkPlan();

    // Reports a refusal that a catch flag lets the loading go past.
    void ReportRefusal(const CZyrAnalysisException& refusal);

    long m_nMainKey;
    // The node that owns the main project: every plan row belongs to it.
    long m_nMainNode = 0;
    CZyrDateTime m_DatZac = CZyrDateTime::NullDate();
    CZyrAnalysisCpm m_model;
    int m_nCatchSubPrjErrors = 0;
    int m_nCatchEdgeErrors = 0;
    // Whether a refusal has been reported during the run.
    bool m_bRefusalReported = false;

    std::unique_ptr<CRsAnPrj> m_pPrj;
    std::unique_ptr<CRsAnPrjStru> m_pStru;
    std::unique_ptr<CRsAnHrany> m_pEdges;
    std::unique_ptr<CRsAnHranyPoz> m_pNeeds;
    std::unique_ptr<CRsAnZdrojePrj> m_pStates;
    std::unique_ptr<CRsAnHrany> m_pEdgeRow;

private:
    // "column IN (k1,k2,...)": the rows of all the keys in one query.
    static QString KeysCondition(const QString& column, const QStringList& keys);
    // The condition of the column on the keys of every project of the structure: one query reads
    // the rows of them all.
    QString ProjectCondition(const QString& column) const;
    // Whether a row of the node may be changed here: rows of other nodes are only read.
    bool IsOwnRow(long node) const;
    // The time object's node of a project's start or end, which the network must hold.
    const CZyrAnalysisNode& PrjNode(int nodeKey, int prjKey);
    // The projects and edges whose rows belong to another node: their states and delays stay.
    QSet<int> m_foreignPrjs;
    QSet<int> m_foreignEdges;
    long m_nOwnNode = 0;
};
