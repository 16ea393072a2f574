/*
 * Works out how much impact one consequence of a node brings on through the causes that share its
 * name. DoPrepare reads the tree from the database, going from a consequence to causes, their
 * threats and the threats' consequences; Exec then computes over the finished tree from the bottom
 * up without a query. A threat's consequence either stays a leaf with its own impact or becomes a
 * child that is expanded like the root. m_path holds the current branch during the build and turns
 * a cycle into an error, so the recursion ends.
 */
#include "risk/consequences/TrCalcDuslNasl.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/NumberText.h"
#include "risk/codelists/RiskNumbers.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozeni.h"

#include <vector>

namespace {

constexpr long kRowset = 50;
// Sums start from this text, so a consequence without causes gets the value 0.000 and not an empty
// text.
const QString kZero = QStringLiteral("0.000");

QString NodeTerm(long node)
{
    return SqlKeyTerm(QStringLiteral("Priciny.nUzlu"), QLatin1StringView(" = "), node);
}

QString CauseNameTerm(const QString& name)
{
    return QStringLiteral("NazPriciny = ") + SqlTextLiteral(name);
}

// Marks the lookup used with none of its own lookups.
void Join(CZyrRecordset* lookup)
{
    // The callers initialize the owning recordset first and call RemoveUnusedLookups after the
    // last join, so that the marked lookups are kept.
    lookup->SetUsed();
    lookup->Initialize();
}

} // namespace

struct CTrCalcDuslNasl::SThreatConsequence
{
    long key = 0;
    QString name;
    QString averageImpact;
    QString impact;
    QString computedImpact;
    QString multiplier;
    QString divisor;
};

struct CTrCalcDuslNasl::SThreatNode
{
    long key = 0;
    QString name;
    QString multiplier;
    QString divisor;
    QString directSum;
    QString childSum;
    std::vector<SThreatConsequence> leaves;
    // The element type is completed only further down; std::vector allows that as long as the type
    // is complete before the vector's members are used, so the order of these structs matters.
    std::vector<SConsequenceNode> children;
};

struct CTrCalcDuslNasl::SCauseLink
{
    long causeKey = 0;
    QString causeName;
    QString probability;
    QString value;
    std::unique_ptr<SThreatNode> threat;
};

struct CTrCalcDuslNasl::SConsequenceNode
{
    long key = 0;
    QString name;
    QString value;
    std::vector<SCauseLink> causes;
};

namespace {

using SConsequenceNode = CTrCalcDuslNasl::SConsequenceNode;
using SCauseLink = CTrCalcDuslNasl::SCauseLink;
using SThreatNode = CTrCalcDuslNasl::SThreatNode;
using SThreatConsequence = CTrCalcDuslNasl::SThreatConsequence;

// Declared ahead because it and ThreatImpact call each other down the tree.
QString ConsequenceValue(SConsequenceNode& node);

void ThreatImpact(SThreatNode& threat)
{
    threat.directSum = kZero;
    for (SThreatConsequence& leaf : threat.leaves) {
        // An average impact, where there is one, replaces the row's own impact before the
        // coefficients are applied.
        const QString impact = leaf.averageImpact.isEmpty() ? leaf.impact : leaf.averageImpact;
        leaf.computedImpact = ApplyImpactCoefficients(impact, {.threatMultiplier = threat.multiplier,
                                                               .rowMultiplier = leaf.multiplier,
                                                               .threatDivisor = threat.divisor,
                                                               .rowDivisor = leaf.divisor});
        threat.directSum = AddNumberText(leaf.computedImpact, threat.directSum, kImpactScale);
    }
    threat.childSum = kZero;
    for (SConsequenceNode& child : threat.children)
        threat.childSum = AddNumberText(ConsequenceValue(child), threat.childSum, kImpactScale);
}

// Adds probability times threat impact over the causes. With a cause of 0.5 whose threat has a
// direct sum of 10.000 and a child sum of 4.000, and a second of 0.1 with 20.000 in all, the links
// give 7.000 and 2.000 and the node 9.000.
QString ConsequenceValue(SConsequenceNode& node)
{
    node.value = kZero;
    for (SCauseLink& link : node.causes) {
        ThreatImpact(*link.threat);
        link.value = MultiplyNumberText(
            link.probability, AddNumberText(link.threat->childSum, link.threat->directSum, kImpactScale), kImpactScale);
        node.value = AddNumberText(link.value, node.value, kImpactScale);
    }
    return node.value;
}

} // namespace

CTrCalcDuslNasl::CTrCalcDuslNasl(long nUzlu, long nDusledku, const QString& nazDusledku, CZyrDatabase* pDatabase)
    : CZyrTransaction(pDatabase, true), m_nUzlu(nUzlu), m_pRoot(std::make_unique<SConsequenceNode>())
{
    m_pRoot->key = nDusledku;
    m_pRoot->name = nazDusledku;
}

// Defined where SConsequenceNode is complete, which the unique_ptr needs to delete the tree; the
// header only declares the type.
CTrCalcDuslNasl::~CTrCalcDuslNasl() = default;

bool CTrCalcDuslNasl::DoPrepare()
{
    m_path.clear();
    Expand(*m_pRoot);
    return true;
}

