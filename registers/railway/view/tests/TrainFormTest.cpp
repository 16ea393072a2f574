/*
 * Drives the train form and the form of a train's cars through commands and typed fields, then
 * checks the result by SQL, by the forms' own lists and fields and by the message texts collected
 * in m_boxes. The fixture seeds one train and the code lists it refers to under fixed keys, and
 * the tests name those keys directly. AddRow is the common path for a new row on a tab of the
 * train form: it types, saves and returns the messages, so an empty list means the row was
 * accepted. The cars hang on a specification, so AddSpecification has to run before OpenCars.
 */
#include "codelists/view/CodeListsControlIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/vlaky/VlakyForm.h"
#include "registers/railway/view/vlaky/VlakySpecVozyForm.h"
#include "registers/railway/view/vlaky/VlakySpecVozyList.h"
#include "registers/railway/view/vlaky/VlakyVozyList.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/RsVlakySpec.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Train 1 "V1" of the own node; the traffic points Kolín (K1) and Pečky (P1), the section U1 from
// one to the other, the traction-vehicle series 363, the freight car series R1 and the passenger
// series R2.
class TrainFormTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the steps below use its database and its own node.
        RegisterViewTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, so it
        // has to be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
        // The keys are written out because the tests rely on them: train 1 in OpenTrain, point 2
        // as the picked Pečky, car series 2 as the one that must not be deleted. The points go in
        // before the section that names them as 1 and 2.
        for (const QString& sql : {
                 // QString::arg replaces every %1 in a statement, so both rows of a two-row INSERT
                 // get the same node.
                 u"INSERT INTO Vlaky (nVlaku, gVlaku, nUzlu, IdeVlaku) VALUES (1, 'G-V-1', %1, 'V1')"_s,
                 u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, NazDopravny, IdeDopravny) "
                 "VALUES (1, 'G-D-1', %1, 'Kolín', 'K1'), (2, 'G-D-2', %1, 'Pečky', 'P1')"_s,
                 u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku, nInfraDopravnyZ, "
                 "nInfraDopravnyDo) VALUES (1, 'G-U-1', %1, 'U1', 1, 2)"_s,
                 u"INSERT INTO VlakyVozidla (nVlakyVozidla, gVlakyVozidla, nUzlu, IdeRadyVozidla, NazRadyVozidla) "
                 "VALUES (1, 'G-VV-1', %1, '363', 'Eso')"_s,
                 u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu, NazRadyVozu, HmoVozu, "
                 "MaxRychlostVozu, MnoNaprav) VALUES (1, 'G-VZ-1', %1, 0, 'R1', 'Cisternový', 24000, 100, 4), "
                 "(2, 'G-VZ-2', %1, 1, 'R2', 'Lůžkový', 48000, 160, 4)"_s,
             })
            Db().ExecuteSQL(sql.arg(m_nOwnNode));
    }
    // Returns null when the form does not open, so callers assert on the result before using it.
    CVlakyForm* OpenTrain()
    {
        auto* form = new CVlakyForm;
        return Open(form, kTplVlakyForm, std::make_unique<CRsVlaky>(), u"Vlaky.nVlaku = 1"_s) ? form : nullptr;
    }
    CVlakySpecVozyForm* OpenCars()
    {
        auto* form = new CVlakySpecVozyForm;
        // Picks the specification with the lowest key, so one must be saved already: over an empty
        // table MIN gives NULL and there is no key to filter by.
        const QString filter = u"VlakySpec.nVlakySpec = "_s + Rows(u"SELECT MIN(nVlakySpec) FROM VlakySpec"_s).value(0);
        return Open(form, kTplVlakySpecVozyForm, std::make_unique<CRsVlakySpec>(), filter) ? form : nullptr;
    }
    // Selects a combo entry by the start of its text, so "2-" is enough to find the entry that
    // begins with it. The assertions leave only this function; a caller carries on with the old
    // choice and the test is marked failed.
    static void Choose(CZyrRecordView& form, int id, const QString& text)
    {
        auto* combo = dynamic_cast<QComboBox*>(form.GetControl(id));
        ASSERT_NE(combo, nullptr) << id;
        const int index = combo->findText(text, Qt::MatchStartsWith);
        // findText gives -1 when nothing matches, and setCurrentIndex(-1) would silently empty the
        // combo.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }
    // A new row of the tab typed in and saved; the messages the save showed.
    QStringList AddRow(CZyrRecordView& form, int tab, int newRow, const std::function<void()>& type)
    {
        // The tab is switched before the new-row command, so tab and newRow have to be given as a
        // matching pair.
        form.GetTabs()->setCurrentIndex(tab);
        // Cleared before the row is begun, so a message shown while typing counts as well as one
        // from the save.
        m_boxes.m_texts.clear();
        EXPECT_TRUE(ZyrSendCommand(&form, newRow));
        type();
        ZyrSendCommand(&form, kCmdSave);
        // Any message is taken as a refusal and the pending row is dropped, so that the next
        // AddRow on the same form does not start inside it. The list is read after the cancel, so
        // a text shown by the cancel would follow the earlier ones.
        if (!m_boxes.m_texts.isEmpty())
            ZyrSendCommand(&form, kCmdCancelEdit);
        return m_boxes.m_texts;
    }
    void AddPoint(CZyrRecordView& form, const QString& order, const QString& point)
    {
        EXPECT_EQ(AddRow(form, 0, kNovyBod,
                         [&] {
                             ::Type(form, kPorVlakyBodu, order);
                             TypePoint(form, kNazDopravnyBodu, kIdeDopravnyBodu, point);
                         }),
                  QStringList{});
    }
    // Saves order 1, Nex, Kolín to Pečky, 800. The duplicate cases repeat exactly this order and
    // this stretch, so a change here changes what they test.
    void AddSpecification(CZyrRecordView& form)
    {
        EXPECT_EQ(AddRow(form, 2, kNovaSpecifikace,
                         [&] {
                             ::Type(form, kPorVlakySpec, u"1"_s);
                             Choose(form, kDruhVlaku, u"Nex"_s);
                             TypePoint(form, kNazDopravnyVlakuZ, kIdeDopravnyVlakuZ, u"Kolín"_s);
                             TypePoint(form, kNazDopravnyVlakuDo, kIdeDopravnyVlakuDo, u"Pečky"_s);
                             ::Type(form, kHmotnostVlaku, u"800"_s);
                         }),
                  QStringList{});
    }
    // A traffic point typed by its name and its identifier, as its tab asks for both.
    static void TypePoint(CZyrRecordView& form, int name, int identifier, const QString& text)
    {
        TypeAndCommit(form, name, text);
        // Only the two seeded points are known: Kolín gives K1 and any other text gives P1.
        TypeAndCommit(form, identifier, text == u"Kolín"_s ? u"K1"_s : u"P1"_s);
    }
    // The count comes back as text and is compared with strings such as "0". The table name is
    // pasted into the statement, so pass literals only.
    QString Count(const char* table) { return Rows(u"SELECT COUNT(*) FROM "_s + QLatin1String(table)).value(0); }
};

