#pragma once

#include "framework/ui/docview/ZyrView.h"

#include <QTreeWidget>
#include <memory>

class CMainFrame;
class CQelMainTreeContent;

// The navigation tree of the main window: the connected data source as its root, the content
// that the edition builds under it, and the commands of its items: a double click or Enter opens
// what an item stands for, a right click offers the item's context menu.
class CMainTreeView : public QTreeWidget, public CZyrView
{
public:
    explicit CMainTreeView(QWidget* parent = nullptr);

    QWidget* GetViewWidget() override { return this; }
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    // Rebuilds the whole tree from the database.
    void Refill();
    // Runs the template id as a command from the item of the last click.
    void ExecuteItemCommand(int nTemplateId, long* pResult);
    // Removes main-menu entries by the node's designation and the edition.
    void AdaptMenus();

    QTreeWidgetItem* GetRootItem() const { return m_itemRoot; }
    QTreeWidgetItem* GetHitItem() const { return m_itemHit; }
    void SetHitItem(QTreeWidgetItem* item) { m_itemHit = item; }
    // The context menu resource of an item's kind; 0 when it has none.
    static int GetContextMenuId(int nKind);

    // The item's menu at the screen point (what a right click shows).
    void ShowItemMenu(QTreeWidgetItem* item, const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The edition opens the item; true when it ran a template (the item then does not toggle).
    bool OpenItem(QTreeWidgetItem* item);
    CMainFrame* GetMainFrame() const;

    std::unique_ptr<CQelMainTreeContent> m_pContent;
    QTreeWidgetItem* m_itemRoot = nullptr;
    QTreeWidgetItem* m_itemHit = nullptr;
};
