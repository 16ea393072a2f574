/*
 * Writes one situation report into a Word document. Exec lets the base prepare the run, then
 * WriteReport opens the report by its key, the reporting person and that person's organisation,
 * and writes the header tables, a heading and a parameter table for each part, and the signature.
 * Text goes in at Word's caret, so the order of the calls is the layout: a cell has to be filled
 * before NextCell or EndTable moves on. The writing methods read the current rows of the member
 * recordsets, which therefore must stay open and in place until they return.
 */
#include "notify/reports/view/TrQelWrdHlas.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/office/ZyrMsWordTable.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnPrj.h"
#include "measures/RsHlas.h"
#include "measures/RsUdal.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsHlasPar.h"
#include "notify/reports/RsSitPar.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"

namespace {

const QString kFont = QStringLiteral("Times New Roman");
constexpr int kSpacerSize = 6;
constexpr int kNumberSize = 14;
constexpr int kNameSize = 16;
constexpr long kContactsRowset = 5;
// Thousandths of a centimetre, as the table export measures; the alignment 1 centres. The order
// column is wide enough for its bold caption.
constexpr struct
{
    const char* field;
    const char* header;
    // The four widths add up to 1200 + 6000 + 6000 + 4680 = 17880, or 17.88 cm, which is close to
    // the 18 that the cells of the other tables add up to, such as 3 + 11 + 4.
    int width;
    int alignment;
    const char* suffix;
    bool computed;
} kParameterColumns[] = {
    {.field = "PorHlasPar", .header = "Poř.", .width = 1200, .alignment = 1, .suffix = "", .computed = false},
    {.field = "NazSitPar",
     .header = "Název situačního parametru",
     .width = 6000,
     .alignment = 0,
     .suffix = ":",
     .computed = false},
    {.field = "varHodnPar",
     .header = "Vyplněná hodnota",
     .width = 6000,
     .alignment = 0,
     .suffix = "",
     .computed = true},
    {.field = "PoznHlasPar",
     .header = "Poznámka k sit. par.",
     .width = 4680,
     .alignment = 0,
     .suffix = "",
     .computed = false},
};

// The decimal text of an order; empty for none.
QString OrderText(long order)
{
    // A long cannot be empty, so an order without a value has to be caught here or it would be
    // printed as a number.
    return ZyrIsSetKey(order) ? QString::number(order) : QString();
}

// Adds the item when it has a value: the first one alone, every later one on a new line.
void AppendLine(QString& text, const QString& caption, const QString& value)
{
    if (value.isEmpty())
        return;
    // The line break depends on the text so far and not on the item's place: with no mobile but a
    // phone and an email, the result starts with "Tel: " and has no blank line above it.
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += caption + value;
}

} // namespace

CTrQelWrdHlas::CTrQelWrdHlas(QObject* parentForm, long reportKey) : CTrQelWrd(-1), m_nReportKey(reportKey)
{
    // The right is the form's, as for any command the form starts.
    long rightCode = -1;
    long rightRecord = -1;
    // Without an application database both values stay -1.
    if (const CZyrDatabase* application = ZyrAppDatabase())
        application->GetViewRight(parentForm, rightCode, rightRecord);
    SetRight(rightCode, rightRecord);
    SetUseTransaction(false);
}

CTrQelWrdHlas::~CTrQelWrdHlas()
{
    // The qualified name fixes which version runs, since a destructor does not reach overrides of
    // a derived class. Recordsets still open are closed here before their owners delete them.
    CTrQelWrdHlas::CloseRecordsets();
}

void CTrQelWrdHlas::CloseRecordsets()
{
    // The pointers are null when OpenRecordsets has not run. WriteReport closes the report and the
    // parts itself when it gets to its end, but leaves the person and the organisation, and
    // whatever is open on an early return, to this loop.
    for (CZyrRecordset* rows :
         std::initializer_list<CZyrRecordset*>{m_pReport.get(), m_pParts.get(), m_pOrganisation.get(), m_pPerson.get()})
        if (rows && rows->IsOpen())
            rows->Close();
}

