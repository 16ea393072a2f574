/*
 * Exercises the bridge and tunnel record forms by typing into controls, sending commands and then
 * comparing message boxes, displayed texts and database rows with what is expected. The fixture
 * inserts one section and one map object, and each test adds or creates its own bridge or tunnel
 * on top of them. Message boxes are answered and collected through m_boxes, so a command's outcome
 * is read as a list of texts, where an empty list means it went through silently. Stored values
 * are checked by SQL rather than through the form, which keeps what is displayed apart from what
 * was saved.
 */
#include "registers/railway/view/structures/InfraMostyForm.h"

#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/railway/infra/RsInfraMosty.h"
#include "registers/railway/infra/RsInfraTunely.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/structures/InfraMostyPoleList.h"
#include "registers/railway/view/structures/InfraTunelyForm.h"
#include "registers/railway/view/tests/InfraFormTest.h"
#include "registers/railway/view/vlaky/TrainStretch.h"

#include <QLineEdit>
#include <QTabWidget>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Section 10 from Praha to Kolín, and map object 40 without coordinates.
class InfraMostyFormTest : public InfraFormTest
{
protected:
    // The base set-up has to come first, because the inserts use its database and m_nOwnNode. The
    // two stations come before section 10, which refers to them by keys 1 and 2.
    void SetUp() override
    {
        InfraFormTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it must
        // be tested here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        AddPragueAndKolin();
        const QString own = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku, nInfraDopravnyZ, "
                        "nInfraDopravnyDo) VALUES (10, 'G-IU-10', %1, '011', 1, 2)"_s.arg(own));
        // JeXY 'N' marks the object as having no coordinates; tunnel 6 points at it to get the
        // coordinates warning instead of the missing object one.
        Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, IdeShp, NazShp, JeXY) VALUES (40, 'G-SHP-40', %1, "
                        "'M40', 'Objekt bez souřadnic', 'N')"_s.arg(own));
    }
    // Writes pictures only when QELZYR_GRAB_DIR is set, so an ordinary run skips it. The name
    // "1085" gives 1085.png, then 1085-tab-0.png, 1085-tab-1.png and so on. The last tab stays
    // selected afterwards; a null tabs pointer gives the window picture alone.
    void Grab(CZyrRecordView* form, const QString& name, QTabWidget* tabs)
    {
        const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
        if (folder.isEmpty())
            return;
        form->window()->grab().save(folder + u"/%1.png"_s.arg(name));
        for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            form->window()->grab().save(folder + u"/%1-tab-%2.png"_s.arg(name).arg(tab));
        }
    }
};

