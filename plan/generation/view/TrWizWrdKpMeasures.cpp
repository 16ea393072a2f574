/*
 * Types a plan chapter's measures into Word, either as a list followed by one block per measure,
 * or as a single filtered table of typical measures. For the first form, control runs from the
 * chapter's link rows through WriteMeasureParts to the part methods, which read the chapter's
 * switches and write nothing when theirs is off. The parts usually probe their query for rows
 * first, so that no heading or table appears for an empty result, and then hand a freshly built
 * recordset to the exporter. They share m_nLevel, the heading depth, which therefore has to be
 * back at its old value after each measure.
 */
#include "codelists/RsMJ.h"
#include "codelists/RsTpOpa.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsAnVystUdal.h"
#include "measures/RsAnVystZdroje.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/MeasureChapterSupport.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "product/core/QelDbBase.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

#include <QScopeGuard>

// Kind 15: the chapter's measures with the parts ticked in its form; kind 42: the typical measures of the own node.

namespace {

// The section switches of the chapter row, by their place in it.
enum ESection : size_t
{
    // The values are indices into m_strSectionFlags and are written out because the numbering has
    // gaps: kJeOpaUko reads element 13, and 2, 11, 12 and 14 have no name here. Inserting or
    // reordering entries without explicit numbers would make a section follow another section's
    // switch.
    kJeOpaList = 0,
    kJeSloList = 1,
    kJeUkoList = 3,
    kJeUkoHarm = 4,
    kJeSilyList = 5,
    kJeSilyBil = 6,
    kJeSilyHarm = 7,
    kJeProstrList = 8,
    kJeProstrBil = 9,
    kJeProstrHarm = 10,
    kJeOpaUko = 13,
    kJeSloUko = 15,
};

bool SectionOn(const CRsKpObj& chapter, ESection section)
{
    return WrdKpIsOn(chapter.m_strSectionFlags[section]);
}

// Log001 is switch 1.
bool SwitchOn(const CRsKpObj& chapter, size_t number)
{
    // Numbers start at 1, so SwitchOn(chapter, 4) reads m_strLog[3]. A number of 0 would wrap
    // around in size_t and index far outside the array.
    return WrdKpIsOn(chapter.m_strLog[number - 1]);
}

// kForces and kMeans are written into the SQL condition on AnZdroje.KodTypu, so they have to agree
// with the codes stored in the database. PlanResources treats every kind other than kForces as
// means.
constexpr long kForces = 0;
constexpr long kMeans = 1;
// The row counts handed to the probes and multi-row fetches. They do not limit how many measures,
// procedures or resources get written, because the loops run until IsEOF.
constexpr long kProbeRows = 100;
constexpr long kSmallProbeRows = 5;
constexpr long kLinkRows = 50;
// Used by the task schedule alone to work out its flexible column. The other tables spell out
// their widths, so changing this constant does not resize them.
constexpr int kScheduleWidth = 17000;

QString Number(long value)
{
    // QString::number ignores the locale and adds no group separators, which the SQL conditions
    // built from it rely on: 1234567 stays "1234567".
    return QString::number(value);
}

// "name (ident)", the heading of a measure or a procedure.
QString ProjectTitle(const QString& name, const QString& ident)
{
    return name + QStringLiteral(" (") + ident + u')';
}

// The plan rows of the measure as main project.
QString MainFilter(const CRsAnPrj& measure)
{
    // The condition shared by the queries for plan tasks, procedures, resources and events. It
    // selects by main project, so rows belonging to the measure's procedures are included, whereas
    // WriteTasks filters on nAnPrj and gets one project's own tasks.
    return QStringLiteral("nAnPrjHlv = ") + Number(measure.m_nAnPrj);
}

// For measure 12 and kind 1 this gives "nAnPrjHlv = 12 AND AnZdroje.KodTypu = 1". The second half
// names the resource table, so the query has to have AnZdroje joined, as PlanResources does.
QString ResourceFilter(const CRsAnPrj& measure, long kind)
{
    return MainFilter(measure) + QStringLiteral(" AND AnZdroje.KodTypu = ") + Number(kind);
}

// The project with its responsible function (with unit and organisation) and person joined; false when there is none.
bool OpenProject(CRsAnPrj& project, long key)
{
    // The order matters: Initialize sets up the recordset, the wanted joins are then requested,
    // and only after that are the unused lookups removed. The organisation is reached through the
    // unit and the unit through the function, so each link of that chain is joined in turn.
    project.Initialize();
    WrdKpJoin(project.m_pFunkce);
    WrdKpJoin(project.m_pFunkce->m_pOrgStrukt);
    WrdKpJoin(project.m_pFunkce->m_pOrgStrukt->m_pOrg);
    WrdKpJoin(project.m_pOsoby);
    project.RemoveUnusedLookups();
    project.SetKeyFilter(key);
    project.OpenOrThrow();
    // A key without a row is an ordinary result here, not an error: the callers skip the measure
    // or procedure. A failing query still throws from OpenOrThrow.
    return !project.IsEOF();
}

// Expects a project opened by OpenProject, since it reads the joined person, function, unit and
// organisation. With neither key set it types nothing at all, not even the leading paragraph.
void WriteResponsibility(CTrWizWrdKp& command, CRsAnPrj& project)
{
    // The keys decide, not the lookup pointers: OpenProject dereferences those pointers for every
    // project, so their presence says nothing about whether this row has a function or a person.
    const bool hasFunction = ZyrIsSetKey(project.m_nFunkce);
    const bool hasPerson = ZyrIsSetKey(project.m_nOsoby);
    if (!hasFunction && !hasPerson)
        return;
    CZyrMsWord& word = *command.GetMsWord();
    const QString surname = hasPerson ? project.m_pOsoby->m_strPrijmeni : QString();
    WrdKpGuard(
        QStringLiteral("Nepodařilo se vložit funkci a osobu '") + surname + QStringLiteral("' pro opatření !"), [&] {
            word.TypeParagraph();
            if (hasPerson)
                command.WritePersonNameLine(*project.m_pOsoby, QStringLiteral("Odpovědný pracovník:\t\t"), true, false);
            word.ToggleBold();
            // The label depends on the person, not on the function. With a person the line reads
            // "Odpovědná funkce", as a second line below the name; without one it stands alone as
            // "Odpovědnost". If only the person is set, the label is still typed, with nothing
            // after it.
            word.TypeText(hasPerson ? QStringLiteral("Odpovědná funkce:\t\t") : QStringLiteral("Odpovědnost:\t\t"));
            word.ToggleBold();
            // Absence is passed down the chain: no function key gives a null function, that gives
            // a null unit, and the tests below then skip the unit and the organisation. The
            // organisation is typed after a comma on the unit's line.
            const CRsFunkce* function = hasFunction ? project.m_pFunkce.get() : nullptr;
            const CRsOrgStrukt* unit = function ? function->m_pOrgStrukt.get() : nullptr;
            if (function && !function->m_strNazFunkce.isEmpty())
                word.TypeText(function->m_strNazFunkce);
            word.TypeParagraph();
            if (unit && !unit->m_strNazOrgStrukt.isEmpty())
                word.TypeText(QStringLiteral("\t\t\t\t") + unit->m_strNazOrgStrukt);
            if (unit && unit->m_pOrg && !unit->m_pOrg->m_strNazOrg.isEmpty())
                word.TypeText(QStringLiteral(", ") + unit->m_pOrg->m_strNazOrg);
            word.TypeParagraph();
            word.TypeParagraph();
        });
}

void WriteDescription(CTrWizWrdKp& command, const CRsAnPrj& project, const QString& caption, const QString& message)
{
    // A project without a description document leaves no caption behind. The same holds when the
    // key is set but the document row is missing, because the caption is typed only after the row
    // has been found.
    if (!ZyrIsSetKey(project.m_nDocAnPrjPop))
        return;
    CRsDoc doc(command.GetDatabase());
    doc.InitializeWithoutLookups();
    doc.SetKeyFilter(project.m_nDocAnPrjPop);
    // The document is opened before the guarded block, so an exception from the query is raised
    // outside it. Only the typing and the insertion run under the given message.
    doc.OpenOrThrow();
    if (doc.IsEOF())
        return;
    CZyrMsWord& word = *command.GetMsWord();
    WrdKpGuard(message, [&] {
        word.TypeBoldText(caption);
        word.TypeParagraph();
        command.InsertStoredDocument(doc.m_DataDoc, false, QStringLiteral("rtf"));
        word.TypeParagraph();
    });
}

// The project's own tasks; the measure's table has a paragraph before it.
void WriteTasks(CTrWizWrdKp& command, const CRsAnPrj& project, bool paragraphFirst)
{
    // Builds a new recordset on each call. One is used up by the probe and a second, with the sort
    // added, is handed over to the exporter, while both keep the same filter. Tasks whose
    // PorPrjHrany is zero or less are left out.
    const auto tasks = [&] {
        auto set = std::make_unique<CRsAnHrany>(command.GetDatabase());
        set->InitializeWithoutLookups();
        set->AddFilter(QStringLiteral("nAnPrj = ") + Number(project.m_nAnPrj) + QStringLiteral(" AND PorPrjHrany>0"));
        return set;
    };
    // The probe comes before any typing, so a project without tasks gets neither the extra
    // paragraph nor an empty table.
    if (!MeasureProbeHasRows(*tasks(), kSmallProbeRows))
        return;
    CZyrMsWord& word = *command.GetMsWord();
    if (paragraphFirst)
        WrdKpGuard(QStringLiteral("Nepodařilo se vložit seznam úkolů opatření '") + project.m_strIdeAnPrj +
                       QStringLiteral("'"),
                   [&] { word.TypeParagraph(); });
    auto table = tasks();
    table->SetSort(QStringLiteral("PorPrjHrany"));
    ExportMeasureTable(word, command.GetChapterRecordset(), std::move(table),
                       {{.field = "NazAnHrany", .header = "Úkol", .width = 12000},
                        {.field = "IdeAnHrany", .header = "ID úkolu", .width = 2000, .align = 1}});
}

// Whether the plan was computed by a solver: the first row's main project names one.
bool IsSolverBound(CZyrRecordset& probe)
{
    // Reads the current row, so the probe must already have found rows and must have AnPrjHlv.nRes
    // among its fetched columns. One row is enough: MainFilter restricts the set to a single main
    // project, which gives the same answer for all its rows.
    return !probe.GetFieldTextByName(QStringLiteral("AnPrjHlv.nRes"), true, true).isEmpty();
}

// The tasks of the whole plan, each with its own project joined, so that a table can show which
// procedure or measure a task belongs to. Pass withMain when a column of AnPrjHlv is read, as the
// schedule does for nRes and DatZac; the overview needs neither and saves the join.
std::unique_ptr<CRsAnVystHrany> PlanTasks(CZyrDatabase* database, const CRsAnPrj& measure, bool withMain)
{
    auto set = std::make_unique<CRsAnVystHrany>(database);
    set->Initialize();
    WrdKpJoin(set->m_pAnHrany);
    WrdKpJoin(set->m_pAnHrany->m_pAnPrj);
    if (withMain)
        WrdKpJoin(set->m_pAnPrjHlv);
    set->RemoveUnusedLookups();
    set->EnableTimeTexts();
    set->AddFilter(MainFilter(measure) + QStringLiteral(" AND PorPrjHrany > 0"));
    return set;
}

// The resources of one kind with what their overviews show joined: the person, function, unit and organisation of a
// force, the catalogue means with its type and unit of a means.
template <class TSet> std::unique_ptr<TSet> PlanResources(CZyrDatabase* database, const CRsAnPrj& measure, long kind)
{
    auto set = std::make_unique<TSet>(database);
    set->Initialize();
    // A reference to the lookup inside the set, not a copy, so the joins requested through it
    // below take effect on the query being built.
    CRsAnZdroje& resource = *set->m_pAnZdroje;
    WrdKpJoin(&resource);
    // The two kinds join different tables, so a column list written for one kind does not fit the
    // other: NazFunkce is available for forces only, IdeMJ for means only.
    if (kind == kForces) {
        WrdKpJoin(resource.m_pOsoby);
        WrdKpJoin(resource.m_pFunkce);
        WrdKpJoin(resource.m_pOrgStrukt);
        WrdKpJoin(resource.m_pOrg);
    } else {
        WrdKpJoin(resource.m_pProstr);
        WrdKpJoin(resource.m_pProstr->m_pTypy);
        WrdKpJoin(resource.m_pProstr->m_pMJ);
    }
    set->RemoveUnusedLookups();
    set->AddFilter(ResourceFilter(measure, kind));
    return set;
}

// The events of one resource in the measure's plan, with the task and the main project joined.
template <class TSet> std::unique_ptr<TSet> PlanEvents(CZyrDatabase* database, const CRsAnPrj& measure, long resource)
{
    auto set = std::make_unique<TSet>(database);
    set->Initialize();
    WrdKpJoin(set->m_pAnHrany);
    WrdKpJoin(set->m_pAnPrjHlv);
    set->RemoveUnusedLookups();
    // The parameter is the resource's own key, nAnZdroje, not the key of its row in the plan,
    // nAnVystZdroje. The schedule methods therefore fetch AnVystZdroje.nAnZdroje for this purpose.
    set->AddFilter(MainFilter(measure) + QStringLiteral(" AND AnVystUdal.nAnZdroje = ") + Number(resource));
    return set;
}

// A bold label and its value, then a new paragraph; nothing for an empty value.
void WriteLabelLine(CZyrMsWord& word, const QString& label, const QString& value)
{
    if (value.isEmpty())
        return;
    word.TypeBoldText(label);
    word.TypeText(value);
    word.TypeParagraph();
}

} // namespace

