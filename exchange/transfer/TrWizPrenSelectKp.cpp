/*
 * Collects what a chapter of a document shows, so that the export carries the chapter together
 * with the data behind it. SelectKpDocument handles the chosen chapter and, on request, those
 * below it, passing each to SelectKpChapter. That method reads the chapter and its processor into
 * an SKpChapter and calls the collector registered for the chapter's kind. Collectors turn the
 * keys in that record into conditions, walk the matching rows and add them to the memo that all of
 * them share. Chapters of the general kind get their rows from a recordset built by a factory that
 * is set from outside.
 */
#include "exchange/transfer/TrWizPren.h"
#include "exchange/transfer/TrWizPrenRows.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrProgressCallback.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/overview/RsKpTab.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsPotreby.h"
#include "registers/resources/RsSluzbyStav.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsUlozeniNL.h"
#include "registers/warehouses/RsZasoby.h"
#include "risk/threats/RsOhrozeni.h"

// What the collections of one chapter start from: the chapter and its processor.
struct CTrWizPren::SKpChapter
{
    long key = 0;
    long kind = 0;
    // Left unset by a general chapter that has no list yet; SelectKpGeneralTable tests it before
    // asking the factory.
    long tableCode = kPseudoNullLong;
    long node = kPseudoNullLong;
    QString nodeGuid;
    long processor = kPseudoNullLong;
    // This and the two fields below come from the processor's row and stay pseudo-null when there
    // is none. Collectors that build a condition from such a key test it with ZyrIsSetKey first.
    long processorOrg = kPseudoNullLong;
    long processorNode = kPseudoNullLong;
    long responsible = kPseudoNullLong;
};

namespace {

constexpr long kRowset = 50;
constexpr long kStructureRowset = 20;
// The kind of chapter whose data name organisational units whose people they list.
constexpr long kKindOrgStructure = 6;

QString KeyTerm(const QString& column, long key)
{
    return SqlKeyTerm(column, QLatin1StringView(" = "), key);
}

// The rows whose column holds the key, each with what it refers to; none for a missing key.
template <class T> void FillRowsOf(CZyrDatabase* database, const QString& column, long key, CZyrMemoTables& memo)
{
    if (!ZyrIsSetKey(key))
        return;
    T rows(database);
    TrWizPrenFillRows(rows, KeyTerm(column, key), kRowset, memo);
}

// The chapters below the outline number: 2 takes 2.1 and 2.10.3, not 20.
QString SubchapterCondition(const QString& outline)
{
    // The chapter itself has no dot after its number and is not matched, which is why
    // SelectKpDocument collects it separately.
    return SqlLike(QStringLiteral("WbsKpObj"), outline + u'.', EZyrLike::Prefix);
}

} // namespace

// An unset key is an error, whereas a key that has no row ends the selection quietly with nothing
// added to the memo.
void CTrWizPren::SelectKpDocument(CZyrMemoTables& memo)
{
    if (!ZyrIsSetKey(m_nKpChapter))
        ZyrThrowDbError(QStringLiteral("Nebyla nalezena vybraná kapitola"));
    CRsKpObj chapter(GetDatabase());
    chapter.InitializeWithoutLookups();
    chapter.SetKeyFilter(m_nKpChapter);
    chapter.OpenOrThrow();
    if (chapter.IsEOF())
        return;
    // Copied because the recordset is closed before the number is used for the subchapters.
    const QString outline = chapter.m_strWbsKpObj;
    chapter.Close();
    // One step for the chapter itself and one for each chapter below it, so seven subchapters give
    // eight. SelectKpChapter makes one step per call.
    int steps = 1;
    if (m_bKpWithSubchapters) {
        CRsKpObj count(GetDatabase());
        steps += int(CZyrRecordset::SelectCount(count, SubchapterCondition(outline)));
    }
    std::unique_ptr<CZyrProgressCallback> progress = OpenSelectionProgress(steps, QString());
    SelectKpChapter(m_nKpChapter, memo, progress.get());
    if (m_bKpWithSubchapters)
        SelectKpSubchapters(outline, memo, progress.get());
}

