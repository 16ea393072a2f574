#include "app/QelMainTreeContent.h"
#include "app/QelZyrVersion.h"
#include "app/ZyrMenuTables.h"
#include "app/tests/AppTestSupport.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/QelTreeItem.h"

#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The items a node of the main tree shows, whoever contributes them: the expected outline is kept as data, so
// that moving an item between the shell and a module, or from one module to another, shows in any edition,
// designation and own or other node where the tree changed.
using MainTreeOutlineTest = AppStartedTest;

// One line per item: its depth, caption, kind, item data, the template or command its item data opens and whether it
// opens expanded.
void AppendOutline(const QTreeWidgetItem* item, int depth, QStringList& lines)
{
    const int opens = CQelMainTreeContent::GetItemTemplate(QelTreeItemData(item));
    lines << u"%1%2 [%3 %4]%5%6"_s.arg(QString(depth * 2, u' '), item->text(0))
                 .arg(QelTreeItemKind(item))
                 .arg(QelTreeItemData(item))
                 .arg(opens != 0 ? u" -> %1"_s.arg(opens) : QString())
                 .arg(item->isExpanded() ? u" +"_s : QString());
    for (int i = 0; i < item->childCount(); ++i)
        AppendOutline(item->child(i), depth + 1, lines);
}

// The lines of the kept file beside this one, compared line by line, so that a difference names the first line that
// moved.
void ExpectKept(const QStringList& lines, const QString& name)
{
    QFile expected(QString::fromUtf8(__FILE__).section(u'/', 0, -2) + u"/data/"_s + name);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly | QIODevice::Text)) << expected.fileName().toStdString();
    const QStringList kept = QString::fromUtf8(expected.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(kept.isEmpty());
    for (qsizetype i = 0; i < std::max(kept.size(), lines.size()); ++i) {
        ASSERT_EQ(i < lines.size() ? lines[i] : QString(), i < kept.size() ? kept[i] : QString()) << "line " << i + 1;
    }
}

// One line per entry: its depth, text and command; a separator as "--".
void AppendMenu(const CZyrMenu& menu, int depth, QStringList& lines)
{
    for (const CZyrMenuItem& entry : menu) {
        const QString indent(depth * 2, u' ');
        if (entry.IsSeparator())
            lines << indent + u"--"_s;
        else
            lines << u"%1%2 [%3]"_s.arg(indent, entry.text).arg(entry.id);
        AppendMenu(entry.popup, depth + 1, lines);
    }
}

TEST_P(MainTreeOutlineTest, EveryEditionDesignationAndOwnOrOtherNodeShowsTheKeptOutline)
{
    const long own = QelGetParam()->GetOwnNode();
    QStringList lines;
    for (const QString& editionText :
         {u""_s, u"TPKV"_s, u"TPKV ADMIN"_s, u"PKLT"_s, u"RVLT"_s, u"ZAKLAD"_s, u"STANDARD"_s, u"QRB STANDARD"_s}) {
        const CQelZyrVersion edition(editionText);
        CQelMainTreeContent content(edition);
        for (int designation = 0; designation <= 5; ++designation) {
            for (const bool isOwn : {true, false}) {
                QTreeWidget tree;
                auto* node = new QTreeWidgetItem(&tree, QStringList(u"Uzel"_s));
                tree.addTopLevelItem(node);
                content.AddNodeBranches(node, QString::number(isOwn ? own : own + 1000), isOwn, designation);
                lines << u"== '%1' %2 %3"_s.arg(editionText).arg(designation).arg(isOwn ? u"own"_s : u"other"_s);
                AppendOutline(node, 0, lines);
            }
        }
    }
    ExpectKept(lines, u"MainTreeOutline.txt"_s);
}

// The main window's menus and toolbars and the main tree's context menus, whichever module gives their entries, are
// kept as data: an entry that moves between the shell and a module, or changes its place, shows.
TEST_P(MainTreeOutlineTest, TheMainWindowsMenusAndToolbarsAndTheTreesContextMenusShowTheKeptEntries)
{
    QStringList lines;
    for (const int menu :
         {kMenuMain, kMenuMainTpkv, kMenuPlanning, kMenuSolver, kMenuSolvers, kMenuProcessor, kMenuDocuments}) {
        lines << u"== menu %1"_s.arg(menu);
        AppendMenu(ZyrLoadMenu(menu), 0, lines);
    }
    for (const int toolBar : {kToolBarMain, kToolBarMainTpkv}) {
        lines << u"== toolbar %1"_s.arg(toolBar);
        for (const CZyrToolButton& button : ZyrLoadToolBar(toolBar))
            lines << (button.id == 0 ? u"--"_s : u"%1 [%2]"_s.arg(button.tip).arg(button.id));
    }
    ExpectKept(lines, u"MainMenus.txt"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(MainTreeOutlineTest);

} // namespace ZYR_UNITY_ID
} // namespace