// Walks the chapter's links in their stored order and writes a heading and the parts for each
// measure. Switch 2 ends the work after the list, switch 1 turns off the section flags of the
// headings, and switch 4 drops the headings together with the responsibility and description of
// the measures.
void CTrWizWrdKp::WriteMeasuresWithParts(CRsKpObj& chapter)
{
    const bool withList = SectionOn(chapter, kJeOpaList);
    if (withList)
        WriteMeasureList(chapter.m_nKpObj);
    if (SwitchOn(chapter, 2))
        return;
    CRsKpData links(GetDatabase());
    links.Initialize();
    WrdKpJoin(links.m_pAnPrj);
    links.RemoveUnusedLookups();
    // Names the columns that the loop reads. nAnPrj is qualified because the joined project table
    // has a column of the same name, and the loop has to ask for it under exactly this qualified
    // name.
    links.SetMultiFetch(kLinkRows, QStringLiteral("KpData.nAnPrj, NazAnPrj, IdeAnPrj"));
    links.AddFilter(QStringLiteral("nKpObj = ") + Number(chapter.m_nKpObj));
    links.SetSort(QStringLiteral("PorCisKpData, NazAnPrj"));
    links.OpenOrThrow();
    const bool pageless = SwitchOn(chapter, 1);
    const bool withHeading = !SwitchOn(chapter, 4);
    for (bool first = true; !links.IsEOF(); links.MoveNextRow(), first = false) {
        const QString name = links.GetFieldTextByName(QStringLiteral("NazAnPrj"), true, true);
        // A link whose measure is gone joins no name.
        if (name.isEmpty())
            continue;
        // Each pass starts from the same depth. The guard puts the level back at the end of the
        // pass and also when a part throws; without it the second measure would sit one level
        // deeper than the first.
        const int level = m_nLevel;
        const auto restore = qScopeGuard([this, level] { m_nLevel = level; });
        if (withHeading) {
            ++m_nLevel;
            // The first measure has nothing of this method before it when the list is off, so it
            // gets no section of its own. With the list on, even the first one does. Example:
            // three measures without the list give false, true, true; with switch 1 all three are
            // false.
            const bool section = !pageless && !(first && !withList);
            WriteHeading(m_nLevel, ProjectTitle(name, links.GetFieldTextByName(QStringLiteral("IdeAnPrj"), true, true)),
                         section, section, section, QString(), QString());
        }
        // Runs at the raised level when a heading was written and at the chapter's own level
        // otherwise. From level 1, the headings of the parts come out at 3 with measure headings
        // and at 2 without them.
        WriteMeasureParts(chapter,
                          CZyrRecordset::TextToLong(links.GetFieldTextByName(QStringLiteral("KpData.nAnPrj"))));
    }
}

