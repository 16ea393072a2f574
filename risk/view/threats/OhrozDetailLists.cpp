/*
 * Prepares the lists of a threat's consequences, causes and buildings. For each list, AcceptRecord
 * initialises the recordset, joins the lookups and sets the sort, while DefineColumns lets the
 * base define its part and then passes a column table to AddThreatColumns. The tables and the
 * joins belong together: a column or sort key taken from another table needs that table's lookup
 * joined in AcceptRecord.
 */
#include "risk/view/threats/OhrozDetailLists.h"

#include "codelists/RsOrp.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/bases/BaseList.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/sites/RsBudovy.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/threats/JoinLookups.h"
#include "risk/view/threats/MeasureJoin.h"
#include "risk/view/threats/OhrozeniColumns.h"

namespace {

// NazAnPrj and IdeAnPrj carry no measure flag here, yet they disappear in a program without the
// measures class: AddThreatColumns finds the same names in the overview's table and takes the flag
// from there. KoefDopadNas and KoefDopadDel qualify the same column name, NazKoefDopad, for two
// separate lookups.
constexpr SThreatColumn kConsequenceColumns[] = {
    {.column = "NazDusledku", .captionId = kCapNazDusledku, .align = kColumnLeft, .width = 300},
    {.column = "Dopad", .captionId = kCapDopad, .align = kColumnRight, .width = 150},
    {.column = "DopadVyp", .captionId = kCapDopadVyp, .align = kColumnRight, .width = 150},
    {.column = "JeDopadPrum", .captionId = kCapJeDopadPrum, .align = kColumnCentre, .width = 90},
    {.column = "JeCalcDuslNasl", .captionId = kCapJeCalcDuslNasl, .align = kColumnCentre, .width = 120},
    {.column = "RizHodnOhrozDusl.TextRizOhrozDusl",
     .captionId = kCapHodnoceniRizika,
     .align = kColumnLeft,
     .width = 120},
    {.column = "RizHodnOhrozDusl.IndexRiz", .captionId = kCapIndexRizika, .align = kColumnCentre, .width = 70},
    {.column = "OhrozDusl.UrovRizRok", .captionId = kCapUrovRizRok, .align = kColumnRight, .width = 120},
    {.column = "OhrozDusl.UrovRizDen", .captionId = kCapUrovRizDen, .align = kColumnRight, .width = 120},
    {.column = "KoefDopadNas.NazKoefDopad", .captionId = kCapNazKoefNas, .align = kColumnLeft, .width = 170},
    {.column = "KoefDopadDel.NazKoefDopad", .captionId = kCapNazKoefDel, .align = kColumnLeft, .width = 150},
    {.column = "JeOpatreni", .captionId = kCapPrijimOpatreni, .align = kColumnCentre, .width = 60},
    {.column = "NazAnPrj", .captionId = kCapNazLikvOpatreni, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnPrj", .captionId = kCapIdeOpatreni, .align = kColumnLeft, .width = 80},
    {.column = "NazDuslSkup", .captionId = kCapNazDuslSkup, .align = kColumnLeft, .width = 200},
    {.column = "DopadPrum", .captionId = kCapDopadPrum, .align = kColumnRight, .width = 150},
    {.column = "OhrozDusl.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "OhrozDusl.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// A caption given here wins over the overview's: NazAnPrj shows kCapNazPrevOpatreni in this list
// and kCapNazZachOpatreni in the overview.
constexpr SThreatColumn kCauseColumns[] = {
    {.column = "NazPriciny", .captionId = kCapNazPriciny, .align = kColumnLeft, .width = 300},
    {.column = "PravdPriciny", .captionId = kCapPravdPriciny, .align = kColumnRight, .width = 150},
    {.column = "JePrevOpa", .captionId = kCapPrijimOpatreni, .align = kColumnCentre, .width = 60},
    {.column = "NazAnPrj", .captionId = kCapNazPrevOpatreni, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnPrj", .captionId = kCapIdeOpatreni, .align = kColumnLeft, .width = 80},
    {.column = "OhrozPric.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "OhrozPric.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// Where sort is given, it adds keys for rows that are equal in the column itself: rows with the
// same NazOrp are ordered by Misto and then by Ulice. The address is a computed column, and the
// computed flag must stand here because AddThreatColumns does not take it over from another table.
constexpr SThreatColumn kBuildingColumns[] = {
    {.column = "NazBudovy", .captionId = kCapNazBudovy, .align = kColumnLeft, .width = 200},
    {.column = "IdeBudovy", .captionId = kCapIdeBudovy, .align = kColumnLeft, .width = 85},
    {.column = "varBudovyAdresa", .captionId = kCapAdresa, .align = kColumnLeft, .width = 180, .computed = true},
    {.column = "NazOrp", .captionId = kCapNazOrp, .align = kColumnLeft, .width = 100, .sort = "NazOrp, Misto, Ulice"},
    {.column = "Misto", .captionId = kCapMisto, .align = kColumnLeft, .width = 120, .sort = "Misto, Ulice"},
    {.column = "PSC", .captionId = kCapPsc, .align = kColumnLeft, .width = 50, .sort = "PSC, Ulice"},
    {.column = "Ulice", .captionId = kCapUlice, .align = kColumnLeft, .width = 100},
    {.column = "Budovy.MnoOsobMax", .captionId = kCapMnoOsobMax, .align = kColumnRight, .width = 100},
    {.column = "Budovy.MnoOsobBydl", .captionId = kCapMnoOsobBydl, .align = kColumnRight, .width = 100},
    {.column = "Budovy.MnoOsobPrac", .captionId = kCapMnoOsobPrac, .align = kColumnRight, .width = 100},
    {.column = "Budovy.MnoOsobDalsi", .captionId = kCapMnoOsobDalsi, .align = kColumnRight, .width = 100},
    {.column = "OhrozBud.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "OhrozBud.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

COhrozDuslNazList::COhrozDuslNazList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool COhrozDuslNazList::AcceptRecord(CRsOhrozDusl& consequences)
{
    consequences.Initialize();
    // The two coefficient lookups are joined separately, since the list shows a name from each of
    // them.
    JoinLookups({consequences.m_pOhrozeni, consequences.m_pDusledky, consequences.m_pRizHodn,
                 consequences.m_pKoefDopadNas, consequences.m_pKoefDopadDel});
    // JoinLookups does not follow a lookup's own lookups, so the group, which hangs on the
    // consequence, needs a call of its own. Both the NazDuslSkup column and the first sort keys
    // depend on it.
    if (consequences.m_pDusledky)
        JoinLookups({consequences.m_pDusledky->m_pDuslSkup});
    // The result can be ignored: when the measures class is not registered this returns null, and
    // AddThreatColumns leaves out the measure columns on the same ground.
    JoinMeasure(consequences, &consequences.m_nAnPrj);
    // PorDuslSkup orders the groups though the list has no column for it. Within a group the rows
    // go by DopadPrum, and equal ones by name.
    consequences.SetSort(QStringLiteral("PorDuslSkup, NazDuslSkup, DopadPrum, NazDusledku"));
    return true;
}

void COhrozDuslNazList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddThreatColumns(*this, kConsequenceColumns);
}

COhrozPricNazList::COhrozPricNazList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool COhrozPricNazList::AcceptRecord(CRsOhrozPric& causes)
{
    causes.Initialize();
    JoinLookups({causes.m_pPriciny});
    // The pointer leads to the field in the recordset itself, so the join is tied to the key of
    // the current row.
    JoinMeasure(causes, &causes.m_nAnPrj);
    causes.SetSort(QStringLiteral("NazPriciny"));
    return true;
}

void COhrozPricNazList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddThreatColumns(*this, kCauseColumns);
}

COhrozBudNazList::COhrozBudNazList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool COhrozBudNazList::AcceptRecord(CRsOhrozBud& buildings)
{
    buildings.Initialize();
    buildings.UseBuildingAddress();
    // The way to NazOrp leads over the building and its address, and either may be absent, so both
    // are tested before the last lookup is joined. NazOrp is both a column and a sort key of this
    // list.
    if (buildings.m_pBudovy && buildings.m_pBudovy->m_pAdresy)
        JoinLookups({buildings.m_pBudovy->m_pAdresy->m_pOrp});
    buildings.SetSort(QStringLiteral("NazBudovy"));
    return true;
}

void COhrozBudNazList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddThreatColumns(*this, kBuildingColumns);
}
