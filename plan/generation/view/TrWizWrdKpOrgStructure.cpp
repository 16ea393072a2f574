/*
 * Prints the units linked to a chapter into the Word document, steered by six numbered switches of
 * the chapter. WriteOrgStructure opens the linked rows with each unit and its organisation joined
 * and hands them one at a time to WriteOrgUnit. That method decides from the switches whether the
 * unit gets a heading block, a table or both. The heading reads the row already loaded, while the
 * table runs a query of its own, built from the unit's WBS code. Worker counts are summed along
 * the way and printed after the last unit.
 */
#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsWord.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpChapterRows.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WtKpDoc.h"
#include "product/core/RsDoc.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"

// The organisational structure: unit by unit, a heading block and a table of the unit (or its subtree), its
// functions and their holders.

namespace {

// Switch numbers as WrdKpFlag expects them. WriteOrgUnit loops from kFlagWorkers to kFlagPersons,
// so the numbers must stay consecutive with these two at the ends.
constexpr int kFlagWorkers = 1;
constexpr int kFlagScope = 2;
constexpr int kFlagTasks = 3;
constexpr int kFlagSubtree = 4;
constexpr int kFlagFunctions = 5;
constexpr int kFlagPersons = 6;

constexpr int kCapNazOrgStrukt = 4525;
constexpr int kCapNazFunkce = 4482;
// Together the columns span the width of one.
constexpr int kTableWidth = 16500;
// Used when the table has one column; the unit column then takes 12000 and the function or person
// column 8250.
constexpr int kWidthSingle = 8250;
constexpr int kWidthSingleUnit = 12000;

// The unit's count of workers; a unit without one counts none.
long Workers(const CRsOrgStrukt& unit)
{
    // Returning zero lets WriteOrgStructure add every unit without a test of its own.
    return WrdKpHasValue(unit.m_nPocetPrac) ? unit.m_nPocetPrac : 0;
}

// A stored text of the unit under its caption; the caption stands even without a text.
void WriteUnitDocument(CTrWizWrdKp& command, const QString& caption, long document)
{
    CZyrMsWord& word = *command.GetMsWord();
    word.TypeBoldText(caption);
    word.TypeParagraph();
    // Without a key no query is run. A key whose record is not found also leaves just the caption
    // and the closing paragraph.
    if (ZyrIsSetKey(document)) {
        CRsDoc doc(command.GetDatabase());
        doc.InitializeWithoutLookups();
        doc.SetKeyFilter(document);
        doc.OpenOrThrow();
        if (!doc.IsEOF())
            command.InsertStoredDocument(doc.m_DataDoc, false, QStringLiteral("rtf"));
    }
    word.TypeParagraph();
}

void WriteUnitHeading(CTrWizWrdKp& command, const CRsKpObj& chapter, CRsOrgStrukt& unit)
{
    CZyrMsWord& word = *command.GetMsWord();
    word.TypeParagraph();
    word.TypeBoldText(QStringLiteral("Název org. jedn.:\t\t"));
    word.TypeText(unit.m_strNazOrgStrukt);
    // The organisation's name goes on a second line, indented by tabs to stand under the unit's
    // name; without a name the line is left out.
    const CRsOrg* org = unit.m_pOrg;
    if (org && !org->m_strNazOrg.isEmpty()) {
        word.TypeParagraph();
        word.TypeText(QStringLiteral("\t\t\t\t") + org->m_strNazOrg);
    }
    word.TypeParagraph();
    if (WrdKpFlag(chapter, kFlagWorkers)) {
        word.TypeBoldText(QStringLiteral("Počet pracovníků:\t\t"));
        // A unit without a count shows none.
        word.TypeText(WrdKpHasValue(unit.m_nPocetPrac) ? QString::number(unit.m_nPocetPrac) : QString());
        word.TypeParagraph();
    }
    if (WrdKpFlag(chapter, kFlagScope))
        WriteUnitDocument(command, QStringLiteral("Působnost"), unit.m_nDocPusobnost);
    if (WrdKpFlag(chapter, kFlagTasks))
        WriteUnitDocument(command, QStringLiteral("Úkoly"), unit.m_nDocUkoly);
    word.TypeParagraph();
}

// One row per unit, function and holder; repeated rows and names are not printed twice.
void WriteUnitTable(CTrWizWrdKp& command, const CRsKpObj& chapter, const CRsOrgStrukt& unit)
{
    const bool subtree = WrdKpFlag(chapter, kFlagSubtree);
    const bool functions = WrdKpFlag(chapter, kFlagFunctions);
    const bool persons = WrdKpFlag(chapter, kFlagPersons);
    // The query chains units, their functions and the holders, and adds the persons on request.
    // Functions and holders are attached whatever the switches, so a table of units alone can meet
    // the same unit several times; SetSkipRepeatedRows below takes care of that.
    auto units = std::make_unique<CRsOrgStrukt>(command.GetDatabase());
    units->InitializeWithoutLookups();
    auto* unitFunctions = units->AddDetail(QStringLiteral("nOrgStrukt"), QStringLiteral("Funkce_nOrgStrukt_Mf"),
                                           std::make_unique<CRsFunkce>(command.GetDatabase()));
    unitFunctions->InitializeWithoutLookups();
    auto* holders = unitFunctions->AddDetail(QStringLiteral("nFunkce"), QStringLiteral("OsobyFunkce_nFunkce_Mf"),
                                             std::make_unique<CRsOsobyFunkce>(command.GetDatabase()));
    holders->InitializeWithoutLookups();
    if (persons)
        holders
            ->AddDetail(QStringLiteral("nOsoby"), QStringLiteral("Osoby_nOsoby_Mf"),
                        std::make_unique<CRsOsoby>(command.GetDatabase()))
            ->InitializeWithoutLookups();
    // The prefix search relies on the WBS codes of subordinate units beginning with the code of
    // their parent; otherwise the code must match exactly.
    units->SetFilter(subtree ? SqlLike(QStringLiteral("WbsOrgStrukt"), unit.m_strWbsOrgStrukt, EZyrLike::Prefix)
                             : QStringLiteral("WbsOrgStrukt=") + SqlTextLiteral(unit.m_strWbsOrgStrukt));
    // The sort follows the columns from left to right, so rows of one unit, and within it of one
    // function, stand together where repeated names can be suppressed.
    QString sort = QStringLiteral("WbsOrgStrukt");
    if (functions)
        sort += QStringLiteral(", PorFunkce, NazFunkce");
    if (persons)
        sort += QStringLiteral(", Prijmeni, Jmeno");
    units->SetSort(sort);
    if (subtree) {
        units->AddFetchColumn(QStringLiteral("NazOrgStrukt"), true);
        units->AddFetchColumn(QStringLiteral("WbsOrgStrukt"), true);
    }
    if (persons) {
        for (const char* column : {"Prijmeni", "Jmeno", "TitulPred", "TitulZa"})
            units->AddFetchColumn(QLatin1String(column), true);
    }
    // Counts the switched-on columns and divides the width below, so at least one of the three
    // switches must be set; WriteOrgUnit sees to that. Two columns get 16500 / 2 = 8250 each,
    // three get 5500.
    const int columns = int(subtree) + int(functions) + int(persons);
    CWtKpDoc table(*command.GetMsWord(), command.GetChapterRecordset());
    table.SetSkipRepeatedRows();
    // A single column keeps its own width whatever the chapter's table width.
    if (columns == 1)
        table.SetTotalWidth(0);
    // The table takes over the recordset here and the local pointer becomes empty, so filter, sort
    // and fetch columns must be set before this line.
    table.SetRecordset(std::move(units));
    const int width = kTableWidth / columns;
    if (subtree)
        table
            .AddColumn(
                columns == 1
                    ? std::make_unique<CZyrMsWordColumn>(QStringLiteral("NazOrgStrukt"),
                                                         QStringLiteral("Organizační jednotky"), kWidthSingleUnit, 0)
                    : std::make_unique<CZyrMsWordColumn>(QStringLiteral("NazOrgStrukt"), kCapNazOrgStrukt, width, 0))
            ->SetRepeatMark();
    if (functions)
        table
            .AddColumn(columns == 1
                           ? std::make_unique<CZyrMsWordColumn>(QStringLiteral("NazFunkce"), QStringLiteral("Funkce"),
                                                                kWidthSingle, 0)
                           : std::make_unique<CZyrMsWordColumn>(QStringLiteral("NazFunkce"), kCapNazFunkce, width, 0))
            ->SetRepeatMark();
    if (persons)
        table.AddColumn(std::make_unique<CZyrMsWordColumnVar>(
            QStringLiteral("varPrijmeniFull"), columns == 1 ? QStringLiteral("Osoby") : QStringLiteral("Osoba"),
            columns == 1 ? kWidthSingle : width, 0));
    // A failed table leaves the chapter as far as it was written.
    table.Export();
}

} // namespace

