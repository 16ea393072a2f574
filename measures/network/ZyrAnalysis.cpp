/*
 * Builds the tree of one main project and hands edges, resources and needs on to the time object,
 * which checks and computes the network. The order of building is fixed by the lookups: main
 * project, then sub-projects after their parents, edges after their project, needs after their
 * edge. Projects and their structure entries are owned by two vectors in the order of adding, and
 * everything else refers to them by plain pointers. Bad input is reported by
 * CZyrAnalysisException, while using the network of a model without one is a logic_error.
 */
#include "measures/network/ZyrAnalysis.h"

#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisPrjStru.h"
#include "measures/network/ZyrAnalysisResource.h"
#include "measures/network/ZyrAnalysisTime.h"

#include <algorithm>
#include <stdexcept>

namespace {

const QString kOutlineSeparator = QStringLiteral(".");

} // namespace

CZyrAnalysis::CZyrAnalysis() = default;

// Defined here because the header only declares the owned types, and unique_ptr needs them
// complete to delete them.
CZyrAnalysis::~CZyrAnalysis() = default;

CZyrAnalysisTime* CZyrAnalysis::GetTime()
{
    return nullptr;
}

// Lets the methods below use the network without testing for null themselves. It goes through the
// virtual GetTime, so in the critical-path model the first use also creates the network.
CZyrAnalysisTime& CZyrAnalysis::Time()
{
    CZyrAnalysisTime* time = GetTime();
    if (!time)
        throw std::logic_error("CZyrAnalysis: this model holds no network");
    return *time;
}

CZyrAnalysisPrj* CZyrAnalysis::AddMainPrj(int key, int startNodeKey, int endNodeKey, double intensity, int measureGroup)
{
    // Key 0 means that no main project has been set, so a real one needs another key.
    if (m_mainKey != 0)
        throw CZyrAnalysisException(CZyrAnalysisException::kMainPrjSet,
                                    QStringLiteral("Jako hlavní projekt je již nastaven projekt %1.").arg(m_mainKey));
    m_mainKey = key;
    if (m_prjIndex.Find(key))
        throw CZyrAnalysisException(CZyrAnalysisException::kMainPrjInserted,
                                    QStringLiteral("Hlavní projekt %1 je již vložen.").arg(key));
    CZyrAnalysisPrj* prj = InsertPrj(key, startNodeKey, endNodeKey, intensity, measureGroup);
    // The main project is the root: its entry has no parent, and levels, outlines and factors of
    // the sub-projects are counted from it.
    InsertStru(prj, nullptr);
    return prj;
}

// Places the child under its parent and derives level, ordinal, outline and factor from the
// parent's entry, which is why parents have to be added first. A key may occur only once in the
// whole tree, not just once under a parent.
CZyrAnalysisPrj* CZyrAnalysis::AddSubPrj(int parentKey, int childKey, int startNodeKey, int endNodeKey,
                                         double intensity, int measureGroup)
{
    CZyrAnalysisPrj* parent = FindPrj(parentKey);
    if (!parent)
        throw CZyrAnalysisException(
            CZyrAnalysisException::kParentMissing,
            QStringLiteral("Nebyl nalezen vyšší projekt (složka) č.%1 k projektu %2.").arg(parentKey).arg(childKey));
    if (m_prjIndex.Find(childKey))
        throw CZyrAnalysisException(CZyrAnalysisException::kSubPrjTwice,
                                    QStringLiteral("Podprojekt (složka) č.%1 je již vložen.").arg(childKey));
    // A measure group of 0 or less means none of its own, and the child takes its parent's.
    CZyrAnalysisPrj* child = InsertPrj(childKey, startNodeKey, endNodeKey, intensity,
                                       measureGroup > 0 ? measureGroup : parent->GetMeasureGroup());
    CZyrAnalysisPrjStru* parentStru = parent->GetStru();
    if (!parentStru)
        throw CZyrAnalysisException(
            CZyrAnalysisException::kNoStructure,
            QStringLiteral("Pro projekt (složka) č.%1 nebyla nalezena struktura.").arg(parentKey));
    CZyrAnalysisPrjStru* stru = InsertStru(child, parent);

    stru->m_level = parentStru->m_level + 1;
    if (stru->m_level > kMaxLevel)
        throw CZyrAnalysisException(CZyrAnalysisException::kTooManyLevels,
                                    QStringLiteral("Byl překročen maximální počet úrovní (%1).").arg(kMaxLevel));
    m_deepestLevel = std::max(m_deepestLevel, stru->m_level);

    // Ordinals start at 1. The parent's count is raised only after the limit check has passed.
    stru->m_ordinal = parentStru->m_childCount + 1;
    if (stru->m_ordinal > kMaxChildren)
        throw CZyrAnalysisException(
            CZyrAnalysisException::kTooManyChildren,
            QStringLiteral("Byl překročen maximální počet prvků v úrovni (%1).").arg(kMaxChildren));
    parentStru->m_childCount = stru->m_ordinal;

    // The width follows the limit: 99999 has 5 digits, so the third child of a parent with outline
    // 00002 gets 00002.00003. The padding makes outlines sort as text in the order of the
    // siblings, 00002 before 00010.
    static const int digits = int(QString::number(kMaxChildren).size());
    stru->m_outline = parentStru->m_outline;
    if (!stru->m_outline.isEmpty())
        stru->m_outline += kOutlineSeparator;
    stru->m_outline += QStringLiteral("%1").arg(stru->m_ordinal, digits, 10, QLatin1Char('0'));
    // Intensities multiply down the tree: under a parent with factor 2, an intensity of 1.5 gives
    // 3. Edges scale their durations by this factor.
    stru->m_factor = parentStru->m_factor * intensity;
    return child;
}

