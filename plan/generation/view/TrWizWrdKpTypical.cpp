/*
 * Writes single sections of a crisis plan chapter into the open Word document. Each method takes
 * the chapter being generated, uses its key to read what it needs through a record set of its own,
 * and types the result at the current place. Lookups have to be marked as used before the opening
 * step, which drops the unmarked ones. The values are then written inside WrdKpGuard, which gets a
 * Czech message naming what could not be inserted. A chapter whose row is gone leaves no text
 * behind.
 */
#include "codelists/RsTpOpa.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/values/PseudoNull.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "plan/generation/view/WtKpDoc.h"
#include "product/core/QelContactKinds.h"
#include "product/core/RsTypy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/processors/RsZpr.h"

// The data parts of a typical crisis situation's plan: its type, impacts, measures, responsibility and the
// processor's identification.

namespace {

// Typical measures: number, description, state, region.
constexpr int kWidthNumber = 2000;
// With the number column and the two mark columns the table is 2000 + 9000 + 2 × 1500 = 14000
// wide, so widening one column widens the whole table unless another gives way.
constexpr int kWidthMeasure = 9000;
constexpr int kWidthMark = 1500;
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;

constexpr long kFetchRows = 20;

// The chapter's own row with the lookups set up by the caller; false when it is gone (a failed open throws).
bool OpenCopy(CRsKpObj& copy, long chapter)
{
    // The caller must have called Initialize and marked its lookups by now; those left unmarked
    // take no part in the query.
    copy.RemoveUnusedLookups();
    copy.SetKeyFilter(chapter);
    copy.OpenOrThrow();
    return !copy.IsEOF();
}

QString TypeName(const CRsTypy* type)
{
    // The lookup pointer may be null, which reads as an empty name, so callers can build their
    // text without a test.
    return type ? type->m_strNazTypu : QString();
}

// The type's name on a line of its own, plain or bold.
void WriteTypeLine(CTrWizWrdKp& command, const CRsKpObj& chapter, bool bold)
{
    // A second record set leaves the caller's chapter, its position and its lookups as they were.
    CRsKpObj copy(command.GetDatabase());
    copy.Initialize();
    copy.m_pTypyKpObj->SetUsed();
    if (!OpenCopy(copy, chapter.m_nKpObj))
        return;
    // Read before the guard because both the failure message and the typed text need it.
    const QString name = TypeName(copy.m_pTypyKpObj);
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit typ '") + name + QStringLiteral("' !"), [&] {
        if (bold)
            command.GetMsWord()->TypeBoldText(name);
        else
            command.GetMsWord()->TypeText(name);
        command.InsertParagraph();
    });
}

// Street, postcode and place joined by ", ", the district after " - " when there is a place; a separator only
// after text.
QString AddressLine(const CRsAdresy* address)
{
    if (!address)
        return QString();
    // The street starts the line without a separator. For example, "Dlouhá 5", "110 00", "Praha"
    // and "Josefov" give "Dlouhá 5, 110 00, Praha - Josefov"; without the place the result is
    // "Dlouhá 5, 110 00, Josefov".
    QString line = address->m_strUlice;
    const auto append = [&line](const QString& separator, const QString& part) {
        if (part.isEmpty())
            return;
        // Keeps a missing street from leaving a leading comma: postcode and place alone give "110
        // 00, Praha".
        if (!line.isEmpty())
            line += separator;
        line += part;
    };
    append(QStringLiteral(", "), address->m_strPSC);
    append(QStringLiteral(", "), address->m_strMisto);
    append(address->m_strMisto.isEmpty() ? QStringLiteral(", ") : QStringLiteral(" - "), address->m_strCtvrt);
    return line;
}

// The person's main function, else the first other one.
QString FunctionName(CZyrDatabase* database, long person)
{
    CRsOsobyFunkce functions(database);
    functions.Initialize();
    // The function's name comes from the joined table, so this lookup has to survive the removal
    // on the next line.
    functions.m_pFunkce->SetUsed();
    functions.RemoveUnusedLookups();
    functions.SetMultiFetch(kFetchRows, QStringLiteral("JeHlavni, NazFunkce"));
    functions.SetFilter(functions.GetSourceName() + QStringLiteral(".nOsoby = ") + QString::number(person));
    functions.OpenOrThrow();
    QString main;
    QString other;
    for (; !functions.IsEOF(); functions.MoveNextRow()) {
        const QString name = functions.GetFieldTextByName(QStringLiteral("NazFunkce"), false, true);
        // The reference selects the slot this row may fill, and the first non-empty name in a slot
        // stays. Rows "Clerk" (not main), "Mayor" (main) and "Deputy" (main) leave other = "Clerk"
        // and main = "Mayor", so "Mayor" is returned.
        QString& kept = WrdKpIsOn(functions.GetFieldTextByName(QStringLiteral("JeHlavni"), true, true)) ? main : other;
        if (kept.isEmpty())
            kept = name;
    }
    // A person without a function gives an empty text, which the caller's line step skips.
    return main.isEmpty() ? other : main;
}

