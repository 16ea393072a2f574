/*
 * Takes each kind of typed edit through one cycle without a database: type a text, send the commit
 * command, then compare what the edit shows, stores, reports and offers as a search condition. In
 * the first test a table of cases pairs a typed text with a maker that binds a fresh edit to
 * members of Values, and a map keyed by case name holds the stored results. The parent window
 * records the commands it receives, and the last one tells acceptance from refusal. The second
 * test binds to a numeric recordset column, which brings in its range and scale.
 */
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEditCurrency.h"
#include "framework/ui/controls/ZyrEditDate.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/controls/ZyrEditMultiFields.h"
#include "framework/ui/controls/ZyrEditUniv.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrNumber.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// Shared by all the edits, which works because each loop deletes its edit before making the next.
constexpr int kEdit = 8101;
constexpr int kCapDatum = 9101;
constexpr int kCapCas = 9102;
constexpr int kCapDoba = 9103;
constexpr int kCapCastka = 9104;
constexpr int kCapPocet = 9105;

// The window of the edits: a dialog that keeps the commands its controls send it.
class CRecordingParent : public QWidget, public CZyrCommandTarget
{
public:
    // Commands pile up in order, so the loops clear the list before each case and read the outcome
    // from its end.
    bool OnCommand(int nId, qintptr) override
    {
        m_commands.push_back(nId);
        return true;
    }
    bool OnUpdateCommand(CZyrCmdUI&) override { return false; }

    std::vector<int> m_commands;

protected:
    bool event(QEvent* event) override
    {
        bool handled = false;
        // The flag "handled" means something only when the dispatcher recognised the event.
        // Everything else, such as painting and focus, must still reach QWidget.
        if (ZyrDispatchCommandEvent(*this, event, handled))
            return handled;
        return QWidget::event(event);
    }
};

// The values the edits of a case are bound to, each starting empty.
struct Values
{
    QString text;
    CZyrDateTime date = CZyrDateTime::NullDate();
    // The pseudo-null values stand for "empty", so a number that was never written prints as NULL
    // and cannot be mistaken for a typed 0.
    long lng = kPseudoNullLong;
    int integer = kPseudoNullInt;
    // Starts from the same marker as the long above, which lets LongText serve both.
    qint64 longLong = kPseudoNullLong;
    double dbl = kEmptyNumber;
    QString money;
    // The universal edit is bound to all four of these at once, and its value type decides which
    // one a commit fills.
    QString univText;
    QString univNumber;
    CZyrDateTime univDate = CZyrDateTime::NullDate();
    QString univAN;
};

QString DateText(const CZyrDateTime& value)
{
    // Prints two-digit days and months, as in 15.03.2024 10:20:00, while the edits show 15.3.2024.
    // Expected stored texts and shown texts therefore differ in form.
    return value.IsNullDate() ? QStringLiteral("NULL") : value.FormatDmy(".") + u' ' + value.FormatHms(":");
}

QString LongText(qint64 value)
{
    return value == kPseudoNullLong ? QStringLiteral("NULL") : QString::number(value);
}

class ZyrEditTypedTest : public testing::Test
{
public:
    void SetUp() override
    {
        [[maybe_unused]] static const bool captions = (ZyrAddStrings({{kCapDatum, "Datum"},
                                                                      {kCapCas, "Čas"},
                                                                      {kCapDoba, "Doba"},
                                                                      {kCapCastka, "Částka"},
                                                                      {kCapPocet, "Počet"}}),
                                                       true);
        m_window.resize(300, 100);
        m_window.show();
    }

    template <typename Edit> Edit* Make(int nCaptionId = 0)
    {
        auto* edit = new Edit(QStringLiteral("Col"));
        // QWidget::setParent hides the widget, so show() has to follow it before the edit can take
        // the focus.
        edit->setParent(&m_window);
        ZyrSetControlId(edit, kEdit);
        edit->SetCaptionId(nCaptionId);
        edit->show();
        return edit;
    }

