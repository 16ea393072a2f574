#pragma once

#include "framework/ui/docview/ZyrCommandTarget.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

class CZyrDocument;
class CZyrFormatBar;
class CZyrRecordView;
class CZyrRecordset;
class CZyrView;
class QAction;
class QLabel;
class QMenu;
class QShortcut;
class QKeySequence;

// The top-level frame of a view: it shows one view, or a list with a form beside it, carries
// what the open request said (pick, detail, the caller), routes commands to its views, and
// keeps the section of the profile store under which its lists keep their layout.
class CZyrFrameWnd : public QMainWindow, public CZyrCommandTarget
{
public:
    // The kinds of frame that lists and forms tell apart.
    enum EKind
    {
        kFrame,
        kListFrame,
        kFormListFrame,
        kListOnlyDetailFrame,
        kFormFrame,
        kDetailSaveFrame,
    };

    explicit CZyrFrameWnd(EKind kind = kFrame, QWidget* owner = nullptr);
    ~CZyrFrameWnd() override;

    EKind GetKind() const { return m_eKind; }
    // Shows the title again after the record it is for moved to another owner; a frame whose
    // title tells nothing of its record keeps it.
    virtual void RefreshTitle() {}
    // Titles the frame as the template of the id titles its window: a new record's frame, once the record is saved,
    // as the one that opens the record again.
    virtual void TitleAsTemplate(int /*nTemplateId*/) {}
    bool IsListFrame() const { return m_eKind == kListFrame || m_eKind == kFormListFrame; }

    // The first view fills the frame; a second one shares it with the first (list above, form
    // below). The frame takes the widgets.
    void AddView(CZyrView* view);
    const std::vector<CZyrView*>& GetViews() const { return m_views; }
    // The frame keeps the documents of its views; they go after the views' windows are
    // destroyed.
    CZyrDocument* AdoptDocument(std::unique_ptr<CZyrDocument> document);
    CZyrView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CZyrView* view);
    // Activates the view and gives it the keyboard focus.
    void ActivateView(CZyrView* view);

    // The frame that opened this one; commands after changes go to it.
    QWidget* GetOwnerFrame() const { return m_pOwner; }

    // The profile section of the frame ("key\number"); lists keep their layout below it only when
    // a frame key is set.
    void SetPositionKey(const QString& key, int nNumber);
    QString GetPositionSection() const;
    bool IsPositionSaved() const { return !m_strFrameKey.isEmpty(); }
    bool HasRestoredPosition() const { return false; }

    // The open request's marks.
    bool m_bPick = false;
    bool m_bDetail = false;
    int m_nCallerControlId = 0;
    CZyrRecordView* m_pCallerForm = nullptr;
    // A wizard page that opened the frame as its picker: the pick returns into it.
    QPointer<QWidget> m_pCallerPage;
    bool m_bCloseAfterDelete = false;
    bool m_bStartNew = false;
    QWidget* m_pPickerCaller = nullptr;
    int m_nCallerSideValue = 0;
    int m_nSavedTabIndex = -1;

    // The options of the frame's list, and the memory bar of its tree, set once when the view is created.
    bool m_bMemoryBar = false;
    bool m_bSearchOption = false;
    bool m_bExcelExport = false;
    bool m_bWordExport = false;
    QString m_strWordText;

    // Installs the keys of the accelerator table in place of the frame's earlier ones. A key sends
    // its command to the frame as its menu would, unless the command's rule disables it.
    void SetAccelTable(int nTableId);
    // Adds the keys that the items name (ZyrActionFrameKey), in their popups too. A key that the
    // frame has already keeps its command.
    void BindMenuKeys(const QList<QAction*>& actions);

    // The rich-text format bar over the frame's views and its menu "Formátování" (with the
    // paragraph dialog), shown for a form that holds rich text and taken away for one that does
    // not.
    void ShowFormatBar();
    void HideFormatBar();
    CZyrFormatBar* GetFormatBar() const { return m_pFormatBar; }

    // The bar that shows how many rows are selected.
    void ShowSelectionBar(const QString& text);
    void HideSelectionBar();
    bool IsSelectionBarShown() const;
    QString GetSelectionBarText() const;

    // Hands the picked record (pSet re-read at the key, with its details, and prepared by the
    // picking view) to the caller and closes; without a recordset the pick is cancelled.
    virtual void ReturnPick(CZyrRecordset* pSet, long key, CZyrRecordset* pMaster, QWidget* pCaller);

    // After a scroll view of the frame changed its zoom: the whole frame is painted again.
    virtual void RedrawAfterZoom();

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
    // The menu items and toolbar buttons take the state that the views' rules give their commands; the keys of the
    // frame take it from them.
    void UpdateCommandStates();
    // The menu items and toolbar buttons that the update pass sets.
    QList<QAction*> GetCommandActions() const;
    // Runs UpdateCommandStates once the events waiting now are handled, while the frame is shown:
    // after input, a command, a change of focus or of a list's selection.
    void RequestCommandStateUpdate();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void DestroyViews();
    void RunAccelCommand(int nId, const QKeySequence& keys);
    void AddAccelerator(const QKeySequence& keys, int nId);

    EKind m_eKind;
    // The owner may close first: the frame then has none.
    QPointer<QWidget> m_pOwner;
    std::vector<CZyrView*> m_views;
    std::vector<std::unique_ptr<CZyrDocument>> m_documents;
    CZyrView* m_pActiveView = nullptr;
    QString m_strFrameKey;
    int m_nFrameNumber = 0;
    QLabel* m_pSelectionBar = nullptr;
    std::vector<QShortcut*> m_accelerators;
    CZyrFormatBar* m_pFormatBar = nullptr;
    QMenu* m_pFormatMenu = nullptr;
    bool m_bUpdatePending = false;
    QMetaObject::Connection m_focusFollower;
};
