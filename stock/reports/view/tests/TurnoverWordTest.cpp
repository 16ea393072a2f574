/*
 * Opens a list over the inserted rows, lets its report write a document into m_word and compares
 * the sections' table rows with the expected text. Open fixes the period and loads the rows, and
 * Write passes the list's recordset to the report, so the two run in that order before Model reads
 * the active document. The last test also covers the list's own export, which writes to the
 * program-wide GetWord() instead of m_word.
 */
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/document/ZyrDocContent.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/tests/support/TestTools.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "stock/documents/view/EvidDoklPolObratyList.h"
#include "stock/reports/view/TrEvidWrdObraty.h"
#include "stock/reports/view/TrEvidWrdStavyObraty.h"
#include "stock/reports/view/tests/WordPdfPages.h"
#include "stock/reports/view/tests/WordTableRows.h"
#include "stock/view/StockTemplateIds.h"

#include <QScopeGuard>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Store S1; nomenclature N-B "Oděvy" holds Deka (sub-items P1 with 10 and P2 with 4 at 2 a unit,
// price index 3) and Stan (2 at 5, index 1), N-A "Lana" holds Lano (3 at 1) and Plachta (nothing,
// no movement). Posted receipts in March 2024: Hasiči took in 6 of Deka P1 and 2 of Stan, Obec 4 of
// Deka P2.
class TurnoverWordTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Stock and receipts are separate figures here: MnoUct and CenUctCelk are stored as given,
        // not added up from the items. The values are quantity times price, 10 * 2 = 20, 4 * 2 =
        // 8, 2 * 5 = 10 and 3 * 1 = 3; the receipts are 6, 2 and 4.
        for (const QString& sql : {
                 u"INSERT INTO MJ (nMJ, gMJ, IdeMJ, NazMJ) VALUES (7, 'G-MJ-7', 'ks', 'kus')"_s,
                 u"INSERT INTO Nomen (nNomen, gNomen, nUzlu, IdeNomen, NazNomen) VALUES "
                 "(60, 'G-N-60', %N, 'N-B', 'Oděvy'), (61, 'G-N-61', %N, 'N-A', 'Lana')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, nNomen) VALUES "
                 "(5, 'G-PR-5', %N, 'Deka', 7, 60), (6, 'G-PR-6', %N, 'Stan', 7, 60), "
                 "(8, 'G-PR-8', %N, 'Lano', 7, 61), (9, 'G-PR-9', %N, 'Plachta', 7, 61)"_s,
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                 "(10, 'G-ES-10', %N, 'S1')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, CenIndex, CenJedn, CenJednPresn, MnoUct, CenUctCelk, Podpol) VALUES "
                 "(30, 'G-A-30', %N, 1, 'R1', 'Deka 1', 5, 10, 3, 2, 2, 10, 20, 'P1'), "
                 "(31, 'G-A-31', %N, 1, 'R2', 'Deka 2', 5, 10, 3, 2, 2, 4, 8, 'P2'), "
                 "(32, 'G-A-32', %N, 1, 'R3', 'Stan', 6, 10, 1, 5, 5, 2, 10, NULL), "
                 "(33, 'G-A-33', %N, 1, 'R4', 'Lano', 8, 10, 1, 1, 1, 3, 3, NULL), "
                 "(34, 'G-A-34', %N, 1, 'R5', 'Plachta', 9, 10, 1, 1, 1, 0, 0, NULL)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, "
                 "JeStavAkt, NazOrg1) VALUES (100, 'G-ED-100', %N, 0, 'P1', '2024-03-01 00:00:00', 'A', 'Hasiči'), "
                 "(101, 'G-ED-101', %N, 0, 'P2', '2024-03-02 00:00:00', 'A', 'Obec')"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                 "VALUES (200, 'G-EP-200', %N, 100, 30, 1, 6), (201, 'G-EP-201', %N, 100, 32, 1, 2), "
                 "(202, 'G-EP-202', %N, 101, 31, 1, 4)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%N"_s, QString::number(m_nOwnNode)));
    }

    template <typename Rs, typename List> List* Open(int templateId, const QString& filter = QString())
    {
        // The frames of an earlier Open are dropped first, so treat a list pointer obtained before
        // this call as no longer valid.
        m_frames.clear();
        Param().SetCurNode(m_nOwnNode);
        Param().SetYear(0);
        // The parameters are set before the list is opened. The period takes in the receipts of 1
        // and 2 March, and the turnover report prints it in its header.
        Param().SetPeriodFrom(CZyrDateTime(2024, 1, 1));
        Param().SetPeriodTo(CZyrDateTime(2024, 6, 30));
        auto* list = OpenInFrame<Rs>(m_frames, new List, templateId, filter);
        // A null list goes back to the caller, which asserts on it. Otherwise all rows are loaded,
        // so that the row count and the report do not depend on how many were fetched so far.
        if (list)
            list->LoadAllRows();
        return list;
    }

    // The report of the list's rows on the test's office object at noon of 15 May 2024.
    template <typename Report, typename Rs> bool Write(CZyrListView& list)
    {
        Report report(&list);
        report.SetMsWord(&m_word);
        // The fixed clock makes the header's date 15.5.2024 on whatever day the test runs.
        report.SetClock(&m_clock);
        // The cast is unchecked: Rs must be the recordset type the list was opened with in Open.
        report.SetSource(static_cast<const Rs&>(*list.GetRecordset()));
        const bool done = report.Execute();
        EXPECT_TRUE(done) << report.GetErrorText().toStdString();
        return done;
    }

    const CZyrDocModel& Model() { return m_word.GetActiveDocument().model; }

    static QStringList Rows(const CZyrDocStory& story) { return WordTableRows(story); }

    static QString Joined(const QStringList& rows) { return rows.join(u'\n'); }

    CFixedClock m_clock{QDateTime(QDate(2024, 5, 15), QTime(12, 0))};
    CZyrMsWord m_word;
    QTemporaryDir m_folder;
};

