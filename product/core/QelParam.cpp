/*
 * Keeps the context that one view hands to the next and resolves which node row stands for this
 * installation. Initialize turns the stored GUID into a node key and then reads the identifier
 * series of that node. SetFromTreeItem rebuilds the context from a clicked tree item, and
 * QelGetContext hands out a copy of it. The node tests read the maps that LoadCaches fills, so
 * they find no node until it has run. Database access goes through the owner core, or the
 * application's core when there is no owner.
 */
#include "product/core/QelParam.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelTreeItemIds.h"

#include <QUuid>
#include <algorithm>
#include <memory>

namespace {

// The tree-item kinds that SetFromTreeItem turns into a current record; other kinds in the chain
// are passed over.
constexpr int kKindProcessor = 1;
constexpr int kKindPlan = 2;
constexpr int kKindNode = 9;
constexpr int kKindChapter = 11;
constexpr int kKindChapterItem = 12;
constexpr int kKindNodeBranch = 14;
constexpr int kKindSolver = 17;
// A clicked item with one of these ids carries a year, or the text for a missing date, as its
// caption.
constexpr long kYearItems[] = {kItemPredavaciProtokoly, kItemPrijmy,   kItemVydeje, kItemPrevody,
                               kItemPrijmyQmt,          kItemVydejeQmt};
constexpr long kFlagItems[] = {kItemUcetniPolozky, kItemUcetniPolozkyQmt};
const QString kWithoutDate = QStringLiteral("Bez datumu");

CRsZyrSys* SystemValues(const CZyrParamGlobal& param)
{
    CZyrCore* core = param.GetOwnerCore() ? param.GetOwnerCore() : ZyrAppCore();
    return core ? core->GetSysRecordset() : nullptr;
}

} // namespace

void CQelParam::Reset()
{
    // Not every field returns to 0: MapObjKind goes back to -1 and the period bounds to the NULL
    // date.
    m_context = CContext();
}

QString CQelParam::GetOwnNodeGuid()
{
    CRsZyrSys* system = SystemValues(*this);
    if (!system)
        return QString();
    QString guid = system->GetValue(CRsZyrSys::kNodeGuid);
    // Blanks are stripped before the test for empty, so a value of blanks alone also gets a new
    // GUID.
    while (guid.startsWith(QLatin1Char(' ')))
        guid.remove(0, 1);
    if (guid.isEmpty()) {
        guid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        system->SetValue(CRsZyrSys::kNodeGuid, guid);
    }
    return guid;
}

long CQelParam::GetOwnNode()
{
    if (m_nOwnNode == 0)
        LoadOwnNode();
    return m_nOwnNode;
}

void CQelParam::LoadOwnNode()
{
    const QString guid = GetOwnNodeGuid();
    CZyrCore* core = GetOwnerCore() ? GetOwnerCore() : ZyrAppCore();
    // Cleared before the early return, so that a failed lookup leaves 0 rather than the key of an
    // earlier one, and GetOwnNode tries again.
    m_nOwnNode = 0;
    if (guid.isEmpty() || !core)
        return;
    CRsUzle nodes(core->GetDatabase());
    nodes.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(guid));
    if (nodes.Open() && !nodes.IsEOF())
        m_nOwnNode = nodes.m_nUzlu;
    nodes.Close();
}

bool CQelParam::Initialize()
{
    if (!CZyrParamGlobal::Initialize())
        return false;
    // The own node must be known first: LoadIdentifierSeries filters by it and returns at once
    // while it is 0.
    LoadOwnNode();
    LoadIdentifierSeries();
    return true;
}

void CQelParam::LoadIdentifierSeries()
{
    CZyrCore* core = GetOwnerCore() ? GetOwnerCore() : ZyrAppCore();
    if (!core || m_nOwnNode == 0)
        return;
    // The registers of processors and solvers lie above the core: their tables are reached through
    // the table registry.
    CZyrDatabase* database = core->GetDatabase();
    // The prefix serves three times: to find the table, to qualify the filter column and to begin
    // the map key.
    for (const QString& prefix : {QStringLiteral("Zpr"), QStringLiteral("Res")}) {
        const CZyrRecordsetClass* recordsetClass = database ? database->FindRecordsetClass(prefix) : nullptr;
        if (!recordsetClass)
            continue;
        std::unique_ptr<CZyrRecordset> rows = recordsetClass->CreateObject(database);
        rows->InitializeWithoutLookups();
        rows->DisableBaseFilter();
        rows->SetMultiFetch(10, QStringLiteral("IdeRadyLevy,IdeRadyMaxZnaku"));
        rows->SetFilter(prefix + QStringLiteral(".nUzlu = ") + QString::number(m_nOwnNode));
        if (!rows->Open())
            continue;
        for (; !rows->IsEOF(); rows->MoveNextRow()) {
            // Key 42 in the table "Zpr" fills the entry "Zpr42". The reference is used only within
            // this pass, because a later insertion into the hash may move its entries.
            CIdentifierSeries& series = IdentifierSeries(prefix + rows->GetFieldText(0, true, true));
            series.prefix = rows->GetFieldTextByName(QStringLiteral("IdeRadyLevy"), true, true);
            series.maxLength = rows->GetFieldTextByName(QStringLiteral("IdeRadyMaxZnaku"), true, true).toLong();
        }
        rows->Close();
    }
}

