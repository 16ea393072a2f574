/*
 * Writes one stock order, permit or protocol into a new Word document by typing at the caret, so
 * the order of the calls is the layout of the page. A caller picks the kind and the key, DoPrepare
 * turns away an unset kind, and Exec resolves the Word object and runs WriteDocument, which opens
 * the record, fills the page header and then writes the order or the protocol body. Both writers
 * read the current row of m_pDokl, so it stays open until they are done. The recordsets are
 * created on first use, then closed and filtered again, which lets one object write several
 * documents in turn. Tables grow at the end of the document, so text meant to follow one is typed
 * only after the caret has left it.
 */
#include "stock/reports/view/TrZukaWrd.h"

#include "codelists/RsMJ.h"
#include "codelists/RsObr.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrLongBinaryFile.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/KodEnums.h"
#include "product/core/RsTypy.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsSklady.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklOsoby.h"
#include "stock/operations/RsEvidDoklPol.h"

#include <QFile>
#include <QScopeGuard>

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kLogo = QStringLiteral("Logo TPKV");
constexpr int kPrintLayoutView = 3;
constexpr int kFontSize = 11;
constexpr int kHeaderFontSize = 9;
constexpr double kSpaceBefore = 2;
const QString kSignatureLine(35, u'-');

// A date as the header shows it: without a time at midnight, 31.12.9999 empty.
QString HeaderDate(const CZyrDateTime& date)
{
    return date.FormatTime().isEmpty() ? date.Format(true) : date.Format();
}

// The validity of an order, always with its time.
QString OrderValidity(CZyrDateTime date)
{
    // The date is taken by value, so hiding the seconds changes only this copy and not the field
    // of the open record.
    date.SetHideSeconds(1);
    return date.Format();
}

// The start or end of a protocol: the date, " v ", the time (none at midnight) and " hod.".
QString ProtocolMoment(CZyrDateTime date)
{
    date.SetHideSeconds(1);
    return date.FormatDate() + QStringLiteral(" v ") + date.FormatTime() + QStringLiteral(" hod.");
}

// Reads a number held as text and prints it in display form. GetItemParamsText tests the result
// for emptiness, so a missing number has to come back as an empty text, not as 0, for its date to
// be tried next.
QString Quantity(const QString& plain)
{
    CZyrNumber number(5);
    number.SetText(plain);
    return number.Format(true);
}

} // namespace

CTrZukaWrd::CTrZukaWrd(QObject* owner) : CZyrTransaction(owner) {}

// Closes whatever is still open. The normal path closes each recordset after reading it, so this
// matters when an exception left a writer midway; a recordset that was not needed is still null
// and is passed over.
CTrZukaWrd::~CTrZukaWrd()
{
    for (CZyrRecordset* set :
         std::initializer_list<CZyrRecordset*>{m_pDokl.get(), m_pItems.get(), m_pOsoby.get(), m_pParams.get()})
        if (set && set->IsOpen())
            set->Close();
}

// Only stores the choice. The recordsets pick up the new key when they are next prepared, so a
// setter called between two runs is enough to switch documents.
void CTrZukaWrd::Choose(int kind, long nEvidDokl)
{
    m_nKind = kind;
    m_nEvidDokl = nEvidDokl;
}

// Stops the run while the kind is still kNone. IsOrder() tests for m_nKind <= kPvst, so -1 would
// count as an order and be written as one if it got past this point.
bool CTrZukaWrd::DoPrepare()
{
    if (m_nKind < 0) {
        ShowMessage(QStringLiteral("Nebyl nastaven typ dokladu pro generování do MS Word!"), EZyrMessage::Information);
        return false;
    }
    return true;
}

// Failures leave as exceptions, so the return value is true whenever the end is reached.
// WriteDocument needs both the new document and m_pWord, which is why they come first.
bool CTrZukaWrd::Exec()
{
    const CZyrWaitCursor wait;
    // Word() dereferences m_pWord without a test, so this must precede any typing. It is resolved
    // on each run, so an object given to SetMsWord between two runs takes effect.
    m_pWord = m_pOwnWord ? m_pOwnWord : &GetWord();
    if (!m_pWord->NewDocument(QString(), QString(), true, false, false))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít soubor Microsoft Word !"));
    try {
        Word().SetViewType(kPrintLayoutView);
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nastavit Page View !"));
    }
    WriteDocument();
    return true;
}