bool CTrQelWrdHlas::OpenRecordsets(CZyrDatabase* database)
{
    // On a repeated call the prepared recordsets are kept and only closed, so that WriteReport can
    // open them again with its own filters.
    if (m_pReport) {
        CloseRecordsets();
        return true;
    }
    m_pReport = std::make_unique<CRsHlas>(database);
    CRsUdal& event = *m_pReport->m_pUdal;
    m_pReport->Initialize();
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{&event, event.m_pAnPrj.get(), m_pReport->m_pOsobyHlas.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    event.m_pAnPrj->SetReadOnly(true);
    // Comes after the loop that marks the lookups as used: the event, its measure and the person
    // stay joined, the others are dropped.
    m_pReport->RemoveUnusedLookups();

    m_pParts = std::make_unique<CRsHlasCast>(database);
    m_pParts->InitializeWithoutLookups();
    m_pParts->SetSort(QStringLiteral("PorHlasCast, NazHlasCast"));

    m_pOrganisation = std::make_unique<CRsOrg>(database);
    m_pOrganisation->InitializeWithoutLookups();
    m_pOrganisation->SetMultiFetch(kContactsRowset, QStringLiteral("NazOrg"));
    m_pOrganisation->PrepareContacts();

    // The person is read in two ways: the lookup in the report supplies the key of the
    // organisation, this recordset the full name and the contacts.
    m_pPerson = std::make_unique<CRsOsoby>(database);
    m_pPerson->InitializeWithoutLookups();
    m_pPerson->SetMultiFetch(kContactsRowset, QString());
    m_pPerson->FetchNameColumns();
    m_pPerson->PrepareContacts();
    return true;
}

bool CTrQelWrdHlas::Exec()
{
    if (!CTrQelWrd::Exec())
        return false;
    // An error from Word is turned into a database error with a text for the user. ZyrThrowDbError
    // does not return, so no value is needed after the catch.
    try {
        return WriteReport();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("MS Word hlášení se nepodařilo vytvořit  !"));
    }
}

// Returns false when one of the recordsets does not open, and true otherwise, also when the key
// finds no report.
bool CTrQelWrdHlas::WriteReport()
{
    CRsHlas& report = *m_pReport;
    report.SetKeyFilter(m_nReportKey);
    if (!report.Open())
        return false;
    // A report that is gone leaves the document as the base set it up.
    if (report.IsEOF()) {
        report.Close();
        return true;
    }
    // The keys of the person and the organisation come from the report's current row, so the
    // report has to be open first.
    m_pPerson->SetKeyFilter(report.m_nOsobyHlas);
    if (!m_pPerson->Open())
        return false;
    // The writing methods ask these flags before they read a contact, so a report without a person
    // or organisation is still written, with those values empty.
    m_bPerson = !m_pPerson->IsEOF();
    m_pOrganisation->SetKeyFilter(report.m_pOsobyHlas->m_nOrg);
    if (!m_pOrganisation->Open())
        return false;
    m_bOrganisation = !m_pOrganisation->IsEOF();

    WriteHeader();

    CRsHlasCast& parts = *m_pParts;
    // The header is in the document by now; if the parts do not open, it stays there without the
    // rest.
    parts.SetFilter(SqlKeyTerm(QStringLiteral("nHlas"), QLatin1StringView(" = "), report.m_nHlas));
    if (!parts.Open())
        return false;
    // Both calls read the current row of m_pParts, so the row may move on only after the second
    // one.
    for (; !parts.IsEOF(); parts.MoveNextRow()) {
        WritePartHeading();
        WritePartParameters();
    }
    parts.Close();

    WriteSignature();
    report.Close();
    return true;
}

void CTrQelWrdHlas::SetSize(int points)
{
    m_pWord->SetFont(kFont, points);
}

// Puts the caption on one line and the bold value on the next. An empty value still leaves its
// line, so the cells of a row keep the same shape.
void CTrQelWrdHlas::WriteCaptionedValue(const QString& caption, const QString& value, int valueSize)
{
    SetSize(kTextSize);
    m_pWord->TypeNormalText(caption);
    m_pWord->TypeParagraph();
    SetSize(valueSize);
    m_pWord->TypeBoldText(value);
}

