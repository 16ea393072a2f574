#include "framework/ui/docview/ZyrFrameWnd.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/docview/ZyrAccelTable.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrView.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/richtext/ZyrFormatBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <algorithm>

namespace {

// The frames alive, which the idle pass brings up to date.
std::vector<CZyrFrameWnd*>& LiveFrames()
{
    static std::vector<CZyrFrameWnd*> frames;
    return frames;
}

// After a key, a click or a command has been handled, every frame's bars follow what the views
// then allow, as an idle pass would: nothing is polled.
class CIdlePass : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Shortcut:
            break;
        default:
            if (event->type() != CZyrCommandEvent::EventType())
                return false;
        }
        for (CZyrFrameWnd* frame : LiveFrames())
            frame->RequestCommandStateUpdate();
        return false;
    }
};

void InstallIdlePass()
{
    static QPointer<CIdlePass> pass;
    if (!pass) {
        pass = new CIdlePass(qApp);
        qApp->installEventFilter(pass);
    }
}

// The views of a shared frame, one above the other; its natural size counts the handles between
// them, so that a frame opened at it gives each view its own.
class CViewSplitter : public QSplitter
{
public:
    CViewSplitter() : QSplitter(Qt::Vertical) {}

    QSize sizeHint() const override
    {
        QSize hint;
        for (int i = 0; i < count(); ++i) {
            // The splitter gives no view less than its minimum, whatever its hint says.
            const QSize view = widget(i)->sizeHint().expandedTo(widget(i)->minimumSizeHint());
            hint = QSize(std::max(hint.width(), view.width()), hint.height() + view.height());
        }
        return hint + QSize(0, std::max(0, count() - 1) * handleWidth());
    }
};

} // namespace

CZyrFrameWnd::CZyrFrameWnd(EKind kind, QWidget* owner) : m_eKind(kind), m_pOwner(owner)
{
    // The view that holds the keyboard focus is the active one, the first to get commands.
    m_focusFollower = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (CZyrView* view : m_views) {
            if (now && (view->GetViewWidget() == now || view->GetViewWidget()->isAncestorOf(now)))
                m_pActiveView = view;
        }
        RequestCommandStateUpdate();
    });
    LiveFrames().push_back(this);
    InstallIdlePass();
}

void CZyrFrameWnd::RequestCommandStateUpdate()
{
    if (m_bUpdatePending)
        return;
    m_bUpdatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bUpdatePending = false;
            if (isVisible())
                UpdateCommandStates();
        },
        Qt::QueuedConnection);
}

QList<QAction*> CZyrFrameWnd::GetCommandActions() const
{
    QList<QAction*> actions;
    if (QWidget* bar = menuWidget())
        actions += bar->findChildren<QAction*>();
    // A bar that rules its own buttons (the format bar) is left to itself.
    for (QToolBar* toolBar : findChildren<QToolBar*>()) {
        if (!dynamic_cast<CZyrCommandTarget*>(toolBar))
            actions += toolBar->actions();
    }
    return actions;
}

void CZyrFrameWnd::UpdateCommandStates()
{
    // A command that no view rules keeps its state: the frame's own handlers take it.
    ZyrUpdateActions(GetCommandActions(), {this}, EZyrUnruled::Keep);
}

CZyrFrameWnd::~CZyrFrameWnd()
{
    // The widget's own destruction moves the focus, after this frame's views are gone.
    disconnect(m_focusFollower);
    std::erase(LiveFrames(), this);
    DestroyViews();
}

void CZyrFrameWnd::AddView(CZyrView* view)
{
    m_views.push_back(view);
    RequestCommandStateUpdate();
    QWidget* widget = view->GetViewWidget();
    if (m_views.size() == 1) {
        setCentralWidget(widget);
        m_pActiveView = view;
        return;
    }
    auto* splitter = dynamic_cast<QSplitter*>(centralWidget());
    if (!splitter) {
        QWidget* first = takeCentralWidget();
        splitter = new CViewSplitter;
        splitter->addWidget(first);
        setCentralWidget(splitter);
    }
    splitter->addWidget(widget);
}