    // Declared ahead of the window, so it is constructed first and destroyed last. Qt widgets need
    // an application object for their whole life.
    CUiTestApp m_app;
    CRecordingParent m_window;
};

// Each kind of edit: what it does with a typed text when the user leaves it.
TEST_F(ZyrEditTypedTest, EachKindParsesStoresShowsAndConditionsItsValue)
{
    using Maker = std::function<CZyrEdit*(ZyrEditTypedTest&, Values&)>;
    struct Case
    {
        // Also the key into storedByName, so it must be unique and spelled the same there.
        const char* name;
        // Receives the fixture and the values by reference and returns a bound edit that the loop
        // deletes.
        Maker make;
        QString typed;
        QString message; // empty: accepted
        QString shown;
        // Reads back the one member the maker bound and turns it into text, so values of different
        // types can be compared in one way.
        std::function<QString(const Values&)> stored;
        QString condition;
    };
    const Maker text = [](ZyrEditTypedTest& t, Values& v) {
        auto* edit = t.Make<CZyrEdit>();
        edit->BindValue(&t.m_window, kEdit, &v.text);
        return edit;
    };
    // The last argument is a null pointer that is never read; its type alone tells the generic
    // lambda which edit class to make.
    const auto dateMaker = []<typename Edit>(int nFixedYear, int nCaption, Edit*) -> Maker {
        return [nFixedYear, nCaption](ZyrEditTypedTest& t, Values& v) {
            auto* edit = t.Make<Edit>(nCaption);
            edit->Bind(&t.m_window, kEdit, &v.date, nullptr, nFixedYear);
            return edit;
        };
    };
    const Maker dateTime = dateMaker(0, kCapDatum, static_cast<CZyrEditDate*>(nullptr));
    const Maker dateOnly = dateMaker(0, kCapDatum, static_cast<CZyrEditDateDateOnly*>(nullptr));
    // Without a caption the refusal falls back to a general sentence that names no field.
    const Maker dateNoCaption = dateMaker(0, 0, static_cast<CZyrEditDateDateOnly*>(nullptr));
    // The given year replaces the typed one: 15.3.2023 becomes 15.3.2024. Passing 0, as the other
    // makers do, keeps the year as typed.
    const Maker fixedYear = dateMaker(2024, kCapDatum, static_cast<CZyrEditDateDateOnly*>(nullptr));
    const Maker timeOnly = dateMaker(0, kCapCas, static_cast<CZyrEditDateTimeOnly*>(nullptr));
    // Takes a pointer to a member of Values, so one lambda can bind any number edit to the field
    // of its type. The address is formed only when the maker runs, on the values of that case.
    const auto number = []<typename Edit>(auto member, Edit*, int nCaption = kCapPocet) -> Maker {
        return [member, nCaption](ZyrEditTypedTest& t, Values& v) {
            auto* edit = t.Make<Edit>(nCaption);
            edit->BindValue(&t.m_window, kEdit, &(v.*member));
            return edit;
        };
    };
    const Maker lng = number(&Values::lng, static_cast<CZyrEditLong*>(nullptr));
    const Maker integer = number(&Values::integer, static_cast<CZyrEditInt*>(nullptr));
    const Maker longLong = number(&Values::longLong, static_cast<CZyrEditLongLong*>(nullptr));
    const Maker dbl = number(&Values::dbl, static_cast<CZyrEditDouble*>(nullptr));
    // A duration is kept in a long as seconds: "1d 2h" gives 86400 + 7200 = 93600. A bare number
    // counts as hours, so "1,5" gives 5400.
    const Maker duration = number(&Values::lng, static_cast<CZyrEditTime*>(nullptr), kCapDoba);
    const Maker positiveDuration = [](ZyrEditTypedTest& t, Values& v) {
        auto* edit = t.Make<CZyrEditTime>(kCapDoba);
        edit->SetAllowNegative(false);
        edit->BindValue(&t.m_window, kEdit, &v.lng);
        return edit;
    };
    const Maker money = [](ZyrEditTypedTest& t, Values& v) {
        auto* edit = t.Make<CZyrEditCurrency>(kCapCastka);
        edit->Settings().SetSymbol("Kč");
        edit->SetFreeFlag(true);
        edit->Bind(&t.m_window, kEdit, &v.money, nullptr, false);
        return edit;
    };
    const auto univ = [](int nKind) -> Maker {
        return [nKind](ZyrEditTypedTest& t, Values& v) {
            auto* edit = t.Make<CZyrEditUniv>(kCapDatum);
            // The kind picks the column of the search condition. The flag has a member of its own
            // but no column, and its condition uses the text column.
            edit->SetTextColumn("HodnParText");
            edit->SetNumberColumn("HodnParNum");
            edit->SetDateColumn("HodnParDat");
            edit->Bind(&t.m_window, kEdit, &v.univText, &v.univNumber, &v.univDate, &v.univAN, nullptr);
            edit->SetValueType(nKind);
            return edit;
        };
    };
    const auto textOf = [](const Values& v) { return v.text; };
    const auto dateOf = [](const Values& v) { return DateText(v.date); };
    const auto longOf = [](const Values& v) { return LongText(v.lng); };

    // Conditions follow the type: texts search by prefix with quotes doubled, numbers and dates by
    // equality. A date condition carries the day alone, so 10:20 is missing from it, and a time
    // without a date falls on 1899-12-30. Currency shows "1 234,50 Kč" but stores and searches
    // 1234.5. Empty and refused inputs offer no condition.
    const std::vector<Case> cases = {
        {"text", text, "O'Brien", "", "O'Brien", textOf, "Col LIKE 'O''Brien%' {escape '\\'}"},
        {"empty text", text, "", "", "", textOf, ""},
        {"date and time", dateTime, "15.3.2024 10:20", "", "15.3.2024 10:20:00", dateOf, "Col = {d '2024-03-15'}"},
        {"date only drops the time", dateOnly, "15.3.2024 10:20", "", "15.3.2024", dateOf, "Col = {d '2024-03-15'}"},
        {"fixed year", fixedYear, "15.3.2023", "", "15.3.2024", dateOf, "Col = {d '2024-03-15'}"},
        {"empty date", dateOnly, "", "", "", dateOf, ""},
        {"bad date", dateOnly, "abc", "Do pole \"Datum\" bylo zadáno nesprávné datum !", "abc", dateOf, ""},
        {"bad date without caption", dateNoCaption, "abc", "Datum nebylo zadáno správně!", "abc", dateOf, ""},
        {"time only", timeOnly, "8:05", "", "08:05", [](const Values& v) { return DateText(v.date); },
         "Col = {d '1899-12-30'}"},
        {"bad time", timeOnly, "abc", "Do pole \"Čas\" nebyl zadán čas správným  způsobem (hh:mm) !", "abc", dateOf,
         ""},
        {"long", lng, "42", "", "42", longOf, "Col = 42"},
        {"empty long", lng, "", "", "", longOf, ""},
        {"bad long", lng, "abc", "Do pole \"Počet\" byla zadána nesprávná hodnota !", "abc", longOf, ""},
        {"int", integer, "-77", "", "-77",
         [](const Values& v) { return v.integer == kPseudoNullInt ? "NULL" : QString::number(v.integer); },
         "Col = -77"},
        {"bad int", integer, "x1", "Do pole \"Počet\" byla zadána nesprávná hodnota !", "x1",
         [](const Values& v) { return v.integer == kPseudoNullInt ? "NULL" : QString::number(v.integer); }, ""},
        {"64-bit", longLong, "12345678901", "", "12345678901", [](const Values& v) { return LongText(v.longLong); },
         "Col = 12345678901"},
        {"double", dbl, "12,5", "", "12,5",
         [](const Values& v) { return v.dbl == kEmptyNumber ? "NULL" : QString::number(v.dbl); },
         "Col = 12.5000000000000"},
        {"duration", duration, "1d 2h", "", "1d 2h 0m", longOf, "Col = 93600"},
        {"duration in hours", duration, "1,5", "", "0d 1h 30m", longOf, "Col = 5400"},
        {"bad duration", duration, "abc", "Do pole \"Doba\" nebyla zadána doba správným  způsobem !", "abc", longOf,
         ""},
        {"negative duration refused", positiveDuration, "-2h", "Nelze zadat zápornou hodnotu !", "-2h", longOf, ""},
        {"currency", money, "1234,5", "", "1 234,50 Kč", [](const Values& v) { return v.money; }, "Col = '1234.5'"},
        {"universal text", univ(CZyrEditUniv::kText), "abc", "", "abc", [](const Values& v) { return v.univText; },
         "HodnParText LIKE 'abc%' {escape '\\'}"},
        {"universal number", univ(CZyrEditUniv::kNumber), "12.5", "", "12.5",
         [](const Values& v) { return v.univNumber; }, "HodnParNum LIKE '12.5%' {escape '\\'}"},
        {"universal date", univ(CZyrEditUniv::kDate), "1.2.2020 8:00", "", "1.2.2020",
         [](const Values& v) { return DateText(v.univDate); }, "HodnParDat = {d '2020-02-01'}"},
        {"universal flag", univ(CZyrEditUniv::kAN), "a", "", "A", [](const Values& v) { return v.univAN; },
         "HodnParText LIKE 'A%' {escape '\\'}"},
        {"universal bad flag", univ(CZyrEditUniv::kAN), "x", "Zvolte 'A' nebo 'N'!", "x",
         [](const Values& v) { return v.univAN; }, ""},
    };
    // Each case needs an entry here, because at() throws for an unknown name. A refused value
    // leaves the member as it started: NULL for numbers and dates, but an empty text for the
    // universal flag, whose QString has no marker.
    const std::map<QString, QString> storedByName = {
        {"text", "O'Brien"},
        {"empty text", ""},
        {"date and time", "15.03.2024 10:20:00"},
        {"date only drops the time", "15.03.2024 00:00:00"},
        {"fixed year", "15.03.2024 00:00:00"},
        {"empty date", "NULL"},
        {"bad date", "NULL"},
        {"bad date without caption", "NULL"},
        {"time only", "30.12.1899 08:05:00"},
        {"bad time", "NULL"},
        {"long", "42"},
        {"empty long", "NULL"},
        {"bad long", "NULL"},
        {"int", "-77"},
        {"bad int", "NULL"},
        {"64-bit", "12345678901"},
        {"double", "12.5"},
        {"duration", "93600"},
        {"duration in hours", "5400"},
        {"bad duration", "NULL"},
        {"negative duration refused", "NULL"},
        {"currency", "1234.5"},
        {"universal text", "abc"},
        {"universal number", "12.5"},
        {"universal date", "01.02.2020 00:00:00"},
        {"universal flag", "A"},
        {"universal bad flag", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Values values;
        m_app.m_messages.m_boxes.clear();
        m_window.m_commands.clear();
        CZyrEdit* edit = c.make(*this, values);
        // Runs before typing, while the bound value is still empty, so the modified flag checked
        // below comes from the typing alone.
        ASSERT_TRUE(edit->UpdateValue(false));
        edit->setFocus();
        edit->selectAll();
        // Typing nothing would not touch the edit, so an empty case types an "x" and then clears
        // it. That makes the edit modified, and the commit has an emptied text to handle.
        TypeInto(edit, c.typed.isEmpty() ? "x" : c.typed);
        if (c.typed.isEmpty())
            edit->clear();
        EXPECT_TRUE(edit->IsModified());
        ZyrSendCommand(edit, kCmdCommit);
        // Stops the test before back() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(m_window.m_commands.empty());
        EXPECT_EQ(m_window.m_commands.back(), c.message.isEmpty() ? kCmdAccepted : kCmdRefused);
        // With no message box the left side is an empty string, which matches the empty message of
        // an accepted case. One comparison thus also catches a message that should not appear.
        EXPECT_EQ(m_app.m_messages.m_boxes.empty() ? QString() : m_app.m_messages.m_boxes.back().text, c.message);
        // The locale's blanks (group separator, before the symbol) compared as plain blanks.
        EXPECT_EQ(edit->text().simplified(), c.shown);
        EXPECT_EQ(c.stored(values), storedByName.at(c.name));
        EXPECT_EQ(edit->GetSearchCondition(), c.condition);
        EXPECT_EQ(edit->IsModified(), !c.message.isEmpty()) << "a refused value stays for another try";
        // The edit is bound to the local values of this pass, so it must go before they do. It
        // also frees the shared control id.
        delete edit;
    }
}

// A price of a NUMERIC(18,3) column, without a database.
class CRsCenik : public CZyrDynCreate<CRsCenik>
{
public:
    explicit CRsCenik(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        // Of 18 digits 3 follow the point, which leaves 15 before it. The largest value is
        // therefore 999 999 999 999 999,999, the bound quoted in the range message.
        AddNumericColumn("Col", &m_strCena, 18, 3);
    }
    QString m_strCena;
};

// A number edit of a NUMERIC column takes the point and the display's comma alike, keeps every digit its column holds
// once the text shows grouped, and refuses a number beyond the column by its range (the edit reads a number as a
// double: twenty nines show as the double nearest to them).
TEST_F(ZyrEditTypedTest, ANumberOfANumericColumnShowsWholeAndStaysInItsRange)
{
    // Written with plain blanks, which is why the message is simplified before the comparison.
    const QString range = "Zadejte prosím číslo mezi -999 999 999 999 999,999 a 999 999 999 999 999,999.";
    // The point and the comma are both read as the decimal sign. The shown text keeps only the
    // typed decimals, while the stored one is filled to the column's three: 123456789012345,5 is
    // stored as 123456789012345.500. The value 1000000000000000 has 16 digits before the point,
    // one more than the column holds, and is refused.
    const struct
    {
        QString typed;
        QString shown;
        QString stored;
        QString message;
    } cases[] = {
        {"10.125", "10,125", "10.125", ""},
        {"10,125", "10,125", "10.125", ""},
        {"123456789012345,5", "123 456 789 012 345,5", "123456789012345.500", ""},
        {"-999999999999,999", "-999 999 999 999,999", "-999999999999.999", ""},
        {"1000000000000000", "1 000 000 000 000 000", "7.000", range},
        {"99999999999999999999", "99 999 999 999 999 983 616", "7.000", range},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        m_app.m_messages.m_boxes.clear();
        m_window.m_commands.clear();
        CRsCenik set;
        // A recognisable starting value: if it is still there after a refusal, the bound member
        // was not overwritten.
        set.m_strCena = "7.000";
        // The plain text edit is used here, so the numeric behaviour comes from the bound column
        // and not from the control's class.
        auto* edit = Make<CZyrEdit>(kCapCastka);
        // Passing the recordset along with the member lets the edit find the column behind that
        // address, and with it the precision and scale.
        ASSERT_TRUE(edit->Bind(&m_window, kEdit, &set.m_strCena, &set));
        edit->setFocus();
        edit->selectAll();
        TypeInto(edit, c.typed);
        ZyrSendCommand(edit, kCmdCommit);
        ASSERT_FALSE(m_window.m_commands.empty());
        EXPECT_EQ(m_window.m_commands.back(), c.message.isEmpty() ? kCmdAccepted : kCmdRefused);
        EXPECT_EQ(m_app.m_messages.m_boxes.empty() ? QString() : m_app.m_messages.m_boxes.back().text.simplified(),
                  c.message);
        // A number refused for its range is still shown grouped, unlike the unreadable inputs of
        // the first test, which stay as typed.
        EXPECT_EQ(edit->text().simplified(), c.shown);
        EXPECT_EQ(set.m_strCena, c.stored);
        // The edit points into the recordset of this pass and so has to be deleted before that
        // recordset leaves scope.
        delete edit;
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
