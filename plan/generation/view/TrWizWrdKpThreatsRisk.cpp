/*
 * Writes tables of threats under up to two levels of headings, threat groups and places of origin.
 * Each kind describes its differences in an SThreatCourse, and WriteThreatCourse and
 * WriteThreatCourseByPlace run the heading queries and call the table method of the kind for each
 * heading. The keys of the processor, group and place travel down as arguments, with -1 for a
 * level that has no heading. Headings and tables take their conditions from the same
 * TableSelection, so a condition changed for one must hold for the other, or headings and rows
 * drift apart. The chapter is read from m_pChapter, which must be set before any of this runs.
 */
#include "framework/data/errors/ZyrDbError.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/DocMsWordColumns.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/TrWizWrdKpThreatSelection.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "plan/generation/view/WtKpDoc.h"
#include "product/core/RsTypy.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskCaptionIds.h"

#include <QStringList>

// Kinds 13, 14 and 28: the risk analysis by consequences, the preventive measures by causes and the threats with
// their measure of risk, each under headings of threat groups and places of origin.

namespace {

constexpr long kGroupRows = 100;
constexpr int kDecimals = 3;
constexpr int kLeft = 0;
constexpr int kCentred = 1;
constexpr int kRight = 2;

// The row of a table column: its field, header, width and alignment, added when its switch is on.
struct SColumnRow
{
    // Zero means that the column has no switch and is added unconditionally; with 10, for
    // instance, it is added only when switch 10 of the chapter is on.
    int nFlag = 0;
    const char* szField = nullptr;
    int nHeader = 0;
    int nWidth = 0;
    int nAlignment = kLeft;
};

// Columns are appended in the order of the list, so a caller can split its columns over several
// calls and put a number column in between. When fields is given, it receives only the columns
// really added, so a column that is switched off stays out of the grouping as well.
void AddTextColumns(CWtKpDoc& table, const CRsKpObj& chapter, std::initializer_list<SColumnRow> rows,
                    QStringList* fields = nullptr)
{
    for (const SColumnRow& row : rows) {
        if (row.nFlag && !WrdKpFlag(chapter, row.nFlag))
            continue;
        const QString field = QString::fromLatin1(row.szField);
        table.AddColumn(std::make_unique<CZyrMsWordColumn>(field, row.nHeader, row.nWidth, row.nAlignment));
        if (fields)
            *fields << field;
    }
}

// The stored description of the row's measure, when Log009 asks for it.
void AddMeasureDescription(CWtKpDoc& table, const CRsKpObj& chapter, const QString& header, QStringList* fields = {})
{
    if (!WrdKpFlag(chapter, 9))
        return;
    // This column has a type of its own and cannot go through AddTextColumns, so its field is
    // recorded here separately.
    table.AddColumn(std::make_unique<CDocMsWordColumnPop>(QStringLiteral("nDocAnPrjPop"), header, 8000));
    if (fields)
        *fields << QStringLiteral("nDocAnPrjPop");
}

void UseMeasure(CZyrRecordset* measure)
{
    // None while the measures module is not part of the program.
    if (measure)
        measure->SetUsed();
}

// The threats of a table of kinds 13, 14 and 28, with the type and its parent joined.
std::unique_ptr<CRsOhrozeni> TableThreats(CZyrDatabase* database)
{
    // The unused lookups are still in place on return: the caller marks those it reads and then
    // calls RemoveUnusedLookups.
    auto threats = std::make_unique<CRsOhrozeni>(database);
    threats->Initialize();
    threats->UseParentTypeLookup();
    return threats;
}

// The threats of a table of one row per threat and detail row (a consequence or a cause), with the measure of the
// detail and the lookups that join marks on it.
template <class TDetail, class TJoin>
std::unique_ptr<CRsOhrozeni> ThreatsWithDetail(CZyrDatabase* database, const QString& relation, TJoin join)
{
    auto threats = TableThreats(database);
    // The threats take over the detail, and the returned pointer is only borrowed, to set the
    // detail up while the threats exist.
    auto* detail = threats->AddDetail(QStringLiteral("nOhrozeni"), relation, std::make_unique<TDetail>(database));
    detail->Initialize();
    join(*detail);
    UseMeasure(detail->m_pAnPrj);
    // Threats and detail each have their own lookups, so both are pruned, and only after join and
    // UseMeasure have marked what the table reads.
    threats->RemoveUnusedLookups();
    detail->RemoveUnusedLookups();
    return threats;
}

// Gathers the conditions of one table or one heading query. The yes/no column is passed on only
// when switch 16 is on; otherwise strTakenColumn keeps its default and taken has no effect.
SThreatSelection TableSelection(const CRsKpObj& chapter, long processor, long group, long place, const char* taken)
{
    SThreatSelection selection;
    selection.nProcessor = processor;
    selection.nGroup = group;
    selection.nPlace = place;
    selection.strIdentifiers = chapter.m_strChar[1];
    if (WrdKpFlag(chapter, 16))
        selection.strTakenColumn = QString::fromLatin1(taken);
    return selection;
}

// The grouping levels of kind 13 count the threats with a consequence, those of kind 14 the threats with a cause.
void AttachConsequences(CRsOhrozeni& threats)
{
    threats.AddDetail(QStringLiteral("nOhrozeni"), QStringLiteral("OhrozDusl_nOhrozeni_Mf"),
                      std::make_unique<CRsOhrozDusl>(threats.GetDatabase(), false));
    // Without this filter a group or place whose threats have no consequence would still get a
    // heading, while WriteRiskAnalysisTable, which requires NazDusledku, would have no rows for
    // it.
    threats.AddFilter(QStringLiteral("OhrozDusl.nDusledku IS NOT NULL"));
}

void AttachCauses(CRsOhrozeni& threats)
{
    threats.AddDetail(QStringLiteral("nOhrozeni"), QStringLiteral("OhrozPric_nOhrozeni_Mf"),
                      std::make_unique<CRsOhrozPric>(threats.GetDatabase(), false));
    // Plays the same part for causes and matches the NazPriciny filter of
    // WritePreventiveMeasuresTable.
    threats.AddFilter(QStringLiteral("OhrozPric.nPriciny IS NOT NULL"));
}

} // namespace