CZyrDocument* CZyrFrameWnd::AdoptDocument(std::unique_ptr<CZyrDocument> document)
{
    m_documents.push_back(std::move(document));
    return m_documents.back().get();
}

void CZyrFrameWnd::SetActiveView(CZyrView* view)
{
    m_pActiveView = view;
}

void CZyrFrameWnd::ActivateView(CZyrView* view)
{
    SetActiveView(view);
    if (view && view->GetViewWidget())
        view->GetViewWidget()->setFocus(Qt::OtherFocusReason);
}

void CZyrFrameWnd::SetPositionKey(const QString& key, int nNumber)
{
    m_strFrameKey = key;
    m_nFrameNumber = nNumber;
}

QString CZyrFrameWnd::GetPositionSection() const
{
    return m_strFrameKey + u'\\' + QString::number(m_nFrameNumber);
}

void CZyrFrameWnd::SetAccelTable(int nTableId)
{
    for (QShortcut* shortcut : m_accelerators)
        delete shortcut;
    m_accelerators.clear();
    for (const CZyrAccel& accel : ZyrFindAccelTable(nTableId))
        AddAccelerator(QKeySequence(accel.keys), accel.command);
}

void CZyrFrameWnd::AddAccelerator(const QKeySequence& keys, int nId)
{
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, nId, keys] { RunAccelCommand(nId, keys); });
    m_accelerators.push_back(shortcut);
}

void CZyrFrameWnd::BindMenuKeys(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (action->menu()) {
            BindMenuKeys(action->menu()->actions());
            continue;
        }
        const int nId = ZyrActionCommandId(action);
        const QKeySequence keys = ZyrActionFrameKey(action);
        if (nId == 0 || keys.isEmpty())
            continue;
        const bool bound = std::any_of(m_accelerators.begin(), m_accelerators.end(),
                                       [&keys](const QShortcut* shortcut) { return shortcut->key() == keys; });
        if (!bound)
            AddAccelerator(keys, nId);
    }
}

void CZyrFrameWnd::RunAccelCommand(int nId, const QKeySequence& keys)
{
    // Enter in a text of several lines breaks the line there: the command the frame gives the key is not meant, and
    // another key of the same command (Ctrl+S of a form saved on its own) still runs it.
    if (keys == QKeySequence(Qt::Key_Return) || keys == QKeySequence(Qt::Key_Enter)) {
        QWidget* focus = QApplication::focusWidget();
        if (auto* plain = dynamic_cast<QPlainTextEdit*>(focus); plain && !plain->isReadOnly()) {
            plain->insertPlainText(QStringLiteral("\n"));
            return;
        }
        if (auto* rich = dynamic_cast<QTextEdit*>(focus); rich && !rich->isReadOnly()) {
            rich->insertPlainText(QStringLiteral("\n"));
            return;
        }
    }
    // A key and the menu item or button of its command are one state: the update pass sets it for both, and the key
    // goes out only when its item would.
    UpdateCommandStates();
    const QList<QAction*> actions = GetCommandActions();
    const auto item = std::find_if(actions.begin(), actions.end(),
                                   [nId](const QAction* action) { return ZyrActionCommandId(action) == nId; });
    if (item != actions.end()) {
        if ((*item)->isEnabled())
            ZyrSendCommand(this, nId);
        return;
    }
    // As with a menu item, a command that no rule speaks of goes out; a disabled one does not.
    CZyrCmdUI cmdUI(nId);
    if (OnUpdateCommand(cmdUI) && !cmdUI.IsEnabled())
        return;
    ZyrSendCommand(this, nId);
}

void CZyrFrameWnd::ShowFormatBar()
{
    if (m_pFormatBar)
        return;
    m_pFormatBar = new CZyrFormatBar(this);
    addToolBar(Qt::TopToolBarArea, m_pFormatBar);
    m_pFormatMenu = menuBar()->addMenu(ZyrUiString(kStrFormatting));
    m_pFormatMenu->addAction(m_pFormatBar->GetCommandAction(kCmdFormatParagraph));
}

