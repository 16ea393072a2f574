#include "app/ZyrMultiDocTemplate.h"

#include "app/QelShellStrings.h"
#include "app/ZyrMenuTables.h"
#include "app/ZyrTemplateFrame.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/report/ZyrReportDocument.h"
#include "framework/report/ZyrReportFrame.h"
#include "framework/report/ZyrReportset.h"
#include "framework/report/ZyrReportsetRegistry.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/docview/ZyrParamCreateReport.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/trees/ZyrTreeView.h"
#include "product/core/QelShellApp.h"
#include "product/core/ZyrClassRegistry.h"

#include <QMenuBar>
#include <QSplitter>

namespace {

std::unique_ptr<CZyrRecordset> CreateRecordset(const QString& className)
{
    const CZyrRecordsetClass* runtimeClass = ZyrFindRecordsetClass(className);
    CQelShellApp* app = QelGetShellApp();
    return runtimeClass->CreateObject(app ? app->GetDatabase() : nullptr);
}

// The read-only or editable form goes above the list in a split frame.
void PutAbove(CZyrTemplateFrame* frame, CZyrView* upper)
{
    auto* splitter = dynamic_cast<QSplitter*>(frame->centralWidget());
    if (!splitter)
        return;
    splitter->insertWidget(0, upper->GetViewWidget());
    // A taller frame shows more rows of the list; the form keeps its design height.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
}

} // namespace

CZyrMultiDocTemplate::CZyrMultiDocTemplate(int nTemplateId, int nMenuId, EZyrTemplateKind kind,
                                           const QString& recordsetClass, const QString& frameClass,
                                           const QString& viewClass, int nFlag)
    : m_nTemplateId(nTemplateId), m_nMenuId(nMenuId), m_eKind(kind), m_strRecordsetClass(recordsetClass),
      m_strFrameClass(frameClass), m_strViewClass(viewClass), m_nFlag(nFlag)
{
}

CZyrMultiDocTemplate::~CZyrMultiDocTemplate() = default;

QString CZyrMultiDocTemplate::GetFrameClassFor(const CZyrParamCreate& request) const
{
    const CZyrFrameClass* frameClass = ZyrFindFrameClass(m_strFrameClass);
    // A detail of a field gets a detail frame, unless the view edits rich text in its own frame.
    if (request.m_bDetail && frameClass && frameClass->layout != EZyrFrameLayout::RichEdit)
        return request.m_pMasterRecordset ? QStringLiteral("CZyrDetailIndepFrame") : QStringLiteral("CZyrDetailFrame");
    return m_strFrameClass;
}

QString CZyrMultiDocTemplate::GetMissingClass(const CZyrParamCreate* request) const
{
    const QString viewClass = request && !request->m_strViewClass.isEmpty() ? request->m_strViewClass : m_strViewClass;
    for (const QString& name : {viewClass, m_strSecondViewClass}) {
        if (!name.isEmpty() && !ZyrFindViewClass(name))
            return name;
    }
    if (!ZyrFindFrameClass(m_strFrameClass))
        return m_strFrameClass;
    for (const QString& name : {m_strRecordsetClass, m_strFormRecordsetClass}) {
        if (!name.isEmpty() && !ZyrFindRecordsetClass(name))
            return name;
    }
    if (IsReportTemplate() && !ZyrHasReportset(m_strReportClass))
        return m_strReportClass;
    return QString();
}

CZyrDocument* CZyrMultiDocTemplate::OpenWithParam(CZyrParamCreate& request)
{
    // A template whose classes are not in the program yet says so instead of showing a stand-in.
    // The missing class is the developer's business; the user learns only that the choice is not there yet.
    if (!GetMissingClass(&request).isEmpty()) {
        // The user knows the choice by its caption, never by its number.
        const QString name = QelTemplateString(m_nTemplateId, kTemplateTitleLine);
        ZyrShowMessage(EZyrMessage::Information, name.isEmpty() ? QelShellString(kStrUnnamedViewNotBuilt)
                                                                : QelShellFormat(kStrViewNotBuilt, name));
        return nullptr;
    }
    if (IsReportTemplate())
        return OpenReport(request);
    const CZyrFrameClass* frameClass = ZyrFindFrameClass(GetFrameClassFor(request));
    auto* frame = new CZyrTemplateFrame(*frameClass, request.m_pCallerFrame);
    frame->ApplyFrameParams(request);
    if (!frame->LoadFrame(m_nMenuId, m_nTemplateId)) {
        delete frame;
        ZyrWarn(QelShellString(kStrNoFrameResources));
        return nullptr;
    }
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, m_nTemplateId));
    frame->TitleAsTemplate(m_nTemplateId);

    // The frame shows once its views are in it, so that it opens at their natural size.
    if (!OpenViews(frame, document, request)) {
        frame->close();
        return nullptr;
    }
    frame->ApplyMenuExtras();
    m_windows.push_back({frame, document});
    frame->FitToViews();
    if (CZyrFrameWnd* replaced = request.m_pReplacedFrame) {
        frame->setGeometry(replaced->geometry());
        replaced->close();
    }
    frame->show();
    frame->activateWindow();
    return document;
}

