/*
 * Checks the rows that link drawings and pictures to events: their numbering, the refusal of
 * duplicates and what goes with an event's key memo and delete. The first test saves through the
 * recordsets, since the save itself gives the number and finds the duplicate. The second inserts
 * its rows by SQL, so that it can name their keys. Both start from the two events, two drawings
 * and two pictures of SetUp.
 */
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "measures/RsUdal.h"
#include "measures/RsUdalObr.h"
#include "measures/RsUdalZakr.h"
#include "product/core/testkit/DeleteAsList.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The drawings and pictures linked to the events 10 and 11 of the own node, and what an event
// takes along when it is deleted or transferred.
class EventLinkTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList::SetUp();
        // The base set-up may skip or fail the test; the inserts below must not run then.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal) VALUES "
             "(10, 'G-UD-10', 1, 'E1'), (11, 'G-UD-11', 1, 'E2')"_s);
        Exec(u"INSERT INTO MapZakr (nMapZakr, gMapZakr, nUzlu, IdeZakr, NazZakr) VALUES "
             "(20, 'G-MZ-20', 1, 'Z1', 'Rozliv'), (21, 'G-MZ-21', 1, 'Z2', 'Uzávěra')"_s);
        Exec(u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr) VALUES "
             "(30, 'G-OB-30', 1, 'O1', 'Most'), (31, 'G-OB-31', 1, 'O2', 'Hráz')"_s);
    }
    bool LinkDrawing(long event, long drawing)
    {
        // The order number is left unset, so the save has to supply it. Save leaves the new key in
        // m_nKey and a refusal's text in m_strError, where the test reads them.
        return Save<CRsUdalZakr>([&](CRsUdalZakr& link) {
            link.m_nUdal = event;
            link.m_nMapZakr = drawing;
        });
    }
    bool LinkPicture(long event, long picture)
    {
        return Save<CRsUdalObr>([&](CRsUdalObr& link) {
            link.m_nUdal = event;
            link.m_nObr = picture;
        });
    }
};

TEST_P(EventLinkTest, LinksAreNumberedWithinTheirEventAndEachDrawingOrPictureIsLinkedOnce)
{
    const struct
    {
        const char* name;
        bool drawing;
        long event;
        long item;
        const char* order; // none: refused as a duplicate
    } cases[] = {
        {"the first drawing of an event", true, 10, 20, "1"},  {"the second drawing", true, 10, 21, "2"},
        {"the same drawing again", true, 10, 20, nullptr},     {"the drawing for another event", true, 11, 20, "1"},
        {"the first picture of an event", false, 10, 30, "1"}, {"the second picture", false, 10, 31, "2"},
        {"the same picture again", false, 10, 31, nullptr},    {"the picture for another event", false, 11, 31, "1"},
    };
    // The cases build on each other, so their order matters. Drawings 20 and 21 get 1 and 2 in
    // event 10, while drawing 20 starts again at 1 in event 11. Pictures have a count of their
    // own: the first one of event 10 is 1 although two drawings are linked already.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool saved = c.drawing ? LinkDrawing(c.event, c.item) : LinkPicture(c.event, c.item);
        EXPECT_EQ(saved, c.order != nullptr) << m_strError.toStdString();
        // A refused save has no new row to read, so the case ends with the check that the reason
        // was a duplicate.
        if (!c.order) {
            EXPECT_TRUE(m_strError.contains(u"nepovoleně duplicitní"_s)) << m_strError.toStdString();
            continue;
        }
        const QString query = c.drawing ? u"SELECT PorUdalZakr FROM UdalZakr WHERE nUdalZakr = %1"_s
                                        : u"SELECT PorUdalObr FROM UdalObr WHERE nUdalObr = %1"_s;
        EXPECT_EQ(Rows(query.arg(m_nKey)), QStringList{QString::fromLatin1(c.order)});
    }
    // The two links differ here: a picture link treats the pictures as shared, a drawing link does
    // not treat the drawings so.
    EXPECT_TRUE(CRsUdalObr().GetTransfer().IsSharedTable(u"Obr"_s));
    EXPECT_FALSE(CRsUdalObr().GetTransfer().IsSharedTable(u"Udal"_s));
    EXPECT_FALSE(CRsUdalZakr().GetTransfer().IsSharedTable(u"MapZakr"_s));
}

TEST_P(EventLinkTest, AnEventTakesItsLinksAndReportsIntoItsKeyMemoAndIntoItsDelete)
{
    // Event 11 links the same drawing and picture as event 10. A memo or delete that ran on from
    // those to their other links would reach rows 41 and 51 and fail the test.
    Exec(u"INSERT INTO UdalZakr (nUdalZakr, gUdalZakr, nUzlu, nUdal, nMapZakr, PorUdalZakr) VALUES "
         "(40, 'G-UZ-40', 1, 10, 20, 1), (41, 'G-UZ-41', 1, 11, 20, 1)"_s);
    Exec(u"INSERT INTO UdalObr (nUdalObr, gUdalObr, nUzlu, nUdal, nObr, PorUdalObr) VALUES "
         "(50, 'G-UO-50', 1, 10, 30, 1), (51, 'G-UO-51', 1, 11, 30, 1)"_s);
    Exec(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, NazHlas) VALUES "
         "(60, 'G-H-60', 1, 10, 1, 'První'), (61, 'G-H-61', 1, 11, 1, 'Jiné')"_s);
    Exec(u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, NazHlasCast) VALUES (70, 'G-C-70', 1, 60, 'A')"_s);

    CRsUdal events;
    CZyrMemoTables memo;
    events.GetTransfer().FillPkInMemo(10, memo, -1);
    // The memo also takes in drawing 20 and picture 30, which the delete below leaves in place.
    const struct
    {
        const char* table;
        long key;
        bool held;
    } held[] = {{"Udal", 10, true},     {"UdalZakr", 40, true}, {"UdalObr", 50, true}, {"Hlas", 60, true},
                {"HlasCast", 70, true}, {"MapZakr", 20, true},  {"Obr", 30, true},     {"UdalZakr", 41, false},
                {"UdalObr", 51, false}, {"Hlas", 61, false},    {"Udal", 11, false}};
    for (const auto& h : held)
        EXPECT_EQ(memo.Contains(QString::fromLatin1(h.table), h.key), h.held) << h.table << " " << h.key;

    // No answers are prepared, as the delete is expected to ask nothing.
    EXPECT_EQ(DeleteAsList<CRsUdal>(10, {}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_EQ(Rows(u"SELECT nUdal FROM Udal"_s), QStringList{u"11"_s});
    EXPECT_EQ(Rows(u"SELECT nUdalZakr FROM UdalZakr"_s), QStringList{u"41"_s});
    EXPECT_EQ(Rows(u"SELECT nUdalObr FROM UdalObr"_s), QStringList{u"51"_s});
    EXPECT_EQ(Rows(u"SELECT nHlas FROM Hlas"_s), QStringList{u"61"_s});
    // Part 70 names no event; it can be reached only through report 60.
    EXPECT_TRUE(Rows(u"SELECT nHlasCast FROM HlasCast"_s).isEmpty()) << "the report's parts go with it";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapZakr"_s), QStringList{u"2"_s}) << "the drawings stay";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Obr"_s), QStringList{u"2"_s}) << "the pictures stay";
}

ZYR_INSTANTIATE_DATABASE_TESTS(EventLinkTest);

} // namespace ZYR_UNITY_ID
} // namespace