// The person's numbers by kind, each list joined by ", " in the order read.
struct SPersonContacts
{
    QString phones;
    QString faxes;
    QString mails;
};

SPersonContacts PersonContacts(CZyrDatabase* database, long person)
{
    // The built-in kinds by their GUIDs, through the program's map of the code tree.
    CZyrDatabase* types = CZyrRecordset::GetAppDatabase() ? CZyrRecordset::GetAppDatabase() : database;
    // The kinds are resolved to keys once, before the loop, so that each contact row needs just
    // number comparisons.
    const long phone = types->GetTypeKey(QString::fromUtf16(QelContactKind::kTelefon));
    const long mobile = types->GetTypeKey(QString::fromUtf16(QelContactKind::kMobil));
    const long fax = types->GetTypeKey(QString::fromUtf16(QelContactKind::kFax));
    const long mail = types->GetTypeKey(QString::fromUtf16(QelContactKind::kEmail));

    CRsSpoje contacts(database);
    contacts.InitializeWithoutLookups();
    contacts.SetMultiFetch(kFetchRows, QStringLiteral("nTypuSpoje, KodSpoje"));
    contacts.SetFilter(contacts.GetSourceName() + QStringLiteral(".nOsoby = ") + QString::number(person));
    contacts.OpenOrThrow();
    SPersonContacts lists;
    const auto append = [](QString& list, const QString& code) {
        if (!list.isEmpty())
            list += QStringLiteral(", ");
        list += code;
    };
    for (; !contacts.IsEOF(); contacts.MoveNextRow()) {
        const long kind = CZyrRecordset::TextToLong(contacts.GetFieldTextByName(QStringLiteral("nTypuSpoje"), true));
        const QString code = contacts.GetFieldTextByName(QStringLiteral("KodSpoje"), false, true);
        // A kind the code tree lacks has key 0, which no contact carries.
        if (kind == 0)
            continue;
        // Landlines and mobiles share one list: a phone "A", a fax "B" and a mobile "C" give
        // phones "A, C" and faxes "B". Kinds other than these four are passed over.
        if (kind == phone || kind == mobile)
            append(lists.phones, code);
        else if (kind == fax)
            append(lists.faxes, code);
        else if (kind == mail)
            append(lists.mails, code);
    }
    return lists;
}

} // namespace

void CTrWizWrdKp::WriteCrisisType(CRsKpObj& chapter)
{
    WriteTypeLine(*this, chapter, false);
}

void CTrWizWrdKp::WriteCrisisTypeOld(CRsKpObj& chapter)
{
    WriteTypeLine(*this, chapter, true);
}

void CTrWizWrdKp::WriteTypicalImpacts(CRsKpObj& chapter)
{
    CRsKpObj copy(GetDatabase());
    copy.Initialize();
    // Two separate lookups on the same chapter row: the first holds the extent, the second the
    // intensity.
    copy.m_pTypyKpObj->SetUsed();
    copy.m_pTypyKpObj2->SetUsed();
    if (!OpenCopy(copy, chapter.m_nKpObj))
        return;
    // The paragraph break precedes the second line instead of following the first, and the closing
    // break is added once after both. The result is extent, break, intensity, break.
    const auto line = [this](const QString& label, const QString& name, bool paragraphFirst) {
        WrdKpGuard(QStringLiteral("Nepodařilo se vložit typ '") + name + QStringLiteral("' !"), [&] {
            if (paragraphFirst)
                InsertParagraph();
            m_pWord->TypeBoldText(label);
            m_pWord->TypeBoldText(name);
        });
    };
    line(QStringLiteral("Rozsah:\t"), TypeName(copy.m_pTypyKpObj), false);
    line(QStringLiteral("Intenzita:\t"), TypeName(copy.m_pTypyKpObj2), true);
    InsertParagraph();
}

void CTrWizWrdKp::WriteTypicalMeasures(CRsKpObj& chapter)
{
    // Held by a unique_ptr because the table takes the record set over below; after that move
    // links is null and must not be used.
    auto links = std::make_unique<CRsKpData>(GetDatabase());
    links->Initialize();
    links->m_pTpOpa->SetUsed();
    links->RemoveUnusedLookups();
    links->EnableFullTpOpaName();
    links->SetFilter(links->GetSourceName() + QStringLiteral(".nKpObj = ") + QString::number(chapter.m_nKpObj));
    // The key settles the order of measures that share the same order number, so the table comes
    // out the same each time.
    links->SetSort(QStringLiteral("PorCisKpData, nKpData"));
    // The full name is composed from both parts.
    links->AddFetchColumn(QStringLiteral("NazTpOpa"), true);
    links->AddFetchColumn(QStringLiteral("Naz2TpOpa"), true);
    CWtKpDoc table(*m_pWord, m_pChapter);
    table.SetRecordset(std::move(links));
    // Columns appear in the table in the order they are added here: number, description, state,
    // region.
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(QStringLiteral("TpOpa.IdeTpOpa"), QStringLiteral("Číslo"),
                                                       kWidthNumber, kAlignLeft));
    table.AddColumn(std::make_unique<CZyrMsWordColumnVar>(QStringLiteral("varNazCelkTpOpa"),
                                                          QStringLiteral("Popis opatření"), kWidthMeasure, kAlignLeft));
    // The marks print as stored: the display text of a one-character "N" would be empty.
    for (const auto& [field, header] : {std::pair{"Log001", "Stát"}, std::pair{"Log002", "Kraj"}}) {
        // The table owns the column; the returned pointer serves only to adjust it while the table
        // lives.
        CZyrMsWordColumn* mark = table.AddColumn(std::make_unique<CZyrMsWordColumn>(
            QString::fromLatin1(field), QString::fromUtf8(header), kWidthMark, kAlignCentre));
        mark->SetRawText(true);
    }
    // The record set has not been opened here: the filter, sort and columns above must all be in
    // place before the export.
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit typové opatření !"), [&] { table.Export(); });
}