void CTrQelWrdHlas::BeginTable(double width)
{
    // The table starts as a single cell, and NextCell adds the others: BeginTable(3), NextCell(11)
    // and NextCell(4) make a row of 3, 11 and 4.
    m_pWord->InsertTable(width, 0);
    // The font set at the caret stays behind the new cell.
    SetSize(kTextSize);
    m_pWord->SetRowsAllowBreak(false);
    m_pWord->SetCellBorders075();
}

void CTrQelWrdHlas::NextCell(double width)
{
    // Expects the caret behind the text of the last cell; the step to the right leaves that cell,
    // and the new column is inserted from there.
    m_pWord->MoveRightWords(EZyrExtend::Move, 1);
    m_pWord->InsertTableColumn(width);
    SetSize(kTextSize);
}

void CTrQelWrdHlas::EndTable(bool spacer)
{
    m_pWord->MoveDownLines(EZyrExtend::Move, 1);
    if (!spacer)
        return;
    // The small paragraph keeps the next table apart, as Word joins tables that follow each other
    // directly.
    SetSize(kSpacerSize);
    m_pWord->TypeParagraph();
}

void CTrQelWrdHlas::WriteHeader()
{
    const CRsHlas& report = *m_pReport;
    BeginTable(3);
    m_pWord->CenterCellsVertically();
    m_pWord->AlignCenter();
    m_pWord->SetShading10();
    m_pWord->TypeNormalText(QStringLiteral("Č. hláš: "));
    SetSize(kNumberSize);
    m_pWord->TypeBoldText(OrderText(report.m_nPorHlas));
    NextCell(11);
    m_pWord->CenterCellsVertically();
    // The new column takes over the shading of the cell before it, so it is cleared once here; the
    // third cell follows an unshaded one.
    m_pWord->ClearShading();
    SetSize(kNameSize);
    m_pWord->TypeParagraph();
    m_pWord->TypeBoldText(report.m_strNazHlas);
    m_pWord->TypeParagraph();
    NextCell(4);
    m_pWord->CenterCellsVertically();
    SetSize(kTextSize);
    m_pWord->TypeNormalText(QStringLiteral("Ident. šabl.: "));
    SetSize(kNumberSize);
    m_pWord->TypeBoldText(report.m_strIdeHlas);
    EndTable(true);

    WriteTimesTable();
    WritePeopleTable();
    WriteEventTable();
}

void CTrQelWrdHlas::WriteTimesTable()
{
    const CRsHlas& report = *m_pReport;
    BeginTable(6);
    m_pWord->TopAlignCellsVertically();
    m_pWord->AlignLeft();
    m_pWord->SetShading10();
    WriteCaptionedValue(QStringLiteral("Datum a čas situace: "), report.m_DatSit.Format(), kNumberSize);
    NextCell(6);
    m_pWord->ClearShading();
    WriteCaptionedValue(QStringLiteral("Datum a čas hlášení: "), report.m_DatHlas.Format(), kNumberSize);
    NextCell(6);
    WriteCaptionedValue(QStringLiteral("Místo hlášení: "), report.m_strMistoHlas, kNumberSize);
    EndTable(true);
}