void CTrWizWrdKp::WriteMeasureList(long chapter)
{
    // Uses the same filter and sort as the loop in WriteMeasuresWithParts, so the list shows the
    // measures in the order of their blocks. Change both together.
    auto links = std::make_unique<CRsKpData>(GetDatabase());
    links->Initialize();
    WrdKpJoin(links->m_pAnPrj);
    links->RemoveUnusedLookups();
    links->AddFilter(QStringLiteral("nKpObj = ") + Number(chapter));
    links->SetSort(QStringLiteral("PorCisKpData, NazAnPrj"));
    ExportMeasureTable(*m_pWord, m_pChapter, std::move(links),
                       {{.field = "NazAnPrj", .header = "Opatření", .width = 11500},
                        {.field = "IdeAnPrj", .header = "ID opatření", .width = 2500, .align = 1}});
}

// The order of the calls is the order in the document. Each part checks its own switch, so the
// calls are unconditional; the measure is opened once and passed on, with the joins that
// WriteMeasureResponsibility needs.
void CTrWizWrdKp::WriteMeasureParts(CRsKpObj& chapter, long measureKey)
{
    CRsAnPrj measure(GetDatabase());
    if (!OpenProject(measure, measureKey))
        return;
    WriteMeasureResponsibility(chapter, measure);
    WriteMeasureDescription(chapter, measure);
    WriteMeasureTasks(chapter, measure);
    WriteProcedures(chapter, measure);
    WriteTaskOverview(chapter, measure);
    WriteTaskSchedule(chapter, measure);
    WriteForceOverview(chapter, measure);
    WriteForceBalance(chapter, measure);
    WriteForceSchedules(chapter, measure);
    WriteMeansOverview(chapter, measure);
    WriteMeansBalance(chapter, measure);
    WriteMeansSchedules(chapter, measure);
}