// Two organisations make two sections, each with its own header; a second means of the same
// organisation, store and nomenclature is an item block of the same section; the sums add up the
// printed rows.
TEST_P(TurnoverWordTest, TheDocumentTurnoverPrintsASectionPerOrganisation)
{
    auto* list = Open<CRsEvidDoklObraty, CEvidDoklPolObratyList>(kTplEvidDoklPolObratyList);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(list->GetRowCount(), 3);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    ASSERT_TRUE((Write<CTrEvidWrdObraty, CRsEvidDoklObraty>(*list)));
    const CZyrDocModel& model = Model();
    ASSERT_EQ(model.m_sections.size(), 2u);
    EXPECT_EQ(model.m_sections.front().page.nOrientation, 1) << "landscape";
    // No item has two rows within one organisation, so its sums repeat its single row: Deka under
    // Hasiči has 6 received and 10 in stock worth 20. The sum of the whole report closes only the
    // last section: 6 + 2 + 4 = 12 received, 10 + 2 + 4 = 16 in stock and 20 + 10 + 8 = 38 in
    // value.
    const struct
    {
        const char* organisation;
        QStringList body;
    } sections[] = {
        {"Hasiči",
         {u"Položka: |Deka|MJ: ks|MJ Man.: |MJ Pom.: "_s, u"Klasifikace:|JKPOV: |C.index: 3"_s,
          u"Podpol.|Partie|Cena/MJ|Přijato|Vydáno|Zásoba v Man|Zásoba v Pom|Zásoba v MJ|Zásoba v Kč"_s,
          u"P1||2,00|6|0|0,00000|0,00000|10,00000|20,00"_s, u"|Za klasifikaci:||6|0|0,00000|0,00000|10,00000|20,00"_s,
          u"|Za položku:||6|0|0,00000|0,00000|10,00000|20,00"_s, u"Položka: |Stan|MJ: ks|MJ Man.: |MJ Pom.: "_s,
          u"Klasifikace:|JKPOV: |C.index: 1"_s,
          u"Podpol.|Partie|Cena/MJ|Přijato|Vydáno|Zásoba v Man|Zásoba v Pom|Zásoba v MJ|Zásoba v Kč"_s,
          u"||5,00|2|0|0,00000|0,00000|2,00000|10,00"_s, u"|Za klasifikaci:||2|0|0,00000|0,00000|2,00000|10,00"_s,
          u"|Za položku:||2|0|0,00000|0,00000|2,00000|10,00"_s}},
        {"Obec",
         {u"Položka: |Deka|MJ: ks|MJ Man.: |MJ Pom.: "_s, u"Klasifikace:|JKPOV: |C.index: 3"_s,
          u"Podpol.|Partie|Cena/MJ|Přijato|Vydáno|Zásoba v Man|Zásoba v Pom|Zásoba v MJ|Zásoba v Kč"_s,
          u"P2||2,00|4|0|0,00000|0,00000|4,00000|8,00"_s, u"|Za klasifikaci:||4|0|0,00000|0,00000|4,00000|8,00"_s,
          u"|Za položku:||4|0|0,00000|0,00000|4,00000|8,00"_s, u"|Za přehled:||12|0|0,00000|0,00000|16,00000|38,00"_s}},
    };
    // The index pairs expected and written sections, so their order is checked too: Hasiči before
    // Obec.
    for (std::size_t i = 0; i < std::size(sections); ++i) {
        SCOPED_TRACE(sections[i].organisation);
        const CZyrDocSection& section = model.m_sections[i];
        ASSERT_TRUE(section.header.has_value());
        const QString header = ZyrDocStoryText(*section.header);
        for (const QString& text : {u"(Logo TPKV) "_s, u"PŘEHLED O STAVU A OBRATU QMT"_s,
                                    u"Datum od: 1.1.2024 do: 30.6.2024"_s, u"15.5.2024\r"_s, u"List č. "_s,
                                    u"Organizace: "_s + QString::fromUtf8(sections[i].organisation), u"Sklad: S1"_s})
            EXPECT_TRUE(header.contains(text)) << text.toStdString() << "\n" << header.toStdString();
        // Both sections expect N-B, since the receipts touch only Deka and Stan.
        EXPECT_EQ(Rows(*section.header).last(), u"Nomenklatura: N-B|Oděvy"_s);
        EXPECT_EQ(header.count(u"Organizace: "_s), 1) << "only the section's own group";
        EXPECT_EQ(Joined(Rows(section.body)), Joined(sections[i].body));
    }

    // The checks above need only the model; from here on the office suite has to turn it into a
    // PDF.
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QStringList pages = WordPdfPages(model, m_folder.path(), u"obraty"_s);
    // One page per section. WordPdfPages drops the blank piece after the last form feed, so 2
    // counts real pages.
    ASSERT_EQ(pages.size(), 2);
    for (const auto& [page, organisation] : {std::pair{0, u"Hasiči"_s}, std::pair{1, u"Obec"_s}}) {
        SCOPED_TRACE(organisation.toStdString());
        for (const QString& text : {u"PŘEHLED O STAVU A OBRATU QMT"_s, u"Datum od: 1.1.2024 do: 30.6.2024"_s,
                                    u"Organizace: "_s + organisation, u"Nomenklatura: N-B"_s, u"Za položku:"_s})
            EXPECT_TRUE(pages[page].contains(text)) << text.toStdString() << "\n" << pages[page].toStdString();
        // The index starts at 0, so Hasiči expects 1/2 and Obec 2/2. The numbers are looked for in
        // the PDF, where the pages are laid out.
        EXPECT_TRUE(pages[page].contains(u"List č. %1/2"_s.arg(page + 1))) << pages[page].toStdString();
    }
    EXPECT_TRUE(pages[1].contains(u"Za přehled:"_s));
}

