#pragma once

#include "app/ZyrTemplateFrame.h"

class CMainDoc;
class CMainTreeView;
class QLabel;

// The main window: the edition's main menu adapted to the user's rights and the node, the main
// toolbar, the status bar, the navigation tree as its only view, the periodic refresh of every
// frame of the program and the reload of the tree.
class CMainFrame : public CZyrTemplateFrame
{
public:
    CMainFrame();
    ~CMainFrame() override;

    // Menu, bars, the tree with its document; false when a bar could not be built.
    bool Create();

    CMainDoc* GetMainDoc() const { return m_pDocument; }
    CMainTreeView* GetTreeView() const { return m_pTreeView; }
    QToolBar* GetMainToolBar() const { return m_pToolBar; }

    virtual void AfterMenuSetup() {}
    virtual void AddUserAdminMenu();
    virtual void RemoveEvidenceMenu();
    virtual void RemoveQmtEvidenceMenu();
    virtual void RemoveShortGuideHelp();
    virtual void RemoveQmtGuideHelp();
    virtual void RemoveZukaGuideHelp();
    virtual void RemoveZukaEvidenceMenu();
    virtual void RemoveToolsMenu();
    virtual void RemoveRailwayMenu();

    void StartRefreshTimer() override;
    // One pass of the periodic command over every frame of the program; nothing while a pass
    // still runs.
    void BroadcastRefresh();
    bool IsInRefreshBroadcast() const { return m_bInRefreshBroadcast; }

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    void OnRefreshTimer() override;
    // The end of the program: every window closes with the main one, each form with typing asked
    // once, and the process ends.
    void closeEvent(QCloseEvent* event) override;
    bool CreateBars() override;

private:
    void RemoveSubPopup(const QString& popup, const QString& entry);
    void RemoveEntry(const QString& popup, const QString& entry);

    CMainDoc* m_pDocument = nullptr;
    CMainTreeView* m_pTreeView = nullptr;
    QToolBar* m_pToolBar = nullptr;
    bool m_bInRefreshBroadcast = false;
};