void CTrWizWrdKp::WriteMeasureResponsibility(CRsKpObj& chapter, CRsAnPrj& measure)
{
    // Switch 4 also suppresses the measure's heading, and a responsibility block without the
    // heading would not show which measure it belongs to.
    if (!SwitchOn(chapter, 4))
        WriteResponsibility(*this, measure);
}

void CTrWizWrdKp::WriteProcedureResponsibility(CRsKpObj&, CRsAnPrj& procedure)
{
    // The chapter is ignored: switch 4 applies to the measure's own block, while a procedure that
    // is written always brings its responsibility along. The description of a procedure follows
    // the same rule.
    WriteResponsibility(*this, procedure);
}

void CTrWizWrdKp::WriteMeasureDescription(CRsKpObj& chapter, CRsAnPrj& measure)
{
    if (!SwitchOn(chapter, 4))
        WriteDescription(*this, measure, QStringLiteral("Popis: "),
                         QStringLiteral("Nepodařilo se vložit popis opatření '") + measure.m_strIdeAnPrj + u'\'');
}

void CTrWizWrdKp::WriteProcedureDescription(CRsKpObj&, CRsAnPrj& procedure)
{
    WriteDescription(*this, procedure, QStringLiteral("Popis postupu:"),
                     QStringLiteral("Nepodařilo se vložit popis postupu '") + procedure.m_strIdeAnPrj + u'\'');
}

void CTrWizWrdKp::WriteMeasureTasks(CRsKpObj& chapter, CRsAnPrj& measure)
{
    // Covers tasks attached directly to the measure. Those of its procedures appear under each
    // procedure, by a separate section switch, or together in the overview of all tasks.
    if (SectionOn(chapter, kJeOpaUko))
        WriteTasks(*this, measure, true);
}

void CTrWizWrdKp::WriteProcedureTasks(CRsKpObj& chapter, CRsAnPrj& procedure)
{
    if (SectionOn(chapter, kJeSloUko))
        WriteTasks(*this, procedure, false);
}

// First a table of all procedures, then a heading and details for each. The set is needed twice at
// once: one copy stays open for the loop while the other goes to the exporter. Both sort by
// WBSKod, so the table and the headings run in the same order; rows with Uroven 0 are excluded
// from both.
void CTrWizWrdKp::WriteProcedures(CRsKpObj& chapter, CRsAnPrj& measure)
{
    if (!SectionOn(chapter, kJeSloList))
        return;
    const auto procedures = [&] {
        auto set = std::make_unique<CRsAnVystPrj>(GetDatabase());
        set->Initialize();
        WrdKpJoin(set->m_pAnPrj);
        set->RemoveUnusedLookups();
        set->AddFilter(MainFilter(measure) + QStringLiteral(" AND Uroven > 0"));
        set->SetSort(QStringLiteral("WBSKod"));
        return set;
    };
    auto rows = procedures();
    rows->SetMultiFetch(kProbeRows, QStringLiteral("AnPrj.nAnPrj, AnPrj.NazAnPrj, AnPrj.IdeAnPrj"));
    rows->OpenOrThrow();
    if (rows->IsEOF())
        return;
    m_pWord->TypeBoldText(QStringLiteral("Přehled všech postupů"));
    ExportMeasureTable(*m_pWord, &chapter, procedures(),
                       {{.field = "AnPrj.NazAnPrj", .header = "Postup", .width = 12000},
                        {.field = "AnPrj.IdeAnPrj", .header = "ID postupu", .width = 2000, .align = 1}});
    for (; !rows->IsEOF(); rows->MoveNextRow()) {
        const auto text = [&](const char* name) {
            return rows->GetFieldTextByName(QString::fromLatin1(name), true, true);
        };
        // The level is passed as m_nLevel + 1 and the member itself stays unchanged, so no
        // restoring is needed on the continue below. That continue leaves the heading standing
        // without details if the procedure cannot be opened.
        WriteHeading(m_nLevel + 1, ProjectTitle(text("AnPrj.NazAnPrj"), text("AnPrj.IdeAnPrj")), false, false, false,
                     QString(), QString());
        CRsAnPrj procedure(GetDatabase());
        if (!OpenProject(procedure, CZyrRecordset::TextToLong(text("AnPrj.nAnPrj"))))
            continue;
        WriteProcedureResponsibility(chapter, procedure);
        WriteProcedureDescription(chapter, procedure);
        WriteProcedureTasks(chapter, procedure);
    }
}

void CTrWizWrdKp::WriteTaskOverview(CRsKpObj& chapter, CRsAnPrj& measure)
{
    // The section switch is tested first, and the short circuit then spares the database the probe
    // query when the section is off. The other overviews and balances rely on the same order.
    if (!SectionOn(chapter, kJeUkoList) || !MeasureProbeHasRows(*PlanTasks(GetDatabase(), measure, false), kProbeRows))
        return;
    m_pWord->TypeParagraph();
    m_pWord->TypeBoldText(QStringLiteral("Přehled všech úkolů"));
    auto table = PlanTasks(GetDatabase(), measure, false);
    table->SetSort(QStringLiteral("IdeAnHrany"));
    // KodUkolu is not shown under its own name, so it is requested separately for the computed
    // type column.
    table->AddFetchColumn(QStringLiteral("AnHrany.KodUkolu"), true);
    std::vector<SMeasureColumn> columns{{.field = "IdeAnHrany", .header = "ID úkolu", .width = 2000, .align = 1}};
    // Switch 3 drops the type column and gives its 3000 to the task name: 8500 + 3000 = 11500. The
    // table is 16000 wide either way.
    if (SwitchOn(chapter, 3)) {
        columns.push_back({.field = "NazAnHrany", .header = "Úkol", .width = 11500});
    } else {
        columns.push_back({.field = "NazAnHrany", .header = "Úkol", .width = 8500});
        columns.push_back({.field = "varKodUkolu", .header = "Typ", .width = 3000, .computed = true});
    }
    columns.push_back({.field = "AnPrj.IdeAnPrj", .header = "ID slo/opa", .width = 2500, .align = 1});
    ExportMeasureTable(*m_pWord, &chapter, std::move(table), columns);
}

