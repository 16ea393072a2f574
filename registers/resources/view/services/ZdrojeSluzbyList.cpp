/*
 * Lists the services resources, with templates for adding, detail, search and report set in the
 * constructor. AcceptRecord prepares the recordset in a fixed order: initialize it, join the
 * lookups, narrow it to the current context, then sort. DefineColumns adds the columns that read
 * those lookups, so a column, context term or sort key on another table needs its join in
 * AcceptRecord first. The extra-columns flag decides whether the joins for addresses, contacts and
 * contract levels are made as well.
 */
#include "registers/resources/view/services/ZdrojeSluzbyList.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsUcelUziti.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/services/RsSluzby.h"

namespace {

// Kept apart from kAfterUnsecured because AddResourceColumns takes the two runs as separate
// arguments, so moving a column from one to the other changes its place in the table. Amounts are
// aligned right so that their digits line up, texts left.
constexpr CZyrColumnDecl kBeforeUnsecured[] = {
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 65},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 200},
    {.column = "NazTypu", .captionId = kCapTypSluzby, .align = kColumnLeft, .width = 100},
    {.column = "NazSluzby", .captionId = kCapNazSluzby, .align = kColumnLeft, .width = 100},
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .align = kColumnLeft, .width = 100},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 100},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
    {.column = "MnoDod", .captionId = kCapMnoKDod, .align = kColumnRight, .width = 80},
    {.column = "MnoDodPoz", .captionId = kCapMnoKDodPoz, .align = kColumnRight, .width = 85},
    {.column = "MnoDodSml", .captionId = kCapMnoKDodSml, .align = kColumnRight, .width = 80},
};

// OrgZpr.NazOrg here and Org.NazOrg above are the same column of two joined organisations, that of
// the processor and that of the supplier. The prefix tells them apart and must not be dropped; the
// same holds for w_datupd and w_osoupd, which are read from the resource itself.
constexpr CZyrColumnDecl kAfterUnsecured[] = {
    {.column = "PocetOsobSluzba", .captionId = kCapPocetOsobSluzba, .align = kColumnRight, .width = 105},
    {.column = "PocetOsobHome", .captionId = kCapPocetOsobHome, .align = kColumnRight, .width = 105},
    {.column = "PocetDnuVypadek", .captionId = kCapPocetDnuVypadek, .align = kColumnRight, .width = 105},
    {.column = "OrgZpr.NazOrg", .captionId = kCapOrgZpracovatele, .align = kColumnLeft, .width = 150},
    {.column = "Prac.IdePracov", .captionId = kCapIdePracov, .align = kColumnLeft, .width = 60},
    {.column = "Prac.NazPracov", .captionId = kCapNazPracov, .align = kColumnLeft, .width = 150},
    {.column = "Prac.MistnostPracov", .captionId = kCapMistnostPracov, .align = kColumnLeft, .width = 110},
    {.column = "PracBud.IdeBudovy", .captionId = kCapIdeBudovy, .align = kColumnLeft, .width = 85},
    {.column = "PracBud.NazBudovy", .captionId = kCapNazBudovy, .align = kColumnLeft, .width = 200},
    {.column = "NazOrp", .captionId = kCapNazOrp, .align = kColumnLeft, .width = 100},
    {.column = "AdrPrac.Misto", .captionId = kCapMisto, .align = kColumnLeft, .width = 120},
    {.column = "IdeSmlouvy", .captionId = kCapIdeSmlouvy, .align = kColumnLeft, .width = 130},
    {.column = "IdeCzCpa", .captionId = kCapCzCpa, .align = kColumnLeft, .width = 100},
    {.column = "IdeUcelUziti", .captionId = kCapIdeUcelUziti, .align = kColumnLeft, .width = 100},
    {.column = "NazUcelUziti", .captionId = kCapNazUcelUziti, .align = kColumnLeft, .width = 300},
    {.column = "AnZdroje.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "AnZdroje.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// Offered to the column choice of the general tables only.
constexpr CZyrColumnDecl kCatalogueOnly[] = {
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
    {.column = "varNazSmluvniUrovne",
     .captionId = kCapSmluvniUroven,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
};

} // namespace

CZdrojeSluzbyList::CZdrojeSluzbyList()
{
    SetNewTemplateId(kTplZdrojeSluzbyFormAdd);
    SetDetailTemplateId(kTplZdrojeSluzbyForm);
    SetSearchTemplateId(kQryDzZdrojeSluzby);
    SetReportTemplateId(kRptZdrojeSluzbyReport);
}

bool CZdrojeSluzbyList::AcceptRecord(CRsAnZdrojeSluzby& services)
{
    services.Initialize();
    // These joins are made only on request, so a list without the extra columns is not burdened by
    // them. They come before the lookups are joined below.
    if (GetExtraColumnsFlag()) {
        services.UsePracovAdresy();
        services.UsePracovSpoje();
        services.UseSmluvniUrovne();
    }
    services.JoinContactLookups();
    QelJoinResourceListLookups(services);
    // The service's type, unit and classification are lookups of the service itself and are
    // reached through this pointer. The list in the loop is built before its body first runs, so
    // those pointers are read before the service is initialized and have to exist by then.
    CRsSluzby* service = services.m_pSluzby;
    for (CZyrRecordset* joined :
         std::initializer_list<CZyrRecordset*>{service, service->m_pTypy.get(), service->m_pMJ.get(),
                                               service->m_pCzCpa.get(), services.m_pUcelUziti.get()}) {
        joined->Initialize();
        joined->SetUsed();
    }
    const CQelParam::CContext& context = GetContext();
    // A pair holds the start of a condition, ending in "=", and the context key to complete it:
    // with organisation 7 as context the term is Org.nOrg=7. The table names are those of the
    // joined lookups, so the terms are added only after the joins.
    QelAddResourceContextTerms(services, {{"Prac.nPracov=", context.CurBudovy},
                                          {"Smlouvy.nSmlouvy=", context.CurSmlouvy},
                                          {"Sluzby.nSluzby=", context.CurSluzby},
                                          {"Skupiny.nSkupiny=", context.CurSkupiny},
                                          {"Org.nOrg=", context.CurOrg},
                                          {"OrgStrukt.nOrgStrukt=", context.CurOrgStrukt}});
    // Rows are grouped by node, then by service type, service and supplier. NazTypu and NazSluzby
    // can be sorted by only because the service and its type were joined above; Org.NazOrg needs
    // its prefix because the processor's organisation has a column of that name too.
    services.SetSort(QStringLiteral("AnZdroje.nUzlu, NazTypu, NazSluzby, Org.NazOrg"));
    return true;
}

void CZdrojeSluzbyList::DefineColumns()
{
    // The base adds its columns first, so those declared here follow them.
    CZdrojeList::DefineColumns();
    AddResourceColumns(kBeforeUnsecured, kAfterUnsecured, kCatalogueOnly);
}
