#pragma once

#include "framework/ui/docview/ZyrTypeView.h"
#include "framework/ui/docview/ZyrView.h"
#include "framework/ui/trees/TreeCursor.h"

#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <memory>
#include <vector>

class CDBException;

class CZyrListView;
struct CZyrParamCreate;
class CZyrRecordView;
class CZyrRecordset;
class CZyrRecordsetClass;

class QRubberBand;
class QTimer;

// The base of every tree of records: the rows of one self-referencing table (a parent-key
// column and, in ordered trees, a sibling-order column) shown as one root item with its
// descendants, each item keeping its record's key. The tree fills level by level, opens the
// form of a node, adds a child with an in-place label, deletes a subtree and moves nodes among
// and between levels through the tree-row commands, and may mark many items (with a rubber band).
// A derived tree declares its label columns; without them the tree stays inert.
class CZyrTreeView : public QTreeWidget, public CZyrView
{
public:
    static constexpr int kRootImage = 3;
    static constexpr int kChildImage = 5;
    static constexpr int kEmptyTreeImage = 10;
    // Parents whose children one query loads, and the rows of one fetch.
    static constexpr int kParentBatch = 20;
    // The rubber band scrolls this often while the mouse is outside the tree.
    static constexpr int kBandScrollMs = 75;

    // pSet: the recordset that lists the rows (not owned); null takes the document's.
    explicit CZyrTreeView(CZyrRecordset* pSet = nullptr, QWidget* parent = nullptr);
    ~CZyrTreeView() override;

    // At least as wide as the items it shows when it opens.
    QSize sizeHint() const override;

    // ---- Virtual operations, in the order of the framework.
    virtual bool IsReadOnlyForUser();
    virtual void AfterNodeSaved() {}
    virtual bool PrepareTreeRecordset(CZyrRecordset*) { return true; }
    // The memory commands; derived trees say what they copy and paste.
    virtual void CopyToMemory() {}
    virtual void PasteFromMemory() {}
    virtual void PasteLinkFromMemory() {}
    virtual bool CanCopyToMemory() { return true; }
    virtual bool CanPasteFromMemory() { return true; }
    virtual bool CanPasteLinkFromMemory() { return true; }
    virtual void BeforeOpenDocument() {}
    virtual void FillParamCreate(CZyrParamCreate* pParam);
    virtual void ExpandCurrentAll();
    virtual void ExpandAll();
    virtual bool CanExpandCurrent();
    virtual bool CanExpandAll();
    virtual void CollapseCurrentAll();
    virtual void CollapseAll();
    virtual void AfterLabelEdit() {}
    virtual bool IsFormOfNode(CZyrRecordView* pForm, long key);
    virtual void RefreshCurrentNode();
    virtual CZyrRecordset* GetRecordsetForImage(int) { return m_pTreeSet; }
    virtual CTreeCursor GetChildInsertPosition() { return CTreeCursor::InsertLast(this); }
    virtual bool CanDeleteRoot() { return m_bCanDeleteRoot; }
    virtual CTreeCursor GetInsertAfter(const CTreeCursor&) { return {}; }
    virtual bool InsertFirst() { return false; }
    // The picture of an image index.
    virtual QIcon GetImageIcon(int image);
    virtual int GetNewNodeImage();
    virtual int GetNodeImage();
    virtual void GetNodeText(QString& out);
    virtual void PrepareLabelEdit(QLineEdit* pEdit);
    virtual int GetEmptyTreeImage() { return kEmptyTreeImage; }
    virtual bool AllowAddToEmpty() { return m_bAddToEmpty; }
    virtual bool RunOrderLeftRight(const CTreeCursor& node, const CTreeCursor& newParent, const CTreeCursor& after,
                                   bool bDown);
    virtual bool RunOrderDownUp(const CTreeCursor& a, const CTreeCursor& b);
    virtual bool CanReorder();
    virtual void RemoveCurrentNode();
    virtual void LevelDown();
    virtual void LevelUp();
    virtual void MoveDown();
    virtual void MoveUp();
    virtual bool CanLevelDown();
    virtual bool CanLevelUp();
    virtual bool CanMoveDown();
    virtual bool CanMoveUp();
    virtual bool IsLocked();
    virtual void Reload();
    virtual int GetLabelMaxLength();
    virtual bool PrepareNewNode(QString&, CZyrRecordset*) { return true; }
    // The member of the record that takes a new node's label; null: the tree adds no nodes.
    virtual QString* GetLabelField(CZyrRecordset*) { return nullptr; }
    // The column that holds a node's label.
    virtual QString GetLabelColumn() { return QString(); }
    virtual bool FillNewNodeRecord(const QString& label, CZyrRecordset* pSet);
    virtual bool SaveNewNode(const QString& label);
    virtual int GetChildImage(int) { return kChildImage; }
    virtual bool PrepareNodeRecordset(CZyrRecordset*) { return true; }
    virtual bool CanDelete() { return m_bCanDelete; }
    virtual bool CanAddNew() { return m_bCanAdd; }
    virtual bool DeleteNode();
    virtual void OpenCurrentNode();
    virtual bool AddChildNode();
    virtual bool HasSelectableCurrent();
    virtual void OpenDocument(int nTemplateId, CZyrParamCreate* pParam);
    // The label of a row of the recordset (the tree recordset's columns after the key and the
    // parent: fields 2 and on).
    virtual void GetItemLabel(QString& out, int image, CZyrRecordset* pSet);
    virtual bool PrepareTree(CZyrRecordset* pSet);
    virtual void BeforeFill() {}
    virtual int GetImageForRecord(CZyrRecordset*) { return 0; }
    // The columns that the fill fetches for the labels.
    virtual QString GetLabelColumns() { return GetLabelColumn(); }
    virtual void ClearAndReload();
    // The recordset that receives a new node's row, and the one that reads a node's row back
    // (trees of several tables answer by the kind of row at hand).
    virtual CZyrRecordset* GetNewRowRecordset() { return m_pNodeSet.get(); }
    virtual CZyrRecordset* GetRowRecordset() { return m_pTreeSet; }

