#pragma once

#include "framework/ui/ZyrTreeView.h"

#include <QHash>
#include <QIcon>

class CRsKpObj;

// The read-only tree of a plan document above a chapter form: the document and the chain of its
// chapters from the first level down to the form's chapter, all expanded, the chapter in view.
// The document is shown by its root chapter, which stands for it in the chapter tree.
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

    explicit CKpTreeView(long nKpObj = 0, QWidget* parent = nullptr);

    // The pictures of the images that the tree's items show.
    void InitImageList();
    void SetChapter(long nKpObj) { m_nKpObj = nKpObj; }
    long GetChapter() const { return m_nKpObj; }
    long GetPlan() const { return m_nKp; }
    // Rebuilds the tree for the current chapter; a chapter that is not there leaves it empty.
    void Refill();
    void Reload() override { Refill(); }
    QIcon GetImageIcon(int image) override;

    // The height of the tree in a chapter form, in the widget's font: a processor, the document
    // and a few levels of chapters.
    static int RoomHeight(const QWidget* widget);

    // The chapter's name, with " ..." when it has a text before its data part.
    static QString FormatChapterLabel(const CRsKpObj& chapter);

private:
    // The document of the chapter, kept when the chapter is not there.
    void LoadChapterContext();
    void ExpandPathToChapter();
    CTreeCursor AddItem(const CTreeCursor& parent, const QString& text, int image);

    long m_nKpObj;
    long m_nKp = 0;
    QHash<int, QIcon> m_images;
};
