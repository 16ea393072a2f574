#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/report/ZyrReportDrawInfo.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportset.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QPainter>
#include <functional>
#include <vector>

// What the items of a test report drew, in drawing order.
QStringList& DrawnTexts();

// An item that also notes the text it drew, with a prefix naming it.
template <typename Base> class CNoted : public Base
{
public:
    template <typename... Args> CNoted(const QString& prefix, Args&&... args) : Base(std::forward<Args>(args)...)
    {
        m_strPrefix = prefix;
    }
    void Draw(CZyrReportDrawInfo& info) override
    {
        Base::Draw(info);
        if (info.GetDevice() && this->IsVisible(info))
            DrawnTexts() << m_strPrefix + this->GetText();
    }

private:
    QString m_strPrefix;
};

// A template built by a function of the test.
class CHandTemplate : public CZyrReportTemplate
{
public:
    explicit CHandTemplate(std::function<void(CHandTemplate&)> build) : m_build(std::move(build)) {}
    void Build() override { m_build(*this); }

private:
    std::function<void(CHandTemplate&)> m_build;
};

// A report recordset that counts the rows it moves to.
class CCountingRecordset : public CZyrRecordset
{
public:
    using CZyrRecordset::CZyrRecordset;
    int m_nMoves = 0;

protected:
    void OnRowChanged() override { ++m_nMoves; }
};

// One printed page: its page-head, body and page-foot heights and what it drew.
struct SPrintedPage
{
    int nHead = 0;
    int nBody = 0;
    int nFoot = 0;
    QStringList texts;
};

// Cuts the report into printed pages of the given height (heads, body and foots together) and
// draws each as the report window prints it: heads, body, foots, with the page number and the
// last-page flag; onto the painter when one is given (a new sheet for every page), else onto a
// scratch image. With a slice width, each row of printed pages is printed slice by slice, as
// pages side by side; the first rows only, up to the count given.
std::vector<SPrintedPage> PrintPages(CZyrReportset& reportset, int nPageHeight, QPainter* pPainter = nullptr,
                                     int nRows = 1000, int nSliceWidth = 0);

// The heights of printed pages' bodies.
std::vector<int> BodyHeights(const std::vector<SPrintedPage>& pages);

// Database tests of the report engine: the fixture's persons and a table of rows "T" (nT, Grp,
// Sub, Castka numeric(10,2)) and of groups "G" (Grp).
class ReportDbTest : public UiDatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Rows 1..count: group of each row by groups, sub-group by subs, amount "n.10".
    void CreateRows(int nCount, const std::function<QString(int)>& group = nullptr,
                    const std::function<QString(int)>& sub = nullptr);
    void CreateGroups(const QStringList& groups);
    // A bulk recordset over T with the columns, sorted.
    std::unique_ptr<CZyrRecordset> RowsRecordset(const QString& columns, const QString& sort, bool distinct = false,
                                                 const QString& table = QStringLiteral("T"));
    CZyrDatabase& Database() { return ZyrDb(); }

    // The report set under test; it goes before the database does.
    std::unique_ptr<CZyrReportset> m_reportset;
};
