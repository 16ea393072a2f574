/*
 * Turns the stored layout code of a chapter into one of several reports on a linked measure.
 * WriteMeasureReport finds the measure and dispatches; the layouts then either sum requirements
 * over the measure or a procedure, or walk from procedures to tasks to groups or types and print a
 * table for each. The helpers in the unnamed namespace build the filters and joined recordsets. A
 * typical table first probes a recordset for rows, then builds a fresh one and hands its ownership
 * to ExportMeasureTable. Everything is typed at the caret of m_pWord, so the order of calls is the
 * order on the page.
 */
#include "codelists/RsMJ.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnVystPrj.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/MeasureChapterSupport.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "product/core/RsTypy.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrPar.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsSklady.h"

#include <vector>

// Kind 34: one specialised report of the chapter's first linked measure, by the layout chosen in its form.

namespace {

constexpr long kForces = 0;
constexpr long kMeans = 1;
constexpr long kLinkRows = 50;
constexpr long kProcedureRows = 50;
constexpr long kSmallRows = 5;
constexpr int kProcedureSize = 14;
// Forces are counted in whole persons, means in their units.
constexpr int kForceDecimals = 0;
constexpr int kMeansDecimals = 2;
constexpr int kTaskSize = 12;
// These line up with the forces table that has a sum column: 2000 + 11500 = 13500 for identifier
// and name, then 1750 for the count. A change of widths in SumColumns needs the same change here.
constexpr float kTotalLabelWidth = 13500;
constexpr float kTotalNumberWidth = 1750;
// The summed quantity of requirements: the quantity is stored as text, so it is summed as a number.
constexpr const char* kSumMno = "sum({fn CONVERT(AnHranyPoz.Mno, SQL_NUMERIC)})";
// What a procedure without force requirements adds to the sums.
const QString kNoTotal = QStringLiteral("0.0");

// The layouts of the report, by their stored code.
enum ELayout : long
{
    // These values are compared with chapter.m_nKodSestavy, so renumbering one would make chapters
    // already stored print another layout.
    kNeedsByProcedure = 0,
    kForceSums = 1,
    kMeansSums = 2,
    kTaskResources = 3,
    kTaskResourceIds = 4,
    kMeansParameters = 5,
    kForceOverview = 6,
    kMeansOverview = 7,
    kTaskResourceIdsWithName = 8,
};

// QString::number ignores the locale and writes no group separators, so the digits can go straight
// into a filter.
QString Number(long value)
{
    return QString::number(value);
}

// The chapter's procedure name, when it has one, limits every query to that procedure's rows.
QString NameRestriction(const CRsKpObj& chapter)
{
    // The text begins with AND, so it can only follow another condition, and the query must have
    // AnPrj joined. In OpenProcedures it also drops the measure's own row unless that row bears
    // the same name.
    const QString& name = chapter.m_strChar[0];
    return name.isEmpty() ? QString() : QStringLiteral(" AND AnPrj.NazAnPrj = ") + SqlTextLiteral(name);
}

// The measure's plan rows, the measure itself included.
QString PlanRows(const CRsKpObj& chapter, long measure, bool qualified)
{
    // For measure 12 and no procedure name, the unqualified form is "nAnPrjHlv = 12 AND Uroven >=
    // 0"; the qualified one puts "AnVystPrj." before both columns.
    const QString table = qualified ? QStringLiteral("AnVystPrj.") : QString();
    return table + QStringLiteral("nAnPrjHlv = ") + Number(measure) + QStringLiteral(" AND ") + table +
           QStringLiteral("Uroven >= 0") + NameRestriction(chapter);
}

// What the measure's tasks need of resources of the kind.
QString Requirements(const CRsKpObj& chapter, long measure, long kind)
{
    // PorPrjHrany>0 is also the condition for listing tasks in WriteTaskResources, so summed
    // layouts and task layouts leave out the same tasks. Change it in all three filters together.
    return QStringLiteral("AnVystPrj.nAnPrjHlv = ") + Number(measure) +
           QStringLiteral(" AND AnVystPrj.Uroven >= 0 AND AnHrany.PorPrjHrany>0 AND AnHranyPoz.KodAnHranyPoz = 1 AND "
                          "AnZdroje.KodTypu = ") +
           Number(kind) + NameRestriction(chapter);
}

// What one procedure's tasks need of resources of the kind.
QString ProcedureRequirements(long procedure, long kind)
{
    // Neither the plan level nor the chapter's procedure name appears here: OpenProcedures has
    // already applied both when it chose the procedure.
    return QStringLiteral("AnHrany.nAnPrj = ") + Number(procedure) +
           QStringLiteral(" AND AnHrany.PorPrjHrany>0 AND AnHranyPoz.KodAnHranyPoz = 1 AND AnZdroje.KodTypu = ") +
           Number(kind);
}

// The resource of a requirement, with the catalogue means and its unit for means.
void JoinResource(CRsAnZdroje& resource, long kind)
{
    // Means are shown by their catalogue name and unit, so GroupByResource needs both joins for
    // them; forces carry their name in AnZdroje itself. Callers run this before
    // RemoveUnusedLookups, because a lookup not yet marked as used would be dropped.
    WrdKpJoin(&resource);
    if (kind == kMeans) {
        WrdKpJoin(resource.m_pProstr);
        WrdKpJoin(resource.m_pProstr->m_pMJ);
    }
}

// A requirement with its task and resource.
std::unique_ptr<CRsAnHranyPoz> TaskRequirements(CZyrDatabase* database, long procedure, long kind)
{
    auto set = std::make_unique<CRsAnHranyPoz>(database);
    set->Initialize();
    WrdKpJoin(set->m_pAnHrany);
    JoinResource(*set->m_pAnZdroje, kind);
    set->RemoveUnusedLookups();
    set->AddFilter(ProcedureRequirements(procedure, kind));
    return set;
}

// The measure's plan rows with their projects' tasks and what those need of resources of the kind.
std::unique_ptr<CRsAnVystPrj> MeasureRequirements(CZyrDatabase* database, const CRsKpObj& chapter, long measure,
                                                  long kind)
{
    auto set = std::make_unique<CRsAnVystPrj>(database);
    set->Initialize();
    WrdKpJoin(set->m_pAnPrj);
    set->RemoveUnusedLookups();
    // The details hang on one another, from project to tasks to requirements to resource, so that
    // the single filter at the end can name columns from the whole chain.
    auto* tasks = set->m_pAnPrj->AddDetail(QStringLiteral("nAnPrj"), QStringLiteral("AnHrany_nAnPrj_Mf"),
                                           std::make_unique<CRsAnHrany>(database, false));
    tasks->InitializeWithoutLookups();
    auto* needs = tasks->AddDetail(QStringLiteral("nAnHrany"), QStringLiteral("AnHranyPoz_nAnHrany_Mf"),
                                   std::make_unique<CRsAnHranyPoz>(database));
    needs->Initialize();
    JoinResource(*needs->m_pAnZdroje, kind);
    needs->RemoveUnusedLookups();
    set->AddFilter(Requirements(chapter, measure, kind));
    return set;
}

// One row per resource of the table, summed or listed.
template <class TSet> void GroupByResource(TSet& set, long kind)
{
    // In a grouped query a selected column must be grouped or aggregated, so the recordset's usual
    // full column list has to be left out.
    set.SetSelectListOnly(true);
    if (kind == kForces) {
        set.SetSort(QStringLiteral("AnZdroje.NazAnZdroje"));
        set.SetGroupBy(QStringLiteral("IdeAnZdroje, NazAnZdroje"));
    } else {
        // The identifier is part of the group, so two resources with the same catalogue name keep
        // separate rows. Where no sum column is asked for, the grouping merely removes repeated
        // rows.
        set.SetSort(QStringLiteral("Prostr.NazProstr, IdeMJ"));
        set.SetGroupBy(QStringLiteral("IdeAnZdroje, NazProstr, IdeMJ"));
    }
}

// The summed quantity of the requirements; "0.0" without one.
QString SumOf(CZyrRecordset& set)
{
    set.SetSelectListOnly(true);
    // An aggregate without GROUP BY yields one row, and ordering it by a plain column would be
    // invalid SQL.
    set.DisableDefaultOrder();
    // The same text is the selected expression and the name by which the value is read back, so
    // both uses must share kSumMno.
    set.SetMultiFetch(kSmallRows, QString::fromLatin1(kSumMno));
    set.OpenOrThrow();
    // A sum over no rows comes back as one row holding null, not as an empty result, so the empty
    // text has to be tested as well as IsEOF.
    const QString sum = set.IsEOF() ? QString() : set.GetFieldTextByName(QString::fromLatin1(kSumMno), true, true);
    return sum.isEmpty() ? kNoTotal : sum;
}

// The widths add up to 15250 in all four variants. Forces with a sum have 2000 + 11500 + 1750,
// means 2000 + 10000 + 1500 + 1750; in an overview the name column takes over the 1750 of the
// missing count.
std::vector<SMeasureColumn> SumColumns(long kind, bool overview)
{
    std::vector<SMeasureColumn> columns{{.field = "IdeAnZdroje", .header = "Ident.", .width = 2000}};
    if (kind == kForces) {
        columns.push_back({.field = "NazAnZdroje", .header = "Název síly", .width = overview ? 13250 : 11500});
    } else {
        columns.push_back({.field = "NazProstr", .header = "Název prostředku", .width = overview ? 11750 : 10000});
        columns.push_back({.field = "IdeMJ", .header = "MJ", .width = 1500, .align = 1});
    }
    if (!overview)
        columns.push_back({.field = kSumMno,
                           .header = "Počet",
                           .width = 1750,
                           .align = 1,
                           .decimals = kind == kForces ? kForceDecimals : kMeansDecimals});
    return columns;
}

// The measure's procedures in outline order, the measure first.
std::unique_ptr<CRsAnVystPrj> OpenProcedures(CZyrDatabase* database, const CRsKpObj& chapter, long measure)
{
    auto set = std::make_unique<CRsAnVystPrj>(database);
    set->Initialize();
    WrdKpJoin(set->m_pAnPrj);
    set->RemoveUnusedLookups();
    // The callers read exactly these three columns by name; a further one must be added here
    // before it can be read.
    set->SetMultiFetch(kProcedureRows, QStringLiteral("AnVystPrj.Uroven, AnPrj.NazAnPrj, AnPrj.nAnPrj"));
    set->AddFilter(PlanRows(chapter, measure, false));
    // WriteNeedsByProcedure depends on this order: a procedure must come directly before the ones
    // nested in it for the running sums to close correctly.
    set->SetSort(QStringLiteral("WBSKod"));
    set->OpenOrThrow();
    return set;
}

QString Text(CZyrRecordset& set, const char* name)
{
    return set.GetFieldTextByName(QString::fromLatin1(name), true, true);
}

long Key(CZyrRecordset& set, const char* name)
{
    return CZyrRecordset::TextToLong(Text(set, name));
}

// A bold paragraph of the size between new paragraphs; the size and the bold state return to what they were.
void WriteHeadingParagraph(CZyrMsWord& word, const QString& text, int size)
{
    // The font is read before it is changed, so that only the size differs and can be put back.
    // Bold is toggled, so the text comes out bold only if the caret was not in bold already. The
    // closing paragraph comes after the reset and so starts in the restored format.
    word.TypeParagraph();
    QString font;
    int kept = 0;
    word.GetFont(font, kept);
    word.SetFont(font, size);
    word.ToggleBold();
    word.TypeText(text);
    word.SetFont(font, kept);
    word.ToggleBold();
    word.TypeParagraph();
}

// The requirements of one task, attached to the resources that they name.
template <class TSet> void AttachTaskRequirements(TSet& resources, long task)
{
    // Joining the requirements as a detail and filtering them by task turns a set of all resources
    // into those the task asks for. A resource named by two requirements of the task gives two
    // rows unless the caller selects DISTINCT.
    resources.AddDetail(QStringLiteral("nAnZdroje"), QStringLiteral("AnHranyPoz_nAnZdroje"),
                        std::make_unique<CRsAnHranyPoz>(resources.GetDatabase(), false));
    resources.AddFilter(QStringLiteral("AnHranyPoz.nAnHrany = ") + Number(task));
}

// The key condition of a group or type; the rows without one for 0.
QString KeyOrNull(const QString& column, long key)
{
    // A comparison with NULL by "=" matches nothing in SQL, so resources without a group or type
    // need IS NULL to appear at all.
    return key > 0 ? column + QStringLiteral(" = ") + Number(key) : column + QStringLiteral(" IS NULL ");
}

} // namespace

