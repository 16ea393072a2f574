// The handover-protocol body of CTrEvidWrd2011: running text in Times New Roman, a block of lines
// per item, the stored texts and the signature tables.
#include "codelists/RsMJ.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/values/UserLocale.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrBaseApp.h"
#include "framework/util/ZyrLongBinaryFile.h"
#include "measures/RsUdal.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoc.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/reports/view/TrEvidWrd2011.h"

#include <QFile>
#include <QScopeGuard>
#include <iterator>

namespace {

// One font for the whole protocol; it is set again after inserted RTF and around the signature
// cells, where the format may have changed.
const QString kPreFont = QStringLiteral("Times New Roman");
constexpr int kPreFontSize = 11;
// Used for the first table cell and for the added column, so both signature cells get the same
// width.
constexpr double kPreSignatureCell = 7.5;

// The accounting-item parameters an item block prints, by type.
const QString kPreSerial = QStringLiteral("91F73DD1-AFE4-4FD8-81D6-435F44158F7A");
const QString kPrePlate = QStringLiteral("B0DDAF35-A07C-4FCB-993E-A77D38995086");
const QString kPreVin = QStringLiteral("9642400E-35CC-4B7B-AF82-40F7FC3E915F");
const QString kPreYear = QStringLiteral("B8A0109E-A56D-4D93-BC74-5140B178DA9C");
const QString kPreInventory = QStringLiteral("BF526C84-B482-488A-9DD0-DB5FAA05B6A6");
const QString kPreRenewFrom = QStringLiteral("9B18478A-71A4-4B9B-B69A-914D437A8C14");
const QString kPreRenewTo = QStringLiteral("2CFD40F3-3628-4C79-89C3-B871870081F0");
const QString kPreExpiry = QStringLiteral("F989056C-D259-4A39-8398-01BB77F69A9C");
const QString kPrePackage = QStringLiteral("0CC9FAA6-2098-44E2-A39A-840DD339B471");

// The exact unit price with up to 9 decimals, always at least two: the completion looks for the
// separator the display text was written with, which need not be a comma.
QString PreExactPrice(const QString& plain)
{
    // If the formatted number is 12, it becomes 12,00; 12,5 becomes 12,50; 12,345 has more than
    // one digit after the separator and stays as it is. The padding only appends zeros, so the
    // value does not change.
    CZyrNumber number(9);
    number.SetText(plain);
    QString text = number.Format(true);
    const QString point = ZyrAppUsesDecimalComma() ? QStringLiteral(",") : CUserLocale().GetDecimalPoint();
    // Searched from the end, so that only the digits after the last separator are counted.
    const qsizetype at = text.lastIndexOf(point);
    if (at < 0)
        text += point + QStringLiteral("00");
    else if (text.size() - at - point.size() == 1)
        text += QLatin1Char('0');
    return text;
}

} // namespace

// Switches the page only when it is landscape. A Word failure becomes an error with its own
// message, and as WritePre calls this ahead of its try block, that message is not replaced by the
// general one there.
void CTrEvidWrd2011::SetPortrait()
{
    try {
        if (Word().IsLandscape())
            Word().SetPortrait();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nastavit orientaci tisku na výšku !"));
    }
}

// Label in normal type, value in bold, then the end of the line. The labels carry their own tabs,
// so a new label needs as many as line its value up with the others.
void CTrEvidWrd2011::TypeLine(const QString& label, const QString& value)
{
    Word().TypeNormalText(label);
    Word().TypeBoldText(value);
    Word().TypeParagraph();
}

// Goes through a temporary file, because Word is given a path and not the bytes. Empty data or an
// empty path inserts nothing and leaves the font alone.
void CTrEvidWrd2011::InsertRtfText(const CLongBinary& data)
{
    if (data.GetLength() == 0)
        return;
    const QString path = SaveLongBinaryToTempRtf(data);
    if (path.isEmpty())
        return;
    // Set up before Word gets the path, so the file is also removed when the insertion throws.
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    Word().InsertRtfFile(path, false);
    // The inserted text keeps its own format; what follows is the protocol's again.
    Word().SetFont(kPreFont, kPreFontSize);
}

