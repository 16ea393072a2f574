#pragma once

#include "framework/ui/docview/ZyrFrameWnd.h"
#include "product/entity/ZyrFrameClass.h"

#include <QString>
#include <utility>
#include <vector>

class QScreen;
class QToolBar;
struct CZyrParamCreate;

// A top-level frame of the family: it takes the open request's marks, builds its caption,
// menu and bars from the tables, keeps its window position in the profile section "Okna",
// opens its view's help page, runs the refresh timer and answers the frame commands.
class CZyrTemplateFrame : public CZyrFrameWnd
{
public:
    CZyrTemplateFrame(const CZyrFrameClass& frameClass, QWidget* owner);
    ~CZyrTemplateFrame() override;

    const CZyrFrameClass& GetFrameClass() const { return m_frameClass; }

    // Copies what the open request says into the frame.
    void ApplyFrameParams(const CZyrParamCreate& request);
    // Caption, menu with its keys, bars and the stored position; false when a bar could not be built.
    bool LoadFrame(int nMenuId, int nPositionKey);
    // What the frame's list or tree asked for once its views are in it: the memory bar with "Do paměti" and
    // "Z paměti", the search bar with "Vyhledat", both items at the end of "&Záznamy", and the Excel and Word export
    // items in "&Soubor".
    void ApplyMenuExtras();

    // The framework caption, then the frame class's node or list prefix.
    virtual QString GetCaption() const;
    // The window title: the caption, then " - " and the document's title (the view's name) when it has one.
    void SetDocumentTitle(const QString& title);
    void RefreshTitle() override;
    void TitleAsTemplate(int nTemplateId) override;
    // The caption of every frame: the application title with the edition and the user.
    static QString GetFrameworkCaption();

    int GetMenuId() const { return m_nMenuId; }
    int GetPositionKey() const { return m_nPositionKey; }
    bool IsFromTree() const { return m_bFromTree; }
    bool IsViewOnly() const { return m_bViewOnly; }
    bool IsNoNavigation() const { return m_bNoNavigation; }
    // The toolbars in docking order, by resource id.
    const std::vector<int>& GetToolBarIds() const { return m_toolBarIds; }
    QToolBar* GetToolBar(int nToolBarId) const;

    // ---- Window positions.
    bool IsPositionMemoryOn();
    void SetPositionMemory(bool on);
    QString GetWindowSection() const;
    bool HasNoStoredPosition();
    // The stored rectangle, or the given one when none (or a minimised one) is stored.
    QRect LoadStoredPosition(const QRect& current);
    // The rectangle made to fit the screen it lies on (or the main window's, when it lies on
    // none): no larger than the screen's available area and moved into it.
    QRect OntoScreen(const QRect& rect) const;
    // A frame that restored no stored position takes the natural size of its views (the whole
    // form without scroll bars, every list column, about ten rows) within the screen, and the
    // first free step of the cascade from the main window's top left. Its forms are designed at
    // that width either way.
    void FitToViews();
    void SavePosition();
    void SetTabFocus(int n) { m_nTabFocus = n; }
    int GetTabFocus() const { return m_nTabFocus; }

    // The help page of the active view's template (the string's fourth line).
    QString GetHelpTopic() const;

    // ---- Periodic refresh.
    virtual void StartRefreshTimer() {}
    void SetRefreshTimer(int nMilliseconds);
    void StopRefreshTimer();
    bool IsRefreshTimerRunning() const;

    // Asks the frames this one owns first, then every form of the frame that is being edited
    // whether to save it; false when the close is cancelled.
    bool SaveModified();
    // Closes the frame once SaveModified has asked its question: the close asks no more.
    void CloseAsked();
    // The next close asks no more (a close already under way).
    void MarkSaveAsked() { m_bSaveAsked = true; }

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    // A tick of the refresh timer: the frame refreshes itself with the periodic command.
    virtual void OnRefreshTimer();
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // Bars of the layout; false when one could not be created.
    virtual bool CreateBars();
    QToolBar* AddToolBar(int nToolBarId, bool visible = true);
    // A bar of the menu extras, once, and its commands after a separator at the end of "&Záznamy" with their keys.
    void AddExtraBar(int nToolBarId, const std::vector<std::pair<int, QString>>& items);
    void AppendToolsMenu(int nMenuId, const QString& title);
    // Asks before emptying the whole database and reloads everything after it.
    void EmptyDatabase();
    void ShowHelp();
    // The shown main window of the program, when this frame is not it.
    QWidget* MainWindow() const;
    QScreen* ScreenOf(const QRect& rect) const;
    // The window manager's border and title around a frame, as the main window has them (none
    // offscreen, or before the main window shows).
    QMargins WindowBorder() const;
    bool IsCascadeStepTaken(const QPoint& place) const;

    CZyrFrameClass m_frameClass;
    int m_nMenuId = 0;
    int m_nPositionKey = -1;
    int m_nRememberPositions = -1;
    int m_nTabFocus = -1;
    int m_nRefreshTimer = 0;
    bool m_bFromTree = false;
    bool m_bViewOnly = false;
    bool m_bNoNavigation = false;
    bool m_bRestoredPosition = false;
    bool m_bSaveAsked = false;
    QString m_strCaption;
    QString m_strDocumentTitle;
    std::vector<int> m_toolBarIds;
    std::vector<QToolBar*> m_toolBars;
};