void CTrWizWrdKp::WriteMeasureReport(CRsKpObj& chapter)
{
    // A chapter with no linked measure writes nothing. No sort is set, so the first link is the
    // first in the recordset's default order.
    CRsKpData links(GetDatabase());
    links.InitializeWithoutLookups();
    links.SetMultiFetch(kLinkRows, QStringLiteral("KpData.nAnPrj"));
    links.AddFilter(QStringLiteral("nKpObj = ") + Number(chapter.m_nKpObj));
    links.OpenOrThrow();
    if (links.IsEOF())
        return;
    // Only the first linked measure is reported.
    const long measure = Key(links, "KpData.nAnPrj");
    switch (chapter.m_nKodSestavy) {
    case kNeedsByProcedure:
        WriteNeedsByProcedure(chapter, measure);
        break;
    case kForceSums:
        WriteMeasureForces(chapter, measure, false);
        break;
    case kMeansSums:
        WriteMeasureMeans(chapter, measure, false);
        break;
    case kTaskResources:
        WriteProcedureTaskResources(chapter, measure, false, false);
        break;
    case kTaskResourceIds:
        WriteProcedureTaskResourceIds(chapter, measure, false);
        break;
    case kMeansParameters:
        WriteMeasureMeansParameters(chapter, measure);
        break;
    case kForceOverview:
        WriteMeasureForces(chapter, measure, true);
        break;
    case kMeansOverview:
        WriteMeasureMeans(chapter, measure, true);
        break;
    case kTaskResourceIdsWithName:
        WriteProcedureTaskResourceIds(chapter, measure, true);
        break;
    // An unknown layout code leaves the chapter without a data part instead of raising an error.
    default:
        break;
    }
}

