#pragma once

#include "measures/network/ZyrAnalysis.h"
#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisException.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

constexpr int kMainPrj = 1;

// One edge of a network written as a table row.
struct EdgeSpec
{
    int key;
    int from;
    int to;
    int duration = 0;
    int delay = 0;
    int reserve = 0;
    int kind = CZyrAnalysisEdge::kKindTask;
    int fixedStart = -1;
    int prj = kMainPrj;
    int state = 0;
};

inline CZyrAnalysisEdge* AddEdge(CZyrAnalysis& model, const EdgeSpec& spec)
{
    CZyrAnalysisEdge* edge = model.AddEdge(spec.key, spec.from, spec.to, spec.prj);
    edge->SetDuration(spec.duration);
    edge->SetDelay(spec.delay);
    edge->SetReserve(spec.reserve);
    edge->SetKind(spec.kind);
    edge->SetState(spec.state);
    edge->SetFixedStart(spec.fixedStart);
    return edge;
}

// A main project from startNode to endNode holding the given edges.
inline std::unique_ptr<CZyrAnalysisCpm> MakeNetwork(int startNode, int endNode, const std::vector<EdgeSpec>& edges)
{
    auto model = std::make_unique<CZyrAnalysisCpm>();
    model->AddMainPrj(kMainPrj, startNode, endNode, 1.0, 0);
    for (const EdgeSpec& spec : edges)
        AddEdge(*model, spec);
    return model;
}

// Runs work and expects the model to refuse it with the code and the text given.
inline void ExpectRefusal(const char* name, const std::function<void()>& work, CZyrAnalysisException::Code code,
                          const char* text)
{
    try {
        work();
        ADD_FAILURE() << name << ": accepted";
    } catch (const CZyrAnalysisException& e) {
        EXPECT_EQ(e.GetCode(), code) << name;
        EXPECT_EQ(e.GetText(), QString::fromUtf8(text)) << name;
    }
}