// Uses the same condition as the count in SelectKpDocument, so that the steps add up to the
// progress range.
void CTrWizPren::SelectKpSubchapters(const QString& outline, CZyrMemoTables& memo, CZyrProgressCallback* progress)
{
    CRsKpObj chapters(GetDatabase());
    QList<long> keys;
    // The keys are gathered first and the chapters collected afterwards, so the bulk walk is
    // closed before the many recordsets of the collectors are opened.
    TrWizPrenForEachRow(chapters, SubchapterCondition(outline), kRowset, QString(),
                        [&](CZyrRecordset& row) { keys << TrWizPrenFieldKey(row, 0); });
    for (const long key : keys)
        SelectKpChapter(key, memo, progress);
}

// Adds the chapter row whatever its kind, then what its kind shows besides. A cancel is noticed
// here, between two chapters, and not inside a collector.
void CTrWizPren::SelectKpChapter(long key, CZyrMemoTables& memo, CZyrProgressCallback* progress)
{
    using Collection = void (CTrWizPren::*)(const SKpChapter&, CZyrMemoTables&);
    // Pairs a kind with a member function, so a new kind needs one more line in the table and, if
    // none fits, a collector with the same signature. Kinds that show the same data share one.
    struct SKind
    {
        long kind;
        Collection collection;
    };
    // What each item kind of a chapter shows besides the chapter row; kinds not listed show nothing more.
    static const SKind kKinds[] = {
        {.kind = 1, .collection = &CTrWizPren::SelectKpResponsiblePerson},
        {.kind = 22, .collection = &CTrWizPren::SelectKpResponsiblePerson},
        {.kind = 2, .collection = &CTrWizPren::SelectKpProcessorOrg},
        {.kind = 3, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 5, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 6, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 15, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 20, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 24, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 25, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 26, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 33, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 34, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 38, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 39, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 40, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 41, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 42, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 43, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 45, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 46, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 51, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 52, .collection = &CTrWizPren::SelectKpChapterData},
        {.kind = 7, .collection = &CTrWizPren::SelectKpProcessorBuildings},
        {.kind = 8, .collection = &CTrWizPren::SelectKpSubstanceStorage},
        {.kind = 9, .collection = &CTrWizPren::SelectKpNeeds},
        {.kind = 10, .collection = &CTrWizPren::SelectKpStocks},
        {.kind = 11, .collection = &CTrWizPren::SelectKpServiceStates},
        {.kind = 12, .collection = &CTrWizPren::SelectKpThreats},
        {.kind = 13, .collection = &CTrWizPren::SelectKpThreats},
        {.kind = 14, .collection = &CTrWizPren::SelectKpThreats},
        {.kind = 28, .collection = &CTrWizPren::SelectKpThreats},
        {.kind = 16, .collection = &CTrWizPren::SelectKpContracts},
        {.kind = 29, .collection = &CTrWizPren::SelectKpForces},
        {.kind = 32, .collection = &CTrWizPren::SelectKpForces},
        {.kind = 35, .collection = &CTrWizPren::SelectKpForces},
        {.kind = 44, .collection = &CTrWizPren::SelectKpForces},
        {.kind = 30, .collection = &CTrWizPren::SelectKpMeans},
        {.kind = 36, .collection = &CTrWizPren::SelectKpMeans},
        {.kind = 48, .collection = &CTrWizPren::SelectKpMeans},
        {.kind = 31, .collection = &CTrWizPren::SelectKpServices},
        {.kind = 37, .collection = &CTrWizPren::SelectKpServices},
        {.kind = 47, .collection = &CTrWizPren::SelectKpServices},
        {.kind = 49, .collection = &CTrWizPren::SelectKpServices},
        {.kind = 53, .collection = &CTrWizPren::SelectKpNodePersons},
        {.kind = 100, .collection = &CTrWizPren::SelectKpGeneralTable},
    };

    CheckSelectionCancel(progress);
    CRsKpObj chapters(GetDatabase());
    chapters.GetTransfer().FillPkInMemo(key, memo, -1);

    // A second recordset reads the plain columns without lookups; the first one serves the memo.
    CRsKpObj row(GetDatabase());
    row.InitializeWithoutLookups();
    row.SetKeyFilter(key);
    row.OpenOrThrow();
    // The values are copied so that the row can be closed before the collectors open recordsets of
    // their own.
    SKpChapter chapter{.key = key,
                       .kind = row.m_nKodTypuKpObj,
                       .tableCode = row.m_nKodTab,
                       .node = row.m_nUzlu,
                       .nodeGuid = row.m_strGidUzlu,
                       .processor = row.m_nZpr};
    row.Close();
    if (ZyrIsSetKey(chapter.processor)) {
        CRsZpr processor(GetDatabase());
        processor.InitializeWithoutLookups();
        processor.SetKeyFilter(chapter.processor);
        processor.OpenOrThrow();
        // A processor key without a row leaves the organisation, node and person unset, as if the
        // chapter had no processor.
        if (!processor.IsEOF()) {
            chapter.processorOrg = processor.m_nOrg;
            chapter.processorNode = processor.m_nUzlu;
            chapter.responsible = processor.m_nOsobyOdp;
        }
        processor.Close();
    }
    // The loop does not stop at a match, so a kind listed twice would run both of its collectors.
    // Kind 14 runs SelectKpThreats; kind 4 is not listed and adds nothing beyond the chapter row.
    for (const SKind& kind : kKinds)
        if (kind.kind == chapter.kind)
            (this->*kind.collection)(chapter, memo);
    // Counted once per chapter after its collector, so a slow chapter holds the display until it
    // is done.
    if (progress)
        progress->StepIt();
}