void CTrWizWrdKp::WriteTotalRow(const QString& value, const QString& name, const QString& label, float labelWidth,
                                float numberWidth, bool paragraphFirst)
{
    // The label is chosen in three steps: an explicit label wins, then a procedure name as in "ABC
    // celkem sil:", and with both empty the plain "Celkem sil:".
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit celkem sil !"), [&] {
        if (paragraphFirst)
            m_pWord->TypeParagraph();
        // Right below a table the row joins it.
        m_pWord->AddTable(2);
        // The border applies to the selected row; the move then drops the selection and puts the
        // caret in the first cell for typing.
        m_pWord->SelectRow();
        m_pWord->SetDoubleBoxBorder();
        m_pWord->MoveLeftCells(EZyrExtend::Move, 1);
        // Each cell is typed before its width is set: the width step leaves the caret inside the cell's text.
        if (!label.isEmpty())
            m_pWord->TypeBoldText(label);
        else if (name.isEmpty())
            m_pWord->TypeBoldText(QStringLiteral("Celkem sil:"));
        else
            m_pWord->TypeBoldText(name + QStringLiteral(" celkem sil:"));
        m_pWord->AlignLeft();
        // Widths come in thousandths, like the table columns, so 13500 becomes 13.5. The divisor
        // works on a float, which keeps the fraction.
        m_pWord->SetCellWidth(labelWidth / 1000);
        m_pWord->MoveRightCells(EZyrExtend::Move, 1);
        // The sum arrives as raw text such as "0.0" and passes through CZyrNumber to be shown in
        // the number format of the program.
        CZyrNumber number(0);
        number.SetText(value);
        m_pWord->TypeBoldText(number.Format());
        m_pWord->AlignCenter();
        m_pWord->SetCellWidth(numberWidth / 1000);
        // Takes the caret out of the table; otherwise the next heading would be typed into the
        // last cell. It also means that the report has to be written at the end of the document.
        m_pWord->EndOfDocument();
    });
}

