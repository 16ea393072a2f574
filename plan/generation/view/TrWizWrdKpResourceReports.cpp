/*
 * Writes the report picked by the chapter's code into the command's Word document. Three
 * dispatchers map the code to a writer, and a code they do not know writes nothing. The forces and
 * means reports build one filter text in ReportScope, stop when no resource meets it, and then
 * give the same text to separate recordsets for lists, groups and totals. The services reports
 * walk the distinct services of the node and write a heading and a table for each. Recordsets are
 * prepared in a fixed order: initialise, join the lookups, drop the unused ones, filter and sort,
 * then open or hand over to the table.
 */
#include "codelists/RsMJ.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsWord.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/MeasureChapterSupport.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpChapterRows.h"
#include "plan/generation/view/WrdKpResourceTerms.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyVojak.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/services/RsSluzby.h"
#include "registers/sites/RsPracov.h"

#include <memory>
#include <vector>

// Kinds 35, 36 and 47: the report chosen in the chapter's form over the forces, means or services that the node of the
// chapter's processor keeps.

namespace {

// Block size for the probe and for SetMultiFetch. It does not cap a report, since the loops over
// the distinct lists run until the set is at its end.
constexpr long kProbeRows = 5;
constexpr float kCountLabelWidth = 13500;
constexpr float kCountNumberWidth = 1750;
// These two equal the column widths of the table in WritePersonGroups, so that a total stands
// under the column it sums. Change them together with the table.
constexpr float kGroupLabelWidth = 11000;
constexpr float kGroupNumberWidth = 1950;
// What a count or sum without rows gives.
const QString kNoTotal = QStringLiteral("0.0");
// Both expressions serve twice in TotalOf, as the select list and as the name under which the
// result is read back.
const QString kCount = QStringLiteral("count(*)");
const QString kSumPersons = QStringLiteral("sum(AnZdroje.MnoStavPoz)");

// The report codes of the chapter row.
enum EReport : long
{
    kPersonList = 100,
    kPersonsByOrganisation = 101,
    kPersonsByWorkplace = 102,
    kMeansList = 200,
    kServicesOfMainSupplier = 300,
    kServicesOfSubcontractor = 301,
    kServicesOfLevelNotGiven = 302,
    kServicesWithoutContract = 303,
};

// The resources a report covers: the node's, of the chapter's group when it has one and, where the kind offers it, of
// processor organisations whose name holds the chapter's fragment in any letter case.
QString NodeScope(const CRsKpObj& chapter, long node, bool nameFragment)
{
    QString scope = SqlKeyTerm(QStringLiteral("AnZdroje.nUzlu"), QLatin1StringView(" = "), node);
    const QString& fragment = chapter.m_strChar[0];
    // The name term needs the processor organisation in the query, so a set filtered with such a
    // scope must join m_pOrgZpr. The services report passes false and does without that join.
    if (nameFragment && !fragment.isEmpty())
        scope = SqlAnd(scope, WrdKpProcessorNameTerm(fragment));
    // With node 12, group 7 and no fragment the scope is the nUzlu term for 12 joined by AND with
    // the nSkupiny term for 7; without a group the node term stands alone.
    if (WrdKpHasValue(chapter.m_nSkupiny))
        scope = SqlAnd(scope,
                       SqlKeyTerm(QStringLiteral("AnZdroje.nSkupiny"), QLatin1StringView(" = "), chapter.m_nSkupiny));
    return scope;
}

// The scope of a forces or means report; false when the processor is missing or the scope holds no resource.
template <class TSet> bool ReportScope(CZyrDatabase* database, const CRsKpObj& chapter, QString& scope)
{
    long node = 0;
    if (!WrdKpProcessorNode(database, chapter, node))
        return false;
    // The scope is filled before the probe runs, so it holds a text even when the result is false;
    // callers leave at once in that case and write neither table nor total.
    scope = NodeScope(chapter, node, true);
    TSet probe(database);
    probe.Initialize();
    WrdKpJoin(probe.m_pOrgZpr);
    probe.RemoveUnusedLookups();
    probe.SetFilter(scope);
    return MeasureProbeHasRows(probe, kProbeRows);
}

// The count or sum of the set prepared for it over the filter; "0.0" without a row.
QString TotalOf(CZyrRecordset& set, const QString& expression, const QString& filter)
{
    set.SetSelectListOnly(true);
    set.DisableDefaultOrder();
    set.SetMultiFetch(kProbeRows, expression);
    set.SetFilter(filter);
    set.OpenOrThrow();
    // An aggregate without GROUP BY yields one row even when nothing matches, and sum is NULL in
    // it. Testing the text for emptiness therefore matters beside the test for the end of the set.
    const QString total = set.IsEOF() ? QString() : set.GetFieldTextByName(expression, true, true);
    return total.isEmpty() ? kNoTotal : total;
}

// The forces with their processor organisation, supplier organisation and workplace.
std::unique_ptr<CRsAnZdrojeSily> ForcesBySupplier(CZyrDatabase* database)
{
    // A fresh set for each call, because the callers give it different select lists, filters and
    // sorts, and one of them passes it on to a table for good.
    auto set = std::make_unique<CRsAnZdrojeSily>(database);
    set->Initialize();
    WrdKpJoin(set->m_pOrgZpr);
    WrdKpJoin(set->m_pOrg);
    WrdKpJoin(set->m_pPracov);
    set->RemoveUnusedLookups();
    return set;
}

// The persons required by the forces of the filter.
QString PersonsTotal(CZyrDatabase* database, const QString& filter)
{
    // The temporary set lives until the end of this statement, long enough for TotalOf, which
    // returns the text by value.
    return TotalOf(*ForcesBySupplier(database), kSumPersons, filter);
}

// Codes 101 and 102: the persons required, grouped by the supplier's name or the workplace's name.
struct SPersonGroups
{
    // Both group and row are names of text fields and must belong to a lookup that
    // ForcesBySupplier joins. They are used in SQL as well as for reading the row.
    const char* group = "";
    const char* row = "";
    const char* rowHeader = "";
    const char* grandTotal = "";
};

// The two layouts mirror each other: the field that forms the blocks in one is the listed column
// in the other, so one writer serves both.
constexpr SPersonGroups kByOrganisation{.group = "Org.NazOrg",
                                        .row = "Pracov.NazPracov",
                                        .rowHeader = "Název pracoviště",
                                        .grandTotal = "Celkem za všechny organizace:"};
constexpr SPersonGroups kByWorkplace{.group = "Pracov.NazPracov",
                                     .row = "Org.NazOrg",
                                     .rowHeader = "Název organizace",
                                     .grandTotal = "Celkem za všechna pracoviště:"};

// The contract condition of a services report; empty for a code of another report.
QString ContractCondition(long code)
{
    switch (code) {
    case kServicesOfMainSupplier:
        return QStringLiteral("Smlouvy.nSmlouvy IS NOT NULL AND Smlouvy.KodSmluvniUrovne = 1");
    case kServicesOfSubcontractor:
        return QStringLiteral("Smlouvy.nSmlouvy IS NOT NULL AND Smlouvy.KodSmluvniUrovne = 2");
    case kServicesOfLevelNotGiven:
        return QStringLiteral("Smlouvy.nSmlouvy IS NOT NULL AND Smlouvy.KodSmluvniUrovne = 0");
    case kServicesWithoutContract:
        // This finds rows because the join of the contracts is expected to keep resources without
        // one; with an inner join the report would be empty.
        return QStringLiteral("Smlouvy.nSmlouvy IS NULL");
    default:
        // WriteServicesReport takes the empty text as the sign of a foreign code, so a new
        // services report needs its condition here before it can be written.
        return QString();
    }
}

// Writes a bold name, a table and a total for each distinct name, then the grand total. That last
// sum runs over the whole scope and not over the block totals: blocks of 3 and 4 persons plus 2
// persons on rows without a name give 9.
void WritePersonGroups(CTrWizWrdKp& command, CRsKpObj& chapter, const SPersonGroups& report)
{
    CZyrDatabase* database = command.GetDatabase();
    QString scope;
    if (!ReportScope<CRsAnZdrojeSily>(database, chapter, scope))
        return;
    const QString group = QString::fromLatin1(report.group);
    auto groups = ForcesBySupplier(database);
    // Distinct over the name alone, so two organisations or workplaces that share a name fall into
    // one block with a common total.
    groups->SetSelectPrefix(QStringLiteral("DISTINCT"));
    groups->SetSelectListOnly(true);
    groups->SetMultiFetch(kProbeRows, group);
    groups->SetFilter(scope);
    groups->SetSort(group);
    groups->OpenOrThrow();
    CZyrMsWord& word = *command.GetMsWord();
    for (; !groups->IsEOF(); groups->MoveNextRow()) {
        const QString name = groups->GetFieldTextByName(group, true);
        word.TypeBoldText(name);
        word.TypeParagraph();
        // A group without a name compares with the empty text, which no NULL name meets: it counts in the grand total
        // only.
        const QString groupScope =
            scope + QStringLiteral(" AND ") + group + QStringLiteral(" = ") + SqlTextLiteral(name);
        auto rows = ForcesBySupplier(database);
        rows->SetFilter(groupScope);
        rows->SetSort(QString::fromLatin1(report.row));
        // The grouping field is left out of the table, since it already stands above it as the
        // bold name.
        rows->AddFetchColumn(QString::fromLatin1(report.row), true);
        rows->AddFetchColumn(QStringLiteral("AnZdroje.MnoStavPoz"), true);
        // The table takes the set over, so the total below needs a set of its own. Both use
        // groupScope and thus cover the same rows.
        ExportMeasureTable(word, &chapter, std::move(rows),
                           {{.field = report.row, .header = report.rowHeader, .width = 11000},
                            {.field = "AnZdroje.MnoStavPoz", .header = "Množství", .width = 1950, .align = 1}});
        command.WriteTotalRow(PersonsTotal(database, groupScope), QString(), name + QStringLiteral(" celkem:"),
                              kGroupLabelWidth, kGroupNumberWidth, false);
        word.TypeParagraph();
    }
    command.WriteTotalRow(PersonsTotal(database, scope), QString(), QString::fromUtf8(report.grandTotal),
                          kGroupLabelWidth, kGroupNumberWidth, false);
}

} // namespace