bool CTrCalcDuslNasl::Exec()
{
    ConsequenceValue(*m_pRoot);
    return true;
}

QString CTrCalcDuslNasl::GetResult() const
{
    return m_pRoot->value;
}

void CTrCalcDuslNasl::Expand(SConsequenceNode& node)
{
    // Only the path from the root is a cycle: a consequence met again in another branch is
    // followed and counted there too.
    if (const auto met = m_path.constFind(node.key); met != m_path.constEnd())
        ZyrThrowDbError(QStringLiteral("Zjištěna cyklická souvislost příčin a následků pro důsledek:\n'") + *met +
                        QStringLiteral("' !"));
    // Kept until the whole subtree is done: A to B to A finds A here and throws, while D reached
    // through both B and C is expanded twice, since the first branch has removed it by then.
    m_path.insert(node.key, node.name);

    CRsOhrozPric causes(GetDatabase());
    causes.Initialize();
    Join(causes.m_pPriciny);
    Join(causes.m_pOhrozeni);
    Join(causes.m_pOhrozeni->m_pKoefDopadNas);
    Join(causes.m_pOhrozeni->m_pKoefDopadDel);
    causes.RemoveUnusedLookups();
    causes.SetMultiFetch(kRowset, QStringLiteral("NazPriciny,Priciny.nPriciny,PravdPriciny,Ohrozeni.nOhrozeni,"
                                                 "NazOhrozeni,KoefDopadNas.KoefDopad,KoefDopadDel.KoefDopad"));
    causes.AddFilter(NodeTerm(m_nUzlu));
    causes.AddFilter(CauseNameTerm(node.name));
    causes.OpenOrThrow();
    for (; !causes.IsEOF(); causes.MoveNextRow()) {
        SCauseLink link;
        // The listed columns are read from index 1 in the order given to SetMultiFetch, so a
        // change of that list moves these numbers too.
        link.causeName = causes.GetFieldText(1, true, true);
        link.causeKey = CZyrRecordset::TextToLong(causes.GetFieldText(2, true, true));
        link.probability = causes.GetFieldText(3, true, true);
        link.threat = std::make_unique<SThreatNode>();
        link.threat->key = CZyrRecordset::TextToLong(causes.GetFieldText(4, true, true));
        link.threat->name = causes.GetFieldText(5, true, true);
        link.threat->multiplier = causes.GetFieldText(6, true, true);
        link.threat->divisor = causes.GetFieldText(7, true, true);
        LoadThreatConsequences(*link.threat);
        node.causes.push_back(std::move(link));
    }
    causes.Close();

    // Recursing only after Close keeps the number of open recordsets independent of the tree's
    // depth.
    for (SCauseLink& link : node.causes) {
        for (SConsequenceNode& child : link.threat->children)
            Expand(child);
    }
    m_path.remove(node.key);
}

void CTrCalcDuslNasl::LoadThreatConsequences(SThreatNode& threat)
{
    CRsOhrozDusl rows(GetDatabase());
    rows.Initialize();
    Join(rows.m_pDusledky);
    Join(rows.m_pKoefDopadNas);
    Join(rows.m_pKoefDopadDel);
    rows.RemoveUnusedLookups();
    rows.SetMultiFetch(kRowset, QStringLiteral("Dusledky.nDusledku,NazDusledku,DopadPrum,Dopad,DopadVyp,"
                                               "KoefDopadNas.KoefDopad,KoefDopadDel.KoefDopad"));
    rows.SetFilter(SqlKeyTerm(QStringLiteral("OhrozDusl.nOhrozeni"), QLatin1StringView(" = "), threat.key));
    rows.OpenOrThrow();
    for (; !rows.IsEOF(); rows.MoveNextRow()) {
        const long key = CZyrRecordset::TextToLong(rows.GetFieldText(1, true, true));
        const QString name = rows.GetFieldText(2, true, true);
        const QString average = rows.GetFieldText(3, true, true);
        // The average is tested first, which spares the query for the name and keeps an averaged
        // consequence a leaf even when a cause has that name.
        if (average.isEmpty() && IsCauseName(name)) {
            SConsequenceNode& child = threat.children.emplace_back();
            child.key = key;
            child.name = name;
            continue;
        }
        SThreatConsequence& leaf = threat.leaves.emplace_back();
        leaf.key = key;
        leaf.name = name;
        leaf.averageImpact = average;
        leaf.impact = rows.GetFieldText(4, true, true);
        leaf.multiplier = rows.GetFieldText(6, true, true);
        leaf.divisor = rows.GetFieldText(7, true, true);
    }
    rows.Close();
}

// Searches the same node by the same name term as Expand, so a consequence is followed only under
// a name Expand can look for.
bool CTrCalcDuslNasl::IsCauseName(const QString& name)
{
    CRsPriciny causes(GetDatabase());
    causes.Initialize();
    causes.RemoveUnusedLookups();
    causes.AddFilter(NodeTerm(m_nUzlu));
    causes.AddFilter(CauseNameTerm(name));
    causes.OpenOrThrow();
    const bool found = !causes.IsEOF();
    causes.Close();
    return found;
}
