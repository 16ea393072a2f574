/*
 * Writes a processor's buildings, stored substances and contracts, or those linked to a chapter,
 * into the Word document through m_pWord. The processor methods first turn the chapter into an
 * organisation key and write nothing if there is none; the linked methods walk the chapter's
 * CRsKpData rows. Both routes find only keys and end in WriteBuilding or WriteContract, which load
 * one full record with its lookups and type it out. Substances go out as one exported table
 * instead. Recordsets are set up in a fixed order: initialise, join, drop unused lookups, filter,
 * open.
 */
#include "codelists/RsMJ.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/util/ZyrNumber.h"
#include "mapengine/objects/RsShp.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpChapterRows.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WtKpDoc.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsNebLatky.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/RsUlozeniNL.h"

// The processor's buildings, stored hazardous substances and contracts, and the buildings and contracts linked to a
// chapter.

namespace {

constexpr long kBuildingRows = 100;
constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 2;

// One column of the substances table; nHeader and nWidth are handed unchanged to CZyrMsWordColumn.
struct SSubstanceColumn
{
    const char* field = nullptr;
    int nHeader = 0;
    int nWidth = 0;
    int nAlignment = kAlignLeft;
};

// The array order is the column order of the table. Field names must be plain ASCII because they
// are converted as Latin-1, and the store and building names are found only while
// WriteOrgSubstances joins those lookups.
constexpr SSubstanceColumn kSubstanceColumns[] = {
    {.field = "NazNebLatky", .nHeader = 4508, .nWidth = 4500},
    {.field = "MnoUlozeniNL", .nHeader = 4442, .nWidth = 2000, .nAlignment = kAlignRight},
    {.field = "IdeMJ", .nHeader = 4409, .nWidth = 1000},
    {.field = "NazSkladu", .nHeader = 4559, .nWidth = 3000},
    {.field = "NazBudovy", .nHeader = 4461, .nWidth = 4500},
};

// The number fields of a building that are printed when they hold a value, in their order.
struct SBuildingNumber
{
    // A pointer to member, so one loop in WriteBuilding can read each field from the loaded
    // building.
    QString CRsBudovy::*member = nullptr;
    const char* label = nullptr;
};

// Labels hold UTF-8 text and need fromUtf8. The number of tabs differs with the label's length to
// bring the values to one tab stop, so a new label needs its own count.
const SBuildingNumber kBuildingNumbers[] = {
    {.member = &CRsBudovy::m_strKapZdrav, .label = "Zdravotnická kapacita:\t"},
    {.member = &CRsBudovy::m_strKapUbyt, .label = "Ubytovací kapacita:\t"},
    {.member = &CRsBudovy::m_strKapStrav, .label = "Stravovací kapacita:\t"},
    {.member = &CRsBudovy::m_strMnoOsobMax, .label = "Maximálně osob:\t"},
    {.member = &CRsBudovy::m_strMnoOsobBydl, .label = "Bydlící osoby:\t\t"},
    {.member = &CRsBudovy::m_strMnoOsobPrac, .label = "Pracující osoby:\t\t"},
};

// The stored documents of a building under their captions.
struct SBuildingDocument
{
    // The member holds a document key, not text; InsertDocumentText receives it together with the
    // caption.
    long CRsBudovy::*member = nullptr;
    const char* caption = nullptr;
};

const SBuildingDocument kBuildingDocuments[] = {
    {.member = &CRsBudovy::m_nDocCesty, .caption = "Přístupové cesty:"},
    {.member = &CRsBudovy::m_nDocPlany, .caption = "Plány budovy:"},
    {.member = &CRsBudovy::m_nDocRozvody, .caption = "Rozvody inž. sítí:"},
    {.member = &CRsBudovy::m_nDocStrezeni, .caption = "Způsob střežení:"},
    {.member = &CRsBudovy::m_nDocDalsi, .caption = "Další údaje:"},
};

// A stored number for reading: the decimals given, trailing zeros dropped.
QString DisplayNumber(const QString& stored, int decimals)
{
    // Capacities are shown with 0 decimals and the altitude with 1; the argument sets the format,
    // not the stored value.
    CZyrNumber number(decimals);
    number.SetText(stored);
    return number.Format(true);
}

// The contract with both sides' organisations and responsible persons joined, each without lookups of its own.
void JoinContractSides(CRsSmlouvy& contracts)
{
    // Initialize comes first because the loop below reads the lookup pointers from the recordset,
    // and RemoveUnusedLookups comes last so that it sees which lookups were joined. Callers set
    // their filter and open afterwards.
    contracts.Initialize();
    // The list's type is spelled out because the organisation and person pointers have different
    // classes, and a plain braced list could not deduce a common one.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{contracts.m_pOrgPosk, contracts.m_pOrgPrij,
                                                                       contracts.m_pOsobyPosk, contracts.m_pOsobyPrij})
        WrdKpJoin(lookup);
    contracts.RemoveUnusedLookups();
}

} // namespace