// A train gets its route points, its section, its specification with two cars and its traction
// vehicle, each under its key; the form shows them again, and deleting the train removes them all.
TEST_P(TrainFormTest, TheRowsOfATrainAreStoredShownAndDeletedWithIt)
{
    {
        CVlakyForm* form = OpenTrain();
        ASSERT_NE(form, nullptr);
        AddPoint(*form, u"1"_s, u"Kolín"_s);
        AddPoint(*form, u"2"_s, u"Pečky"_s);
        EXPECT_EQ(AddRow(*form, 1, kNovyUsek,
                         [&] {
                             ::Type(*form, kPorVlakyUseku, u"1"_s);
                             TypeAndCommit(*form, kIdeUseku, u"U1"_s);
                         }),
                  QStringList{});
        AddSpecification(*form);
        EXPECT_EQ(AddRow(*form, 3, kNoveHnacVozidlo,
                         [&] {
                             ::Type(*form, kPorVlakySpecVozidla, u"1"_s);
                             // The prefix "2-" selects the function that is stored as 2, as the
                             // query on VlakySpecVozidla below confirms.
                             Choose(*form, kFunkceVozidla, u"2-"_s);
                             TypePoint(*form, kNazDopravnyVozidlaZ, kIdeDopravnyVozidlaZ, u"Kolín"_s);
                             TypePoint(*form, kNazDopravnyVozidlaDo, kIdeDopravnyVozidlaDo, u"Pečky"_s);
                             TypeAndCommit(*form, kIdeRadyVozidla, u"363"_s);
                         }),
                  QStringList{});
        for (int tab = 0; tab < 4; ++tab) {
            form->GetTabs()->setCurrentIndex(tab);
            GrabWindow(*form->window(), u"1476-tab%1"_s.arg(tab));
        }
    }
    // Rows joins the columns with a bar: "1|2|2" is train 1, order 2, point 2, so the typed P1 was
    // stored as the key of Pečky. ORDER BY is needed because SQL promises no row order otherwise.
    EXPECT_EQ(Rows(u"SELECT nVlaku, PorVlakyBodu, nInfraDopravny FROM VlakyBody ORDER BY PorVlakyBodu"_s),
              (QStringList{u"1|1|1"_s, u"1|2|2"_s}));
    EXPECT_EQ(Rows(u"SELECT nVlaku, PorVlakyUseku, nInfraUseku FROM VlakyUseky"_s), QStringList{u"1|1|1"_s});
    EXPECT_EQ(Rows(u"SELECT nVlaku, PorVlakySpec, DruhVlaku, nInfraDopravnyZ, nInfraDopravnyDo, HmotnostVlaku "
                   "FROM VlakySpec"_s),
              QStringList{u"1|1|Nex|1|2|800"_s});
    // "1|1|2|1|2|1" reads as train 1, order 1, function 2, from point 1 to point 2, and key 1 for
    // the typed series 363.
    EXPECT_EQ(Rows(u"SELECT nVlaku, PorVlakySpecVozidla, FunkceVozidla, nInfraDopravnyZ, nInfraDopravnyDo, "
                   "nVlakyVozidla FROM VlakySpecVozidla"_s),
              QStringList{u"1|1|2|1|2|1"_s});

    {
        // Works on the specification saved through the train form above.
        CVlakySpecVozyForm* cars = OpenCars();
        ASSERT_NE(cars, nullptr);
        // Each kind goes with a series seeded for it: R1 has DruhVozu 0 and R2 has DruhVozu 1.
        for (const auto& [order, kind, series] :
             {std::tuple{u"1"_s, u"Nákladní"_s, u"R1"_s}, std::tuple{u"2"_s, u"Osobní"_s, u"R2"_s}}) {
            m_boxes.m_texts.clear();
            EXPECT_TRUE(ZyrSendCommand(cars, kNovyVuz));
            ::Type(*cars, kPorVlakySpecVozu, order);
            Choose(*cars, kDruhVozu, kind);
            TypeAndCommit(*cars, kIdeRadyVozu, series);
            ZyrSendCommand(cars, kCmdSave);
            EXPECT_EQ(m_boxes.m_texts, QStringList{});
        }
        // The car saved last is still shown: 48000 is the seeded value of R2, while R1 would give
        // 24000.
        EXPECT_EQ(Text(cars, kHmoVozu), u"48000"_s);
        GrabWindow(*cars->window(), u"1481"_s);
    }
    // The join goes through VlakySpec, so it also proves that the cars belong to a specification
    // of train 1.
    EXPECT_EQ(Rows(u"SELECT c.PorVlakySpecVozu, c.nVlakyVozu FROM VlakySpecVozy c JOIN VlakySpec s "
                   "ON s.nVlakySpec = c.nVlakySpec WHERE s.nVlaku = 1 ORDER BY c.PorVlakySpecVozu"_s),
              (QStringList{u"1|1"_s, u"2|2"_s}));

    // Opened anew after all the saves, so the row counts below come from stored rows and not from
    // what the first form had on screen.
    CVlakyForm* form = OpenTrain();
    ASSERT_NE(form, nullptr);
    for (const auto& [tab, rows] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 1}}) {
        // Guards the dereference on the next line, and for tab 3 the one after the loop.
        ASSERT_NE(form->GetTabList(tab), nullptr);
        EXPECT_EQ(form->GetTabList(tab)->GetRowCount(), rows) << tab;
    }
    // The function shows the position it stores.
    const CZyrListView& vehicles = *form->GetTabList(3);
    EXPECT_EQ(vehicles.GetCellText(0, vehicles.FindColumn(u"VlakySpecVozidla.FunkceVozidla"_s)), u"2"_s);
    m_boxes.m_answer = EZyrAnswer::Yes;
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdDelete);
    // The collected messages go into the failure text, so a refused delete shows its reason.
    EXPECT_EQ(Count("Vlaky"), u"0"_s) << m_boxes.m_texts.join(u'|').toStdString();
    // Cars are tied to the train through their specification, so an empty VlakySpecVozy shows that
    // the delete reaches two levels down.
    for (const char* table : {"VlakyBody", "VlakyUseky", "VlakySpec", "VlakySpecVozidla", "VlakySpecVozy"})
        EXPECT_EQ(Count(table), u"0"_s) << table;
}

