#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <memory>

class CZyrFrameWnd;
class CZyrRecordView;
class CZyrRecordset;

// One request to open a view: who asks, what for (pick, detail), on which record, with which
// filter and sort. Built by the caller for one call; product layers add their own members.
struct CZyrParamCreate
{
    virtual ~CZyrParamCreate() = default;
    // A copy of the whole request in its own class: what the document of the opened view keeps.
    virtual std::unique_ptr<CZyrParamCreate> Clone() const { return std::make_unique<CZyrParamCreate>(*this); }

    bool m_bPick = false;
    bool m_bDetail = false;
    bool m_bCloseAfterDelete = false;
    // The form opened starts a new record, as a list's New asks of a window that shows records too.
    bool m_bStartNew = false;
    int m_nExtra = 0;
    QWidget* m_pPickerCaller = nullptr;
    CZyrFrameWnd* m_pCallerFrame = nullptr;
    QPointer<QWidget> m_pCallerView;
    QWidget* m_pCallerWindow = nullptr;
    qintptr m_masterObject = 0;
    CZyrRecordset* m_pMasterRecordset = nullptr;
    CZyrRecordset* m_pRecordset = nullptr;
    int m_nCallerControlId = 0;
    int m_nCallerSideValue = 0;
    int m_nFormTemplateId = 0;
    QString m_strFilter;
    QString m_strSort;
    // A detail that only shows its record; a form frame without record navigation.
    bool m_bViewOnly = false;
    bool m_bNoNavigation = false;
    // The tree that opened the window (its form frame has no new-record button).
    QWidget* m_pCallerTree = nullptr;
    // Set by the document manager: the template being opened.
    int m_nTemplateId = 0;
    // Replaces the template's view class for this one window.
    QString m_strViewClass;
    // The window that the opened one takes the place of: the list a search was started from, which the search's
    // result replaces where it stood.
    QPointer<CZyrFrameWnd> m_pReplacedFrame;
};

// The application's opener of views by template id; the shell installs it.
class CZyrDocManager
{
public:
    virtual ~CZyrDocManager() = default;
    virtual bool OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest) = 0;
    virtual int CountOpenDocuments(int nTemplateId) const = 0;
};

// The installed document manager (not owned); null when there is none.
void ZyrSetDocManager(CZyrDocManager* manager);
CZyrDocManager* ZyrGetDocManager();