// The person is the processor's nOsobyOdp, read in SelectKpChapter, and not a column of the
// chapter.
void CTrWizPren::SelectKpResponsiblePerson(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    AddPersonFunctionsToMemo(chapter.responsible, memo);
}

void CTrWizPren::SelectKpProcessorOrg(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    AddOrgMembersToMemo(chapter.processorOrg, memo);
}

// Adds the buildings whose nOrg is the processor's organisation, and with each of them its person
// and the two organisations it names.
void CTrWizPren::SelectKpProcessorBuildings(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    if (!ZyrIsSetKey(chapter.processorOrg))
        return;
    CRsBudovy buildings(GetDatabase());
    CRsBudovy building(GetDatabase());
    TrWizPrenForEachRow(buildings, KeyTerm(QStringLiteral("nOrg"), chapter.processorOrg), kRowset,
                        QStringLiteral("nOsoby, nOrg, nOrgMaj"), [&](CZyrRecordset& row) {
                            // The field numbers follow the column list above: 0 is the building, 1
                            // nOsoby, 2 nOrg, 3 nOrgMaj. Changing the list means changing these
                            // numbers too.
                            building.GetTransfer().FillPkInMemo(TrWizPrenFieldKey(row, 0), memo, -1);
                            AddPersonFunctionsToMemo(TrWizPrenFieldKey(row, 1), memo);
                            AddOrgMembersToMemo(TrWizPrenFieldKey(row, 2), memo);
                            AddOrgMembersToMemo(TrWizPrenFieldKey(row, 3), memo);
                        });
}

// Storage rows are reached through their building. For organisation 12 the condition takes the
// rows whose nBudovy belongs to a building with nOrg 12.
void CTrWizPren::SelectKpSubstanceStorage(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    if (!ZyrIsSetKey(chapter.processorOrg))
        return;
    CRsUlozeniNL storage(GetDatabase());
    TrWizPrenFillRows(storage,
                      QStringLiteral("nBudovy IN (SELECT nBudovy FROM Budovy WHERE ") +
                          KeyTerm(QStringLiteral("nOrg"), chapter.processorOrg) + u')',
                      kRowset, memo);
}

// The needs, like the stocks and service states below, are found by nZpr; FillRowsOf adds nothing
// when the chapter has no processor.
void CTrWizPren::SelectKpNeeds(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    FillRowsOf<CRsPotreby>(GetDatabase(), QStringLiteral("nZpr"), chapter.processor, memo);
}

void CTrWizPren::SelectKpStocks(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    FillRowsOf<CRsZasoby>(GetDatabase(), QStringLiteral("nZpr"), chapter.processor, memo);
}

void CTrWizPren::SelectKpServiceStates(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    FillRowsOf<CRsSluzbyStav>(GetDatabase(), QStringLiteral("nZpr"), chapter.processor, memo);
}

void CTrWizPren::SelectKpThreats(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    if (!ZyrIsSetKey(chapter.processor))
        return;
    CRsOhrozeni threats(GetDatabase());
    CRsOhrozeni threat(GetDatabase());
    TrWizPrenForEachRow(threats, KeyTerm(QStringLiteral("nZpr"), chapter.processor), kRowset, QString(),
                        [&](CZyrRecordset& row) {
                            // Read once because both the threat and its causes are collected by
                            // this key.
                            const long key = TrWizPrenFieldKey(row, 0);
                            threat.GetTransfer().FillPkInMemo(key, memo, -1);
                            AddThreatCausesToMemo(key, memo);
                        });
}

