/*
 * Shows processors, their plan documents and the chapters as a tree, or, when built for one
 * chapter, only the path from its document down to it. A positive m_nKpObj selects the path mode,
 * in which LoadChapterContext first finds the document and its owner. Refill clears the tree and
 * calls FillOwners, which calls FillDocuments for each owner, which adds the chapters. Items carry
 * their keys as data, and OpenItem reads a chapter's key back to set the context and open its
 * form; in the path mode the tree opens nothing this way.
 */
#include "plan/view/KpTreeView.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "plan/kinds/KpKinds.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/entity/ZyrIcons.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

#include <QHash>
#include <QKeyEvent>
#include <QStringList>

namespace {

constexpr int kFirstTemplate = 1000;
constexpr int kLastTemplate = 1999;
constexpr long kOwnerRowset = 10;

long KeyOrZero(long value)
{
    // The NULL marker and negative values both become 0, so the rest of the code can test a key
    // with a plain "> 0".
    return ZyrIsSetKey(value) && value > 0 ? value : 0;
}

// The chapters of the document in key order.
bool OpenChapters(CRsKpObj& chapters, long nKp)
{
    chapters.InitializeWithoutLookups();
    chapters.SetFilter(QStringLiteral("nKp = ") + QString::number(nKp));
    // LoadAllChapters depends on this order: a parent with a lower key is already in the tree when
    // its child is read.
    chapters.SetOrderBy(QStringLiteral("nKpObj"));
    return chapters.Open();
}

} // namespace