void CTrWizWrdKp::WriteOrgStructure(CRsKpObj& chapter)
{
    CRsKpData rows(GetDatabase());
    rows.Initialize();
    // The organisation hangs on the unit, so it is joined after the unit's own join succeeds. Both
    // joins must come before RemoveUnusedLookups, which drops lookups not in use.
    if (WrdKpJoin(rows.m_pOrgStrukt))
        WrdKpJoin(rows.m_pOrgStrukt->m_pOrg);
    rows.RemoveUnusedLookups();
    WrdKpFilterLinkedRows(rows, chapter, QStringLiteral("PorCisKpData"));
    rows.OpenOrThrow();
    long total = 0;
    for (; !rows.IsEOF(); rows.MoveNextRow()) {
        WriteOrgUnit(rows, chapter);
        // Adds the linked unit's own count; units that a subtree table lists below it are not
        // added. Counts of 12, none and 8 give 20.
        total += Workers(*rows.m_pOrgStrukt);
    }
    if (!WrdKpFlag(chapter, kFlagWorkers) || total <= 0)
        return;
    WrdKpGuard(QStringLiteral("Nepodařilo se celkem pracovníků !"), [&] {
        m_pWord->TypeParagraph();
        m_pWord->TypeBoldText(QStringLiteral("Celkem pracovníků:\t\t"));
        m_pWord->TypeText(QString::number(total));
        m_pWord->TypeParagraph();
    });
}

