#include "app/entity/testkit/EntityBaseTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrDocument.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrUiStrings.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsAnVystUdal.h"
#include "measures/RsAnVystVazby.h"
#include "measures/RsAnVystZdroje.h"
#include "measures/analysis/TrAnCalc.h"
#include "measures/plans/view/AnVystBilList.h"
#include "measures/plans/view/AnVystHranyList.h"
#include "measures/plans/view/AnVystPrjList.h"
#include "measures/plans/view/AnVystVazbyList.h"
#include "measures/plans/view/AnVystZdrojeList.h"
#include "measures/plans/view/OpaKpReadForm.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/tests/OpenRecorder.h"
#include "registers/view/tests/OpenInFrame.h"

#include <QApplication>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The contexts a plan list opens in: inside the project form of measure 70 (its key), or alone as
// an overview of every main project of processor 5 or of solver 7.
enum class EContext
{
    MainProject,
    Processor,
    Solver,
};

// Measure 70 of processor 5 (organisation "Krajský úřad") and solver 7 ("Hasiči"), starting on
// 1.1.2026 08:00, with its procedure 71; task 81 of an hour in 71 needs 3 of means 40 and two
// persons of force 42, task 83 of half an hour in 70 consumes 4 of means 41. The plans are those
// the plan computation writes.
class PlanListsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (6, 'G-ORG-6', %1, 'Krajský úřad'), "
             "(8, 'G-ORG-8', %1, 'Hasiči')"_s.arg(node));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (5, 'G-ZPR-5', %1, 6, 'Odbor krizový')"_s.arg(
            node));
        Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (7, 'G-RES-7', %1, 8, 'Velitel')"_s.arg(node));
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (10, 'U10', %1), (11, 'U11', %1), "
             "(12, 'U12', %1), (13, 'U13', %1)"_s.arg(node));
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, "
             "MnoIntPrj, DatZac, nZpr, nRes) VALUES (70, 'G-AP-70', %1, %2, 'O1', 'Evakuace', 10, 11, 1, "
             "{ts '2026-01-01 08:00:00'}, 5, 7), (71, 'G-AP-71', %1, %3, 'P1', 'Svoz', 12, 13, 1, NULL, 5, 7)"_s
                 .arg(node)
                 .arg(TypeKey(CRsAnPrj::kPlanMeasureGuid))
                 .arg(TypeKey(CRsAnPrj::kProcedureGuid)));
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru) "
             "VALUES (90, 'S90', %1, 71, 70, 1, 1)"_s.arg(node));
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, KodHrany, "
             "CasAkt, IdeAnHrany, NazAnHrany, PorPrjHrany) VALUES "
             "(80, 'H80', %1, 70, 71, 10, 12, 2, 0, NULL, 'Vazba', 0), "
             "(81, 'H81', %1, 71, NULL, 12, 13, 0, 3600, 'U1', 'Nakládka', 1), "
             "(82, 'H82', %1, 70, 71, 13, 11, 2, 0, NULL, 'Vazba', 0), "
             "(83, 'H83', %1, 70, NULL, 10, 11, 0, 1800, 'U2', 'Odvoz', 1)"_s.arg(node));
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni) VALUES (50, 'G-O-50', %1, 'Jan', "
             "'Novák')"_s.arg(node));
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, MnoStav, "
             "nOsoby) VALUES (40, 'G-40', %1, 1, 'Z40', 'Autobus', 5, NULL), (41, 'G-41', %1, 1, 'Z41', 'Nafta', "
             "10, NULL), (42, 'G-42', %1, 0, 'S42', 'Řidiči', 4, 50)"_s.arg(node));
        Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz, Mno) "
             "VALUES (95, 'G-95', %1, 81, 40, 1, '3'), (96, 'G-96', %1, 83, 41, 2, '4'), "
             "(97, 'G-97', %1, 81, 42, 1, '2')"_s.arg(node));
        CTrAnCalc computation(70, nullptr);
        ASSERT_TRUE(computation.Execute()) << m_boxes.m_texts.join(u'|').toStdString();
        m_boxes.m_texts.clear();
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }
    void SetContext(EContext context)
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurAnPrj(context == EContext::MainProject ? 70 : 0);
        Param().SetCurZpr(context == EContext::Processor ? 5 : 0);
        Param().SetCurRes(context == EContext::Solver ? 7 : 0);
        Param().SetCurAnZdroje(0);
    }
    // The list of the template, alone in its frame, for the context.
    template <typename Rs, typename List> List* Open(int templateId, EContext context)
    {
        SetContext(context);
        return OpenInFrame<Rs>(m_frames, new List, templateId, QString());
    }
    static QStringList Captions(const CZyrListView* list)
    {
        QStringList captions;
        for (int column = 1; column <= list->GetShownColumnCount(); ++column)
            captions << list->GetColumnCaptionAt(column);
        return captions;
    }
    static QStringList Cells(const CZyrListView* list, const QString& column)
    {
        QStringList cells;
        const int index = list->FindColumn(column);
        for (int row = 0; row < list->GetRowCount(); ++row)
            cells << list->GetCellText(row, index);
        return cells;
    }
    // The template and filter that Enter on the row asks for.
    std::vector<std::pair<int, QString>> Enter(CZyrListView* list, int row)
    {
        list->SelectRow(row);
        COpenRecorder recorder;
        CZyrDocManager* previous = ZyrGetDocManager();
        ZyrSetDocManager(&recorder);
        ZyrSendCommand(list, kCmdOk);
        ZyrSetDocManager(previous);
        return recorder.m_opened;
    }
};