void CTrWizWrdKp::WriteTypicalResponsibility(CRsKpObj& chapter)
{
    CRsKpObj copy(GetDatabase());
    copy.Initialize();
    // No lookup was marked, so the row is read with its own columns alone.
    if (!OpenCopy(copy, chapter.m_nKpObj))
        return;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit odpovědnost pro kapitolu '") + copy.m_strNazKpObj +
                   QStringLiteral("' !"),
               [&] {
                   m_pWord->TypeBoldText(QStringLiteral("Předloží:\t"));
                   // An empty value still leaves its label in the document, unlike the lines of
                   // the processor's identification, which drop out when empty.
                   m_pWord->TypeBoldText(copy.m_strChar[0]);
                   InsertParagraph();
                   m_pWord->TypeBoldText(QStringLiteral("Součinnost:\t"));
                   m_pWord->TypeBoldText(copy.m_strChar[1]);
                   InsertParagraph();
               });
}

void CTrWizWrdKp::WriteTypicalProcessorIdentity(CRsKpObj& chapter)
{
    CRsKpObj copy(GetDatabase());
    copy.Initialize();
    copy.m_pZpr->SetUsed();
    // The processor is itself a lookup of the chapter's row and has lookups of its own. It must be
    // initialised before they are marked, and all of it must happen before OpenCopy. The reference
    // is valid only as long as copy lives.
    CRsZpr& processor = *copy.m_pZpr;
    processor.Initialize();
    processor.m_pAdresyZpr->SetUsed();
    processor.m_pAdresyPrac->SetUsed();
    processor.m_pOsobyOdp->SetUsed();
    if (!OpenCopy(copy, chapter.m_nKpObj))
        return;
    const QString* flags = copy.m_strLog;
    // Marks are numbered from 1 while the array starts at 0, so on(5) reads flags[4]. Numbers 1 to
    // 14 are used below, each switching one item of the identification.
    const auto on = [flags](int number) { return WrdKpIsOn(flags[number - 1]); };
    const CRsOsoby* person = processor.m_pOsobyOdp;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit ident. zpracovatele pro kapitolu '") + copy.m_strNazKpObj +
                   QStringLiteral("' !"),
               [&] {
                   // An item that is switched off or empty adds neither text nor a paragraph, so
                   // no blank lines appear between the others.
                   const auto line = [this](bool wanted, const QString& value) {
                       if (!wanted || value.isEmpty())
                           return;
                       m_pWord->TypeText(value);
                       InsertParagraph();
                   };
                   line(on(1), processor.m_strNazZpr);
                   line(on(2), AddressLine(processor.m_pAdresyZpr));
                   line(on(3), processor.m_strNazPrac);
                   line(on(4), AddressLine(processor.m_pAdresyPrac));
                   // Any one of the three marks brings in the same table, filtered by the
                   // processor's key; it is written once even when all three are on.
                   if (on(5) || on(6) || on(7)) {
                       InsertParagraph();
                       WriteContactsTable(QStringLiteral("Spoje.nZpr = ") + QString::number(copy.m_nZpr));
                   }
                   if (person) {
                       QString titles = person->m_strTitulPred;
                       // The separator is added only between two titles: "Ing." and "Ph.D." give
                       // "Ing., Ph.D.", while "Ph.D." alone stays as it is.
                       if (!person->m_strTitulZa.isEmpty())
                           titles += (titles.isEmpty() ? QString() : QStringLiteral(", ")) + person->m_strTitulZa;
                       line(on(8), titles);
                       line(on(9), person->m_strJmeno);
                       line(on(10), person->m_strPrijmeni);
                   }
                   // The function and the contacts are searched by the person's key, so it is the
                   // key that is tested here and not the joined record.
                   const bool hasPerson = ZyrIsSetKey(processor.m_nOsobyOdp);
                   if (on(11) && hasPerson)
                       line(true, FunctionName(GetDatabase(), processor.m_nOsobyOdp));
                   if ((on(12) || on(13) || on(14)) && hasPerson) {
                       // One read serves all three marks, and it is skipped when none of them is
                       // on.
                       const SPersonContacts contacts = PersonContacts(GetDatabase(), processor.m_nOsobyOdp);
                       line(on(12), contacts.phones);
                       line(on(13), contacts.faxes);
                       line(on(14), contacts.mails);
                   }
               });
}