void CTrWizWrdKp::WriteOrgUnit(CRsKpData& row, const CRsKpObj& chapter)
{
    bool anyFlag = false;
    for (int flag = kFlagWorkers; flag <= kFlagPersons; ++flag)
        anyFlag = anyFlag || WrdKpFlag(chapter, flag);
    if (!anyFlag)
        return;
    // Relies on the join made in WriteOrgStructure, as the pointer is not tested.
    CRsOrgStrukt& unit = *row.m_pOrgStrukt;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit org. oddělení '") + unit.m_strNazOrgStrukt + QStringLiteral("' !"),
               [&] {
                   // The heading is also written when the subtree switch is off, because the table
                   // then has no unit column and nothing else would name the unit. With functions
                   // alone switched on, the unit gets a heading and a one-column table; with the
                   // subtree alone, just a table.
                   if (WrdKpFlag(chapter, kFlagWorkers) || WrdKpFlag(chapter, kFlagScope) ||
                       WrdKpFlag(chapter, kFlagTasks) || !WrdKpFlag(chapter, kFlagSubtree))
                       WriteUnitHeading(*this, chapter, unit);
                   if (WrdKpFlag(chapter, kFlagSubtree) || WrdKpFlag(chapter, kFlagFunctions) ||
                       WrdKpFlag(chapter, kFlagPersons))
                       WriteUnitTable(*this, chapter, unit);
               });
}