void CTrWizWrdKp::WriteTaskSchedule(CRsKpObj& chapter, CRsAnPrj& measure)
{
    if (!SectionOn(chapter, kJeUkoHarm))
        return;
    auto probe = PlanTasks(GetDatabase(), measure, true);
    probe->SetSort(QStringLiteral("CasZac"));
    probe->SetFetchColumns(QStringLiteral("AnPrjHlv.nRes"));
    if (!MeasureProbeHasRows(*probe, kProbeRows))
        return;
    // Must follow the probe, which leaves the set on its first row. The answer selects the date or
    // the time variants of the start and end columns, and also which field fills the state column.
    const bool solver = IsSolverBound(*probe);
    WriteHeading(m_nLevel + 1, QStringLiteral("Harmonogram všech úkolů"), false, false, false, QString(), QString());
    auto table = PlanTasks(GetDatabase(), measure, true);
    table->SetSort(QStringLiteral("CasZac"));
    // The table shows computed fields, so the columns they are built from do not come in through
    // the column list and have to be requested here.
    for (const char* column : {"AnHrany.KodUkolu", "CasZac", "CasKon", "AnPrjHlv.DatZac", "AnHrany.NazAnHrany",
                               "AnHrany.IdeAnHrany", "AnHrany.KodStavu"})
        table->AddFetchColumn(QString::fromLatin1(column), true);
    // The duration is calculated by the database. The keyword before the alias is taken from the
    // recordset and not written out, so the expression follows whatever that recordset supplies.
    table->AddFetchColumn(QStringLiteral("CasKon - CasZac ") + table->GetAliasKeyword() + QStringLiteral(" TrvKonZac"),
                          true);
    const bool withType = !SwitchOn(chapter, 3);
    const bool withEnd = SwitchOn(chapter, 7);
    const bool withState = SwitchOn(chapter, 9);
    std::vector<SMeasureColumn> columns{
        {.field = solver ? "varDatZac" : "varCasZac", .header = "Začátek", .width = 3000, .computed = true}};
    if (withEnd)
        columns.push_back(
            {.field = solver ? "varDatKon" : "varCasKon", .header = "Konec", .width = 3000, .computed = true});
    columns.push_back({.field = "varTrvKonZac", .header = "Trvání", .width = 2000, .align = 1, .computed = true});
    // The task column takes what the others leave of the schedule's width.
    const int taskWidth =
        kScheduleWidth - 3000 - 2000 - (withEnd ? 3000 : 0) - (withType ? 2000 : 0) - (withState ? 2500 : 0);
    columns.push_back({.field = "varNazUkolu", .header = "Úkol", .width = taskWidth, .computed = true});
    if (withType)
        columns.push_back({.field = "varKodUkolu", .header = "Typ", .width = 2000, .computed = true});
    if (withState)
        columns.push_back({.field = solver ? "varKodStavu" : "varEmptyKodStavu",
                           .header = "Stav plnění",
                           .width = 2500,
                           .computed = true});
    ExportMeasureTable(*m_pWord, &chapter, std::move(table), columns);
}

void CTrWizWrdKp::WriteForceOverview(CRsKpObj& chapter, CRsAnPrj& measure)
{
    // nAnVystZdroje closes the sort so that forces with the same organisation, unit, function and
    // name still have a fixed order.
    const auto forces = [&] {
        auto set = PlanResources<CRsAnVystZdrojeLong>(GetDatabase(), measure, kForces);
        set->SetSort(QStringLiteral("NazOrg, NazOrgStrukt, NazFunkce, Prijmeni, Jmeno, nAnVystZdroje"));
        return set;
    };
    if (!SectionOn(chapter, kJeSilyList) || !MeasureProbeHasRows(*forces(), kProbeRows))
        return;
    WriteHeading(m_nLevel + 1, QStringLiteral("Přehled všech sil"), false, false, false, QString(), QString());
    auto table = forces();
    // The four name parts serve the computed person column and are not columns of the table
    // themselves, hence the separate request.
    for (const char* column : {"TitulPred", "Jmeno", "Prijmeni", "TitulZa"})
        table->AddFetchColumn(QString::fromLatin1(column), true);
    ExportMeasureTable(*m_pWord, &chapter, std::move(table),
                       {{.field = "IdeAnZdroje", .header = "ID zdroje", .width = 2000, .align = 1},
                        {.field = "NazOrg", .header = "Název organizace", .width = 4250},
                        {.field = "NazOrgStrukt", .header = "Název org.jedn.", .width = 2500},
                        {.field = "NazFunkce", .header = "Název funkce", .width = 2700},
                        {.field = "varOsobyFullPrijmeni", .header = "Osoba", .width = 3550, .computed = true},
                        {.field = "StavZac", .header = "Poč.stav", .width = 2000, .align = 1}});
}

