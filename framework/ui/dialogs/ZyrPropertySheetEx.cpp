/*
 * Lays out a wizard dialog and runs it page by page. Start builds the buttons once, activates the
 * first page if none is active and shows the window; DoModal does the same and then blocks until
 * the sheet ends. A button click becomes a command event that returns through event() to
 * OnCommand, which moves, finishes, cancels or passes the command to the active page. Move and
 * ActivatePage let the active page refuse through OnKillActive before SetActivePage swaps page,
 * header and buttons. m_nActive indexes m_pages and stays -1 until a page has been activated.
 */
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/ZyrWindowBorder.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The pages' place: as large as the page by nature, so that the sheet's own hint is its natural size, and as small as
// the screen needs, when the page scrolls.
class CPageArea : public QScrollArea
{
public:
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        if (!widget())
            return QScrollArea::sizeHint();
        return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(frame, frame);
    }
};

} // namespace

CZyrPropertySheetEx::CZyrPropertySheetEx(int nCaptionId, QWidget* parent)
    : QDialog(parent), m_nCaptionId(nCaptionId), m_pTitle(new QLabel), m_pSubtitle(new QLabel),
      m_pStack(new QStackedWidget), m_pScroll(new CPageArea)
{
    auto* layout = new QVBoxLayout(this);
    auto* header = new QFrame;
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Base);
    auto* headerLayout = new QVBoxLayout(header);
    QFont bold = m_pTitle->font();
    bold.setBold(true);
    m_pTitle->setFont(bold);
    m_pSubtitle->setIndent(16);
    m_pSubtitle->setWordWrap(true);
    headerLayout->addWidget(m_pTitle);
    headerLayout->addWidget(m_pSubtitle);
    layout->addWidget(header);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    // The stack follows the viewport's size; scroll bars appear only once the viewport is smaller
    // than the stack's minimum.
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setWidget(m_pStack);
    layout->addWidget(m_pScroll, 1);
    auto* bottom = new QFrame;
    bottom->setFrameShape(QFrame::HLine);
    layout->addWidget(bottom);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The button row must stay the last item of the sheet's layout, because AddButton finds it by
    // that position.
    layout->addLayout(buttons);
}

CZyrPropertySheetEx::~CZyrPropertySheetEx() = default;

QPushButton* CZyrPropertySheetEx::AddButton(int nId, const QString& text)
{
    auto* button = new QPushButton(text);
    // Push buttons in a QDialog are auto-default, so a focused one would take Enter away from the
    // default button that UpdateButtons chooses.
    button->setAutoDefault(false);
    ZyrSetControlId(button, nId);
    QObject::connect(button, &QPushButton::clicked, this, [this, nId] { ZyrSendCommand(this, nId); });
    static_cast<QBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout())->addWidget(button);
    return button;
}

void CZyrPropertySheetEx::OnInitDialog()
{
    // Start may run more than once; a second pass would add the buttons again.
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    if (m_nCaptionId)
        setWindowTitle(ZyrUiString(m_nCaptionId));
    m_pBack = AddButton(kCmdWizBack, QStringLiteral("< &Zpět"));
    m_pNext = AddButton(kCmdWizNext, QStringLiteral("&Další >"));
    m_pFinish = AddButton(kCmdWizFinish, QStringLiteral("Dokončit"));
    m_pCancel = AddButton(kCmdCancel, QStringLiteral("Storno"));
    // The clear button takes the place at the right where Cancel would be.
    if (m_bClearButton)
        m_pClearButton = AddButton(kCmdClearPage, QStringLiteral("Vyprázdnit"));
    m_pNext->setDefault(true);
}

void CZyrPropertySheetEx::AddPage(CZyrPropertyPageEx* page)
{
    // The order of the calls is the wizard's order. The stack becomes the page's Qt parent and
    // deletes it; m_pages only points to it.
    m_pages.push_back(page);
    m_pStack->addWidget(page);
}

CZyrPropertyPageEx* CZyrPropertySheetEx::GetActivePage() const
{
    return m_nActive >= 0 ? m_pages[size_t(m_nActive)] : nullptr;
}

bool CZyrPropertySheetEx::ActivatePage(CZyrPropertyPageEx* page)
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    if (found == m_pages.end())
        return false;
    // Activating the page that is already active skips OnKillActive but still runs OnSetActive
    // again.
    if (CZyrPropertyPageEx* active = GetActivePage(); active && active != page && !active->OnKillActive())
        return false;
    return SetActivePage(int(found - m_pages.begin()));
}

