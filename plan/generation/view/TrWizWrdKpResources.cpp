/*
 * Writes the resources of a processor's node into the Word document, split by processor
 * organisation and, if the chapter asks for it, into blocks by supplier, location or type.
 * WriteResources reads the organisations into memory, decides on headings and grouping, and calls
 * one of three block writers or the table directly. Each block writer lists the distinct values of
 * its grouping through WriteGroupedBlocks and passes the key of the current value to
 * WriteResourceTable. There the flags of the chapter select rows of a column catalogue, which
 * yields the visible columns, the GROUP BY and the ORDER BY together. The flags come from the
 * command's chapter recordset, so it must stand on the chapter being written.
 */
#include "codelists/RsCzNuts.h"
#include "codelists/RsMJ.h"
#include "codelists/RsOrp.h"
#include "codelists/RsSkp.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/MeasureChapterSupport.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpChapterRows.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WrdKpResourceSupport.h"
#include "plan/generation/view/WrdKpResourceTerms.h"
#include "product/core/RsTypy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/services/RsSluzby.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsSklady.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Kinds 29, 30 and 31: the resources of the processor's node per processor organisation, in one table of summed
// quantities or in blocks by supplier, region or type.

namespace {

// Rows per fetched block in OpenList, not a limit on the length of a list.
constexpr long kListRows = 10;
// Has to stay below 0, because 0 already means the rows without a value in AddDimension.
constexpr long kAll = -1;

// The values are stored in m_nInt001 of the chapter and compared as numbers with lastGrouping, so
// both the numbers and their order matter: a kind that ends at kByRegion offers 0 to 2.
enum EGrouping
{
    kNoGrouping = 0,
    kBySupplier = 1,
    kByRegion = 2,
    kByType = 3,
};

// What a kind differs in: its resources, the last grouping it offers and the texts of a failed group block.
struct SResourceKind
{
    long kind = CRsAnZdroje::kForces;
    int lastGrouping = kByRegion;
    const char* supplierError = "";
    const char* regionError = "";
    const char* typeError = "";
};

// No typeError here: the forces end at kByRegion, so WriteResources does not lead them to
// WriteByType.
constexpr SResourceKind kForceKind{.kind = CRsAnZdroje::kForces,
                                   .lastGrouping = kByRegion,
                                   .supplierError = "Nepodařilo se vložit text do zdroje síly dod.!",
                                   .regionError = "Nepodařilo se vložit text do zdroje síly kraje !"};
constexpr SResourceKind kMeansKind{.kind = CRsAnZdroje::kMeans,
                                   .lastGrouping = kByType,
                                   .supplierError = "Nepodařilo se vložit text do zdroje prostředku dod. !",
                                   .regionError = "Nepodařilo se vložit text do zdroje prostředku kraje !",
                                   .typeError = "Nepodařilo se vložit text do zdroje prostředku typu !"};
constexpr SResourceKind kServiceKind{.kind = CRsAnZdroje::kServices,
                                     .lastGrouping = kByType,
                                     .supplierError = "Nepodařilo se vložit text do zdroje služby dod. !",
                                     .regionError = "Nepodařilo se vložit text do zdroje služby kraje !",
                                     .typeError = "Nepodařilo se vložit text do zdroje služby typu !"};

// The building, address, ORP and its region and district of the workplace (forces, services) or the warehouse
// (means).
void JoinLocation(CRsAnZdroje& set, long kind)
{
    // Means lie in a warehouse, the other kinds at a workplace, and both lead to a building. Only
    // the first step differs, so lists and filters can use the same Orp, Adresy and Nuts names for
    // each kind.
    CRsBudovy* building = nullptr;
    if (kind == CRsAnZdroje::kMeans) {
        WrdKpJoin(set.m_pSklady);
        building = set.m_pSklady->m_pBudovy;
    } else {
        WrdKpJoin(set.m_pPracov);
        building = set.m_pPracov->m_pBudovy;
    }
    // Joined from parent to child, since each lookup is reached through the one before it.
    WrdKpJoin(building);
    WrdKpJoin(building->m_pAdresy);
    CRsOrp* orp = building->m_pAdresy->m_pOrp;
    WrdKpJoin(orp);
    WrdKpJoin(orp->m_pCzNuts3);
    WrdKpJoin(orp->m_pCzNuts4);
}

// The catalogue item of the resource (means or service) and its type.
CZyrRecordset* JoinItem(CRsAnZdroje& set, long kind)
{
    // Anything but means is treated as a service, so forces must not come here; JoinTableLookups
    // returns before the call for them. Both branches supply Typy, which the grouping by type and
    // its filter name.
    if (kind == CRsAnZdroje::kMeans) {
        WrdKpJoin(set.m_pProstr);
        WrdKpJoin(set.m_pProstr->m_pTypy);
        return set.m_pProstr;
    }
    WrdKpJoin(set.m_pSluzby);
    WrdKpJoin(set.m_pSluzby->m_pTypy);
    return set.m_pSluzby;
}

QString Number(long value)
{
    return QString::number(value);
}

// A dimension below 0 restricts nothing, 0 selects the rows without a value, above 0 that key.
void AddDimension(CZyrRecordset& set, const char* column, long key)
{
    if (key < 0)
        return;
    const QString name = QString::fromLatin1(column);
    // NULL needs its own test, since a comparison with = is never true for it. Supplier 15 gives
    // "AnZdroje.nOrg = 15", supplier 0 gives "AnZdroje.nOrg IS NULL", and kAll adds nothing.
    set.AddFilter(key == 0 ? name + QStringLiteral(" IS NULL") : name + QStringLiteral(" = ") + Number(key));
}

// The resources of one processor organisation: those of the node without one, or all of the organisation.
QString ProcessorCondition(long node, long processorOrg)
{
    // With an organisation the node drops out of the condition: node 12 and organisation 7 give
    // just "AnZdroje.nOrgZpr = 7", which includes resources of other nodes. Without one the node
    // has to stay, or the unassigned resources of the other nodes would come in.
    if (processorOrg > 0)
        return QStringLiteral("AnZdroje.nOrgZpr = ") + Number(processorOrg);
    return QStringLiteral("AnZdroje.nUzlu = ") + Number(node) + QStringLiteral(" AND AnZdroje.nOrgZpr IS NULL");
}

// What every list and table of a kind ANDs: the masks of the means and the positive quantities.
void AddChapterConditions(CTrWizWrdKp& command, CRsAnZdroje& set, long kind)
{
    // Services have no quantity columns in the catalogue and no masks, so their lists and tables
    // are left unrestricted here.
    if (kind == CRsAnZdroje::kServices)
        return;
    if (kind == CRsAnZdroje::kMeans) {
        const CRsKpObj& chapter = *command.GetChapterRecordset();
        if (!chapter.m_strChar[0].isEmpty())
            set.AddFilter(WrdKpResourceMask(QStringLiteral("AnZdroje.IdeAnZdroje"), chapter.m_strChar[0]));
        if (!chapter.m_strChar[1].isEmpty()) {
            // The second mask names a field of the catalogue item, which the list of organisations
            // or suppliers has not joined by itself. The join must come before the unused lookups
            // are removed; the first mask tests a field of the resource and needs none.
            WrdKpJoin(set.m_pProstr);
            set.AddFilter(WrdKpResourceMask(QStringLiteral("Prostr.UzivRozlis"), chapter.m_strChar[1]));
        }
    }
    // Empty when none of the quantity flags is on; then resources without a positive quantity are
    // listed too.
    if (const QString positive = command.GetPositiveQuantityCondition(); !positive.isEmpty())
        set.AddFilter(positive);
}

// A distinct list of the columns, read in blocks; one that cannot be opened ends the chapter.
void OpenList(CRsAnZdroje& set, const QString& columns, const QString& sort)
{
    // Call this last, after the joins and filters, because it drops the lookups not in use and
    // opens the set. Sort by selected columns: with DISTINCT, databases commonly reject an ORDER
    // BY on a column outside the select list.
    set.RemoveUnusedLookups();
    set.SetSelectPrefix(QStringLiteral("DISTINCT"));
    set.SetSelectListOnly(true);
    set.SetMultiFetch(kListRows, columns);
    set.SetSort(sort);
    set.OpenOrThrow();
}

// One column of the tables: shown when one of its flags (bit n for Log00n) is on and the kind is one of its kinds
// (bit 0 forces, 1 means, 2 services); widths in thousandths of a centimetre, alignment 0 left, 1 centred, 2 right.
// A column without a header is no column: its field is only grouped and sorted.
struct SResourceColumn
{
    unsigned flags = 0;
    unsigned kinds = 0;
    const char* field = "";
    const char* header = "";
    int width = 0;
    int align = 0;
    // Off for the sums, since an aggregate cannot stand in GROUP BY. A plain field has to leave it
    // on to be selected beside them.
    bool grouped = true;
    bool sorted = true;
};

// Flag numbers start at 1, so bit 0 stays unused; Flag(3) is 8.
constexpr unsigned Flag(int number)
{
    return 1U << number;
}

// The kind constants are used as bit positions here and again in WriteResourceTable, where 1U <<
// kind is tested against these masks.
constexpr unsigned kForcesBit = 1U << CRsAnZdroje::kForces;
constexpr unsigned kMeansBit = 1U << CRsAnZdroje::kMeans;
constexpr unsigned kServicesBit = 1U << CRsAnZdroje::kServices;
constexpr unsigned kEveryKind = kForcesBit | kMeansBit | kServicesBit;
constexpr unsigned kStocked = kForcesBit | kMeansBit;
// The unit column depends on this set, so it appears once with any of the five quantities and goes
// away when none is shown.
constexpr unsigned kQuantityFlags = Flag(8) | Flag(9) | Flag(10) | Flag(11) | Flag(12);

// The order of the entries is the order of the columns and also that of the sort keys, so moving
// an entry changes how the rows are sorted. A flag can mean different fields by kind: 4 is the
// organisation unit for forces but the type for means and services, while means have their unit
// under 18. The kinds mask keeps such entries apart.
const SResourceColumn kResourceColumns[] = {
    {.flags = Flag(2), .kinds = kEveryKind, .field = "AnZdroje.NazAnZdroje", .header = "Název zdroje", .width = 4000},
    {.flags = Flag(1),
     .kinds = kEveryKind,
     .field = "AnZdroje.IdeAnZdroje",
     .header = "Ident.zdr.",
     .width = 1500,
     .sorted = false},
    {.flags = Flag(19), .kinds = kStocked, .field = "Skupiny.IdeSkupiny", .header = "Ident. skupiny", .width = 2000},
    {.flags = Flag(20), .kinds = kStocked, .field = "Skupiny.NazSkupiny", .header = "Název skupiny", .width = 4000},
    {.flags = Flag(19) | Flag(20), .kinds = kStocked, .field = "AnZdroje.PorSkupiny"},
    {.flags = Flag(3), .kinds = kEveryKind, .field = "Org.NazOrg", .header = "Název organizace", .width = 4000},
    {.flags = Flag(4),
     .kinds = kForcesBit,
     .field = "OrgStrukt.NazOrgStrukt",
     .header = "Název org.jedn.",
     .width = 4000},
    {.flags = Flag(18),
     .kinds = kMeansBit,
     .field = "OrgStrukt.NazOrgStrukt",
     .header = "Název org.jedn.",
     .width = 4000},
    {.flags = Flag(4), .kinds = kMeansBit, .field = "Typy.NazTypu", .header = "Typ prostředku", .width = 4000},
    {.flags = Flag(4), .kinds = kServicesBit, .field = "Typy.NazTypu", .header = "Typ služby", .width = 4000},
    {.flags = Flag(5), .kinds = kForcesBit, .field = "Funkce.NazFunkce", .header = "Název funkce", .width = 4000},
    {.flags = Flag(5), .kinds = kMeansBit, .field = "Prostr.NazProstr", .header = "Název prostředku", .width = 4000},
    {.flags = Flag(5), .kinds = kServicesBit, .field = "Sluzby.NazSluzby", .header = "Název služby", .width = 4000},
    {.flags = Flag(6), .kinds = kForcesBit, .field = "Osoby.Prijmeni", .header = "Příjmení", .width = 3300},
    {.flags = Flag(6), .kinds = kForcesBit, .field = "Osoby.Jmeno", .header = "Jméno", .width = 2600},
    {.flags = Flag(6),
     .kinds = kMeansBit,
     .field = "Prostr.UzivKod",
     .header = "Uživ.kód",
     .width = 2400,
     .sorted = false},
    {.flags = Flag(6),
     .kinds = kServicesBit,
     .field = "Sluzby.UzivKod",
     .header = "Uživ.kód",
     .width = 2400,
     .sorted = false},
    {.flags = Flag(7),
     .kinds = kForcesBit,
     .field = "Osoby.IdeOsoby",
     .header = "Ident.os.",
     .width = 1500,
     .sorted = false},
    {.flags = Flag(7),
     .kinds = kMeansBit | kServicesBit,
     .field = "Skp.KodSkp",
     .header = "Kód SKP",
     .width = 2400,
     .sorted = false},
    {.flags = Flag(13),
     .kinds = kForcesBit | kServicesBit,
     .field = "Pracov.NazPracov",
     .header = "Název pracoviště",
     .width = 4000},
    {.flags = Flag(13), .kinds = kMeansBit, .field = "Sklady.NazSkladu", .header = "Název skladu", .width = 4000},
    {.flags = Flag(14), .kinds = kEveryKind, .field = "Orp.NazOrp", .header = "Obec s r.p.", .width = 3000},
    {.flags = Flag(14), .kinds = kEveryKind, .field = "Adresy.Misto", .header = "Obec", .width = 3000},
    {.flags = kQuantityFlags,
     .kinds = kMeansBit,
     .field = "MJ.IdeMJ",
     .header = "MJ",
     .width = 1250,
     .align = 1,
     .sorted = false},
    {.flags = Flag(8),
     .kinds = kStocked,
     .field = "sum(MnoDod)",
     .header = "Mno k dod.",
     .width = 2000,
     .align = 2,
     .grouped = false,
     .sorted = false},
    {.flags = Flag(9),
     .kinds = kStocked,
     .field = "sum(MnoDodPoz)",
     .header = "Mno dod. pož.",
     .width = 2000,
     .align = 2,
     .grouped = false,
     .sorted = false},
    {.flags = Flag(10),
     .kinds = kStocked,
     .field = "sum(MnoDodSml)",
     .header = "Mno dod. sml.",
     .width = 2000,
     .align = 2,
     .grouped = false,
     .sorted = false},
    {.flags = Flag(11),
     .kinds = kStocked,
     .field = "sum(MnoStav)",
     .header = "Mno akt.",
     .width = 2000,
     .align = 2,
     .grouped = false,
     .sorted = false},
    {.flags = Flag(12),
     .kinds = kStocked,
     .field = "sum(MnoStavPoz)",
     .header = "Mno akt. pož.",
     .width = 2000,
     .align = 2,
     .grouped = false,
     .sorted = false},
};

bool AnyFlagOn(const CRsKpObj& chapter, unsigned flags)
{
    // The limit is the highest flag in the catalogue; an entry with a higher one would not be
    // shown until it is raised.
    for (int number = 1; number <= 20; ++number)
        if ((flags & Flag(number)) && WrdKpFlag(chapter, number))
            return true;
    return false;
}

// Joins every lookup that the kind's columns and filters may name; the unused ones go before the open.
void JoinTableLookups(CRsAnZdroje& set, long kind)
{
    WrdKpJoin(set.m_pOrg);
    WrdKpJoin(set.m_pOrgStrukt);
    WrdKpJoin(set.m_pSkupiny);
    JoinLocation(set, kind);
    if (kind == CRsAnZdroje::kForces) {
        WrdKpJoin(set.m_pFunkce);
        WrdKpJoin(set.m_pOsoby);
        // Forces have no catalogue item, so neither JoinItem nor its SKP and unit lookups apply.
        return;
    }
    JoinItem(set, kind);
    if (kind == CRsAnZdroje::kMeans) {
        WrdKpJoin(set.m_pProstr->m_pSkp);
        WrdKpJoin(set.m_pProstr->m_pMJ);
    } else {
        WrdKpJoin(set.m_pSluzby->m_pSkp);
    }
}

// Writes one table for one combination of keys. The keys supplier, orp and type follow
// AddDimension, so the caller passes kAll for what it does not group by, and 0 for the block of
// rows without a value.
void WriteResourceTable(CTrWizWrdKp& command, long kind, long node, long processorOrg, long supplier, long orp,
                        long type)
{
    const CRsKpObj& chapter = *command.GetChapterRecordset();
    auto set = WrdKpNewResources(kind, command.GetDatabase());
    set->Initialize();
    JoinTableLookups(*set, kind);
    // Limits the select to the named columns, as a grouped query requires: the other fields of the
    // resource would be neither grouped nor summed.
    set->SetSelectListOnly(true);
    set->AddFilter(ProcessorCondition(node, processorOrg));
    AddDimension(*set, "AnZdroje.nOrg", supplier);
    AddDimension(*set, "Adresy.nOrp", orp);
    // The forces do not join Typy, so a condition on it would name a source that is not in their
    // query.
    if (kind != CRsAnZdroje::kForces)
        AddDimension(*set, "Typy.nTypu", type);
    AddChapterConditions(command, *set, kind);
    // Stands after the filters, since AddChapterConditions may still join a lookup.
    set->RemoveUnusedLookups();
    CWtKpDoc table(*command.GetMsWord(), &chapter);
    QStringList groupBy;
    QStringList orderBy;
    for (const SResourceColumn& c : kResourceColumns) {
        // For means with flags 5 and 8 on, three entries pass: the name, the unit and sum(MnoDod).
        // The query groups by "Prostr.NazProstr,MJ.IdeMJ" and sorts by "Prostr.NazProstr", so
        // equal items merge into one row with a summed quantity.
        if (!(c.kinds & (1U << kind)) || !AnyFlagOn(chapter, c.flags))
            continue;
        const QString field = QString::fromLatin1(c.field);
        if (c.grouped)
            groupBy << field;
        if (c.sorted)
            orderBy << field;
        // AnZdroje.PorSkupiny has no header: it orders the rows within a group and separates rows
        // with different positions without showing up in the table.
        if (*c.header)
            table.AddColumn(std::make_unique<CZyrMsWordColumn>(field, QString::fromUtf8(c.header), c.width, c.align));
    }
    set->SetGroupBy(groupBy.join(u','));
    set->SetSort(orderBy.join(u','));
    // The table owns the set from here on, so grouping and sort must be set before this line.
    table.SetRecordset(std::move(set));
    table.Export();
}

// The blocks of one processor organisation: a list of the grouping's values, and per value its texts and table.
template <class TBlock>
void WriteGroupedBlocks(CTrWizWrdKp& command, long kind, long node, long processorOrg, const char* error,
                        const std::function<void(CRsAnZdroje&)>& openList, TBlock&& block)
{
    auto list = WrdKpNewResources(kind, command.GetDatabase());
    list->Initialize();
    list->AddFilter(ProcessorCondition(node, processorOrg));
    AddChapterConditions(command, *list, kind);
    // The callback joins the lookups of its grouping and opens the list, so the filters have to be
    // in place before it.
    openList(*list);
    // The guard wraps a single block together with the error text of the grouping, while the step
    // to the next row stays outside it.
    for (; !list->IsEOF(); list->MoveNextRow())
        WrdKpGuard(QString::fromUtf8(error), [&] { block(*list); });
}

void WriteBySupplier(CTrWizWrdKp& command, const SResourceKind& kind, long node, long processorOrg)
{
    CZyrMsWord& word = *command.GetMsWord();
    WriteGroupedBlocks(
        command, kind.kind, node, processorOrg, kind.supplierError,
        [](CRsAnZdroje& list) {
            WrdKpJoin(list.m_pOrgZpr);
            WrdKpJoin(list.m_pOrg);
            OpenList(list, QStringLiteral("AnZdroje.nOrg, Org.NazOrg"), QStringLiteral("Org.NazOrg"));
        },
        [&](CRsAnZdroje& list) {
            // Key 0 marks resources without a supplier. It is passed on unchanged to the table,
            // which turns it into an IS NULL filter, so the heading and the rows of the block
            // agree.
            const long supplier = WrdKpFieldKey(list, "AnZdroje.nOrg");
            if (supplier > 0) {
                command.WriteOrganisationBlock(supplier, QStringLiteral("Název dodavatele:\t"));
                command.WriteOrgContactsTable(supplier);
            } else {
                word.TypeBoldText(QStringLiteral("Bez dodavatele"));
            }
            word.TypeParagraph();
            WriteResourceTable(command, kind.kind, node, processorOrg, supplier, kAll, kAll);
            word.TypeParagraph();
        });
}

void WriteByRegion(CTrWizWrdKp& command, const SResourceKind& kind, long node, long processorOrg)
{
    CZyrMsWord& word = *command.GetMsWord();
    const auto line = [&word](const QString& label, const QString& value) {
        word.TypeBoldText(label);
        word.TypeText(value);
        word.TypeParagraph();
    };
    WriteGroupedBlocks(
        command, kind.kind, node, processorOrg, kind.regionError,
        [&kind](CRsAnZdroje& list) {
            JoinLocation(list, kind.kind);
            // The distinct key is the ORP and not the region: two ORPs of one region give two
            // blocks, each repeating the region and district lines. Sorting by region, district
            // and ORP keeps them next to each other.
            OpenList(list, QStringLiteral("Orp.nOrp, Orp.NazOrp, Nuts4.NazCzNuts, Nuts3.NazCzNuts"),
                     QStringLiteral("Nuts3.NazCzNuts, Nuts4.NazCzNuts, Orp.NazOrp"));
        },
        [&](CRsAnZdroje& list) {
            const long orp = WrdKpFieldKey(list, "Orp.nOrp");
            if (orp > 0) {
                line(QStringLiteral("Kraj:\t\t"), WrdKpFieldText(list, "Nuts3.NazCzNuts"));
                line(QStringLiteral("Okres:\t\t"), WrdKpFieldText(list, "Nuts4.NazCzNuts"));
                line(QStringLiteral("Obec s r.p.:\t"), WrdKpFieldText(list, "Orp.NazOrp"));
            } else {
                word.TypeBoldText(QStringLiteral("Bez zadání umístění"));
                word.TypeParagraph();
            }
            // The table filters on Adresy.nOrp, the address's own reference, so key 0 finds the
            // rows whose address gives no ORP as well as those without an address.
            WriteResourceTable(command, kind.kind, node, processorOrg, kAll, orp, kAll);
            word.TypeParagraph();
        });
}

void WriteByType(CTrWizWrdKp& command, const SResourceKind& kind, long node, long processorOrg)
{
    CZyrMsWord& word = *command.GetMsWord();
    WriteGroupedBlocks(
        command, kind.kind, node, processorOrg, kind.typeError,
        [&kind](CRsAnZdroje& list) {
            JoinItem(list, kind.kind);
            OpenList(list, QStringLiteral("Typy.nTypu, Typy.NazTypu"), QStringLiteral("Typy.NazTypu"));
        },
        [&](CRsAnZdroje& list) {
            // As in the other groupings, 0 stands for rows without a type and selects them in the
            // table.
            const long type = WrdKpFieldKey(list, "Typy.nTypu");
            if (type > 0) {
                word.TypeBoldText(QStringLiteral("Typ:\t"));
                word.TypeText(WrdKpFieldText(list, "Typy.NazTypu"));
            } else {
                word.TypeBoldText(QStringLiteral("Bez zadání typu"));
            }
            word.TypeParagraph();
            WriteResourceTable(command, kind.kind, node, processorOrg, kAll, kAll, type);
            word.TypeParagraph();
        });
}

void WriteResources(CTrWizWrdKp& command, const CRsKpObj& chapter, const SResourceKind& kind)
{
    long node = 0;
    if (!WrdKpProcessorNode(command.GetDatabase(), chapter, node))
        return;
    const bool onlyWithProcessor = WrdKpFlag(chapter, 17);
    auto organisations = WrdKpNewResources(kind.kind, command.GetDatabase());
    organisations->Initialize();
    WrdKpJoin(organisations->m_pOrgZpr);
    organisations->AddFilter(QStringLiteral("AnZdroje.nUzlu = ") + Number(node));
    AddChapterConditions(command, *organisations, kind.kind);
    OpenList(*organisations, QStringLiteral("AnZdroje.nOrgZpr, OrgZpr.NazOrg"), QStringLiteral("OrgZpr.NazOrg"));
    struct SOrganisation
    {
        long key = 0;
        QString name;
    };
    // Read completely before anything is written, because the headings depend on how many
    // organisations there are.
    std::vector<SOrganisation> rows;
    for (; !organisations->IsEOF(); organisations->MoveNextRow())
        rows.push_back({.key = WrdKpFieldKey(*organisations, "AnZdroje.nOrgZpr"),
                        .name = WrdKpFieldText(*organisations, "OrgZpr.NazOrg")});
    organisations.reset();
    // DISTINCT leaves at most one row without an organisation, so this is 0 or 1.
    const long withoutOne = std::count_if(rows.begin(), rows.end(), [](const SOrganisation& r) { return r.key == 0; });
    // The organisations that will really be written. One organisation plus the row without one
    // gives 2, so both get a heading; with flag 17 on it gives 1 and the single organisation is
    // written without a heading.
    const long listed = static_cast<long>(rows.size()) - (onlyWithProcessor ? withoutOne : 0);
    const int level = command.GetLevel() + 1;
    // A value outside the range of the kind falls back to its last grouping: 3 gives blocks by
    // region for forces and blocks by type for means, and -1 does the same.
    const int grouping = chapter.m_nInt001 >= kNoGrouping && chapter.m_nInt001 <= kind.lastGrouping
                             ? static_cast<int>(chapter.m_nInt001)
                             : kind.lastGrouping;
    for (const SOrganisation& row : rows) {
        if (row.key == 0 && onlyWithProcessor)
            continue;
        // A heading for the resources without an organisation makes sense only beside others; when
        // they are the sole row, their content follows directly.
        if (row.key == 0 && rows.size() > 1)
            command.WriteHeading(level, QStringLiteral("Bez organizace zpracovatele"), false, false, false, {}, {});
        else if (row.key > 0 && listed > 1)
            command.WriteHeading(level, QStringLiteral("Organizace zpracovatele '") + row.name + u'\'', false, false,
                                 false, {}, {});
        switch (grouping) {
        case kBySupplier:
            WriteBySupplier(command, kind, node, row.key);
            break;
        case kByRegion:
            WriteByRegion(command, kind, node, row.key);
            break;
        case kByType:
            WriteByType(command, kind, node, row.key);
            break;
        default:
            // Without a grouping the organisation gets a single table over all suppliers,
            // locations and types.
            WriteResourceTable(command, kind.kind, node, row.key, kAll, kAll, kAll);
            break;
        }
    }
}

} // namespace