// Turns the page only if it is landscape. It has its own catch, so a failure here is reported as
// one of orientation and not with the general message of WriteDocument.
void CTrZukaWrd::SetPortrait()
{
    try {
        if (Word().IsLandscape())
            Word().SetPortrait();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nastavit orientaci tisku na výšku !"));
    }
}

// Keeps m_pDokl open from the lookup to the last line of the body, because the header and body
// writers read its fields directly. A key without a record ends the run before any text is typed.
// If a writer throws, the recordset stays open until OpenDokl or the destructor closes it.
void CTrZukaWrd::WriteDocument()
{
    SetPortrait();
    try {
        CRsEvidDokl& document = OpenDokl();
        document.OpenOrThrow();
        if (document.IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se najít doklad !"));
        Word().SetTopMargin(1);
        Word().SetLeftMargin(2);
        Word().SetRightMargin(2);
        Word().SetBottomMargin(1);
        WritePageHeader();
        WriteBody();
        document.Close();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Doklad se nepodařilo vygenerovat!"));
    }
}

// Despite its name it returns the recordset closed, filtered to m_nEvidDokl; WriteDocument opens
// it and checks for an empty result.
CRsEvidDokl& CTrZukaWrd::OpenDokl()
{
    if (!m_pDokl) {
        m_pDokl = std::make_unique<CRsEvidDokl>(GetDatabase());
        m_pDokl->InitializeWithoutLookups();
    } else if (m_pDokl->IsOpen()) {
        m_pDokl->Close();
    }
    m_pDokl->SetKeyFilter(m_nEvidDokl);
    return *m_pDokl;
}

// Returns the items of the current document, closed, in the order of their keys. The lookups are
// chosen once, on first use. WriteItemsTable and WriteItemCards share this recordset, so a lookup
// that either of them reads has to be marked here.
CRsEvidDoklPol& CTrZukaWrd::PrepareItems()
{
    if (!m_pItems) {
        m_pItems = std::make_unique<CRsEvidDoklPol>(GetDatabase());
        m_pItems->Initialize();
        CRsAnZdrojeProstr& accounting = *m_pItems->m_pAnZdroje;
        accounting.SetKodTypu(CRsAnZdroje::kMeans);
        accounting.SetUsed();
        accounting.m_pSklady->SetUsed();
        accounting.m_pProstr->SetUsed();
        accounting.m_pProstr->m_pMJ->SetUsed();
        // Must come after the SetUsed calls: it drops the lookups not marked by then, and the item
        // writers read the resource, its store, its means and the unit through them.
        m_pItems->RemoveUnusedLookups();
    } else if (m_pItems->IsOpen()) {
        m_pItems->Close();
    }
    m_pItems->SetFilter(QStringLiteral("nEvidDokl = ") + QString::number(m_nEvidDokl));
    m_pItems->SetSort(QStringLiteral("nEvidDoklPol"));
    return *m_pItems;
}

// Serves the persons table of the orders and the signatures of the protocols, so both list people
// by their order number, with the key deciding between equal numbers.
CRsEvidDoklOsoby& CTrZukaWrd::PrepareOsoby()
{
    if (!m_pOsoby) {
        m_pOsoby = std::make_unique<CRsEvidDoklOsoby>(GetDatabase());
        m_pOsoby->InitializeWithoutLookups();
    } else if (m_pOsoby->IsOpen()) {
        m_pOsoby->Close();
    }
    m_pOsoby->SetFilter(QStringLiteral("nEvidDokl = ") + QString::number(m_nEvidDokl));
    m_pOsoby->SetSort(QStringLiteral("PorCisEvidDoklOsoby, nEvidDoklOsoby"));
    return *m_pOsoby;
}

// Filters by the resource of the row on which m_pItems stands. It therefore needs PrepareItems to
// have run and an item to be current, and it has to be called again for each item.
CRsAnZdrojePar& CTrZukaWrd::PrepareItemParams()
{
    if (!m_pParams) {
        m_pParams = std::make_unique<CRsAnZdrojePar>(GetDatabase());
        m_pParams->Initialize();
        m_pParams->m_pTypyPar->SetUsed();
        m_pParams->RemoveUnusedLookups();
    } else if (m_pParams->IsOpen()) {
        // GetItemParamsText closes the recordset after its loop, so it is found open here only if
        // an earlier reading was broken off.
        m_pParams->Close();
    }
    m_pParams->SetFilter(QStringLiteral("nAnZdroje = ") + QString::number(m_pItems->m_pAnZdroje->m_nAnZdroje));
    m_pParams->SetSort(QStringLiteral("PorPar, nTypuPar"));
    return *m_pParams;
}

// Joins the parts that are present without stray blanks or commas. "Praha", "11000" and "Nová 5"
// give "Nová 5, 110 00 Praha"; without the postal code the result is "Nová 5, Praha", with the
// street alone just "Nová 5", and with nothing an empty text.
QString CTrZukaWrd::FormatAddress(const QString& place, const QString& postalCode, const QString& street)
{
    // Only a code of exactly five characters is split. "110 00" already has six and passes
    // unchanged, as does any other length.
    QString tail = postalCode.size() == 5 ? postalCode.left(3) + u' ' + postalCode.right(2) : postalCode;
    if (!place.isEmpty())
        tail += (tail.isEmpty() ? QString() : QStringLiteral(" ")) + place;
    if (tail.isEmpty())
        return street;
    return street.isEmpty() ? tail : street + QStringLiteral(", ") + tail;
}

// The default branch is the dispatch protocol, kVyskl. The unset kind would land there too, but
// DoPrepare ends the run before a title is asked for.
QString CTrZukaWrd::GetTitle() const
{
    switch (m_nKind) {
    case kNprik:
        return QStringLiteral("NASKLADŇOVACÍ PŘÍKAZ");
    case kVprik:
        return QStringLiteral("VYSKLADŇOVACÍ PŘÍKAZ");
    case kPvst:
        return QStringLiteral("POVOLENÍ KE VSTUPU");
    case kNaskl:
        return QStringLiteral("PROTOKOL O NASKLADNĚNÍ");
    default:
        return QStringLiteral("PROTOKOL O VYSKLADNĚNÍ");
    }
}

// Builds the text of one cell, a line for each parameter of the current item, such as "Batch: A1"
// and below it "Colour: red". It opens and closes its own recordset while the items are still
// being walked. An item without parameters gives an empty text.
QString CTrZukaWrd::GetItemParamsText()
{
    CRsAnZdrojePar& params = PrepareItemParams();
    params.OpenOrThrow();
    QString text;
    for (; !params.IsEOF(); params.MoveNextRow()) {
        QString value = params.m_strHodnParText;
        // The value is the first one filled in: the text, then the number, then the date. A
        // parameter with none of them still gets its line, which ends after the colon.
        if (value.isEmpty())
            value = Quantity(params.m_strHodnParNum);
        if (value.isEmpty())
            value = HeaderDate(params.m_datHodnParDat);
        if (!text.isEmpty())
            text += u'\n';
        const CRsTypy* type = params.m_pTypyPar;
        text += (type ? type->m_strNazTypu : QString()) + QStringLiteral(": ") + value;
    }
    params.Close();
    return text;
}

// Looks up the picture by name among those of the program's own node, or node 0 without global
// parameters. It returns false when there is no row, no data or no temporary file, and
// WritePageHeader then types the name in italics instead.
bool CTrZukaWrd::InsertLogo(const QString& name)
{
    CRsObr pictures(GetDatabase());
    pictures.Initialize();
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    pictures.SetFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0) +
                       QStringLiteral(" AND NazObr = ") + SqlTextLiteral(name));
    pictures.OpenOrThrow();
    if (pictures.IsEOF() || pictures.m_DataObr.GetLength() == 0)
        return false;
    const QString path = SaveLongBinaryToTempJpg(pictures.m_DataObr);
    if (path.isEmpty())
        return false;
    // Set up only once there is a path, and run on leaving the function, also by an exception. The
    // file thus exists while InsertPicture reads it and is not left behind afterwards.
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    return Word().InsertPicture(path, 0, false);
}