// A new bridge needs its name; saved with two spans, a pier and an abutment typed on their tabs,
// it keeps them under its key and its typed counts, and takes them along when it is deleted.
TEST_P(InfraMostyFormTest, ABridgeKeepsItsSpansPiersAndAbutmentsAndTakesThemAlong)
{
    auto* form = OpenForm<CInfraMostyFormAdd, CRsInfraMosty>(kTplInfraMostyFormAdd, u"InfraMosty.nInfraMostu = 0"_s);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    Type(form, kIdeMostu, u"M-7"_s);
    // The refused save must leave the form's contents alone: M-7 is not typed again, yet it is
    // expected in the stored row below.
    EXPECT_EQ(Run(form, kCmdSave), QStringList{u"Pole \"Název mostu\" není vyplněné !"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraMosty"_s), QStringList{u"0"_s});
    Type(form, kNazMostu, u"Most přes Labe"_s);
    // The count 5 differs from the two spans entered, so finding 5 in the row shows that saving
    // keeps the typed number and does not count the spans.
    Type(form, kMnoPoli, u"5"_s);
    Type(form, kPorPole, u"1"_s);
    Type(form, kDelkaPole, u"30"_s);
    Type(form, kPorPilire, u"1"_s);
    Type(form, kDruMaterialuPilire, u"kámen"_s);
    Type(form, kPorOpery, u"2"_s);
    Type(form, kVyskaOpery, u"4"_s);
    ASSERT_EQ(Run(form, kCmdSave), QStringList());
    // Starts a second span. The 2 typed next must become a row of its own and not renumber span 1,
    // which is why both rows are expected after the save.
    EXPECT_EQ(Run(form, kNovePole), QStringList());
    Type(form, kPorPole, u"2"_s);
    Type(form, kCharPole, u"ocelové"_s);
    ASSERT_EQ(Run(form, kCmdSave), QStringList());
    // The key is assigned on saving, so it is read back and put in front of each expected child
    // row. Rows joins columns with "|" and writes a null as <NULL>: span 1 with length 30 and no
    // type reads key|1|30|<NULL>.
    const QString bridge = Rows(u"SELECT nInfraMostu FROM InfraMosty"_s).value(0);
    EXPECT_EQ(Rows(u"SELECT NazMostu, IdeMostu, MnoPoli FROM InfraMosty"_s), QStringList{u"Most přes Labe|M-7|5"_s});
    EXPECT_EQ(Rows(u"SELECT nInfraMostu, PorPole, DelkaPole, CharPole FROM InfraMostyPole ORDER BY PorPole"_s),
              (QStringList{bridge + u"|1|30|<NULL>"_s, bridge + u"|2|<NULL>|ocelové"_s}));
    EXPECT_EQ(Rows(u"SELECT nInfraMostu, PorPilire, DruMaterialu FROM InfraMostyPilire"_s),
              QStringList{bridge + u"|1|kámen"_s});
    EXPECT_EQ(Rows(u"SELECT nInfraMostu, PorOpery, VyskaOpery FROM InfraMostyOpery"_s),
              QStringList{bridge + u"|2|4"_s});
    ASSERT_NE(form->GetSpansList(), nullptr);
    form->GetSpansList()->LoadAllRows();
    EXPECT_EQ(Cells(*form->GetSpansList(), {u"PorPole"_s}), (QStringList{u"1"_s, u"2"_s}));
    Grab(form, u"1085"_s, form->GetTabs());
    // The answer has to be set before the command runs, since the delete reads it while running.
    // Its messages are not compared; the four row counts decide, and the texts are printed only on
    // failure.
    m_boxes.m_answer = EZyrAnswer::Yes;
    Run(form, kCmdDelete);
    for (const char* table : {"InfraMosty", "InfraMostyPole", "InfraMostyPilire", "InfraMostyOpery"})
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1StringView(table))), QStringList{u"0"_s})
            << table << m_boxes.m_texts.join(u'|').toStdString();
}

// The bridge and the tunnel show their section's end points, which cannot be typed; without a map
// object, or with one without coordinates, "Zobrazit v mapě" warns and opens nothing.
TEST_P(InfraMostyFormTest, TheSectionsEndsAreShownAndTheMapNeedsCoordinates)
{
    const QString own = QString::number(m_nOwnNode);
    Db().ExecuteSQL(u"INSERT INTO InfraMosty (nInfraMostu, gInfraMostu, nUzlu, NazMostu, nInfraUseku) VALUES "
                    "(5, 'G-IM-5', %1, 'Most', 10)"_s.arg(own));
    // Tunnel 6 has both a section and a map object, tunnel 7 has neither. With bridge 5, which has
    // only a section, they cover the combinations the commands depend on.
    Db().ExecuteSQL(
        u"INSERT INTO InfraTunely (nInfraTunelu, gInfraTunelu, nUzlu, NazTunelu, nInfraUseku, nShp) "
        "VALUES (6, 'G-IT-6', %1, 'Tunel', 10, 40), (7, 'G-IT-7', %1, 'Tunel bez objektu', NULL, NULL)"_s.arg(own));
    const struct
    {
        const char* name;
        // Opening is deferred to the loop so that each form appears after its own recorder exists.
        // Both form types are returned as their common base, which lets one loop body check them.
        std::function<CZyrRecordView*()> open;
        QStringList ends;
        QString warning;
        // Template ids in the order the commands are sent, risk places before the section. Tunnel
        // 6 expects both, bridge 5 only the section form, tunnel 7 none.
        std::vector<int> opened;
    } cases[] = {
        {"bridge without map object",
         [this] {
             return OpenForm<CInfraMostyForm, CRsInfraMosty>(kTplInfraMostyForm, u"InfraMosty.nInfraMostu = 5"_s);
         },
         {u"011"_s, u"Praha"_s, u"Kolín"_s},
         u"Nebyl zadán název mapového objektu!"_s,
         {kTplInfraUsekyForm}},
        {"tunnel without coordinates",
         [this] {
             return OpenForm<CInfraTunelyForm, CRsInfraTunely>(kTplInfraTunelyForm, u"InfraTunely.nInfraTunelu = 6"_s);
         },
         {u"011"_s, u"Praha"_s, u"Kolín"_s},
         u"Mapový objekt nemá souřadnice!"_s,
         {kTplRizMistaList, kTplInfraUsekyForm}},
        {"tunnel without section and map object",
         [this] {
             return OpenForm<CInfraTunelyForm, CRsInfraTunely>(kTplInfraTunelyForm, u"InfraTunely.nInfraTunelu = 7"_s);
         },
         {QString(), QString(), QString()},
         u"Nebyl zadán název mapového objektu!"_s,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case keeps ids opened by the previous case out of the
        // comparison. It also covers the map command, so a map opened despite the warning would
        // show up as an extra id.
        COpenRecorder recorder;
        CZyrRecordView* form = c.open();
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Texts(form, {kIdeUseku, kNazDopravnyZ, kNazDopravnyDo}), c.ends);
        for (const int end : {kNazDopravnyZ, kNazDopravnyDo}) {
            auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(end));
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->isReadOnly());
        }
        EXPECT_EQ(Run(form, kCmdShowInMap), QStringList{c.warning});
        ZyrSendCommand(form, kRizikovaMista);
        ZyrSendCommand(form, kUsekVice);
        // Risk places need the map object, "O úseku více" the section.
        EXPECT_EQ(recorder.TemplateIds(), c.opened);
        // Drops this case's frames before the next form is opened; the form pointer is not used
        // past this point.
        m_frames.clear();
    }
}

