/*
 * Opens a persons list in a frame window, builds a list-bound report from it, and checks what the
 * report took over: columns, widths, positions, rows and finally the text of a printed PDF. The
 * usual path is CreateFixture, OpenReportList, any hiding or resizing of columns, then Build,
 * which hands the list to the reportset and chooses the template. Column changes come before Build
 * because the report's columns are inspected right after it. Sizes and positions in the report are
 * in hundredths of a millimetre, while list sections are sized in pixels.
 */
#include "ReportTestSupport.h"
#include "framework/data/ZyrClock.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/report/ZyrReportColumn.h"
#include "framework/report/ZyrStyle.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPdfWriter>
#include <QProcess>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kCapUvazek2 = 9101;
constexpr int kCapOrgKey = 9102;
constexpr int kTitleId = 9103;
constexpr int kOptionEndTotal = 4;

void AddStringsOnce()
{
    // SetUp calls this before each test; the static's initialiser runs once per process, so later
    // calls add nothing.
    static const bool added = [] {
        ZyrAddStrings({{kCapUvazek2, QStringLiteral("Úvazek")},
                       {kCapOrgKey, QStringLiteral("Číslo organizace")},
                       {kTitleId, QStringLiteral("Seznam osob")}});
        return true;
    }();
    (void)added;
}

// Persons of the first organisation only: the right a user has.
class CRsOrg1Osoby : public CZyrDynCreate<CRsOrg1Osoby, CRsFixOsoby>
{
public:
    explicit CRsOrg1Osoby(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        // This limit is separate from the one a caller sets with SetFilter. The row test uses both
        // together and expects rows that satisfy the two.
        SetBaseFilter(QStringLiteral("Osoby.nOrg = 1"));
    }
};

// The persons list with text, money, decimal and integer columns and the organisation code list.
class CReportList : public CFixtureList
{
public:
    void DefineColumns() override
    {
        // Header sections count these columns from 0, while GetCellText counts them from 1:
        // Prijmeni is section 0 but cell column 1, and NazOrg is cell column 6.
        AddColumn("Osoby.Prijmeni", kCapPrijmeni, kColumnLeft, 150);
        AddColumn("Osoby.Jmeno", kCapJmeno, kColumnLeft, 100);
        AddColumn("Osoby.MzdaOsoby", kCapMzda, kColumnRight, 110)->m_nAttribute = kOptionEndTotal;
        AddColumn("Osoby.UvazOsoby", kCapUvazek2, kColumnRight, 80);
        // A number that is centred, unlike the other numeric columns, so the report passes only if
        // it takes alignment from the list column and does not derive it from the kind of value.
        AddColumn("Osoby.nOrg", kCapOrgKey, kColumnCentre, 90);
        AddColumn("Org.NazOrg", kCapOrg, kColumnLeft, 160);
    }
};

// The list report of the product, with its product word.
class CListReport : public CZyrReportTemplate
{
public:
    CListReport() : CZyrReportTemplate(kTitleId) { SetListBound(true); }
    QString GetProductWord() const override { return QStringLiteral("QELZYR"); }
};

// 14 December 2026, 10:00 local time.
class CFixedClock : public CZyrClock
{
public:
    // Built from local date and time, so the printed date is 14.12.2026 in whatever time zone the
    // tests run.
    qint64 CurrentMSecs() const override { return QDateTime(QDate(2026, 12, 14), QTime(10, 0)).toMSecsSinceEpoch(); }
};

class ZyrReportTemplateTest : public ReportDbTest
{
protected:
    void SetUp() override
    {
        ReportDbTest::SetUp();
        AddStringsOnce();
    }

    // Without a recordset the list shows persons with no extra limit; a given one is moved into
    // the document.
    CReportList* OpenReportList(std::unique_ptr<CZyrRecordset> recordset = nullptr)
    {
        if (!recordset)
            recordset = std::make_unique<CRsFixOsoby>(&ZyrDb());
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
        frame->SetPositionKey(QStringLiteral("Frames\\OsobyReport"), 1);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
        auto* list = new CReportList;
        frame->resize(1000, 600);
        frame->show();
        // A non-fatal check, because the fatal ASSERT macros can stand only in functions that
        // return void.
        EXPECT_TRUE(document->OpenListView(list, frame, std::move(recordset)));
        // Work queued by showing the frame and opening the list is done here, before a test hides
        // or resizes sections.
        QApplication::processEvents();
        return list;
    }