// Levels 0, 1, 2, 1 with 1, 2, 3 and 4 forces run like this: after the third row the open sums are
// 6, 5, 3. The fourth row, at level 1, first closes 3 and 5, then adds its 4 to the outermost sum,
// leaving 10, 4. The end closes 4 and then 10, so each total covers its procedure and those nested
// in it.
void CTrWizWrdKp::WriteNeedsByProcedure(CRsKpObj& chapter, long measure)
{
    auto procedures = OpenProcedures(GetDatabase(), chapter, measure);
    // The open sums of the procedures above the current one, the outermost first.
    std::vector<QString> sums;
    std::vector<QString> names;
    // Closes from the innermost outwards until only the given number of sums is open. Names and
    // sums are popped together, so the two vectors keep the same length.
    const auto closeAbove = [&](size_t level) {
        for (; sums.size() > level; sums.pop_back(), names.pop_back())
            WriteTotalRow(sums.back(), names.back(), QString(), kTotalLabelWidth, kTotalNumberWidth, true);
    };
    for (; !procedures->IsEOF(); procedures->MoveNextRow()) {
        const QString name = Text(*procedures, "AnPrj.NazAnPrj");
        // Must run before the heading, so that totals of finished procedures stand above the next
        // one. The lower bound matters because a negative level cast to size_t would become huge
        // and close nothing.
        closeAbove(size_t(std::max(0L, Key(*procedures, "AnVystPrj.Uroven"))));
        WriteHeadingParagraph(*m_pWord, name, kProcedureSize);
        const long procedure = Key(*procedures, "AnPrj.nAnPrj");
        QString total = kNoTotal;
        // total keeps "0.0" when there are no forces. The returned flag tells the means table to
        // start with a paragraph, since Word would otherwise merge two tables that touch.
        const bool forces = WriteProcedureForcesTable(chapter, procedure, false, total);
        WriteProcedureMeansTable(chapter, procedure, forces);
        // The procedure's own total goes to the sums already open before its own is pushed;
        // pushing first would count it twice.
        for (QString& sum : sums)
            sum = AddNumberText(sum, total, -1);
        sums.push_back(total);
        names.push_back(name);
    }
    closeAbove(0);
}

