#include "plan/view/KpTreeView.h"

#include "app/entity/ZyrIcons.h"
#include "framework/platform/PseudoNull.h"
#include "plan/RsKpObj.h"

#include <QHash>
#include <QStringList>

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
    return widget->fontMetrics().height() * 7;
}

void CKpTreeView::InitImageList()
{
    for (int image : {kImageDataSource, kImageProcessor, kImagePlan, kImageTopChapter, kImageChapter, kImageSolver})
        m_images.insert(image, ZyrTreeKindIcon(image));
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
    item.GetItem()->setIcon(0, GetImageIcon(image));
    return item;
}

void CKpTreeView::Refill()
{
    clear();
    if (m_nKpObj > 0) {
        LoadChapterContext();
        ExpandPathToChapter();
    }
    viewport()->update();
}

void CKpTreeView::LoadChapterContext()
{
    CRsKpObj chapter;
    chapter.InitializeWithoutLookups();
    chapter.SetKeyFilter(m_nKpObj);
    if (chapter.Open() && !chapter.IsEOF())
        m_nKp = chapter.m_nKp;
}

void CKpTreeView::ExpandPathToChapter()
{
    if (m_nKp <= 0)
        return;
    CRsKpObj chapters;
    chapters.InitializeWithoutLookups();
    chapters.SetFilter(QStringLiteral("nKp = ") + QString::number(m_nKp));
    chapters.SetOrderBy(QStringLiteral("nKpObj"));
    if (!chapters.Open())
        return;
    // The whole document is read once; the path is then walked from the chapter up.
    QHash<long, std::pair<long, QString>> rows;
    for (; !chapters.IsEOF(); chapters.MoveNext())
        rows.insert(chapters.m_nKpObj, {chapters.m_nKpObjVys, chapters.m_strNazKpObj});
    QStringList path;
    long key = m_nKpObj;
    // A parent chain that runs in a circle ends after one pass over the document.
    for (qsizetype steps = 0; key > 0 && rows.contains(key) && steps <= rows.size(); ++steps) {
        path.prepend(rows.value(key).second);
        key = rows.value(key).first;
    }
    if (path.isEmpty())
        return;
    CTreeCursor item = AddItem(CTreeCursor(nullptr, this), path.takeFirst(), kImagePlan);
    item.SetData(m_nKp);
    for (const QString& name : path) {
        item.GetItem()->setExpanded(true);
        item = AddItem(item, name, kImageChapter);
        scrollToItem(item.GetItem());
    }
}