// Each list in each context: what it shows, the columns of the context, and that nothing is added
// or deleted.
TEST_P(PlanListsTest, EachPlanListShowsTheComputedPlanWithTheColumnsOfItsContext)
{
    using Opener = std::function<CPlanList*(EContext)>;
    const struct
    {
        const char* name;
        Opener open;
        // The plan's rows, of measure 70 in its project form and of every main project alone.
        QString rows;
        QString overviewRows;
        // A column only the overviews show, and one only the solver shows.
        int overviewCaption;
        int solverCaption;
    } cases[] = {
        {"project plan", [this](EContext c) { return Open<CRsAnVystPrj, CAnVystPrjList>(kTplAnVystPrjList, c); },
         u"SELECT COUNT(*) FROM AnVystPrj WHERE nAnPrjHlv = 70"_s, u"SELECT COUNT(*) FROM AnVystPrj"_s, 4183, 4093},
        {"project plan without the main project",
         [this](EContext c) { return Open<CRsAnVystPrj, CAnVystPrjNoHlvList>(kTplAnVystPrjNoHlvList, c); },
         u"SELECT COUNT(*) FROM AnVystPrj WHERE nAnPrjHlv = 70 AND nAnPrj <> nAnPrjHlv"_s,
         u"SELECT COUNT(*) FROM AnVystPrj WHERE nAnPrj <> nAnPrjHlv"_s, 4183, 4093},
        {"task plan", [this](EContext c) { return Open<CRsAnVystHrany, CAnVystHranyList>(kTplAnVystHranyList, c); },
         u"SELECT COUNT(*) FROM AnVystHrany v JOIN AnHrany h ON h.nAnHrany = v.nAnHrany WHERE v.nAnPrjHlv = 70 "
         "AND h.PorPrjHrany > 0"_s,
         u"SELECT COUNT(*) FROM AnVystHrany"_s, 4183, 4089},
        {"link overview", [this](EContext c) { return Open<CRsAnVystVazby, CAnVystVazbyList>(kTplAnVystVazbyList, c); },
         u"SELECT COUNT(*) FROM AnVystVazby WHERE nAnPrjHlv = 70"_s, u"SELECT COUNT(*) FROM AnVystVazby"_s, 0, 0},
        {"event plan of means",
         [this](EContext c) { return Open<CRsAnVystUdal, CAnVystZdrojeProstrList>(kTplAnVystZdrojeProstrList, c); },
         u"SELECT COUNT(*) FROM AnVystUdal u JOIN AnZdroje z ON z.nAnZdroje = u.nAnZdroje WHERE u.nAnPrjHlv = 70 "
         "AND z.KodTypu = 1"_s,
         u"SELECT COUNT(*) FROM AnVystUdal u JOIN AnZdroje z ON z.nAnZdroje = u.nAnZdroje WHERE z.KodTypu = 1"_s, 4183,
         4066},
        {"event plan of forces",
         [this](EContext c) { return Open<CRsAnVystUdalLong, CAnVystZdrojeSilyList>(kTplAnVystZdrojeSilyList, c); },
         u"SELECT COUNT(*) FROM AnVystUdal u JOIN AnZdroje z ON z.nAnZdroje = u.nAnZdroje WHERE u.nAnPrjHlv = 70 "
         "AND z.KodTypu = 0"_s,
         u"SELECT COUNT(*) FROM AnVystUdal u JOIN AnZdroje z ON z.nAnZdroje = u.nAnZdroje WHERE z.KodTypu = 0"_s, 4183,
         5084},
        {"balance of means",
         [this](EContext c) { return Open<CRsAnVystZdroje, CAnVystBilProstrList>(kTplAnVystBilProstrList, c); },
         u"SELECT COUNT(*) FROM AnVystZdroje b JOIN AnZdroje z ON z.nAnZdroje = b.nAnZdroje WHERE b.nAnPrjHlv = 70 "
         "AND z.KodTypu = 1"_s,
         u"SELECT 0"_s, 0, 0},
        {"balance of forces",
         [this](EContext c) { return Open<CRsAnVystZdrojeLong, CAnVystBilSilyList>(kTplAnVystBilSilyList, c); },
         u"SELECT COUNT(*) FROM AnVystZdroje b JOIN AnZdroje z ON z.nAnZdroje = b.nAnZdroje WHERE b.nAnPrjHlv = 70 "
         "AND z.KodTypu = 0"_s,
         u"SELECT 0"_s, 0, 0},
    };
    for (const auto& c : cases) {
        for (const EContext context : {EContext::MainProject, EContext::Processor, EContext::Solver}) {
            SCOPED_TRACE(std::string(c.name) + " in context " + std::to_string(int(context)));
            m_boxes.m_texts.clear();
            CPlanList* list = c.open(context);
            ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
            const QString expected = Rows(context == EContext::MainProject ? c.rows : c.overviewRows).value(0);
            EXPECT_NE(Rows(c.rows).value(0), u"0"_s) << "the computation wrote rows";
            EXPECT_EQ(QString::number(list->GetRowCount()), expected);
            const QStringList captions = Captions(list);
            SCOPED_TRACE(captions.join(u'|').toStdString());
            EXPECT_FALSE(captions.contains(QString())) << "every column has its caption";
            if (c.overviewCaption)
                EXPECT_EQ(captions.contains(ZyrUiString(c.overviewCaption)), context != EContext::MainProject);
            if (c.solverCaption)
                EXPECT_EQ(captions.contains(ZyrUiString(c.solverCaption)), context == EContext::Solver);
            EXPECT_FALSE(list->CanDelete());
            EXPECT_FALSE(list->CanAddNew());
            list->SelectRow(0);
            EXPECT_FALSE(list->IsCommandEnabled(kCmdDelete));
            EXPECT_FALSE(list->IsCommandEnabled(kCmdNew));
        }
    }
}

} // namespace

ZYR_INSTANTIATE_DATABASE_TESTS(PlanListsTest);