// The key in org counts only when WrdKpProcessorOrg returns true; otherwise the chapter gets no
// buildings and no message from here.
void CTrWizWrdKp::WriteProcessorBuildings(CRsKpObj& chapter)
{
    long org = 0;
    if (WrdKpProcessorOrg(GetDatabase(), chapter, org))
        WriteOrgBuildings(org);
}

void CTrWizWrdKp::WriteProcessorSubstances(CRsKpObj& chapter)
{
    long org = 0;
    if (WrdKpProcessorOrg(GetDatabase(), chapter, org))
        WriteOrgSubstances(org);
}

// This query only finds the contracts. WriteContract opens its own recordset for each key, so the
// open cursor here is not disturbed by the writing.
void CTrWizWrdKp::WriteProcessorContracts(CRsKpObj& chapter)
{
    long org = 0;
    if (!WrdKpProcessorOrg(GetDatabase(), chapter, org))
        return;
    CRsSmlouvy contracts(GetDatabase());
    JoinContractSides(contracts);
    // One condition with OR: a contract of both sides is one row.
    contracts.FilterByOrganisation(org);
    contracts.OpenOrThrow();
    // Leaving before the paragraph is typed keeps a processor without contracts from adding an
    // empty line.
    if (contracts.IsEOF())
        return;
    // The guard covers just the leading paragraph and names the first contract, where the cursor
    // stands. Each contract then has a guard of its own in WriteContract.
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit smlouvu '") + contracts.m_strNazSmlouvy + u'\'',
               [&] { m_pWord->TypeParagraph(); });
    for (; !contracts.IsEOF(); contracts.MoveNextRow())
        WriteContract(contracts.m_nSmlouvy);
}

void CTrWizWrdKp::WriteLinkedBuildings(CRsKpObj& chapter)
{
    CRsKpData rows(GetDatabase());
    rows.InitializeWithoutLookups();
    WrdKpFilterLinkedRows(rows, chapter, QStringLiteral("PorCisKpData"));
    rows.OpenOrThrow();
    // Rows that carry no building need no filter, since WriteBuilding returns at once for a key
    // that is not set.
    for (; !rows.IsEOF(); rows.MoveNextRow())
        WriteBuilding(rows.m_nBudovy);
}

void CTrWizWrdKp::WriteLinkedContracts(CRsKpObj& chapter)
{
    CRsKpData rows(GetDatabase());
    rows.InitializeWithoutLookups();
    WrdKpFilterLinkedRows(rows, chapter, QStringLiteral("PorCisKpData"));
    rows.OpenOrThrow();
    // The same kind of rows as for buildings, read for their contract key; WriteContract skips a
    // row without one.
    for (; !rows.IsEOF(); rows.MoveNextRow())
        WriteContract(rows.m_nSmlouvy);
}

void CTrWizWrdKp::WriteOrgBuildings(long org)
{
    CRsBudovy buildings(GetDatabase());
    buildings.InitializeWithoutLookups();
    // Only these two columns are listed, and the loop reads them back by name as text. A further
    // column read there has to be added here as well; everything else about a building comes from
    // WriteBuilding.
    buildings.SetMultiFetch(kBuildingRows, QStringLiteral("nBudovy, NazBudovy"));
    buildings.SetFilter(QStringLiteral("nOrg = ") + QString::number(org));
    buildings.OpenOrThrow();
    for (; !buildings.IsEOF(); buildings.MoveNextRow()) {
        // The headings go one level below the chapter's; the chapter's level stays.
        WriteHeading(GetLevel() + 1, buildings.GetFieldTextByName(QStringLiteral("NazBudovy")), false, false, false,
                     QString(), QString());
        WriteBuilding(CZyrRecordset::TextToLong(buildings.GetFieldTextByName(QStringLiteral("nBudovy"))));
    }
}