bool CTrWizWrdKp::WriteProcedureForcesTable(CRsKpObj& chapter, long procedure, bool paragraphFirst, QString& total)
{
    // The probe, the table and the sum each get a newly built recordset, because they need
    // different select lists and the table's is given away. The temporary lives until the end of
    // the whole condition, so passing it by reference holds.
    if (!MeasureProbeHasRows(*TaskRequirements(GetDatabase(), procedure, kForces), kSmallRows))
        return false;
    if (paragraphFirst)
        TypeParagraph();
    auto table = TaskRequirements(GetDatabase(), procedure, kForces);
    GroupByResource(*table, kForces);
    ExportMeasureTable(*m_pWord, &chapter, std::move(table), SumColumns(kForces, false));
    total = SumOf(*TaskRequirements(GetDatabase(), procedure, kForces));
    return true;
}

// Each row has its own unit, so no sum across rows is formed or passed back, unlike the forces.
void CTrWizWrdKp::WriteProcedureMeansTable(CRsKpObj& chapter, long procedure, bool paragraphFirst)
{
    if (!MeasureProbeHasRows(*TaskRequirements(GetDatabase(), procedure, kMeans), kSmallRows))
        return;
    if (paragraphFirst)
        TypeParagraph();
    auto table = TaskRequirements(GetDatabase(), procedure, kMeans);
    GroupByResource(*table, kMeans);
    ExportMeasureTable(*m_pWord, &chapter, std::move(table), SumColumns(kMeans, false));
}

void CTrWizWrdKp::WriteMeasureForces(CRsKpObj& chapter, long measure, bool overview)
{
    if (!MeasureProbeHasRows(*MeasureRequirements(GetDatabase(), chapter, measure, kForces), kSmallRows))
        return;
    auto table = MeasureRequirements(GetDatabase(), chapter, measure, kForces);
    GroupByResource(*table, kForces);
    ExportMeasureTable(*m_pWord, &chapter, std::move(table), SumColumns(kForces, overview));
    // The overview has no count column and therefore no total. Empty name and label select the
    // plain caption.
    if (!overview)
        WriteTotalRow(SumOf(*MeasureRequirements(GetDatabase(), chapter, measure, kForces)), QString(), QString(),
                      kTotalLabelWidth, kTotalNumberWidth, true);
}

void CTrWizWrdKp::WriteMeasureMeans(CRsKpObj& chapter, long measure, bool overview)
{
    if (!MeasureProbeHasRows(*MeasureRequirements(GetDatabase(), chapter, measure, kMeans), kSmallRows))
        return;
    auto table = MeasureRequirements(GetDatabase(), chapter, measure, kMeans);
    GroupByResource(*table, kMeans);
    ExportMeasureTable(*m_pWord, &chapter, std::move(table), SumColumns(kMeans, overview));
}

void CTrWizWrdKp::WriteProcedureTaskResourceIds(CRsKpObj& chapter, long measure, bool forceName)
{
    WriteProcedureTaskResources(chapter, measure, true, forceName);
}

// idsOnly leaves out workplace, function, owner and storage columns; forceName adds the resource
// name to the forces tables and has no effect on means.
void CTrWizWrdKp::WriteProcedureTaskResources(CRsKpObj& chapter, long measure, bool idsOnly, bool forceName)
{
    auto procedures = OpenProcedures(GetDatabase(), chapter, measure);
    for (; !procedures->IsEOF(); procedures->MoveNextRow()) {
        WriteHeadingParagraph(*m_pWord, Text(*procedures, "AnPrj.NazAnPrj"), kProcedureSize);
        WriteTaskResources(chapter, Key(*procedures, "AnPrj.nAnPrj"), idsOnly, forceName);
    }
}