// A new tunnel needs its name and stores nothing before; a picked section fills its end points.
TEST_P(InfraMostyFormTest, ANewTunnelNeedsItsNameAndTakesThePickedSection)
{
    auto* form =
        OpenForm<CInfraTunelyFormAdd, CRsInfraTunely>(kTplInfraTunelyFormAdd, u"InfraTunely.nInfraTunelu = 0"_s);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    Type(form, kIdeTunelu, u"T-1"_s);
    EXPECT_EQ(Run(form, kCmdSave), QStringList{u"Pole \"Název tunelu\" není vyplněné !"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraTunely"_s), QStringList{u"0"_s});
    // The section list's row, with its end points joined as the list joins them.
    CRsInfraUseky picked;
    picked.Initialize();
    // The stretch is joined after Initialize, which prepares the recordset, and before Open, so
    // that the query brings the end point names along with section 10.
    JoinStretch(*picked.m_pDopravnyZ, *picked.m_pDopravnyDo, kStretchShown);
    picked.SetKeyFilter(10);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    auto* tunnel = dynamic_cast<CRsInfraTunely*>(form->GetRecordset());
    ASSERT_NE(tunnel, nullptr);
    // Hands the chosen row to the form as the section pick would, with the tunnel's own section
    // recordset as the target. The three texts are expected at once, before any save.
    form->ExchangeSingleControl(kPickIdeUseku, &picked, false, tunnel->m_pInfraUseky);
    EXPECT_EQ(Texts(form, {kIdeUseku, kNazDopravnyZ, kNazDopravnyDo}), (QStringList{u"011"_s, u"Praha"_s, u"Kolín"_s}));
    Type(form, kNazTunelu, u"Vinohradský tunel"_s);
    Type(form, kDelkaTunelu, u"1200"_s);
    EXPECT_EQ(Run(form, kCmdSave), QStringList());
    // The 10 in nInfraUseku shows that the pick stored the section's key as well as filling the
    // displayed texts.
    EXPECT_EQ(Rows(u"SELECT NazTunelu, IdeTunelu, nInfraUseku, DelkaTunelu FROM InfraTunely"_s),
              QStringList{u"Vinohradský tunel|T-1|10|1200"_s});
    Grab(form, u"1094"_s, nullptr);
}

// GoogleTest runs TEST_P bodies only for an instantiated fixture, so the tests above depend on
// this line.
ZYR_INSTANTIATE_DATABASE_TESTS(InfraMostyFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
