#include "product/entity/fields/QelEditMember.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/core/QelDatedRecord.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/fields/HodnParEd.h"
#include "product/entity/fields/QelEdit.h"
#include "product/entity/fields/QelEditMemberDates.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <tuple>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class CBoxes : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage, const QString& text) override { m_texts << text; }
    QStringList m_texts;
};

// A record whose range the test sets: a task, a stock document or a record of no range.
class CDatedRows : public CZyrRecordset, public CQelDatedRecord
{
public:
    CDatedRows(CZyrDateTime start, CZyrDateTime end, CZyrDateTime earliest, bool withTimes)
        : CZyrRecordset(nullptr), m_start(start), m_end(end), m_earliest(earliest), m_bWithTimes(withTimes)
    {
    }
    CZyrDateTime GetRangeStart() const override { return m_start; }
    CZyrDateTime GetRangeEnd() const override { return m_end; }
    CZyrDateTime GetEarliestDate() const override { return m_earliest; }
    bool IsRangeWithTimes() const override { return m_bWithTimes; }

private:
    CZyrDateTime m_start;
    CZyrDateTime m_end;
    CZyrDateTime m_earliest;
    bool m_bWithTimes;
};

class CUndatedRows : public CZyrRecordset
{
public:
    CUndatedRows() : CZyrRecordset(nullptr) {}
};

// A form that recomputes its times whenever one of its date fields has taken a value.
class CTaskTimesForm : public QWidget, public CQelTaskTimes
{
public:
    void RefreshTimes() override { ++m_nRefreshed; }
    int m_nRefreshed = 0;
};

class QelEditMemberTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterEntityCaptions();
        App().SetMessageService(&m_boxes);
    }
    void TearDown() override
    {
        if (CZyrDataApp* app = CZyrDataApp::Current())
            app->SetMessageService(nullptr);
        ZyrDataTest::TearDown();
    }

    CBoxes m_boxes;
};