// Maps flags 8 to 12 to the five quantities in the order of the sum columns in the catalogue, so
// the two must stay in step. Flags 8 and 11 give "(MnoDod > 0 OR MnoStav > 0)": one positive shown
// quantity is enough. The parentheses keep the OR together when the text is joined to other
// conditions by AND.
QString CTrWizWrdKp::GetPositiveQuantityCondition() const
{
    static const char* const kQuantities[] = {"MnoDod", "MnoDodPoz", "MnoDodSml", "MnoStav", "MnoStavPoz"};
    QStringList terms;
    for (int i = 0; i < 5; ++i)
        if (WrdKpFlag(*m_pChapter, 8 + i))
            terms << QString::fromLatin1(kQuantities[i]) + QStringLiteral(" > 0");
    return terms.isEmpty() ? QString() : u'(' + terms.join(QStringLiteral(" OR ")) + u')';
}

// The chapter passed here supplies the node, flag 17 and the grouping, while the columns and masks
// are read from the command's chapter recordset. Both have to be the same chapter.
void CTrWizWrdKp::WriteForceResources(CRsKpObj& chapter)
{
    WriteResources(*this, chapter, kForceKind);
}

void CTrWizWrdKp::WriteMeansResources(CRsKpObj& chapter)
{
    WriteResources(*this, chapter, kMeansKind);
}

