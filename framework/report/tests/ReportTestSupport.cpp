/*
 * Cuts a laid-out report into printed pages, draws them and hands back the heights and the noted
 * texts of each. PrintPages works from the top down: it lays out as far as the next page needs,
 * measures head, foot and body, draws that strip once per slice and moves on by the body height.
 * The noting items add to the one list of DrawnTexts, which is emptied before each page and copied
 * after it. The fixture makes the tables and recordsets that such reports read.
 */
#include "ReportTestSupport.h"

#include <QImage>
#include <QPagedPaintDevice>

QStringList& DrawnTexts()
{
    static QStringList texts;
    return texts;
}

std::vector<SPrintedPage> PrintPages(CZyrReportset& reportset, int nPageHeight, QPainter* pPainter, int nRows,
                                     int nSliceWidth)
{
    std::vector<SPrintedPage> pages;
    // Declared before its painter, so the painter is destroyed first; Qt wants a paint device to
    // outlive the painter on it. Ten pixels a side are enough, as only the noted texts are read
    // from this drawing.
    QImage scratch(10, 10, QImage::Format_RGB32);
    QPainter scratchPainter;
    QPainter* painter = pPainter;
    if (!painter) {
        scratchPainter.begin(&scratch);
        painter = &scratchPainter;
    }
    const int width = qMax(reportset.GetReportWidth(), 1);
    const int sliceWidth = nSliceWidth > 0 ? nSliceWidth : width;
    // Rounded up, so a rest still gets a slice: a width of 5000 in slices of 2000 gives (5000 +
    // 1999) / 2000 = 3.
    const int slices = qMax(1, (width + sliceWidth - 1) / sliceWidth);
    int top = 0;
    for (int row = 0; row < nRows; ++row) {
        if (!reportset.EnsurePages({.left = 0, .top = top, .right = 0, .bottom = top}))
            break;
        if (reportset.IsLaidOutToEnd() && top >= reportset.GetReportHeight())
            break;
        SPrintedPage measured;
        reportset.SetPrintedPageTop(top);
        reportset.SetPrintedPageBottom(top);
        measured.nHead = reportset.GetPageHeadHeightAt();
        measured.nFoot = reportset.GetPageFootHeightAt();
        measured.nBody =
            reportset.MeasurePrintedPage({.left = 0,
                                          .top = top,
                                          .right = sliceWidth - 1,
                                          .bottom = top + nPageHeight - measured.nHead - measured.nFoot - 1});
        // A body of no height would leave top where it is and repeat the same page up to nRows
        // times.
        if (measured.nBody <= 0)
            break;
        reportset.SetPrintedPageBottom(top + measured.nBody - 1);
        // Laid out to one unit past the body, so that the last-page flag below knows whether
        // anything follows it.
        reportset.EnsurePages({.left = 0, .top = top, .right = 0, .bottom = top + measured.nBody});
        const bool last = reportset.IsLaidOutToEnd() && top + measured.nBody >= reportset.GetReportHeight();
        for (int slice = 0; slice < slices; ++slice) {
            const int left = slice * sliceWidth;
            auto info = [&](int clipTop, int clipBottom, int originY) {
                CZyrReportDrawInfo drawInfo;
                drawInfo.SetDevice(painter);
                drawInfo.SetPrinting(true);
                drawInfo.SetPageNumber(row * slices + slice + 1);
                drawInfo.SetLastPage(last);
                drawInfo.SetClip({.left = left, .top = clipTop, .right = left + sliceWidth - 1, .bottom = clipBottom});
                drawInfo.SetOrigin(QPoint(-left, originY));
                return drawInfo;
            };
            // A caller's painter must stand on a paged device, whose first sheet is there from the
            // start, so a new sheet begins from the second page on.
            if (!pages.empty() && pPainter)
                dynamic_cast<QPagedPaintDevice*>(pPainter->device())->newPage();
            DrawnTexts().clear();
            SPrintedPage page = measured;
            if (page.nHead > 0) {
                CZyrReportDrawInfo heads = info(0, page.nHead - 1, 0);
                reportset.DrawPageHeads(heads);
            }
            // The body's clip is in report coordinates, while heads and foots count from 0; the
            // origin puts each below the part before it.
            CZyrReportDrawInfo body = info(top, top + page.nBody - 1, page.nHead);
            reportset.DrawRect(body);
            if (page.nFoot > 0) {
                CZyrReportDrawInfo foots = info(0, page.nFoot - 1, page.nHead + page.nBody);
                reportset.DrawPageFoots(foots);
            }
            page.texts = DrawnTexts();
            pages.push_back(page);
        }
        top += measured.nBody;
        if (last)
            break;
    }
    return pages;
}

std::vector<int> BodyHeights(const std::vector<SPrintedPage>& pages)
{
    std::vector<int> heights;
    for (const SPrintedPage& page : pages)
        heights.push_back(page.nBody);
    return heights;
}

void ReportDbTest::SetUp()
{
    UiDatabaseTest::SetUp();
    DrawnTexts().clear();
}

void ReportDbTest::TearDown()
{
    m_reportset.reset();
    UiDatabaseTest::TearDown();
}

void ReportDbTest::CreateRows(int nCount, const std::function<QString(int)>& group,
                              const std::function<QString(int)>& sub)
{
    ZyrDb().ExecuteSQL(
        QStringLiteral("CREATE TABLE T (nT int PRIMARY KEY, Grp varchar(10), Sub varchar(10), Castka numeric(10,2))"));
    // Without the two functions row 2 becomes (2, 'A', 'x', 2.10).
    for (int i = 1; i <= nCount; ++i) {
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO T VALUES (%1, '%2', '%3', %4.10)")
                               .arg(i)
                               .arg(group ? group(i) : QStringLiteral("A"), sub ? sub(i) : QStringLiteral("x"))
                               .arg(i));
    }
}

void ReportDbTest::CreateGroups(const QStringList& groups)
{
    ZyrDb().ExecuteSQL(QStringLiteral("CREATE TABLE G (Grp varchar(10) PRIMARY KEY)"));
    for (const QString& group : groups)
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO G VALUES ('%1')").arg(group));
}

std::unique_ptr<CZyrRecordset> ReportDbTest::RowsRecordset(const QString& columns, const QString& sort, bool distinct,
                                                           const QString& table)
{
    auto recordset = std::make_unique<CCountingRecordset>(&ZyrDb());
    recordset->SetDefaultSQL(table);
    recordset->SetSelectListOnly(true);
    // DISTINCT turns rows into groups: four rows with Grp A, A, A, B give the two rows A and B.
    if (distinct)
        recordset->SetSelectPrefix(QStringLiteral("DISTINCT"));
    recordset->SetMultiFetch(5, columns);
    recordset->DisableDefaultOrder();
    recordset->SetSort(sort);
    return recordset;
}