void CZyrFrameWnd::HideFormatBar()
{
    delete m_pFormatMenu;
    m_pFormatMenu = nullptr;
    delete m_pFormatBar;
    m_pFormatBar = nullptr;
}

void CZyrFrameWnd::ShowSelectionBar(const QString& text)
{
    if (!m_pSelectionBar) {
        m_pSelectionBar = new QLabel(this);
        statusBar()->addWidget(m_pSelectionBar);
    }
    m_pSelectionBar->setText(text);
    m_pSelectionBar->show();
    statusBar()->show();
}

void CZyrFrameWnd::HideSelectionBar()
{
    if (m_pSelectionBar) {
        m_pSelectionBar->hide();
        statusBar()->hide();
    }
}

bool CZyrFrameWnd::IsSelectionBarShown() const
{
    return m_pSelectionBar && !m_pSelectionBar->isHidden();
}

QString CZyrFrameWnd::GetSelectionBarText() const
{
    return m_pSelectionBar ? m_pSelectionBar->text() : QString();
}

void CZyrFrameWnd::ReturnPick(CZyrRecordset* pSet, long key, CZyrRecordset* pMaster, QWidget* pCaller)
{
    auto* page = dynamic_cast<CZyrPropertyPageEx*>(m_pCallerPage.data());
    if (pSet && (m_pCallerForm || page)) {
        std::unique_ptr<CZyrRecordset> picked = pSet->Clone();
        picked->SetKeyFilter(key);
        if (picked->Open() && !picked->IsEOF()) {
            if (auto* view = dynamic_cast<CZyrView*>(pCaller))
                view->PreparePick(picked.get());
            if (m_pCallerForm) {
                m_pCallerForm->ExchangeSingleControl(m_nCallerControlId, picked.get(), false, pMaster);
                m_pCallerForm->OnRecordPicked(0, picked.get());
            } else {
                page->ExchangeSingleControl(m_nCallerControlId, picked.get(), false, pMaster);
            }
        }
    }
    close();
}

void CZyrFrameWnd::RedrawAfterZoom()
{
    update();
    for (QWidget* child : findChildren<QWidget*>())
        child->update();
}

bool CZyrFrameWnd::OnCommand(int nId, qintptr argument)
{
    if (m_pActiveView && m_pActiveView->OnCommand(nId, argument))
        return true;
    for (CZyrView* view : m_views) {
        if (view != m_pActiveView && view->OnCommand(nId, argument))
            return true;
    }
    if (nId == kCmdStatusBar) {
        statusBar()->setVisible(statusBar()->isHidden());
        return true;
    }
    return false;
}

bool CZyrFrameWnd::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (m_pActiveView && m_pActiveView->OnUpdateCommand(cmdUI))
        return true;
    for (CZyrView* view : m_views) {
        if (view != m_pActiveView && view->OnUpdateCommand(cmdUI))
            return true;
    }
    if (cmdUI.m_nID == kCmdStatusBar) {
        cmdUI.Enable();
        cmdUI.SetCheck(statusBar()->isHidden() ? 0 : 1);
        return true;
    }
    // Every frame's menu offers "Tisk..."; where none of its views prints (a tree), the item stays there disabled.
    if (cmdUI.m_nID == kCmdReport) {
        cmdUI.Enable(false);
        return true;
    }
    return false;
}

bool CZyrFrameWnd::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    if (event->type() == QEvent::Show)
        RequestCommandStateUpdate();
    return QMainWindow::event(event);
}

void CZyrFrameWnd::closeEvent(QCloseEvent* event)
{
    DestroyViews();
    QMainWindow::closeEvent(event);
}

void CZyrFrameWnd::DestroyViews()
{
    for (CZyrView* view : m_views)
        view->DestroyView();
}