// A row whose order is typed needs its first required field, and its numbers within their ranges;
// a repeated order or point is refused by the table's uniqueness. Nothing refused is stored.
TEST_P(TrainFormTest, ARowWithItsOrderIsCheckedBeforeItIsStored)
{
    CVlakyForm* form = OpenTrain();
    ASSERT_NE(form, nullptr);
    // This point and the specification after it are the rows that the duplicate cases collide
    // with, and the only ones that may be left once every case has been refused.
    AddPoint(*form, u"1"_s, u"Kolín"_s);
    AddSpecification(*form);
    const QString duplicate = u"Záznam nebyl uložen, protože je nepovoleně duplicitní !"_s;
    // Builds the expected range message: range(1, 999) ends in "mezi 1 a 999."
    const auto range = [](int low, int high) { return u"Vložte prosím celé číslo mezi %1 a %2."_s.arg(low).arg(high); };
    const auto spec = [form](const QString& order, const QString& weight, const QString& length) {
        // Captures by copy, because order, weight and length are references to temporaries that
        // are gone by the time AddRow runs the function.
        return [=] {
            ::Type(*form, kPorVlakySpec, order);
            // The stretch runs from Pečky to Kolín, the reverse of the stored one, so it is no
            // duplicate and only the order, weight or length can be the cause of a refusal.
            TypePoint(*form, kNazDopravnyVlakuZ, kIdeDopravnyVlakuZ, u"Pečky"_s);
            TypePoint(*form, kNazDopravnyVlakuDo, kIdeDopravnyVlakuDo, u"Kolín"_s);
            ::Type(*form, kHmotnostVlaku, weight);
            ::Type(*form, kDelkaVlaku, length);
        };
    };
    const struct
    {
        const char* name;
        int tab;
        int newRow;
        std::function<void()> type;
        QString message; // the start of the first message
    } cases[] = {
        {"point without its traffic point", 0, kNovyBod, [form] { ::Type(*form, kPorVlakyBodu, u"2"_s); },
         u"Pole \"Dopravna\" není vyplněné !"_s},
        {"section without its number", 1, kNovyUsek, [form] { ::Type(*form, kPorVlakyUseku, u"1"_s); },
         u"Pole \"Číslo úseku\" není vyplněné !"_s},
        {"specification without its from-point", 2, kNovaSpecifikace, [form] { ::Type(*form, kPorVlakySpec, u"2"_s); },
         u"Pole \"Z dopravny\" není vyplněné !"_s},
        {"vehicle without its from-point", 3, kNoveHnacVozidlo, [form] { ::Type(*form, kPorVlakySpecVozidla, u"1"_s); },
         u"Pole \"Z dopravny\" není vyplněné !"_s},
        {"a point's order again", 0, kNovyBod,
         [form] {
             ::Type(*form, kPorVlakyBodu, u"1"_s);
             // Pečky is not yet on the route, so the repeated order 1 is the only conflict; the
             // next case turns this round with a free order 2 and the point Kolín again.
             TypePoint(*form, kNazDopravnyBodu, kIdeDopravnyBodu, u"Pečky"_s);
         },
         duplicate},
        {"a point again", 0, kNovyBod,
         [form] {
             ::Type(*form, kPorVlakyBodu, u"2"_s);
             TypePoint(*form, kNazDopravnyBodu, kIdeDopravnyBodu, u"Kolín"_s);
         },
         duplicate},
        {"a specification's order again", 2, kNovaSpecifikace, spec(u"1"_s, u"10"_s, u"10"_s), duplicate},
        {"a specification's stretch again", 2, kNovaSpecifikace,
         [form] {
             ::Type(*form, kPorVlakySpec, u"2"_s);
             // Order 2 is free, so only the pair Kolín to Pečky repeats.
             TypePoint(*form, kNazDopravnyVlakuZ, kIdeDopravnyVlakuZ, u"Kolín"_s);
             TypePoint(*form, kNazDopravnyVlakuDo, kIdeDopravnyVlakuDo, u"Pečky"_s);
         },
         duplicate},
        {"order 0", 2, kNovaSpecifikace, spec(u"0"_s, u"10"_s, u"10"_s), range(1, 999)},
        {"order 1000", 2, kNovaSpecifikace, spec(u"1000"_s, u"10"_s, u"10"_s), range(1, 999)},
        {"weight 10000", 2, kNovaSpecifikace, spec(u"2"_s, u"10000"_s, u"10"_s), range(0, 9999)},
        {"length 1000", 2, kNovaSpecifikace, spec(u"2"_s, u"10"_s, u"1000"_s), range(0, 999)},
    };
    // All cases share one form and one set of stored rows, and rely on AddRow to cancel each
    // refused row before the next begins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList messages = AddRow(*form, c.tab, c.newRow, c.type);
        // front() must not be called on an empty list, so a row accepted by mistake ends the test
        // here.
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.front().startsWith(c.message)) << messages.join(u'|').toStdString();
    }
    // One point and one specification are the rows saved at the start; the twelve refused rows
    // added nothing.
    EXPECT_EQ(Count("VlakyBody"), u"1"_s);
    EXPECT_EQ(Count("VlakyUseky"), u"0"_s);
    EXPECT_EQ(Count("VlakySpec"), u"1"_s);
    EXPECT_EQ(Count("VlakySpecVozidla"), u"0"_s);
    // The highest order and weight within the ranges pass.
    EXPECT_EQ(AddRow(*form, 2, kNovaSpecifikace, spec(u"999"_s, u"9999"_s, u"999"_s)), QStringList{});
    // The specification from the start plus the one with order 999, whose reversed stretch is
    // still free because no refused row was stored.
    EXPECT_EQ(Count("VlakySpec"), u"2"_s);
}

