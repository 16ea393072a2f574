#pragma once

#include <QtGlobal>

class CZyrAnalysisEdge;
class CZyrAnalysisEdgeNeed;

// One change of a resource at a moment of the plan, with the resource's values after it.
struct CZyrAnalysisEvent
{
    static constexpr int kKindFinish = 0;
    static constexpr int kKindStart = 1;

    qint64 time = 0;
    CZyrAnalysisEdge* edge = nullptr;
    CZyrAnalysisEdgeNeed* need = nullptr;
    int kind = kKindStart;
    double stateChange = 0;
    double stateAfter = 0;
    double needChange = 0;
    double needAfter = 0;
    double needTimeAfter = 0;
};