void CTrWizWrdKp::WriteForcesReport(CRsKpObj& chapter)
{
    switch (chapter.m_nKodSestavy) {
    case kPersonList:
        WriteForcePersonList(chapter);
        break;
    case kPersonsByOrganisation:
        WriteForcePersonsByOrganisation(chapter);
        break;
    case kPersonsByWorkplace:
        WriteForcePersonsByWorkplace(chapter);
        break;
    // Codes of the means and services reports end here too and write nothing.
    default:
        break;
    }
}

void CTrWizWrdKp::WriteMeansReport(CRsKpObj& chapter)
{
    if (chapter.m_nKodSestavy == kMeansList)
        WriteMeansList(chapter);
}

void CTrWizWrdKp::WriteServicesReport(CRsKpObj& chapter)
{
    // The four services codes share one writer; the condition text tells them apart later, in the
    // list of services and again in each table.
    if (!ContractCondition(chapter.m_nKodSestavy).isEmpty())
        WriteServicesByContractLevel(chapter);
}

void CTrWizWrdKp::WriteForcePersonList(CRsKpObj& chapter)
{
    QString scope;
    if (!ReportScope<CRsAnZdrojeSily>(GetDatabase(), chapter, scope))
        return;
    auto forces = std::make_unique<CRsAnZdrojeSily>(GetDatabase());
    forces->Initialize();
    forces->JoinContactLookups();
    // The processor organisation is no column of this list. It is joined for the scope, which may
    // hold the name fragment.
    WrdKpJoin(forces->m_pOrgZpr);
    WrdKpJoin(forces->m_pOsoby->m_pOsobyVojak);
    forces->RemoveUnusedLookups();
    // The four columns marked as computed below are not plain fields, and these four calls prepare
    // the set for them.
    forces->UseOsobyFull();
    forces->UseOsobyAdresy();
    forces->UsePracovAdresy();
    forces->UseCvo();
    // None of the three is a column of the table; they are fetched in addition so that the row
    // carries the rank and ČVO fields of the person.
    for (const char* column : {"OsobyVojak.KodHodnosti", "OsobyVojak.CvoPred", "OsobyVojak.CvoZar"})
        forces->AddFetchColumn(QString::fromLatin1(column), true);
    forces->SetFilter(scope);
    // The identifier comes last to give namesakes a fixed order.
    forces->SetSort(QStringLiteral("Osoby.Prijmeni, Osoby.Jmeno, Osoby.IdeOsoby"));
    ExportMeasureTable(
        *m_pWord, &chapter, std::move(forces),
        {{.field = "varOsobyFull", .header = "Jméno a příjmení", .width = 4000, .computed = true},
         {.field = "IdeOsoby", .header = "Ident.os.", .width = 2500},
         {.field = "varOsobyAdresyFull", .header = "Adresa bydliště", .width = 4000, .computed = true},
         {.field = "Org.NazOrg", .header = "Název organizace", .width = 3500},
         {.field = "varPracovAdresyFull", .header = "Adresa pracoviště", .width = 4000, .computed = true},
         {.field = "NazFunkce", .header = "Název funkce", .width = 3500},
         {.field = "varCvo", .header = "ČVO", .width = 1800, .computed = true}});
    // The count is of resource rows: a person who is the force of two resources counts twice.
    CRsAnZdrojeSily count(GetDatabase());
    // The listed set now belongs to the table, so the count uses a leaner one with just the lookup
    // that the scope may name.
    count.Initialize();
    WrdKpJoin(count.m_pOrgZpr);
    count.RemoveUnusedLookups();
    const QString total = TotalOf(count, kCount, scope);
    count.Close();
    WriteTotalRow(total, QString(), QString(), kCountLabelWidth, kCountNumberWidth, true);
}

