/*
 * Lists the resources of forces, narrowed to the current context and sorted by node, group and
 * person. AcceptRecordset prepares the joins, the derived texts, the context terms and the sort,
 * while DefineColumns declares the columns that read them. Both methods ask GetExtraColumnsFlag,
 * so the derived texts of the wider column choice are prepared only when that choice is offered. A
 * new column that needs a lookup or a derived text therefore means a change in both methods.
 */
#include "registers/resources/view/ZdrojeSilyList.h"

#include "app/core/QelCaptionIds.h"
#include "app/core/QelCommandIds.h"
#include "framework/ui/ZyrListViewCol.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

namespace {

// These columns precede the cut at which AddResourceColumns takes over the second table, so moving
// an entry from one table to the other changes its place in the list. Amounts are aligned right,
// yes/no marks and the order in the group are centred.
constexpr CZyrColumnDecl kBeforeUnsecured[] = {
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 65},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 200},
    {.column = "JeVyk", .captionId = kCapJeVyk, .align = kColumnCentre, .width = 50},
    {.column = "JeRid", .captionId = kCapJeRid, .align = kColumnCentre, .width = 50},
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .align = kColumnLeft, .width = 100},
    {.column = "PorSkupiny", .captionId = kCapPor, .align = kColumnCentre, .width = 35},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 100},
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .align = kColumnLeft, .width = 100},
    {.column = "varOsobyFullPrijmeni",
     .captionId = kCapOsobyFullPrijmeni,
     .align = kColumnLeft,
     .width = 150,
     .computed = true},
    {.column = "varOsobyFullPrijmeniTitulyZa", .captionId = 5683, .align = kColumnLeft, .width = 150, .computed = true},
    {.column = "Osoby.IdeOsoby", .captionId = kCapIdeOsoby, .align = kColumnLeft, .width = 80},
    {.column = "PoznAnZdroje", .captionId = 5700, .align = kColumnLeft, .width = 150},
    {.column = "MnoStav", .captionId = 5701, .align = kColumnRight, .width = 80},
    {.column = "MnoStavPoz", .captionId = 5702, .align = kColumnRight, .width = 80},
    {.column = "MnoDod", .captionId = 5703, .align = kColumnRight, .width = 80},
    {.column = "MnoDodPoz", .captionId = 5704, .align = kColumnRight, .width = 85},
    {.column = "MnoDodSml", .captionId = 5705, .align = kColumnRight, .width = 80},
};