// ---- Typing helpers.

void CTrZukaWrd::Regular(const QString& text)
{
    Word().TypeNormalText(text);
}

void CTrZukaWrd::Bold(const QString& text)
{
    Word().TypeBoldText(text);
}

void CTrZukaWrd::Paragraphs(int count)
{
    for (int i = 0; i < count; ++i)
        Word().TypeParagraph();
}

// Sets the look anew for each cell, because formatting carries on from the caret. A data row is
// inserted straight below a shaded header row, hence the explicit ClearShading.
void CTrZukaWrd::WriteCell(const QString& text, bool header)
{
    if (header) {
        Word().SetShading10();
        Word().SetFont(kArial, kHeaderFontSize);
        Word().SetSpaceBefore(kSpaceBefore);
        Word().AlignLeft();
        Bold(text);
    } else {
        Word().ClearShading();
        Word().SetFont(kArial, kHeaderFontSize);
        Regular(text);
    }
}

// Builds the table cell by cell: the first width makes a table of one column, and each further
// width adds a column to the right, which is filled before the next is made. For {4, 2, 4, 7} that
// is InsertTable(4) and three added columns. Both lists must be non-empty, and there must be a
// text for each width. The widths used in this code add up to 17, also in the page header and the
// signature tables.
void CTrZukaWrd::WriteRow(const std::vector<double>& widths, const std::vector<QString>& texts, bool header)
{
    Word().InsertTable(widths.front(), 0);
    WriteCell(texts.front(), header);
    for (std::size_t i = 1; i < widths.size(); ++i) {
        Word().MoveRightWords(EZyrExtend::Move, 1);
        Word().InsertTableColumn(widths[i]);
        WriteCell(texts[i], header);
    }
    EndTable();
}

