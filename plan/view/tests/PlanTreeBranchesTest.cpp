/*
 * Runs the branch filler over chapters inserted into a test database and checks the finished tree
 * as a flat list. The rows go in first, then an item for plan 7 is handed to the filler. A
 * recursive walk writes each item below it as its text, '#' and its data, indented by depth, so
 * one comparison covers nesting, order, text and key.
 */
#include "product/entity/QelTreeBranches.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QTreeWidget>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The plan module's branches of the main tree, as its entry point registers them.
using PlanTreeBranchesTest = EntityBaseTest;

// Chapter 83 names a parent that comes later in key order; chapter 85 belongs to another plan; chapter 82 has a text.
TEST_P(PlanTreeBranchesTest, APlansChaptersStandBelowTheirParentsAndALaterParentsChildBelowThePlan)
{
    const QString node = QString::number(m_nOwnNode);
    Db().ExecuteSQL(u"INSERT INTO Kp (nKp, gKp, NazKp, IdeVerKp, nUzlu) VALUES (7, 'k7', 'Plán', '1.0', %1), "
                    "(8, 'k8', 'Jiný', '1.0', %1)"_s.arg(node));
    Db().ExecuteSQL(u"INSERT INTO Doc (nDoc, gDoc, NazDoc, nUzlu) VALUES (5, 'd5', 'Text', %1)"_s.arg(node));
    Db().ExecuteSQL(u"INSERT INTO KpObj (nKpObj, gKpObj, nKp, nKpObjVys, NazKpObj, nDocPopKpOb, nUzlu) VALUES "
                    "(81, 'g81', 7, NULL, 'Plán', NULL, %1), (82, 'g82', 7, 81, 'Úvod', 5, %1), "
                    "(83, 'g83', 7, 84, 'Příloha', NULL, %1), (84, 'g84', 7, 81, 'Závěr', NULL, %1), "
                    "(85, 'g85', 8, NULL, 'Jiný', NULL, %1)"_s.arg(node));
    QTreeWidget tree;
    auto* plan = new QTreeWidgetItem(&tree, QStringList(u"Plán"_s));
    QelFillTreeBranch(kBranchPlanChapters, plan, {.key = 7});
    QStringList items;
    // A lambda has no name to call itself by, so it receives itself as self.
    const auto collect = [&items](const auto& self, QTreeWidgetItem* parent, const QString& indent) -> void {
        for (int i = 0; i < parent->childCount(); ++i) {
            items << indent + parent->child(i)->text(0) + u'#' + QString::number(QelTreeItemData(parent->child(i)));
            self(self, parent->child(i), indent + u"  "_s);
        }
    };
    collect(collect, plan, QString());
    // The item data is the chapter key plus 25000: 81 reads 25081. Chapter 82 gets ' ...' because
    // its nDocPopKpOb names document 5.
    EXPECT_EQ(items, (QStringList{u"Plán#25081"_s, u"  Úvod ...#25082"_s, u"  Závěr#25084"_s, u"Příloha#25083"_s}));
    EXPECT_EQ(QelTreeItemKind(plan->child(0)), kTreeChapter);
}

ZYR_INSTANTIATE_DATABASE_TESTS(PlanTreeBranchesTest);

} // namespace ZYR_UNITY_ID
} // namespace