void CTrWizWrdKp::WriteServiceResources(CRsKpObj& chapter)
{
    WriteResources(*this, chapter, kServiceKind);
}

// Takes no type, since forces have none; the shared writer gets kAll in its place. For the other
// keys -1 leaves the dimension open and 0 asks for the rows without a value.
void CTrWizWrdKp::WriteForceResourceTable(long node, long processorOrg, long supplier, long orp)
{
    WriteResourceTable(*this, CRsAnZdroje::kForces, node, processorOrg, supplier, orp, kAll);
}

void CTrWizWrdKp::WriteMeansResourceTable(long node, long processorOrg, long supplier, long orp, long type)
{
    WriteResourceTable(*this, CRsAnZdroje::kMeans, node, processorOrg, supplier, orp, type);
}

// The quantity flags have no effect on this table: the sums and the unit are not offered for
// services, and no positive quantity is required.
void CTrWizWrdKp::WriteServiceResourceTable(long node, long processorOrg, long supplier, long orp, long type)
{
    WriteResourceTable(*this, CRsAnZdroje::kServices, node, processorOrg, supplier, orp, type);
}

// Writes the blocks of a single processor organisation without its heading, which WriteResources
// writes. A processorOrg of 0 stands for the node's resources without an organisation; the same
// holds for the region and type variants below.
void CTrWizWrdKp::WriteForceResourcesBySupplier(long node, long processorOrg)
{
    WriteBySupplier(*this, kForceKind, node, processorOrg);
}