    // Hides a column through the header's menu, as a user would. nSection counts from 0. A failed
    // ASSERT here leaves this helper but not the calling test.
    static void HideColumn(CZyrListView* list, int nSection)
    {
        list->OnColumnClick(nSection);
        QMenu* menu = list->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (ZyrActionCommandId(action) == kCmdHideColumn)
                action->trigger();
        }
        // Triggering an action from code does not close the popup, so it is closed by hand before
        // the pending events run.
        menu->close();
        QApplication::processEvents();
    }

    // Replaces the reportset of an earlier call. The list and the clock are set before
    // ChooseTemplate, so both are in place when the template is built from them.
    CZyrReportTemplate* Build(CZyrListView* list)
    {
        m_reportset = std::make_unique<CZyrReportset>();
        m_reportset->SetCallingList(list);
        m_reportset->SetClock(&m_clock);
        CZyrReportTemplate* report = m_reportset->AddTemplate(new CListReport);
        EXPECT_TRUE(m_reportset->ChooseTemplate(report));
        return report;
    }

    CFixedClock m_clock;
    // Receives the PDF; the directory and its content are removed when the test object is
    // destroyed.
    QTemporaryDir m_output;
};

TEST_P(ZyrReportTemplateTest, AListBoundTemplateTakesTheListsShownColumns)
{
    CreateFixture(12);
    CReportList* list = OpenReportList();
    HideColumn(list, 1); // Jméno
    list->horizontalHeader()->resizeSection(0, 220);
    const CZyrReportTemplate* report = Build(list);

    struct SExpected
    {
        QString field;
        QString title;
        const char* kind;
        int alignment;
    };
    // Five entries for six list columns: Jméno is hidden and must leave no gap in the order.
    const SExpected expected[] = {
        {"Osoby.Prijmeni", "Příjmení", "text", CZyrStyle::kAlignLeft},
        {"Osoby.MzdaOsoby", "Mzda", "currency", CZyrStyle::kAlignRight},
        {"Osoby.UvazOsoby", "Úvazek", "number", CZyrStyle::kAlignRight},
        {"Osoby.nOrg", "Číslo organizace", "number", CZyrStyle::kAlignCenter},
        {"Org.NazOrg", "Organizace", "text", CZyrStyle::kAlignLeft},
    };
    const auto& columns = report->GetColumns();
    // Fatal, since the loop below indexes expected by the report's own column count.
    ASSERT_EQ(columns.size(), std::size(expected));
    for (size_t i = 0; i < columns.size(); ++i) {
        const CZyrReportColumn& column = *columns[i];
        SCOPED_TRACE(expected[i].field.toStdString());
        EXPECT_EQ(column.GetFieldName(), expected[i].field);
        // Currency is tried before number, so a class that were both would still count as
        // currency. Whatever is neither falls through to text.
        const char* kind = dynamic_cast<const CZyrRCCurrency*>(&column) ? "currency"
                           : dynamic_cast<const CZyrRCNum*>(&column)    ? "number"
                                                                        : "text";
        EXPECT_STREQ(kind, expected[i].kind);
        EXPECT_EQ(column.GetStyle(CZyrReportColumn::kDetail)->GetAlignment(), expected[i].alignment);
        // Stops before the next statement follows a null title position.
        ASSERT_TRUE(const_cast<CZyrReportColumn&>(column).GetTitlePosition());
        EXPECT_EQ(static_cast<const CZyrRIText*>(const_cast<CZyrReportColumn&>(column).GetTitlePosition()->GetItem())
                      ->GetText(),
                  expected[i].title);
    }
    // The widened column is as wide as its 220 pixels in average characters; the column after the
    // hidden one stands where the hidden one stood.
    CZyrStyle* detail = columns[0]->GetStyle(CZyrReportColumn::kDetail);
    // 220 / 5.5 is 40, so the title cell must be as wide as 40 characters measured in the detail
    // style.
    EXPECT_EQ(columns[0]->GetCellSize(CZyrReportColumn::kTitle).width(), detail->MeasureChars(int(220 / 5.5)).width());
    // The left edge of Mzda is the right edge of Prijmeni plus a gap of 0.7 mm; the hidden Jméno
    // takes no room between them.
    EXPECT_EQ(columns[1]->GetCellPos(CZyrReportColumn::kTitle).x(),
              columns[0]->GetCellPos(CZyrReportColumn::kTitle).x() +
                  columns[0]->GetCellSize(CZyrReportColumn::kTitle).width() + 70);
    EXPECT_EQ(columns[0]->GetCellPos(CZyrReportColumn::kTitle), QPoint(100, 2000));
}

