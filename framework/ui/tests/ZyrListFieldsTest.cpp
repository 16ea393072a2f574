/*
 * Checks how several fields are joined into one display text, first from pointers to strings, then
 * in an edit control, and last from named columns of an open recordset. The descriptors refer to
 * their sources and read them when the text is asked for, so a changed string or a moved row shows
 * at once. The strings and the recordset must therefore outlive their use.
 */
#include "framework/ui/lists/ZyrListFields.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEditMultiFields.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kAddress = 8301;

TEST(ZyrListFields, EmptyFieldsAreSkippedWithTheSeparatorBeforeTheNextValue)
{
    struct Case
    {
        QStringList values;
        QString text;
    };
    // A separator belongs after the field it was added with, and the one used is that of the field
    // directly before the next filled value. So "A", "", "C" takes the " / " of the skipped middle
    // field, while "", "", "C" has no text in front and takes none. The spaces after "A  " are
    // dropped.
    const std::vector<Case> cases = {
        {{"A", "", "C"}, "A / C"}, {{"A", "B", "C"}, "A, B / C"}, {{"", "", "C"}, "C"}, {{"A  ", "", ""}, "A"},
        {{"", "", ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.join('|').toStdString());
        // The fields keep pointers into this list, so it is a modifiable copy declared before
        // them.
        QStringList values = c.values;
        CZyrListFields fields;
        fields.AddField(&values[0], nullptr);
        fields.AddField(&values[1], nullptr, " / ");
        fields.AddField(&values[2], nullptr, ", ");
        EXPECT_EQ(fields.GetText(), c.text);
        EXPECT_EQ(fields.IsEmpty(), c.text.isEmpty());
    }

    QString a = "A";
    QString b = "B";
    QString other = "X";
    CZyrListFields two;
    two.AddField(&a, nullptr);
    two.AddField(&b, nullptr);
    CZyrListFields one;
    one.AddField(&other, nullptr);
    // Two fields against one: the counts differ, so a keeps "A" and does not become "X".
    two.CopyValuesFrom(one);
    EXPECT_EQ(a, "A") << "descriptors of different shapes copy nothing";
    CZyrListFields copy;
    copy.Assign(two);
    EXPECT_EQ(copy.GetText(), "A, B");
    // Assign copied the pointers, so emptying through the copy clears a and b themselves.
    copy.SetEmpty();
    EXPECT_TRUE(two.IsEmpty()) << "the descriptor points at the members, it owns no copy";
}

TEST(ZyrListFields, TheMultiFieldEditShowsTheJoinedTextsAndStoresNothing)
{
    CUiTestApp app;
    QWidget window;
    QString street = "Náměstí Míru 12";
    QString city = "Praha";
    auto* edit = new CZyrEditMultiFields;
    edit->setParent(&window);
    ZyrSetControlId(edit, kAddress);
    edit->Bind(&window, kAddress, nullptr);
    edit->AddField(&street, nullptr);
    edit->AddField(&city, nullptr);
    // False moves the members' texts into the control; true goes the other way, where this control
    // leaves the members as they are.
    ASSERT_TRUE(edit->UpdateValue(false));
    EXPECT_EQ(edit->text(), "Náměstí Míru 12, Praha");
    edit->setText("jiný text");
    ASSERT_TRUE(edit->UpdateValue(true));
    EXPECT_EQ(street, "Náměstí Míru 12");
    EXPECT_EQ(edit->GetSearchCondition(), "");
    EXPECT_FALSE(edit->IsEmpty());

    // A required show refuses an empty value with the field's caption.
    edit->ClearValue();
    EXPECT_TRUE(edit->IsEmpty());
    edit->SetRequired(true);
    EXPECT_FALSE(edit->UpdateValue(true));
    ASSERT_EQ(app.m_messages.m_boxes.size(), 1u);
    EXPECT_EQ(app.m_messages.m_boxes[0].text, "Pole \"\" není vyplněné !");
}

// Named fields are read from their recordset's current row as the user sees them.
class ZyrListFieldsMfTest : public UiDatabaseTest
{
};

TEST_P(ZyrListFieldsMfTest, NamedFieldsJoinTheCurrentRowsDisplayTexts)
{
    CreateFixture(3);
    // A NULL first name in the second row gives the skipped middle field in the named variant.
    ZyrDb().ExecuteSQL(QStringLiteral("UPDATE Osoby SET Jmeno = NULL WHERE nOsoby = 2"));
    CRsFixOsoby osoby(&ZyrDb());
    osoby.InitializeWithoutLookups();
    osoby.SetMultiFetch(5, QStringLiteral("Osoby.Prijmeni,Osoby.Jmeno,Osoby.MzdaOsoby"));
    // The order fixes which row is current after Open and which one follows it.
    osoby.SetOrderBy(QStringLiteral("Osoby.nOsoby"));
    ASSERT_TRUE(osoby.Open());
    CZyrListFieldsMf fields;
    fields.AddField(QStringLiteral("Osoby.Prijmeni"), &osoby);
    fields.AddField(QStringLiteral("Osoby.Jmeno"), &osoby, QStringLiteral(" – "));
    fields.AddField(QStringLiteral("Osoby.MzdaOsoby"), &osoby);
    ASSERT_EQ(fields.GetCount(), 3);
    EXPECT_EQ(fields.GetFieldName(1), "Osoby.Jmeno");
    EXPECT_EQ(fields.GetSeparator(0), ", ") << "the default separator";
    EXPECT_EQ(fields.GetRecordset(2), &osoby);
    // simplified() turns other white space, such as a no-break space between digit groups, into
    // plain spaces, so the expected text does not depend on which one is used.
    EXPECT_EQ(fields.GetText().simplified(), "Dvořák 0001, Jana – 1 001,25");
    osoby.MoveNextRow();
    EXPECT_EQ(fields.GetText().simplified(), "Černý 0002 – 1 002,25") << "the empty first name is skipped";

    CZyrListFieldsMf copy;
    copy.Assign(fields);
    EXPECT_EQ(copy.GetText(), fields.GetText());
    copy.RemoveAll();
    EXPECT_EQ(copy.GetCount(), 0);
    EXPECT_EQ(copy.GetText(), "");
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrListFieldsMfTest);

} // namespace ZYR_UNITY_ID
} // namespace
