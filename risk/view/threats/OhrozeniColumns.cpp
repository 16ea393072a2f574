/*
 * Holds the column tables of the threat overview and turns tables of this kind into columns of a
 * list view. The tables serve twice: they are offered as spans to be added to a list, and
 * AddThreatColumns searches them for defaults when an entry has the same column name. A list can
 * therefore give a name and just those properties that differ. Measure columns are left out when
 * the measures class is not registered in the application's database.
 */
#include "risk/view/threats/OhrozeniColumns.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/bases/BaseList.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/threats/MeasureJoin.h"

#include <cstring>

namespace {

// Kept apart from the overview's own columns and offered as its own span, so a list can be built
// with or without it. OverviewColumn searches it as well.
constexpr SThreatColumn kProcessor[] = {
    {.column = "Org.NazOrg", .captionId = kCapNazOrgZpr, .align = kColumnLeft, .width = 100},
    {.column = "Zpr.NazZpr", .captionId = kCapNazZpr, .align = kColumnLeft, .width = 100},
};

// The measure flag on NazAnPrj and IdeAnPrj works beyond this table, because entries of the same
// name in other tables take it over. JeZachOpa has no flag and stays in the list without the
// measures. Ohrozeni.MnoRok and MnoRok.NazMnoRok differ in kind: in the first MnoRok is a column,
// in the second it is the qualifier.
constexpr SThreatColumn kOverview[] = {
    {.column = "NazOhrozeni", .captionId = kCapNazOhrozeni, .align = kColumnLeft, .width = 200},
    {.column = "IdeOhrozeni", .captionId = kCapIdeOhrozeni, .align = kColumnLeft, .width = 80},
    {.column = "TypyOhrozeni.NazTypu", .captionId = kCapTypOhrozeni, .align = kColumnLeft, .width = 100},
    {.column = "NazRizMista", .captionId = kCapNazRizMista, .align = kColumnLeft, .width = 200},
    {.column = "NazOhrozSkup", .captionId = kCapNazOhrozSkup, .align = kColumnLeft, .width = 200},
    {.column = "RizHodnSumOhrozeni.TextRizOhrozeni",
     .captionId = kCapHodnoceniRizika,
     .align = kColumnLeft,
     .width = 120},
    {.column = "RizHodnSumOhrozeni.IndexRiz", .captionId = kCapIndexRizika, .align = kColumnCentre, .width = 70},
    {.column = "Ohrozeni.UrovRizRokSum", .captionId = kCapUrovRizRokSum, .align = kColumnRight, .width = 120},
    {.column = "Ohrozeni.UrovRizDenSum", .captionId = kCapUrovRizDenSum, .align = kColumnRight, .width = 120},
    {.column = "Ohrozeni.DopadSum", .captionId = kCapDopadSum, .align = kColumnRight, .width = 120},
    {.column = "Ohrozeni.MnoRok", .captionId = kCapMnoRok, .align = kColumnRight, .width = 90},
    {.column = "MnoRok.NazMnoRok", .captionId = kCapNazMnoRok, .align = kColumnLeft, .width = 150},
    {.column = "KoefDopadNas.NazKoefDopad", .captionId = kCapNazKoefNas, .align = kColumnLeft, .width = 170},
    {.column = "KoefDopadDel.NazKoefDopad", .captionId = kCapNazKoefDel, .align = kColumnLeft, .width = 150},
    {.column = "JeZachOpa", .captionId = kCapPrijimOpatreni, .align = kColumnCentre, .width = 65},
    {.column = "NazAnPrj", .captionId = kCapNazZachOpatreni, .align = kColumnLeft, .width = 200, .measure = true},
    {.column = "IdeAnPrj", .captionId = kCapIdeOpatreni, .align = kColumnLeft, .width = 90, .measure = true},
    {.column = "Ohrozeni.MnoOsobMax", .captionId = kCapMnoOsobMax, .align = kColumnRight, .width = 100},
    {.column = "Ohrozeni.MnoOsobBydl", .captionId = kCapMnoOsobBydl, .align = kColumnRight, .width = 100},
    {.column = "Ohrozeni.MnoOsobPrac", .captionId = kCapMnoOsobPrac, .align = kColumnRight, .width = 100},
    {.column = "Ohrozeni.MnoOsobDalsi", .captionId = kCapMnoOsobDalsi, .align = kColumnRight, .width = 100},
    {.column = "Ohrozeni.MnoBudovy", .captionId = kCapMnoBudovy, .align = kColumnRight, .width = 120},
    {.column = "Ohrozeni.Plocha", .captionId = kCapPlocha, .align = kColumnRight, .width = 120},
    {.column = "RizMista.JeKritInfra", .captionId = kCapJeKritInfra, .align = kColumnCentre, .width = 65},
    {.column = "JeXY", .captionId = kCapJeXYPlochy, .align = kColumnCentre, .width = 100},
    {.column = "IdeShp", .captionId = kCapIdeShpPlochy, .align = kColumnLeft, .width = 100},
    {.column = "NazShp", .captionId = kCapNazShpPlochy, .align = kColumnLeft, .width = 200},
    {.column = "Prijmeni", .captionId = kCapPrijmeni, .align = kColumnLeft, .width = 120},
    {.column = "Jmeno", .captionId = kCapJmeno, .align = kColumnLeft, .width = 100},
    {.column = "IdeOsoby", .captionId = kCapIdeOsoby, .align = kColumnLeft, .width = 80},
    {.column = "Ohrozeni.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Ohrozeni.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The description shows its document's text.
constexpr SThreatColumn kOverviewExtended[] = {
    {.column = "nDocPopOhrozeni",
     .captionId = kCapPopis,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
    {.column = "BudovyOhrozujici.NazBudovy", .captionId = kCapNazBudovyOhrozujici, .align = kColumnLeft, .width = 300},
    {.column = "varOhrozPric", .captionId = kCapOhrozPric, .align = kColumnLeft, .width = 300, .computed = true},
    {.column = "varOhrozDusl", .captionId = kCapOhrozDusl, .align = kColumnLeft, .width = 300, .computed = true},
    {.column = "varOhrozBud", .captionId = kCapOhrozBud, .align = kColumnLeft, .width = 300, .computed = true},
};

// The overview's declaration of the column; none when it has none.
const SThreatColumn* OverviewColumn(const char* column)
{
    // The first match wins, in the order processor, overview, extended. The pointer returned leads
    // into a constant table and stays valid for the whole run.
    for (std::span<const SThreatColumn> table :
         {std::span<const SThreatColumn>(kProcessor), std::span<const SThreatColumn>(kOverview),
          std::span<const SThreatColumn>(kOverviewExtended)}) {
        for (const SThreatColumn& declared : table) {
            // The whole name is compared, qualifier included: Budovy.MnoOsobMax in the building
            // list does not match Ohrozeni.MnoOsobMax here and so gets no defaults from it.
            if (std::strcmp(declared.column, column) == 0)
                return &declared;
        }
    }
    return nullptr;
}

} // namespace

// The arrays are local to this source file; the spans make them available elsewhere together with
// their length.
const std::span<const SThreatColumn> kProcessorColumns = kProcessor;
const std::span<const SThreatColumn> kOverviewColumns = kOverview;
const std::span<const SThreatColumn> kOverviewExtendedColumns = kOverviewExtended;

void AddThreatColumns(CZyrListView& list, std::span<const SThreatColumn> columns)
{
    // Asked once for the whole table, and of the application's database, since a list view and
    // column entries are all that is passed in.
    const bool measures = IsMeasureJoinable(CZyrRecordset::GetAppDatabase());
    for (const SThreatColumn& given : columns) {
        // Works on a copy: the tables are constant, and the given values are still needed below to
        // tell what the caller set.
        SThreatColumn column = given;
        if (const SThreatColumn* declared = OverviewColumn(given.column)) {
            // A caption or width of 0 and a negative alignment mean not given; an alignment of 0
            // counts as given. For example, an entry for NazShp with width 0 gets the declared
            // 200, while one with width 50 keeps 50.
            column.captionId = given.captionId ? given.captionId : declared->captionId;
            column.align = given.align >= 0 ? given.align : declared->align;
            column.width = given.width ? given.width : declared->width;
            // Either side can set the flag, so an entry cannot switch it off for a column declared
            // as a measure. Alias, sort, computed and content are not taken over: an entry for
            // varOhrozPric has to set computed itself.
            column.measure = given.measure || declared->measure;
        }
        // Tested after the defaults are merged, because the flag may have come from the overview's
        // declaration.
        if (column.measure && !measures)
            continue;
        const QString name = QString::fromLatin1(column.column);
        const QString sort = column.sort ? QString::fromLatin1(column.sort) : QString();
        CZyrListViewInsertCol* added = nullptr;
        // An alias decides first, so an entry with both alias and computed becomes an expression
        // column. A computed column is added without the sort, which therefore has no effect
        // there.
        if (column.alias)
            added = list.AddExpressionColumn(name, QString::fromLatin1(column.alias), column.captionId, column.align,
                                             column.width, false, false, QString(), sort);
        else if (column.computed)
            added = list.AddComputedColumn(name, column.captionId, column.align, column.width);
        else
            added = list.AddColumn(name, column.captionId, column.align, column.width, false, false, false, QString(),
                                   sort);
        // The content is set after the column is added, whichever way that was done. For
        // nDocPopOhrozeni this is the step that makes a plain column show the document's text.
        if (added)
            added->SetContent(column.content);
    }
}