    // ---- Settings.
    void SetExpandDepth(int depth) { m_nExpandDepth = depth; }
    void SetRootKey(long key) { m_nRootKey = key; }
    long GetRootKey() const { return m_nRootKey; }
    void SetNodeTemplate(int nTemplateId) { m_nNodeTemplate = nTemplateId; }
    void SetRight(long nRightCode, long nRightRecord);
    long GetRightCode() const { return m_nRightCode; }
    long GetRightRecord() const { return m_nRightRecord; }
    void SetMultiSelect(bool on);
    void SetCanDeleteRoot(bool on) { m_bCanDeleteRoot = on; }
    void SetAddToEmpty(bool on) { m_bAddToEmpty = on; }
    void SetCanAdd(bool on) { m_bCanAdd = on; }
    void SetCanDelete(bool on) { m_bCanDelete = on; }
    void SetReorderAllowed(bool on) { m_bReorderAllowed = on; }
    // The frame shows the memory bar, and "Do paměti" and "Z paměti" in its menu.
    void SetMemoryBar(bool on) { m_bMemoryBar = on; }
    // The column whose value gives a node's type, and the form class of each type.
    void SetText(const QString& typeColumn) { m_strTypeColumn = typeColumn; }
    void AddTypeView(long typeValue, long formTemplateId) { m_typeViews.push_back({typeValue, formTemplateId}); }
    long FormClassForType(long typeValue) const;

    // ---- State.
    bool IsConfigured() { return !GetLabelColumns().isEmpty(); }
    int GetLevelCount() const { return m_nLevelCount; }
    long GetCurrentKey() const { return m_nCurrentKey; }
    CTreeCursor GetCurrentCursor();
    CTreeCursor GetCursor(QTreeWidgetItem* item) { return CTreeCursor(item, this); }
    CZyrRecordset* GetTreeRecordset() const { return m_pTreeSet; }
    void SetTreeRecordset(CZyrRecordset* pSet) { m_pTreeSet = pSet; }
    CZyrRecordset* GetNodeRecordset() const { return m_pNodeSet.get(); }
    bool IsLabelEditing() const { return m_bLabelEditing; }
    QLineEdit* GetLabelEditor() const { return m_pLabelEditor; }
    void Highlight(const CTreeCursor& cursor);
    void Unhighlight(const CTreeCursor& cursor);
    void InitTree();
    // Expands and collapses fully below an item.
    void ExpandBelow(QTreeWidgetItem* item, bool bExpand);

    // ---- Forms opened from the tree.
    void RegisterForm(CZyrRecordView* pForm);
    void UnregisterForm(CZyrRecordView* pForm);
    void CloseFormsInOtherFrames();
    void CloseFormsOfNode(long key);
    // A form opened from the tree saved the node of the key: it becomes current and its label is
    // read again.
    void ShowSavedNode(long key);
    // The node that a record command moves a form opened from the tree to, from the current node
    // while the form shows its record (the key); empty where the tree moves no form along its nodes.
    virtual CTreeCursor FindFormMoveTarget(int /*nCommand*/, long /*shownKey*/) { return {}; }
    // The key of the record that the form of the node shows.
    virtual long GetFormKeyOfNode(const CTreeCursor& node) { return node.GetData(); }