// Takes contracts with the organisation on either side. One that names it on both sides is still a
// single row of the query.
void CTrWizPren::SelectKpContracts(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    if (!ZyrIsSetKey(chapter.processorOrg))
        return;
    CRsSmlouvy rows(GetDatabase());
    // The parentheses keep the two alternatives together if the filter is joined with further
    // conditions.
    TrWizPrenFillRows(rows,
                      u'(' + KeyTerm(QStringLiteral("nOrgPosk"), chapter.processorOrg) + QStringLiteral(" OR ") +
                          KeyTerm(QStringLiteral("nOrgPrij"), chapter.processorOrg) + u')',
                      kRowset, memo);
}

namespace {

// The resources of one kind of the processor's node, each collected as a resource.
template <class Kind> void FillNodeResources(CZyrDatabase* database, long node, CZyrMemoTables& memo)
{
    if (!ZyrIsSetKey(node))
        return;
    // Kind decides which rows are found, while CRsAnZdroje adds them, so forces, means and
    // services enter the memo through the same class.
    Kind rows(database);
    CRsAnZdroje resource(database);
    TrWizPrenForEachRow(
        rows, SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node), kRowset, QString(),
        [&](CZyrRecordset& row) { resource.GetTransfer().FillPkInMemo(TrWizPrenFieldKey(row, 0), memo, -1); });
}

} // namespace

// Forces, means and services differ only in the recordset class that picks the rows; all three
// start from the processor's node, not from the chapter's.
void CTrWizPren::SelectKpForces(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    FillNodeResources<CRsAnZdrojeSily>(GetDatabase(), chapter.processorNode, memo);
}

void CTrWizPren::SelectKpMeans(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    FillNodeResources<CRsAnZdrojeProstr>(GetDatabase(), chapter.processorNode, memo);
}

void CTrWizPren::SelectKpServices(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    FillNodeResources<CRsAnZdrojeSluzby>(GetDatabase(), chapter.processorNode, memo);
}

// Takes the persons of the processor's node with what their rows refer to; unlike the other
// collectors of persons it does not call AddPersonFunctionsToMemo.
void CTrWizPren::SelectKpNodePersons(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    FillRowsOf<CRsOsoby>(GetDatabase(), QStringLiteral("nUzlu"), chapter.processorNode, memo);
}

// Serves the kinds whose content is stored as data rows of the chapter. A row may name a person,
// an organisation, a unit and a measure, and each brings its own data along.
void CTrWizPren::SelectKpChapterData(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    CRsKpData rows(GetDatabase());
    CRsKpData data(GetDatabase());
    // A data row is of its chapter's kind.
    const bool unitPeople = chapter.kind == kKindOrgStructure;
    TrWizPrenForEachRow(rows, KeyTerm(QStringLiteral("nKpObj"), chapter.key), kRowset,
                        QStringLiteral("nOsoby, nOrg, nOrgStrukt, nAnPrj"), [&](CZyrRecordset& row) {
                            // Field 0 is the data row, then in the order of the column list 1
                            // nOsoby, 2 nOrg, 3 nOrgStrukt and 4 nAnPrj.
                            data.GetTransfer().FillPkInMemo(TrWizPrenFieldKey(row, 0), memo, -1);
                            AddPersonFunctionsToMemo(TrWizPrenFieldKey(row, 1), memo);
                            AddOrgMembersToMemo(TrWizPrenFieldKey(row, 2), memo);
                            // The unit's people are followed for one kind of chapter; for the
                            // others the data row is collected without walking the unit's subtree.
                            const long unit = TrWizPrenFieldKey(row, 3);
                            if (unitPeople && ZyrIsSetKey(unit))
                                SelectOrgUnitPersons(unit, memo);
                            // May be passed an unset key, since the method returns at once for
                            // one.
                            SelectProjectNetwork(TrWizPrenFieldKey(row, 4), memo);
                        });
}

// Takes the chapter's stored tables first and then the rows of the general list, which come from
// the factory's recordset.
void CTrWizPren::SelectKpGeneralTable(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    SelectKpTables(chapter, memo);
    // A chapter whose overview names no list yet shows no rows, as its document does.
    if (ZyrIsSetKey(chapter.tableCode))
        SelectGeneralTableRows(memo, chapter.key, chapter.tableCode, chapter.node, chapter.nodeGuid);
}

