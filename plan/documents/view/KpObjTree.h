#pragma once

#include "product/entity/bases/BaseTree.h"

// The chapter tree of one plan document: the document as its root item (its root chapter) and the
// chapters below it. Chapters are added, deleted, moved, copied (also into another document) and
// opened in the form of their kind; the tools menu sets the document's processor on every chapter
// and removes the data links. An emergency event's document and its root chapter are created on
// the first open in the own node.
class CKpObjTree : public CBaseTree
{
public:
    static constexpr int kImageChapter = 4;
    static constexpr int kImagePictures = 14;
    static constexpr long kKindPictures = 27;
    static constexpr int kExpandDepth = 2;

    CKpObjTree();

    // Makes the document's chapter without a parent the root of the tree; false when there is none.
    bool LoadRootChapters();
    // Finds or, in the own node, creates the document and the root chapter of the context's event
    // solution; true at once when the tree has a document.
    bool EnsureEventDocument();
    bool IsEventDocument() const;
    // Lists the chapters of the plan document (0: none) outside any event's context; the caller
    // reads the roots and fills the tree again.
    void SetPlan(long nKp);
    long GetPlan() const { return m_nKp; }
    long GetProcessor() const { return m_nZpr; }
    long GetSolver() const { return m_nRes; }
    // Whether the item is the document (the root chapter).
    bool IsDocumentItem(const QTreeWidgetItem* item) const;

    // Hit-tests the point and makes the item there current; null when there is none.
    QTreeWidgetItem* SelectItemAt(const QPoint& point);

    void OnInitialUpdate() override;
    bool PrepareTreeRecordset(CZyrRecordset* pSet) override;
    bool PrepareNodeRecordset(CZyrRecordset* pSet) override;
    QString* GetLabelField(CZyrRecordset* pSet) override;
    QString GetLabelColumn() override;
    QString GetLabelColumns() override;
    void GetItemLabel(QString& out, int image, CZyrRecordset* pSet) override;
    int GetImageForRecord(CZyrRecordset* pSet) override;
    QIcon GetImageIcon(int image) override;
    bool FillNewNodeRecord(const QString& label, CZyrRecordset* pSet) override;
    void FillParamCreate(CZyrParamCreate* pParam) override;
    void BeforeOpenDocument() override;
    bool CanAddNew() override;
    bool CanDelete() override;
    void CopyToMemory() override;
    void PasteFromMemory() override;
    bool CanPasteFromMemory() override;
    bool CanPasteLinkFromMemory() override { return false; }
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Hands the current chapter, the document's owners and the tree item to the next view.
    void PrepareContext();
    bool IsOwnNode() const;
    void OnProperties();
    void RunDocumentCommand(int nId);
    // On the periodic refresh: the tree reads its chapters again when they were added or deleted
    // elsewhere, a processor deleted with its documents among them.
    void RefreshPeriodically();
    CZyrDatabase* Database() const;

    long m_nKp;
    long m_nZpr;
    long m_nRes;
    long m_nAnPrj;
    long m_nUdal = 0;
    long m_nEventKind;
    long m_nPlanFile = 0;
};