// Works only while the table is the last thing in the document, since the row is added from the
// end. Pass one text per column, an empty one for a blank cell: the caret advances one cell per
// text, so a shorter list would leave the last cells untouched.
void CTrZukaWrd::AppendRow(const std::vector<QString>& texts, bool header)
{
    Word().EndOfDocument();
    Word().InsertTableRow();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            Word().MoveRightWords(EZyrExtend::Move, 1);
        WriteCell(texts[i], header);
    }
    EndTable();
}

void CTrZukaWrd::EndTable()
{
    Word().EndOfDocument();
    // WriteCell leaves the smaller table font behind; without this the text after a table would go
    // on in size 9 instead of 11.
    Word().SetFont(kArial, kFontSize);
}

// ---- Header.

void CTrZukaWrd::WritePageHeader()
{
    // Fills a table of two columns, sender on the left and document data on the right, with the
    // title underneath. It needs the record open and current.
    const CRsEvidDokl& d = *m_pDokl;
    CZyrMsWord& word = Word();
    // From here up to ShowMainDocument the typing goes into the page header; without the switch
    // back at the end the body would land there as well.
    word.ShowPageHeader();
    word.InsertTable(11, 0);
    word.SetSpaceBefore(kSpaceBefore);
    word.AlignLeft();
    if (!InsertLogo(kLogo))
        word.TypeItalicText(QStringLiteral("(") + kLogo + QStringLiteral(") "));
    word.TypeParagraph();
    word.AlignLeft();
    word.SetFont(kArial, kFontSize);
    // Orders are headed by the organisation and the department named in the program's settings,
    // protocols by the branch with its address, which the text then calls "skladovatel".
    if (IsOrder()) {
        Bold(d.m_strNazOrg2.toUpper());
        word.TypeParagraph();
        const CZyrCore* core = ZyrAppCore();
        Regular(core ? core->ReadIniString(QStringLiteral("Zuka"), QStringLiteral("NazOdboru")) : QString());
    } else {
        Regular(QStringLiteral("pobočka "));
        Bold(d.m_strNazOrgStrukt2.toUpper());
        word.TypeParagraph();
        Regular(FormatAddress(d.m_strMisto2, d.m_strPSC2, d.m_strUlice2));
        word.TypeParagraph();
        Bold(QStringLiteral("(dále jen skladovatel)"));
    }
    word.MoveRightWords(EZyrExtend::Move, 1);
    word.InsertTableColumn(6);
    word.AlignRight();
    word.SetFont(kArial, kFontSize);
    Regular(IsOrder() ? QStringLiteral("V Praze dne: ") : QStringLiteral("Dne: "));
    Regular(HeaderDate(d.m_DatEvidDokl));
    word.TypeParagraph();
    Regular(QStringLiteral("Doklad: ") + d.m_strIdeEvidDokl);
    word.TypeParagraph();
    // The receipt order takes its number from m_strCisloJednaci, the dispatch order and the permit
    // from m_strCisloJednaci3. Protocols print no such line here, since their body gives the
    // number of the order, so the paragraph that ends the line is typed for orders only.
    if (IsNprik())
        Regular(QStringLiteral("Příkaz: ") + d.m_strCisloJednaci);
    else if (IsVprik())
        Regular(QStringLiteral("Příkaz: ") + d.m_strCisloJednaci3);
    else if (IsPvst())
        Regular(QStringLiteral("Č.j. povol.: ") + d.m_strCisloJednaci3);
    if (IsOrder())
        word.TypeParagraph();
    // Both numbers are fields that Word works out for each page, for instance "List č. 2/3" on the
    // second of three.
    Regular(QStringLiteral("List č. "));
    word.InsertPageNumberField();
    Regular(QStringLiteral("/"));
    word.InsertPageCountField();
    // Moves the caret out of the table to the end of the header, so that the title stands below
    // both columns.
    word.EndOfDocument();
    word.TypeParagraph();
    word.AlignCenter();
    word.SetFont(kArial, 16);
    word.SetUnderline(true);
    Bold(GetTitle());
    word.SetUnderline(false);
    word.TypeParagraph();
    word.ShowMainDocument();
}

