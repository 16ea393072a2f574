#pragma once

#include "framework/ui/trees/ZyrTreeView.h"

#include <QHash>
#include <QIcon>

class CRsKpObj;

// A read-only tree of plan documents. Given a chapter (a chapter form's tree), it shows where the
// chapter lies: the document's processor (a solver for an emergency event's document), the
// document, and the chain of its chapters from the first level down to the form's chapter, all
// expanded, the chapter in view. Without a chapter it shows the data source, every processor, its
// documents and their whole chapter trees; Return or a double click opens a chapter there.
class CKpTreeView : public CZyrTreeView
{
public:
    // Images of the plan-document trees.
    static constexpr int kImageDataSource = 0;
    static constexpr int kImageProcessor = 1;
    static constexpr int kImagePlan = 2;
    static constexpr int kImageTopChapter = 3;
    static constexpr int kImageChapter = 4;
    static constexpr int kImageSolver = 17;
    // A chapter item of the full tree holds its key above this.
    static constexpr long kChapterDataBase = 100000;

    explicit CKpTreeView(long nKpObj = 0, QWidget* parent = nullptr);

    // The pictures of the images that the tree's items show.
    void InitImageList();
    void SetChapter(long nKpObj) { m_nKpObj = nKpObj; }
    long GetChapter() const { return m_nKpObj; }
    long GetPlan() const { return m_nKp; }
    // Rebuilds the tree for the current chapter, or the whole tree without one.
    void Refill();
    void Reload() override { Refill(); }
    QIcon GetImageIcon(int image) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
    // Opens the chapter of a chapter item of the full tree in the form of its kind.
    void OpenItem(QTreeWidgetItem* item);

    // The height of the tree in a chapter form, in the widget's font: a processor, the document
    // and a few levels of chapters.
    static int RoomHeight(const QWidget* widget);

    // The chapter's name, with " ..." when it has a text before its data part.
    static QString FormatChapterLabel(const CRsKpObj& chapter);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The document, its processor and its solver of the chapter, kept when the chapter is not there.
    void LoadChapterContext();
    // The owners (processors or solvers) with their documents under the parent (null: the top level).
    void FillOwners(const CTreeCursor& parent, bool solvers);
    void FillDocuments(const CTreeCursor& owner, long ownerKey, bool solvers);
    void ExpandPathToChapter(const CTreeCursor& plan, long nKp);
    void LoadAllChapters(const CTreeCursor& plan, long nKp);
    CTreeCursor AddItem(const CTreeCursor& parent, const QString& text, int image);

    long m_nKpObj;
    long m_nKp = 0;
    long m_nZpr = 0;
    long m_nRes = 0;
    QHash<int, QIcon> m_images;
};