// Does not look for duplicates; both callers do so first. Each project is allocated by itself, so
// its address holds while the vector grows and the index may keep the plain pointer.
CZyrAnalysisPrj* CZyrAnalysis::InsertPrj(int key, int startNodeKey, int endNodeKey, double intensity, int measureGroup)
{
    m_prjs.push_back(std::make_unique<CZyrAnalysisPrj>(key, startNodeKey, endNodeKey, intensity, measureGroup));
    CZyrAnalysisPrj* prj = m_prjs.back().get();
    // The position in the vector, which stays true because projects are only appended or cleared
    // all together.
    prj->m_index = quint32(m_prjs.size() - 1);
    m_prjIndex.Insert(key, prj);
    return prj;
}

CZyrAnalysisPrjStru* CZyrAnalysis::InsertStru(CZyrAnalysisPrj* prj, CZyrAnalysisPrj* parent)
{
    m_stru.push_back(std::make_unique<CZyrAnalysisPrjStru>(prj, parent));
    CZyrAnalysisPrjStru* stru = m_stru.back().get();
    prj->m_stru = stru;
    return stru;
}

CZyrAnalysisEdge* CZyrAnalysis::AddEdge(int edgeKey, int fromNodeKey, int toNodeKey, int prjKey)
{
    CZyrAnalysisPrj* prj = FindPrj(prjKey);
    if (!prj)
        throw CZyrAnalysisException(
            CZyrAnalysisException::kEdgePrjMissing,
            QStringLiteral("Nebyl nalezen projekt %1 při vkládání hrany %2.").arg(prjKey).arg(edgeKey));
    return Time().AddEdge(edgeKey, fromNodeKey, toNodeKey, prj);
}

CZyrAnalysisResource* CZyrAnalysis::AddResource(int resourceKey)
{
    return Time().AddResource(resourceKey);
}

// The kind of need follows from two numbers: a non-zero oneShot with sign 1 is a creation, with
// sign -1 or 0 a consumption, and oneShot 0 is a held need whatever the sign. The edge is looked
// up first, so an unknown edge adds no resource.
CZyrAnalysisEdgeNeed* CZyrAnalysis::AddEdgeNeed(int edgeKey, int resourceKey, int oneShot, int sign)
{
    CZyrAnalysisEdge* edge = Time().FindEdge(edgeKey);
    if (!edge)
        throw CZyrAnalysisException(CZyrAnalysisException::kEdgeMissing,
                                    QStringLiteral("Hrana %1 nebyla nalezena.").arg(edgeKey));
    CZyrAnalysisResource* resource = AddResource(resourceKey);
    if (oneShot != 0 && sign > 0)
        return Time().AddNeed<CZyrAENCrea>(edge, resource);
    if (oneShot != 0)
        return Time().AddNeed<CZyrAENCons>(edge, resource);
    return Time().AddNeed<CZyrAENNeed>(edge, resource);
}

void CZyrAnalysis::Clear()
{
    // The network goes first, since its edges point to projects, then the entries and the index
    // that point to them, and the projects last. With the main key back at 0 the model can be
    // built anew.
    m_time.reset();
    m_stru.clear();
    m_prjIndex = {};
    m_prjs.clear();
    m_mainKey = 0;
    m_deepestLevel = 0;
}

void CZyrAnalysis::Check()
{
    Time().Check();
}

void CZyrAnalysis::Compute()
{
    Time().Compute();
}

// Scans in the order of adding and gives -1 when the level is empty. With FindNextStruAtLevel it
// walks one level: start here and go on until -1.
int CZyrAnalysis::FindFirstStruAtLevel(int level) const
{
    for (size_t i = 0; i < m_stru.size(); ++i) {
        if (m_stru[i]->GetLevel() == level)
            return int(i);
    }
    return -1;
}

// The index must be a valid position, as it is used unchecked to read the level; do not pass on
// the -1 that ends a walk.
int CZyrAnalysis::FindNextStruAtLevel(int index) const
{
    const int level = m_stru[size_t(index)]->GetLevel();
    for (size_t i = size_t(index) + 1; i < m_stru.size(); ++i) {
        if (m_stru[i]->GetLevel() == level)
            return int(i);
    }
    return -1;
}

// The main project is not found this way, because its entry has no parent to compare.
CZyrAnalysisPrjStru* CZyrAnalysis::FindStru(int prjKey, int parentKey) const
{
    for (const auto& stru : m_stru) {
        if (stru->GetPrj()->GetKey() == prjKey && stru->GetParent() && stru->GetParent()->GetKey() == parentKey)
            return stru.get();
    }
    return nullptr;
}

// Made on first use, and again on the first use after Clear has dropped it.
CZyrAnalysisTime* CZyrAnalysisCpm::GetTime()
{
    if (!m_time)
        m_time = std::make_unique<CZyrATCpm>(this);
    return m_time.get();
}
