/*
 * Drives the dialog data exchange in both directions against real controls on a bare window and
 * compares the variable, the control and the message boxes that result. The fixture builds the
 * window, and Run hands a lambda of DDX and DDV calls to ZyrRunDataExchange: a load moves the
 * variable into the control, a save moves the control's text back and returns false when a call
 * refuses it. Refusals land in m_app.m_messages.m_boxes, which tests clear before a step whose
 * first box they read. Most cases give the variable a known starting value, so that a refused save
 * shows as an unchanged value. Two tests leave the shared window aside: one builds its own windows
 * to try out labels, the other converts text without a control.
 */
#include "framework/ui/forms/ZyrDataExchange.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/LongBinary.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "framework/util/ZyrCurrency.h"
#include "framework/util/ZyrDateTime.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {
namespace ZYR_UNITY_ID {

// Ids by which the exchange finds a control inside m_window, so no two controls there may share
// one.
constexpr int kEdit = 1;
constexpr int kTwoState = 2;
constexpr int kThreeState = 3;
constexpr int kDropList = 4;
constexpr int kCapDatum = 9111; // caption ids are process-wide: one of its own
constexpr int kCapDruh = 9112;

// A window with an edit, a two-state and a three-state check box and a drop-down list, and the
// message script of the application.
class ZyrDataExchangeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A function-local static runs its initializer once per process, so the captions are added
        // at the first SetUp and not again for later tests. The comma expression drops the result
        // of ZyrAddStrings and yields true just to have something to store.
        [[maybe_unused]] static const bool captions =
            (ZyrAddStrings({{kCapDatum, QStringLiteral("Datum")}, {kCapDruh, QStringLiteral("Druh")}}), true);
        // Gives a control its parent and its id together: the parent makes it findable from
        // m_window and hands its deletion to Qt, the id is what the DDX calls name.
        auto add = [this](QWidget* control, int nId) {
            control->setParent(&m_window);
            ZyrSetControlId(control, nId);
        };
        add(m_pEdit = new QLineEdit, kEdit);
        add(new QCheckBox, kTwoState);
        auto* threeState = new QCheckBox;
        threeState->setTristate(true);
        add(threeState, kThreeState);
        add(m_pCombo = new CZyrComboBox(QString(), true), kDropList);
        m_pCombo->addItems({"Alfa", "Beta"});
    }

    // True for bSave reads the controls into the variables, false fills the controls from them.
    // The result is false when something in the exchange refused, so tests compare it with whether
    // a message is expected.
    bool Run(bool bSave, const std::function<void(CDataExchange*)>& exchange)
    {
        return ZyrRunDataExchange(&m_window, bSave, exchange);
    }

    // Declared before the window because members are constructed in order and destroyed in
    // reverse: Qt needs its application object before the first widget is made and until the last
    // one is gone.
    CUiTestApp m_app;
    QWidget m_window;
    // Plain pointers to children of m_window, which deletes them; the fixture must not.
    QLineEdit* m_pEdit = nullptr;
    CZyrComboBox* m_pCombo = nullptr;
};

TEST_F(ZyrDataExchangeTest, AnEmptyDateOrTimeControlClearsOnlyItsPart)
{
    // One save from an empty edit: the value before it, the flags passed to the exchange and the
    // value expected after it.
    struct Case
    {
        const char* name;
        CZyrDateTime value;
        bool dateOnly;
        bool timeOnly;
        CZyrDateTime stored;
    };
    const CZyrDateTime null = CZyrDateTime::NullDate();
    // Clearing the date of 12.5.2020 14:30 leaves 14:30 on 30.12.1899, the day that stands for no
    // date. At midnight no time remains to keep, so the value becomes null as a whole. Clearing
    // the time keeps the day at midnight, unless the day is 31.12.9999, which counts as no date
    // and gives null too. With neither flag the whole value is cleared.
    const std::vector<Case> cases = {
        {"date of a value with a time", CZyrDateTime(2020, 5, 12, 14, 30, 0), true, false,
         CZyrDateTime(1899, 12, 30, 14, 30, 0)},
        {"date of a value at midnight", CZyrDateTime(2020, 5, 12, 0, 0, 0), true, false, null},
        {"time of a value with a date", CZyrDateTime(2020, 5, 12, 14, 30, 0), false, true, CZyrDateTime(2020, 5, 12)},
        {"time of a value on the null date", CZyrDateTime(9999, 12, 31, 10, 0, 0), false, true, null},
        {"whole date and time", CZyrDateTime(2020, 5, 12, 14, 30, 0), false, false, null},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the exchange writes through a reference and the case is const.
        CZyrDateTime value = c.value;
        m_pEdit->clear();
        EXPECT_TRUE(Run(true, [&](CDataExchange* pDX) {
            DDX_FieldDateTime(pDX, kEdit, value, nullptr, kCapDatum, c.dateOnly, c.timeOnly);
        }));
        EXPECT_EQ(value, c.stored);
    }
}

