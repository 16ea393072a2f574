/*
 * Writes handover protocols with CTrEvidWrd2011 into an office object owned by the test and
 * compares the resulting document with exact lists of paragraphs. SetUp stores one full and one
 * nearly empty protocol, Write runs the writer and returns the paragraphs, and From cuts out the
 * stretch to compare. The text is read from the document model, so most checks need no office
 * suite; only the end of the first test converts the document to PDF.
 */
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/tests/support/TestTools.h"
#include "framework/platform/values/UserLocale.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "stock/operations/RsEvidDoc.h"
#include "stock/reports/view/TrEvidWrd2011.h"
#include "stock/reports/view/tests/WordPdfPages.h"

#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Protocol 300 "H-300" for issue "V-7": handing party Hasiči (Jan Novák, velitel; no PSC, Praha),
// taking party Obec (Eva Malá; 110 00 Praha), of the carrier only the identifier "OP-123"; store S1,
// event E-1 "Povodeň", a text after the items and a closing note. Items: 2 of R1 (Deka at 12.125, no
// parameters) and 3 of R2 (Stan at 12.5 with batch, documentation and parameters: serial number, a
// plate, two VIN rows, renewal from 31.12.9999 and to 30.6.2025, expiry 31.1.2026, package).
// Protocol 301 has neither carrier, items nor texts.
class HandoverProtocolWordTest : public RegisterViewTest
{
protected:
    // The base class goes first because it provides the database and the own node that the inserts
    // need.
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked about here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The texts are stored ahead of the other rows because the insert of protocol 300 contains
        // their keys. The \'9e and \'e1 are RTF escapes for ž and á, which the expected paragraphs
        // show as letters.
        const long text = StoredText("{\\rtf1\\ansi Text za polo\\'9ekami\\par}");
        const long note = StoredText("{\\rtf1\\ansi Pozn\\'e1mka na konec\\par}");
        // The parameter types are already in the table Typy; the test looks up their keys by GUID
        // instead of assuming numbers.
        const QString serial = TypeKey(u"91F73DD1-AFE4-4FD8-81D6-435F44158F7A"_s);
        const QString plate = TypeKey(u"B0DDAF35-A07C-4FCB-993E-A77D38995086"_s);
        const QString vin = TypeKey(u"9642400E-35CC-4B7B-AF82-40F7FC3E915F"_s);
        const QString from = TypeKey(u"9B18478A-71A4-4B9B-B69A-914D437A8C14"_s);
        const QString to = TypeKey(u"2CFD40F3-3628-4C79-89C3-B871870081F0"_s);
        const QString expiry = TypeKey(u"F989056C-D259-4A39-8398-01BB77F69A9C"_s);
        const QString package = TypeKey(u"0CC9FAA6-2098-44E2-A39A-840DD339B471"_s);
        for (const QString& sql : {
                 // Each row comes after those whose keys it uses: store, group, event and unit,
                 // then means, resources, parameters, the protocols and their items. Parameters 42
                 // and 43 share one type on purpose, to show which of two VIN rows is printed. In
                 // each statement %N stands for the own node and is replaced just before
                 // execution.
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                 "(10, 'G-ES-10', %N, 'S1')"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) "
                 "VALUES (20, 'G-EI-20', %N, 'G1')"_s,
                 u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, NazEvidUdal) VALUES "
                 "(30, 'G-U-30', %N, 'E-1', 'Povodeň')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %N, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES "
                 "(25, 'G-P-25', %N, 'Deka', 5), (26, 'G-P-26', %N, 'Stan', 5)"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, nEvidInventSkup, CenJednPresn, Sarze) VALUES "
                 "(1, 'G-A-1', %N, 1, 'R1', 'Deky', 25, 10, 20, 12.125, NULL), "
                 "(2, 'G-A-2', %N, 1, 'R2', 'Stany', 26, 10, 20, 12.5, 'Š-5')"_s,
                 u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParText, "
                 "HodnParDat) VALUES "
                 "(40, 'G-AP-40', %N, 2, "_s +
                     serial + u", 'SN-9', NULL), (41, 'G-AP-41', %N, 2, "_s + plate +
                     u", '1A2 3456', NULL), (42, 'G-AP-42', %N, 2, "_s + vin +
                     u", 'VIN-STARY', NULL), "
                     "(43, 'G-AP-43', %N, 2, "_s +
                     vin + u", 'VIN-NOVY', NULL), (44, 'G-AP-44', %N, 2, "_s + from +
                     u", NULL, {ts '9999-12-31 00:00:00'}), (45, 'G-AP-45', %N, 2, "_s + to +
                     u", NULL, {ts '2025-06-30 00:00:00'}), (46, 'G-AP-46', %N, 2, "_s + expiry +
                     u", NULL, {ts '2026-01-31 00:00:00'}), (47, 'G-AP-47', %N, 2, "_s + package +
                     u", '10 ks', NULL)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, "
                 "nEvidSkladu, nEvidInventSkup, nUdal, IdeDud, CisloJednaci, NazOrg1, NazOsoby1, NazFunkce1, "
                 "Ulice1, PSC1, Misto1, NazOrg2, NazOsoby2, Ulice2, PSC2, Misto2, IdeOsoby6, NazDuvodu, NazMista, "
                 "nEvidDocText, nEvidDocPozn) VALUES "
                 "(300, 'G-D-300', %N, 2, 'H-300', {ts '2024-03-05 00:00:00'}, 10, 20, 30, 'V-7', 'CJ-1', "
                 "'Hasiči', 'Jan Novák', 'velitel', 'Polní 1', NULL, 'Praha', 'Obec', 'Eva Malá', 'Nová 5', "
                 "'110 00', 'Praha', 'OP-123', 'Cvičení', 'Sklad Jih', "_s +
                     QString::number(text) + u", "_s + QString::number(note) +
                     u"), "
                     "(301, 'G-D-301', %N, 2, 'H-301', {ts '2024-03-05 00:00:00'}, 10, 20, NULL, 'V-8', NULL, "
                     "'Hasiči', NULL, NULL, NULL, NULL, NULL, 'Obec', NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                     "NULL, NULL)"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno, "
                 "Dokumentace) VALUES (200, 'G-I-200', %N, 300, 1, 1, 2, NULL), "
                 "(201, 'G-I-201', %N, 300, 2, 1, 3, 'návod')"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%N"_s, QString::number(m_nOwnNode)));
    }

    // Saves an RTF text through the recordset and returns its key. The key is read back as the
    // highest in the table, which holds as long as new keys grow and nothing else inserts in
    // between.
    long StoredText(const char* rtf)
    {
        CRsEvidDoc doc;
        EXPECT_TRUE(doc.Open());
        doc.AddNew();
        doc.m_DataDoc.SetData(QByteArray(rtf));
        EXPECT_TRUE(doc.Update());
        return Rows(u"SELECT MAX(nEvidDoc) FROM EvidDoc"_s).value(0).toLong();
    }

    QString TypeKey(const QString& guid)
    {
        const QStringList keys = Rows(u"SELECT nTypu FROM Typy WHERE gTypu = '"_s + guid + u"'"_s);
        // Not fatal: with no match an empty text is returned, and the insert built from it would
        // then fail, so look for this message first.
        EXPECT_EQ(keys.size(), 1) << guid.toStdString();
        return keys.value(0);
    }

    // The protocol written on the test's office object, its paragraphs; empty with the text shown.
    QStringList Write(long protocol)
    {
        // Each call uses a fresh writer on the same m_word, so a test may write repeatedly;
        // Model() then gives the document active at that moment.
        CTrEvidWrd2011 writer(static_cast<QObject*>(nullptr));
        writer.SetMsWord(&m_word);
        writer.SetPre(protocol);
        if (!writer.Execute()) {
            // Records the failure with the writer's own message and returns an empty list. The
            // first two tests assert that the list is not empty before they read its last line.
            ADD_FAILURE() << writer.GetErrorText().toStdString();
            return {};
        }
        // The paragraph after the last table or stored text is left empty.
        QStringList paragraphs = ZyrDocStoryText(Model().m_sections.front().body).split(u'\r');
        // Only blanks at the end are dropped, so that back() is the last visible text. Those at
        // the start and in between stay, since they are part of the compared layout.
        while (!paragraphs.isEmpty() && paragraphs.back().isEmpty())
            paragraphs.removeLast();
        return paragraphs;
    }

    const CZyrDocModel& Model() { return m_word.GetActiveDocument().model; }

    // The document as pdftotext reads it, its pages in one simplified text.
    QString PdfText(const QString& name) { return WordPdfPages(Model(), m_folder.path(), name).join(u' '); }

    // Holds the files of the PDF conversion and is deleted together with the test object.
    QTemporaryDir m_folder;
    CZyrMsWord m_word;
};