// ---- Bodies.

void CTrZukaWrd::WriteBody()
{
    // The header has its own fonts, so the body starts by setting its font again.
    Word().TypeParagraph();
    Word().SetFont(kArial, kFontSize);
    if (IsOrder())
        WriteOrderBody();
    else
        WriteProtocolBody();
}

// The persons table is common to the three orders. The goods are listed for receipt and dispatch
// only, while the permit states its purpose and names the receipt order instead. The sentence
// about validity is begun in one of two branches and finished by shared code.
void CTrZukaWrd::WriteOrderBody()
{
    const CRsEvidDokl& d = *m_pDokl;
    CZyrMsWord& word = Word();
    Regular(QStringLiteral("Na základě žádosti OSS: "));
    Bold(d.m_strNazOrg1);
    Regular(QStringLiteral(", "));
    Bold(d.m_strNazOrgStrukt1);
    Regular(QStringLiteral(", se sídlem: ") + FormatAddress(d.m_strMisto1, d.m_strPSC1, d.m_strUlice1) +
            QStringLiteral(", ze dne: ") + HeaderDate(d.m_DatEvidDokl2) + QStringLiteral(","));
    Paragraphs(2);
    word.AlignCenter();
    Bold(QStringLiteral("povoluji vstup "));
    Regular(QStringLiteral("do skladových prostor"));
    Paragraphs(2);
    Regular(QStringLiteral("pobočky "));
    Bold(d.m_strNazOrgStrukt2.toUpper());
    Regular(QStringLiteral(", se sídlem: "));
    Bold(FormatAddress(d.m_strMisto2, d.m_strPSC2, d.m_strUlice2));
    Regular(QStringLiteral(","));
    Paragraphs(2);
    word.AlignLeft();
    Regular(QStringLiteral("níže uvedeným osobám na základě předložení služebních průkazů:"));
    WriteOsobyTable();
    if (!IsPvst()) {
        word.TypeParagraph();
        word.AlignCenter();
        Bold(IsNprik() ? QStringLiteral("a naskladnění") : QStringLiteral("a vyskladnění"));
        word.TypeParagraph();
        word.AlignLeft();
        WriteItemsTable();
    }
    // In a dispatch order m_strCisloJednaci holds the number of the receipt order that brought the
    // goods in; its own number is the m_strCisloJednaci3 shown in the page header.
    if (IsVprik()) {
        word.TypeParagraph();
        Regular(
            QStringLiteral("Jedná se o zboží, které bylo naskladněno na základě naskladňovacího příkazu pod č.j.: ") +
            d.m_strCisloJednaci);
    }
    if (IsPvst()) {
        word.TypeParagraph();
        Regular(QStringLiteral("Účel povolení: "));
        Bold(d.m_strNazDuvodu);
        Paragraphs(2);
        Regular(QStringLiteral(
                    "Povolení se týká zboží, které bylo naskladněno na základě naskladňovacího příkazu pod č.j.: ") +
                d.m_strCisloJednaci + QStringLiteral(" a je platné od: "));
    } else {
        Paragraphs(2);
        Regular(QStringLiteral("Tento příkaz se vydává za účelem ") +
                (IsNprik() ? QStringLiteral("naskladnění") : QStringLiteral("vyskladnění")) +
                QStringLiteral(" shora uvedeného zboží a je platný od: "));
    }
    // Both branches above end with "od: ", so the dates complete either sentence.
    Bold(OrderValidity(d.m_DatZac));
    Regular(QStringLiteral(" hod do: "));
    Bold(OrderValidity(d.m_DatKon));
    Regular(QStringLiteral(" hod."));
    // The contact's connection and function hang on the name: without a name the whole sentence is
    // left out, even if they are filled.
    if (!d.m_strNazOsoby2.isEmpty()) {
        Paragraphs(2);
        Regular(QStringLiteral("Kontaktní osoba na pobočce: "));
        Bold(d.m_strNazOsoby2);
        if (!d.m_strKodSpoje2.isEmpty()) {
            Regular(QStringLiteral(", "));
            Bold(d.m_strKodSpoje2);
        }
        if (!d.m_strNazFunkce2.isEmpty())
            Regular(QStringLiteral(", ") + d.m_strNazFunkce2);
        Regular(QStringLiteral("."));
    }
    Paragraphs(4);
    // The first column, 10 wide, stays empty and only pushes the signatory's name and function
    // into the right-hand 7.
    word.InsertTable(10, 0);
    word.SetSpaceBefore(kSpaceBefore);
    word.AlignLeft();
    word.MoveRightWords(EZyrExtend::Move, 1);
    word.InsertTableColumn(7);
    word.SetFont(kArial, kFontSize);
    word.SetSpaceBefore(kSpaceBefore);
    word.AlignCenter();
    Regular(d.m_strNazOsoby3);
    word.TypeParagraph();
    Regular(d.m_strNazFunkce3);
    word.EndOfDocument();
}