CZyrDocument* CZyrMultiDocTemplate::OpenReport(CZyrParamCreate& request)
{
    // A plain request (the doc manager's own) asks for nothing in particular: all report fields zero.
    auto* report = dynamic_cast<CZyrParamCreateReport*>(&request);
    CZyrParamCreateReport plain;
    if (!report) {
        static_cast<CZyrParamCreate&>(plain) = request;
        report = &plain;
    }
    const auto prepare = [this](CZyrReportFrame& frame) {
        ZyrFillMenuBar(frame.menuBar(), ZyrLoadMenu(m_nMenuId), &frame);
        frame.SetAccelTable(m_nMenuId);
        frame.BindMenuKeys(frame.menuBar()->actions());
        frame.SetCaption(CZyrTemplateFrame::GetFrameworkCaption());
    };
    return CZyrReportFrame::OpenReport(ZyrCreateReportset(m_strReportClass), ZyrFindViewClass(m_strViewClass)(),
                                       *report, QelTemplateString(m_nTemplateId, kTemplateNameLine), prepare);
}

bool CZyrMultiDocTemplate::OpenViews(CZyrTemplateFrame* frame, CZyrDocument* document, const CZyrParamCreate& request)
{
    const QString viewClass = request.m_strViewClass.isEmpty() ? m_strViewClass : request.m_strViewClass;
    CZyrView* main = ZyrFindViewClass(viewClass)();
    CZyrView* second = m_strSecondViewClass.isEmpty() ? nullptr : ZyrFindViewClass(m_strSecondViewClass)();
    auto open = [&](CZyrView* view, const QString& recordsetClass, bool formInFrame) {
        if (auto* list = dynamic_cast<CZyrListView*>(view))
            return document->OpenListView(list, frame, CreateRecordset(recordsetClass));
        if (auto* form = dynamic_cast<CZyrRecordView*>(view))
            return document->OpenFormView(form, frame, CreateRecordset(recordsetClass), formInFrame);
        if (auto* tree = dynamic_cast<CZyrTreeView*>(view))
            return document->OpenTreeView(tree, frame, CreateRecordset(recordsetClass));
        frame->AddView(view);
        view->SetDocument(document);
        view->OnInitialUpdate();
        return true;
    };
    switch (m_eKind) {
    case EZyrTemplateKind::FormList:
        // The list opens first: the form beside it shows the list's current row.
        if (!open(second, m_strRecordsetClass, false) || !open(main, m_strRecordsetClass, true))
            return false;
        // The form above its list edits the list's rows: only a form shown read-only beside its list or tree marks
        // the document read-only.
        document->SetReadOnlyTemplate(false);
        PutAbove(frame, main);
        // An empty list leaves the form on a new record, which is where the user types; the list
        // would only say that the record must be saved first.
        if (const auto* form = dynamic_cast<CZyrRecordView*>(main); form && form->GetState() != CZyrRecordView::kBrowse)
            frame->ActivateView(main);
        else
            frame->ActivateView(second);
        return true;
    case EZyrTemplateKind::FormReadList:
        document->SetHeaderForm(true);
        [[fallthrough]];
    case EZyrTemplateKind::FormReadTree:
        if (!open(main, m_strRecordsetClass, false) || !open(second, m_strFormRecordsetClass, true))
            return false;
        PutAbove(frame, second);
        frame->ActivateView(main);
        return true;
    default:
        return open(main, m_strRecordsetClass, false);
    }
}

std::vector<const CZyrMultiDocTemplate::OpenWindow*> CZyrMultiDocTemplate::GetOpenWindows() const
{
    // A closed frame is gone, or hidden until its deferred delete.
    std::vector<const OpenWindow*> open;
    for (const OpenWindow& window : m_windows) {
        if (window.frame && window.frame->isVisible())
            open.push_back(&window);
    }
    return open;
}

int CZyrMultiDocTemplate::CountOpenDocuments() const
{
    return int(GetOpenWindows().size());
}

CZyrDocument* CZyrMultiDocTemplate::FindOpenDocument() const
{
    const auto open = GetOpenWindows();
    return open.empty() ? nullptr : open.front()->document;
}

CZyrTemplateFrame* CZyrMultiDocTemplate::FindOpenFrame() const
{
    const auto open = GetOpenWindows();
    return open.empty() ? nullptr : open.front()->frame.data();
}