// A zero row leaves the headings and zero sums around it; a new sub-item closes the one before;
// every nomenclature, the last too, has its line; the recap follows in ascending order.
TEST_P(TurnoverWordTest, TheStateReportSkipsZeroRowsAndSumsPerSubItemAndNomenclature)
{
    auto* list = Open<CRsEvidDoklStavyObraty, CEvidDoklPolStavyObratyList>(kTplEvidDoklPolStavyObratyList);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    // One row for each of the AnZdroje rows 30 to 34; Plachta counts here although the report
    // prints no line for it.
    ASSERT_EQ(list->GetRowCount(), 5);
    ASSERT_TRUE((Write<CTrEvidWrdStavyObraty, CRsEvidDoklStavyObraty>(*list)));
    const CZyrDocModel& model = Model();
    // One section per nomenclature, ordered by its code: N-A comes first though its number, 61, is
    // the higher one.
    ASSERT_EQ(model.m_sections.size(), 2u);
    const QString headings =
        u"Podpol.|Partie|Umístění|Cena/MJ|Přijato|Vydáno|Zásoba v Man|Zásoba v Pom|Zásoba v MJ|Zásoba v Kč"_s;
    const QString zero = u"0|0|0,00000|0,00000|0,00000|0,00"_s;
    // Lano has stock but no receipt, so its line shows 0 received and 3 in stock. Plachta has
    // neither: its own line is missing, its sums are zero, and the nomenclature stays at 3.
    const QStringList lana = {
        u"Položka: |Lano|MJ: ks|MJ Man.: |MJ Pom.: "_s,
        u"Klasifikace:|JKPOV: |C.index: 1"_s,
        headings,
        u"|||1,00|0|0|0,00000|0,00000|3,00000|3,00"_s,
        u"|Za podpol.:|||0|0|0,00000|0,00000|3,00000|3,00"_s,
        u"|Za klasifikaci:|||0|0|0,00000|0,00000|3,00000|3,00"_s,
        u"|Za položku:|||0|0|0,00000|0,00000|3,00000|3,00"_s,
        u"Položka: |Plachta|MJ: ks|MJ Man.: |MJ Pom.: "_s,
        u"Klasifikace:|JKPOV: |C.index: 1"_s,
        headings,
        u"|Za podpol.:||"_s + u"|"_s + zero,
        u"|Za klasifikaci:||"_s + u"|"_s + zero,
        u"|Za položku:||"_s + u"|"_s + zero,
        u"|Za nomenkl.:|||0|0|0,00000|0,00000|3,00000|3,00"_s,
    };
    // The sums nest: P1 and P2 close at 6 and 4 received, Deka at 10 with 14 in stock worth 28,
    // and Stan's 2, 2 and 10 bring the nomenclature to 12, 16 and 38. The whole report adds Lano's
    // 3, giving 19 in stock worth 41. The recap has its label only in the first row.
    const QStringList odevy = {
        u"Položka: |Deka|MJ: ks|MJ Man.: |MJ Pom.: "_s,
        u"Klasifikace:|JKPOV: |C.index: 3"_s,
        headings,
        u"P1|||2,00|6|0|0,00000|0,00000|10,00000|20,00"_s,
        u"|Za podpol.:|||6|0|0,00000|0,00000|10,00000|20,00"_s,
        u"P2|||2,00|4|0|0,00000|0,00000|4,00000|8,00"_s,
        u"|Za podpol.:|||4|0|0,00000|0,00000|4,00000|8,00"_s,
        u"|Za klasifikaci:|||10|0|0,00000|0,00000|14,00000|28,00"_s,
        u"|Za položku:|||10|0|0,00000|0,00000|14,00000|28,00"_s,
        u"Položka: |Stan|MJ: ks|MJ Man.: |MJ Pom.: "_s,
        u"Klasifikace:|JKPOV: |C.index: 1"_s,
        headings,
        u"|||5,00|2|0|0,00000|0,00000|2,00000|10,00"_s,
        u"|Za podpol.:|||2|0|0,00000|0,00000|2,00000|10,00"_s,
        u"|Za klasifikaci:|||2|0|0,00000|0,00000|2,00000|10,00"_s,
        u"|Za položku:|||2|0|0,00000|0,00000|2,00000|10,00"_s,
        u"|Za nomenkl.:|||12|0|0,00000|0,00000|16,00000|38,00"_s,
        u"|Za přehled:|||12|0|0,00000|0,00000|19,00000|41,00"_s,
        u"|||||Za nomenklaturu celkem:|N-A|3,00000|3,00"_s,
        u"||||||N-B|16,00000|38,00"_s,
    };
    EXPECT_EQ(Joined(Rows(model.m_sections[0].body)), Joined(lana));
    EXPECT_EQ(Joined(Rows(model.m_sections[1].body)), Joined(odevy));
    EXPECT_EQ(Rows(*model.m_sections[1].header).last(), u"Nomenklatura: N-B|Oděvy"_s);
}

