/*
 * Checks combo members against a seeded database: each helper makes a member from its spec, binds
 * it to a form and compares what it lists with the expected values. A keyed combo is bound to a
 * long and any other to a text, so the helpers that take both ask for the kind by a cast first.
 * Scope controls live in the fixture, since a search member refers to one while it is filled.
 */
#include "product/entity/testkit/ComboMemberTest.h"

#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/fields/QelComboBoxMember.h"

#include <QScopeGuard>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

ComboMemberTest::~ComboMemberTest() = default;

void ComboMemberTest::SetUp()
{
    SeededEntityTest::SetUp();
    // A skip or fatal failure in the base method only returns from that method, so it is asked for
    // here before the database is touched.
    if (IsSkipped() || HasFatalFailure())
        return;
    // The own node is set before the fixture's rows are written and before a member is made.
    Product().TestCore().TestParam().m_nOwnNode = kOwnNode;
    QelRegisterEntityCaptions();
    for (const char* sql : FixtureRows())
        ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
}

void ComboMemberTest::TearDown()
{
    // The scope controls go before the records they are bound to.
    m_pScopePage.reset();
    m_scopeRecords.clear();
    m_scopeTexts.clear();
    SeededEntityTest::TearDown();
}

// The returned combo belongs to the scope page, which is made on first use, and its record to the
// fixture, so the caller deletes neither.
CZyrComboBox* ComboMemberTest::Scope(std::unique_ptr<CRsBase> record)
{
    if (!m_pScopePage)
        m_pScopePage = std::make_unique<QWidget>();
    auto* scope = new CZyrComboBox(QString(), false, m_pScopePage.get());
    // Bind gets the address of this text; a deque, unlike a vector, leaves its elements in place
    // when it grows at the end.
    QString& text = m_scopeTexts.emplace_back();
    // The ids follow the number of records kept so far: 7511 for the first scope, 7512 for the
    // second.
    EXPECT_TRUE(scope->Bind(m_pScopePage.get(), kCombo + 10 + int(m_scopeRecords.size()), &text, record.get()));
    m_scopeRecords.push_back(std::move(record));
    return scope;
}

// The condition must not be empty, as it stands right after WHERE. Sorting here makes the result
// independent of the order the database returns.
QStringList ComboMemberTest::Selected(const QString& from, const QString& shown, const QString& condition)
{
    QStringList values = Rows(u"SELECT %1 FROM %2 WHERE %3"_s.arg(shown, from, condition));
    values.sort();
    return values;
}

void ComboMemberTest::ExpectMember(const SComboMemberCase& c)
{
    QWidget form;
    CZyrComboBox* combo = QelNewMember(*c.spec);
    // The form owns the combo from here on and deletes it.
    combo->setParent(&form);
    SCOPED_TRACE(c.column.toStdString() + " " + typeid(*combo).name());
    std::unique_ptr<CRsBase> row = c.row();
    QString text;
    long key = kPseudoNullLong;
    auto* keyed = dynamic_cast<CZyrComboBoxWithN*>(combo);
    ASSERT_TRUE(keyed ? keyed->Bind(&form, kCombo, &key, row.get()) : combo->Bind(&form, kCombo, &text, row.get()));
    // Set after the binding, so the row is on node 2 whatever the row's maker or Bind left there.
    row->m_nUzlu = 2;
    EXPECT_EQ(combo->GetColumnName(), c.column);
    EXPECT_EQ(ZyrUiString(combo->GetCaptionId()), c.caption);
    EXPECT_EQ(ComboItems(*combo).join(u'|').toStdString(), c.items.join(u'|').toStdString());
    // An item that is not listed gives index -1, which leaves the combo without a choice.
    combo->setCurrentIndex(combo->findText(c.chosen));
    // The bound variable is written by hand, as key or as text, so that it agrees with the choice
    // when the condition is asked for.
    if (keyed)
        key = keyed->GetSelectedKey();
    else
        text = c.chosen;
    const QString condition = combo->GetQueryCondition();
    EXPECT_EQ(Selected(c.from, c.shown, condition), c.selected) << condition.toStdString();
}

void ComboMemberTest::ExpectSearchItems(const SQelComboSpec& spec, CZyrComboBox* scope, const QStringList& items)
{
    QWidget form;
    std::unique_ptr<CZyrComboBox> combo(QelNewMember(spec));
    const CZyrComboBox& made = *combo;
    SCOPED_TRACE(std::string(typeid(made).name()) + (scope ? " with a scope" : " without a scope"));
    auto* link = dynamic_cast<CQelScopeLink*>(combo.get());
    ASSERT_NE(link, nullptr);
    // The scope is in place before Bind, so a list filled from then on can already use it.
    link->m_pScopeCombo = scope;
    QString text;
    long key = kPseudoNullLong;
    auto* keyed = dynamic_cast<CZyrComboBoxWithN*>(combo.get());
    ASSERT_TRUE(keyed ? keyed->Bind(&form, kCombo, &key, nullptr) : combo->Bind(&form, kCombo, &text, nullptr));
    QStringList listed = ComboItems(*combo);
    listed.removeAll(QString());
    EXPECT_EQ(listed, items);
}

void ComboMemberTest::ExpectOnlyAllowed(const SQelComboSpec& spec, int right, long key, const QString& allowed,
                                        const QString& message)
{
    SCOPED_TRACE(message.toStdString());
    CZyrUser user;
    user.SetNameAndPassword(u"novak"_s, QString());
    user.AddRight(right, key);
    ZyrSetUser(&user);
    // Runs on every way out, a failed ASSERT included, and before the local user it unhooks is
    // destroyed.
    const auto restore = qScopeGuard([] { ZyrSetUser(nullptr); });
    // Boxes of earlier checks are dropped, so the last comparison sees just the one refusal.
    m_boxes.m_texts.clear();
    QWidget form;
    std::unique_ptr<CZyrComboBox> combo(QelNewMember(spec));
    QString text;
    ASSERT_TRUE(combo->Bind(&form, kCombo, &text, nullptr));
    // The comparison is exact: an empty item beside the allowed value would fail it too.
    EXPECT_EQ(ComboItems(*combo), QStringList({allowed}));
    combo->setEditText(allowed);
    EXPECT_TRUE(combo->Validate());
    combo->setEditText(u"Jiný O'Neill"_s);
    EXPECT_FALSE(combo->Validate());
    EXPECT_EQ(m_boxes.m_texts, QStringList({message}));
}

void ComboMemberTest::ExpectTypeBranch(const SQelComboSpec& spec, const QString& caption, const char* rootGuid)
{
    QWidget form;
    std::unique_ptr<CZyrComboBox> combo(QelNewMember(spec));
    SCOPED_TRACE(caption.toStdString());
    auto* keyed = dynamic_cast<CZyrComboBoxWithN*>(combo.get());
    ASSERT_NE(keyed, nullptr);
    long key = kPseudoNullLong;
    ASSERT_TRUE(keyed->Bind(&form, kCombo, &key, nullptr));
    EXPECT_EQ(ZyrUiString(combo->GetCaptionId()), caption);
    QStringList items = ComboItems(*combo);
    items.removeAll(QString());
    // Only direct children of the root type match; a type two levels below has another nTypuVys.
    // The order is compared as well.
    const QStringList expected = Rows(u"SELECT NazTypu FROM Typy WHERE nTypuVys = (SELECT nTypu FROM Typy "
                                      "WHERE gTypu = '%1') ORDER BY NazTypu"_s.arg(QLatin1String(rootGuid)));
    // Without this check an unknown GUID would pass, with two empty lists being equal.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(items, expected);
}