// The paragraphs from the one that starts with the first text, as many as expected.
QStringList From(const QStringList& paragraphs, const QString& first, qsizetype count)
{
    // Takes the first paragraph that begins with the text, tabs included: "Jan Novák" finds the
    // signature cell and not the earlier line, which starts with two tabs. If fewer paragraphs are
    // left than asked for, the list is shorter and the comparison fails.
    for (qsizetype i = 0; i < paragraphs.size(); ++i)
        if (paragraphs[i].startsWith(first))
            return paragraphs.mid(i, count);
    // No match gives an empty list, which differs from every expected one, so a missing line shows
    // up as a failed comparison.
    return {};
}

TEST_P(HandoverProtocolWordTest, AProtocolWritesItsPartiesItemBlocksTotalsTextsAndTheCarriersSignatures)
{
    const QStringList lines = Write(300);
    ASSERT_FALSE(lines.isEmpty());
    const CZyrDocSection& section = Model().m_sections.front();
    EXPECT_EQ(section.page.nOrientation, 0) << "portrait";
    EXPECT_FALSE(section.header.has_value());
    // Goes through the paragraphs including those in tables, and looks only at runs that have
    // text, since an empty run shows no font.
    for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(section.body))
        for (const CZyrDocInline& run : paragraph->inlines) {
            // The stored texts keep their own format.
            if (!run.strText.isEmpty() && !run.strText.contains(u"za položkami"_s) &&
                !run.strText.contains(u"na konec"_s)) {
                EXPECT_EQ(run.format.strFont, u"Times New Roman"_s) << run.strText.toStdString();
            }
        }

    // Tabs and blank paragraphs are compared exactly, so a change of layout fails here even if the
    // words stay the same.
    EXPECT_EQ(
        lines.mid(0, 8),
        QStringList({QString(37, u'-') + QString(37, u' ') + u"\t\t\t\tVýtisk číslo:"_s, u"k Č.j.: CJ-1"_s,
                     QString(10, u'\t') + u"Počet listů:"_s, QString(10, u'\t') + u"Počet příloh:"_s, QString(),
                     u"PROTOKOL O PŘEDÁNÍ A PŘEVZETÍ VĚCI"_s, u"k výdejce/příjemce/převodce č: V-7"_s, QString()}));
    // No blank before a place without its PSC; the carrier's block with its empty name lines.
    EXPECT_EQ(From(lines, u"Předávající:"_s, 15),
              QStringList({u"Předávající:\tHasiči"_s, u"\t\tzastoupení: Jan Novák, velitel"_s, u"\t\tPolní 1"_s,
                           u"\t\tPraha"_s, QString(), u"Přebírající:\tObec"_s, u"\t\tzastoupení: Eva Malá"_s,
                           u"\t\tNová 5"_s, u"\t\t110 00 Praha"_s, QString(), u"Přepravce:\t"_s, u"\t\tzastoupení: "_s,
                           u"\t\tIdentifikace osoby přepravce: OP-123"_s, QString(), u"Předmět předání:\tDeka"_s}));
    // Without parameters: name, identifier, quantity, no serial number and the two prices.
    EXPECT_EQ(From(lines, u"Předmět předání:\tDeka"_s, 7),
              QStringList({u"Předmět předání:\tDeka"_s, u"Ident. zdroje:\t\tR1"_s, u"Množství:\t\t2 ks"_s,
                           u"Výrobní číslo:\t\tbez výrobního čísla"_s, u"Cena za MJ přesná (bez DPH):\t\t12,125 Kč"_s,
                           u"Cena celkem (bez DPH):\t\t24,25 Kč"_s, QString()}));
    // The last of two VIN rows; an empty renewal date has no line.
    EXPECT_EQ(From(lines, u"Předmět předání:\tStan"_s, 16),
              QStringList({u"Předmět předání:\tStan"_s, u"Ident. zdroje:\t\tR2"_s, u"Výrobní šarže:\t\tŠ-5"_s,
                           u"Datum exspirace:\t31.1.2026"_s, u"Množství:\t\t3 ks"_s, u"Počet v balení:\t\t10 ks"_s,
                           u"SPZ:\t\t\t1A2 3456"_s, u"Výrobní číslo:\t\tSN-9"_s, u"VIN:\t\t\tVIN-NOVY"_s,
                           u"Doba obměny do dne:\t30.6.2025"_s, u"Cena za MJ přesná (bez DPH):\t\t12,50 Kč"_s,
                           u"Cena celkem (bez DPH):\t\t37,50 Kč"_s, u"Dokumentace:\t\tnávod"_s, QString(),
                           u"Souhrnná cena celkem (bez DPH):\t61,75 Kč"_s, QString()}));
    // The stored text appears between its heading and the place with its RTF turned into plain
    // letters, which shows that it was inserted as formatted text and not as its source.
    EXPECT_EQ(From(lines, u"Sklad ZEPO:"_s, 9),
              QStringList({u"Sklad ZEPO:\t\tS1"_s, u"Důvod:\t\t\tCvičení"_s, u"Evid. č. kriz. sit.:\tE-1"_s,
                           u"Evid. náz. kriz. sit.:\tPovodeň"_s, QString(), u"Doplňující informace:"_s,
                           u"Text za položkami"_s, QString(), u"Místo předání a převzetí:\tSklad Jih"_s}));
    EXPECT_TRUE(lines.contains(u"Datum předání a převzetí:\t5.3.2024"_s)) << lines.join(u'|').toStdString();
    // The closing note comes after the signature tables, which makes it the last paragraph.
    EXPECT_EQ(lines.back(), u"Poznámka na konec"_s);
    // Counts the tables at the top level of the section: one for the signatures of the two
    // parties, one for the carrier.
    int tables = 0;
    for (const CZyrDocBlock& block : section.body)
        tables += std::holds_alternative<CZyrDocTable>(block) ? 1 : 0;
    EXPECT_EQ(tables, 2);
    // The text runs cell by cell, so the three lines of the handing party come before the three of
    // the taking party, although the cells stand side by side.
    EXPECT_EQ(From(lines, u"Jan Novák"_s, 6), QStringList({u"Jan Novák"_s, u"Předávající"_s, u"(razítko a podpis)"_s,
                                                           u"Eva Malá"_s, u"Přebírající"_s, u"(razítko a podpis)"_s}));
    // The carrier's table: an empty first cell, the carrier's empty name, the role and the remark.
    const qsizetype carrier = lines.lastIndexOf(u"Přepravce"_s);
    // Guards the mid() below, which starts two paragraphs earlier; lastIndexOf gives -1 when no
    // paragraph consists of just this word.
    ASSERT_GT(carrier, 1);
    EXPECT_EQ(lines.mid(carrier - 2, 4), QStringList({QString(), QString(), u"Přepravce"_s, u"(podpis)"_s}));

    // Placed after the checks on the model, so those have run even where the suite is not
    // installed.
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QString pdf = PdfText(u"protokol"_s);
    // The pages are simplified into one text in which tabs and paragraph ends are single blanks.
    // That is why "Přepravce (podpis)" matches here in one piece, though the model has it as two
    // paragraphs.
    for (const QString& text :
         {u"PROTOKOL O PŘEDÁNÍ A PŘEVZETÍ VĚCI"_s, u"k výdejce/příjemce/převodce č: V-7"_s,
          u"Identifikace osoby přepravce: OP-123"_s, u"bez výrobního čísla"_s, u"12,125 Kč"_s, u"VIN-NOVY"_s,
          u"61,75 Kč"_s, u"Doplňující informace: Text za položkami"_s, u"Přepravce (podpis)"_s})
        EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << "\n in: " << pdf.toStdString();
    EXPECT_TRUE(pdf.endsWith(u"Poznámka na konec"_s)) << pdf.toStdString();
}