void CTrWizWrdKp::WriteOrgSubstances(long org)
{
    InsertParagraph();
    // Held by unique_ptr because the table takes the recordset over. Joins, filter and sort must
    // all be set before the move, after which this pointer is null.
    auto stored = std::make_unique<CRsUlozeniNL>(GetDatabase());
    stored->Initialize();
    WrdKpJoin(stored->m_pNebLatky);
    WrdKpJoin(stored->m_pMJ);
    // The organisation is a field of the building, reached from the stored substance through its
    // store. The pointer stays null if either join gives nothing, and the filter then falls back
    // to the plain name Budovy.
    CZyrRecordset* building = nullptr;
    if (WrdKpJoin(stored->m_pSklady))
        building = WrdKpJoin(stored->m_pSklady->m_pBudovy);
    stored->RemoveUnusedLookups();
    // The joined building's source name qualifies the column. With organisation 7 and the fallback
    // name the condition reads "Budovy.nOrg=7".
    stored->SetFilter((building ? building->GetSourceName() : QStringLiteral("Budovy")) + QStringLiteral(".nOrg=") +
                      QString::number(org));
    // All three sort columns are also shown in the table, so rows of one substance stand together,
    // then by building and store.
    stored->SetSort(QStringLiteral("NazNebLatky, NazBudovy, NazSkladu"));
    CWtKpDoc table(*m_pWord, m_pChapter);
    table.SetRecordset(std::move(stored));
    for (const SSubstanceColumn& column : kSubstanceColumns)
        table.AddColumn(std::make_unique<CZyrMsWordColumn>(QLatin1String(column.field), column.nHeader, column.nWidth,
                                                           column.nAlignment));
    table.Export();
}

// Writes one building as labelled lines. A key that is not set, or one that finds no row, writes
// nothing, which lets callers pass keys unchecked.
void CTrWizWrdKp::WriteBuilding(long key)
{
    if (!ZyrIsSetKey(key))
        return;
    CRsBudovy building(GetDatabase());
    building.Initialize();
    WrdKpJoin(building.m_pAdresy);
    WrdKpJoin(building.m_pOsoby);
    WrdKpJoin(building.m_pShp);
    // The owner's address is a lookup of the owner, so it is joined only after the owner is.
    // Separate source names keep its columns apart from those of the building's address in the
    // same query.
    if (WrdKpJoin(building.m_pOrgMaj)) {
        // The owner and its address come a second time beside the building's own.
        building.m_pOrgMaj->SetSourceName(QStringLiteral("OrgMaj"));
        if (CZyrRecordset* address = WrdKpJoin(building.m_pOrgMaj->m_pAdresy))
            address->SetSourceName(QStringLiteral("AdresyOrgMaj"));
    }
    building.RemoveUnusedLookups();
    building.LoadCoordinates();
    building.SetKeyFilter(key);
    building.OpenOrThrow();
    if (building.IsEOF())
        return;
    const CRsBudovy& b = building;
    // The block captures the recordset by reference and therefore must run before this method
    // returns. The message takes the building's name from the row already loaded.
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit budovu '") + b.m_strNazBudovy + QStringLiteral("' !"), [&] {
        m_pWord->TypeBoldText(QStringLiteral("Název budovy:\t\t"));
        m_pWord->TypeBoldText(b.m_strNazBudovy);
        m_pWord->TypeParagraph();
        WriteAddressBlock(*building.m_pAdresy, QStringLiteral("Adresa:\t\t\t"), QStringLiteral("\t"), false);
        // The separating paragraph depends on the address key, so a building without an address
        // leaves no gap before its use.
        if (ZyrIsSetKey(b.m_nAdresy))
            m_pWord->TypeParagraph();
        m_pWord->TypeText(QStringLiteral("Využití budovy:\t\t"));
        m_pWord->TypeText(b.m_strPopisBudovy);
        m_pWord->TypeParagraph();
        WriteOrgNameLine(*building.m_pOrgMaj, QStringLiteral("Vlastník budovy:\t"), false, false);
        WriteAddressBlock(*building.m_pOrgMaj->m_pAdresy, QStringLiteral("Adresa vlastníka:\t"), QStringLiteral("\t"),
                          false);
        // Keys are passed on without a check here, in the order of the array.
        for (const SBuildingDocument& document : kBuildingDocuments)
            InsertDocumentText(b.*document.member, QString::fromUtf8(document.caption), false, true);
        for (const SBuildingNumber& number : kBuildingNumbers) {
            const QString& value = b.*number.member;
            // Only blank text counts as missing: a field of spaces is skipped, while a stored "0"
            // is still printed.
            if (value.trimmed().isEmpty())
                continue;
            m_pWord->TypeText(QString::fromUtf8(number.label));
            m_pWord->TypeText(DisplayNumber(value, 0));
            m_pWord->TypeParagraph();
        }
        // The name line and the contacts table belong together and both need a person, so one key
        // test covers them.
        if (ZyrIsSetKey(b.m_nOsoby)) {
            WritePersonNameLine(*building.m_pOsoby, QStringLiteral("Odpovědná osoba:\t"), false, false);
            m_pWord->TypeParagraph();
            WritePersonContactsTable(b.m_nOsoby);
        }
        m_pWord->TypeParagraph();
        // Remembers whether a location line was typed, so that one blank paragraph follows the
        // block whether it has one line or two, and none is added when it has neither.
        bool located = false;
        if (!b.m_varGps.isEmpty()) {
            m_pWord->TypeText(QStringLiteral("GPS:\t\t\t") + b.m_varGps);
            m_pWord->TypeParagraph();
            located = true;
        }
        // The altitude comes from the joined map object, which may be absent, hence the null test
        // before its text is read.
        const CRsShp* shape = building.m_pShp;
        if (shape && !shape->m_strVyska.trimmed().isEmpty()) {
            m_pWord->TypeText(QStringLiteral("Nadmořská výška [m]:\t") + DisplayNumber(shape->m_strVyska, 1));
            m_pWord->TypeParagraph();
            located = true;
        }
        if (located)
            m_pWord->TypeParagraph();
    });
}

