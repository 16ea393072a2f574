/*
 * Fills the chapters that list organisations, workplaces, functions and persons with their
 * contacts. The processor chapters look up one organisation and pass its key to a shared writer.
 * The chapters on functions and on organisation data loop over the rows linked to the chapter and
 * type a text block per row, closed by a contact table. The two chapters of linked contacts share
 * WriteLinkedContacts, which exports one table whose columns follow the chapter's switches. In
 * each of the row-based chapters the joins are made first, unused lookups are then removed, and
 * the rows are filtered before they are read.
 */
#include "framework/office/ZyrMsWord.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpChapterRows.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WtKpDoc.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/sites/RsPracov.h"

// The processor's identification and contacts, functions and persons, organisations, and the contact tables of
// workplaces and organisations.

namespace {

// Caption numbers for the name column, used when the chapter supplies no header text of its own.
constexpr int kCapNazPracov = 4538;
constexpr int kCapNazOrg = 4514;

constexpr int kWidthOrder = 1200;
constexpr int kWidthName = 5750;
constexpr int kWidthPhone = 3500;
constexpr int kWidthAddress = 4000;
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;

// The contact columns of a workplace or an organisation, by their switch.
struct SContactColumn
{
    // Number of the chapter switch that turns the column on.
    int nFlag = 0;
    const char* field = nullptr;
    // Holds UTF-8 text with Czech letters, so it is converted with fromUtf8, while the plain ASCII
    // field name goes through QLatin1String.
    const char* header = nullptr;
    int nWidth = 0;
};

// The order of the entries is the order of the columns in the table. Switches 1 and 9 are missing
// here because they control the order number and the contact descriptions.
constexpr SContactColumn kContactColumns[] = {
    {.nFlag = 2, .field = "varMobilNekriz", .header = "Telefon mobilní", .nWidth = kWidthPhone},
    {.nFlag = 3, .field = "varMobilTelefonKriz", .header = "Telefon krizový", .nWidth = kWidthPhone},
    {.nFlag = 4, .field = "varTelefonNekriz", .header = "Telefon pevný", .nWidth = kWidthPhone},
    {.nFlag = 5, .field = "varFax", .header = "Fax", .nWidth = kWidthPhone},
    {.nFlag = 6, .field = "varEmail", .header = "E-mail", .nWidth = kWidthAddress},
    {.nFlag = 7, .field = "varWww", .header = "Web", .nWidth = kWidthAddress},
    {.nFlag = 8, .field = "varDatSchr", .header = "Dat. schránka", .nWidth = kWidthAddress},
};

constexpr int kFlagOrder = 1;
constexpr int kFlagDescriptions = 9;

// One row per linked workplace or organisation with the contact columns the chapter switches on.
void WriteLinkedContacts(CTrWizWrdKp& command, const CRsKpObj& chapter, bool organisations)
{
    auto rows = std::make_unique<CRsKpData>(command.GetDatabase());
    rows->Initialize();
    // Both branches keep the same order: join the lookup, remove the unused ones, then prepare the
    // contacts. Without the join the name column's lookup would not be marked as used when the
    // removal runs.
    if (organisations) {
        WrdKpJoin(rows->m_pOrg);
        rows->RemoveUnusedLookups();
        rows->PrepareOrgContacts();
    } else {
        WrdKpJoin(rows->m_pPracov);
        rows->RemoveUnusedLookups();
        rows->PrepareWorkplaceContacts();
        // Switch 9 is read for workplaces alone; it has no effect on the table of organisations.
        if (WrdKpFlag(chapter, kFlagDescriptions))
            rows->EnableContactDescriptions();
    }
    WrdKpFilterLinkedRows(*rows, chapter, QStringLiteral("KpData.PorCisKpData"));
    CWtKpDoc table(*command.GetMsWord(), command.GetChapterRecordset());
    table.SetRecordset(std::move(rows));
    // The suffix turns order number 3 into "3." in the cell.
    if (WrdKpFlag(chapter, kFlagOrder))
        table
            .AddColumn(std::make_unique<CZyrMsWordColumn>(QStringLiteral("KpData.PorCisKpData"), QStringLiteral("Poř."),
                                                          kWidthOrder, kAlignCentre))
            ->SetSuffix(QStringLiteral("."));
    // The chapter's first text field serves as the header of the name column. That column is added
    // in either case, so the table has a column even with every switch off.
    const QString& nameHeader = chapter.m_strChar[0];
    const QString nameField = organisations ? QStringLiteral("Org.NazOrg") : QStringLiteral("Pracov.NazPracov");
    if (!nameHeader.isEmpty())
        table.AddColumn(std::make_unique<CZyrMsWordColumn>(nameField, nameHeader, kWidthName, kAlignLeft));
    else
        table.AddColumn(std::make_unique<CZyrMsWordColumn>(nameField, organisations ? kCapNazOrg : kCapNazPracov,
                                                           kWidthName, kAlignLeft));
    for (const SContactColumn& column : kContactColumns) {
        if (WrdKpFlag(chapter, column.nFlag))
            table.AddColumn(std::make_unique<CZyrMsWordColumnVar>(
                QLatin1String(column.field), QString::fromUtf8(column.header), column.nWidth, kAlignCentre));
    }
    // A failed table leaves the chapter as far as it was written.
    table.Export();
}

} // namespace