// An edit without a recordset looks up the rows of no node (node -1) and the shared ones, unless
// it looks up any node's; the typed text starts the name whatever its case, apostrophe and all.
TEST_P(QelEditMemberTest, EditMembersLookUpTheRowsTheTypedTextStartsAndAnswerTheirConstants)
{
    Exec(u"CREATE TABLE Typy (nTypu %1 PRIMARY KEY, NazTypu %2, nUzlu %1)"_s.arg(Type("int"), Type("text")));
    Exec(u"INSERT INTO Typy VALUES (1, 'O''Brienův typ', NULL), (2, 'o''brien malý', NULL), "
         "(3, 'O''Brien cizí', 1), (4, 'Osobní', NULL), (5, 'O''B bez uzlu', -1), (6, 'Typ O''B', NULL)"_s);
    struct Case
    {
        std::function<CQelEditMember*()> make;
        QString column;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {[] { return new CQelEditMember(QE::NazTypu); },
         u"NazTypu"_s,
         {u"O'Brienův typ"_s, u"o'brien malý"_s, u"O'B bez uzlu"_s}},
        // The form names the column of a measure's description; any node's rows are offered.
        {[] { return new CQelEditMember(QE::NazCelkTpOpa, u"NazTypu"_s); },
         u"NazTypu"_s,
         {u"O'Brienův typ"_s, u"o'brien malý"_s, u"O'Brien cizí"_s, u"O'B bez uzlu"_s}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CQelEditMember> edit(c.make());
        edit->setText(u"O'B"_s);
        SCOPED_TRACE(edit->GetQueryCondition().toStdString());
        EXPECT_EQ(edit->GetColumnName(), c.column);
        EXPECT_EQ(edit->GetCaptionId(), 0);
        EXPECT_EQ(edit->GetLookupTargetId(), 0);
        EXPECT_EQ(edit->GetLookupTemplateId(), 0);
        EXPECT_EQ(Rows(u"SELECT NazTypu FROM Typy WHERE %1 ORDER BY nTypu"_s.arg(edit->GetQueryCondition())), c.rows);
    }
    // Without a column of the form, the description names none.
    EXPECT_EQ(CQelEditMember(QE::NazCelkTpOpa).GetColumnName(), QString());

    // Members that edit a plain value answer its size, decimals and type themselves.
    CQelEditMember text(QE::TextMulti);
    EXPECT_EQ(std::tuple(text.GetMaxLength(), text.GetDecimals(), text.GetFieldType()), std::tuple(1350, 0, 12));
    text.OnAttached();
    EXPECT_EQ(text.maxLength(), 1350);
    // A fixed format without a length limits nothing: the description of a typical measure takes
    // what is typed.
    CQelEditMember described(QE::NazCelkTpOpa);
    described.OnAttached();
    described.insert(u"Evakuace"_s);
    EXPECT_EQ(described.text(), u"Evakuace"_s);
    CQelEditMember quantity(QE::MnoStav);
    EXPECT_EQ(quantity.GetDecimals(), 5);
    quantity.SetDecimals(2);
    EXPECT_EQ(quantity.GetDecimals(), 2);
    EXPECT_TRUE(quantity.IsFree());
}

// The date and value members answer their column and caption; the form names the column of the
// plain date and time fields.
TEST_P(QelEditMemberTest, DateAndValueMembersNameTheirColumnAndCaption)
{
    const std::vector<std::tuple<std::function<CZyrEdit*()>, QString, QString>> cases = {
        {[] { return new CQelRangeDate(QE::DatZac); }, u"DatZac"_s, u"Datum začátku"_s},
        {[] { return new CQelRangeDate(QE::DatKon); }, u"DatKon"_s, u"Datum konce"_s},
        {[] { return new CDatDt(QE::DatZacRes); }, u"DatZacRes"_s, u"Datum začátku řešení"_s},
        {[] { return new CDatDt(QE::DatGps); }, u"DatPozice"_s, u"Datum posledního přečtení GPS"_s},
        {[] { return new CQelRangeTime(QE::DatZacHod); }, u"DatZac"_s, u"Čas začátku"_s},
        {[] { return new CQelRangeTime(QE::DatKonHod); }, u"DatKon"_s, u"Čas konce"_s},
        {[] { return new CDatHodDt(QE::DatZacResHod); }, u"DatZacRes"_s, u"Čas začátku řešení"_s},
        {[] { return new CDatDt(QE::Dat, u"DatOd"_s); }, u"DatOd"_s, QString()},
        {[] { return new CDatHodDt(QE::DatHod, u"DatOd"_s); }, u"DatOd"_s, QString()},
        // The parameter values, whose column the value kind chooses, name their field.
        {[] { return new CHodnParEd(QE::HodnPar); }, QString(), u"Hodnota"_s},
        {[] { return new CHodnZdrojeParEd(QE::HodnZdrojePar); }, QString(), u"Hodnota"_s},
    };
    for (const auto& [make, column, caption] : cases) {
        std::unique_ptr<CZyrEdit> edit(make());
        EXPECT_EQ(edit->GetColumnName(), column);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), caption) << column.toStdString();
    }
}