CZyrPropertyPageEx* CZyrPropertySheetEx::FindPage(int nTemplateId) const
{
    for (CZyrPropertyPageEx* page : m_pages) {
        if (page->GetTemplateId() == nTemplateId)
            return page;
    }
    return nullptr;
}

void CZyrPropertySheetEx::Start()
{
    OnInitDialog();
    m_nResult = 0;
    // A page activated before Start stays the active one; it only lacks its button states, since
    // the buttons did not exist then.
    if (m_nActive < 0 && !m_pages.empty())
        SetActivePage(0);
    else if (m_nActive >= 0)
        UpdateButtons();
    // Read before show(), which changes it; a sheet that is already visible keeps its place and
    // size.
    const bool first = !isVisible();
    show();
    if (first)
        FitToScreen(false);
}

int CZyrPropertySheetEx::DoModal()
{
    // Modality takes effect only when set before the sheet is first shown.
    setWindowModality(Qt::ApplicationModal);
    Start();
    // The answer is m_nResult, set by Finish or reject, and not the accepted or rejected code that
    // exec() returns.
    exec();
    return m_nResult;
}

void CZyrPropertySheetEx::FitToScreen(bool grow)
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : this->screen();
    if (!screen)
        return;
    // The page knows its size once it is laid out on the screen, with the controls its state shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The page area's hint is the page's, which its layout does not learn of by itself.
    m_pScroll->updateGeometry();
    layout()->activate();
    // The window manager's border and title stay on the screen too.
    const QRect available = screen->availableGeometry().marginsRemoved(ZyrWindowBorder(this, owner));
    QSize natural = sizeHint();
    // A page that scrolls down gives the bar's width to its controls.
    if (natural.height() > available.height())
        natural.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Without grow, a natural 700x900 on an available 1600x860 first gains the scroll bar's width,
    // say 16, and becomes 716x860. With grow, a sheet now 800x600 becomes 800x860: it never
    // shrinks below its present size unless the screen demands it.
    QRect placed(QPoint(), natural.expandedTo(grow ? size() : QSize()).boundedTo(available.size()));
    if (grow)
        placed.moveTopLeft(pos());
    else
        placed.moveCenter(owner ? owner->geometry().center() : available.center());
    // QRect::right() is left + width - 1, hence the + 1: with 0 to 1599 available and a width of
    // 700, left may reach 900. The size was bounded to the available area above, so the upper
    // limit is never below the lower one, as std::clamp requires.
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() + 1 - placed.height()));
    setGeometry(placed);
}

bool CZyrPropertySheetEx::SetActivePage(int nIndex)
{
    CZyrPropertyPageEx* page = m_pages[size_t(nIndex)];
    // Pages are initialised on their first activation. When that fails, m_nActive and the shown
    // page stay as they were.
    if (!page->IsInitialised() && !page->OnInitDialog())
        return false;
    m_nActive = nIndex;
    m_pStack->setCurrentWidget(page);
    m_pTitle->setText(page->GetHeaderTitleId() ? ZyrUiString(page->GetHeaderTitleId()) : QString());
    m_pSubtitle->setText(page->GetHeaderSubtitleId() ? ZyrUiString(page->GetHeaderSubtitleId()) : QString());
    // Must precede OnSetActive: it drops the previous page's button choice, while a
    // SetWizardButtons call made by the new page in OnSetActive survives.
    m_nWizardButtons = -1;
    page->OnSetActive();
    // A page chosen before the sheet first shows gets its buttons then.
    if (m_bInitialised)
        UpdateButtons();
    // A larger page than the first widens the sheet as far as the screen lets it.
    if (isVisible())
        FitToScreen(true);
    return true;
}

void CZyrPropertySheetEx::SetWizardButtons(int nButtons)
{
    m_nWizardButtons = nButtons;
    if (m_bInitialised)
        UpdateButtons();
}