void CTrWizWrdKp::WriteTaskResources(CRsKpObj& chapter, long procedure, bool idsOnly, bool forceName)
{
    CRsAnHrany tasks(GetDatabase());
    tasks.InitializeWithoutLookups();
    tasks.SetMultiFetch(kSmallRows, QStringLiteral("NazAnHrany, IdeAnHrany"));
    tasks.AddFilter(QStringLiteral("nAnPrj = ") + Number(procedure) + QStringLiteral(" AND PorPrjHrany>0"));
    tasks.SetSort(QStringLiteral("PorPrjHrany"));
    tasks.OpenOrThrow();
    for (; !tasks.IsEOF(); tasks.MoveNextRow()) {
        WriteHeadingParagraph(
            *m_pWord, Text(tasks, "NazAnHrany") + QStringLiteral(" (") + Text(tasks, "IdeAnHrany") + u')', kTaskSize);
        // The key is read by position, as field 0, and not by one of the names fetched above, so
        // it depends on the recordset keeping its key first.
        const long task = CZyrRecordset::TextToLong(tasks.GetFieldText(0, true, true));
        WriteTaskForcesByGroup(chapter, task, idsOnly, forceName);
        WriteTaskMeansByType(chapter, task, idsOnly);
    }
}

void CTrWizWrdKp::WriteTaskForcesByGroup(CRsKpObj& chapter, long task, bool idsOnly, bool forceName)
{
    CRsAnZdrojeSily groups(GetDatabase());
    groups.Initialize();
    WrdKpJoin(groups.m_pSkupiny);
    groups.RemoveUnusedLookups();
    AttachTaskRequirements(groups, task);
    // Without DISTINCT a group would come back once per force and its table would be repeated. The
    // key is selected beside the name, both to keep groups of the same name apart and to filter
    // the table.
    groups.SetSelectPrefix(QStringLiteral("DISTINCT"));
    groups.SetSelectListOnly(true);
    groups.SetMultiFetch(kSmallRows, QStringLiteral("Skupiny.NazSkupiny, Skupiny.nSkupiny"));
    groups.SetSort(QStringLiteral("Skupiny.NazSkupiny"));
    groups.OpenOrThrow();
    for (; !groups.IsEOF(); groups.MoveNextRow()) {
        // Typed even when there is no caption, so that the tables of two groups do not run
        // together.
        m_pWord->TypeParagraph();
        // Forces without a group come under no caption.
        if (const QString name = Text(groups, "Skupiny.NazSkupiny"); !name.isEmpty()) {
            QString font;
            int kept = 0;
            m_pWord->GetFont(font, kept);
            m_pWord->SetFont(font, kTaskSize);
            m_pWord->ToggleBold();
            m_pWord->TypeText(name + u':');
            m_pWord->SetFont(font, kept);
            m_pWord->ToggleBold();
            m_pWord->TypeParagraph();
        }
        // A missing group arrives here as a key that is not positive, which KeyOrNull turns into
        // the IS NULL filter.
        WriteTaskForcesTable(chapter, task, Key(groups, "Skupiny.nSkupiny"), idsOnly, forceName);
    }
}

void CTrWizWrdKp::WriteTaskForcesTable(CRsKpObj& chapter, long task, long group, bool idsOnly, bool forceName)
{
    auto forces = std::make_unique<CRsAnZdrojeSily>(GetDatabase());
    forces->Initialize();
    // The person, owner and workplace lookups feed the columns below and must be requested before
    // the unused ones are removed.
    forces->JoinContactLookups();
    forces->UseOwnerLookups();
    forces->UsePracovAdresy();
    forces->RemoveUnusedLookups();
    AttachTaskRequirements(*forces, task);
    forces->AddFilter(KeyOrNull(QStringLiteral("AnZdroje.nSkupiny"), group));
    forces->SetSort(QStringLiteral("Osoby.Prijmeni, Osoby.Jmeno, Osoby.IdeOsoby"));
    std::vector<SMeasureColumn> columns;
    if (forceName)
        columns.push_back({.field = "AnZdroje.NazAnZdroje", .header = "Název zdroje", .width = 6000});
    // With the resource name shown, the person column gives up 2000. The table is 25000 wide in
    // full, 17500 with idsOnly and 21500 with idsOnly and the name.
    columns.push_back(
        {.field = "varOsobyFullIdeAdrSpoj", .header = "Osoba", .width = forceName ? 6000 : 8000, .computed = true});
    columns.push_back({.field = "OrgStrukt.NazOrgStrukt", .header = "Název org.jedn.", .width = 4000});
    columns.push_back({.field = "Org.NazOrg", .header = "Název organizace", .width = 5500});
    if (!idsOnly) {
        columns.push_back(
            {.field = "varPracovAdresyFull", .header = "Adresa pracoviště", .width = 4000, .computed = true});
        columns.push_back({.field = "NazFunkce", .header = "Název funkce", .width = 3500});
    }
    ExportMeasureTable(*m_pWord, &chapter, std::move(forces), columns);
}