void CTrWizWrdKp::WriteForcePersonsByOrganisation(CRsKpObj& chapter)
{
    WritePersonGroups(*this, chapter, kByOrganisation);
}

void CTrWizWrdKp::WriteForcePersonsByWorkplace(CRsKpObj& chapter)
{
    WritePersonGroups(*this, chapter, kByWorkplace);
}

void CTrWizWrdKp::WriteMeansList(CRsKpObj& chapter)
{
    QString scope;
    if (!ReportScope<CRsAnZdrojeProstr>(GetDatabase(), chapter, scope))
        return;
    auto means = std::make_unique<CRsAnZdrojeProstr>(GetDatabase());
    means->Initialize();
    means->JoinContactLookups();
    // The responsible persons are the supplier's, attached below it; the resource's own person stays out.
    means->m_pOsoby->SetUnused();
    WrdKpJoin(means->m_pOrgZpr);
    WrdKpJoin(means->m_pProstr);
    // The persons hang on the supplier as a detail by nOrg, so a resource can fill several rows,
    // one for each responsible person of its supplier.
    auto* persons = means->m_pOrg->AddDetail(QStringLiteral("nOrg"), QStringLiteral("Org_nOrg_Mf"),
                                             std::make_unique<CRsOsoby>(GetDatabase()));
    persons->Initialize();
    WrdKpJoin(persons->m_pAdresyPrech);
    // A person has two address lookups; separate source names keep them apart within one
    // statement.
    persons->m_pAdresyPrech->SetSourceName(QStringLiteral("AdrPrech"));
    WrdKpJoin(persons->m_pAdresyTrv);
    persons->m_pAdresyTrv->SetSourceName(QStringLiteral("AdrTrv"));
    persons->RemoveUnusedLookups();
    // The second half keeps a supplier without persons: the flag is NULL on such a row and the
    // first comparison alone would drop it.
    persons->SetBaseFilter(QStringLiteral("Osoby.JeOdpZdrojeProstr = 'A' OR Osoby.nOsoby IS NULL"));
    means->RemoveUnusedLookups();
    means->UseOwnerLookups();
    means->SetFilter(scope);
    // Sorting by name and then by identifier keeps the rows of one resource together, and these
    // are the same two columns that are marked repeat below.
    means->SetSort(QStringLiteral("Prostr.NazProstr, AnZdroje.IdeAnZdroje"));
    ExportMeasureTable(
        *m_pWord, &chapter, std::move(means),
        {{.field = "NazProstr", .header = "Název prostředku", .width = 7000, .repeat = true},
         {.field = "IdeAnZdroje", .header = "Ident.zdroje", .width = 3000, .repeat = true},
         {.field = "Org.NazOrg", .header = "Název organizace", .width = 3500},
         {.field = "varOrgAdresyFull", .header = "Adresa organizace", .width = 4000, .computed = true},
         {.field = "Org.Ico", .header = "IČO", .width = 2000},
         {.field = "varOsobyFullIdeAdrSpoj", .header = "Odpovědná osoba", .width = 5000, .computed = true}});
}

