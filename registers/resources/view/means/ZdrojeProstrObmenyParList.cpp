/*
 * Builds two grid views of the exchange and expiry dates of means resources. The first attaches
 * the parameter table as a detail and filters it to three parameter types, so a resource yields a
 * row for each matching parameter. The second needs a record class of its own and shows the dates
 * and notes side by side in computed columns. Both run the inherited acceptance first, then set
 * their own order, and both build their columns from the shared tables here instead of taking
 * those of the means list.
 */
#include "registers/resources/view/means/ZdrojeProstrObmenyParList.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsAnZdrojeProstrObmenyPar.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/means/ResourcesLookups.h"

#include <QStringList>

namespace {

// The parameter types of the exchange dates: expiry until, exchange from, exchange until.
constexpr const char* kExchangeTypes[] = {"F989056C-D259-4A39-8398-01BB77F69A9C",
                                          "9B18478A-71A4-4B9B-B69A-914D437A8C14",
                                          "2CFD40F3-3628-4C79-89C3-B871870081F0"};

// What both lists show of the resource after its exchange data.
constexpr CZyrColumnDecl kResourceColumns[] = {
    {.column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 300},
    {.column = "Typy.NazTypu", .captionId = kCapTypProstr, .align = kColumnLeft, .width = 100},
    {.column = "IdeSkladu", .captionId = kCapIdeSkladu, .align = kColumnLeft, .width = 60},
    {.column = "NazSkladu", .captionId = kCapNazSkladu, .align = kColumnLeft, .width = 150},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
    {.column = "CenJedn", .captionId = kCapCenJedn, .align = kColumnRight, .width = 90},
    {.column = "MnoStav", .captionId = kCapMnoAkt, .align = kColumnRight, .width = 80},
    {.column = "MJMan.IdeMJ", .captionId = kCapMJMan, .align = kColumnLeft, .width = 50},
    {.column = "varMnoStavMan", .captionId = kCapMnoManip, .align = kColumnRight, .width = 85, .computed = true},
    {.column = "MJPom.IdeMJ", .captionId = kCapMJPom, .align = kColumnLeft, .width = 50},
    {.column = "varMnoStavPom", .captionId = kCapMnoPom, .align = kColumnRight, .width = 85, .computed = true},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 100},
    {.column = "IdeSmlouvy", .captionId = kCapIdeSmlouvy, .align = kColumnLeft, .width = 130},
    {.column = "IdeUcelUziti", .captionId = kCapIdeUcelUziti, .align = kColumnLeft, .width = 100},
    {.column = "NazUcelUziti", .captionId = kCapNazUcelUziti, .align = kColumnLeft, .width = 300},
    {.column = "Nomen.IdeNomen", .captionId = kCapNomenklatura, .align = kColumnLeft, .width = 100},
};

// Kept apart from kResourceColumns so that each list can put its own date columns between the
// resource's ident and name and the rest.
constexpr CZyrColumnDecl kResource[] = {
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 300},
};