// Types from top to bottom at the cursor, so the order of the statements is the order on the page.
// The document row stays open to the end, because the signatures and the closing note still read
// its fields.
void CTrEvidWrd2011::WritePre()
{
    SetPortrait();
    try {
        CRsEvidDokl& document = OpenDokl();
        document.OpenOrThrow();
        if (document.IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se najít doklad !"));
        const CRsEvidDokl& d = document;
        CZyrMsWord& word = Word();
        word.SetFont(kPreFont, kPreFontSize);

        // The copy, sheet and attachment numbers are completed by hand.
        word.TypeNormalText(QString(37, u'-') + QString(37, u' ') + QStringLiteral("\t\t\t\tVýtisk číslo:"));
        word.TypeParagraph();
        word.TypeNormalText(QStringLiteral("k Č.j.: ") + d.m_strCisloJednaci);
        word.TypeParagraph();
        word.TypeNormalText(QString(10, u'\t') + QStringLiteral("Počet listů:"));
        word.TypeParagraph();
        word.TypeNormalText(QString(10, u'\t') + QStringLiteral("Počet příloh:"));
        word.TypeParagraph();

        word.AlignCenter();
        word.TypeParagraph();
        word.TypeBoldText(QStringLiteral("PROTOKOL O PŘEDÁNÍ A PŘEVZETÍ VĚCI"));
        word.TypeParagraph();
        word.TypeBoldText(QStringLiteral("k výdejce/příjemce/převodce č: ") + d.m_strIdeDud);
        word.TypeParagraph();
        // Ends the centring of the title; without it the party blocks below would be centred too.
        word.AlignLeft();
        word.TypeParagraph();
        word.TypeParagraph();

        // Types five paragraphs: label with organisation, three indented lines and a blank one.
        // Empty values still get their lines, so both parties' blocks keep the same shape.
        const auto party = [&word](const QString& label, const QString& org, const QString& person,
                                   const QString& street, const QString& place) {
            word.TypeUnderlinedText(label);
            word.TypeNormalText(QStringLiteral("\t"));
            word.TypeBoldText(org);
            word.TypeParagraph();
            for (const QString& line : {QStringLiteral("\t\tzastoupení: ") + person, QStringLiteral("\t\t") + street,
                                        QStringLiteral("\t\t") + place}) {
                word.TypeNormalText(line);
                word.TypeParagraph();
            }
            word.TypeParagraph();
        };
        party(QStringLiteral("Předávající:"), d.m_strNazOrg1, GetPerson(1), d.m_strUlice1, GetPlace(1));
        party(QStringLiteral("Přebírající:"), d.m_strNazOrg2, GetPerson(2), d.m_strUlice2, GetPlace(2));
        // One filled field out of the three is enough. The same flag decides on the carrier's
        // signature table further down, so block and signature appear together or not at all.
        const bool carrier = !d.m_strNazOrg6.isEmpty() || !d.m_strNazOsoby6.isEmpty() || !d.m_strIdeOsoby6.isEmpty();
        if (carrier) {
            word.TypeUnderlinedText(QStringLiteral("Přepravce:"));
            word.TypeNormalText(QStringLiteral("\t"));
            word.TypeBoldText(d.m_strNazOrg6);
            word.TypeParagraph();
            word.TypeNormalText(QStringLiteral("\t\tzastoupení: ") + d.m_strNazOsoby6);
            word.TypeParagraph();
            word.TypeNormalText(QStringLiteral("\t\tIdentifikace osoby přepravce: ") + d.m_strIdeOsoby6);
            word.TypeParagraph();
            word.TypeParagraph();
        }

        // WritePreItem adds to this member, so it has to start from zero before the loop;
        // otherwise a second run would carry on from the earlier sum.
        m_strTotal = QStringLiteral("0.0");
        // The loop moves this recordset while WritePreItem reads through m_pItems, so both must be
        // the same object.
        CRsEvidDoklPol& items = PrepareItems();
        items.OpenOrThrow();
        for (; !items.IsEOF(); items.MoveNextRow())
            WritePreItem();
        word.TypeBoldText(QStringLiteral("Souhrnná cena celkem (bez DPH):\t") + FormatCurrencyText(m_strTotal) +
                          QStringLiteral(" Kč"));
        word.TypeParagraph();
        word.TypeParagraph();

        // A document without a store still gets the label, with nothing after it.
        const CRsEvidSklady* store = d.m_pEvidSklady.get();
        word.TypeNormalText(QStringLiteral("Sklad ZEPO:\t\t") + (store ? store->m_strIdeEvidSkladu : QString()));
        word.TypeParagraph();
        // Without an event both of its values are empty, and the loop below leaves their lines
        // out, as it does for an empty reason.
        const CRsUdal* event = d.m_pUdal.get();
        for (const auto& [label, value] :
             {std::pair{QStringLiteral("Důvod:\t\t\t"), d.m_strNazDuvodu},
              std::pair{QStringLiteral("Evid. č. kriz. sit.:\t"), event ? event->m_strIdeEvidUdal : QString()},
              std::pair{QStringLiteral("Evid. náz. kriz. sit.:\t"), event ? event->m_strNazEvidUdal : QString()}}) {
            if (value.isEmpty())
                continue;
            word.TypeNormalText(label + value);
            word.TypeParagraph();
        }

        word.TypeParagraph();
        word.TypeBoldText(QStringLiteral("Doplňující informace:"));
        word.TypeParagraph();
        if (const CRsEvidDoc* text = d.m_pEvidDocText.get())
            InsertRtfText(text->m_DataDoc);

        word.TypeParagraph();
        word.TypeNormalText(QStringLiteral("Místo předání a převzetí:\t") + d.m_strNazMista);
        // The line break comes before the second place, not after it, because the one following
        // this block ends whichever line was typed last.
        if (!d.m_strNazMista2.isEmpty()) {
            word.TypeParagraph();
            word.TypeNormalText(QStringLiteral("Místo užití předmětu:\t\t") + d.m_strNazMista2);
        }
        word.TypeParagraph();
        // A date at midnight without its time; the empty date as nothing.
        const CZyrDateTime& date = d.m_DatEvidDokl;
        word.TypeNormalText(QStringLiteral("Datum předání a převzetí:\t") +
                            (date.IsNullDate() ? QString() : date.COleDateTime::Format(0)));
        // The first of the five ends the date line, so four blank lines remain above the
        // signatures.
        for (int i = 0; i < 5; ++i)
            word.TypeParagraph();

        WritePreSignatures(true, d.m_strNazOsoby2, QStringLiteral("Přebírající"), QStringLiteral("(razítko a podpis)"));
        // WritePreSignatures leaves the cursor at the end of the document, so these paragraphs
        // fall between the two tables and keep them apart.
        if (carrier) {
            for (int i = 0; i < 4; ++i)
                word.TypeParagraph();
            WritePreSignatures(false, d.m_strNazOsoby6, QStringLiteral("Přepravce"), QStringLiteral("(podpis)"));
        }
        const CRsEvidDoc* note = d.m_pEvidDocPozn.get();
        // InsertRtfText would skip empty data by itself; the length is tested here so that an
        // empty note does not add a blank paragraph either.
        if (note && note->m_DataDoc.GetLength() > 0) {
            word.TypeParagraph();
            InsertRtfText(note->m_DataDoc);
        }
        items.Close();
        document.Close();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vygenerovat předání !"));
    }
}

// Two borderless cells side by side: the handing party's (or nothing) and the other one's.
void CTrEvidWrd2011::WritePreSignatures(bool handing, const QString& name, const QString& role, const QString& remark)
{
    CZyrMsWord& word = Word();
    // No paragraph follows the last text, which would leave an empty line at the bottom of the
    // cell.
    const auto cell = [&word](const QString& who, const QString& what, const QString& how) {
        word.ClearCellBorders();
        word.SetFont(kPreFont, kPreFontSize);
        word.SetSpaceBefore(0);
        word.AlignCenter();
        word.TypeNormalText(who);
        word.TypeParagraph();
        word.TypeBoldText(what);
        word.TypeParagraph();
        word.TypeNormalText(how);
    };
    // The table starts as the left cell alone. That one is finished first, then the cursor moves
    // on and the right cell is added as a new column.
    word.InsertTable(kPreSignatureCell, 0);
    if (handing)
        cell(m_pDokl->m_strNazOsoby1, QStringLiteral("Předávající"), QStringLiteral("(razítko a podpis)"));
    else
        word.ClearCellBorders();
    word.MoveRightWords(EZyrExtend::Move, 1);
    word.InsertTableColumn(kPreSignatureCell);
    cell(name, role, remark);
    // Leaves the table, so that whatever is typed next lands below it and not in the right cell.
    word.EndOfDocument();
    word.SetFont(kPreFont, kPreFontSize);
}

// Prints the current row and adds its price to m_strTotal, so it must run exactly once per row.
// The item, its accounting item and its means are dereferenced unchecked and have to be set; only
// the unit may be null.
void CTrEvidWrd2011::WritePreItem()
{
    CRsEvidDoklPol& item = *m_pItems;
    const CRsAnZdrojeProstr& accounting = *item.m_pAnZdroje;
    const CRsProstr& means = *accounting.m_pProstr;
    ReadMeansParams();

    CZyrDatabase* database = GetDatabase();
    struct SParam
    {
        // A reference is enough, as the constants at the top of the file outlive the array.
        const QString& guid;
        // True takes the value from the date column, false from the text column.
        bool date;
    };
    // The positions are used as fixed indexes below, such as 0 for the serial number, 7 for the
    // expiry and 8 for the package. Append new types at the end; one put in the middle would shift
    // values under the wrong labels.
    const SParam types[] = {{kPreSerial, false}, {kPrePlate, false},     {kPreVin, false},
                            {kPreYear, false},   {kPreInventory, false}, {kPreRenewFrom, true},
                            {kPreRenewTo, true}, {kPreExpiry, true},     {kPrePackage, false}};
    constexpr int kTypes = int(std::size(types));
    long keys[kTypes];
    QString values[kTypes];
    // Resolved once before the rows are read, so that each row needs only a comparison of numbers.
    for (int i = 0; i < kTypes; ++i)
        keys[i] = database->GetTypeKey(types[i].guid);
    CRsAnZdrojePar& rows = PrepareItemParams();
    rows.OpenOrThrow();
    // One pass collects the values in whatever order the rows come. If two rows have the same
    // type, the later one wins; a type without a row stays empty.
    for (; !rows.IsEOF(); rows.MoveNextRow())
        for (int i = 0; i < kTypes; ++i)
            if (rows.m_nTypuPar == keys[i])
                values[i] = types[i].date ? rows.m_datHodnParDat.FormatDate() : rows.m_strHodnParText;
    const QString& serial = values[0];
    // Assigned even when empty, so the previous item's package value does not stay in the member.
    m_strPackage = values[8];

    CZyrNumber quantity(5);
    quantity.SetText(item.m_strMno);
    const QString unit = means.m_pMJ ? means.m_pMJ->m_strIdeMJ : QString();
    // Leaves the whole line out when the value is empty, so the length of a block differs between
    // items. Lines typed with TypeLine directly are printed in any case.
    const auto optional = [this](const QString& label, const QString& value) {
        if (!value.isEmpty())
            TypeLine(label, value);
    };
    TypeLine(QStringLiteral("Předmět předání:\t"), means.m_strNazProstr);
    TypeLine(QStringLiteral("Ident. zdroje:\t\t"), accounting.m_strIdeAnZdroje);
    optional(QStringLiteral("Výrobní šarže:\t\t"), accounting.m_strSarze);
    optional(QStringLiteral("Datum exspirace:\t"), values[7]);
    optional(QStringLiteral("Kód SÚKL:\t\t"), m_strSuklCode);
    optional(QStringLiteral("Registr. název SÚKL:\t"), m_strSuklName);
    optional(QStringLiteral("Doplněk názvu SÚKL:\t"), m_strSuklSupplement);
    TypeLine(QStringLiteral("Množství:\t\t"), quantity.Format(true) + QLatin1Char(' ') + unit);
    optional(QStringLiteral("Počet v balení:\t\t"), m_strPackage);
    optional(QStringLiteral("SPZ:\t\t\t"), values[1]);
    // A missing serial number is stated in words instead of dropping the line.
    TypeLine(QStringLiteral("Výrobní číslo:\t\t"), serial.isEmpty() ? QStringLiteral("bez výrobního čísla") : serial);
    optional(QStringLiteral("VIN:\t\t\t"), values[2]);
    optional(QStringLiteral("Rok výroby:\t\t"), values[3]);
    optional(QStringLiteral("Doba obměny ode dne:\t"), values[5]);
    optional(QStringLiteral("Doba obměny do dne:\t"), values[6]);
    optional(QStringLiteral("Inventární číslo:\t"), values[4]);
    TypeLine(QStringLiteral("Cena za MJ přesná (bez DPH):\t\t"),
             PreExactPrice(accounting.m_strCenJednPresn) + QStringLiteral(" Kč"));
    // An empty price counts as 0 and leaves the sum unchanged. The stored item price is added, not
    // quantity times the exact unit price, so the total follows the prices printed in the blocks.
    m_strTotal = AddNumberText(m_strTotal, item.m_varCenCelk.isEmpty() ? QStringLiteral("0") : item.m_varCenCelk, 2);
    TypeLine(QStringLiteral("Cena celkem (bez DPH):\t\t"),
             FormatCurrencyText(item.m_varCenCelk) + QStringLiteral(" Kč"));
    optional(QStringLiteral("Dokumentace:\t\t"), item.m_strDokumentace);
    Word().TypeParagraph();
}