// A task that starts on 11.5.2010 9:00 and ends on 12.5.2010 17:00 in a measure that starts on
// 10.5.2010 8:00, a task of that measure with no dates, a stock document (whose range counts its
// times) that ends on 10.5.2010 14:00 with no start, and a record of no range.
TEST_P(QelEditMemberTest, DateFieldsRefuseValuesOutsideTheRangeTheRecordHolds)
{
    const CZyrDateTime none = CZyrDateTime::NullDate();
    const CZyrDateTime measureStart(2010, 5, 10, 8, 0, 0);
    CDatedRows task(CZyrDateTime(2010, 5, 11, 9, 0, 0), CZyrDateTime(2010, 5, 12, 17, 0, 0), measureStart, false);
    CDatedRows undated(none, none, measureStart, false);
    CDatedRows document(none, CZyrDateTime(2010, 5, 10, 14, 0, 0), none, true);
    CUndatedRows other;

    const QString start = u"'%1'"_s.arg(measureStart.Format());
    const QString beforeMeasure = u"Datum nesmí být menší než začátek opatření, tedy než: "_s + start;
    const QString beforeMeasureTime = u"Datum a čas nesmí být menší než začátek opatření, tedy než: "_s + start;
    const QString dateFirst = u"Před zadáním času nejdříve zadejte datum !"_s;
    const QString startAfterEnd = u"Datum začátku nesmí být větší než datum konce !"_s;
    const QString endBeforeStart = u"Datum konce nesmí být menší než datum začátku !"_s;
    const QString startAfterEndTime = u"Datum a čas začátku nesmí být větší než datum a čas konce !"_s;
    const QString endBeforeStartTime = u"Datum a čas konce nesmí být menší než datum a čas začátku !"_s;

    enum EField
    {
        kStartDate,
        kStartTime,
        kEndDate,
        kEndTime,
        kPlainDate,
        kPlainTime,
    };
    struct Case
    {
        CZyrRecordset* record;
        EField field;
        QString date;
        QString time;
        QString message;
    };
    const std::vector<Case> cases = {
        {&task, kStartDate, u"10.5.2010"_s, QString(), QString()},
        {&task, kStartDate, u"9.5.2010"_s, QString(), beforeMeasure},
        {&task, kStartDate, u"12.5.2010"_s, QString(), QString()},
        {&task, kStartDate, u"13.5.2010"_s, QString(), startAfterEnd},
        {&task, kStartTime, QString(), u"8:00"_s, dateFirst},
        {&task, kStartTime, u"10.5.2010"_s, u"7:59"_s, beforeMeasureTime},
        {&task, kStartTime, u"10.5.2010"_s, u"8:00"_s, QString()},
        {&task, kStartTime, u"12.5.2010"_s, u"17:01"_s, startAfterEndTime},
        {&task, kEndDate, u"10.5.2010"_s, QString(), endBeforeStart},
        {&task, kEndTime, u"11.5.2010"_s, u"8:59"_s, endBeforeStartTime},
        {&task, kEndTime, u"11.5.2010"_s, u"9:00"_s, QString()},
        {&task, kPlainDate, u"9.5.2010"_s, QString(), beforeMeasure},
        {&undated, kStartDate, u"1.1.2030"_s, QString(), QString()},
        {&undated, kEndDate, u"10.5.2010"_s, QString(), QString()},
        {&undated, kEndTime, u"10.5.2010"_s, u"8:00"_s, QString()},
        {&document, kStartDate, u"10.5.2010"_s, QString(), QString()},
        {&document, kStartDate, u"10.5.2010"_s, u"15:00"_s, startAfterEndTime},
        {&document, kStartTime, u"10.5.2010"_s, u"15:00"_s, startAfterEndTime},
        {&document, kStartTime, u"10.5.2010"_s, u"14:00"_s, QString()},
        {&document, kStartDate, u"11.5.2010"_s, QString(), startAfterEnd},
        {&document, kEndDate, u"1.1.2000"_s, QString(), QString()},
        {&document, kPlainTime, QString(), u"8:00"_s, dateFirst},
        {&other, kStartDate, u"1.1.2030"_s, QString(), QString()},
        {&other, kPlainTime, QString(), u"8:00"_s, QString()},
    };
    QWidget form;
    CZyrDateTime value;
    for (const Case& c : cases) {
        const bool dateField = c.field == kStartDate || c.field == kEndDate || c.field == kPlainDate;
        std::unique_ptr<CDatDt> date;
        std::unique_ptr<CDatHodDt> time;
        if (c.field == kStartDate || c.field == kStartTime) {
            date = std::make_unique<CQelRangeDate>(QE::DatZac);
            time = std::make_unique<CQelRangeTime>(QE::DatZacHod);
        } else if (c.field == kEndDate || c.field == kEndTime) {
            date = std::make_unique<CQelRangeDate>(QE::DatKon);
            time = std::make_unique<CQelRangeTime>(QE::DatKonHod);
        } else {
            date = std::make_unique<CDatDt>(QE::Dat, u"DatZac"_s);
            time = std::make_unique<CDatHodDt>(QE::DatHod, u"DatZac"_s);
        }
        ASSERT_TRUE(date->Bind(&form, 7431, &value, c.record));
        ASSERT_TRUE(time->Bind(&form, 7432, &value, c.record));
        date->m_pPartner = time.get();
        time->m_pPartner = date.get();
        date->setText(c.date);
        time->setText(c.time);
        m_boxes.m_texts.clear();
        CZyrEdit& field = dateField ? static_cast<CZyrEdit&>(*date) : static_cast<CZyrEdit&>(*time);
        SCOPED_TRACE((c.date + u' ' + c.time + u" field "_s + QString::number(c.field)).toStdString());
        EXPECT_EQ(field.CommitValue(), c.message.isEmpty());
        EXPECT_EQ(m_boxes.m_texts, c.message.isEmpty() ? QStringList() : QStringList({c.message}));
        if (c.message == dateFirst) {
            EXPECT_EQ(time->text(), QString()) << "the time waits for its date";
        }
    }
}