CKpTreeView::CKpTreeView(long nKpObj, QWidget* parent) : CZyrTreeView(nullptr, parent), m_nKpObj(nKpObj)
{
    SetCanAdd(false);
    SetCanDelete(false);
    SetReorderAllowed(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMinimumHeight(RoomHeight(this));
}

int CKpTreeView::RoomHeight(const QWidget* widget)
{
    // Seven text lines in the widget's own font: at 16 pixels a line this gives 112.
    return widget->fontMetrics().height() * 7;
}

void CKpTreeView::InitImageList()
{
    for (int image : {kImageDataSource, kImageProcessor, kImagePlan, kImageTopChapter, kImageChapter, kImageSolver})
        m_images.insert(image, ZyrTreeKindIcon(image));
}

void CKpTreeView::OnInitialUpdate()
{
    // The icons have to be there before Refill, since AddItem sets them as it creates each item.
    // In the path mode this step is left out, and GetImageIcon falls back to the base for images
    // it does not find.
    if (m_nKpObj <= 0)
        InitImageList();
    CZyrTreeView::OnInitialUpdate();
    Refill();
}

QString CKpTreeView::FormatChapterLabel(const CRsKpObj& chapter)
{
    // A chapter without the text reads its document key as the NULL marker.
    const long text = chapter.m_nDocPopKpOb;
    return text > 0 && text != kPseudoNullLong ? chapter.m_strNazKpObj + QStringLiteral(" ...") : chapter.m_strNazKpObj;
}

QIcon CKpTreeView::GetImageIcon(int image)
{
    const auto icon = m_images.find(image);
    return icon != m_images.end() ? icon.value() : CZyrTreeView::GetImageIcon(image);
}

CTreeCursor CKpTreeView::AddItem(const CTreeCursor& parent, const QString& text, int image)
{
    const CTreeCursor item = parent.AddChild(text, image);
    // The image number stays with the cursor and the icon is set beside it; OpenItem later uses
    // the number to recognise chapters.
    item.GetItem()->setIcon(0, GetImageIcon(image));
    return item;
}

void CKpTreeView::Refill()
{
    clear();
    if (m_nKpObj > 0) {
        // This has to come first, as the owner and document keys it sets choose the branch below.
        // When the chapter cannot be read, they keep the values they had.
        LoadChapterContext();
        // A document of nobody stands alone at the top.
        if (m_nZpr > 0 || m_nRes > 0)
            FillOwners(CTreeCursor(nullptr, this), m_nRes > 0);
        else if (m_nKp > 0)
            FillDocuments(CTreeCursor(nullptr, this), 0, false);
    } else {
        CZyrCore* core = ZyrAppCore();
        const QString source = core ? core->GetConnectionName() : QString();
        const CTreeCursor root = AddItem(CTreeCursor(nullptr, this), source, kImageDataSource);
        FillOwners(root, false);
        root.GetItem()->setExpanded(true);
    }
    viewport()->update();
}

void CKpTreeView::LoadChapterContext()
{
    CRsKpObj chapter;
    chapter.InitializeWithoutLookups();
    chapter.SetKeyFilter(m_nKpObj);
    if (!chapter.Open() || chapter.IsEOF())
        return;
    m_nKp = KeyOrZero(chapter.m_nKp);
    CRsKp document;
    document.InitializeWithoutLookups();
    document.SetKeyFilter(m_nKp);
    // The key is tested before Open, so a chapter without a document causes no query.
    if (m_nKp > 0 && document.Open() && !document.IsEOF()) {
        m_nZpr = KeyOrZero(document.m_nZpr);
        m_nRes = KeyOrZero(document.m_nRes);
    }
}

void CKpTreeView::FillOwners(const CTreeCursor& parent, bool solvers)
{
    // The two kinds of owner are handled through their common base; the casts below serve only to
    // reach the organisation link, which supplies NazOrg for the label and the sort.
    std::unique_ptr<CZyrRecordset> owners;
    if (solvers)
        owners = std::make_unique<CRsRes>();
    else
        owners = std::make_unique<CRsZpr>();
    const QString name = solvers ? QStringLiteral("NazRes") : QStringLiteral("NazZpr");
    owners->Initialize();
    if (auto* processors = dynamic_cast<CRsZpr*>(owners.get()))
        processors->m_pOrg->SetUsed();
    else if (auto* solverRows = dynamic_cast<CRsRes*>(owners.get()))
        solverRows->m_pOrg->SetUsed();
    owners->SetMultiFetch(kOwnerRowset, QStringLiteral("NazOrg, ") + name);
    owners->SetSort(QStringLiteral("NazOrg, ") + name);
    // A known owner narrows the list to its one row; a key of 0 reads them all.
    if (const long key = solvers ? m_nRes : m_nZpr; key > 0)
        owners->SetKeyFilter(key);
    if (!owners->Open())
        return;
    for (; !owners->IsEOF(); owners->MoveNextRow()) {
        const CTreeCursor owner = AddItem(parent,
                                          owners->GetFieldTextByName(name, false, true) + QStringLiteral(", ") +
                                              owners->GetFieldTextByName(QStringLiteral("NazOrg"), false, true),
                                          solvers ? kImageSolver : kImageProcessor);
        // Field 0 is taken as the owner's key and becomes the number in the filter on nRes or
        // nZpr.
        FillDocuments(owner, CZyrRecordset::TextToLong(owners->GetFieldText(0, true)), solvers);
        owner.GetItem()->setExpanded(true);
    }
}

void CKpTreeView::FillDocuments(const CTreeCursor& owner, long ownerKey, bool solvers)
{
    CRsKp documents;
    documents.InitializeWithoutLookups();
    documents.SetSort(QStringLiteral("NazKp, IdeVerKp"));
    // In the path mode the document's own key decides and the owner's key is not used, which is
    // why Refill can pass 0 for a document without an owner.
    if (m_nKpObj > 0 && m_nKp > 0)
        documents.SetKeyFilter(m_nKp);
    else
        documents.SetFilter((solvers ? QStringLiteral("nRes = ") : QStringLiteral("nZpr = ")) +
                            QString::number(ownerKey));
    if (!documents.Open())
        return;
    for (; !documents.IsEOF(); documents.MoveNext()) {
        // Under a processor a document "Plan" of version 2 reads "Plan, ver. 2"; under a solver
        // the version is left out.
        const QString label =
            solvers ? documents.m_strNazKp : documents.m_strNazKp + QStringLiteral(", ver. ") + documents.m_strIdeVerKp;
        CTreeCursor plan = AddItem(owner, label, kImagePlan);
        plan.SetData(documents.m_nKp);
        if (m_nKpObj > 0)
            ExpandPathToChapter(plan, documents.m_nKp);
        else
            LoadAllChapters(plan, documents.m_nKp);
    }
}

void CKpTreeView::LoadAllChapters(const CTreeCursor& plan, long nKp)
{
    CRsKpObj chapters;
    if (!OpenChapters(chapters, nKp))
        return;
    // In key order: a chapter whose parent comes later or lies elsewhere stands at the document level.
    QHash<long, CTreeCursor> items;
    for (; !chapters.IsEOF(); chapters.MoveNext()) {
        // With chapters 3, 5 below 3, and 6 below 9, chapter 5 is placed under 3, while 6 goes
        // directly under the document because 9 has not been read yet.
        const auto parent = items.constFind(chapters.m_nKpObjVys);
        const CTreeCursor item = parent != items.constEnd()
                                     ? AddItem(parent.value(), FormatChapterLabel(chapters), kImageChapter)
                                     : AddItem(plan, FormatChapterLabel(chapters), kImageTopChapter);
        // The offset keeps chapter keys apart from the plain document keys: chapter 25 is stored
        // as kChapterDataBase + 25, and OpenItem subtracts the base again.
        item.SetData(chapters.m_nKpObj + kChapterDataBase);
        items.insert(chapters.m_nKpObj, item);
    }
}

void CKpTreeView::ExpandPathToChapter(const CTreeCursor& plan, long nKp)
{
    CRsKpObj chapters;
    if (!OpenChapters(chapters, nKp))
        return;
    // The whole document is read once; the path is then walked from the chapter up.
    QHash<long, std::pair<long, QString>> rows;
    for (; !chapters.IsEOF(); chapters.MoveNext())
        rows.insert(chapters.m_nKpObj, {chapters.m_nKpObjVys, chapters.m_strNazKpObj});
    QStringList path;
    long key = m_nKpObj;
    // The walk ends at a parent that is not the document's, and a chain that runs in a circle
    // after one pass over the document: the path found so far is shown.
    for (qsizetype steps = 0; key > 0 && rows.contains(key) && steps <= rows.size(); ++steps) {
        // Prepending turns the upward walk into a top-down path: for chapter 8 below 5 below root
        // 1 the names end up in the order 1, 5, 8.
        path.prepend(rows.value(key).second);
        key = rows.value(key).first;
    }
    // The document item stands for the root chapter.
    const bool fromRoot = !ZyrIsSetKey(key) || key <= 0;
    if (fromRoot && !path.isEmpty())
        path.removeFirst();
    plan.GetItem()->setExpanded(true);
    CTreeCursor item = plan;
    for (const QString& name : path) {
        item.GetItem()->setExpanded(true);
        // Each new item becomes the parent of the next name, so the path forms a single branch,
        // and the last scroll leaves the wanted chapter in view.
        item = AddItem(item, name, kImageChapter);
        scrollToItem(item.GetItem());
    }
}

void CKpTreeView::OpenItem(QTreeWidgetItem* item)
{
    if (!item || m_nKpObj > 0)
        return;
    const CTreeCursor cursor = GetCursor(item);
    const long key = cursor.GetData() - kChapterDataBase;
    // The image is checked as well as the number, so the source, owner and document items open
    // nothing.
    if (key <= 0 || (cursor.GetImage() != kImageTopChapter && cursor.GetImage() != kImageChapter))
        return;
    // The chapter is read again because it may have been deleted since the tree was filled, and
    // because its document and kind are needed below.
    CRsKpObj chapter;
    chapter.InitializeWithoutLookups();
    chapter.SetKeyFilter(key);
    if (!chapter.Open() || chapter.IsEOF())
        return;
    // The context is filled before the form opens. The item handed over belongs to the tree and
    // lives only until the next Refill clears it.
    if (CQelParam* param = QelGetParam()) {
        param->SetCurKp(KeyOrZero(chapter.m_nKp));
        param->SetCurKpObj(key);
        param->m_pKpTreeItem = item;
        param->m_pKpTree = this;
    }
    CZyrParamCreate request;
    request.m_pCallerView = this;
    request.m_strFilter = QStringLiteral("KpObj.nKpObj=") + QString::number(key);
    // The chapter's kind decides which form class is opened; an unset kind is passed as 0.
    request.m_strViewClass = QelKpKindFormClass(KeyOrZero(chapter.m_nKodTypuKpObj));
    OpenDocument(kTplPopKpObjForm, &request);
}

void CKpTreeView::keyPressEvent(QKeyEvent* event)
{
    // Both Enter keys end here even when the current item is not a chapter, so the base does not
    // see them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenItem(currentItem());
        return;
    }
    CZyrTreeView::keyPressEvent(event);
}

void CKpTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // In the full tree a double click on an item goes to OpenItem instead of the base; on empty
    // space or in the path mode the base handles it.
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint()); item && m_nKpObj <= 0) {
        OpenItem(item);
        return;
    }
    CZyrTreeView::mouseDoubleClickEvent(event);
}

bool CKpTreeView::OnCommand(int nId, qintptr argument)
{
    // Both limits belong to the range, so 1000 and 1999 open a template too, without any
    // parameters.
    if (nId >= kFirstTemplate && nId <= kLastTemplate) {
        OpenDocument(nId, nullptr);
        return true;
    }
    return CZyrTreeView::OnCommand(nId, argument);
}

bool CKpTreeView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    // The commands of templates belong to the form or the frame around the tree.
    if (cmdUI.m_nID >= kFirstTemplate && cmdUI.m_nID <= kLastTemplate) {
        // Returning true after disabling keeps the base from deciding on the command again.
        cmdUI.Enable(false);
        return true;
    }
    return CZyrTreeView::OnUpdateCommand(cmdUI);
}
