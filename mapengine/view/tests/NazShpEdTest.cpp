/*
 * Checks the edit fields for the name and the identifier of a map object: which list template they
 * offer and which SQL condition they build for a search. The list depends on the recordset given
 * to Bind() and on its present kind, so the first half binds the fields once and then changes the
 * recordset under them. The second half uses unbound fields made from a specification and compares
 * the end of the condition, first without and then with a group combo.
 */
#include "mapengine/view/objectfields/NazShpEd.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpSkup.h"
#include "mapengine/view/MapEngineTemplateIds.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

namespace QE = QelEditSpecs;

// A map-object field opens the list of the kind its recordset serves, and searches the objects of
// the group chosen in its combo.
TEST(NazShpEdTest, AMapObjectFieldOpensTheListOfItsKindAndSearchesWithinTheGroup)
{
    // Declared before the fields, so it is destroyed after those bound to it.
    QWidget form;
    QString value;
    CRsShp shapes;
    CRsShpSkup groups;
    CNazShpEd name(QE::NazShp);
    CIdeShpEd ident(QE::IdeShp);
    ASSERT_TRUE(name.Bind(&form, 7411, &value, &shapes));
    ASSERT_TRUE(ident.Bind(&form, 7412, &value, &shapes));
    for (const auto& [kind, lookup] : std::vector<std::pair<long, int>>{
             {0, kTplShpBodyList}, {1, kTplShpUsekyList}, {2, kTplShpPlochyList}, {3, 0}, {kPseudoNullLong, 0}}) {
        // The fields are not bound again, so they must follow the kind at each call. Kind 3 and
        // the pseudo null have no list and give 0.
        shapes.SetDefaultMapObjKind(kind);
        EXPECT_EQ(name.GetLookupTemplateId(), lookup) << kind;
        EXPECT_EQ(ident.GetLookupTemplateId(), lookup) << kind;
    }
    shapes.SetDefaultMapObjKind(2);
    CNazShpEd other(QE::NazShp);
    ASSERT_TRUE(other.Bind(&form, 7413, &value, &groups));
    // The group recordset offers no list, although shapes still has kind 2.
    EXPECT_EQ(other.GetLookupTemplateId(), 0);

    const struct
    {
        const SQelEditSpec* spec;
        QString column;
        int target;
        QString search;
    } cases[] = {
        {&QE::NazShp, u"NazShp"_s, 7710, u"{fn UCASE(NazShp)} LIKE '%O''B%' {escape '\\'}"_s},
        {&QE::NazShpBod, u"NazShp"_s, 7711, u"{fn UCASE(NazShp)} LIKE '%O''B%' {escape '\\'}"_s},
        {&QE::NazShpUsek, u"NazShp"_s, 7712, u"{fn UCASE(NazShp)} LIKE '%O''B%' {escape '\\'}"_s},
        {&QE::NazShpPlocha, u"NazShp"_s, 7710, u"{fn UCASE(NazShp)} LIKE '%O''B%' {escape '\\'}"_s},
        {&QE::IdeShp, u"IdeShp"_s, 7709, u"{fn UCASE(IdeShp)} LIKE 'O''B%' {escape '\\'}"_s},
    };
    CZyrComboBox group{u"NazShpSkup"_s};
    // setEditText() takes effect only on an editable combo.
    group.setEditable(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column.toStdString());
        CNazShpEd byName(*c.spec);
        CIdeShpEd byIdent(*c.spec);
        // The cast gives both branches one common type, so the checks below run through the base
        // class.
        CQelEditMember& edit = c.column == u"IdeShp"_s ? static_cast<CQelEditMember&>(byIdent) : byName;
        // The quote must be doubled in the SQL text, O'B becoming O''B. A name is searched
        // anywhere in the column, an identifier from its start.
        edit.setText(u"O'B"_s);
        EXPECT_EQ(edit.GetColumnName(), c.column);
        EXPECT_EQ(edit.GetLookupTargetId(), c.target);
        EXPECT_TRUE(edit.GetQueryCondition().endsWith(c.search)) << edit.GetQueryCondition().toStdString();
        byName.m_pGroupCombo = &group;
        byIdent.m_pGroupCombo = &group;
        group.setEditText(u"Hasiči O'Brien"_s);
        EXPECT_TRUE(edit.GetQueryCondition().endsWith(c.search + u" AND NazShpSkup = 'Hasiči O''Brien'"_s))
            << edit.GetQueryCondition().toStdString();
        // Emptied so that the next case starts without a chosen group.
        group.setEditText(QString());
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