void CTrWizPren::SelectKpTables(const SKpChapter& chapter, CZyrMemoTables& memo)
{
    FillRowsOf<CRsKpTab>(GetDatabase(), QStringLiteral("nKpObj"), chapter.key, memo);
}

// Walks three levels, units, functions and their holders, each inside the callback of the level
// above, and adds the rows of all levels to the memo. A unit without a row adds nothing.
void CTrWizPren::SelectOrgUnitPersons(long unit, CZyrMemoTables& memo)
{
    CRsOrgStrukt units(GetDatabase());
    units.InitializeWithoutLookups();
    units.SetKeyFilter(unit);
    units.OpenOrThrow();
    if (units.IsEOF())
        return;
    const QString outline = units.m_strWbsOrgStrukt;
    units.Close();
    // The unit and its whole subtree, with the people in their functions.
    CRsOrgStrukt subtree(GetDatabase());
    // Reused for one unit after another: TrWizPrenForEachRow closes the recordset at the end of
    // its walk, so the next walk can open it with a new condition. The three levels need separate
    // recordsets because the outer ones stay open meanwhile.
    CRsFunkce functions(GetDatabase());
    CRsOsobyFunkce holders(GetDatabase());
    CRsOsoby person(GetDatabase());
    const std::unique_ptr<CZyrRecordset> unitRow = subtree.CreateSameClass(GetDatabase());
    const std::unique_ptr<CZyrRecordset> functionRow = functions.CreateSameClass(GetDatabase());
    TrWizPrenForEachRow(subtree, SqlLike(QStringLiteral("WbsOrgStrukt"), outline, EZyrLike::Prefix), kRowset, QString(),
                        [&](CZyrRecordset& found) {
                            const long unitKey = TrWizPrenFieldKey(found, 0);
                            unitRow->GetTransfer().FillPkInMemo(unitKey, memo, -1);
                            TrWizPrenForEachRow(functions, KeyTerm(QStringLiteral("nOrgStrukt"), unitKey), kRowset,
                                                QString(), [&](CZyrRecordset& function) {
                                                    const long functionKey = TrWizPrenFieldKey(function, 0);
                                                    functionRow->GetTransfer().FillPkInMemo(functionKey, memo, -1);
                                                    TrWizPrenForEachRow(
                                                        holders, KeyTerm(QStringLiteral("nFunkce"), functionKey),
                                                        kRowset, QStringLiteral("nOsoby"), [&](CZyrRecordset& holder) {
                                                            // Field 1 is the requested nOsoby; the key of the
                                                            // holder row in field 0 is not needed here.
                                                            const long personKey = TrWizPrenFieldKey(holder, 1);
                                                            person.GetTransfer().FillPkInMemo(personKey, memo, -1);
                                                            AddPersonFunctionsToMemo(personKey, memo);
                                                        });
                                                });
                        });
}

// Works in two passes: the first finds all measures below the given one, the second adds their
// tasks and the resources of those tasks. An unset key adds nothing.
void CTrWizPren::SelectProjectNetwork(long measure, CZyrMemoTables& memo)
{
    if (!ZyrIsSetKey(measure))
        return;
    // The list grows while it is walked and holds each measure once, so that a measure reached
    // twice or a structure that refers back to an ancestor ends the walk.
    CZyrMemoRecords network;
    // The starting measure is listed first, so that a structure row leading back to it is not
    // taken for a new child.
    network.Add(measure);
    CRsAnPrj measureRow(GetDatabase());
    measureRow.GetTransfer().FillPkInMemo(measure, memo, -1);
    CRsAnPrjStru structure(GetDatabase());
    // Goes by index and asks for the size again on each turn, since the callback appends to the
    // list and iterators would not survive that. If 10 has the children 11 and 12, and 11 refers
    // to 12 and 10, the list becomes 10, 11, 12 and the walk ends after three turns.
    for (qsizetype i = 0; i < network.GetKeys().size(); ++i) {
        // A copy, because a reference into the list could dangle once the callback makes it grow.
        const long parent = network.GetKeys()[i];
        TrWizPrenForEachRow(structure, KeyTerm(QStringLiteral("nAnPrjVys"), parent), kStructureRowset,
                            QStringLiteral("nAnPrj"), [&](CZyrRecordset& row) {
                                const long child = TrWizPrenFieldKey(row, 1);
                                // Add returns true for a new key, so a measure reached by a second
                                // path is not collected again.
                                if (ZyrIsSetKey(child) && network.Add(child))
                                    measureRow.GetTransfer().FillPkInMemo(child, memo, -1);
                            });
    }
    CRsAnHrany tasks(GetDatabase());
    CRsAnHranyPoz taskResources(GetDatabase());
    // The list no longer changes here, so a plain loop over it will do.
    for (const long key : network.GetKeys()) {
        TrWizPrenFillRows(tasks, KeyTerm(QStringLiteral("nAnPrj"), key), kRowset, memo);
        // The resources hang on tasks and not on the measure, hence the subquery through AnHrany.
        TrWizPrenFillRows(taskResources,
                          QStringLiteral("nAnHrany IN (SELECT nAnHrany FROM AnHrany WHERE ") +
                              KeyTerm(QStringLiteral("nAnPrj"), key) + u')',
                          kRowset, memo);
    }
}