// Writes one contract, reloading it by key with both sides joined. An unset key or a missing row
// writes nothing.
void CTrWizWrdKp::WriteContract(long key)
{
    if (!ZyrIsSetKey(key))
        return;
    CRsSmlouvy contract(GetDatabase());
    JoinContractSides(contract);
    contract.SetKeyFilter(key);
    contract.OpenOrThrow();
    if (contract.IsEOF())
        return;
    const CRsSmlouvy& c = contract;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit smlouvu '") + c.m_strNazSmlouvy + u'\'', [&] {
        // An empty value suppresses label and paragraph together, so optional fields never leave a
        // bare label. The contract's name is typed outside this helper and appears even when
        // empty.
        const auto line = [&](const QString& label, const QString& value) {
            if (value.isEmpty())
                return;
            m_pWord->TypeBoldText(label);
            m_pWord->TypeText(value);
            m_pWord->TypeParagraph();
        };
        // A null date becomes an empty string, which makes the line helper drop the whole line.
        const auto date = [](const CZyrDateTime& value) { return value.IsNullDate() ? QString() : value.Format(true); };
        m_pWord->TypeBoldText(QStringLiteral("Název smlouvy:\t"));
        m_pWord->TypeBoldText(c.m_strNazSmlouvy);
        m_pWord->TypeParagraph();
        line(QStringLiteral("Číslo smlouvy:\t\t"), c.m_strIdeSmlouvy);
        line(QStringLiteral("Předmět smlouvy:\t"), c.m_strPredmetSmlouvy);
        line(QStringLiteral("Poznámka smlouvy:\t"), c.m_strAnotaceSmlouvy);
        line(QStringLiteral("Datum uzavření:\t"), date(c.m_DatUzavreni));
        line(QStringLiteral("Datum ukončení:\t"), date(c.m_DatUkonceni));
        line(QStringLiteral("Poskytovatel:\t\t"), contract.m_pOrgPosk->m_strNazOrg);
        // The joined surname decides here, not the key, so a person without a surname gets no
        // line.
        if (!contract.m_pOsobyPosk->m_strPrijmeni.isEmpty())
            WritePersonNameLine(*contract.m_pOsobyPosk, QStringLiteral("Odp.osoba posk.:\t"), true, false);
        line(QStringLiteral("Příjemce:\t\t"), contract.m_pOrgPrij->m_strNazOrg);
        if (!contract.m_pOsobyPrij->m_strPrijmeni.isEmpty())
            WritePersonNameLine(*contract.m_pOsobyPrij, QStringLiteral("Odp.osoba příj.:\t"), true, false);
        // Ends the contract with a blank paragraph, which separates it from the next one in the
        // callers' loops.
        m_pWord->TypeParagraph();
    });
}