// Holds what differs between the kinds, so that the heading logic is written once. The attach
// member may stay null and is tested before use; table is called without a test and must be set.
struct CTrWizWrdKp::SThreatCourse
{
    // What the grouping levels attach and require; nothing for kind 28.
    void (*attach)(CRsOhrozeni&) = nullptr;
    // The yes/no column that Log016 requires.
    const char* szTakenColumn = nullptr;
    // Writes the table under one heading; group or place is -1 when there is no heading of that
    // level above it.
    void (CTrWizWrdKp::*table)(long processor, long group, long place) = nullptr;
};

// Switch 20 asks for group headings and switch 19 for place headings. With both off there is a
// single table, with one on there is a table for each group or each place, and with both on the
// places are nested inside each group.
void CTrWizWrdKp::WriteThreatCourse(const SThreatCourse& course, long processor)
{
    const CRsKpObj& chapter = *m_pChapter;
    const bool byPlace = WrdKpFlag(chapter, 19);
    if (!WrdKpFlag(chapter, 20)) {
        if (byPlace)
            WriteThreatCourseByPlace(course, processor, -1);
        else
            (this->*course.table)(processor, -1, -1);
        return;
    }
    CRsOhrozeni groups(GetDatabase());
    groups.Initialize();
    groups.m_pOhrozSkup->SetUsed();
    groups.RemoveUnusedLookups();
    SThreatSelection selection = TableSelection(chapter, processor, -1, -1, course.szTakenColumn);
    // Set for the heading queries only; the table methods leave this member at its default.
    selection.bProcessorAlways = true;
    ApplyThreatSelection(groups, selection);
    if (course.attach)
        course.attach(groups);
    // The order of the selected fields is tied to the loop below, which reads the key at position
    // 1 and the name at position 3. PorOhrozSkup stands between them because the sort needs it.
    OpenThreatGroups(groups, QStringLiteral("OhrozSkup.nOhrozSkup, PorOhrozSkup, NazOhrozSkup"),
                     QStringLiteral("PorOhrozSkup, NazOhrozSkup"), kGroupRows);
    for (groups.MoveFirstRow(); !groups.IsEOF(); groups.MoveNextRow()) {
        const long group = GroupKeyOfText(groups.GetFieldText(1));
        WriteGroup(groups.GetFieldText(3), [&] {
            if (byPlace)
                WriteThreatCourseByPlace(course, processor, group);
            else
                (this->*course.table)(processor, group, -1);
        });
    }
}