    // ---- Marks of the multiple selection.
    void MarkAll(bool bMark);
    void ClearOtherMarks(QTreeWidgetItem* except);
    void SelectRange(QTreeWidgetItem* from, QTreeWidgetItem* to, bool bClearOthers);
    int CountMarked() const;
    std::vector<QTreeWidgetItem*> CollectMarked() const;
    bool IsBandActive() const { return m_bBandActive; }
    // One tick of the rubber band's timer: outside the tree it scrolls and follows the cursor.
    void OnBandTimer();

    // The view is in its frame: the frame takes its memory-bar option from the tree.
    void OnCreate();
    void OnInitialUpdate() override;
    QWidget* GetViewWidget() override { return this; }
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    // Deletes every item and forgets the current and the pending ones.
    void ClearItems();
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void OnDestroy() override;

private:
    friend class CZyrTreeLabelDelegate;

    CTreeCursor AddRowNode(const CTreeCursor& parent);
    void LoadLevel(const std::vector<CTreeCursor>& parents);
    void ExpandByDepth(const CTreeCursor& cursor, int level);
    long GetRowKey();
    void OnCurrentChanged(QTreeWidgetItem* current);
    // A collapsed item hides no marks.
    void OnCollapsed(QTreeWidgetItem* item);
    void TellMasterList();
    void CancelNewNode();
    void AddFirstNodeIfEmpty();
    // The label editor closed: accepted with Enter, cancelled with Esc or left.
    void OnLabelEditEnded(bool bAccepted, bool bCancelled);
    void EndLabelEdit();
    void CloseLabelEditor();
    // Before the items are cleared.
    void AbandonNewNode();
    void StartLabelEdit();
    // Moves the item with its subtree under the parent (null: the top level) to the index.
    void MoveItem(QTreeWidgetItem* item, QTreeWidgetItem* parent, int index);
    void CancelPendingAdd();
    bool OpenNodeRecordset();
    void CloseNodeRecordset();
    void ShowDatabaseError(const CDBException& e) const;

    // Multiple selection.
    void SelectOnClick(QTreeWidgetItem* item, bool bLeft, Qt::KeyboardModifiers keys);
    void BeginBand(QMouseEvent* event);
    void UpdateBand(const QPoint& point);
    void EndBand(bool bCancelled);
    void MarkInRect(const QRect& band, Qt::KeyboardModifiers keys);

    int m_nLevelCount = 0;
    int m_nExpandDepth = -1;
    bool m_bMultiSelect = false;
    long m_nRightCode = -1;
    long m_nRightRecord = -1;
    std::vector<QPointer<CZyrRecordView>> m_forms;
    bool m_bAddingNode = false;
    bool m_bLabelEditing = false;
    bool m_bLabelEditAllowed = false;
    bool m_bCanDeleteRoot = false;
    bool m_bAddToEmpty = false;
    bool m_bCanAdd = true;
    bool m_bCanDelete = true;
    bool m_bReorderAllowed = true;
    bool m_bMemoryBar = false;
    QString m_strTypeColumn;
    std::vector<CZyrTypeView> m_typeViews;
    std::vector<CTreeCursor> m_newCursors;
    int m_nNodeTemplate = 0;
    long m_nCurrentKey = 0;
    QTreeWidgetItem* m_pCurrentItem = nullptr;
    CTreeCursor m_newNodeCursor;
    CZyrRecordset* m_pTreeSet;
    std::unique_ptr<CZyrRecordset> m_pNodeSet;
    std::unique_ptr<CZyrRecordset> m_pCheckSet;
    // The list may close before the tree.
    QPointer<CZyrListView> m_pMasterList;
    long m_nRootKey = 0;
    QPointer<QLineEdit> m_pLabelEditor;

    // The rubber band: its start in content coordinates, the marks it started with.
    QRubberBand* m_pBand = nullptr;
    QTimer* m_pBandTimer = nullptr;
    bool m_bBandPressed = false;
    bool m_bBandActive = false;
    QPoint m_bandAnchor;
    QPoint m_bandPoint;
    Qt::KeyboardModifiers m_bandKeys;
    std::vector<QTreeWidgetItem*> m_bandRemembered;
    QTreeWidgetItem* m_pAnchorItem = nullptr;
};