void CTrWizWrdKp::WriteTaskMeansByType(CRsKpObj& chapter, long task, bool idsOnly)
{
    CRsAnZdrojeProstr types(GetDatabase());
    types.Initialize();
    WrdKpJoin(types.m_pProstr);
    // The type belongs to the catalogue means and not to the resource, so it is reached by way of
    // the Prostr join.
    WrdKpJoin(types.m_pProstr->m_pTypy);
    types.RemoveUnusedLookups();
    AttachTaskRequirements(types, task);
    types.SetSelectPrefix(QStringLiteral("DISTINCT"));
    types.SetSelectListOnly(true);
    types.SetMultiFetch(kSmallRows, QStringLiteral("Typy.NazTypu, Typy.nTypu"));
    types.SetSort(QStringLiteral("Typy.NazTypu"));
    types.OpenOrThrow();
    for (; !types.IsEOF(); types.MoveNextRow()) {
        // Means without a type still get their (empty) caption.
        const QString name = Text(types, "Typy.NazTypu");
        WriteHeadingParagraph(*m_pWord, name.isEmpty() ? QString() : name + u':', kTaskSize);
        WriteTaskMeansTable(chapter, task, Key(types, "Typy.nTypu"), idsOnly);
    }
}

void CTrWizWrdKp::WriteTaskMeansTable(CRsKpObj& chapter, long task, long type, bool idsOnly)
{
    auto means = std::make_unique<CRsAnZdrojeProstr>(GetDatabase());
    means->Initialize();
    means->JoinContactLookups();
    means->UseOwnerLookups();
    means->UsePracovAdresy();
    WrdKpJoin(means->m_pProstr);
    WrdKpJoin(means->m_pProstr->m_pMJ);
    WrdKpJoin(means->m_pSklady);
    WrdKpJoin(means->m_pSklady->m_pBudovy);
    means->RemoveUnusedLookups();
    AttachTaskRequirements(*means, task);
    // Filters on the catalogue's type column with the key from the joined type table; means
    // without a type are found by IS NULL.
    means->AddFilter(KeyOrNull(QStringLiteral("Prostr.nTypuProstr"), type));
    means->SetSort(QStringLiteral("Prostr.NazProstr, AnZdroje.IdeAnZdroje"));
    std::vector<SMeasureColumn> columns{
        {.field = "NazProstr", .header = "Název prostředku", .width = idsOnly ? 10000 : 6000, .repeat = true},
        {.field = "IdeAnZdroje", .header = "Ident.zdroje", .width = 3000, .repeat = true},
        {.field = "MJ.IdeMJ", .header = "MJ", .width = 1250, .align = 1},
        {.field = "AnHranyPoz.Mno", .header = "Počet", .width = 1500, .align = 2}};
    // The name column shrinks from 10000 to 6000 to make room for four more columns; the widths
    // then add up to 25250 instead of 15750.
    if (!idsOnly) {
        columns.push_back({.field = "Org.NazOrg", .header = "Název organizace", .width = 3500});
        columns.push_back(
            {.field = "varPracovAdresyFull", .header = "Adresa pracoviště", .width = 4000, .computed = true});
        columns.push_back({.field = "Sklady.NazSkladu", .header = "Název skladu", .width = 3000});
        columns.push_back({.field = "Budovy.NazBudovy", .header = "Název budovy (areálu)", .width = 3000});
    }
    ExportMeasureTable(*m_pWord, &chapter, std::move(means), columns);
}

namespace {

// Whether the parameter recordset holds a row for the filter; closed again.
template <class TSet> bool HasParameters(CZyrDatabase* database, const QString& filter)
{
    TSet parameters(database);
    parameters.InitializeWithoutLookups();
    parameters.AddFilter(filter);
    return MeasureProbeHasRows(parameters, kSmallRows);
}

} // namespace

