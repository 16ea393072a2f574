#include "plan/view/PlanTreeBranches.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "plan/RsKpObj.h"
#include "plan/RsKpZpr.h"
#include "plan/view/KpTreeView.h"
#include "product/core/QelShellApp.h"
#include "product/entity/QelTreeBranches.h"
#include "product/entity/QelTreeItem.h"

#include <QHash>
#include <QTreeWidgetItem>

namespace {

CZyrDatabase* ShellDatabase()
{
    CQelShellApp* app = QelGetShellApp();
    return app ? app->GetDatabase() : nullptr;
}

// The distinct user folders of the documents that meet the condition, in name order; the empty one stands for the
// documents without a folder.
QStringList ReadPlanFolders(const QString& condition)
{
    QStringList folders;
    CRsKp set(ShellDatabase());
    set.InitializeWithoutLookups();
    set.SetSelectPrefix(QStringLiteral("DISTINCT"));
    set.SetSelectListOnly(true);
    set.SetMultiFetch(10, QStringLiteral("SlozkaUziv"));
    set.SetFilter(condition);
    set.SetSort(QStringLiteral("SlozkaUziv"));
    set.DisableKeyOrder();
    set.OpenOrThrow();
    while (!set.IsEOF()) {
        folders << set.GetFieldTextByName(QStringLiteral("SlozkaUziv"), true, true);
        set.MoveNextRow();
    }
    set.Close();
    return folders;
}

// "NazKp, Ver. IdeVerKp (state[, od: DatPlatOd][, akt: DatAkt])[, *.pdf]" of the current row; the dates as the
// recordset shows them.
QString PlanCaption(CRsKp& set)
{
    const auto text = [&set](const char* column, bool raw = true) {
        return set.GetFieldTextByName(QString::fromLatin1(column), raw, true);
    };
    const QString state = text("KodStavuKp");
    QString caption = text("NazKp") + QStringLiteral(", Ver. ") + text("IdeVerKp") + QStringLiteral(" (") +
                      set.GetStateText(state.isEmpty() ? kPseudoNullLong : state.toLong());
    if (const QString from = text("DatPlatOd", false); !from.isEmpty())
        caption += QStringLiteral(", od: ") + from;
    if (const QString updated = text("DatAkt", false); !updated.isEmpty())
        caption += QStringLiteral(", akt: ") + updated;
    caption += u')';
    if (!text("nSoub").isEmpty())
        caption += QStringLiteral(", *.pdf");
    return caption;
}

// An item of each processor's document that meets the condition, by name and version.
void AddPlanDocuments(QTreeWidgetItem* parent, const QString& condition)
{
    CRsKpZpr set(ShellDatabase());
    set.InitializeWithoutLookups();
    set.SetMultiFetch(10, QStringLiteral("NazKp, IdeVerKp, KodStavuKp, DatPlatOd, nSoub, DatAkt"));
    set.SetSort(QStringLiteral("NazKp, IdeVerKp"));
    set.InitStateTexts();
    set.SetFilter(condition);
    set.OpenOrThrow();
    while (!set.IsEOF()) {
        QelAddTreeItem(parent, PlanCaption(set), kTreePlan, set.GetFieldText(0, true, true).toLong());
        set.MoveNextRow();
    }
    set.Close();
}

// A processor's plan documents below its "Dokumenty" item, each in its user folder and, without one, directly below.
void AddProcessorDocuments(QTreeWidgetItem* documentsItem, const SQelTreeBranchKey& processor)
{
    const QString condition = QStringLiteral("nZpr = ") + QString::number(processor.key);
    for (const QString& folder : ReadPlanFolders(condition)) {
        QTreeWidgetItem* parent = folder.isEmpty() ? documentsItem : QelAddTreeItem(documentsItem, folder, kTreeFolder);
        AddPlanDocuments(parent,
                         condition + QStringLiteral(" AND ") + SqlTextTerm(QStringLiteral("SlozkaUziv"), folder));
    }
}

// Each chapter of the plan below its parent's item, or below the plan's item when its parent comes later in key order
// or lies elsewhere.
void AddPlanChapterItems(QTreeWidgetItem* planItem, const SQelTreeBranchKey& plan)
{
    CRsKpObj chapters(ShellDatabase());
    chapters.InitializeWithoutLookups();
    chapters.SetFilter(QStringLiteral("nKp = ") + QString::number(plan.key));
    chapters.SetOrderBy(QStringLiteral("nKpObj"));
    QHash<long, QTreeWidgetItem*> items;
    chapters.OpenOrThrow();
    for (; !chapters.IsEOF(); chapters.MoveNext()) {
        QTreeWidgetItem* parent = items.value(chapters.m_nKpObjVys, planItem);
        items.insert(chapters.m_nKpObj, QelAddTreeItem(parent, CKpTreeView::FormatChapterLabel(chapters), kTreeChapter,
                                                       kTreeChapterDataBase + chapters.m_nKpObj));
    }
}

// A chapter deleted meanwhile keeps the label it had.
void RefreshChapterLabel(QTreeWidgetItem* item, const SQelTreeBranchKey& at)
{
    CRsKpObj chapter(ShellDatabase());
    chapter.InitializeWithoutLookups();
    chapter.SetKeyFilter(at.key);
    if (chapter.Open() && !chapter.IsEOF())
        item->setText(0, CKpTreeView::FormatChapterLabel(chapter));
}

} // namespace

void QelRegisterPlanTreeBranches()
{
    QelRegisterTreeBranch(kBranchProcessorDocuments, AddProcessorDocuments);
    QelRegisterTreeBranch(kBranchPlanChapters, AddPlanChapterItems);
    QelRegisterTreeBranch(kBranchChapterLabel, RefreshChapterLabel);
}
