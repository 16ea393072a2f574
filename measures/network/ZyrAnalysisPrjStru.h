#pragma once

#include <QString>

class CZyrAnalysisPrj;

// The place of one project in the tree of the main project: level, order, outline number and the
// intensity factor that its tasks and requirements scale by.
class CZyrAnalysisPrjStru
{
public:
    CZyrAnalysisPrjStru(CZyrAnalysisPrj* prj, CZyrAnalysisPrj* parent) : m_prj(prj), m_parent(parent) {}

    CZyrAnalysisPrj* GetPrj() const { return m_prj; }
    CZyrAnalysisPrj* GetParent() const { return m_parent; }
    double GetFactor() const { return m_factor; }
    void SetFactor(double factor) { m_factor = factor; }
    int GetLevel() const { return m_level; }
    int GetOrdinal() const { return m_ordinal; }
    int GetChildCount() const { return m_childCount; }
    int GetSubPrjDuration() const { return m_subPrjDuration; }
    void SetSubPrjDuration(int seconds) { m_subPrjDuration = seconds; }
    const QString& GetOutline() const { return m_outline; }

private:
    friend class CZyrAnalysis;

    CZyrAnalysisPrj* m_prj;
    CZyrAnalysisPrj* m_parent;
    double m_factor = 1.0;
    int m_level = 0;
    int m_ordinal = 0;
    int m_childCount = 0;
    int m_subPrjDuration = 0;
    QString m_outline;
};