// A car needs its kind before its series; the kind narrows the series picker, and "O vozu více"
// opens the picked series. A series that a car names is not deleted.
TEST_P(TrainFormTest, ACarNeedsItsKindAndItsSeriesStaysWhileNamed)
{
    {
        CVlakyForm* train = OpenTrain();
        ASSERT_NE(train, nullptr);
        {
            // Without a saved specification the cars have nothing to open.
            COpenRecorder opened;
            ZyrSendCommand(train, kVozyDetailne);
            EXPECT_EQ(opened.TemplateIds(), std::vector<int>{});
        }
        AddSpecification(*train);
        COpenRecorder opened;
        ZyrSendCommand(train, kVozyDetailne);
        EXPECT_EQ(opened.TemplateIds(), std::vector<int>{kTplVlakySpecVozyForm});
        // The cars form is asked for by the key of the specification just saved, with the same
        // filter that OpenCars builds.
        EXPECT_EQ(opened.Last().Filter(),
                  u"VlakySpec.nVlakySpec = "_s + Rows(u"SELECT nVlakySpec FROM VlakySpec"_s).value(0));
    }
    CVlakySpecVozyForm* cars = OpenCars();
    ASSERT_NE(cars, nullptr);
    m_boxes.m_texts.clear();
    ZyrSendCommand(cars, kNovyVuz);
    ::Type(*cars, kPorVlakySpecVozu, u"1"_s);
    // The refused row is not cancelled here, so the kind and the series below are entered into
    // this same row and the second save completes it.
    ZyrSendCommand(cars, kCmdSave);
    // value(0) gives an empty string when no message was shown, so the comparison fails instead of
    // reading past the list.
    EXPECT_EQ(m_boxes.m_texts.value(0), u"Pole \"Druh vozu\" není vyplněné !"_s);

    Choose(*cars, kDruhVozu, u"Osobní"_s);
    {
        COpenRecorder opened;
        ZyrSendCommand(cars, kPickIdeRadyVozu);
        EXPECT_EQ(opened.TemplateIds(), std::vector<int>{kTplVlakyVozyList});
        // "Osobní" is kind 1, the kind of the seeded R2, and the picker's filter has to carry it.
        EXPECT_TRUE(opened.Last().Filter().contains(u"VlakyVozy.DruhVozu = 1"_s))
            << opened.Last().Filter().toStdString();
    }
    // The test gives the recorded pick no answer, so the series is typed by hand.
    TypeAndCommit(*cars, kIdeRadyVozu, u"R2"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(cars, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // 160 is the seeded speed of R2; R1 would show 100.
    EXPECT_EQ(Text(cars, kMaxRychlostVozu), u"160"_s);
    {
        COpenRecorder opened;
        ZyrSendCommand(cars, kRadaVice);
        EXPECT_EQ(opened.TemplateIds(), std::vector<int>{kTplVlakyVozyForm});
    }

    // The filter leaves only series 2, which is R2, the one the saved car names. That makes row 0
    // the right row to delete.
    auto* series = new CVlakyVozyList;
    ASSERT_TRUE(Open(series, kTplVlakyVozyList, std::make_unique<CRsVlakyVozy>(), u"VlakyVozy.nVlakyVozu = 2"_s));
    series->LoadAllRows();
    series->SelectRow(0);
    // Yes lets the delete go past a confirmation, so that the reference from the car is what stops
    // it.
    m_boxes.m_answer = EZyrAnswer::Yes;
    m_boxes.m_texts.clear();
    ZyrSendCommand(series, kCmdDelete);
    // Looks through all the texts, since other boxes may have been shown before this one. The
    // character before the exclamation mark is a no-break space, and an ordinary space would not
    // match.
    EXPECT_TRUE(m_boxes.m_texts.contains(
        u"Záznam nelze vymazat, protože na něj odkazuje záznam tabulky 'VlakySpecVozy'\u00a0!"_s))
        << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Count("VlakyVozy"), u"2"_s);
}

// A traffic point picked in a tab fills the name and the identifier of that tab's row only; the
// to-point of a specification comes back through its identifier edit.
TEST_P(TrainFormTest, APickedPointFillsItsOwnTabOnly)
{
    CVlakyForm* form = OpenTrain();
    ASSERT_NE(form, nullptr);
    // One pair of name and identifier controls for each place that takes a point; the index of a
    // pair is what the cases give as filled.
    const int points[][2] = {{kNazDopravnyBodu, kIdeDopravnyBodu},
                             {kNazDopravnyVlakuZ, kIdeDopravnyVlakuZ},
                             {kNazDopravnyVlakuDo, kIdeDopravnyVlakuDo},
                             {kNazDopravnyVozidlaZ, kIdeDopravnyVozidlaZ},
                             {kNazDopravnyVozidlaDo, kIdeDopravnyVozidlaDo}};
    const struct
    {
        const char* name;
        int tab;
        int newRow;
        int picker;
        // The control id that the pick request must carry back. It equals picker except for the
        // to-point of a specification, which is picked by name and returned through the
        // identifier.
        int returnsAs;
        int filled; // the row of points
    } cases[] = {
        {"route point", 0, kNovyBod, kPickNazDopravnyBodu, kPickNazDopravnyBodu, 0},
        {"specification from", 2, kNovaSpecifikace, kPickNazDopravnyVlakuZ, kPickNazDopravnyVlakuZ, 1},
        {"specification to", 2, kNovaSpecifikace, kPickNazDopravnyVlakuDo, kPickIdeDopravnyVlakuDo, 2},
        {"vehicle from", 3, kNoveHnacVozidlo, kPickNazDopravnyVozidlaZ, kPickNazDopravnyVozidlaZ, 3},
        {"vehicle to", 3, kNoveHnacVozidlo, kPickNazDopravnyVozidlaDo, kPickNazDopravnyVozidlaDo, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->GetTabs()->setCurrentIndex(c.tab);
        ASSERT_TRUE(ZyrSendCommand(form, c.newRow));
        // The point list answers the pick as the user's choice of Pečky.
        COpenRecorder recorder;
        // Stands in for the point list: it opens the point with key 2, the seeded Pečky, and hands
        // it to the form under the control id and master recordset of the request. The recordset
        // lives only as long as this call, and a failed Open skips the exchange and returns false.
        recorder.m_onOpen = [form](int, CZyrParamCreate* request) {
            CRsInfraDopravny picked;
            picked.InitializeWithoutLookups();
            picked.SetKeyFilter(2);
            return picked.Open() && form->ExchangeSingleControl(request->m_nCallerControlId, &picked, false,
                                                                request->m_pMasterRecordset);
        };
        ZyrSendCommand(form, c.picker);
        EXPECT_EQ(recorder.Last().request->m_nCallerControlId, c.returnsAs);
        // Checks all five pairs, also those on other tabs. For "specification to" filled is 2, so
        // pair 2 must show Pečky and P1 and the other four must be empty.
        for (int row = 0; row < int(std::size(points)); ++row) {
            const bool filled = row == c.filled;
            EXPECT_EQ(Text(form, points[row][0]), filled ? u"Pečky"_s : QString()) << row;
            EXPECT_EQ(Text(form, points[row][1]), filled ? u"P1"_s : QString()) << row;
        }
        // Drops the picked row unsaved; otherwise its point would still be on the form when the
        // next case expects that pair to be empty.
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// TEST_P only defines the tests; they run for the parameters that an instantiation supplies.
ZYR_INSTANTIATE_DATABASE_TESTS(TrainFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