void CTrWizWrdKp::WriteForceBalance(CRsKpObj& chapter, CRsAnPrj& measure)
{
    const auto forces = [&] {
        auto set = PlanResources<CRsAnVystZdrojeLong>(GetDatabase(), measure, kForces);
        set->SetSort(QStringLiteral("IdeAnZdroje"));
        return set;
    };
    if (!SectionOn(chapter, kJeSilyBil) || !MeasureProbeHasRows(*forces(), kProbeRows))
        return;
    WriteHeading(m_nLevel + 1, QStringLiteral("Kapacitní bilance všech sil"), false, false, false, QString(),
                 QString());
    auto table = forces();
    table->SetFullPersonName();
    for (const char* column : {"PozKum", "Prijmeni", "Jmeno"})
        table->AddFetchColumn(QString::fromLatin1(column), true);
    // The two switches are independent and give four layouts. Every layout adds up to 17000: with
    // both on, 2000 + 5500 + 4000 + 3500 + 2000. Switch 6 replaces the unit and function columns
    // by the resource's own name, and switch 5 drops the last two columns, so a changed width has
    // to be balanced in each layout.
    const bool totalOnly = SwitchOn(chapter, 5);
    const bool ownName = SwitchOn(chapter, 6);
    std::vector<SMeasureColumn> columns{{.field = "IdeAnZdroje", .header = "ID zdroje", .width = 2000, .align = 1}};
    if (ownName)
        columns.push_back({.field = "NazAnZdroje", .header = "Název zdroje", .width = totalOnly ? 5500 : 3500});
    columns.push_back({.field = "NazOrg", .header = "Název organizace", .width = totalOnly ? 4000 : 2000});
    if (!ownName) {
        columns.push_back({.field = "NazOrgStrukt", .header = "Název org.jedn.", .width = totalOnly ? 3000 : 2000});
        columns.push_back({.field = "NazFunkce", .header = "Název funkce", .width = totalOnly ? 2500 : 1500});
    }
    columns.push_back({.field = "varOsobyFull", .header = "Osoba", .width = 3500, .computed = true});
    columns.push_back(
        {.field = "varPozKumHod", .header = "Celk.kap. potřeba", .width = 2000, .align = 1, .computed = true});
    if (!totalOnly) {
        columns.push_back({.field = "PozMax", .header = "Maxim. potřeba", .width = 2000, .align = 1});
        columns.push_back({.field = "RozStavPozMin", .header = "Min.vol. kapacita", .width = 2000, .align = 1});
    }
    ExportMeasureTable(*m_pWord, &chapter, std::move(table), columns);
}

void CTrWizWrdKp::WriteForceSchedules(CRsKpObj& chapter, CRsAnPrj& measure)
{
    if (!SectionOn(chapter, kJeSilyHarm))
        return;
    auto rows = PlanResources<CRsAnVystZdrojeLong>(GetDatabase(), measure, kForces);
    rows->SetSort(QStringLiteral("IdeAnZdroje"));
    rows->SetFetchColumns(QStringLiteral(
        "NazOrg, NazOrgStrukt, NazFunkce, Prijmeni, Jmeno, IdeAnZdroje, NazAnZdroje, AnVystZdroje.nAnZdroje"));
    // The probe also opens the set: the loop below starts from its first row without another open.
    // This is why the columns and the sort are set before it, and why no second recordset is built
    // as in the overview.
    if (!MeasureProbeHasRows(*rows, kSmallProbeRows))
        return;
    const int level = m_nLevel;
    const auto restore = qScopeGuard([this, level] { m_nLevel = level; });
    WriteHeading(m_nLevel + 1, QStringLiteral("Harmonogram všech sil"), false, false, false, QString(), QString());
    m_pWord->TypeParagraph();
    for (bool first = true; !rows->IsEOF(); rows->MoveNextRow(), first = false) {
        // Reads from the current row of the outer set, so it is valid only until MoveNextRow. The
        // event table uses recordsets of its own and does not move this one.
        const auto text = [&](const char* name) {
            return rows->GetFieldTextByName(QString::fromLatin1(name), true, true);
        };
        const QString ident = text("IdeAnZdroje");
        // The guard surrounds a single resource, not the loop, and its message carries that
        // resource's identifier. SelectionStep runs between two resources and not before the
        // first.
        WrdKpGuard(QStringLiteral("Nepodařilo se vložit harmonogram zdroje '") + ident + QStringLiteral("' !"), [&] {
            if (!first)
                SelectionStep();
            m_pWord->TypeBoldText(QStringLiteral("Harmonogram síly ") + ident + QStringLiteral(" - ") +
                                  text("NazAnZdroje"));
            m_pWord->TypeParagraph();
            m_pWord->TypeParagraph();
            WriteLabelLine(*m_pWord, QStringLiteral("Organizace:\t"), text("NazOrg"));
            WriteLabelLine(*m_pWord, QStringLiteral("Org. jedn:\t"), text("NazOrgStrukt"));
            WriteLabelLine(*m_pWord, QStringLiteral("Funkce:\t\t"), text("NazFunkce"));
            const QString surname = text("Prijmeni");
            if (!surname.isEmpty()) {
                // The first name is added only when there is a surname; a row with a first name
                // alone gets no person line. An empty first name leaves the surname without a
                // trailing space.
                const QString firstName = text("Jmeno");
                WriteLabelLine(*m_pWord, QStringLiteral("Pracovník:\t"),
                               firstName.isEmpty() ? surname : surname + u' ' + firstName);
            }
            m_pWord->TypeParagraph();
            WriteForceScheduleTable(chapter, measure, CZyrRecordset::TextToLong(text("AnVystZdroje.nAnZdroje")));
            m_pWord->TypeParagraph();
        });
    }
}

void CTrWizWrdKp::WriteMeansOverview(CRsKpObj& chapter, CRsAnPrj& measure)
{
    const auto means = [&] {
        auto set = PlanResources<CRsAnVystZdroje>(GetDatabase(), measure, kMeans);
        set->SetSort(QStringLiteral("NazTypu, NazProstr, nAnVystZdroje"));
        return set;
    };
    if (!SectionOn(chapter, kJeProstrList) || !MeasureProbeHasRows(*means(), kProbeRows))
        return;
    WriteHeading(m_nLevel + 1, QStringLiteral("Přehled všech prostředků"), false, false, false, QString(), QString());
    ExportMeasureTable(*m_pWord, &chapter, means(),
                       {{.field = "IdeAnZdroje", .header = "ID zdroje", .width = 2000, .align = 1},
                        {.field = "NazTypu", .header = "Typ prostředku", .width = 5500},
                        {.field = "NazProstr", .header = "Název prostředku", .width = 6500},
                        {.field = "IdeMJ", .header = "MJ", .width = 1000},
                        {.field = "StavZac", .header = "Poč.stav", .width = 2000, .align = 1}});
}

