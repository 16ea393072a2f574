/*
 * Opens the header views of processors, solvers and organisations on a real frame and compares the
 * text of their one field with the expected name. Every check goes through Header, which puts the
 * filter into a document, opens the form over the given recordset and reads the field back. The
 * test sets the current key through Param beforehand; with that key at 0 the filter picks the row
 * instead.
 */
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/NazOrgForm.h"
#include "registers/processors/view/NazZprForm.h"

#include <QApplication>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two processors and a solver of one office; the second processor has no organisation.
class OwnerHeaderFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base method returns only from that method, so without
        // this check the inserts would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Org goes in first because the later rows refer to its key 10. One arg call fills every
        // %1 in a statement, including both in the Zpr insert.
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (10, 'O10', 'Krajský úřad', %1)"_s,
                 u"INSERT INTO Zpr (nZpr, gZpr, nOrg, NazZpr, nUzlu) VALUES "
                 "(30, 'Z30', 10, 'Odbor krizového řízení', %1), (31, 'Z31', NULL, 'Odbor dopravy', %1)"_s,
                 u"INSERT INTO Res (nRes, gRes, nOrg, NazRes, nUzlu) VALUES (40, 'R40', 10, 'Krizový štáb', %1)"_s,
             })
            Db().ExecuteSQL(sql.arg(m_nOwnNode));
    }
    // The header opened over the rows of the filter, as the strip above a list; its one field's
    // text, or "<not opened>".
    QString Header(CZyrRecordView* form, std::unique_ptr<CZyrRecordset> rows, int fieldId, const QString& filter)
    {
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrParamCreate request;
        request.m_strFilter = filter;
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, 0));
        if (!document->OpenFormView(form, frame.get(), std::move(rows)))
            return u"<not opened>"_s;
        frame->resize(frame->sizeHint());
        frame->show();
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/header%1.png"_s.arg(fieldId));
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(fieldId));
        return edit ? edit->text() : u"<none>"_s;
    }
};

TEST_P(OwnerHeaderFormTest, TheHeaderShowsTheContextOwnerOrElseTheFirstOfTheCallersFilter)
{
    // Processor 30 belongs to organisation 10, so both names appear with a comma; 31 has no
    // organisation and shows its own name alone. With context 0, 'Odbor k%' matches 30 but not
    // 'Odbor dopravy'.
    const struct
    {
        long context;
        QString filter;
        QString shown;
    } processors[] = {
        {30, QString(), u"Odbor krizového řízení, Krajský úřad"_s},
        {31, QString(), u"Odbor dopravy"_s},
        {0, u"Zpr.NazZpr LIKE 'Odbor k%'"_s, u"Odbor krizového řízení, Krajský úřad"_s},
    };
    for (const auto& c : processors) {
        Param().SetCurZpr(c.context);
        EXPECT_EQ(Header(new CNazZprForm, std::make_unique<CRsZpr>(), kNazZpr, c.filter), c.shown) << c.context;
    }
    Param().SetCurZpr(0);
    Param().SetCurRes(40);
    EXPECT_EQ(Header(new CNazResForm, std::make_unique<CRsRes>(), kNazRes, QString()), u"Krizový štáb, Krajský úřad"_s);
}

TEST_P(OwnerHeaderFormTest, TheOrganisationHeaderShowsTheContextOrganisationOrElseTheFirstOfTheFilter)
{
    // A second organisation makes the two choices distinguishable: key 11 must give this one,
    // while 'Kraj%' matches only organisation 10.
    Db().ExecuteSQL(
        u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (11, 'O11', 'Hasičský záchranný sbor', %1)"_s.arg(
            m_nOwnNode));
    Param().SetCurOrg(11);
    EXPECT_EQ(Header(new CNazOrgForm, std::make_unique<CRsOrg>(), kNazOrg, QString()), u"Hasičský záchranný sbor"_s);
    Param().SetCurOrg(0);
    EXPECT_EQ(Header(new CNazOrgForm, std::make_unique<CRsOrg>(), kNazOrg, u"Org.NazOrg LIKE 'Kraj%'"_s),
              u"Krajský úřad"_s);
}

TEST_P(OwnerHeaderFormTest, TheHeaderOpensOnlyOnItsOwnersRecordset)
{
    // Each form gets the other owner's recordset. OpenFormView then returns false, and Header
    // leaves with its marker before the frame is shown.
    EXPECT_EQ(Header(new CNazZprForm, std::make_unique<CRsRes>(), kNazZpr, QString()), u"<not opened>"_s);
    EXPECT_EQ(Header(new CNazResForm, std::make_unique<CRsZpr>(), kNazRes, QString()), u"<not opened>"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(OwnerHeaderFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