// A group of -1 means that no group heading stands above; otherwise only places with threats of
// that group are listed. A place 4 with threats in groups 2 and 5 thus appears twice, and the
// table is called once with 2 and 4 and once with 5 and 4.
void CTrWizWrdKp::WriteThreatCourseByPlace(const SThreatCourse& course, long processor, long group)
{
    CRsOhrozeni places(GetDatabase());
    places.Initialize();
    places.m_pRizMista->SetUsed();
    places.RemoveUnusedLookups();
    SThreatSelection selection = TableSelection(*m_pChapter, processor, group, -1, course.szTakenColumn);
    selection.bProcessorAlways = true;
    ApplyThreatSelection(places, selection);
    if (course.attach)
        course.attach(places);
    // Here the name directly follows the key, so the loop reads it at position 2, not 3 as for
    // groups.
    OpenThreatGroups(places, QStringLiteral("RizMista.nRizMista, RizMista.NazRizMista"),
                     QStringLiteral("RizMista.NazRizMista"), kGroupRows);
    for (places.MoveFirstRow(); !places.IsEOF(); places.MoveNextRow()) {
        const long place = GroupKeyOfText(places.GetFieldText(1));
        WriteGroup(places.GetFieldText(2), [&] { (this->*course.table)(processor, group, place); });
    }
}

// The argument supplies only m_nZpr, while the switches and identifiers come from m_pChapter, so
// both must be the same chapter.
void CTrWizWrdKp::WriteRiskAnalysis(CRsKpObj& chapter)
{
    WriteThreatCourse(
        {.attach = &AttachConsequences, .szTakenColumn = "JeOpatreni", .table = &CTrWizWrdKp::WriteRiskAnalysisTable},
        chapter.m_nZpr);
}

void CTrWizWrdKp::WritePreventiveMeasures(CRsKpObj& chapter)
{
    WriteThreatCourse(
        {.attach = &AttachCauses, .szTakenColumn = "JePrevOpa", .table = &CTrWizWrdKp::WritePreventiveMeasuresTable},
        chapter.m_nZpr);
}

void CTrWizWrdKp::WriteThreatsWithRisk(CRsKpObj& chapter)
{
    // With attach left null, the headings depend on the threats alone and no consequence or cause
    // is required.
    WriteThreatCourse({.szTakenColumn = "JeZachOpa", .table = &CTrWizWrdKp::WriteThreatRiskTable}, chapter.m_nZpr);
}

// Gives one row for each pair of threat and consequence, so a threat with three consequences takes
// three rows.
void CTrWizWrdKp::WriteRiskAnalysisTable(long processor, long group, long place)
{
    const CRsKpObj& chapter = *m_pChapter;
    auto threats =
        ThreatsWithDetail<CRsOhrozDusl>(GetDatabase(), QStringLiteral("OhrozDusl_nOhrozeni_Mf"),
                                        [](CRsOhrozDusl& consequences) { consequences.m_pDusledky->SetUsed(); });
    // The column name must equal szTakenColumn in WriteRiskAnalysis; otherwise, with switch 16 on,
    // headings and rows would be chosen by different columns.
    ApplyThreatSelection(*threats, TableSelection(chapter, processor, group, place, "JeOpatreni"));
    threats->AddFilter(QStringLiteral("NazDusledku IS NOT NULL"));
    // The daily risk leads the sort, highest first, only when switch 8 also shows it as a column;
    // otherwise the rows follow the type and then the name of the threat.
    threats->SetSort(WrdKpFlag(chapter, 8)
                         ? QStringLiteral("OhrozDusl.UrovRizDen DESC, TypyOhrozeni.WbsTypu, NazOhrozeni ")
                         : QStringLiteral("TypyOhrozeni.WbsTypu, NazOhrozeni "));
    CWtKpDoc table(*m_pWord, m_pChapter);
    table.SetRecordset(std::move(threats));
    AddTextColumns(table, chapter, {{.szField = "NazDusledku", .nHeader = kCapNazDusledku, .nWidth = 4500}});
    // The number column needs its own class with decimals, so it is added between two calls of
    // AddTextColumns, which keeps it right after the consequence.
    if (WrdKpFlag(chapter, 8))
        table.AddColumn(std::make_unique<CZyrMsWordColumnNum>(QStringLiteral("OhrozDusl.UrovRizDen"), kCapUrovRizDen,
                                                              2300, kRight, kDecimals));
    AddTextColumns(table, chapter,
                   {{.nFlag = 10, .szField = "MnoRok", .nHeader = kCapMnoRok, .nWidth = 2000, .nAlignment = kRight},
                    {.nFlag = 11, .szField = "NazOhrozeni", .nHeader = kCapNazOhrozeni, .nWidth = 4000},
                    {.nFlag = 12, .szField = "TypyOhrozeni.NazTypu", .nHeader = kCapTypOhrozeni, .nWidth = 4000},
                    {.nFlag = 13,
                     .szField = "OhrozDusl.JeOpatreni",
                     .nHeader = kCapPrijimOpatreni,
                     .nWidth = 1500,
                     .nAlignment = kCentred},
                    {.nFlag = 14, .szField = "NazAnPrj", .nHeader = kCapNazLikvOpatreni, .nWidth = 8000}});
    AddMeasureDescription(table, chapter, QStringLiteral("Popis likvidačního opatřeni"));
    table.Export();
}

