/*
 * Writes the needs, stocks and service needs of one processor into the Word document, grouped by
 * type. Each of the three entry methods goes through WriteTypes, which puts down a heading per
 * type and calls back into the matching OfType method; that one runs WriteBlocks, which reads the
 * record keys first and then each full record for its printing lambda. The record set class picks
 * the joins through overloads, while an SRecordTable supplies the table and column names for the
 * query text. All output goes to one shared Word object, so the order of the calls is the order of
 * the text.
 */
#include "codelists/RsMJ.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/util/ZyrNumber.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/MeasureChapterSupport.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpChapterRows.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "product/core/KodEnums.h"
#include "product/core/RsTypy.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrgDod.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsPotreby.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSluzbyStav.h"
#include "registers/services/RsSluzby.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsSklady.h"
#include "registers/warehouses/RsZasoby.h"

#include <functional>
#include <memory>

// Kinds 9, 10 and 11: per type of means or service, in the type tree's outline order, one labelled block for each
// need, stock or service need of the chapter's processor.

namespace {

// Block size of the list queries only; ReadBlock fetches its single record without it.
constexpr long kRows = 100;

// What tells the three kinds' record tables apart in their queries.
struct SRecordTable
{
    // The table and key are combined into qualified column names by Column, whereas nameSort goes
    // into the sort unqualified, since the name belongs to the joined means or service and not to
    // this table.
    const char* table = "";
    const char* key = "";
    const char* nameSort = "";
};

// Each constant has to be passed together with its own record set class, here CRsPotreby. The
// templates take the two separately, so the compiler does not notice a mismatched pair.
constexpr SRecordTable kNeeds{.table = "Potreby", .key = "nPotreby", .nameSort = "NazProstr"};
constexpr SRecordTable kStocks{.table = "Zasoby", .key = "nZasoby", .nameSort = "NazProstr"};
constexpr SRecordTable kServices{.table = "SluzbyStav", .key = "nSluzbyStav", .nameSort = "NazSluzby"};

// Qualifies a column with its table, which keeps it unambiguous once lookups are joined: kNeeds
// and "nZpr" give "Potreby.nZpr".
QString Column(const SRecordTable& table, const char* column)
{
    return QString::fromLatin1(table.table) + u'.' + QString::fromLatin1(column);
}

// For kStocks and processor 12 this gives "Zasoby.nZpr = 12". Both list levels use it, so the
// headings and the blocks under them cover the same processor's records.
QString ProcessorCondition(const SRecordTable& table, long processor)
{
    return Column(table, "nZpr") + QStringLiteral(" = ") + QString::number(processor);
}

// The means or the service of a record with its type: what the lists of a kind are read through.
void JoinCatalogue(CRsPotreby& set)
{
    WrdKpJoin(set.m_pProstr);
    // The type is reached through the means, so both joins are needed: the lists select, filter
    // and sort by columns of Typy.
    WrdKpJoin(set.m_pProstr->m_pTypy);
}

void JoinCatalogue(CRsZasoby& set)
{
    WrdKpJoin(set.m_pProstr);
    WrdKpJoin(set.m_pProstr->m_pTypy);
}

void JoinCatalogue(CRsSluzbyStav& set)
{
    // A service takes the place of the means here, but it leads to the same Typy columns, which is
    // why WriteTypes and WriteBlocks need no special case for services.
    WrdKpJoin(set.m_pSluzby);
    WrdKpJoin(set.m_pSluzby->m_pTypy);
}

// A list of the kind's records, only the columns named, read in blocks.
template <class TSet>
std::unique_ptr<TSet> OpenList(CZyrDatabase* database, const QString& columns, const QString& filter,
                               const QString& sort, bool distinct)
{
    auto set = std::make_unique<TSet>(database);
    set->Initialize();
    // The joins are requested after Initialize and before RemoveUnusedLookups, so that the lookups
    // the list needs are already marked when the unused ones are dropped.
    JoinCatalogue(*set);
    set->RemoveUnusedLookups();
    if (distinct)
        set->SetSelectPrefix(QStringLiteral("DISTINCT"));
    // DISTINCT compares whole result rows, so the select list has to be limited to the named
    // columns. With a record's own key among them, no two rows would be equal and a type would
    // come back once per record.
    set->SetSelectListOnly(true);
    set->SetMultiFetch(kRows, columns);
    set->SetFilter(filter);
    set->SetSort(sort);
    set->OpenOrThrow();
    return set;
}

// The lookups that the block of a record prints, beside its means or service.
template <class TSet> void JoinResponsibility(TSet& set)
{
    // Works for all three classes because each has members with these two names; the same holds
    // for WriteResponsibility, which prints them.
    WrdKpJoin(set.m_pOsoby);
    WrdKpJoin(set.m_pOrgStrukt);
}

void JoinBlock(CRsPotreby& set)
{
    // Whatever lookup a block prints has to be joined here as well. The type is left out because
    // its name has already been written as the heading.
    WrdKpJoin(set.m_pProstr);
    WrdKpJoin(set.m_pProstr->m_pMJ);
    WrdKpJoin(set.m_pOrgDodav);
    WrdKpJoin(set.m_pSmlouvy);
    JoinResponsibility(set);
}

void JoinBlock(CRsZasoby& set)
{
    WrdKpJoin(set.m_pProstr);
    WrdKpJoin(set.m_pProstr->m_pMJ);
    // The supplier lookup is named m_pOrgDod in this class and m_pOrgDodav in the other two,
    // although the key is m_nOrgDodav in all of them.
    WrdKpJoin(set.m_pOrgDod);
    WrdKpJoin(set.m_pSklady);
    // The building hangs on the warehouse, so the warehouse is joined first.
    WrdKpJoin(set.m_pSklady->m_pBudovy);
    JoinResponsibility(set);
}

void JoinBlock(CRsSluzbyStav& set)
{
    // No unit of measure is joined, since a service block has no quantity line.
    WrdKpJoin(set.m_pSluzby);
    WrdKpJoin(set.m_pOrgDodav);
    WrdKpJoin(set.m_pSmlouvy);
    JoinResponsibility(set);
}

// The record by its key with the lookups of its block; null when it is gone.
template <class TSet> std::unique_ptr<TSet> ReadBlock(CZyrDatabase* database, long key)
{
    auto set = std::make_unique<TSet>(database);
    set->Initialize();
    JoinBlock(*set);
    set->RemoveUnusedLookups();
    set->SetKeyFilter(key);
    set->OpenOrThrow();
    if (set->IsEOF())
        return nullptr;
    // The set is handed over open and standing on its row; the caller owns it and reads the fields
    // from there.
    return set;
}

long KeyOf(CZyrRecordset& set, const QString& column)
{
    // Reading the key by column name lets one helper serve every list, whichever class and column
    // it has.
    return CZyrRecordset::TextToLong(set.GetFieldTextByName(column, true, true));
}

// The types the processor's records use, each a heading one level below the chapter with its blocks under it.
template <class TSet>
void WriteTypes(CTrWizWrdKp& command, const SRecordTable& table, long processor,
                const std::function<void(long type)>& blocks)
{
    // The sort column WbsTypu is in the select list because a DISTINCT query may in general sort
    // only by columns it selects. Ten needs of two types give two rows here, hence two headings.
    auto types = OpenList<TSet>(command.GetDatabase(), QStringLiteral("Typy.nTypu, Typy.NazTypu, Typy.WbsTypu"),
                                ProcessorCondition(table, processor), QStringLiteral("WbsTypu"), true);
    for (; !types->IsEOF(); types->MoveNextRow()) {
        command.WriteHeading(command.GetLevel() + 1, types->GetFieldTextByName(QStringLiteral("Typy.NazTypu"), true),
                             false, false, false, QString(), QString());
        // The types list stays open and keeps its position while the callback runs its own queries
        // on the same database.
        blocks(KeyOf(*types, QStringLiteral("Typy.nTypu")));
    }
}

// Each record of the type in name order, read a second time with its lookups; one gone since ends the type.
template <class TSet>
void WriteBlocks(CTrWizWrdKp& command, const SRecordTable& table, long processor, long type,
                 const std::function<void(TSet& record)>& block)
{
    // Only the key is listed; the name serves for sorting alone, and everything printed comes from
    // the second read.
    const QString key = Column(table, table.key);
    auto records = OpenList<TSet>(command.GetDatabase(), key,
                                  QStringLiteral("Typy.nTypu = ") + QString::number(type) + QStringLiteral(" AND ") +
                                      ProcessorCondition(table, processor),
                                  QString::fromLatin1(table.nameSort), false);
    for (; !records->IsEOF(); records->MoveNextRow()) {
        auto record = ReadBlock<TSet>(command.GetDatabase(), KeyOf(*records, key));
        if (!record)
            return;
        // The record is destroyed at the end of this pass, so the block must not keep a reference
        // to it or to its lookups.
        block(*record);
    }
}

// The label brings its own tabs, and shorter labels bring more of them; a new label needs its tabs
// chosen to match the others.
void WriteLabelled(CZyrMsWord& word, const QString& label, const QString& value)
{
    word.TypeBoldText(label);
    word.TypeText(value);
    word.TypeParagraph();
}

void WriteName(CZyrMsWord& word, const QString& label, const QString& name)
{
    word.TypeBoldText(label);
    word.TypeBoldText(name);
    word.TypeParagraph();
}

// A stored quantity with its column's decimals and the unit; an empty quantity leaves the unit alone. A quantity kept
// in a text column has no decimals of its own column: it keeps those it was stored with rather than losing them.
QString QuantityWithUnit(CZyrRecordset& record, const QString& column, const QString& stored, const QString& unit)
{
    // Trimming comes first so that blanks neither count as a quantity nor add to the decimals
    // counted below.
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return unit;
    int decimals = 0;
    if (record.IsNumericType(record.GetFieldSqlTypeByName(column))) {
        // A numeric column uses its declared scale, however many decimals the text shows.
        decimals = record.GetFieldScaleByName(column);
    } else if (const auto point = text.indexOf(u'.'); point >= 0) {
        // For "12.50" the point is at index 2 and the size is 5, so 5 - 2 - 1 gives 2 decimals.
        // Text without a point, such as "12", keeps 0.
        decimals = int(text.size() - point - 1);
    }
    CZyrNumber number(decimals);
    number.SetText(text);
    return number.Format() + u' ' + unit;
}

void WriteSupplier(CTrWizWrdKp& command, long key, CRsOrg& supplier)
{
    // The supplier lookup exists even for a record without a supplier, so the key decides whether
    // the line is written.
    if (ZyrIsSetKey(key))
        command.WriteOrgNameLine(supplier, QStringLiteral("Dodavatel:\t\t\t"), true, false);
}

void WriteContractLines(CZyrMsWord& word, long key, const CRsSmlouvy& contract)
{
    if (!ZyrIsSetKey(key))
        return;
    WriteLabelled(word, QStringLiteral("Název smlouvy:\t\t"), contract.m_strNazSmlouvy);
    // The number is optional and its line is dropped when empty, while the name line appears for
    // every contract that is set.
    if (!contract.m_strIdeSmlouvy.isEmpty())
        WriteLabelled(word, QStringLiteral("Číslo smlouvy:\t\t"), contract.m_strIdeSmlouvy);
}

// The responsible unit and person with the person's contacts.
template <class TSet> void WriteResponsibility(CTrWizWrdKp& command, TSet& record)
{
    CZyrMsWord& word = *command.GetMsWord();
    if (ZyrIsSetKey(record.m_nOrgStrukt))
        WriteLabelled(word, QStringLiteral("Odpov. org. jednotka:\t"), record.m_pOrgStrukt->m_strNazOrgStrukt);
    // The unit and the person are tested separately, so a record may print both, either or
    // neither. The contacts are looked up by the person's key, not taken from the joined lookup.
    if (ZyrIsSetKey(record.m_nOsoby)) {
        command.WritePersonNameLine(*record.m_pOsoby, QStringLiteral("Odpovědná osoba:\t\t"), true, false);
        word.TypeParagraph();
        command.WritePersonContactsTable(record.m_nOsoby);
        word.TypeParagraph();
    }
}

} // namespace

