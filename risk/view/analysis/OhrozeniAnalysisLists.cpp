/*
 * Builds the query and the columns of five threat lists: consequences, summed risk, prevention
 * measures, causes and threatened buildings. AcceptRecord initialises the threat recordset, joins
 * lookups and, in all but the summed list, a detail relation that turns a threat into several
 * rows, then sets the filters from the context and the sort. DefineColumns adds the constant
 * column tables. Their names, such as BudovyOhrozene.NazBudovy, resolve only against the sources
 * and aliases joined in AcceptRecord, so a table and the joins of its list have to change
 * together.
 */
#include "risk/view/analysis/OhrozeniAnalysisLists.h"

#include "codelists/RsOrp.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/bases/BaseList.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "registers/sites/RsBudovy.h"
#include "risk/codelists/RiskNumbers.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozBud.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/threats/JoinLookups.h"
#include "risk/view/threats/MeasureJoin.h"
#include "risk/view/threats/OhrozeniColumns.h"
#include "risk/view/threats/OhrozeniJoins.h"

#include <initializer_list>
#include <span>

namespace {

const QString kThreatColumn = QStringLiteral("nOhrozeni");
// Names the joined source Zpr, so a filter on it needs JoinProcessor to have run. The prevention
// list does not join the processor and filters by the threat's own nZpr instead.
const QString kProcessorColumn = QStringLiteral("Zpr.nZpr");

// The risk place, group, yearly frequency and coefficients of impact of the threat, which both
// analyses show after its kind.
constexpr SThreatColumn kRiskPlaceColumns[] = {
    {.column = "NazRizMista"},
    {.column = "NazOhrozSkup"},
    {.column = "Ohrozeni.MnoRok"},
    {.column = "MnoRok.NazMnoRok"},
    {.column = "KoefDopadNas.NazKoefDopad", .width = 150},
    {.column = "KoefDopadDel.NazKoefDopad"},
};

constexpr SThreatColumn kAnalyzaColumns[] = {
    {.column = "RizHodnOhrozDusl.TextRizOhrozDusl",
     .captionId = kCapHodnoceniRizika,
     .align = kColumnLeft,
     .width = 120},
    {.column = "RizHodnOhrozDusl.IndexRiz", .captionId = kCapIndexRizika, .align = kColumnCentre, .width = 70},
    {.column = "OhrozDusl.UrovRizRok", .captionId = kCapUrovRizRok, .align = kColumnRight, .width = 120},
    {.column = "OhrozDusl.UrovRizDen", .captionId = kCapUrovRizDen, .align = kColumnRight, .width = 120},
    {.column = "NazDusledku", .captionId = kCapNazDusledku, .align = kColumnLeft, .width = 200},
    {.column = "Dopad", .captionId = kCapDopad, .align = kColumnRight, .width = 150},
    {.column = "DopadVyp", .captionId = kCapDopadVyp, .align = kColumnRight, .width = 150},
    {.column = "JeDopadPrum", .captionId = kCapJeDopadPrum, .align = kColumnCentre, .width = 90},
    {.column = "JeCalcDuslNasl", .captionId = kCapJeCalcDuslNasl, .align = kColumnCentre, .width = 120},
    {.column = "NazOhrozeni"},
    {.column = "IdeOhrozeni"},
    {.column = "TypyOhrozeni.NazTypu", .sort = "TypyOhrozeni.NazTypu, (PravdOhrozeni * DopadVyp)"},
};
// The measure belongs to the consequence row, but the last change is read from the threat, so two
// consequences of one threat show the same date and person.
constexpr SThreatColumn kAnalyzaMeasureColumns[] = {
    {.column = "JeOpatreni", .captionId = kCapPrijimOpatreni, .align = kColumnCentre, .width = 55},
    {.column = "NazAnPrj", .captionId = kCapNazLikvOpatreni, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnPrj", .width = 80},
    {.column = "Ohrozeni.w_datupd"},
    {.column = "Ohrozeni.w_osoupd"},
};

// The sums are fields of the threat row itself, so the list gets along without a detail join and a
// threat stays on one row.
constexpr SThreatColumn kAnalyzaSumColumns[] = {
    {.column = "RizHodnSumOhrozeni.TextRizOhrozeni"},
    {.column = "RizHodnSumOhrozeni.IndexRiz"},
    {.column = "Ohrozeni.UrovRizRokSum"},
    {.column = "Ohrozeni.UrovRizDenSum"},
    {.column = "Ohrozeni.DopadSum"},
    {.column = "NazOhrozeni"},
    {.column = "IdeOhrozeni"},
    {.column = "TypyOhrozeni.NazTypu"},
};
// The measure shown here hangs on the threat's own m_nAnPrj, not on that of a consequence as in
// the analysis by consequence.
constexpr SThreatColumn kAnalyzaSumMeasureColumns[] = {
    {.column = "JeZachOpa", .width = 55},
    {.column = "NazAnPrj"},
    {.column = "IdeAnPrj", .width = 80},
};

// A processor column cannot simply be added to this table: the prevention list joins neither Zpr
// nor its organisation.
constexpr SThreatColumn kPrevopaColumns[] = {
    {.column = "NazPriciny", .captionId = kCapNazPriciny, .align = kColumnLeft, .width = 150},
    {.column = "PravdPriciny", .captionId = kCapPravdPriciny, .align = kColumnRight, .width = 80},
    {.column = "NazAnPrj", .captionId = kCapNazPrevOpatreni, .align = kColumnLeft, .width = 250},
    {.column = "NazOhrozeni"},
    {.column = "IdeOhrozeni"},
    {.column = "TypyOhrozeni.NazTypu"},
    {.column = "Ohrozeni.w_datupd"},
    {.column = "Ohrozeni.w_osoupd"},
};

constexpr SThreatColumn kPricinyColumns[] = {
    {.column = "Ohrozeni.NazOhrozeni", .captionId = kCapNazOhrozeni, .align = kColumnLeft, .width = 200},
    {.column = "Ohrozeni.IdeOhrozeni", .captionId = kCapIdeOhrozeni, .align = kColumnLeft, .width = 80},
    {.column = "TypyOhrozeni.NazTypu"},
    {.column = "NazRizMista"},
    {.column = "NazOhrozSkup"},
    {.column = "Ohrozeni.MnoRok", .width = 80},
    {.column = "NazPriciny", .captionId = kCapNazPriciny, .align = kColumnLeft, .width = 300},
    {.column = "PravdPriciny", .captionId = kCapPravdPriciny, .align = kColumnRight, .width = 150},
    {.column = "Ohrozeni.DopadSum"},
    {.column = "Ohrozeni.DopadSum * PravdPriciny",
     .captionId = kCapDopadPriciny,
     .align = kColumnRight,
     .width = 100,
     .alias = "DopadPric"},
    {.column = "JePrevOpa", .captionId = kCapPrijimOpatreni, .align = kColumnCentre, .width = 55},
    {.column = "NazAnPrj", .captionId = kCapNazPrevOpatreni, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnPrj", .width = 80},
    {.column = "OhrozPric.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "OhrozPric.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The threatened building, then its address; its people, the building that threatens, then its
// address.
constexpr SThreatColumn kBudovyColumns[] = {
    {.column = "Ohrozeni.NazOhrozeni", .captionId = kCapNazOhrozeni, .align = kColumnLeft, .width = 200},
    {.column = "Ohrozeni.IdeOhrozeni", .captionId = kCapIdeOhrozeni, .align = kColumnLeft, .width = 80},
    {.column = "NazRizMista"},
    {.column = "BudovyOhrozene.NazBudovy", .captionId = kCapNazBudovyOhrozene, .align = kColumnLeft, .width = 300},
};
// The name of the threatening building has to stay last, because DefineColumns adds the address
// columns of that same building right after this table.
constexpr SThreatColumn kBudovyOsobyColumns[] = {
    {.column = "BudovyOhrozene.MnoOsobMax", .captionId = kCapMnoOsobMax, .align = kColumnRight, .width = 100},
    {.column = "BudovyOhrozene.MnoOsobBydl", .captionId = kCapMnoOsobBydl, .align = kColumnRight, .width = 100},
    {.column = "BudovyOhrozene.MnoOsobPrac", .captionId = kCapMnoOsobPrac, .align = kColumnRight, .width = 100},
    {.column = "BudovyOhrozene.MnoOsobDalsi", .captionId = kCapMnoOsobDalsi, .align = kColumnRight, .width = 100},
    {.column = "BudovyOhrozujici.NazBudovy"},
};
// The date and person come from the OhrozBud row that links the threat with the building, so they
// tell of a change to the link and not to either side.
constexpr SThreatColumn kBudovyClosingColumns[] = {
    {.column = "NazOhrozSkup", .width = 100},
    {.column = "TypyOhrozeni.NazTypu"},
    {.column = "OhrozBud.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "OhrozBud.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The rows of the threat joined as the detail of the relation, once; initialised for the joins.
template <typename Rows> Rows& JoinThreatRows(CZyrRecordset& threats, const QString& relation)
{
    // A relation added by an earlier call is found and reused, so a repeated AcceptRecord on the
    // same recordset does not join it twice. New rows are handed over to the threat recordset, and
    // callers get a reference that they must not delete.
    auto* rows = dynamic_cast<Rows*>(threats.FindDetail(relation));
    if (!rows)
        rows = threats.AddDetail(kThreatColumn, relation, std::make_unique<Rows>(threats.GetDatabase()));
    // Runs for found and new rows alike, before the caller passes on the lookup members of the
    // rows to be joined.
    rows->Initialize();
    return *rows;
}

// A building with its address and municipality, under the aliases of the suffix.
void JoinBuildingAddress(CRsBudovy* building, const QString& suffix)
{
    // The chain ends quietly where a link is null: without a building nothing is joined, and
    // without an address the building is joined but no municipality.
    if (!building)
        return;
    // Each level is joined before the next one that is reached through it. The suffix keeps two
    // buildings apart in one query: Ohrozene gives BudovyOhrozene, AdresyOhrozene and OrpOhrozene,
    // while Ohrozujici gives a second set of names. Without it both buildings would carry the same
    // source names.
    JoinLookups({building});
    building->SetSourceName(QStringLiteral("Budovy") + suffix);
    if (!building->m_pAdresy)
        return;
    JoinLookups({building->m_pAdresy});
    building->m_pAdresy->SetSourceName(QStringLiteral("Adresy") + suffix);
    JoinLookups({building->m_pAdresy->m_pOrp});
    if (building->m_pAdresy->m_pOrp)
        building->m_pAdresy->m_pOrp->SetSourceName(QStringLiteral("Orp") + suffix);
}

// The captions of a building's municipality, place, postcode and street.
struct SAddressCaptions
{
    int orp;
    int misto;
    int psc;
    int ulice;
};

// The municipality and address of a building joined under the aliases of the suffix, each sorted
// on to the street.
void AddBuildingAddressColumns(CZyrListView& list, const char* suffix, const SAddressCaptions& captions)
{
    // The column entries hold plain char pointers, so each name and sort text lives in a local
    // byte array; a temporary would leave its pointer dangling while the table is read. The
    // pointers are valid only until this function returns.
    const QByteArray orp = QByteArray("Orp") + suffix + ".NazOrp";
    const QByteArray address = QByteArray("Adresy") + suffix;
    const QByteArray misto = address + ".Misto";
    const QByteArray psc = address + ".PSC";
    const QByteArray ulice = address + ".Ulice";
    // For the suffix Ohrozene the municipality sorts by OrpOhrozene.NazOrp, AdresyOhrozene.Misto,
    // AdresyOhrozene.Ulice. Place and postcode are followed by the street alone, and the street
    // column needs no sort text of its own.
    const QByteArray orpSort = orp + ", " + misto + ", " + ulice;
    const QByteArray mistoSort = misto + ", " + ulice;
    const QByteArray pscSort = psc + ", " + ulice;
    const SThreatColumn columns[] = {
        {.column = orp.constData(),
         .captionId = captions.orp,
         .align = kColumnLeft,
         .width = 100,
         .sort = orpSort.constData()},
        {.column = misto.constData(),
         .captionId = captions.misto,
         .align = kColumnLeft,
         .width = 120,
         .sort = mistoSort.constData()},
        {.column = psc.constData(),
         .captionId = captions.psc,
         .align = kColumnLeft,
         .width = 50,
         .sort = pscSort.constData()},
        {.column = ulice.constData(), .captionId = captions.ulice, .align = kColumnLeft, .width = 100},
    };
    AddThreatColumns(list, columns);
}

void JoinProcessor(CRsOhrozeni& threats)
{
    // The processor goes first because the organisation is reached through it. Its pointer is
    // followed without a check, so m_pZpr must be set.
    JoinLookups({threats.m_pZpr});
    JoinLookups({threats.m_pZpr->m_pOrg});
}

// The threat initialised with its kind, the lookups in their order, then its processor.
void JoinThreatLookups(CRsOhrozeni& threats, std::initializer_list<CZyrRecordset*> lookups)
{
    // The caller's list copies the lookup pointers before Initialize runs here, so the lookups
    // have to exist by then and Initialize must not replace them.
    threats.Initialize();
    JoinThreatKind(threats);
    JoinLookups(lookups);
    JoinProcessor(threats);
}

void AddProcessorColumnsOfAllNodes(COhrozeniList& list)
{
    // The place of the call decides where these columns stand: before the list's own columns in
    // the analyses, after both buildings in the list of buildings.
    if (list.IsAllNodes())
        AddThreatColumns(list, kProcessorColumns);
}

// The processor's columns in a list of all nodes, the list's own, then, when the extended columns
// are shown, the description, which shows its document's text.
void AddColumnsWithDescription(COhrozeniList& list, std::initializer_list<std::span<const SThreatColumn>> tables,
                               const char* description, int captionId)
{
    AddProcessorColumnsOfAllNodes(list);
    for (std::span<const SThreatColumn> columns : tables)
        AddThreatColumns(list, columns);
    // Without the extended columns the list ends here and no document text is asked for.
    if (!list.GetExtraColumnsFlag())
        return;
    // Built at run time because the column and its caption differ by list: the consequence's
    // description in one, the cause's in the other.
    const SThreatColumn descriptionColumn[] = {{.column = description,
                                                .captionId = captionId,
                                                .align = kColumnLeft,
                                                .width = 450,
                                                .content = EZyrColumnContent::DocumentText}};
    AddThreatColumns(list, descriptionColumn);
}

} // namespace

bool COhrozeniAnalyzaList::AcceptRecord(CRsOhrozeni& threats)
{
    // The threat's own lookups come first; those of the consequence can follow only when its rows
    // are joined below.
    JoinThreatLookups(threats, {threats.m_pTypyOblasti, threats.m_pRizMista, threats.m_pOhrozSkup, threats.m_pMnoRok,
                                threats.m_pKoefDopadNas, threats.m_pKoefDopadDel});
    auto& consequences = JoinThreatRows<CRsOhrozDusl>(threats, QStringLiteral("OhrozDusl_nOhrozeni_Mf"));
    JoinLookups({consequences.m_pDusledky, consequences.m_pRizHodn});
    // The measure is joined through the key held by the consequence, so two consequences of one
    // threat can show different measures.
    JoinMeasure(consequences, &consequences.m_nAnPrj);
    SetProcessorFilter(threats, kProcessorColumn, GetContext().CurZpr);
    // The condition names the source Dusledky, which is there because m_pDusledky was joined
    // above.
    AddKeyFilter(threats, QStringLiteral("Dusledky.nDusledku"), GetContext().CurDusledky);
    // The sort reads TypyOblasti.WbsTypu, so the join of m_pTypyOblasti must stay although the
    // tables above show no column of it. Rows of equal yearly risk are ordered by area, kind and
    // name.
    threats.SetSort(
        QStringLiteral("OhrozDusl.UrovRizRok DESC, TypyOblasti.WbsTypu, TypyOhrozeni.WbsTypu, NazOhrozeni "));
    return true;
}

void COhrozeniAnalyzaList::DefineColumns()
{
    // The call goes to ThreatListBase and not to COhrozeniList::DefineColumns, so the tables named
    // here take the place of the overview's own columns.
    ThreatListBase::DefineColumns();
    AddColumnsWithDescription(*this, {kAnalyzaColumns, kRiskPlaceColumns, kAnalyzaMeasureColumns}, "nDocPopDusledku",
                              kCapPopisDusledku);
}

bool COhrozeniAnalyzaSumList::AcceptRecord(CRsOhrozeni& threats)
{
    // No detail is joined, so the context consequence cannot narrow this list; the processor
    // filter is the one condition set here. The lookup m_pRizHodnSum serves the rating of the
    // summed risk.
    JoinThreatLookups(threats, {threats.m_pRizMista, threats.m_pOhrozSkup, threats.m_pMnoRok, threats.m_pKoefDopadNas,
                                threats.m_pKoefDopadDel, threats.m_pRizHodnSum});
    JoinMeasure(threats, &threats.m_nAnPrj);
    SetProcessorFilter(threats, kProcessorColumn, GetContext().CurZpr);
    threats.SetSort(QStringLiteral("Ohrozeni.UrovRizRokSum DESC, TypyOhrozeni.NazTypu, NazOhrozeni "));
    return true;
}

void COhrozeniAnalyzaSumList::DefineColumns()
{
    // A row sums up the consequences of a threat, so there is no single consequence whose
    // description could be shown, and the tables are added without that column.
    ThreatListBase::DefineColumns();
    AddProcessorColumnsOfAllNodes(*this);
    AddThreatColumns(*this, kAnalyzaSumColumns);
    AddThreatColumns(*this, kRiskPlaceColumns);
    AddThreatColumns(*this, kAnalyzaSumMeasureColumns);
}

bool COhrozeniPrevopaList::AcceptRecord(CRsOhrozeni& threats)
{
    // The kind is the one lookup of the threat that this list joins; the rest of its columns come
    // from the threat, the cause and the measure.
    threats.Initialize();
    JoinLookups({threats.m_pTypyOhrozeni});
    auto& causes = JoinThreatRows<CRsOhrozPric>(threats, QStringLiteral("OhrozPric_nOhrozeni_Mf"));
    JoinLookups({causes.m_pPriciny});
    JoinMeasure(causes, &causes.m_nAnPrj);
    // Zpr is not joined here, so the condition uses the threat's own field. The source name in
    // front, as in Ohrozeni.nZpr, keeps it clear which joined source is meant.
    SetProcessorFilter(threats, threats.GetSourceName() + QStringLiteral(".nZpr"), GetContext().CurZpr);
    // Sorting by the cause alone brings together the rows of different threats that share a cause.
    threats.SetSort(QStringLiteral("NazPriciny"));
    return true;
}

// The measures stand first: no node name, no filler.
void COhrozeniPrevopaList::DefineColumns()
{
    AddThreatColumns(*this, kPrevopaColumns);
}

bool COhrozeniPricinyList::AcceptRecord(CRsOhrozeni& threats)
{
    JoinThreatLookups(threats, {threats.m_pTypyOblasti, threats.m_pRizMista, threats.m_pOhrozSkup});
    auto& causes = JoinThreatRows<CRsOhrozPric>(threats, QStringLiteral("OhrozPric_nOhrozeni_Mf"));
    JoinLookups({causes.m_pPriciny});
    JoinMeasure(causes, &causes.m_nAnPrj);
    // The causes get a threat recordset of their own as a detail, beside the outer one the list is
    // built on. The check for the relation keeps a second call from adding it again.
    const QString causeThreat = QStringLiteral("Ohrozeni_nPriciny_Mf");
    if (!causes.FindDetail(causeThreat)) {
        auto* threat =
            causes.AddDetail(kThreatColumn, causeThreat, std::make_unique<CRsOhrozeni>(causes.GetDatabase(), false));
        // The alias POhrozeni keeps the inner threat apart, so that names such as
        // Ohrozeni.NazOhrozeni in the columns and the sort still mean the outer one.
        threat->InitializeWithoutLookups();
        threat->SetSourceName(QStringLiteral("POhrozeni"));
    }
    SetProcessorFilter(threats, kProcessorColumn, GetContext().CurZpr);
    // Needs the source Priciny, joined above through m_pPriciny of the causes.
    AddKeyFilter(threats, QStringLiteral("Priciny.nPriciny"), GetContext().CurPriciny);
    threats.SetSort(QStringLiteral("Ohrozeni.NazOhrozeni, NazPriciny "));
    // The impact of a cause is an impact: its decimals.
    threats.SetFieldDecimals(QStringLiteral("DopadPric"), kImpactScale);
    return true;
}

void COhrozeniPricinyList::DefineColumns()
{
    ThreatListBase::DefineColumns();
    AddColumnsWithDescription(*this, {kPricinyColumns}, "nDocPopPriciny", kCapPopisPriciny);
}

COhrozeniBudovyList::COhrozeniBudovyList()
{
    SetMemoryBar(false);
    // The rows stand for threatened buildings, so the list names a detail form of its own; the
    // other four lists leave this setting as they inherit it.
    SetDetailTemplateId(kTplOhrozeniBudForm);
}

bool COhrozeniBudovyList::AcceptRecord(CRsOhrozeni& threats)
{
    // The steps of JoinThreatLookups are written out because the threatening building must be
    // joined between the risk place and the processor.
    threats.Initialize();
    JoinThreatKind(threats);
    JoinLookups({threats.m_pRizMista, threats.m_pOhrozSkup});
    // The building that threatens is the one of the risk place, so the place is joined first.
    // m_pRizMista is followed without a check and must be set.
    JoinBuildingAddress(threats.m_pRizMista->m_pBudovy, QStringLiteral("Ohrozujici"));
    JoinProcessor(threats);
    auto& buildings = JoinThreatRows<CRsOhrozBud>(threats, QStringLiteral("OhrozBud_nOhrozeni_Mf"));
    // Called before the building is joined, because JoinBuildingAddress leaves out the address and
    // municipality when m_pAdresy is null.
    buildings.UseBuildingAddress();
    JoinBuildingAddress(buildings.m_pBudovy, QStringLiteral("Ohrozene"));
    SetProcessorFilter(threats, kProcessorColumn, GetContext().CurZpr);
    AddKeyFilter(threats, QStringLiteral("RizMista.nRizMista"), GetContext().CurRizMista);
    threats.SetSort(QStringLiteral("Ohrozeni.NazOhrozeni, BudovyOhrozene.NazBudovy "));
    return true;
}

void COhrozeniBudovyList::DefineColumns()
{
    ThreatListBase::DefineColumns();
    AddThreatColumns(*this, kBudovyColumns);
    // The suffix must match the one given to JoinBuildingAddress in AcceptRecord; otherwise a
    // column such as AdresyOhrozene.Misto would name a source the query does not have.
    AddBuildingAddressColumns(
        *this, "Ohrozene",
        {.orp = kCapNazOrpOhrozene, .misto = kCapMistoOhrozene, .psc = kCapPscOhrozene, .ulice = kCapUliceOhrozene});
    AddThreatColumns(*this, kBudovyOsobyColumns);
    AddBuildingAddressColumns(*this, "Ohrozujici",
                              {.orp = kCapNazOrpOhrozujici,
                               .misto = kCapMistoOhrozujici,
                               .psc = kCapPscOhrozujici,
                               .ulice = kCapUliceOhrozujici});
    AddProcessorColumnsOfAllNodes(*this);
    AddThreatColumns(*this, kBudovyClosingColumns);
}