void CTrQelWrdHlas::WritePeopleTable()
{
    const CRsHlas& report = *m_pReport;
    BeginTable(6);
    m_pWord->TopAlignCellsVertically();
    m_pWord->AlignLeft();
    WriteCaptionedValue(QStringLiteral("Hlásí: "),
                        m_bOrganisation ? m_pOrganisation->GetFieldTextByName(QStringLiteral("NazOrg")) : QString());
    NextCell(6);
    WriteCaptionedValue(QStringLiteral("Spojení na organizaci: "), OrganisationContacts());
    NextCell(6);
    WriteCaptionedValue(QStringLiteral("Kontaktní osoba: "), PersonContacts());

    // A row below: as wide as the first, cell by cell.
    m_pWord->MoveDownLines(EZyrExtend::Move, 1);
    m_pWord->InsertTableRow();
    WriteCaptionedValue(QStringLiteral("Předkládá: "), report.m_strKdoPredkl);
    // The inserted row has its three cells already, so moving the caret is enough; NextCell would
    // add a column to the table.
    m_pWord->MoveRightWords(EZyrExtend::Move, 1);
    WriteCaptionedValue(QStringLiteral("Přebírá: "), report.m_strKdoPrebir);
    m_pWord->MoveRightWords(EZyrExtend::Move, 1);
    WriteCaptionedValue(QStringLiteral("Na vědomí: "), report.m_strKdoNavedomi);

    // The last row: the note across two thirds, the sheets and attachments beside it.
    m_pWord->MoveDownLines(EZyrExtend::Move, 1);
    m_pWord->InsertTableRow();
    m_pWord->SelectRow();
    m_pWord->MergeCells();
    // The three cells of 6 are merged into one of 18 and split in two. The first is then set to
    // 12, which leaves 6 for the second.
    m_pWord->SplitCells(1, 2);
    WriteCaptionedValue(QStringLiteral("Poznámka k hlášení: "), report.m_strPoznHlas);
    // The written cell selected as a whole takes its width, the second one the rest of the row.
    m_pWord->MoveRightChars(EZyrExtend::Extend, 1);
    m_pWord->SetCellWidth(12);
    m_pWord->MoveRightCells(EZyrExtend::Move, 1);
    SetSize(kTextSize);
    // These two captions have no field behind them and are printed without a value.
    m_pWord->TypeNormalText(QStringLiteral("Počet listů: "));
    m_pWord->TypeParagraph();
    m_pWord->TypeNormalText(QStringLiteral("Přílohy: "));
    EndTable(true);
}

void CTrQelWrdHlas::WriteEventTable()
{
    const CRsUdal& event = *m_pReport->m_pUdal;
    const CRsAnPrj& measure = *event.m_pAnPrj;
    BeginTable(12);
    m_pWord->TopAlignCellsVertically();
    m_pWord->AlignLeft();
    WriteCaptionedValue(QStringLiteral("Název události: "), measure.m_strNazAnPrj);
    NextCell(3);
    WriteCaptionedValue(QStringLiteral("Ident. události: "), measure.m_strIdeAnPrj);
    NextCell(3);
    WriteCaptionedValue(QStringLiteral("Evid. č. kriz. sit.:"), event.m_strIdeEvidUdal);
    // No spacer is needed: WritePartHeading, or WriteSignature when the report has no parts,
    // starts with a paragraph of its own.
    EndTable(false);
}

void CTrQelWrdHlas::WritePartHeading()
{
    const CRsHlasCast& part = *m_pParts;
    SetSize(kSpacerSize);
    m_pWord->TypeParagraph();
    BeginTable(3);
    m_pWord->CenterCellsVertically();
    m_pWord->AlignCenter();
    m_pWord->SetShading10();
    m_pWord->TypeNormalText(QStringLiteral("Část: "));
    m_pWord->TypeBoldText(OrderText(part.m_nPorHlasCast));
    NextCell(15);
    m_pWord->CenterCellsVertically();
    m_pWord->ClearShading();
    m_pWord->TypeBoldText(part.m_strNazHlasCast);

    m_pWord->MoveDownLines(EZyrExtend::Move, 1);
    m_pWord->InsertTableRow();
    m_pWord->SelectRow();
    m_pWord->MergeCells();
    // The inserted row can carry over the centring and shading of the heading row, so the note's
    // cell sets each of them anew.
    m_pWord->TopAlignCellsVertically();
    m_pWord->AlignLeft();
    m_pWord->SetRowsAllowBreak(false);
    m_pWord->ClearShading();
    WriteCaptionedValue(QStringLiteral("Poznámka k části hlášení: "), part.m_strPoznHlasCast);
    EndTable(false);
}