// Used by the one-row-per-resource list alone. The columns come in pairs, a date and then its
// note, and all are flagged as computed.
constexpr CZyrColumnDecl kExchangeColumns[] = {
    {.column = "varOP_ObmenaOd", .captionId = kCapOpObmenaOd, .align = kColumnLeft, .width = 125, .computed = true},
    {.column = "varOP_ObmenaOd_Pozn",
     .captionId = kCapOpObmenaOdPozn,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
    {.column = "varOP_ObmenaDo", .captionId = kCapOpObmenaDo, .align = kColumnLeft, .width = 125, .computed = true},
    {.column = "varOP_ObmenaDo_Pozn",
     .captionId = kCapOpObmenaDoPozn,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
    {.column = "varOP_ExpirDo", .captionId = kCapOpExpirDo, .align = kColumnLeft, .width = 125, .computed = true},
    {.column = "varOP_ExpirDo_Pozn",
     .captionId = kCapOpExpirDoPozn,
     .align = kColumnLeft,
     .width = 200,
     .computed = true},
};

} // namespace

CZdrojeProstrObmenyParList::CZdrojeProstrObmenyParList()
    : CZdrojeProstrOverviewList(kOverviewObmenyPar, kRptZdrojeProstrObmenyParReport)
{
}

// Turns the resource recordset into one row per parameter by joining a detail, then narrows it to
// the exchange types.
bool CZdrojeProstrObmenyParList::AcceptRecord(CRsAnZdrojeProstr& means)
{
    // The inherited setup has to succeed before anything is added; on failure the record gets no
    // detail, order or filter from here.
    if (!CZdrojeProstrOverviewList::AcceptRecord(means))
        return false;
    // Rows of one resource stand together, its dates ascending, and equal dates are ordered by
    // their note.
    means.SetOrderBy(QStringLiteral("NazAnZdroje, HodnParDat, AnZdrojePar.Pozn"));
    // The detail is joined through nAnZdroje and passes into the ownership of the means record;
    // the returned plain pointer is only used to set it up and must not be deleted here.
    auto* parameters = means.AddDetail(QStringLiteral("nAnZdroje"), QStringLiteral("AnZdroje_nAnZdroje_Mf"),
                                       std::make_unique<CRsAnZdrojePar>(means.GetDatabase()));
    parameters->Initialize();
    // The alias TypyPar is what the column TypyPar.NazTypu in DefineColumns refers to, so the two
    // names must stay the same.
    ResourcesUseLookup(parameters->m_pTypyPar, QStringLiteral("TypyPar"));
    // A type missing from the code list has the key 0, which no parameter carries.
    QStringList terms;
    // One term is added per type even when its key is not found, so the bracket below is never
    // empty and the filter is never silently dropped.
    for (const char* guid : kExchangeTypes) {
        const long key = means.GetDatabase()->GetTypeKey(QLatin1String(guid));
        terms << QStringLiteral("AnZdrojePar.nTypuPar = ") + QString::number(key > 0 ? key : 0);
    }
    // With keys 12, 0 and 15 this gives (AnZdrojePar.nTypuPar = 12 OR AnZdrojePar.nTypuPar = 0 OR
    // AnZdrojePar.nTypuPar = 15). The brackets matter because AND binds tighter than OR in SQL, so
    // without them another condition joined by AND would apply to one term only.
    means.AddFilter(QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    return true;
}

void CZdrojeProstrObmenyParList::DefineColumns()
{
    // Calls CBaseList directly and so passes over the override in CZdrojeProstrList, whose columns
    // would otherwise appear here as well.
    CBaseList::DefineColumns();
    AddColumns(kResource);
    AddColumn(QStringLiteral("TypyPar.NazTypu"), kCapParametr, kColumnLeft, 200, false, false, false, QString(),
              QStringLiteral("TypyPar.NazTypu, HodnParDat"));
    AddColumn(QStringLiteral("HodnParDat"), kCapHodnota, kColumnLeft, 125, false, false, false, QString(),
              QStringLiteral("HodnParDat"));
    AddColumn(QStringLiteral("AnZdrojePar.Pozn"), kCapPoznamka, kColumnLeft, 200);
    AddColumns(kResourceColumns);
    // The change stamp is the parameter's, because a row here stands for a parameter and not for
    // the resource.
    AddColumn(QStringLiteral("AnZdrojePar.w_datupd"), kCapDatUpd, kColumnLeft, 120);
    AddColumn(QStringLiteral("AnZdrojePar.w_osoupd"), kCapOsoUpd, kColumnLeft, 120);
}

CZdrojeProstrObmenyParSlList::CZdrojeProstrObmenyParSlList()
    : CZdrojeProstrOverviewList(kOverviewObmenyParSl, kRptZdrojeProstrObmenyParSlReport)
{
}

bool CZdrojeProstrObmenyParSlList::AcceptRecord(CRsAnZdrojeProstr& means)
{
    // The type is tested first, so any other kind of means record is refused before the inherited
    // setup touches it.
    if (!dynamic_cast<CRsAnZdrojeProstrObmenyPar*>(&means) || !CZdrojeProstrOverviewList::AcceptRecord(means))
        return false;
    means.SetOrderBy(QStringLiteral("NazAnZdroje"));
    return true;
}

void CZdrojeProstrObmenyParSlList::DefineColumns()
{
    // Here too the means list's own columns are bypassed; the order of the calls below is the
    // order of the columns on screen.
    CBaseList::DefineColumns();
    AddColumns(kResource);
    AddColumns(kExchangeColumns);
    AddColumns(kResourceColumns);
    // A row here is a whole resource, so the stamp comes from AnZdroje, unlike in the list with a
    // row per parameter.
    AddColumn(QStringLiteral("AnZdroje.w_datupd"), kCapDatUpd, kColumnLeft, 120);
    AddColumn(QStringLiteral("AnZdroje.w_osoupd"), kCapOsoUpd, kColumnLeft, 120);
}