void CTrWizWrdKp::WriteProcessorIdentity(CRsKpObj& chapter)
{
    // Receives the key of the processor's organisation. If the lookup returns false, the chapter
    // gets no text from here.
    long org = 0;
    if (WrdKpProcessorOrg(GetDatabase(), chapter, org))
        WriteOrganisationBlock(org, QString());
}

void CTrWizWrdKp::WriteProcessorContacts(CRsKpObj& chapter)
{
    long org = 0;
    if (WrdKpProcessorOrg(GetDatabase(), chapter, org))
        WriteOrgContactsTable(org);
}

void CTrWizWrdKp::WriteFunctionsAndPersons(CRsKpObj& chapter)
{
    CRsKpData rows(GetDatabase());
    rows.Initialize();
    WrdKpJoin(rows.m_pOsoby);
    // Function, unit and organisation form a chain, and each link is reached through the previous
    // one. The short-circuit keeps a failed join from being followed further.
    if (WrdKpJoin(rows.m_pFunkce) && WrdKpJoin(rows.m_pFunkce->m_pOrgStrukt))
        WrdKpJoin(rows.m_pFunkce->m_pOrgStrukt->m_pOrg);
    rows.RemoveUnusedLookups();
    WrdKpFilterLinkedRows(rows, chapter, QStringLiteral("PorCisKpData"));
    rows.OpenOrThrow();
    for (; !rows.IsEOF(); rows.MoveNextRow())
        WriteFunctionAndPerson(rows);
}

void CTrWizWrdKp::WriteFunctionAndPerson(CRsKpData& row)
{
    // The row must come with person, function, unit and organisation joined as in
    // WriteFunctionsAndPersons, because the pointers are followed without a test.
    CRsOsoby& person = *row.m_pOsoby;
    CRsFunkce& function = *row.m_pFunkce;
    CRsOrgStrukt& unit = *function.m_pOrgStrukt;
    CRsOrg& org = *unit.m_pOrg;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit funkci a osobu '") + person.m_strPrijmeni + QStringLiteral("' !"),
               [&] {
                   m_pWord->TypeParagraph();
                   WritePersonNameLine(person, QStringLiteral("Jméno a příjmení:\t"), true, true);
                   // ToggleBold flips the current state, so the two calls must stay paired around
                   // the label; dropping one would reverse the weight of the text that follows.
                   m_pWord->ToggleBold();
                   m_pWord->TypeText(QStringLiteral("Funkce:\t\t"));
                   m_pWord->ToggleBold();
                   if (!function.m_strNazFunkce.isEmpty())
                       m_pWord->TypeText(function.m_strNazFunkce);
                   m_pWord->TypeParagraph();
                   if (!unit.m_strNazOrgStrukt.isEmpty())
                       m_pWord->TypeText(QStringLiteral("\t\t\t") + unit.m_strNazOrgStrukt);
                   if (!org.m_strNazOrg.isEmpty())
                       m_pWord->TypeText(QStringLiteral(", ") + org.m_strNazOrg);
                   m_pWord->TypeParagraph();
                   m_pWord->TypeParagraph();
                   // The table is found by the person key stored in the linked row, not through
                   // the joined person record.
                   WritePersonContactsTable(row.m_nOsoby);
               });
}

void CTrWizWrdKp::WriteOrganisationData(CRsKpObj& chapter)
{
    CRsKpData rows(GetDatabase());
    rows.Initialize();
    // Address and activity belong to the organisation, so they are joined once its own join has
    // succeeded; the loop below dereferences all three.
    if (WrdKpJoin(rows.m_pOrg)) {
        WrdKpJoin(rows.m_pOrg->m_pAdresy);
        WrdKpJoin(rows.m_pOrg->m_pCinnosti);
    }
    rows.RemoveUnusedLookups();
    WrdKpFilterLinkedRows(rows, chapter, QStringLiteral("PorCisKpData"));
    rows.OpenOrThrow();
    for (; !rows.IsEOF(); rows.MoveNextRow()) {
        CRsOrg& org = *rows.m_pOrg;
        TypeParagraph();
        WriteOrgNameLine(org, QStringLiteral("Název:\t\t"), true, true);
        WriteActivityTypeLine(*org.m_pCinnosti);
        // The break before the address depends on the address key, so an organisation without an
        // address gets no empty line for it.
        if (ZyrIsSetKey(org.m_nAdresy))
            TypeParagraph();
        WriteAddressBlock(*org.m_pAdresy, QStringLiteral("Adresa:\t"), QString(), true);
        // One of the two numbers is enough to start a new line; with both empty the break is left
        // out.
        if (!org.m_strIco.isEmpty() || !org.m_strDic.isEmpty())
            TypeParagraph();
        WriteRegistrationNumbers(org);
        TypeParagraph();
        WriteOrgContactsTable(rows.m_nOrg);
    }
}

void CTrWizWrdKp::WriteWorkplacesWithContacts(CRsKpObj& chapter)
{
    // The last argument selects workplaces; the organisations' chapter passes true to the same
    // function.
    WriteLinkedContacts(*this, chapter, false);
}

void CTrWizWrdKp::WriteOrganisationsWithContacts(CRsKpObj& chapter)
{
    WriteLinkedContacts(*this, chapter, true);
}
