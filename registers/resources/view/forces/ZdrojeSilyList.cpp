/*
 * Shows the forces as a list and sets up the query behind it. AcceptRecord prepares the recordset
 * and DefineColumns names what is read from it, so a column that reads a joined table or a derived
 * text relies on the joins and Use calls made there. Both methods ask GetExtraColumnsFlag and have
 * to agree on it: the general tables get further columns together with the joins behind them.
 */
#include "registers/resources/view/forces/ZdrojeSilyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

namespace {

// The order here is the order in which the columns are added. The required and the contracted
// quantity come last, so the unsecured quantity, which is their difference, follows directly after
// them. Entries marked computed are derived texts rather than columns of a table; the two here
// rely on UseOsobyFullPrijmeni and on the key columns that DefineColumns adds.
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
    {.column = "varOsobyFullPrijmeniTitulyZa",
     .captionId = kCapOsobyFullPrijmeniTitulyZa,
     .align = kColumnLeft,
     .width = 150,
     .computed = true},
    {.column = "Osoby.IdeOsoby", .captionId = kCapIdeOsoby, .align = kColumnLeft, .width = 80},
    {.column = "PoznAnZdroje", .captionId = kCapPoznZdrojeSily, .align = kColumnLeft, .width = 150},
    {.column = "MnoStav", .captionId = kCapMnoAkt, .align = kColumnRight, .width = 80},
    {.column = "MnoStavPoz", .captionId = kCapMnoAktPoz, .align = kColumnRight, .width = 80},
    {.column = "MnoDod", .captionId = kCapMnoKDod, .align = kColumnRight, .width = 80},
    {.column = "MnoDodPoz", .captionId = kCapMnoKDodPoz, .align = kColumnRight, .width = 85},
    {.column = "MnoDodSml", .captionId = kCapMnoKDodSml, .align = kColumnRight, .width = 80},
};