// A list without rows gives an empty landscape document with margins of 1 cm; the list's own
// command leaves its report open in the program's office object.
TEST_P(TurnoverWordTest, AnEmptyListGivesAnEmptyLandscapeDocument)
{
    auto* list = Open<CRsEvidDoklObraty, CEvidDoklPolObratyList>(kTplEvidDoklPolObratyList, u"1 = 0"_s);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(list->GetRowCount(), 0);
    ASSERT_TRUE((Write<CTrEvidWrdObraty, CRsEvidDoklObraty>(*list)));
    const CZyrDocModel& model = Model();
    // Even without rows the document has one section, which is what carries the page setup checked
    // below; its body is blank and it has no header.
    ASSERT_EQ(model.m_sections.size(), 1u);
    const CZyrDocPageSetup& page = model.m_sections.front().page;
    EXPECT_EQ(page.nOrientation, 1);
    // The model keeps margins in points, and converting between points and centimetres can change
    // the last digits, hence the tolerance.
    for (const double margin : {page.dTop, page.dLeft, page.dRight, page.dBottom})
        EXPECT_NEAR(CZyrMsWord::PointsToCentimeters(margin), 1.0, 1e-6);
    EXPECT_TRUE(ZyrDocStoryText(model.m_sections.front().body).trimmed().isEmpty());
    EXPECT_FALSE(model.m_sections.front().header.has_value());

    auto* rows = Open<CRsEvidDoklObraty, CEvidDoklPolObratyList>(kTplEvidDoklPolObratyList);
    ASSERT_TRUE(rows);
    // GetWord() is shared by the whole program, so a document left open by earlier code could
    // otherwise count in the size check below.
    GetWord().Quit();
    // The guard also runs when an ASSERT leaves the test early, so the exported report does not
    // stay open for later tests.
    const auto quit = qScopeGuard([] { GetWord().Quit(); });
    rows->ExportToWord();
    ASSERT_EQ(GetWord().GetDocuments().size(), 1u);
    EXPECT_TRUE(ZyrDocStoryText(*GetWord().GetActiveDocument().model.m_sections.front().header)
                    .contains(u"PŘEHLED O STAVU A OBRATU QMT"_s));
}

// TEST_P bodies run only once their suite is instantiated.
ZYR_INSTANTIATE_DATABASE_TESTS(TurnoverWordTest);

} // namespace ZYR_UNITY_ID
} // namespace
