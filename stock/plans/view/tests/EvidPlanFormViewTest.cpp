/*
 * Drives the receipt and issue plan forms as a user would and checks the message boxes, the shown
 * texts and the stored rows. SetUp fills the database with one resource and what it refers to,
 * OpenNew or Open puts a form into a frame, and the typing helpers fill it before SaveRecord.
 * Forms, boxes and rows outlive a single loop step, so cases clear them where an earlier one would
 * disturb the result. The node's designation decides which plans may be edited, so SetDesignation
 * must run before a form is opened.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "stock/plans/view/EvidPlanPriForm.h"
#include "stock/plans/view/EvidPlanVydForm.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Store S1 and group "01. PKW ..." of the own node, the unit "ks" and the means "Deka"; resource R1
// "Deky" of 7 pieces at 12.5 of lot L1 and price index 2 in that store and group.
class EvidPlanFormViewTest : public RegisterViewTest
{
protected:
    // Must equal the name inserted for group 20 in SetUp, since the forms find the group by this
    // text.
    static inline const QString kGroup = u"01. PKW - účelové disponibilní - u"_s;

    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skipped or failed base set-up leaves nothing to insert into.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The rows a resource refers to come before it: store 10, group 20, unit 5 and means 25,
        // then resource 30. Its accounting total agrees with its stock, 7 * 12.5 = 87.5.
        for (const QString& sql : {
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                 "(10, 'G-ES-10', %1, 'S1')"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
                 "(20, 'G-EI-20', %1, '01. PKW - účelové disponibilní - u')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, Jkpov) VALUES "
                 "(25, 'G-P-25', %1, 'Deka', 5, 'J-1')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, nEvidInventSkup, MnoUct, CenJednPresn, CenUctCelk, CenIndex, Partie) VALUES "
                 "(30, 'G-A-30', %1, 1, 'R1', 'Deky', 25, 10, 20, 7, 12.5, 87.5, 2, 'L1')"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%1"_s, QString::number(m_nOwnNode)));
        // Designation 0 makes the own node a governing one, which is the starting point of each
        // test. The call also loads the caches after the inserts.
        SetDesignation(0);
    }
    // Views left open hold the node role they read.
    void SetDesignation(int designation)
    {
        m_frames.clear();
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        // The caches are read after the update; otherwise the parameters would keep the previous
        // role. The current node is set last, on the fresh caches.
        Param().LoadCaches();
        Param().SetCurNode(m_nOwnNode);
    }
    // Opens a form on a new record, or returns null when it did not reach the new state, so
    // callers assert the pointer before using it.
    template <typename Rs, typename Form> Form* OpenNew(int templateId)
    {
        Param().SetCurNode(m_nOwnNode);
        // The condition 1 = 0 selects no row, so the form starts empty whatever plans are already
        // stored. The New command is sent just when the form has not entered that state by itself.
        auto* form = OpenInFrame<Rs>(m_frames, new Form, templateId, u"1 = 0"_s);
        if (form && form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        return form && form->GetState() == CZyrRecordView::kNew ? form : nullptr;
    }
    template <typename Rs, typename Form> Form* Open(int templateId, long key)
    {
        Param().SetCurNode(m_nOwnNode);
        // The key is qualified with its table name so that it stays unambiguous if the recordset
        // joins other tables.
        return OpenInFrame<Rs>(m_frames, new Form, templateId, u"EvidPlan.nEvidPlan = %1"_s.arg(key));
    }
    // The resource as its picker hands it back.
    bool PickResource(CEvidPlanForm& form, long key)
    {
        // The recordset lives until the exchange returns, which is as long as the form is given it
        // here.
        CRsAnZdrojeProstr picked(&ZyrDb());
        picked.SetKeyFilter(key);
        if (!picked.Open() || picked.IsEOF())
            return false;
        // With bSave false the values travel from the picked row into the form.
        return form.ExchangeSingleControl(kPickIdeProstr, &picked, false, nullptr);
    }
    // A receipt plan of a new resource with everything a save asks for.
    static void FillNewResource(CZyrRecordView& form)
    {
        ::Type(form, kNazProstr, u"Deka"_s);
        ::Type(form, kIdeMJ, u"ks"_s);
        ::Type(form, kInventSkup, kGroup);
        ::Type(form, kEvidSklad, u"S1"_s);
        ::Type(form, kCenIndex, u"2"_s);
        ::Type(form, kMnoPlan, u"3"_s);
        ::Type(form, kCenJednPresn, u"10.1234567891"_s);
    }
    // Texts are joined with a bar, so an empty result means that no box was shown.
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    // A look at every tab of the form, when a folder for the grabs is given.
    static void GrabTabs(CZyrRecordView& form, const QString& name)
    {
        QTabWidget* tabs = form.GetTabs();
        // A form without tabs gives a null pointer and the loop does not run.
        for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // Lets the newly chosen tab lay itself out and paint before it is grabbed.
            QApplication::processEvents();
            GrabWindow(*form.window(), name + u'-' + QString::number(tab));
        }
    }
    QString Stored(const QString& columns)
    {
        // The highest key comes first, so this is the plan saved last. With no plan in the table
        // value(0) gives an empty string, which the refused cases compare with.
        return Rows(u"SELECT %1 FROM EvidPlan ORDER BY nEvidPlan DESC"_s.arg(columns)).value(0);
    }
};

QString Required(const char* caption)
{
    // The message a save shows for an empty field; the caption has to match the form's wording
    // exactly.
    return u"Pole \"%1\" není vyplněné !"_s.arg(QString::fromUtf8(caption));
}

// The unit price is typed with the decimal point or the display's decimal comma alike, and is stored as a number.
TEST_P(EvidPlanFormViewTest, ANewReceiptPlanIsNumberedInItsSeriesAndPriced)
{
    // The cases share one database, so the numbers run from UP00001 to UP00003. The unit price is
    // kept to nine places and the total to two: 3 * 10.123456789 = 30.370370367 gives 30.37, and 3
    // * 10.125 = 30.375 is rounded up to 30.38.
    const struct
    {
        QString price;
        QString expected;
    } cases[] = {
        {u"10.1234567891"_s, u"UP00001|0|0|10.123456789|30.37"_s},
        {u"10,1234567891"_s, u"UP00002|0|0|10.123456789|30.37"_s},
        {u"10.125"_s, u"UP00003|0|0|10.125000000|30.38"_s},
    };
    for (const auto& [price, expected] : cases) {
        auto* form = OpenNew<CRsEvidPlanPri, CEvidPlanPriFormAdd>(kTplEvidPlanPriFormAdd);
        ASSERT_NE(form, nullptr) << Boxes().toStdString();
        EXPECT_EQ(Text(form, kTypEvidPlan), u"Ústřední"_s);
        EXPECT_FALSE(Text(form, kDatEvidPlan).isEmpty());
        // This types a default price too, which the case's own price then replaces.
        FillNewResource(*form);
        ::Type(*form, kCenJednPresn, price);
        ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        EXPECT_EQ(Stored(u"IdeEvidPlan, KodEvidPlan, TypEvidPlan, CenJednPresn, CenCelk"_s), expected)
            << price.toStdString();
        GrabTabs(*form, u"1805"_s);
    }
}

// The plan's quantity, kept as text, takes only a number: letters are refused by the field's name and nothing is
// stored; the decimal comma and the point both store the number.
TEST_P(EvidPlanFormViewTest, ThePlansQuantityTakesOnlyANumber)
{
    // Five places are stored, so both spellings of two and a half must end as 2.50000.
    const struct
    {
        QString typed;
        bool saved;
        QString stored;
    } cases[] = {
        {u"abc"_s, false, QString()},
        {u"2,5"_s, true, u"2.50000"_s},
        {u"2.5"_s, true, u"2.50000"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The previous case's form is closed before its rows are deleted. Without the delete,
        // Stored would return an older plan instead of the empty string expected for the refused
        // letters.
        m_frames.clear();
        m_boxes.m_texts.clear();
        Db().ExecuteSQL(u"DELETE FROM EvidPlan"_s);
        auto* form = OpenNew<CRsEvidPlanPri, CEvidPlanPriFormAdd>(kTplEvidPlanPriFormAdd);
        ASSERT_NE(form, nullptr) << Boxes().toStdString();
        FillNewResource(*form);
        ::Type(*form, kMnoPlan, c.typed);
        EXPECT_EQ(form->SaveRecord(), c.saved) << Boxes().toStdString();
        // The box naming the field must appear exactly when the save is refused, so an accepted
        // number is also checked for the lack of a complaint.
        EXPECT_EQ(Boxes().contains(u"\"Množství\""_s), !c.saved) << Boxes().toStdString();
        EXPECT_EQ(Stored(u"Mno"_s), c.stored);
    }
}

TEST_P(EvidPlanFormViewTest, AReceiptPlanOfNoResourceAsksForWhatANewOneNeeds)
{
    // Each case empties one field of an otherwise complete plan, so the refusal can come from that
    // field alone. Name, unit and quantity are required of any receipt plan; group, store, price
    // index and unit price because no resource is named.
    const struct
    {
        const char* what;
        int emptied;
        QString refusal;
    } cases[] = {
        {"no means", kNazProstr, Required("Název prostředku")},
        {"no unit", kIdeMJ, Required("MJ")},
        {"no group", kInventSkup, Required("Název inventurní skupiny")},
        {"no store", kEvidSklad, Required("Ident. evid. skladu")},
        {"no price index", kCenIndex, Required("Cenový index")},
        {"no quantity", kMnoPlan, Required("Množství")},
        {"no unit price", kCenJednPresn, Required("Cena / MJ přesná")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* form = OpenNew<CRsEvidPlanPri, CEvidPlanPriFormAdd>(kTplEvidPlanPriFormAdd);
        ASSERT_NE(form, nullptr) << Boxes().toStdString();
        // Cleared after the form is open, so that the text searched below comes from the filling
        // and the save.
        m_boxes.m_texts.clear();
        FillNewResource(*form);
        ::Type(*form, c.emptied, QString());
        EXPECT_FALSE(form->SaveRecord());
        EXPECT_TRUE(Boxes().contains(c.refusal)) << Boxes().toStdString();
        // Counts the whole table, so a row left by any earlier case would show here as well.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidPlan"_s).join(QString()), u"0"_s);
        // Ends the unfinished edit before the next case opens another form.
        form->CancelEdit(true);
    }
}

// The plan keeps a CND code as its own text; the code is checked in the code list, where a cancelled one is refused.
TEST_P(EvidPlanFormViewTest, ATypedCodeIsCheckedInItsCodeList)
{
    // Code 0101 is valid, and 0102 is cancelled by its JeZruseno of 'A'.
    Db().ExecuteSQL(u"INSERT INTO Nd (nNd, nUzlu, IdeNd, NazNd, JeZruseno) VALUES (5, %1, '0101', 'Koně', 'N'), "
                    "(6, %1, '0102', 'Skot', 'A')"_s.arg(m_nOwnNode));
    auto* form = OpenNew<CRsEvidPlanPri, CEvidPlanPriFormAdd>(kTplEvidPlanPriFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    FillNewResource(*form);
    ::TypeAndCommit(*form, kIdeNd, u"0102"_s);
    // The refusal comes when the field is committed, before any save. Comparing the whole text
    // also proves that there was a single box.
    EXPECT_EQ(Boxes(), u"'0102' je zrušeno !"_s);
    // Without this the empty comparison after the save would still find the first refusal.
    m_boxes.m_texts.clear();
    ::TypeAndCommit(*form, kIdeNd, u"0101"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    EXPECT_EQ(Boxes(), QString());
    EXPECT_EQ(Stored(u"IdeNd"_s), u"0101"_s);
}

// The quantity is committed before the total, as the unit price is the total divided by it: 100 /
// 3 is kept as 33.333333333. The save multiplies back, 3 * 33.333333333 = 99.999999999, which
// rounds to 100.00 again. The price typed by FillNewResource is overridden.
TEST_P(EvidPlanFormViewTest, TheTotalSetsTheUnitPriceAndTheSaveRecomputesIt)
{
    auto* form = OpenNew<CRsEvidPlanPri, CEvidPlanPriFormAdd>(kTplEvidPlanPriFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    FillNewResource(*form);
    ::TypeAndCommit(*form, kMnoPlan, u"3"_s);
    ::TypeAndCommit(*form, kCenCelkPol, u"100"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    EXPECT_EQ(Stored(u"Mno, CenJednPresn, CenCelk"_s), u"3.00000|33.333333333|100.00"_s);
}

TEST_P(EvidPlanFormViewTest, APickedResourceFillsThePlanAndAChangedPropertyDropsIt)
{
    auto* receipt = OpenNew<CRsEvidPlanPri, CEvidPlanPriFormAdd>(kTplEvidPlanPriFormAdd);
    ASSERT_NE(receipt, nullptr) << Boxes().toStdString();
    ASSERT_TRUE(PickResource(*receipt, 30));
    EXPECT_EQ(Text(receipt, kIdeAnZdroje), u"R1"_s);
    EXPECT_EQ(Text(receipt, kNazAnZdroje), u"Deky"_s);
    EXPECT_EQ(Text(receipt, kNazProstr), u"Deka"_s);
    EXPECT_EQ(Text(receipt, kIdeMJ), u"ks"_s);
    EXPECT_EQ(Text(receipt, kEvidSklad), u"S1"_s);
    EXPECT_EQ(Text(receipt, kInventSkup), kGroup);
    EXPECT_EQ(Text(receipt, kPartie), u"L1"_s);
    // A receipt plan starts from one piece, not from the 7 in stock; the issue plan below takes
    // all 7.
    EXPECT_EQ(Text(receipt, kMnoPlan), u"1"_s);
    // Another lot is not the resource's: the plan names none, and a new one needs its price.
    ::TypeAndCommit(*receipt, kPartie, u"L2"_s);
    // Both the code and the name of the resource must go, or the plan would still point to a
    // resource of lot L1.
    EXPECT_EQ(Text(receipt, kIdeAnZdroje), QString());
    EXPECT_EQ(Text(receipt, kNazAnZdroje), QString());
    ::Type(*receipt, kCenJednPresn, QString());
    m_boxes.m_texts.clear();
    // The pick had supplied the price, so it is emptied by hand to show that the plan is now held
    // to the rules for a new resource.
    EXPECT_FALSE(receipt->SaveRecord());
    EXPECT_TRUE(Boxes().contains(Required("Cena / MJ přesná"))) << Boxes().toStdString();
    // The receipt plan is still being edited and is dropped before the issue plan opens.
    receipt->CancelEdit(true);

    auto* issue = OpenNew<CRsEvidPlanVyd, CEvidPlanVydFormAdd>(kTplEvidPlanVydFormAdd);
    ASSERT_NE(issue, nullptr) << Boxes().toStdString();
    ASSERT_TRUE(PickResource(*issue, 30));
    EXPECT_EQ(Text(issue, kMnoPlan), u"7"_s);
    ASSERT_TRUE(issue->SaveRecord()) << Boxes().toStdString();
    // Issue plans are numbered in a series of their own, here UV00001, and the total is 7 * 12.5 =
    // 87.50.
    EXPECT_EQ(Stored(u"IdeEvidPlan, IdeAnZdroje, NazAnZdroje, Mno, CenJednPresn, CenCelk"_s),
              u"UV00001|R1|Deky|7.00000|12.500000000|87.50"_s);
    GrabTabs(*issue, u"1801"_s);
}

// Typing the code R1 does not pick the resource, so its name stays empty and the save is refused
// by that field. Nothing may be stored.
TEST_P(EvidPlanFormViewTest, AnIssuePlanAlwaysNamesItsResource)
{
    auto* form = OpenNew<CRsEvidPlanVyd, CEvidPlanVydFormAdd>(kTplEvidPlanVydFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ::Type(*form, kNazProstr, u"Deka"_s);
    ::Type(*form, kIdeAnZdroje, u"R1"_s);
    ::Type(*form, kMnoPlan, u"2"_s);
    m_boxes.m_texts.clear();
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_TRUE(Boxes().contains(u"Pole \"Název zdroje\" není vyplněné !"_s)) << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidPlan"_s).join(QString()), u"0"_s);
}

TEST_P(EvidPlanFormViewTest, APlanIsEditedOnlyWhereItsTypeBelongs)
{
    // Plans 40 and 41 are receipts and 42 to 44 issues, by KodEvidPlan; TypEvidPlan is 0 for
    // central and 1 for local ones. JeBortek 'A' marks a plan made from a decision, and each plan
    // starts as sent.
    Db().ExecuteSQL(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, IdeEvidPlan, KodEvidPlan, TypEvidPlan, "
                    "JeBortek, JeZasl) VALUES "
                    "(40, 'G-EP-40', %1, 'UP00001', 0, 0, 'N', 'A'), (41, 'G-EP-41', %1, 'LP00001', 0, 1, 'N', 'A'), "
                    "(42, 'G-EP-42', %1, 'LV00001', 1, 1, 'A', 'A'), (43, 'G-EP-43', %1, 'LV00002', 1, 1, 'N', 'A'), "
                    "(44, 'G-EP-44', %1, 'UV00001', 1, 0, 'A', 'A')"_s.arg(m_nOwnNode));
    // Central plans are editable on a governing node and local ones on the others. A decision
    // closes a local issue plan, as 42 against 43 shows, but not a central one, as 44 shows.
    const struct
    {
        const char* what;
        int designation;
        long key;
        bool editable;
    } cases[] = {
        {"a central receipt plan on a node that does not govern", 1, 40, false},
        {"a local receipt plan there", 1, 41, true},
        {"a local issue plan of a decision there", 1, 42, false},
        {"a local issue plan of no decision there", 1, 43, true},
        {"a central issue plan of a decision on a governing node", 0, 44, true},
        {"a local plan on a governing node", 0, 43, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetDesignation(c.designation);
        CEvidPlanForm* form = nullptr;
        // The key picks the form, so new receipt rows must stay below 42 and new issue rows at or
        // above it.
        if (c.key < 42)
            form = Open<CRsEvidPlanPri, CEvidPlanPriForm>(kTplEvidPlanPriForm, c.key);
        else
            form = Open<CRsEvidPlanVyd, CEvidPlanVydForm>(kTplEvidPlanVydForm, c.key);
        ASSERT_NE(form, nullptr) << Boxes().toStdString();
        EXPECT_EQ(form->IsEditable(), c.editable);
        auto* sent = dynamic_cast<QAbstractButton*>(form->GetControl(kJeZasl));
        ASSERT_NE(sent, nullptr);
        // The sent mark is checked first in every case, so that its clearing below is a real
        // change.
        EXPECT_TRUE(sent->isChecked());
        if (!c.editable)
            continue;
        // A changed plan goes out again.
        ASSERT_TRUE(form->BeginEdit());
        // Starting the edit is enough to clear the mark, before anything is typed; the button and
        // the record must agree on it.
        EXPECT_FALSE(sent->isChecked());
        EXPECT_EQ(dynamic_cast<CRsEvidPlan&>(*form->GetRecordset()).m_strJeZasl, u"N"_s);
    }
}

TEST_P(EvidPlanFormViewTest, TheRegisterMaterialsAreOfferedOnGoverningNodesOnly)
{
    // Goes through designations of both sorts; 0, 3 and 5 are the governing ones.
    for (const int designation : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(designation);
        SetDesignation(designation);
        auto* form = OpenNew<CRsEvidPlanPri, CEvidPlanPriFormAdd>(kTplEvidPlanPriFormAdd);
        ASSERT_NE(form, nullptr) << Boxes().toStdString();
        // The control may be absent or hidden, and either counts as not offered. isHidden looks at
        // the widget's own state, so a button on a tab that is not in front still counts as
        // offered.
        QWidget* zepo = form->GetControl(kPickZepoPlan);
        const bool governing = designation == 0 || designation == 3 || designation == 5;
        EXPECT_EQ(zepo && !zepo->isHidden(), governing);
    }
}

// A plan's total follows its quantity at the unit price as they are typed, shown as money: the issue plan from the
// picked resource's whole stock, then from a quantity typed; the receipt plan from the one piece it plans.
TEST_P(EvidPlanFormViewTest, ThePlansTotalFollowsTheQuantityAndPriceAsTyped)
{
    // Nothing of the resource is posted yet: its accounting total is no price of what the plan moves.
    Db().ExecuteSQL(u"UPDATE AnZdroje SET CenUctCelk = 0, MnoUct = 6"_s);
    // The amounts carry a no-break space before the currency, which a plain space would not match.
    // Typed quantities give 2 * 12.5 = 25 and 4 * 12.5 = 50; the receipt's first total is one
    // piece at 12.50.
    const struct
    {
        const char* title;
        bool receipt;
        QString quantity;
        QString picked;
        QString typed;
        QString stored;
    } cases[] = {
        {"issue plan", false, u"2"_s, u"75,00\u00a0Kč"_s, u"25,00\u00a0Kč"_s, u"2.00000|25.00"_s},
        {"receipt plan", true, u"4"_s, u"12,50\u00a0Kč"_s, u"50,00\u00a0Kč"_s, u"4.00000|50.00"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The two forms have different types, so one branch is cast to the common base to give the
        // conditional a single type.
        CEvidPlanForm* form =
            c.receipt
                ? static_cast<CEvidPlanForm*>(OpenNew<CRsEvidPlanPri, CEvidPlanPriFormAdd>(kTplEvidPlanPriFormAdd))
                : OpenNew<CRsEvidPlanVyd, CEvidPlanVydFormAdd>(kTplEvidPlanVydFormAdd);
        ASSERT_NE(form, nullptr) << Boxes().toStdString();
        ASSERT_TRUE(PickResource(*form, 30));
        EXPECT_EQ(Text(form, kCenCelkPol), c.picked);
        ::TypeAndCommit(*form, kMnoPlan, c.quantity);
        EXPECT_EQ(Text(form, kCenCelkPol), c.typed);
        ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        // The save recomputes the total, and the screen must still show the amount seen while
        // typing.
        EXPECT_EQ(Text(form, kCenCelkPol), c.typed);
        EXPECT_EQ(Stored(u"Mno, CenCelk"_s), c.stored);
    }
}

// Typing over a saved plan's selected field replaces it, also with the first key, which begins the editing: the total
// typed sets the unit price from it alone, the quantity typed the total.
TEST_P(EvidPlanFormViewTest, TheFirstKeyTypedOverASavedPlansFieldReplacesIt)
{
    // A total of 100 for 3 pieces gives the unit price 33.333333333. A quantity of 4 at the saved
    // price gives 4 * 10.123456789 = 40.493827156, stored as 40.49.
    const struct
    {
        int field;
        QString typed;
        QString stored;
    } cases[] = {
        {kCenCelkPol, u"100"_s, u"3.00000|33.333333333|100.00"_s},
        {kMnoPlan, u"4"_s, u"4.00000|10.123456789|40.49"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto* form = OpenNew<CRsEvidPlanPri, CEvidPlanPriFormAdd>(kTplEvidPlanPriFormAdd);
        ASSERT_NE(form, nullptr) << Boxes().toStdString();
        FillNewResource(*form);
        ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(c.field));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // The whole old text is selected, so the first key has to replace it even though that key
        // also switches the saved plan into editing.
        edit->selectAll();
        TypeKeys(edit, c.typed);
        // Fails if starting the edit restored the old text or lost the selection, as the old
        // digits would then mix with the typed ones.
        EXPECT_EQ(edit->text(), c.typed);
        // Commits the field so that the dependent price or total is worked out before the save.
        ZyrSendCommand(edit, kCmdCommit);
        ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        EXPECT_EQ(Stored(u"Mno, CenJednPresn, CenCelk"_s), c.stored);
    }
}

// Tests written with TEST_P do not run until they are instantiated with their parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(EvidPlanFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