// The heading row is written before the loop, so a document without persons still shows an empty
// table.
void CTrZukaWrd::WriteOsobyTable()
{
    Paragraphs(2);
    CRsEvidDoklOsoby& persons = PrepareOsoby();
    persons.OpenOrThrow();
    WriteRow({4, 2, 4, 7},
             {QStringLiteral("Osoba"), QStringLiteral("Os. čís."), QStringLiteral("Spojení"),
              QStringLiteral("Zaměstnanec OJ OSS")},
             true);
    for (; !persons.IsEOF(); persons.MoveNextRow()) {
        // Joins the two unit names on separate lines of the cell. If only the second is filled, no
        // blank line comes before it.
        QString unit = persons.m_strNazOrgStrukt1;
        if (!persons.m_strNazOrgStrukt2.isEmpty())
            unit += (unit.isEmpty() ? QString() : QStringLiteral("\n")) + persons.m_strNazOrgStrukt2;
        AppendRow({persons.m_strNazOsoby, persons.m_strIdeOsoby, persons.m_strKodSpoje, unit}, false);
    }
    Word().EndOfDocument();
    persons.Close();
}

// Lists the goods of an order in one table with a row per item; the protocols use WriteItemCards
// instead.
void CTrZukaWrd::WriteItemsTable()
{
    Word().TypeParagraph();
    CRsEvidDoklPol& items = PrepareItems();
    items.OpenOrThrow();
    WriteRow({2, 7, 2, 6},
             {QStringLiteral("Id. čís."), QStringLiteral("Název zboží"), QStringLiteral("Množství"),
              QStringLiteral("Další údaje")},
             true);
    for (; !items.IsEOF(); items.MoveNextRow()) {
        const CRsAnZdrojeProstr& accounting = *items.m_pAnZdroje;
        const CRsProstr& means = *accounting.m_pProstr;
        const QString unit = means.m_pMJ ? means.m_pMJ->m_strIdeMJ : QString();
        // GetItemParamsText reads the parameters of the current item, so the row has to be typed
        // before MoveNextRow.
        AppendRow({accounting.m_strIdeAnZdroje, means.m_strNazProstr, Quantity(items.m_strMno) + u' ' + unit,
                   GetItemParamsText()},
                  false);
    }
    Word().EndOfDocument();
    items.Close();
}

