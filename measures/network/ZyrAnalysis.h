#pragma once

#include "measures/network/ZyrKeyIndex.h"

#include <QString>
#include <memory>
#include <vector>

class CZyrAnalysisEdge;
class CZyrAnalysisEdgeNeed;
class CZyrAnalysisPrj;
class CZyrAnalysisPrjStru;
class CZyrAnalysisResource;
class CZyrAnalysisTime;

// The in-memory network of one main project: its tree of sub-projects and, in the time object,
// the nodes, edges, resources and requirements; built, checked and computed per command.
class CZyrAnalysis
{
public:
    static constexpr int kMaxLevel = 40;
    static constexpr int kMaxChildren = 99999;

    CZyrAnalysis();
    virtual ~CZyrAnalysis();
    CZyrAnalysis(const CZyrAnalysis&) = delete;
    CZyrAnalysis& operator=(const CZyrAnalysis&) = delete;

    // The network; a model that only walks its project tree has none.
    virtual CZyrAnalysisTime* GetTime();

    CZyrAnalysisPrj* AddMainPrj(int key, int startNodeKey, int endNodeKey, double intensity, int measureGroup);
    CZyrAnalysisPrj* AddSubPrj(int parentKey, int childKey, int startNodeKey, int endNodeKey, double intensity,
                               int measureGroup);
    CZyrAnalysisEdge* AddEdge(int edgeKey, int fromNodeKey, int toNodeKey, int prjKey);
    CZyrAnalysisResource* AddResource(int resourceKey);
    // A creation for a one-shot gain, a consumption for a one-shot loss, else a need held while the task runs.
    CZyrAnalysisEdgeNeed* AddEdgeNeed(int edgeKey, int resourceKey, int oneShot, int sign);
    void Clear();

    void Check();
    void Compute();

    CZyrAnalysisPrj* FindPrj(int key) const { return m_prjIndex.Find(key); }
    CZyrAnalysisPrj* GetMainPrj() const { return FindPrj(m_mainKey); }
    // Every project in the order of adding: a parent before its children.
    const std::vector<std::unique_ptr<CZyrAnalysisPrj>>& GetPrjs() const { return m_prjs; }
    int GetStruCount() const { return int(m_stru.size()); }
    CZyrAnalysisPrjStru* GetStru(int index) const { return m_stru[size_t(index)].get(); }
    int GetDeepestLevel() const { return m_deepestLevel; }
    int FindFirstStruAtLevel(int level) const;
    int FindNextStruAtLevel(int index) const;
    CZyrAnalysisPrjStru* FindStru(int prjKey, int parentKey) const;

private:
    CZyrAnalysisPrj* InsertPrj(int key, int startNodeKey, int endNodeKey, double intensity, int measureGroup);
    CZyrAnalysisPrjStru* InsertStru(CZyrAnalysisPrj* prj, CZyrAnalysisPrj* parent);
    CZyrAnalysisTime& Time();

    std::vector<std::unique_ptr<CZyrAnalysisPrjStru>> m_stru;
    std::vector<std::unique_ptr<CZyrAnalysisPrj>> m_prjs;
    CZyrKeyIndex<CZyrAnalysisPrj> m_prjIndex;
    int m_mainKey = 0;
    int m_deepestLevel = 0;

protected:
    std::unique_ptr<CZyrAnalysisTime> m_time;
};

// The model of every command that computes: its network is the critical-path one.
class CZyrAnalysisCpm final : public CZyrAnalysis
{
public:
    CZyrAnalysisTime* GetTime() override;
};