// The prefixes are source names and must match those given to the joins: OrgZpr, for one, is set
// in QelJoinResourceListLookups, and changing it on one side alone breaks the column. The update
// stamps are qualified with AnZdroje so that they are the resource's own and not those of a joined
// row.
constexpr CZyrColumnDecl kAfterUnsecured[] = {
    {.column = "OrgZpr.NazOrg", .captionId = kCapOrgZpracovatele, .align = kColumnLeft, .width = 150},
    {.column = "Prac.IdePracov", .captionId = kCapIdePracov, .align = kColumnLeft, .width = 60},
    {.column = "Prac.NazPracov", .captionId = kCapNazPracov, .align = kColumnLeft, .width = 150},
    {.column = "Prac.MistnostPracov", .captionId = kCapMistnostPracov, .align = kColumnLeft, .width = 110},
    {.column = "Prac.JeKrizRiz", .captionId = kCapJeKrizRiz, .align = kColumnCentre, .width = 85},
    {.column = "Prac.JeObnova", .captionId = kCapJeObnova, .align = kColumnCentre, .width = 80},
    {.column = "PracBud.IdeBudovy", .captionId = kCapIdeBudovy, .align = kColumnLeft, .width = 85},
    {.column = "PracBud.NazBudovy", .captionId = kCapNazBudovy, .align = kColumnLeft, .width = 200},
    {.column = "NazOrp", .captionId = kCapNazOrp, .align = kColumnLeft, .width = 100},
    {.column = "AdrPrac.Misto", .captionId = kCapMisto, .align = kColumnLeft, .width = 120},
    {.column = "IdeSmlouvy", .captionId = kCapIdeSmlouvy, .align = kColumnLeft, .width = 130},
    {.column = "AnZdroje.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "AnZdroje.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// Offered to the column choice of the general tables only.
constexpr CZyrColumnDecl kCatalogueOnly[] = {
    {.column = "varOsobyFull", .captionId = kCapJmenoPlne, .align = kColumnLeft, .width = 200, .computed = true},
    {.column = "Osoby.Prijmeni", .captionId = kCapPrijmeni, .align = kColumnLeft, .width = 100},
    {.column = "Osoby.Jmeno", .captionId = kCapJmeno, .align = kColumnLeft, .width = 100},
    {.column = "varOsobyAdresyFull",
     .captionId = kCapOsobyAdresyFull,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
    {.column = "varOsobySpojeFullLine",
     .captionId = kCapTabSpojeniNaOsobu,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
    {.column = "varPracovAdresyFull",
     .captionId = kCapPracovAdresyFull,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
    {.column = "varPracovSpojeFullLine",
     .captionId = kCapTabSpojeniPracov,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
    {.column = "varOrgAdresyFull",
     .captionId = kCapOrgAdresyFull,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
    {.column = "varOrgSpojeFullLine",
     .captionId = kCapOrgSpojeFullLine,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
    {.column = "varOrgStruktAdresyFull",
     .captionId = kCapOrgStruktAdresyFull,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
    {.column = "varOrgStruktSpojeFullLine",
     .captionId = kCapOrgStruktSpojeFullLine,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
    {.column = "varNazSmluvniUrovne",
     .captionId = kCapSmluvniUroven,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
};

} // namespace

// New and detail use different templates: a new force opens in the adding variant of the form, an
// existing one in the plain form.
CZdrojeSilyList::CZdrojeSilyList()
{
    SetNewTemplateId(kTplZdrojeSilyFormAdd);
    SetDetailTemplateId(kTplZdrojeSilyForm);
    SetSearchTemplateId(kQryDzZdrojeSily);
    SetReportTemplateId(kRptZdrojeSilyReport);
}

// Prepares the forces to be listed: first the record and its derived texts, then the joins, then
// the filters from the opener's context and the sort. The filters and the sort name joined tables,
// so a join dropped here also breaks them.
bool CZdrojeSilyList::AcceptRecord(CRsAnZdrojeSily& forces)
{
    forces.Initialize();
    forces.UseOsobyFullPrijmeni();
    // The names in full, the addresses, the connections and the contract level serve the
    // catalogue-only columns. An ordinary list does without these joins, as it does not offer
    // those columns.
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
    // The opener's keys narrow the list, and a key of 0 adds no filter. With CurSkupiny 7 and the
    // other keys 0, the one filter added is Skupiny.nSkupiny=7; with no key set, the context
    // leaves the list as it is.
    const CQelParam::CContext& context = GetContext();
    QelAddResourceContextTerms(forces, {{"Prac.nPracov=", context.CurBudovy},
                                        {"Skupiny.nSkupiny=", context.CurSkupiny},
                                        {"Smlouvy.nSmlouvy=", context.CurSmlouvy},
                                        {"Org.nOrg=", context.CurOrg},
                                        {"OrgStrukt.nOrgStrukt=", context.CurOrgStrukt},
                                        {"Funkce.nFunkce=", context.CurFunkce},
                                        {"Osoby.nOsoby=", context.CurOsoby}});
    // Sorts by node, then by group and the place within it, then down through the owner:
    // organisation, unit, function and person. NazOrg is qualified because the processor's
    // organisation has a column of the same name.
    forces.SetSort(QStringLiteral(
        "AnZdroje.nUzlu, IdeSkupiny, PorSkupiny, Org.NazOrg, NazOrgStrukt, NazFunkce, Osoby.Prijmeni, Osoby.Jmeno"));
    return true;
}

// Adds this list's columns after those of the base class, then the columns that are read without
// being shown for their own sake.
void CZdrojeSilyList::DefineColumns()
{
    CZdrojeList::DefineColumns();
    // The unsecured quantity goes in between the first two sets: with 10 required and 4 contracted
    // it shows 6. The third set is added for the general tables only.
    AddResourceColumns(kBeforeUnsecured, kAfterUnsecured, kCatalogueOnly);
    // The derived person texts and the sort read the person's names and titles.
    if (!GetExtraColumnsFlag()) {
        // In the general tables the surname and the first name are already among the
        // catalogue-only columns, so they are added as keys just for the ordinary list.
        AddKeyColumn(QStringLiteral("Osoby.Prijmeni"));
        AddKeyColumn(QStringLiteral("Osoby.Jmeno"));
    }
    // The titles are in none of the column sets, so they are added in both cases; without them the
    // derived names would lack the titles they read.
    AddKeyColumn(QStringLiteral("Osoby.TitulPred"));
    AddKeyColumn(QStringLiteral("Osoby.TitulZa"));
}