void CTrWizWrdKp::WriteMeansResourcesBySupplier(long node, long processorOrg)
{
    WriteBySupplier(*this, kMeansKind, node, processorOrg);
}

void CTrWizWrdKp::WriteServiceResourcesBySupplier(long node, long processorOrg)
{
    WriteBySupplier(*this, kServiceKind, node, processorOrg);
}

// The location of forces and services is that of the workplace; for means it is that of the
// warehouse.
void CTrWizWrdKp::WriteForceResourcesByRegion(long node, long processorOrg)
{
    WriteByRegion(*this, kForceKind, node, processorOrg);
}

void CTrWizWrdKp::WriteMeansResourcesByRegion(long node, long processorOrg)
{
    WriteByRegion(*this, kMeansKind, node, processorOrg);
}

void CTrWizWrdKp::WriteServiceResourcesByRegion(long node, long processorOrg)
{
    WriteByRegion(*this, kServiceKind, node, processorOrg);
}

// Exists for means and services alone, matching the lastGrouping of their kinds.
void CTrWizWrdKp::WriteMeansResourcesByType(long node, long processorOrg)
{
    WriteByType(*this, kMeansKind, node, processorOrg);
}

void CTrWizWrdKp::WriteServiceResourcesByType(long node, long processorOrg)
{
    WriteByType(*this, kServiceKind, node, processorOrg);
}