TEST_P(ZyrReportTemplateTest, AColumnIsAsWideAsTheCharactersItPrintsOrItsTitle)
{
    CreateFixture(3);
    CReportList* list = OpenReportList();
    const CZyrReportTemplate* report = Build(list);
    // With no columns the loop would check nothing and the test would pass.
    ASSERT_FALSE(report->GetColumns().empty());
    for (const auto& column : report->GetColumns()) {
        SCOPED_TRACE(column->GetFieldName().toStdString());
        // A count of characters, which the detail style turns into a width below.
        const int chars = report->ListColumnWidthIn(list, *column, false);
        ASSERT_GT(chars, 0);
        CZyrStyle* title = column->GetStyle(CZyrReportColumn::kTitle);
        const QString caption =
            static_cast<const CZyrRIText*>(const_cast<CZyrReportColumn&>(*column).GetTitlePosition()->GetItem())
                ->GetText();
        // The wider of values and caption wins, and the four cells share the result so that title,
        // values and sums stay in line.
        const int expected = qMax(column->GetStyle(CZyrReportColumn::kDetail)->MeasureChars(chars).width(),
                                  title->MeasureText(caption).width());
        // The bold cells of the sums measure no wider than the values they add up.
        for (auto cell :
             {CZyrReportColumn::kTitle, CZyrReportColumn::kDetail, CZyrReportColumn::kSummary, CZyrReportColumn::kEnd})
            EXPECT_EQ(column->GetCellSize(cell).width(), expected) << cell;
    }
}

TEST_P(ZyrReportTemplateTest, AColumnThatWouldEndInASlicesLastMillimetreStartsTheNextSlice)
{
    CreateFixture(3);
    CReportList* list = OpenReportList();
    // Widths that bring a column's end past the printable width less 1 mm.
    list->horizontalHeader()->resizeSection(0, 700);
    // The second section is widened too, so the columns together need more than one slice.
    list->horizontalHeader()->resizeSection(1, 500);
    const CZyrReportTemplate* report = Build(list);
    const int d = report->GetPrintableWidth();
    // Equals the 210 mm of A4 less 1 mm on each side; the arithmetic below depends on it.
    ASSERT_EQ(d, 20800);
    bool wrapped = false;
    for (size_t i = 1; i < report->GetColumns().size(); ++i) {
        const CZyrReportColumn& column = *report->GetColumns()[i];
        const CZyrReportColumn& anchor = *column.GetAnchor();
        // Where the column would stand without slices: right after its anchor, with the gap
        // between them. The anchor may already lie in a later slice, so the position inside the
        // slice is taken modulo d.
        const int unwrapped = anchor.GetCellPos(CZyrReportColumn::kTitle).x() +
                              anchor.GetCellSize(CZyrReportColumn::kTitle).width() + column.GetColumnGap();
        const int width = column.GetCellSize(CZyrReportColumn::kTitle).width();
        const int x = column.GetCellPos(CZyrReportColumn::kTitle).x();
        // With d = 20800, a column due at 19000 and 1800 wide gives 20900 and moves to 20900,
        // which is 1 mm into the second slice. At 1700 wide the sum is exactly 20800 and it stays
        // at 19000.
        if (unwrapped % d + width + 100 > d) {
            EXPECT_EQ(x, (unwrapped / d + 1) * d + 100) << i;
            wrapped = true;
        } else {
            EXPECT_EQ(x, unwrapped) << i;
        }
    }
    // Without this the test could pass on widths that never reach the wrapping branch.
    EXPECT_TRUE(wrapped);
    // Two slices, so two sets of page-foot items.
    EXPECT_GT(report->GetReportWidth(), d);
}