void CTrQelWrdHlas::WritePartParameters()
{
    SetSize(kSpacerSize);
    m_pWord->TypeParagraph();

    // Each part gets a recordset of its own, because the table below takes over its ownership.
    auto parameters = std::make_unique<CRsHlasPar>(GetDatabase());
    parameters->Initialize();
    // NazSitPar, used as a column and in the sort, comes from this lookup, so it must be marked
    // before the unused ones are removed.
    parameters->m_pSitPar->SetUsed();
    parameters->RemoveUnusedLookups();
    // The filled value is composed from the three value columns.
    for (const char* column : {"HlasPar.HodnParNum", "HlasPar.HodnParText", "HlasPar.HodnParDat"})
        parameters->AddFetchColumn(QLatin1String(column), true);
    parameters->SetSort(QStringLiteral("PorHlasPar, NazSitPar"));
    parameters->SetFilter(
        SqlKeyTerm(QStringLiteral("HlasPar.nHlasCast"), QLatin1StringView(" = "), m_pParts->m_nHlasCast));

    CZyrMsWordTable table(*m_pWord, std::move(parameters));
    table.SetFontSize(kTextSize);
    table.SetHeaderShading(true);
    table.SetRepeatHeaderRow(true);
    for (const auto& c : kParameterColumns) {
        const QString field = QLatin1String(c.field);
        const QString header = QString::fromUtf8(c.header);
        // A computed field has no table column to read from and needs the Var class; of the four
        // columns this is varHodnPar. Either way the added column comes back, so that its suffix
        // can be set, such as the colon after the parameter's name.
        CZyrMsWordColumn* column =
            c.computed ? table.AddColumn(std::make_unique<CZyrMsWordColumnVar>(field, header, c.width, c.alignment))
                       : table.AddColumn(std::make_unique<CZyrMsWordColumn>(field, header, c.width, c.alignment));
        column->SetSuffix(QString::fromUtf8(c.suffix));
    }
    // A failed table leaves the document as far as it was written.
    table.Export();
}

QString CTrQelWrdHlas::OrganisationContacts() const
{
    QString text;
    if (!m_bOrganisation)
        return text;
    const CRsOrg& organisation = *m_pOrganisation;
    // These values rely on PrepareContacts, which OpenRecordsets calls before the recordset is
    // opened. Missing ones leave no line.
    AppendLine(text, QStringLiteral("Mob: "), organisation.m_varMobHlv);
    AppendLine(text, QStringLiteral("Tel: "), organisation.m_varTelHlv);
    AppendLine(text, QStringLiteral("Email: "), organisation.m_varEmailHlv);
    AppendLine(text, QStringLiteral("Fax: "), organisation.m_varFaxHlv);
    return text;
}

QString CTrQelWrdHlas::PersonContacts() const
{
    if (!m_bPerson)
        return QString();
    // The name goes in first and without a caption. When it is empty, the first contact found
    // starts the text instead.
    QString text = m_pPerson->m_varJmenoPlne;
    AppendLine(text, QStringLiteral("Mob: "), m_pPerson->m_varMobil);
    AppendLine(text, QStringLiteral("Email: "), m_pPerson->m_varEmail);
    return text;
}

void CTrQelWrdHlas::WriteSignature()
{
    QString person;
    // Builds the same data as PersonContacts on a single line, as in "name, Mob: ..., Email: ...".
    // The comma is left out while the text is empty, and without a person the caption below stands
    // alone.
    if (m_bPerson) {
        person = m_pPerson->m_varJmenoPlne;
        for (const auto& [caption, value] : {std::pair{QStringLiteral("Mob: "), m_pPerson->m_varMobil},
                                             std::pair{QStringLiteral("Email: "), m_pPerson->m_varEmail}})
            if (!value.isEmpty())
                person += (person.isEmpty() ? QString() : QStringLiteral(", ")) + caption + value;
    }
    SetSize(kTextSize);
    m_pWord->TypeParagraph();
    m_pWord->TypeBoldText(QStringLiteral("Zpracoval: "));
    m_pWord->TypeNormalText(person);
    m_pWord->TypeParagraph();
    m_pWord->TypeNormalText(QStringLiteral("Podpis:"));
}