// Protocol 301 shows what is left when the data is missing: the labels of the parties, the store
// and the place stay, while the lines for the event and the reason, the item blocks and the
// carrier disappear.
TEST_P(HandoverProtocolWordTest, AnEmptyProtocolHasNoCarrierNoItemsAndAZeroTotal)
{
    const QStringList lines = Write(301);
    ASSERT_FALSE(lines.isEmpty());
    // The one search covers both the carrier's block and the carrier's signature table. Protocol
    // 300 gets them from the identifier alone, and here that is empty too.
    EXPECT_FALSE(lines.join(u'|').contains(u"Přepravce"_s)) << lines.join(u'|').toStdString();
    EXPECT_FALSE(lines.join(u'|').contains(u"Předmět předání"_s));
    EXPECT_EQ(From(lines, u"\t\tzastoupení: "_s, 1), QStringList({u"\t\tzastoupení: "_s}));
    // With no items the total is still printed, as 0,00. The blank paragraph right after the store
    // shows that neither reason nor event has a line.
    EXPECT_EQ(From(lines, u"Souhrnná"_s, 4), QStringList({u"Souhrnná cena celkem (bez DPH):\t0,00 Kč"_s, QString(),
                                                          u"Sklad ZEPO:\t\tS1"_s, QString()}));
    // Nothing after "Doplňující informace:" but the place; the signatures end the document.
    EXPECT_EQ(From(lines, u"Doplňující informace:"_s, 3),
              QStringList({u"Doplňující informace:"_s, QString(), u"Místo předání a převzetí:\t"_s}));
    // There is no closing note, so the signatures of the two parties are the last text.
    EXPECT_EQ(lines.back(), u"(razítko a podpis)"_s);
}