void CTrWizWrdKp::WriteMeansBalance(CRsKpObj& chapter, CRsAnPrj& measure)
{
    const auto means = [&] {
        auto set = PlanResources<CRsAnVystZdroje>(GetDatabase(), measure, kMeans);
        set->SetSort(QStringLiteral("NazTypu, NazProstr, nAnVystZdroje"));
        return set;
    };
    if (!SectionOn(chapter, kJeProstrBil) || !MeasureProbeHasRows(*means(), kProbeRows))
        return;
    WriteHeading(m_nLevel + 1, QStringLiteral("Kapacitní bilance všech prostředků"), false, false, false, QString(),
                 QString());
    auto table = means();
    // PozKum is requested for the computed capacity column. ZmnStav is an alias calculated by the
    // query, final minus initial state, so 10 at the start and 7 at the end give -3.
    table->AddFetchColumn(QStringLiteral("PozKum"), true);
    table->AddFetchColumn(QStringLiteral("StavKon - StavZac ") + table->GetAliasKeyword() + QStringLiteral(" ZmnStav"),
                          true);
    // As in the force balance, each of the four layouts has the same total, here 17200.
    // NazAnZdroje and NazProstr share their widths, so switch 6 exchanges one for the other
    // without touching the rest; switch 5 drops four columns of 1900 and widens the text columns
    // instead.
    const bool totalOnly = SwitchOn(chapter, 5);
    const bool ownName = SwitchOn(chapter, 6);
    std::vector<SMeasureColumn> columns{{.field = "IdeAnZdroje", .header = "ID zdroje", .width = 2000, .align = 1}};
    if (ownName)
        columns.push_back({.field = "NazAnZdroje", .header = "Název zdroje", .width = totalOnly ? 6300 : 2500});
    columns.push_back({.field = "NazTypu", .header = "Typ prostředku", .width = totalOnly ? 6000 : 2200});
    if (!ownName)
        columns.push_back({.field = "NazProstr", .header = "Název prostředku", .width = totalOnly ? 6300 : 2500});
    columns.push_back({.field = "IdeMJ", .header = "MJ", .width = 1000});
    columns.push_back(
        {.field = "varPozKumHod", .header = "Celk.kap. potřeba", .width = 1900, .align = 1, .computed = true});
    if (!totalOnly) {
        columns.push_back({.field = "PozMax", .header = "Maxim. potřeba", .width = 1900, .align = 1});
        columns.push_back({.field = "RozStavPozMin", .header = "Min.vol. kapacita", .width = 1900, .align = 1});
        columns.push_back({.field = "ZmnStav", .header = "Změna stavu", .width = 1900, .align = 1, .computed = true});
        columns.push_back({.field = "StavMin", .header = "Minimální stav", .width = 1900, .align = 1});
    }
    ExportMeasureTable(*m_pWord, &chapter, std::move(table), columns);
}

void CTrWizWrdKp::WriteMeansSchedules(CRsKpObj& chapter, CRsAnPrj& measure)
{
    if (!SectionOn(chapter, kJeProstrHarm))
        return;
    auto rows = PlanResources<CRsAnVystZdroje>(GetDatabase(), measure, kMeans);
    rows->SetSort(QStringLiteral("IdeAnZdroje"));
    rows->SetFetchColumns(
        QStringLiteral("nTypuProstr, NazTypu, NazProstr, IdeMJ, IdeAnZdroje, NazAnZdroje, AnVystZdroje.nAnZdroje"));
    if (!MeasureProbeHasRows(*rows, kProbeRows))
        return;
    const auto* database = dynamic_cast<const CQelDbBase*>(GetDatabase());
    const int level = m_nLevel;
    const auto restore = qScopeGuard([this, level] { m_nLevel = level; });
    WriteHeading(m_nLevel + 1, QStringLiteral("Harmonogram prostředků"), false, false, false, QString(), QString());
    m_pWord->TypeParagraph();
    for (bool first = true; !rows->IsEOF(); rows->MoveNextRow(), first = false) {
        const auto text = [&](const char* name) {
            return rows->GetFieldTextByName(QString::fromLatin1(name), true, true);
        };
        const QString ident = text("IdeAnZdroje");
        // Decides which pair of change columns the event table shows. If the database object is
        // not a CQelDbBase the cast gives null, and the resource is treated as a need kind.
        const bool need = !database || database->IsNeedKind(CZyrRecordset::TextToLong(text("nTypuProstr")));
        WrdKpGuard(QStringLiteral("Nepodařilo se vložit harmonogram zdroje '") + ident + QStringLiteral("' !"), [&] {
            if (!first)
                SelectionStep();
            m_pWord->TypeBoldText(QStringLiteral("Harmonogram prostředku ") + ident + QStringLiteral(" - ") +
                                  text("NazAnZdroje"));
            m_pWord->TypeParagraph();
            m_pWord->TypeParagraph();
            for (const auto& [label, field] :
                 {std::pair{"Typ prostředku:\t", "NazTypu"}, std::pair{"Název prostředku:\t", "NazProstr"},
                  std::pair{"Měrná jednotka:\t", "IdeMJ"}}) {
                // These labels contain Czech letters and must be decoded as UTF-8; fromLatin1,
                // which suffices for the ASCII field names, would turn each such letter into two
                // wrong characters. Unlike the lines written by WriteLabelLine, a label is typed
                // here even when its value is empty.
                m_pWord->TypeBoldText(QString::fromUtf8(label));
                m_pWord->TypeText(text(field));
                m_pWord->TypeParagraph();
            }
            m_pWord->TypeParagraph();
            WriteMeansScheduleTable(chapter, measure, CZyrRecordset::TextToLong(text("AnVystZdroje.nAnZdroje")), need);
            m_pWord->TypeParagraph();
        });
    }
}