// There is no probe here: without a matching service the loop does not run and the chapter gets
// neither heading nor table.
void CTrWizWrdKp::WriteServicesByContractLevel(CRsKpObj& chapter)
{
    long node = 0;
    if (!WrdKpProcessorNode(GetDatabase(), chapter, node))
        return;
    CRsAnZdrojeSluzby services(GetDatabase());
    services.Initialize();
    WrdKpJoin(services.m_pSluzby);
    WrdKpJoin(services.m_pSmlouvy);
    services.RemoveUnusedLookups();
    services.SetSelectPrefix(QStringLiteral("DISTINCT"));
    services.SetSelectListOnly(true);
    // The key is selected beside the name, so two services of the same name stay two rows with a
    // heading each, and the key picks the rows of the table.
    services.SetMultiFetch(kProbeRows, QStringLiteral("Sluzby.nSluzby, Sluzby.NazSluzby"));
    services.SetFilter(NodeScope(chapter, node, false));
    services.SetSort(QStringLiteral("NazSluzby"));
    // Added after SetFilter, which sets the base that this condition narrows.
    services.AddFilter(ContractCondition(chapter.m_nKodSestavy));
    services.OpenOrThrow();
    for (; !services.IsEOF(); services.MoveNextRow()) {
        WriteHeading(GetLevel() + 1, services.GetFieldTextByName(QStringLiteral("Sluzby.NazSluzby"), true), false,
                     false, false, QString(), QString());
        // The list stays open while the table is written, which works because the table reads
        // through its own set.
        WriteServiceTable(
            chapter, CZyrRecordset::TextToLong(services.GetFieldTextByName(QStringLiteral("Sluzby.nSluzby"), true)));
    }
}