// Mirrors the risk analysis table with causes in place of consequences: one row for each pair of
// threat and cause.
void CTrWizWrdKp::WritePreventiveMeasuresTable(long processor, long group, long place)
{
    const CRsKpObj& chapter = *m_pChapter;
    auto threats = ThreatsWithDetail<CRsOhrozPric>(GetDatabase(), QStringLiteral("OhrozPric_nOhrozeni_Mf"),
                                                   [](CRsOhrozPric& causes) { causes.m_pPriciny->SetUsed(); });
    ApplyThreatSelection(*threats, TableSelection(chapter, processor, group, place, "JePrevOpa"));
    threats->AddFilter(QStringLiteral("NazPriciny IS NOT NULL"));
    // Sorting by the cause keeps the threats that share a cause next to each other.
    threats->SetSort(QStringLiteral("NazPriciny"));
    CWtKpDoc table(*m_pWord, m_pChapter);
    table.SetRecordset(std::move(threats));
    AddTextColumns(
        table, chapter,
        {{.szField = "NazPriciny", .nHeader = kCapNazPriciny, .nWidth = 4500},
         {.nFlag = 10, .szField = "PravdPriciny", .nHeader = kCapPravdPriciny, .nWidth = 1800, .nAlignment = kRight},
         {.nFlag = 11, .szField = "NazOhrozeni", .nHeader = kCapNazOhrozeni, .nWidth = 4000},
         {.nFlag = 12, .szField = "TypyOhrozeni.NazTypu", .nHeader = kCapTypOhrozeni, .nWidth = 4000},
         {.nFlag = 13,
          .szField = "OhrozPric.JePrevOpa",
          .nHeader = kCapPrijimOpatreni,
          .nWidth = 1500,
          .nAlignment = kCentred},
         {.nFlag = 14, .szField = "NazAnPrj", .nHeader = kCapNazPrevOpatreni, .nWidth = 8000}});
    AddMeasureDescription(table, chapter, QStringLiteral("Popis preventivního opatřeni"));
    table.Export();
}