TEST_F(ZyrDataExchangeTest, DatesShowAndRefuseInTheirControl)
{
    CZyrDateTime value(2020, 5, 12, 14, 30, 0);
    // Loads the current value into the edit and returns the text shown. The lambda captures value
    // by reference, so the assignments between the checks below are seen by the next call.
    auto show = [&](bool dateOnly, bool timeOnly) {
        Run(false, [&](CDataExchange* pDX) { DDX_FieldDateTime(pDX, kEdit, value, nullptr, 0, dateOnly, timeOnly); });
        return m_pEdit->text();
    };
    EXPECT_EQ(show(true, false), CZyrDateTime(2020, 5, 12).Format(true, false));
    // A time shows as its field asks for it, hh:mm, the seconds only when there are some.
    EXPECT_EQ(show(false, true), "14:30");
    value = CZyrDateTime(2020, 5, 12, 8, 5, 9);
    EXPECT_EQ(show(false, true), "08:05:09");
    value = CZyrDateTime(2020, 5, 12, 14, 30, 0);
    EXPECT_EQ(show(false, false), value.Format());
    // Also the starting value of the refused saves that follow, which must leave it null.
    value = CZyrDateTime::NullDate();
    EXPECT_EQ(show(false, false), "");

    // Neither day 32 nor month 13 exists. The text stays in the edit to the end of the test, so
    // the saves in the loop below are refused for the same reason and differ just in how they name
    // the field.
    m_pEdit->setText("32.13.2020");
    EXPECT_FALSE(
        Run(true, [&](CDataExchange* pDX) { DDX_FieldDateTime(pDX, kEdit, value, nullptr, kCapDatum, false, false); }));
    // An assertion that ends the test, since the next line indexes the list and must not do so
    // when it is empty.
    ASSERT_EQ(m_app.m_messages.m_boxes.size(), 1u);
    EXPECT_EQ(m_app.m_messages.m_boxes[0].text, "Do pole \"Datum\" bylo zadáno nesprávné datum !");
    EXPECT_EQ(value, CZyrDateTime::NullDate()) << "a refused text leaves the value";

    // Without a caption id the refusal names the field by its label, blanks that align the label folded, and
    // without a label it names none.
    const struct
    {
        const char* label;
        QString refusal;
    } unnamed[] = {
        {"Datum obratů      od: ", u"Do pole \"Datum obratů od\" bylo zadáno nesprávné datum !"_s},
        {nullptr, u"Datum nebylo zadáno správně!"_s},
    };
    for (const auto& c : unnamed) {
        SCOPED_TRACE(c.label ? c.label : "no label");
        // Owned by the iteration and not left to the window: the label is destroyed at the end of
        // its round and leaves its parent, so the second round really finds the edit without a
        // label.
        std::unique_ptr<QLabel> label;
        if (c.label) {
            label = std::make_unique<QLabel>(QString::fromUtf8(c.label), &m_window);
            label->setBuddy(m_pEdit);
        }
        m_app.m_messages.m_boxes.clear();
        EXPECT_FALSE(
            Run(true, [&](CDataExchange* pDX) { DDX_FieldDateTime(pDX, kEdit, value, nullptr, 0, true, false); }));
        ASSERT_EQ(m_app.m_messages.m_boxes.size(), 1u);
        EXPECT_EQ(m_app.m_messages.m_boxes[0].text, c.refusal);
    }
}