void CTrWizWrdKp::WriteServiceTable(CRsKpObj& chapter, long service)
{
    auto services = std::make_unique<CRsAnZdrojeSluzby>(GetDatabase());
    services->Initialize();
    WrdKpJoin(services->m_pOrg);
    WrdKpJoin(services->m_pSmlouvy);
    WrdKpJoin(services->m_pSluzby);
    WrdKpJoin(services->m_pSluzby->m_pMJ);
    services->RemoveUnusedLookups();
    // Every node's resources of the service: the headings come from the node's own services.
    services->SetFilter(QStringLiteral("Sluzby.nSluzby = ") + QString::number(service));
    if (WrdKpHasValue(chapter.m_nSkupiny))
        services->AddFilter(QStringLiteral("AnZdroje.nSkupiny = ") + QString::number(chapter.m_nSkupiny));
    // The same condition as in the list of headings, so a service listed there has at least the
    // rows that put it there.
    services->AddFilter(ContractCondition(chapter.m_nKodSestavy));
    services->SetSort(QStringLiteral("Org.NazOrg, AnZdroje.NazAnZdroje"));
    std::vector<SMeasureColumn> columns{{.field = "Org.NazOrg", .header = "Název organizace", .width = 6700},
                                        {.field = "IdeAnZdroje", .header = "Ident.zdr.", .width = 3000}};
    // With a contract the table has five columns, including the contract number and MnoDodSml,
    // 16700 wide in total. Without one it has four, with MnoDod as the quantity, and is 13700
    // wide.
    const bool contracted = chapter.m_nKodSestavy != kServicesWithoutContract;
    if (contracted)
        columns.push_back({.field = "Smlouvy.IdeSmlouvy", .header = "Číslo smlouvy", .width = 3500});
    columns.push_back({.field = "MJ.IdeMJ", .header = "MJ", .width = 1500, .align = 1});
    if (contracted)
        columns.push_back({.field = "MnoDodSml", .header = "Mno sml.", .width = 2000});
    else
        columns.push_back({.field = "MnoDod", .header = "Mno k dod.", .width = 2500});
    ExportMeasureTable(*m_pWord, &chapter, std::move(services), columns);
}