// Gives one row per threat, with no detail rows joined. Switches 7 and 8 add the summed impact and
// daily risk, and they also decide the order of the columns, the sort and whether the query is
// grouped.
void CTrWizWrdKp::WriteThreatRiskTable(long processor, long group, long place)
{
    const CRsKpObj& chapter = *m_pChapter;
    const bool impact = WrdKpFlag(chapter, 7);
    const bool dailyRisk = WrdKpFlag(chapter, 8);
    const bool byType = WrdKpFlag(chapter, 10);
    auto threats = TableThreats(GetDatabase());
    // These lookups are marked whatever the switches say, since the group and place columns added
    // further down read from them.
    threats->m_pOhrozSkup->SetUsed();
    threats->m_pRizMista->SetUsed();
    UseMeasure(threats->m_pAnPrj);
    threats->RemoveUnusedLookups();
    ApplyThreatSelection(*threats, TableSelection(chapter, processor, group, place, "JeZachOpa"));
    // The sort and grouping depend on the columns and are set after the table has taken the
    // recordset over. Moving the unique_ptr does not move the object, so this reference stays
    // valid while the table holds it.
    CZyrRecordset& rows = *threats;
    CWtKpDoc table(*m_pWord, m_pChapter);
    table.SetRecordset(std::move(threats));
    // The fields the table selects, which a grouped query lists in its GROUP BY.
    QStringList fields;
    AddTextColumns(table, chapter,
                   {{.nFlag = 10, .szField = "TypyOhrozeni.NazTypu", .nHeader = kCapTypOhrozeni, .nWidth = 4000}},
                   &fields);
    const SColumnRow name{.szField = "NazOhrozeni", .nHeader = kCapNazOhrozeni, .nWidth = 4500};
    const SColumnRow ident{.szField = "IdeOhrozeni", .nHeader = kCapIdeOhrozeni, .nWidth = 2000};
    // Without the sums the name comes before the identifier; with either sum shown the identifier
    // comes first.
    if (!impact && !dailyRisk)
        AddTextColumns(table, chapter, {name, ident}, &fields);
    else
        AddTextColumns(table, chapter, {ident, name}, &fields);
    // The sum columns are not recorded in fields, which is right only because the grouping below
    // is built solely when neither of them is shown. A number column added for that case too would
    // have to be recorded.
    if (impact && dailyRisk)
        table.AddColumn(std::make_unique<CZyrMsWordColumnNum>(QStringLiteral("Ohrozeni.DopadSum"), kCapDopadSum, 3170,
                                                              kRight, kDecimals));
    else if (impact)
        table.AddColumn(std::make_unique<CZyrMsWordColumnNum>(QStringLiteral("Ohrozeni.DopadSum"),
                                                              QStringLiteral("Dopad celkem"), 3170, kRight, kDecimals));
    if (dailyRisk)
        table.AddColumn(std::make_unique<CZyrMsWordColumnNum>(QStringLiteral("Ohrozeni.UrovRizDenSum"),
                                                              kCapUrovRizDenSum, 2300, kRight, kDecimals));
    AddTextColumns(table, chapter,
                   {{.nFlag = 11, .szField = "OhrozSkup.NazOhrozSkup", .nHeader = kCapNazOhrozSkup, .nWidth = 4000},
                    {.nFlag = 12, .szField = "NazRizMista", .nHeader = kCapNazRizMista, .nWidth = 5000},
                    {.nFlag = 13,
                     .szField = "Ohrozeni.JeZachOpa",
                     .nHeader = kCapPrijimOpatreni,
                     .nWidth = 1500,
                     .nAlignment = kCentred},
                    {.nFlag = 14, .szField = "NazAnPrj", .nHeader = kCapNazZachOpatreni, .nWidth = 8000}},
                   &fields);
    AddMeasureDescription(table, chapter, QStringLiteral("Popis záchraného opatřeni"), &fields);
    // The sort follows the sums that are shown, highest first; with both, the daily risk decides
    // and the impact orders threats of equal risk.
    if (impact && dailyRisk) {
        rows.SetSort(QStringLiteral("Ohrozeni.UrovRizDenSum DESC, Ohrozeni.DopadSum DESC"));
    } else if (impact) {
        rows.SetSort(QStringLiteral("Ohrozeni.DopadSum DESC"));
    } else if (dailyRisk) {
        rows.SetSort(QStringLiteral("Ohrozeni.UrovRizDenSum DESC"));
    } else {
        rows.SetSort(byType ? QStringLiteral("TypyVys.NazTypu, NazOhrozeni") : QStringLiteral("NazOhrozeni"));
        // Every selected column and the sort stand in the grouping, as every database requires.
        QStringList groupBy{rows.GetSourceName() + QStringLiteral(".nOhrozeni")};
        groupBy << fields;
        if (byType)
            groupBy << QStringLiteral("TypyVys.NazTypu");
        // Entries are compared as text, so one column written with and without its table name
        // would count as two.
        groupBy.removeDuplicates();
        rows.SetGroupBy(groupBy.join(u','));
    }
    // The export comes last because the sort and the grouping must be set before the rows are
    // read.
    table.Export();
}