void CTrWizWrdKp::WriteMeansNeeds(CRsKpObj& chapter)
{
    const long processor = chapter.m_nZpr;
    // The lambda captures locals by reference, which holds because WriteTypes calls it before
    // returning.
    WriteTypes<CRsPotreby>(*this, kNeeds, processor, [&](long type) { WriteMeansNeedsOfType(processor, type); });
}

void CTrWizWrdKp::WriteMeansStocks(CRsKpObj& chapter)
{
    const long processor = chapter.m_nZpr;
    WriteTypes<CRsZasoby>(*this, kStocks, processor, [&](long type) { WriteMeansStocksOfType(processor, type); });
}

void CTrWizWrdKp::WriteServiceNeeds(CRsKpObj& chapter)
{
    const long processor = chapter.m_nZpr;
    WriteTypes<CRsSluzbyStav>(*this, kServices, processor,
                              [&](long type) { WriteServiceNeedsOfType(processor, type); });
}

void CTrWizWrdKp::WriteMeansNeedsOfType(long processor, long type)
{
    WriteBlocks<CRsPotreby>(*this, kNeeds, processor, type, [&](CRsPotreby& need) {
        const CRsProstr& means = *need.m_pProstr;
        // The message names the means, so that a failure can be traced to one block among many.
        WrdKpGuard(QStringLiteral("Nepodařilo se vložit potřebu prostředku '") + means.m_strNazProstr +
                       QStringLiteral("' !"),
                   [&] {
                       WriteName(*m_pWord, QStringLiteral("Název prostředku:\t\t"), means.m_strNazProstr);
                       m_pWord->TypeBoldText(QStringLiteral("Spotř.množství:\t\t"));
                       // The quantity belongs to the need, but its unit and period come from the
                       // means. The column name and the member must denote the same column,
                       // because the name decides the decimals of the member's text.
                       m_pWord->TypeText(QuantityWithUnit(need, QStringLiteral("MnoNezbytne"), need.m_strMnoNezbytne,
                                                          means.m_pMJ->m_strIdeMJ) +
                                         QStringLiteral(" \tza: ") + CObdobi().CodeListTextAt(means.m_nKodObdobi));
                       m_pWord->TypeParagraph();
                       m_pWord->TypeParagraph();
                       WriteSupplier(*this, need.m_nOrgDodav, *need.m_pOrgDodav);
                       WriteContractLines(*m_pWord, need.m_nSmlouvy, *need.m_pSmlouvy);
                       WriteResponsibility(*this, need);
                       // The description belongs to the means, so it is inserted again for each
                       // need that refers to the same one.
                       InsertDocumentText(means.m_nDocPopProstr, QStringLiteral("Popis prostředku:"), true, true);
                   });
    });
}