void CTrWizWrdKp::WriteMeasureMeansParameters(CRsKpObj& chapter, long measure)
{
    auto resources = MeasureRequirements(GetDatabase(), chapter, measure, kMeans);
    // A resource needed by several tasks is reported once. Both keys are in the select list
    // because the parameter queries below need them.
    resources->SetSelectPrefix(QStringLiteral("DISTINCT"));
    resources->SetSelectListOnly(true);
    resources->SetMultiFetch(kSmallRows, QStringLiteral("AnZdroje.nAnZdroje, AnZdroje.NazAnZdroje, "
                                                        "AnZdroje.IdeAnZdroje, Prostr.NazProstr, MJ.IdeMJ, "
                                                        "Prostr.nProstr"));
    resources->SetSort(QStringLiteral("AnZdroje.NazAnZdroje"));
    resources->OpenOrThrow();
    for (; !resources->IsEOF(); resources->MoveNextRow()) {
        const long means = Key(*resources, "Prostr.nProstr");
        const long resource = Key(*resources, "AnZdroje.nAnZdroje");
        // Parameters come from two places: the catalogue entry, shared by resources of that means,
        // and the resource itself. A resource with neither gets no heading at all.
        const bool catalogue = HasParameters<CRsProstrPar>(GetDatabase(), QStringLiteral("nProstr = ") + Number(means));
        const bool own =
            HasParameters<CRsAnZdrojePar>(GetDatabase(), QStringLiteral("nAnZdroje = ") + Number(resource));
        if (!catalogue && !own)
            continue;
        const QString name = Text(*resources, "AnZdroje.NazAnZdroje");
        m_pWord->TypeParagraph();
        QString font;
        int kept = 0;
        m_pWord->GetFont(font, kept);
        m_pWord->SetFont(font, kProcedureSize);
        m_pWord->ToggleBold();
        // A resource without a name is headed by its identifier, so the heading is not left blank.
        m_pWord->TypeText(QStringLiteral("Zdroj: \t") +
                          (name.isEmpty() ? Text(*resources, "AnZdroje.IdeAnZdroje") : name));
        m_pWord->TypeParagraph();
        m_pWord->ToggleBold();
        m_pWord->SetFont(font, kept);
        m_pWord->TypeText(QStringLiteral("Katalogový název: ") + Text(*resources, "Prostr.NazProstr"));
        m_pWord->TypeParagraph();
        m_pWord->TypeText(QStringLiteral("MJ: ") + Text(*resources, "MJ.IdeMJ"));
        m_pWord->TypeParagraph();
        if (catalogue) {
            m_pWord->TypeParagraph();
            WriteMeansCatalogueParameters(means);
            m_pWord->TypeParagraph();
        }
        if (own) {
            // The catalogue part has already ended with a paragraph; only when it is missing is
            // one needed here to set the caption apart.
            if (!catalogue)
                m_pWord->TypeParagraph();
            m_pWord->TypeText(QStringLiteral("Parametry zdroje:"));
            m_pWord->TypeParagraph();
            WriteResourceParameters(resource);
            m_pWord->TypeParagraph();
        }
    }
}

void CTrWizWrdKp::WriteMeansCatalogueParameters(long means)
{
    auto parameters = std::make_unique<CRsProstrPar>(GetDatabase());
    parameters->Initialize();
    WrdKpJoin(parameters->m_pTypyPar);
    parameters->RemoveUnusedLookups();
    parameters->AddFilter(QStringLiteral("nProstr = ") + Number(means));
    parameters->SetSort(QStringLiteral("NazTypu"));
    // The table shows the value through the computed varHodnPar and does not list the raw value
    // columns, so they have to be added to the query explicitly. Resource parameters also need the
    // date column.
    for (const char* column : {"HodnParNum", "HodnParText"})
        parameters->AddFetchColumn(QString::fromLatin1(column), true);
    // Takes the chapter from m_pChapter, which WriteChapterData sets only while a generator runs,
    // so this cannot be called outside of one.
    ExportMeasureTable(*m_pWord, m_pChapter, std::move(parameters),
                       {{.field = "NazTypu", .header = "Parametr", .width = 5000},
                        {.field = "varHodnPar", .header = "Hodnota", .width = 3000, .computed = true},
                        {.field = "Pozn", .header = "Poznámka", .width = 7000}});
}

void CTrWizWrdKp::WriteResourceParameters(long resource)
{
    auto parameters = std::make_unique<CRsAnZdrojePar>(GetDatabase());
    parameters->Initialize();
    WrdKpJoin(parameters->m_pTypyPar);
    parameters->RemoveUnusedLookups();
    parameters->AddFilter(QStringLiteral("nAnZdroje = ") + Number(resource));
    parameters->SetSort(QStringLiteral("NazTypu"));
    for (const char* column : {"HodnParNum", "HodnParText", "HodnParDat"})
        parameters->AddFetchColumn(QString::fromLatin1(column), true);
    ExportMeasureTable(*m_pWord, m_pChapter, std::move(parameters),
                       {{.field = "NazTypu", .header = "Parametr", .width = 5000},
                        {.field = "varHodnPar", .header = "Hodnota", .width = 5000, .computed = true},
                        {.field = "Pozn", .header = "Poznámka", .width = 5000}});
}