TEST_F(ZyrDataExchangeTest, FlagsOfTwoAndThreeStateBoxes)
{
    // The value loaded, the state the box must then show, and the value a save of that untouched
    // box must give back.
    struct Case
    {
        bool field; // DDX_FieldCheckAN without an open recordset, else DDX_CheckAN
        int box;
        QString value;
        Qt::CheckState shown;
        QString stored;
    };
    // An empty value in a two-state box shows unchecked and comes back as "N", so a load and save
    // turns "no answer" into "no". A three-state box has a middle state for it and gives the empty
    // text back. "X" is neither "A" nor "N": it shows as the middle state and is saved as empty,
    // so the unknown letter is not kept.
    const std::vector<Case> cases = {
        {true, kTwoState, "", Qt::Unchecked, "N"},           {true, kThreeState, "", Qt::PartiallyChecked, ""},
        {false, kTwoState, "A", Qt::Checked, "A"},           {false, kThreeState, "N", Qt::Unchecked, "N"},
        {false, kThreeState, "X", Qt::PartiallyChecked, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        QString value = c.value;
        auto exchange = [&](CDataExchange* pDX) {
            if (c.field)
                DDX_FieldCheckAN(pDX, c.box, value, nullptr);
            else
                DDX_CheckAN(pDX, c.box, value);
        };
        // The load comes first, so that the save reads the state this case has put into the box
        // and not one left by an earlier case.
        Run(false, exchange);
        EXPECT_EQ(dynamic_cast<QCheckBox*>(ZyrFindControl(&m_window, c.box))->checkState(), c.shown);
        Run(true, exchange);
        EXPECT_EQ(value, c.stored);
    }
}

TEST_F(ZyrDataExchangeTest, NumbersAndNullableLongs)
{
    // A long is kept in a 32-bit column on every kind of database.
    const QString kIntegerRange = "Vložte prosím celé číslo mezi -2147483648 a 2147483647.";
    // The variable holds a decimal point and two places, the control a decimal comma without the
    // trailing zero: "12.50" shows as "12,5", and saving that text restores "12.50". A round trip
    // therefore leaves the variable as it was.
    QString number = "12.50";
    Run(false, [&](CDataExchange* pDX) { DDX_NumberText(pDX, kEdit, number, 2, true); });
    EXPECT_EQ(m_pEdit->text(), "12,5");
    Run(true, [&](CDataExchange* pDX) { DDX_NumberText(pDX, kEdit, number, 2, true); });
    EXPECT_EQ(number, "12.50");

    // Starts at zero so that the check can tell an empty edit stored as the pseudo null from one
    // stored as 0 or not stored at all.
    double value = 0;
    m_pEdit->clear();
    Run(true, [&](CDataExchange* pDX) { DDX_DoubleNumber(pDX, kEdit, value, 2, true); });
    EXPECT_EQ(value, kPseudoNullDouble);

    // A long takes a whole number, its digits grouped by blanks as a user may type them; a fraction is refused
    // rather than cut to its whole part, and a text with a letter is no number: both keep the value.
    struct Case
    {
        QString text;
        long value;
        QString message;
    };
    // The two limits of 32 bits pass and the number just below the lower one is refused.
    // 99999999999 would still fit into 64 bits and the number of thirty digits would not, yet both
    // get the range message and not the one for a text that is no number. A minus between digits
    // or standing alone makes the text no number.
    for (const Case& c : std::vector<Case>{{"", kPseudoNullLong, ""},
                                           {" -7", -7, ""},
                                           {"12,5", 1, "Lze zadat jen celé číslo !"},
                                           {"420.5", 1, "Lze zadat jen celé číslo !"},
                                           {"1 250", 1250, ""},
                                           {"12-3", 1, "Nebyla zadána správna hodnota!"},
                                           {"42abc", 1, "Nebyla zadána správna hodnota!"},
                                           {"abc", 1, "Nebyla zadána správna hodnota!"},
                                           {"-", 1, "Nebyla zadána správna hodnota!"},
                                           {"2147483647", 2147483647, ""},
                                           {"-2147483648", -2147483648L, ""},
                                           {"99999999999", 1, kIntegerRange},
                                           {"-2147483649", 1, kIntegerRange},
                                           {"123456789012345678901234567890", 1, kIntegerRange}}) {
        SCOPED_TRACE(c.text.toStdString());
        m_app.m_messages.m_boxes.clear();
        // 1 is the value expected in the refused cases, and no accepted text stands for it, so a
        // refused save that stored something would be seen.
        long stored = 1;
        m_pEdit->setText(c.text);
        // Accepted and silent must go together: the save returns true exactly in the cases that
        // expect no message.
        EXPECT_EQ(Run(true, [&](CDataExchange* pDX) { DDX_LongNullable(pDX, kEdit, stored); }), c.message.isEmpty());
        EXPECT_EQ(stored, c.value);
        EXPECT_EQ(m_app.m_messages.m_boxes.empty() ? QString() : m_app.m_messages.m_boxes[0].text, c.message);
    }
    long empty = kPseudoNullLong;
    // Leftover text, so that the empty edit below proves that loading a pseudo null clears the
    // control and does not merely skip it.
    m_pEdit->setText("x");
    Run(false, [&](CDataExchange* pDX) { DDX_LongNullable(pDX, kEdit, empty); });
    EXPECT_EQ(m_pEdit->text(), "");
}

// A price declared numeric(5,2), without a database.
class CRsCena : public CZyrDynCreate<CRsCena>
{
public:
    // The database defaults to null, because the tests use the recordset just for its declared
    // columns and its members and do not open it.
    explicit CRsCena(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        // Each declaration ties a member to the size of its column, and the expected refusals
        // follow from these sizes: five digits with two after the point, seven digits with none,
        // and five characters.
        AddNumericColumn("Cena", &m_strCena, 5, 2);
        AddNumericColumn("Plocha", &m_strPlocha, 7, 0);
        AddColumn("Kod", &m_strKod, 5);
    }
    QString m_strCena;
    QString m_strPlocha;
    QString m_strKod;
};

// A price of numeric(5,2): a number typed with the comma or the point is stored as plain text, and one that the
// column cannot hold is refused before anything is stored.
TEST_F(ZyrDataExchangeTest, WhatItsColumnCannotHoldIsRefused)
{
    // Five digits with two after the point leave three before it, hence 999.99 as the largest
    // amount. The message writes it with a decimal comma, while the stored text uses a point.
    const QString range = "Zadejte prosím číslo mezi -999,99 a 999,99.";
    // Accepted texts are stored with two decimals, so "12.5" becomes "12.50". "-1 000,5" is read
    // as -1000.5, blank and comma included, and then fails on the range. An empty text is accepted
    // and replaces the old amount with an empty one.
    const struct
    {
        QString text;
        QString stored;
        QString message;
    } cases[] = {
        {"999,99", "999.99", ""},
        {"12.5", "12.50", ""},
        {"-999.99", "-999.99", ""},
        {"1000", "7.00", range},
        {"-1 000,5", "7.00", range},
        {"99999999999", "7.00", range},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        m_app.m_messages.m_boxes.clear();
        // A new recordset for each case, so that the "7.00" expected after a refusal is the value
        // set on the next line and not the result of an earlier case.
        CRsCena set;
        set.m_strCena = "7.00";
        m_pEdit->setText(c.text);
        EXPECT_EQ(Run(true, [&](CDataExchange* pDX) { DDX_FieldNumberText(pDX, kEdit, set.m_strCena, &set, 2); }),
                  c.message.isEmpty());
        EXPECT_EQ(set.m_strCena, c.stored);
        EXPECT_EQ(m_app.m_messages.m_boxes.empty() ? QString() : m_app.m_messages.m_boxes[0].text, c.message);
    }
    // An area of numeric(7,0) takes whole numbers: a fraction is refused, not cut.
    for (const auto& [text, stored, message] :
         std::vector<std::tuple<QString, QString, QString>>{{"1500,5", "7", "Lze zadat jen celé číslo !"},
                                                            {"1234567.891", "7", "Lze zadat jen celé číslo !"},
                                                            {"1 500", "1500", ""}}) {
        SCOPED_TRACE(text.toStdString());
        m_app.m_messages.m_boxes.clear();
        CRsCena set;
        set.m_strPlocha = "7";
        // "1234567.891" has seven whole digits, which the column could hold, so its refusal is due
        // to the fraction alone. The blank in "1 500" is dropped before the text is stored.
        m_pEdit->setText(text);
        EXPECT_EQ(Run(true, [&](CDataExchange* pDX) { DDX_FieldNumberText(pDX, kEdit, set.m_strPlocha, &set, 0); }),
                  message.isEmpty());
        EXPECT_EQ(set.m_strPlocha, stored);
        EXPECT_EQ(m_app.m_messages.m_boxes.empty() ? QString() : m_app.m_messages.m_boxes[0].text, message);
    }
    // A code of varchar(5) takes five characters, a sixth is refused and nothing is kept: bound, and free.
    for (const bool free : {false, true}) {
        // The length counts characters, not bytes: the five accented letters take ten bytes in
        // UTF-8 and still fit, the sixth letter does not.
        for (const auto& [text, stored, message] : std::vector<std::tuple<QString, QString, QString>>{
                 {"ščřžý", "ščřžý", ""}, {"ščřžýá", "A", "Nevkládejte prosím více než 5 znaků."}}) {
            SCOPED_TRACE(text.toStdString() + (free ? " free" : " bound"));
            m_app.m_messages.m_boxes.clear();
            CRsCena set;
            set.m_strKod = "A";
            m_pEdit->setText(text);
            EXPECT_EQ(Run(true,
                          [&](CDataExchange* pDX) {
                              if (free)
                                  DDV_TextLength(pDX, kEdit, &set, &set.m_strKod);
                              DDX_FieldText(pDX, kEdit, set.m_strKod, free ? nullptr : &set);
                          }),
                      message.isEmpty());
            EXPECT_EQ(set.m_strKod, stored);
            EXPECT_EQ(m_app.m_messages.m_boxes.empty() ? QString() : m_app.m_messages.m_boxes[0].text, message);
        }
    }
}

TEST_F(ZyrDataExchangeTest, ChecksOfTheSaveDirection)
{
    // A check to run in a save, whether it lets the save pass, and the text of its refusal.
    struct Case
    {
        std::function<void(CDataExchange*)> check;
        bool accepted;
        QString message;
    };
    // A text that is no number counts as not greater than zero, while 0.5 passes, so the
    // comparison is not made on the whole part. Seven characters fail a minimum of eight and
    // exactly eight pass. Blanks alone do not fill a required field.
    const std::vector<Case> cases = {
        {[](CDataExchange* pDX) { DDV_GreaterThanZero(pDX, "0", kCapDatum); }, false,
         "Pole \"Datum\" musí být větší než nula !"},
        {[](CDataExchange* pDX) { DDV_GreaterThanZero(pDX, "-1", kCapDatum); }, false,
         "Pole \"Datum\" musí být větší než nula !"},
        {[](CDataExchange* pDX) { DDV_GreaterThanZero(pDX, "abc", kCapDatum); }, false,
         "Pole \"Datum\" musí být větší než nula !"},
        {[](CDataExchange* pDX) { DDV_GreaterThanZero(pDX, "0.5", kCapDatum); }, true, ""},
        {[](CDataExchange* pDX) { DDV_MinLength(pDX, "1234567", 8); }, false,
         "Zadávaná hodnota musí být rovna nebo větší než \"8\" !"},
        {[](CDataExchange* pDX) { DDV_MinLength(pDX, "12345678", 8); }, true, ""},
        {[](CDataExchange* pDX) { DDV_Required(pDX, "   ", kCapDatum); }, false, "Pole \"Datum\" není vyplněné !"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        m_app.m_messages.m_boxes.clear();
        EXPECT_EQ(Run(true, cases[i].check), cases[i].accepted);
        EXPECT_EQ(m_app.m_messages.m_boxes.empty() ? QString() : m_app.m_messages.m_boxes[0].text, cases[i].message);
        // Runs the same check in the other direction, where even the refused values must pass;
        // otherwise a window could not be filled with a record that is still incomplete.
        EXPECT_TRUE(Run(false, cases[i].check)) << "the load direction checks nothing";
    }
}

// A refused field is named as the window shows it: by the label beside it, its colon and aligning blanks folded, and
// by its caption where the window shows no label that names it by itself.
TEST_F(ZyrDataExchangeTest, AFieldIsNamedByItsOwnLabelElseByItsCaption)
{
    struct Case
    {
        const char* label;      // beside the named field; none for nullptr
        const char* otherLabel; // beside another field of the window; none for nullptr
        bool otherHidden;
        bool inBoxOfTwo; // the label stands beside a box that holds the field and another one
        QString name;
    };
    // "MJ" and "do" both have two letters and just the first names its field, so length alone does
    // not decide. The prompt that begins with "Zadejte" does not serve as a name either. Two
    // visible labels "PSČ:" leave it open which field is meant, so the caption is used; with the
    // other one hidden the name is clear again. A label beside a box of two fields names neither
    // of them.
    const Case cases[] = {
        {"Název opatření:", nullptr, false, false, u"Název opatření"_s},
        {"&Datum obratů      od: ", nullptr, false, false, u"Datum obratů od"_s},
        {"MJ:", nullptr, false, false, u"MJ"_s},
        {"do:", nullptr, false, false, u"Druh"_s},
        {"Z:", nullptr, false, false, u"Druh"_s},
        {"Z organ.:", nullptr, false, false, u"Druh"_s},
        {"Ident. šabl.:", nullptr, false, false, u"Ident. šabl."_s},
        {"Zadejte název přenášeného souboru:", nullptr, false, false, u"Druh"_s},
        {"PSČ:", "PSČ:", false, false, u"Druh"_s},
        {"PSČ:", "PSČ:", true, false, u"PSČ"_s},
        {"Organizace:", nullptr, false, true, u"Druh"_s},
        {nullptr, "Datum:", false, false, u"Druh"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label ? c.label : "no label") + " / " + (c.otherLabel ? c.otherLabel : "-"));
        QWidget window;
        // Holds both fields in the case of a box of two, where the label's buddy is the box
        // itself. In the other cases it stays empty and the fields sit directly in the window.
        auto* box = new QWidget(&window);
        auto* field = new CZyrComboBox(QString(), true);
        field->setParent(c.inBoxOfTwo ? box : &window);
        ZyrSetControlId(field, kDropList);
        auto* other = new CZyrComboBox(QString(), true);
        other->setParent(c.inBoxOfTwo ? box : &window);
        if (c.label)
            (new QLabel(QString::fromUtf8(c.label), &window))->setBuddy(c.inBoxOfTwo ? box : field);
        if (c.otherLabel) {
            auto* label = new QLabel(QString::fromUtf8(c.otherLabel), &window);
            label->setBuddy(other);
            // The window is not shown in this test, so isVisible() would be false for both labels;
            // what tells them apart is the hidden flag set here.
            label->setHidden(c.otherHidden);
        }
        // The name is checked twice, straight from ZyrFieldName and again inside the refusal
        // below, so the two cannot drift apart unnoticed.
        EXPECT_EQ(ZyrFieldName(field, kCapDruh), c.name);
        m_app.m_messages.m_boxes.clear();
        // The combo box has no items, so its current text is empty and the required check refuses
        // in every case. Passing the field lets the message use its label; the caption id is the
        // fallback.
        EXPECT_FALSE(ZyrRunDataExchange(
            &window, true, [&](CDataExchange* pDX) { DDV_Required(pDX, field->currentText(), kCapDruh, field); }));
        ASSERT_EQ(m_app.m_messages.m_boxes.size(), 1u);
        EXPECT_EQ(m_app.m_messages.m_boxes[0].text, u"Pole \"%1\" není vyplněné !"_s.arg(c.name));
    }
    // A field without a caption keeps the label beside it, whichever.
    {
        QWidget window;
        auto* field = new CZyrComboBox(QString(), true);
        field->setParent(&window);
        (new QLabel(u"do:"_s, &window))->setBuddy(field);
        // The same "do:" gave way to the caption in the table above; with no caption to fall back
        // on it is used after all.
        EXPECT_EQ(ZyrFieldName(field), u"do"_s);
    }
    // A value that no control shows is named by its caption.
    EXPECT_FALSE(Run(true, [](CDataExchange* pDX) { DDV_Required(pDX, QString(), kCapDruh); }));
    // The boxes were not cleared since the last round of the loop, so the newest one is read and
    // not the first.
    EXPECT_EQ(m_app.m_messages.m_boxes.back().text, u"Pole \"Druh\" není vyplněné !"_s);
}

// The declared required fields refuse a save in the table's order, each with its caption's message; a control
// that is not declared required may stay empty.
TEST_F(ZyrDataExchangeTest, TheFirstEmptyDeclaredRequiredFieldRefusesTheSave)
{
    // The order of this table decides which field is reported: the edit stands before the
    // drop-down list, so with both empty the refusal names "Datum". The check boxes carry no
    // required caption and are passed over.
    const std::vector<CZyrControlDecl> controls = {
        {.id = kTwoState, .field = ZyrCheckField},
        {.id = kEdit, .field = ZyrEditField, .required = kCapDatum},
        {.id = kThreeState, .field = ZyrCheckField},
        {.id = kDropList, .field = ZyrDropListField, .required = kCapDruh},
    };
    struct Case
    {
        QString text;
        int item;
        QString message;
        int focused; // the field the refusal puts the focus into
    };
    // An index of -1 selects no item and so leaves the list empty, while item 0 counts as filled.
    // Two blanks in the edit count as empty even though the list has a choice.
    const std::vector<Case> cases = {
        {"", -1, "Pole \"Datum\" není vyplněné !", kEdit},
        {"  ", 1, "Pole \"Datum\" není vyplněné !", kEdit},
        {"1.2.2020", -1, "Pole \"Druh\" není vyplněné !", kDropList},
        {"1.2.2020", 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " " + std::to_string(c.item));
        m_app.m_messages.m_boxes.clear();
        m_pEdit->setText(c.text);
        m_pCombo->setCurrentIndex(c.item);
        // Puts the focus on a control that no case expects a refusal to choose, so a moved focus
        // can be told from one left alone.
        ZyrFindControl(&m_window, kTwoState)->setFocus();
        // The fields are exchanged before the check, as a page exchanges them: the last one is not the empty one.
        const auto check = [&](CDataExchange* pDX) {
            pDX->PrepareCtrl(kThreeState);
            DDV_DeclaredRequired(pDX, controls, &m_window);
        };
        EXPECT_EQ(Run(true, check), c.message.isEmpty());
        // focusWidget() of the window reports the child that would have the focus, so this works
        // without an active window. An accepted save must leave the focus on the two-state box.
        EXPECT_EQ(ZyrGetControlId(m_window.focusWidget()), c.focused ? c.focused : kTwoState);
        EXPECT_EQ(m_app.m_messages.m_boxes.empty() ? QString() : m_app.m_messages.m_boxes[0].text, c.message);
        EXPECT_LE(m_app.m_messages.m_boxes.size(), 1u) << "one refusal ends the check";
        EXPECT_TRUE(Run(false, check)) << "the load direction checks nothing";
    }
}

TEST_F(ZyrDataExchangeTest, AmountsAndDurationsGoBackAndForth)
{
    CZyrCurrency settings;
    settings.SetSymbol("Kč");
    QString amount = "1234.5";
    Run(false, [&](CDataExchange* pDX) { DDX_Currency(pDX, kEdit, amount, kCapDatum, settings); });
    // Looks for the digits and the decimal comma alone, so the check does not depend on the group
    // separator or on where the symbol stands.
    EXPECT_TRUE(m_pEdit->text().contains("234,50")) << m_pEdit->text().toStdString();
    // Emptied so that the amount found after the save can come from nowhere but the control's
    // text, which has to be read back as formatted, with its second decimal dropped again.
    amount.clear();
    EXPECT_TRUE(Run(true, [&](CDataExchange* pDX) { DDX_Currency(pDX, kEdit, amount, kCapDatum, settings); }));
    EXPECT_EQ(amount, "1234.5");

    struct Case
    {
        QString text;
        bool accepted;
        long seconds;
    };
    // One day and two hours are 86400 + 7200 = 93600 seconds, and ninety minutes are 5400. An
    // empty text is accepted and gives the pseudo null, not zero.
    const std::vector<Case> cases = {
        {"1d 2h", true, 93600}, {"90m", true, 5400}, {"", true, kPseudoNullLong}, {"zítra", false, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        m_app.m_messages.m_boxes.clear();
        long seconds = 7;
        m_pEdit->setText(c.text);
        EXPECT_EQ(Run(true, [&](CDataExchange* pDX) { DDX_Duration(pDX, kEdit, seconds, kCapDatum); }), c.accepted);
        if (c.accepted)
            EXPECT_EQ(seconds, c.seconds);
        else
            EXPECT_EQ(m_app.m_messages.m_boxes.at(0).text, "Do pole \"Datum\" nebyla zadána doba správným  způsobem !");
    }
    // A stored duration shows in the form it is typed, every part there.
    for (const auto& [stored, shown] : {std::pair{93600L, "1d 2h 0m"}, std::pair{1800L, "0d 0h 30m"},
                                        std::pair{1805L, "0d 0h 30m 5s"}, std::pair{0L, "0d 0h 0m"}}) {
        // 1805 seconds are thirty minutes and five seconds. The seconds appear when there are
        // some, while days, hours and minutes are written even when they are zero, as "0d 0h 0m"
        // shows.
        long seconds = stored;
        Run(false, [&](CDataExchange* pDX) { DDX_Duration(pDX, kEdit, seconds, kCapDatum); });
        EXPECT_EQ(m_pEdit->text(), shown);
    }
}

TEST_F(ZyrDataExchangeTest, ADropDownListGainsAMissingValueOnlyWhenAsked)
{
    QString value = "Be";
    Run(false, [&](CDataExchange* pDX) { DDX_CBStringEx(pDX, kDropList, value, m_pCombo); });
    EXPECT_EQ(m_pCombo->currentText(), "Beta") << "the first item that begins with the value";
    // The order counts: the round without adding must leave the list at two items, so that the
    // second round reaches three by its own addition. The other way round "Gama" would already be
    // in the list.
    for (const bool addMissing : {false, true}) {
        SCOPED_TRACE(addMissing);
        value = "Gama";
        m_pCombo->SetAddMissing(addMissing);
        // No item begins with "Gama". Without adding, the load clears the choice and does not keep
        // "Beta" from before.
        Run(false, [&](CDataExchange* pDX) { DDX_CBStringEx(pDX, kDropList, value, m_pCombo); });
        EXPECT_EQ(m_pCombo->count(), addMissing ? 3 : 2);
        EXPECT_EQ(m_pCombo->currentText(), addMissing ? "Gama" : "");
    }
}

TEST_F(ZyrDataExchangeTest, LongBinaryTextIsWindows1250)
{
    CLongBinary stored;
    SetLongBinaryFromString("Příliš žluťoučký kůň", stored, nullptr);
    // One byte for each of the 20 characters and no terminator. In UTF-8 the nine accented letters
    // would take two bytes each, 29 in all.
    EXPECT_EQ(stored.GetLength(), 20);
    QString text;
    GetLongBinaryText(stored, text);
    EXPECT_EQ(text, "Příliš žluťoučký kůň");
    // Accented letters must be raised too, which a conversion of plain ASCII letters would miss.
    EXPECT_EQ(MakeUpperCopy("žluťoučký"), "ŽLUŤOUČKÝ");
}

} // namespace ZYR_UNITY_ID
} // namespace