void CTrWizWrdKp::WriteMeansStocksOfType(long processor, long type)
{
    WriteBlocks<CRsZasoby>(*this, kStocks, processor, type, [&](CRsZasoby& stock) {
        const CRsProstr& means = *stock.m_pProstr;
        WrdKpGuard(
            QStringLiteral("Nepodařilo se vložit zásobu prostředku '") + means.m_strNazProstr + QStringLiteral("' !"),
            [&] {
                WriteName(*m_pWord, QStringLiteral("Název prostředku:\t\t"), means.m_strNazProstr);
                m_pWord->TypeBoldText(QStringLiteral("Zásoba:\t\t\t"));
                // A stock is an amount on hand, so no period follows it as it does for a need.
                m_pWord->TypeText(QuantityWithUnit(stock, QStringLiteral("MnoZasoby"), stock.m_strMnoZasoby,
                                                   means.m_pMJ->m_strIdeMJ));
                m_pWord->TypeParagraph();
                m_pWord->TypeParagraph();
                WriteSupplier(*this, stock.m_nOrgDodav, *stock.m_pOrgDod);
                // The warehouse key covers both lines: the building is looked at only when a
                // warehouse is set, and is printed only when it has a name.
                if (ZyrIsSetKey(stock.m_nSkladu)) {
                    WriteLabelled(*m_pWord, QStringLiteral("Název skladu:\t\t"), stock.m_pSklady->m_strNazSkladu);
                    const QString& building = stock.m_pSklady->m_pBudovy->m_strNazBudovy;
                    if (!building.isEmpty())
                        WriteLabelled(*m_pWord, QStringLiteral("Sklad v:\t\t\t"), building);
                }
                WriteResponsibility(*this, stock);
                InsertDocumentText(means.m_nDocPopProstr, QStringLiteral("Popis prostředku:"), true, true);
            });
    });
}

void CTrWizWrdKp::WriteServiceNeedsOfType(long processor, long type)
{
    WriteBlocks<CRsSluzbyStav>(*this, kServices, processor, type, [&](CRsSluzbyStav& need) {
        // Refers into the record's lookup, so it is good only while this block runs.
        const QString& name = need.m_pSluzby->m_strNazSluzby;
        WrdKpGuard(QStringLiteral("Nepodařilo se vložit službu '") + name + QStringLiteral("' !"), [&] {
            WriteName(*m_pWord, QStringLiteral("Název služby:\t\t"), name);
            m_pWord->TypeParagraph();
            WriteSupplier(*this, need.m_nOrgDodav, *need.m_pOrgDodav);
            WriteContractLines(*m_pWord, need.m_nSmlouvy, *need.m_pSmlouvy);
            WriteResponsibility(*this, need);
            // A service block inserts no description document and closes with an empty paragraph
            // instead.
            m_pWord->TypeParagraph();
        });
    });
}
