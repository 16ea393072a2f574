#include "framework/ui/ZyrListFields.h"

#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrEditMultiFields.h"
#include "framework/ui/tests/ZyrUiTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr int kAddress = 8301;

TEST(ZyrListFields, EmptyFieldsAreSkippedWithTheSeparatorBeforeTheNextValue)
{
    struct Case
    {
        QStringList values;
        QString text;
    };
    const std::vector<Case> cases = {
        {{"A", "", "C"}, "A / C"}, {{"A", "B", "C"}, "A, B / C"}, {{"", "", "C"}, "C"}, {{"A  ", "", ""}, "A"},
        {{"", "", ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.join('|').toStdString());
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
    two.CopyValuesFrom(one);
    EXPECT_EQ(a, "A") << "descriptors of different shapes copy nothing";
    CZyrListFields copy;
    copy.Assign(two);
    EXPECT_EQ(copy.GetText(), "A, B");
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

} // namespace