void CZyrPropertySheetEx::UpdateButtons()
{
    // The position also picks the default button below, even when the page has set its own flags.
    const bool last = m_nActive + 1 >= GetPageCount();
    // With three pages and no choice by the page, the first gets Next (2), the second Back and
    // Next (3), the last Back and Finish (5).
    const int buttons = m_nWizardButtons >= 0
                            ? m_nWizardButtons
                            : (m_nActive > 0 ? kWizardBack : 0) | (last ? kWizardFinish : kWizardNext);
    m_pBack->setEnabled((buttons & kWizardBack) != 0);
    m_pNext->setEnabled((buttons & kWizardNext) != 0);
    m_pFinish->setEnabled((buttons & kWizardFinish) != 0);
    (last ? m_pFinish : m_pNext)->setDefault(true);
}

void CZyrPropertySheetEx::Move(bool bForward)
{
    CZyrPropertyPageEx* page = GetActivePage();
    if (!page)
        return;
    // The page answers kStay to refuse, kSheetOrder for the neighbouring page, or the template id
    // of a page to jump to.
    const int target = bForward ? page->OnWizardNext() : page->OnWizardBack();
    if (target == CZyrPropertyPageEx::kStay)
        return;
    int index = bForward ? m_nActive + 1 : m_nActive - 1;
    if (target != CZyrPropertyPageEx::kSheetOrder) {
        CZyrPropertyPageEx* jump = FindPage(target);
        // A template id that no page has leaves -1, and the move ends at the range check below.
        index = -1;
        for (int i = 0; jump && i < GetPageCount(); ++i) {
            if (m_pages[size_t(i)] == jump)
                index = i;
        }
    }
    // Checked before OnKillActive, so that a page is not told to leave when there is nowhere to
    // go, such as Back on the first page.
    if (index < 0 || index >= GetPageCount())
        return;
    if (!page->OnKillActive())
        return;
    SetActivePage(index);
}

void CZyrPropertySheetEx::Finish()
{
    CZyrPropertyPageEx* page = GetActivePage();
    // The page can refuse to finish, and the sheet then stays open with its result unchanged.
    if (!page || !page->OnWizardFinish())
        return;
    // The pages shown before the last one remember their values as well.
    for (CZyrPropertyPageEx* other : m_pages) {
        if (other != page && other->IsInitialised())
            other->SaveControlValues();
    }
    // Set before done(), which ends the exec() in DoModal that returns this value.
    m_nResult = kCmdWizFinish;
    done(QDialog::Accepted);
}

void CZyrPropertySheetEx::reject()
{
    // Esc and closing the window reach reject() through QDialog, so they give the same result as
    // the Cancel button.
    m_nResult = kCmdCancel;
    QDialog::reject();
}

void CZyrPropertySheetEx::ClearActivePage()
{
    if (CZyrPropertyPageEx* page = GetActivePage())
        page->ClearPage();
}

bool CZyrPropertySheetEx::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    // A button the active page disabled does nothing, also when its command comes otherwise.
    case kCmdWizBack:
        // The buttons are null until OnInitDialog has run. The command counts as handled even when
        // nothing moves, so it does not go on to the page.
        if (m_pBack && m_pBack->isEnabled())
            Move(false);
        return true;
    case kCmdWizNext:
        if (m_pNext && m_pNext->isEnabled())
            Move(true);
        return true;
    case kCmdWizFinish:
        if (m_pFinish && m_pFinish->isEnabled())
            Finish();
        return true;
    case kCmdCancel:
        reject();
        return true;
    case kCmdClearPage:
        ClearActivePage();
        return true;
    default: {
        // The framework's record commands belong to the active page.
        CZyrPropertyPageEx* page = GetActivePage();
        return page && page->OnCommand(nId, argument);
    }
    }
}

bool CZyrPropertySheetEx::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdWizBack:
        // The button's own state is the rule, so menu actions and OnCommand agree with what
        // UpdateButtons last set.
        cmdUI.Enable(m_pBack && m_pBack->isEnabled());
        return true;
    case kCmdWizNext:
        cmdUI.Enable(m_pNext && m_pNext->isEnabled());
        return true;
    case kCmdWizFinish:
        cmdUI.Enable(m_pFinish && m_pFinish->isEnabled());
        return true;
    case kCmdCancel:
        cmdUI.Enable(true);
        return true;
    case kCmdClearPage:
        cmdUI.Enable(m_bClearButton);
        return true;
    default: {
        CZyrPropertyPageEx* page = GetActivePage();
        return page && page->OnUpdateCommand(cmdUI);
    }
    }
}

bool CZyrPropertySheetEx::event(QEvent* event)
{
    bool handled = false;
    // A command event ends here even if nobody handled it; only other events go on to QDialog.
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QDialog::event(event);
}