void CTrZukaWrd::WriteProtocolBody()
{
    const CRsEvidDokl& d = *m_pDokl;
    CZyrMsWord& word = Word();
    Bold(d.m_strNazOrg1);
    Regular(QStringLiteral(", "));
    Bold(d.m_strNazOrgStrukt1);
    Regular(QStringLiteral(", se sídlem: ") + FormatAddress(d.m_strMisto1, d.m_strPSC1, d.m_strUlice1));
    word.TypeParagraph();
    Bold(QStringLiteral("(dále jen ukladatel)"));
    Paragraphs(2);
    // Each protocol names the order it carries out, from the same field as that order's own
    // header: m_strCisloJednaci for receipt, m_strCisloJednaci3 for dispatch.
    if (IsNaskl()) {
        Regular(QStringLiteral("Číslo naskladňovacího příkazu:\t"));
        Bold(d.m_strCisloJednaci);
    } else {
        Regular(QStringLiteral("Číslo vyskladňovacího příkazu:\t"));
        Bold(d.m_strCisloJednaci3);
    }
    word.TypeParagraph();
    Regular(QStringLiteral("Číslo jednací OSS:\t\t\t"));
    Bold(d.m_strCisloJednaci2);
    Paragraphs(2);
    Bold(QStringLiteral("Zboží:"));
    word.TypeParagraph();
    WriteItemCards();
    if (!d.m_strPozn.isEmpty()) {
        Regular(d.m_strPozn);
        Paragraphs(2);
    }
    Regular(ZyrIsSetKey(d.m_nSoub2) ? QStringLiteral("K protokolu je připojena příloha.")
                                    : QStringLiteral("Protokol je bez příloh."));
    Paragraphs(2);
    // One noun completes both labels, for example "Datum a čas zahájení naskladnění".
    const QString what = IsNaskl() ? QStringLiteral("naskladnění") : QStringLiteral("vyskladnění");
    Bold(QStringLiteral("Datum a čas zahájení ") + what + QStringLiteral(":\t"));
    Regular(ProtocolMoment(d.m_DatZac));
    word.TypeParagraph();
    Bold(QStringLiteral("Datum a čas ukončení ") + what + QStringLiteral(":\t"));
    Regular(ProtocolMoment(d.m_DatKon));
    Paragraphs(3);
    WriteProtocolSignatures();
}