TEST_P(ZyrReportTemplateTest, TheReportRecordsetSelectsExactlyTheListsRows)
{
    CreateFixture(40);
    auto limited = std::make_unique<CRsOrg1Osoby>(&ZyrDb());
    limited->SetFilter(QStringLiteral("Osoby.nOsoby <= 30"));
    CReportList* list = OpenReportList(std::move(limited));
    // A fixed count shows that both limits took effect on the list before the report is compared
    // with it.
    ASSERT_EQ(list->GetRowCount(), 15);
    CZyrReportTemplate* report = Build(list);
    CZyrRecordset* rows = report->GetReportRecordset();
    ASSERT_TRUE(rows && rows->IsOpen());
    QStringList listed, reported;
    for (int row = 0; row < list->GetRowCount(); ++row)
        listed << list->GetCellText(row, 1) + u'|' + list->GetCellText(row, 6);
    for (rows->MoveFirstRow(); !rows->IsEOF(); rows->MoveNextRow())
        reported << rows->GetFieldTextByName("Osoby.Prijmeni", false, true) + u'|' +
                        rows->GetFieldTextByName("Org.NazOrg", false, true);
    // Compares the two lists element by element, so the order of rows must agree as well as their
    // content.
    EXPECT_EQ(reported, listed);

    // A bookmark brings the row back with one absolute fetch: no statement runs.
    rows->MoveFirstRow();
    for (int i = 0; i < 7; ++i)
        rows->MoveNextRow();
    const long bookmark = rows->GetBookmark();
    // Seven moves from the first row lead to index 7 counted from 0, which is the eighth row. Six
    // more moves then leave it, still within the 15 rows.
    const QString seventh = rows->GetFieldTextByName("Osoby.Prijmeni", false, true);
    for (int i = 0; i < 6; ++i)
        rows->MoveNextRow();
    // Serves as a detector: it is armed after the moves above, so HasFired tells whether the calls
    // that follow ran a statement.
    CDbFaultInjection anyStatement(1, QStringLiteral("HY000"));
    rows->SetBookmark(bookmark);
    rows->SetRowPosition(8, false);
    EXPECT_FALSE(anyStatement.HasFired());
    EXPECT_EQ(bookmark, 7);
    EXPECT_EQ(rows->GetFieldTextByName("Osoby.Prijmeni", false, true), seventh);
    rows->MoveFirstRow();
    EXPECT_FALSE(anyStatement.HasFired());
    EXPECT_TRUE(rows->IsRunStart());
}

TEST_P(ZyrReportTemplateTest, APrintedPageShowsTitleCaptionsRowsAndThePageFoot)
{
    CreateFixture(30);
    CReportList* list = OpenReportList();
    Build(list);
    const QString pdf = QDir(m_output.path()).filePath(QStringLiteral("report.pdf"));
    {
        // The inner scope ends the painter and then the writer, so the PDF is finished before the
        // external program reads it.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        QPainter painter(&writer);
        const double scale = writer.resolution() / 2540.0;
        // 2540 units make an inch, drawn as 600 dots. Scaling comes before the translation, so the
        // shift of 100 means 1 mm and not 100 dots.
        painter.scale(scale, scale);
        // The report view's margins.
        painter.translate(100, 100);
        // The first row of printed pages, in its two slices.
        const int slice = m_reportset->GetTemplate()->GetPrintableWidth();
        painter.setClipRect(QRect(0, 0, slice, 29700 - 200));
        const std::vector<SPrintedPage> pages = PrintPages(*m_reportset, 29700 - 200, &painter, 1, slice);
        ASSERT_EQ(pages.size(), 2u);
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False if the program cannot be started or does not end within 30 seconds, so pdftotext must
    // be installed where the tests run.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"Seznam osob", "Příjmení", "Mzda", "Úvazek", "Organizace", "Dvořák 0001",
                                 "Hasičský záchranný sbor", "Vytištěno dne: 14.12.2026", "QELZYR", "Str. 1", "Str. 2"})
        EXPECT_TRUE(content.contains(QString::fromUtf8(expected))) << expected << "\n" << content.toStdString();
    // Optional picture for looking at the page by eye: the variable's value is the path prefix for
    // the PNG files. No check depends on it.
    if (qEnvironmentVariableIsSet("ZYR_REPORT_PNG")) {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                           qEnvironmentVariable("ZYR_REPORT_PNG")});
    }
}

// The TEST_P bodies above run only through this instantiation.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrReportTemplateTest);

} // namespace ZYR_UNITY_ID
} // namespace