TEST_P(QelEditMemberTest, DateFieldsOfATaskFormRefreshItsTimes)
{
    CTaskTimesForm form;
    QWidget other;
    CZyrDateTime value;
    CQelRangeDate date(QE::DatZac);
    CQelRangeTime time(QE::DatKonHod);
    CDatDt elsewhere(QE::Dat, u"DatZac"_s);
    ASSERT_TRUE(date.Bind(&form, 7441, &value, nullptr));
    ASSERT_TRUE(time.Bind(&form, 7442, &value, nullptr));
    ASSERT_TRUE(elsewhere.Bind(&other, 7443, &value, nullptr));
    EXPECT_TRUE(date.CanCommit());
    EXPECT_TRUE(time.CanCommit());
    EXPECT_TRUE(elsewhere.CanCommit());
    EXPECT_EQ(form.m_nRefreshed, 2);
}

// Rewriting table and column names leaves every string literal as it was typed.
TEST(QelRenameOutsideLiteralsTest, RenamesTouchNamesOutsideLiteralsOnly)
{
    const std::vector<std::tuple<QString, QString, QString, QString>> cases = {
        {u"(SmlouvyProstr.nUzlu = 1 OR SmlouvyProstr.nUzlu IS NULL )"_s, u"SmlouvyProstr"_s, u"Prostr"_s,
         u"(Prostr.nUzlu = 1 OR Prostr.nUzlu IS NULL )"_s},
        {u"KpObj.Char001 = 'KpObj''s Char001' AND KpObj.nUzlu = 2"_s, u"KpObj"_s, u"AnPrj"_s,
         u"AnPrj.Char001 = 'KpObj''s Char001' AND AnPrj.nUzlu = 2"_s},
        {u"IdeAnPrj LIKE 'IdeAnPrj%' {escape '\\'} AND IdeAnPrj <> ''"_s, u"IdeAnPrj"_s, u"AnPrjHlv.IdeAnPrj"_s,
         u"AnPrjHlv.IdeAnPrj LIKE 'IdeAnPrj%' {escape '\\'} AND AnPrjHlv.IdeAnPrj <> ''"_s},
    };
    for (const auto& [condition, name, replacement, renamed] : cases)
        EXPECT_EQ(QelRenameOutsideLiterals(condition, name, replacement), renamed);
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelEditMemberTest);

} // namespace ZYR_UNITY_ID
} // namespace