// Reads the persons once to list them and count them, then draws the signature table from the
// count alone, so the recordset can be closed before the table is begun.
void CTrZukaWrd::WriteProtocolSignatures()
{
    const CRsEvidDokl& d = *m_pDokl;
    CZyrMsWord& word = Word();
    Bold(QStringLiteral("Za ukladatele:"));
    CRsEvidDoklOsoby& persons = PrepareOsoby();
    persons.OpenOrThrow();
    int count = 0;
    for (; !persons.IsEOF(); persons.MoveNextRow()) {
        // The first person follows the label on its line after one tab; the others start their own
        // line and need three tabs to stand below.
        Regular(count++ == 0 ? QStringLiteral("\t") : QStringLiteral("\t\t\t"));
        QString line = persons.m_strNazOsoby;
        if (!persons.m_strIdeOsoby.isEmpty())
            line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("os. čís.: ") +
                    persons.m_strIdeOsoby;
        Regular(line);
        word.TypeParagraph();
    }
    persons.Close();
    word.TypeParagraph();
    Bold(QStringLiteral("Za skladovatele:\t"));
    Regular(d.m_strNazOsoby2);
    if (!d.m_strNazFunkce2.isEmpty())
        Regular(QStringLiteral(", ") + d.m_strNazFunkce2);
    Paragraphs(3);

    const auto signature = [&](const QString& whose) {
        word.SetFont(kArial, kFontSize);
        word.SetSpaceBefore(kSpaceBefore);
        word.AlignLeft();
        Regular(kSignatureLine);
        word.TypeParagraph();
        Regular(whose);
    };
    const QString depositor = QStringLiteral("podpis ukladatele");
    // The table has three columns: the storing side, an empty gap and the depositing side.
    word.InsertTable(5.5, 0);
    signature(QStringLiteral("podpis skladovatele"));
    word.MoveRightWords(EZyrExtend::Move, 1);
    word.InsertTableColumn(6);
    word.SetSpaceBefore(kSpaceBefore);
    word.MoveRightWords(EZyrExtend::Move, 1);
    word.InsertTableColumn(5.5);
    word.SetSpaceBefore(kSpaceBefore);
    // The first depositor signs beside the storing side. With no persons the third cell stays
    // empty and the loop below does not run.
    if (count > 0) {
        signature(depositor);
        --count;
    }
    // Each further depositor gets a row of their own. With three persons the count is 2 here, so
    // two rows follow, each filled in the third column, two cells to the right of the first.
    for (; count > 0; --count) {
        word.EndOfDocument();
        word.InsertTableRow();
        word.MoveRightWords(EZyrExtend::Move, 2);
        Paragraphs(2);
        Regular(kSignatureLine);
        word.TypeParagraph();
        Regular(depositor);
    }
    word.EndOfDocument();
}

// Gives each item a table of its own with four rows: two of headings, then the values in the same
// two-line arrangement. Area thus stands below quantity, and the type of store, given for receipts
// only, below the other data.
void CTrZukaWrd::WriteItemCards()
{
    Word().TypeParagraph();
    CRsEvidDoklPol& items = PrepareItems();
    items.OpenOrThrow();
    const CKodSkladu storeKinds;
    for (; !items.IsEOF(); items.MoveNextRow()) {
        const CRsAnZdrojeProstr& accounting = *items.m_pAnZdroje;
        const CRsProstr& means = *accounting.m_pProstr;
        const QString unit = means.m_pMJ ? means.m_pMJ->m_strIdeMJ : QString();
        WriteRow({2, 7, 1.7, 0.9, 5.4},
                 {QStringLiteral("Čís. pol."), QStringLiteral("Název zboží"), QStringLiteral("Množství"),
                  QStringLiteral("MJ"), QStringLiteral("Další údaje")},
                 true);
        AppendRow({QString(), QString(), QStringLiteral("Plocha"), QString(),
                   IsNaskl() ? QStringLiteral("Typ skladu") : QString()},
                  true);
        AppendRow(
            {accounting.m_strIdeAnZdroje, means.m_strNazProstr, Quantity(items.m_strMno), unit, GetItemParamsText()},
            false);
        const CRsSklady* store = accounting.m_pSklady;
        // An unset area leaves its cell blank, though the unit "m2" is still typed. The type of
        // store is blank for a dispatch or when the item has no store.
        AppendRow({QString(), QString(), ZyrIsSetKey(items.m_nPlocha) ? QString::number(items.m_nPlocha) : QString(),
                   QStringLiteral("m2"),
                   IsNaskl() && store ? storeKinds.CodeListTextAt(store->m_nKodSkladu) : QString()},
                  false);
        Word().EndOfDocument();
        // The paragraph keeps the cards apart; Word joins tables that follow each other directly,
        // and AppendRow would then extend the joined one.
        Word().TypeParagraph();
    }
    items.Close();
}