namespace {

// Created on first use and shared by all wizards in the process, like the follow-up handler of the
// export.
CTrWizPren::GeneralTableFactory& GeneralTables()
{
    static CTrWizPren::GeneralTableFactory factory;
    return factory;
}

constexpr long kGeneralTableRowset = 500;

} // namespace

// Has to be called before a general chapter with a table code is exported. Setting an empty
// factory makes such an export fail with the first error in SelectGeneralTableRows.
void CTrWizPren::SetGeneralTableFactory(GeneralTableFactory factory)
{
    GeneralTables() = std::move(factory);
}

// Walks the rows that the factory's recordset yields and adds each one together with the data its
// table brings along. It loops by itself because TrWizPrenForEachRow would replace the recordset's
// filter and column list with its own.
void CTrWizPren::SelectGeneralTableRows(CZyrMemoTables& memo, long chapter, long tableCode, long node,
                                        const QString& nodeGuid)
{
    const GeneralTableFactory& factory = GeneralTables();
    // Without a factory the empty structure has no rows, so the first test below reports it.
    SGeneralTable table = factory ? factory(GetDatabase(), chapter, tableCode, node, nodeGuid) : SGeneralTable{};
    if (!table.rows)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vytvořit recordset pro obecnou tabulku !"));
    if (!table.keys)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vytvořit recordset pro obecnou tabulku (Memo) !"));
    if (!table.overview)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vytvořit přehled pro obecnou tabulku !"));
    // Refers into table, which therefore has to stay alive until the walk is over.
    CZyrRecordset& rows = *table.rows;
    // The key comes first in every row the overview reads.
    rows.SetSelectListOnly(false);
    rows.SetMultiFetchRows(kGeneralTableRowset);
    rows.OpenOrThrow();
    // The same for all rows, so it is read once; SelectGeneralTableRow uses it to choose the
    // collector.
    const QString name = rows.GetDefaultSQL();
    for (; !rows.IsEOF(); rows.MoveNextRow()) {
        const long key = TrWizPrenFieldKey(rows, 0);
        // Added through the second recordset, so that the walking one keeps its position.
        table.keys->GetTransfer().FillPkInMemo(key, memo, -1);
        SelectGeneralTableRow(name, key, memo);
    }
    rows.Close();
}

// The name has to match exactly. A row of Org brings its members along, while a row of a table not
// listed here adds nothing more than itself.
void CTrWizPren::SelectGeneralTableRow(const QString& table, long key, CZyrMemoTables& memo)
{
    using Collection = void (CTrWizPren::*)(long, CZyrMemoTables&);
    // What a row of these tables brings besides itself.
    static const std::pair<const char16_t*, Collection> kTables[] = {
        {u"AnPrj", &CTrWizPren::SelectProjectNetwork},
        {u"Ohrozeni", &CTrWizPren::AddThreatCausesToMemo},
        {u"Osoby", &CTrWizPren::AddPersonFunctionsToMemo},
        {u"Org", &CTrWizPren::AddOrgMembersToMemo},
        {u"Shp", &CTrWizPren::AddShapeToMemo},
    };
    for (const auto& [name, collection] : kTables)
        if (table == QStringView(name))
            (this->*collection)(key, memo);
}