namespace {

// One resource's events: time, start and end marks, the task once per run of its events, and the change with what it
// leaves (of the need for forces and need kinds, of the state for the other means).
template <class TSet>
void WriteEventTable(CTrWizWrdKp& command, CRsKpObj& chapter, const CRsAnPrj& measure, long resource, bool need)
{
    // The forces and the means differ in the recordset type, so the table is a template and both
    // schedule methods are thin calls of it. A resource without events gets no table, though its
    // heading lines have already been typed by the caller.
    CZyrDatabase* database = command.GetDatabase();
    auto probe = PlanEvents<TSet>(database, measure, resource);
    probe->SetSort(QStringLiteral("nAnVystUdal"));
    probe->SetFetchColumns(QStringLiteral("AnPrjHlv.nRes"));
    if (!MeasureProbeHasRows(*probe, kSmallProbeRows))
        return;
    const bool solver = IsSolverBound(*probe);
    auto table = PlanEvents<TSet>(database, measure, resource);
    table->SetSort(QStringLiteral("nAnVystUdal"));
    for (const char* column : {"Cas", "JeAkt", "AnPrjHlv.DatZac", "AnHrany.NazAnHrany", "AnHrany.IdeAnHrany"})
        table->AddFetchColumn(QString::fromLatin1(column), true);
    // Free capacity is the state minus the need at the event: a state of 5 with a need of 3 leaves
    // 2. The alias is fetched for every resource, but shown only when the need columns are.
    table->AddFetchColumn(QStringLiteral("Stav - Poz ") + table->GetAliasKeyword() + QStringLiteral(" VolKap"), true);
    const bool brief = SwitchOn(chapter, 8);
    std::vector<SMeasureColumn> columns{
        solver ? SMeasureColumn{.field = "varDat", .header = "Datum a čas", .width = 3000, .computed = true}
               : SMeasureColumn{.field = "varCas", .header = "Čas", .width = 3000, .computed = true},
        {.field = "varZ", .header = "Z", .width = 500, .align = 1, .computed = true},
        {.field = "varK", .header = "K", .width = 500, .align = 1, .computed = true},
        {.field = "varNazUkolu", .header = "Úkol", .width = brief ? 13000 : 9800, .computed = true, .repeat = true}};
    // Three layouts, each 17000 wide. Switch 8 leaves out both number columns and widens the task
    // by their 1700 + 1500, from 9800 to 13000. Otherwise need selects the change of need with the
    // free capacity, or the change of state with the resulting state.
    if (!brief && need) {
        columns.push_back({.field = "AnVystUdal.PozZmn", .header = "Změna potř.", .width = 1700, .align = 1});
        columns.push_back({.field = "VolKap", .header = "Volná kap.", .width = 1500, .align = 1, .computed = true});
    } else if (!brief) {
        columns.push_back({.field = "AnVystUdal.StavZmn", .header = "Změna stavu", .width = 1700, .align = 1});
        columns.push_back({.field = "AnVystUdal.Stav", .header = "Akt. stav", .width = 1500, .align = 1});
    }
    ExportMeasureTable(*command.GetMsWord(), &chapter, std::move(table), columns);
}

} // namespace

void CTrWizWrdKp::WriteForceScheduleTable(CRsKpObj& chapter, CRsAnPrj& measure, long resource)
{
    // Forces are always shown by their need, so the flag is fixed here; for means the caller
    // determines it from the resource's type.
    WriteEventTable<CRsAnVystUdalLong>(*this, chapter, measure, resource, true);
}

void CTrWizWrdKp::WriteMeansScheduleTable(CRsKpObj& chapter, CRsAnPrj& measure, long resource, bool need)
{
    WriteEventTable<CRsAnVystUdal>(*this, chapter, measure, resource, need);
}

void CTrWizWrdKp::WriteNsrkMeasureList(CRsKpObj& chapter)
{
    // The guard covers the whole method, including the building of the query. There is no probe,
    // so the table is exported whether or not any rows match.
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit seznam opatření !"), [&] {
        auto measures = std::make_unique<CRsTpOpa>(GetDatabase());
        measures->InitializeWithoutLookups();
        CQelParam* param = QelGetParam();
        // Without a parameter object the node falls back to 0, so the list is still restricted to
        // one node and never spans all of them.
        measures->AddFilter(QStringLiteral("nUzlu = ") + Number(param ? param->GetOwnNode() : 0));
        // The typed fragments reach the database as literal values: they only ever match text.
        const QString& note = chapter.m_strChar[0];
        const QString& group = chapter.m_strChar[1];
        // An empty fragment adds no condition, so a chapter with neither filled in lists every
        // typical measure of the node. A filled one matches anywhere within the column.
        if (!note.isEmpty())
            measures->AddFilter(SqlLike(QStringLiteral("ToPozn"), note, EZyrLike::Contains));
        if (!group.isEmpty())
            measures->AddFilter(SqlLike(QStringLiteral("SkupTpOpa"), group, EZyrLike::Contains));
        measures->SetSort(QStringLiteral("PorTpOpa, IdeTpOpa"));
        // The three source columns stand behind computed fields and do not appear in the column
        // list, so they are requested by name.
        for (const char* column : {"IdeTpOpa", "NazTpOpa", "Naz2TpOpa"})
            measures->AddFetchColumn(QString::fromLatin1(column), true);
        CWtKpDoc table(*m_pWord, &chapter);
        table.SetFontSize(10);
        table.SetRecordset(std::move(measures));
        // The last line of each header is the column's number, 1 to 10. Adding, removing or moving
        // a column means renumbering the headers after it. The widths add up to 26420, far more
        // than the 17000 of the schedules.
        AddMeasureColumns(
            table, {{.field = "varIdeObl", .header = "Číslo\nopatř.\n1", .width = 1490, .align = 1, .computed = true},
                    {.field = "varIdeOper", .header = "Poř.\nčís.\n2", .width = 1050, .align = 1, .computed = true},
                    {.field = "varNazCelkTpOpa", .header = "Opatření\n3", .width = 7900, .computed = true},
                    {.field = "ToNariz", .header = "Schvaluje,\nnařizuje\n4", .width = 1860, .align = 1},
                    {.field = "ToOrgan", .header = "Zpracovatel\nkat. listu\n5", .width = 2200, .align = 1},
                    {.field = "ToProvadi", .header = "Provádí\n6", .width = 1760, .align = 1},
                    {.field = "ToSpolup", .header = "Spolupracuje\n7", .width = 2770, .align = 1},
                    {.field = "ToNormy", .header = "Právní norma\n8", .width = 3820, .align = 1},
                    {.field = "ToStav", .header = "Stav\n9", .width = 1550, .align = 1},
                    {.field = "ToNcrs", .header = "NCRS\n10", .width = 2020, .align = 1}});
        table.Export();
    });
}