// The exact unit price keeps up to nine decimals and at least two, on the separator it was
// written with.
TEST_P(HandoverProtocolWordTest, TheExactUnitPriceIsCompletedOnTheDisplaySeparator)
{
    // Each case pairs a stored price with the text expected in one locale. Prices are padded to
    // two decimals but not cut: 12.5 becomes 12,50 and 0.123456789 keeps all nine. The case of
    // 1234 becoming 1,234.00 has a comma for the groups, so the zeros must go by the decimal
    // separator and not by the first separator found.
    const struct
    {
        const char* name;
        QLocale locale;
        // Goes into the SQL as it stands, hence with a decimal point in each case, whatever the
        // locale shows.
        QString price;
        QString shown;
    } cases[] = {
        {"comma, three decimals", QLocale(QLocale::Czech, QLocale::Czechia), u"12.125"_s, u"12,125"_s},
        {"comma, one decimal", QLocale(QLocale::Czech, QLocale::Czechia), u"12.5"_s, u"12,50"_s},
        {"comma, whole", QLocale(QLocale::Czech, QLocale::Czechia), u"12"_s, u"12,00"_s},
        {"comma, nine decimals", QLocale(QLocale::Czech, QLocale::Czechia), u"0.123456789"_s, u"0,123456789"_s},
        {"point, one decimal", QLocale(QLocale::English, QLocale::UnitedStates), u"12.5"_s, u"12.50"_s},
        {"point, whole with groups", QLocale(QLocale::English, QLocale::UnitedStates), u"1234"_s, u"1,234.00"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lasts until the end of the pass, so the locale of one case does not reach the next.
        const CUserLocaleScope locale(c.locale);
        // Changes only resource 1, which belongs to the first item of protocol 300. Its price line
        // is therefore the first one that From finds below.
        Db().ExecuteSQL(u"UPDATE AnZdroje SET CenJednPresn = "_s + c.price + u" WHERE nAnZdroje = 1"_s);
        const QStringList lines = Write(300);
        EXPECT_EQ(From(lines, u"Cena za MJ"_s, 1),
                  QStringList({u"Cena za MJ přesná (bez DPH):\t\t"_s + c.shown + u" Kč"_s}));
    }
}

// A TEST_P suite runs only when it is instantiated; this line supplies the databases for the tests
// above.
ZYR_INSTANTIATE_DATABASE_TESTS(HandoverProtocolWordTest);

} // namespace ZYR_UNITY_ID
} // namespace
