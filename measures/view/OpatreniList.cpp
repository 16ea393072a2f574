/*
 * Shapes the measures query, declares its columns and carries out opening, storing and copying of
 * a measure. The base AcceptRecord builds the joins and filters that all four lists share; each
 * kind list calls it first, then joins the rows that point to the measure and keeps only measures
 * that have one. DefineColumns repeats the context tests of AcceptRecord, since its prefixed
 * columns exist only when the matching join was made. The query reads the list's context, while
 * opening and storing write to the shared parameters, from which a later paste takes its source.
 */
#include "measures/view/OpatreniList.h"

#include "codelists/RsAnPrjSkup.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnVystPrj.h"
#include "measures/structure/TrCopyPrj.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/ProjectProcessor.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/threats/JoinLookups.h"
#include "risk/view/threats/OhrozeniJoins.h"

#include <typeinfo>

namespace {

using D = CZyrColumnDecl;

constexpr D kProcessorColumns[] = {
    {.column = "Org.NazOrg", .captionId = kCapNazOrgZpr},
    {.column = "Zpr.NazZpr", .captionId = kCapNazZpr},
};
// The prefixes are the source names given to the joined recordsets, so these columns can be
// declared only where AcceptRecord has joined a threat under the alias Ohrozeni.
constexpr D kThreatColumns[] = {
    {.column = "RizMista.NazRizMista", .captionId = kCapNazRizMista, .width = 200},
    {.column = "Ohrozeni.IdeOhrozeni", .captionId = kCapIdeOhrozeni, .width = 80},
    {.column = "Ohrozeni.NazOhrozeni", .captionId = kCapNazOhrozeni, .width = 200},
};
constexpr D kCauseColumn = {.column = "Priciny.NazPriciny", .captionId = kCapNazPriciny, .width = 200};
constexpr D kConsequenceColumn = {.column = "Dusledky.NazDusledku", .captionId = kCapNazDusledku, .width = 200};
constexpr D kMeasureColumns[] = {
    {.column = "IdeAnPrj", .captionId = kCapIdeOpatreni},
    {.column = "NazAnPrj", .captionId = kCapNazResOpatreni, .width = 350},
    {.column = "PoznAnPrj", .captionId = kCapPoznAnPrjHlv, .width = 150},
    {.column = "NazAnPrjSkup", .captionId = kCapNazAnPrjSkup, .width = 200},
    {.column = "varTrvKonZacPrv", .captionId = kCapTrvani, .computed = true},
    {.column = "JeKatList", .captionId = kCapJeKatList, .align = kColumnCentre, .width = 60},
    {.column = "JeKartaOpatr", .captionId = kCapJeKartaOpatr, .align = kColumnCentre, .width = 70},
    {.column = "JeKartaNsrk", .captionId = kCapJeKartaNsrk, .align = kColumnCentre, .width = 80},
    {.column = "IdeNcrs", .captionId = kCapIdeNcrs, .align = kColumnCentre, .width = 60},
};
constexpr D kResponsibilityColumns[] = {
    {.column = "OrgOdp.NazOrg", .captionId = kCapNazOrg},
    {.column = "OrgStrukt.NazOrgStrukt", .captionId = kCapNazOrgStrukt},
    {.column = "Funkce.NazFunkce", .captionId = kCapNazFunkce},
    {.column = "varOsobyFullPrijmeni", .captionId = kCapOsobyFullPrijmeni, .width = 150, .computed = true},
    {.column = "Osoby.IdeOsoby", .captionId = kCapIdeOsoby, .width = 80},
    {.column = "Narizuje", .captionId = kCapNarizuje},
    {.column = "Provadi", .captionId = kCapProvadi},
    {.column = "Spolupr", .captionId = kCapSpolupr},
    {.column = "Dokum", .captionId = kCapDokum},
    {.column = "AnPrj.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnPrj.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};
constexpr D kPersonNameColumns[] = {
    {.column = "Osoby.Prijmeni", .captionId = kCapPrijmeni},
    {.column = "Osoby.Jmeno", .captionId = kCapJmeno},
};
constexpr D kCatalogueColumns[] = {
    {.column = "nDocAnPrjPop", .captionId = kCapPopis, .width = 450, .content = EZyrColumnContent::DocumentText},
    {.column = "varPostupy", .captionId = kCapPostupy, .width = 300, .computed = true},
};
// What the kind lists show of the threat that the pointing row belongs to.
constexpr D kKindThreatColumns[] = {
    {.column = "NazOhrozeni", .captionId = kCapNazOhrozeni, .width = 200},
    {.column = "IdeOhrozeni", .captionId = kCapIdeOhrozeni, .width = 80},
    {.column = "TypyOhrozeni.NazTypu", .captionId = kCapTypOhrozeni},
};

// The detail of class T already joined, else one attached on nAnPrj under the relation and alias.
template <typename T> T& JoinedDetail(CZyrRecordset& measures, const QString& relation, const QString& alias)
{
    // The match is by exact class, so a class derived from T does not count, and a detail found
    // this way keeps the relation and alias it was first attached with; the arguments then have no
    // effect. The recordset owns the detail, and the reference lasts no longer than that.
    for (const auto& detail : measures.GetDetails()) {
        const CZyrRecordset& joined = *detail;
        if (typeid(joined) == typeid(T))
            return static_cast<T&>(*detail);
    }
    T* detail = measures.AddDetail(QStringLiteral("nAnPrj"), relation, std::make_unique<T>(measures.GetDatabase()));
    detail->Initialize();
    detail->SetSourceName(alias);
    return *detail;
}

// The rows of threats' causes or consequences that name the measure, with the cause or consequence
// they stand for and their threat, which is answered.
template <typename Pointing, typename Named>
CRsOhrozeni* JoinThreatRows(CZyrRecordset& measures, const QString& relation, const QString& alias,
                            CZyrLookup<Named> Pointing::*named)
{
    // The member pointer picks the lookup for the cause or the consequence, which lets both kinds
    // share this code. The threat that is returned is a lookup of the pointing row and may be
    // null, so callers test it before they join further.
    auto& rows = JoinedDetail<Pointing>(measures, relation, alias);
    JoinLookups({rows.*named, rows.m_pOhrozeni});
    return rows.m_pOhrozeni;
}

QString RiskPlaceCondition(long place)
{
    // Place 7 gives "Ohrozeni.nRizMista = 7". The text is fixed to the alias Ohrozeni, so a threat
    // joined under another name would not be reached.
    return QStringLiteral("Ohrozeni.nRizMista = ") + QString::number(place);
}

// The kind condition filters the rows; when only the column names are read, it holds the base
// filter, so that the catalogue's own conditions cannot drop it.
void AddKindCondition(CZyrRecordset& measures, bool catalogue, const QString& condition)
{
    if (catalogue)
        measures.AddBaseFilter(condition);
    else
        measures.AddFilter(condition);
}

} // namespace

COpatreniList::COpatreniList()
{
    SetNewTemplateId(kTplOpaKpTreeZpr);
    SetDetailTemplateId(kTplOpaKpTreeZpr);
    SetSearchTemplateId(kQryKpOpa);
    SetReportTemplateId(kRptOpaReport);
    SetMemoryBar(true);
    const long processor = GetContext().CurZpr;
    // A missing processor is passed as -1, so neither 0 nor an unset key reaches the right.
    SetRight(CZyrUser::kProcessor, ZyrIsSetKey(processor) && processor > 0 ? processor : -1);
}

bool COpatreniList::AcceptRecord(CRsOpa& measures)
{
    const CQelParam::CContext& context = GetContext();
    measures.Initialize();
    // The responsible side is joined step by step, from function to unit to organisation, because
    // each lookup belongs to the one before it. Any link may be null, and the chain then ends
    // there.
    JoinLookups({measures.m_pOsoby, measures.m_pFunkce});
    if (measures.m_pFunkce) {
        JoinLookups({measures.m_pFunkce->m_pOrgStrukt});
        if (CRsOrgStrukt* unit = measures.m_pFunkce->m_pOrgStrukt) {
            // Organisations come into the query twice, here through the unit and below through the
            // processor. The name OrgOdp keeps them apart: OrgOdp.NazOrg is the responsible
            // organisation and Org.NazOrg the processor's.
            JoinLookups({unit->m_pOrg});
            if (unit->m_pOrg)
                unit->m_pOrg->SetSourceName(QStringLiteral("OrgOdp"));
        }
    }
    for (CZyrRecordset* used : std::initializer_list<CZyrRecordset*>{measures.m_pTypy, measures.m_pAnPrjSkup}) {
        if (used)
            used->SetUsed();
    }
    JoinLookups({measures.m_pZpr});
    if (measures.m_pZpr)
        JoinLookups({measures.m_pZpr->m_pOrg});
    const QString source = measures.GetSourceName();
    // The processor's measures of every node: its condition takes the place of the node scope.
    if (context.CurZpr > 0)
        SetProcessorFilter(measures, source + QStringLiteral(".nZpr"), context.CurZpr);
    AddKeyFilter(measures, source + QStringLiteral(".nAnPrjSkup"), context.CurOpaSkup);
    if (ZyrIsSetKey(context.CurRizMista) && context.CurRizMista > 0) {
        // The threats point directly at the measure here, so they are attached as a detail. In the
        // two branches below the threat is reached one step further, through the row of its cause
        // or consequence.
        auto& threats =
            JoinedDetail<CRsOhrozeni>(measures, QStringLiteral("AnPrjOhrozeni_nAnPrj_Mf"), QStringLiteral("Ohrozeni"));
        JoinLookups({threats.m_pRizMista});
        measures.AddFilter(RiskPlaceCondition(context.CurRizMista));
    }
    if (ZyrIsSetKey(context.CurRizMistaPrev) && context.CurRizMistaPrev > 0) {
        if (CRsOhrozeni* threat = JoinThreatRows(measures, QStringLiteral("AnPrjOhrozPric_nAnPrj_Mf"),
                                                 QStringLiteral("OhrozPric"), &CRsOhrozPric::m_pPriciny))
            JoinLookups({threat->m_pRizMista});
        measures.AddFilter(RiskPlaceCondition(context.CurRizMistaPrev));
    }
    if (ZyrIsSetKey(context.CurRizMistaLikv) && context.CurRizMistaLikv > 0) {
        if (CRsOhrozeni* threat = JoinThreatRows(measures, QStringLiteral("AnPrjOhrozDusl_nAnPrj_Mf"),
                                                 QStringLiteral("OhrozDusl"), &CRsOhrozDusl::m_pDusledky))
            JoinLookups({threat->m_pRizMista});
        measures.AddFilter(RiskPlaceCondition(context.CurRizMistaLikv));
    }
    // The plan row of the measure as its own main project gives its start, finish and duration.
    if (!measures.FindDetail(QStringLiteral("VystPrj_nAnPrj_Mf"))) {
        // Attached only when absent, so a recordset that already carries the plan does not get it
        // twice.
        auto* plan = measures.AddDetail(QStringLiteral("nAnPrj"), QStringLiteral("VystPrj_nAnPrj_Mf"),
                                        std::make_unique<CRsAnVystPrj>(measures.GetDatabase()));
        plan->InitializeWithoutLookups();
        const QString planSource = plan->GetSourceName();
        // Without this filter a measure planned under several main projects would match several
        // plan rows. Of the rows with nAnPrj 40 and nAnPrjHlv 40 or 15, only the first passes; a
        // row with no main project passes as well.
        plan->SetBaseFilter(QStringLiteral("(") + planSource + QStringLiteral(".nAnPrj = ") + planSource +
                            QStringLiteral(".nAnPrjHlv OR ") + planSource + QStringLiteral(".nAnPrjHlv IS NULL)"));
    }
    measures.SetMainProjectRecordset(&measures);
    measures.SetSort(QStringLiteral("NazAnPrj"));
    // The texts are prepared under the same flag that makes DefineColumns add the catalogue
    // columns, one of which shows document text.
    if (GetExtraColumnsFlag())
        measures.CreateTextDetails();
    return true;
}

void COpatreniList::DefineColumns()
{
    CEntityList::DefineColumns();
    const CQelParam::CContext& context = GetContext();
    const auto given = [](long key) { return ZyrIsSetKey(key) && key > 0; };
    // Beside a group's measures and without one processor the processors tell the rows apart.
    if (IsAllNodes() || given(context.CurOpaSkup) || !given(context.CurZpr))
        AddColumns(kProcessorColumns);
    // Each of these blocks answers to a risk-place branch of AcceptRecord and must keep its
    // condition: a column added without its join would name a source that the query lacks.
    if (given(context.CurRizMista))
        AddColumns(kThreatColumns);
    if (given(context.CurRizMistaPrev)) {
        AddColumns(kThreatColumns);
        AddColumns({&kCauseColumn, 1});
    }
    if (given(context.CurRizMistaLikv)) {
        AddColumns(kThreatColumns);
        AddColumns({&kConsequenceColumn, 1});
    }
    AddColumns(kMeasureColumns);
    // The kind lists place their columns here, after the risk-place ones, which is why they can
    // tell what has already been declared. In the plain list the call adds nothing.
    AddKindColumns();
    AddColumns(kResponsibilityColumns);
    const bool catalogue = GetExtraColumnsFlag();
    // Surname and first name are read in both cases; only the catalogue gives them columns of
    // their own.
    for (const D& column : kPersonNameColumns) {
        if (catalogue)
            AddColumns({&column, 1});
        else
            AddKeyColumn(QString::fromLatin1(column.column));
    }
    if (catalogue)
        AddColumns(kCatalogueColumns);
    AddKeyColumn(QStringLiteral("CasZacPrv"));
    AddKeyColumn(QStringLiteral("CasKonPrv"));
    // The duration is worked out in the query and read under its own name: a start of 100 and a
    // finish of 130 give 30.
    AddKeyExpression(QStringLiteral("CasKonPrv - CasZacPrv"), QStringLiteral("TrvKonZacPrv"));
    AddKeyColumn(QStringLiteral("Osoby.TitulPred"));
    AddKeyColumn(QStringLiteral("Osoby.TitulZa"));
}

void COpatreniList::AddColumnsOnce(std::span<const CZyrColumnDecl> columns)
{
    // Columns go in one at a time so that a single known name does not hold back the rest. With a
    // preventive risk place in the context, for example, Priciny.NazPriciny is already declared
    // when the list of causes asks for it, and is passed over.
    for (const D& column : columns) {
        if (!FindDeclaration(QString::fromLatin1(column.column)))
            AddColumns({&column, 1});
    }
}

void COpatreniList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    if (CQelParam* param = QelGetParam()) {
        // A recordset in the creation parameters marks a new record, which must not start from the
        // current row, so its measure key is 0. The processor is still filled in, from the list or
        // else from the current row, and the last call clears the remaining key left by earlier
        // work.
        const bool newRecord = pParam && pParam->m_pRecordset;
        param->SetCurAnPrj(newRecord ? 0 : GetCurrentKey());
        param->SetCurZpr(MeasureProcessor());
        param->SetCurRes(0);
    }
    CEntityList::OpenDocument(nTemplateId, pParam);
}

long COpatreniList::MeasureProcessor()
{
    // A list bound to processor 5 answers 5 without a query; only an unbound list costs a read of
    // the current measure.
    if (const long processor = GetContext().CurZpr; ZyrIsSetKey(processor) && processor > 0)
        return processor;
    return QelReadProjectProcessor(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr, GetCurrentKey());
}

void COpatreniList::StoreRecord()
{
    // A list row is always a whole measure, of the list's node.
    if (CQelParam* param = QelGetParam(); param && ZyrIsSetKey(GetCurrentKey()) && GetCurrentKey() > 0) {
        // The three values describe one stored item and are written together, so that no node or
        // other key of an earlier one is left beside the new measure.
        param->SetMemoryOpatreni(GetCurrentKey());
        param->SetMemoryAnPrjNode(GetCurNode());
        param->SetMemoryAnHrany(0);
    }
}

bool COpatreniList::CanAddFromStored()
{
    const CQelParam* param = QelGetParam();
    // Beyond the base class's own conditions, a measure must be in memory; its key is 0 or less
    // when there is none.
    return CEntityList::CanAddFromStored() && param && param->GetMemoryOpatreni() > 0;
}

void COpatreniList::AddFromStored()
{
    const CQelParam* param = QelGetParam();
    // Tested again because this method reads the memory itself and does not rely on
    // CanAddFromStored having been asked first.
    if (!param || param->GetMemoryOpatreni() <= 0)
        return;
    CTrCopyPrj copy(param->GetMemoryOpatreni(), 0, this, GetContext().CurZpr);
    // A copy that fails or is given up leaves the list as it was, with no message and no reload
    // from here.
    if (!copy.Execute())
        return;
    // The copy is written on the command's connection: wait until this one sees it.
    if (const long key = copy.GetNewMainKey(); key > 0) {
        // This recordset serves only for the waiting and its rows are not used. The wait has to
        // come before the reload below, which could otherwise run too early to show the new
        // measure.
        CRsAnPrj copied(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr, false);
        copied.InitializeWithoutLookups();
        copied.OpenWaitForRows(key);
    }
    ZyrShowMessage(EZyrMessage::Information, QStringLiteral("Opatření bylo úspěšně zkopírováno !"));
    ZyrSendCommand(this, kCmdReload);
}

bool COpatreniZachrList::AcceptRecord(CRsOpa& measures)
{
    if (!COpatreniList::AcceptRecord(measures))
        return false;
    // The base call may already have joined the threats for a risk place. That join is then used
    // again, so the place filter and the kind condition below apply to the same threat row.
    auto& threats = JoinedDetail<CRsOhrozeni>(measures, QStringLiteral("AnPrj_nAnPrj_Mf"), QStringLiteral("Ohrozeni"));
    JoinLookups({threats.m_pTypyOhrozeni});
    // A measure named by threats 3 and 8 comes out as two rows; one that no threat names has a
    // null key here and drops out.
    AddKindCondition(measures, GetExtraColumnsFlag(), QStringLiteral("Ohrozeni.nOhrozeni IS NOT NULL"));
    return true;
}

void COpatreniZachrList::AddKindColumns()
{
    AddColumnsOnce(kKindThreatColumns);
}

bool COpatreniPrevList::AcceptRecord(CRsOpa& measures)
{
    if (!COpatreniList::AcceptRecord(measures))
        return false;
    // Only the threat's type is added here; the cause and the threat itself are joined by the
    // helper, on the row that a risk-place context may have attached before.
    if (CRsOhrozeni* threat = JoinThreatRows(measures, QStringLiteral("AnPrj_nAnPrj_Mf"), QStringLiteral("OhrozPric"),
                                             &CRsOhrozPric::m_pPriciny))
        JoinLookups({threat->m_pTypyOhrozeni});
    // The test is on the pointing row's own key, so a measure stays once for each cause that names
    // it, even where two causes belong to one threat.
    AddKindCondition(measures, GetExtraColumnsFlag(), QStringLiteral("OhrozPric.nOhrozPric IS NOT NULL"));
    return true;
}

void COpatreniPrevList::AddKindColumns()
{
    AddColumnsOnce({&kCauseColumn, 1});
    AddColumnsOnce(kKindThreatColumns);
}

bool COpatreniLikvList::AcceptRecord(CRsOpa& measures)
{
    if (!COpatreniList::AcceptRecord(measures))
        return false;
    // Works as in the list of causes, with the consequence in place of the cause; the base call
    // must have succeeded first, since it initialises the recordset that is extended here.
    if (CRsOhrozeni* threat = JoinThreatRows(measures, QStringLiteral("AnPrj_nAnPrj_Mf"), QStringLiteral("OhrozDusl"),
                                             &CRsOhrozDusl::m_pDusledky))
        JoinLookups({threat->m_pTypyOhrozeni});
    AddKindCondition(measures, GetExtraColumnsFlag(), QStringLiteral("OhrozDusl.nOhrozDusl IS NOT NULL"));
    return true;
}

void COpatreniLikvList::AddKindColumns()
{
    // The consequence comes before its threat, and is skipped when a liquidation risk place has
    // already shown it.
    AddColumnsOnce({&kConsequenceColumn, 1});
    AddColumnsOnce(kKindThreatColumns);
}