// OrgZpr.NazOrg here and Org.NazOrg in the table above are the same column read through two
// aliases, the processor and the supplier, so the prefix must not be dropped.
constexpr CZyrColumnDecl kAfterUnsecured[] = {
    {.column = "OrgZpr.NazOrg", .captionId = 4534, .align = kColumnLeft, .width = 150},
    {.column = "Prac.IdePracov", .captionId = 4190, .align = kColumnLeft, .width = 60},
    {.column = "Prac.NazPracov", .captionId = 4538, .align = kColumnLeft, .width = 150},
    {.column = "Prac.MistnostPracov", .captionId = 5594, .align = kColumnLeft, .width = 110},
    {.column = "Prac.JeKrizRiz", .captionId = 4236, .align = kColumnCentre, .width = 85},
    {.column = "Prac.JeObnova", .captionId = 4243, .align = kColumnCentre, .width = 80},
    {.column = "PracBud.IdeBudovy", .captionId = kCapIdeBudovy, .align = kColumnLeft, .width = 85},
    {.column = "PracBud.NazBudovy", .captionId = kCapNazBudovy, .align = kColumnLeft, .width = 200},
    {.column = "NazOrp", .captionId = kCapNazOrp, .align = kColumnLeft, .width = 100},
    {.column = "AdrPrac.Misto", .captionId = kCapMisto, .align = kColumnLeft, .width = 120},
    {.column = "IdeSmlouvy", .captionId = 4200, .align = kColumnLeft, .width = 130},
    {.column = "AnZdroje.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "AnZdroje.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// Offered to the column choice of the general tables only.
constexpr CZyrColumnDecl kCatalogueOnly[] = {
    {.column = "varOsobyFull", .captionId = 4305, .align = kColumnLeft, .width = 200, .computed = true},
    {.column = "Osoby.Prijmeni", .captionId = kCapPrijmeni, .align = kColumnLeft, .width = 100},
    {.column = "Osoby.Jmeno", .captionId = kCapJmeno, .align = kColumnLeft, .width = 100},
    {.column = "varOsobyAdresyFull", .captionId = 5707, .align = kColumnLeft, .width = 200, .computed = true},
    {.column = "varOsobySpojeFullLine", .captionId = 3061, .align = kColumnLeft, .width = 200, .computed = true},
    {.column = "varPracovAdresyFull", .captionId = 5708, .align = kColumnLeft, .width = 200, .computed = true},
    {.column = "varPracovSpojeFullLine", .captionId = 3062, .align = kColumnLeft, .width = 200, .computed = true},
    {.column = "varOrgAdresyFull", .captionId = 5709, .align = kColumnLeft, .width = 200, .computed = true},
    {.column = "varOrgSpojeFullLine", .captionId = 5710, .align = kColumnLeft, .width = 200, .computed = true},
    {.column = "varOrgStruktAdresyFull", .captionId = 5711, .align = kColumnLeft, .width = 200, .computed = true},
    {.column = "varOrgStruktSpojeFullLine", .captionId = 5712, .align = kColumnLeft, .width = 200, .computed = true},
    {.column = "varNazSmluvniUrovne",
     .captionId = kCapSmluvniUroven,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
};

} // namespace

// The four ids tie the list to its add form, detail form, search page and report. The detail and
// add forms are separate templates.
CZdrojeSilyList::CZdrojeSilyList()
{
    SetNewTemplateId(kTplZdrojeSilyFormAdd);
    SetDetailTemplateId(kTplZdrojeSilyForm);
    SetSearchTemplateId(kQryDzZdrojeSily);
    SetReportTemplateId(kRptZdrojeSilyReport);
}

bool CZdrojeSilyList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CZdrojeList::AcceptRecordset(pSet))
        return false;
    // The cast is unchecked, so the set has to be a CRsAnZdrojeSily by this point.
    auto& forces = static_cast<CRsAnZdrojeSily&>(*pSet);
    forces.Initialize();
    // Prepared regardless of the flag, because varOsobyFullPrijmeni belongs to the columns of the
    // ordinary list.
    forces.UseOsobyFullPrijmeni();
    // These texts serve columns found only in the catalogue table, such as varOsobyFull and
    // varPracovAdresyFull, so the ordinary list is spared the extra work.
    if (GetExtraColumnsFlag()) {
        forces.UseOsobyFull();
        forces.UseOsobyAdresy();
        forces.UseOsobySpoje();
        forces.UsePracovAdresy();
        forces.UsePracovSpoje();
        forces.UseSmluvniUrovne();
    }
    forces.JoinContactLookups();
    QelJoinResourceListLookups(forces);
    const CQelParam::CContext& context = GetContext();
    // The terms name columns by the aliases of joined lookups, which is why they follow the joins.
    // Each text ends with an equals sign and is paired with the context value to compare with.
    QelAddResourceContextTerms(forces, {{"Prac.nPracov=", context.CurBudovy},
                                        {"Skupiny.nSkupiny=", context.CurSkupiny},
                                        {"Smlouvy.nSmlouvy=", context.CurSmlouvy},
                                        {"Org.nOrg=", context.CurOrg},
                                        {"OrgStrukt.nOrgStrukt=", context.CurOrgStrukt},
                                        {"Funkce.nFunkce=", context.CurFunkce},
                                        {"Osoby.nOsoby=", context.CurOsoby}});
    // Node comes first, then group and the order within it, so in one group a force with order 1
    // precedes one with order 2 whatever their organisations. Surname and first name only settle
    // what is still equal after the function.
    forces.SetSort(QStringLiteral(
        "AnZdroje.nUzlu, IdeSkupiny, PorSkupiny, Org.NazOrg, NazOrgStrukt, NazFunkce, Osoby.Prijmeni, Osoby.Jmeno"));
    return true;
}

void CZdrojeSilyList::DefineColumns()
{
    CZdrojeList::DefineColumns();
    AddResourceColumns(kBeforeUnsecured, kAfterUnsecured, kCatalogueOnly);
    // The derived person texts and the sort read the person's names and titles.
    if (!GetExtraColumnsFlag()) {
        // With the flag set, both names are already in the catalogue table, so they are added as
        // keys only without it.
        AddKeyColumn(QStringLiteral("Osoby.Prijmeni"));
        AddKeyColumn(QStringLiteral("Osoby.Jmeno"));
    }
    // The titles are in none of the three tables, so they are added in both cases.
    AddKeyColumn(QStringLiteral("Osoby.TitulPred"));
    AddKeyColumn(QStringLiteral("Osoby.TitulZa"));
}