void CQelParam::Reinitialize()
{
    Clear();
    Initialize();
}

void CQelParam::SetFromTreeItem(const QList<CTreeItem>& chain)
{
    // Runs before the test for an empty chain, so an empty chain still clears the previous
    // context.
    Reset();
    if (chain.isEmpty())
        return;
    // The walk goes towards the root and later items overwrite earlier ones. A chapter item with
    // id 70 below a chapter with id 30 therefore leaves 30 as the current chapter.
    for (const CTreeItem& item : chain) {
        switch (item.kind) {
        case kKindProcessor:
            SetCurZpr(item.id);
            break;
        case kKindPlan:
            SetCurKp(item.id);
            break;
        case kKindNode:
        case kKindNodeBranch:
            SetCurNode(item.id);
            break;
        case kKindChapter:
        case kKindChapterItem:
            SetCurKpObj(item.id);
            break;
        case kKindSolver:
            SetCurRes(item.id);
            break;
        default:
            break;
        }
    }
    const CTreeItem& clicked = chain.first();
    // "2008" gives 2008 and the caption for a missing date gives -1; any other text that is not a
    // number gives 0, the same as no year set.
    if (std::find(std::begin(kYearItems), std::end(kYearItems), clicked.id) != std::end(kYearItems))
        SetYear(clicked.text == kWithoutDate ? -1 : clicked.text.toLong());
    if (std::find(std::begin(kFlagItems), std::end(kFlagItems), clicked.id) != std::end(kFlagItems))
        SetTreeItemFlag(true);
    SetMainTreeItem(clicked.id);
}

void CQelParam::LoadCaches()
{
    // The maps are emptied before anything can fail, so without a core or an open table the
    // lookups return their defaults instead of old values.
    m_mapNodeDesignation.clear();
    m_mapNodeName.clear();
    m_mapNodeGuid.clear();
    CZyrCore* core = GetOwnerCore() ? GetOwnerCore() : ZyrAppCore();
    if (!core)
        return;
    CRsUzle nodes(core->GetDatabase());
    nodes.SetMultiFetch(10, QStringLiteral("NazUzlu,KodUrceniTpkv,gUzlu"));
    if (!nodes.Open())
        return;
    for (nodes.MoveFirstRow(); !nodes.IsEOF(); nodes.MoveNextRow()) {
        const long node = nodes.GetFieldText(0, true, true).toLong();
        m_mapNodeName.insert(node, nodes.GetFieldTextByName(QStringLiteral("NazUzlu"), true, true));
        // Text that is not a number becomes designation 0, which IsGoverningNode accepts.
        m_mapNodeDesignation.insert(node,
                                    nodes.GetFieldTextByName(QStringLiteral("KodUrceniTpkv"), true, true).toInt());
        m_mapNodeGuid.insert(node, nodes.GetFieldTextByName(QStringLiteral("gUzlu"), true, true));
    }
    nodes.Close();
}

long CQelParam::FindNodeByName(const QString& name) const
{
    // Compares case-sensitively over the whole map. If several nodes share a name, which one is
    // returned is not defined, as a hash has no fixed order.
    for (auto it = m_mapNodeName.cbegin(); it != m_mapNodeName.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return 0;
}

int CQelParam::GetNodeDesignation(long nNode) const
{
    // Uses the own node as last loaded and does not look it up; while that is 0, the result is the
    // pseudo-null.
    const long node = nNode == 0 ? m_nOwnNode : nNode;
    return m_mapNodeDesignation.value(node, static_cast<int>(kPseudoNullLong));
}

bool CQelParam::IsTpkvNode(long node)
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelClientVersion* edition = app ? app->GetAppVersion() : nullptr;
    const long code = GetNodeDesignation(node);
    // Designations 0 and 1 count only in the TPKV edition; without an application or edition
    // object the answer is false.
    return edition && edition->IsTpkvEdition() && (code == 0 || code == 1);
}

bool CQelParam::IsQmtNode(long node)
{
    return IsQmtDesignation(GetNodeDesignation(node));
}

bool CQelParam::IsZukaNode(long node)
{
    return IsZukaDesignation(GetNodeDesignation(node));
}

bool CQelParam::IsGoverningNode(long node)
{
    const long code = GetNodeDesignation(node);
    // Designations 3 and 5 also belong to the QMT and ZUKA ranges, so a node can pass this test
    // together with one of those.
    return code == 0 || code == 3 || code == 5;
}

CQelParam* QelGetParam()
{
    CZyrCore* core = ZyrAppCore();
    // The cast yields null when the core's global object is of another class, so callers must test
    // the result.
    return core ? dynamic_cast<CQelParam*>(core->GetParamGlobal()) : nullptr;
}

CQelParam::CContext QelGetContext()
{
    const CQelParam* param = QelGetParam();
    // Returned by value, so a view keeps its fields when the next opener changes or resets the
    // global context.
    return param ? param->GetContext() : CQelParam::CContext();
}
