#include "app/ShellTemplateIds.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "app/tests/walks/PrintedTexts.h"
#include "app/tests/walks/ShownNumbers.h"
#include "app/tests/walks/TableRows.h"
#include "app/tests/walks/TitleBar.h"
#include "app/tests/walks/ViewWalk.h"
#include "app/tests/walks/WalkModules.h"
#include "app/tests/walks/WholeControls.h"
#include "codelists/view/CodeListsControlIds.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "exchange/view/ExchangeControlIds.h"
#include "exchange/view/ExchangeTemplateIds.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/report/ZyrPreviewView.h"
#include "framework/report/ZyrPrintInfo.h"
#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportDocument.h"
#include "framework/report/ZyrReportFrame.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrReportPrinter.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportView.h"
#include "framework/report/ZyrReportset.h"
#include "framework/report/ZyrSelectReportDialog.h"
#include "framework/ui/ZyrWindowBorder.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/forms/ZyrEnlargeControl.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "maps/view/drawings/MapZakrObjForm.h"
#include "measures/view/AnPrjEd.h"
#include "product/core/QelParam.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/ZyrIcons.h"
#include "product/entity/fields/QelEdit.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A look at the frame, when a folder for the grabs is given.
void Grab(QWidget* frame, const QString& name)
{
    const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
    if (!folder.isEmpty())
        frame->grab().save(folder + u'/' + name + u".png"_s);
}

// Every view of the program as a user opens it from the main tree, at the size it first opens with.
class ViewFramesTest : public AppDatabaseTest
{
protected:
    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(Start(), nullptr);
        m_nOwnNode = QelGetParam()->GetOwnNode();
    }
    void TearDown() override
    {
        for (const QPointer<CZyrTemplateFrame>& frame : m_frames)
            delete frame.data();
        AppDatabaseTest::TearDown();
    }
    CZyrTemplateFrame* Open(int id)
    {
        QelGetParam()->SetCurNode(m_nOwnNode);
        App().m_boxes.m_texts.clear();
        if (!Manager().OpenTemplate(id, nullptr))
            return nullptr;
        CZyrTemplateFrame* frame = Manager().FindTemplate(id)->FindOpenFrame();
        m_frames.emplace_back(frame);
        QApplication::processEvents();
        return frame;
    }
    long m_nOwnNode = 0;
    std::vector<QPointer<CZyrTemplateFrame>> m_frames;
};

QRect InForm(const CZyrRecordView* form, const QWidget* widget)
{
    return QRect(widget->mapTo(form->GetScrollArea()->viewport(), QPoint(0, 0)), widget->size());
}

// Every tab page of the form in turn, as the user opens them, without scrolling; the form is left on the pages it
// opened on.
void ExpectWholeForm(const CZyrRecordView* form)
{
    EXPECT_FALSE(form->GetScrollArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->GetScrollArea()->verticalScrollBar()->isVisible());
    ExpectWholeOnEveryTab(form->GetScrollArea()->viewport(), form->GetContent());
}

// Every column of the list, or, for a list wider than the screen that opens at the screen's width,
// its first columns from the left with the rest a sideways scroll away.
void ExpectColumns(const CZyrListView* list, bool widerThanScreen)
{
    const QHeaderView* header = list->horizontalHeader();
    EXPECT_GT(header->count() - header->hiddenSectionCount(), 0);
    const bool scrolls = widerThanScreen && header->length() > list->viewport()->width();
    EXPECT_EQ(list->horizontalScrollBar()->isVisible(), scrolls);
    if (scrolls) {
        EXPECT_EQ(list->horizontalScrollBar()->value(), list->horizontalScrollBar()->minimum());
        const int first = header->logicalIndexAt(0);
        ASSERT_GE(first, 0);
        EXPECT_EQ(header->sectionViewportPosition(first), 0);
        for (int visual = 0; visual < header->visualIndex(first); ++visual)
            EXPECT_TRUE(header->isSectionHidden(header->logicalIndex(visual))) << visual;
    } else {
        for (int section = 0; section < header->count(); ++section) {
            if (!header->isSectionHidden(section)) {
                EXPECT_LE(header->sectionViewportPosition(section) + header->sectionSize(section),
                          list->viewport()->width())
                    << section;
            }
        }
    }
    // No column's title is cut.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        const QString title = list->model()->headerData(section, Qt::Horizontal).toString();
        if (!header->isSectionHidden(section)) {
            EXPECT_LE(header->fontMetrics().horizontalAdvance(title) + margins, header->sectionSize(section))
                << title.toStdString();
        }
    }
    // About ten rows.
    const double rows = double(list->viewport()->height()) / list->verticalHeader()->defaultSectionSize();
    EXPECT_GE(std::lround(rows), 10) << rows;
}

// Every "O ... více" button of the form opens the form of its template over the table whose row its
// field looked up; the count of the buttons seen goes to checked.
void ExpectMoreButtonsOpenTheirRowsForms(const CZyrRecordView* form, const CZyrClientDocManager& manager, int& checked)
{
    for (const QWidget* control : form->GetContent()->findChildren<QWidget*>()) {
        const CZyrControlDecl* declaration = form->FindDeclaration(ZyrGetControlId(control));
        if (!declaration || !declaration->more.templateId || form->GetControl(declaration->id) != control)
            continue;
        SCOPED_TRACE(declaration->id);
        EXPECT_NE(qobject_cast<const QPushButton*>(control), nullptr);
        const auto* field = dynamic_cast<const CZyrBoundEdit*>(form->GetControl(declaration->more.field));
        ASSERT_NE(field, nullptr) << declaration->more.field;
        ASSERT_NE(field->GetRecordset(), nullptr) << "the field is bound to no row";
        const CZyrMultiDocTemplate* target = manager.FindTemplate(declaration->more.templateId);
        ASSERT_NE(target, nullptr) << declaration->more.templateId;
        const QString rowClass =
            target->GetFormRecordsetClass().isEmpty() ? target->GetRecordsetClass() : target->GetFormRecordsetClass();
        const std::unique_ptr<CZyrRecordset> rows =
            ZyrCreateRecordsetOfClass(rowClass, field->GetRecordset()->GetDatabase());
        ASSERT_NE(rows, nullptr) << rowClass.toStdString();
        EXPECT_EQ(rows->GetDefaultSQL(), field->GetRecordset()->GetDefaultSQL()) << declaration->more.templateId;
        ++checked;
    }
}

// Every "..." button of the form opens the lookup of its edit: a list template over the table the
// edit looks up (its row's, or the one it copies from); the count of the buttons seen goes to checked.
void ExpectPickersOpenTheirFieldsLookups(const CZyrRecordView* form, const CZyrClientDocManager& manager, int& checked)
{
    for (const QWidget* control : form->GetContent()->findChildren<QWidget*>()) {
        const CZyrControlDecl* declaration = form->FindDeclaration(ZyrGetControlId(control));
        if (!declaration || !declaration->picks || form->GetControl(declaration->id) != control)
            continue;
        SCOPED_TRACE(declaration->id);
        EXPECT_NE(qobject_cast<const QPushButton*>(control), nullptr);
        const auto* field = dynamic_cast<const CZyrBoundEdit*>(form->GetControl(declaration->picks));
        ASSERT_NE(field, nullptr) << declaration->picks;
        // The drawing object's map-object lookup follows its layer's data kind, which a form opened
        // without a drawing's context has not; the drawings' own test opens it for each kind.
        if (dynamic_cast<const CMapZakrObjForm*>(form) && !field->GetLookupTemplateId())
            continue;
        // An event's solution is listed by the kind chosen beside it, which a new record has not; the stock event
        // form's own test picks it for a kind.
        if (dynamic_cast<const CNazAnPrjResEd*>(field) && !field->GetLookupTemplateId())
            continue;
        const CZyrMultiDocTemplate* lookup = manager.FindTemplate(field->GetLookupTemplateId());
        ASSERT_NE(lookup, nullptr) << "no lookup template " << field->GetLookupTemplateId();
        if (CZyrRecordset* row = field->GetRecordset()) {
            const std::unique_ptr<CZyrRecordset> rows =
                ZyrCreateRecordsetOfClass(lookup->GetRecordsetClass(), row->GetDatabase());
            ASSERT_NE(rows, nullptr) << lookup->GetRecordsetClass().toStdString();
            const auto* edit = dynamic_cast<const CQelEdit*>(field);
            EXPECT_EQ(rows->GetTableName(), edit ? edit->GetLookupTable() : row->GetTableName())
                << field->GetLookupTemplateId();
        }
        ++checked;
    }
}

// A control that moves right stays at its design place while the form has its design width and
// moves by exactly the width the frame gains.
void ExpectMovesRightByTheGain(CZyrTemplateFrame* frame, CZyrRecordView* form)
{
    // It opens at its design width: nothing has moved yet.
    const int gained = form->GetScrollArea()->viewport()->width() - form->GetDesignSize().width();
    EXPECT_EQ(gained, 0);
    frame->resize(frame->width() - gained, frame->height());
    QApplication::processEvents();
    ASSERT_EQ(form->GetScrollArea()->viewport()->width(), form->GetDesignSize().width());
    std::vector<std::pair<const CZyrEnlargeControl*, QRect>> design;
    for (const auto& rule : form->GetEnlargeControls()) {
        if (dynamic_cast<const CZyrECRightMove*>(rule.get()) && rule->GetControl()->isVisible()) {
            design.emplace_back(rule.get(), InForm(form, rule->GetControl()));
            EXPECT_EQ(design.back().second, rule->GetDesignRect().translated(form->GetContent()->pos()));
        }
    }
    frame->resize(frame->width() + 200, frame->height());
    QApplication::processEvents();
    for (const auto& [rule, place] : design)
        EXPECT_EQ(InForm(form, rule->GetControl()), place.translated(200, 0)) << rule->GetCtrlId();
}

// Whether the button of the bar shows the badge of its command's number for an icon, the icon of a command that has
// none of its own: the same as a command without an icon whose number ends alike.
bool ShowsItsNumber(const QToolBar& bar, const QAction& action)
{
    constexpr int kNoSuchCommand = 100000;
    const auto* button = qobject_cast<const QToolButton*>(bar.widgetForAction(const_cast<QAction*>(&action)));
    const int command = ZyrActionCommandId(&action);
    if (!button || button->toolButtonStyle() == Qt::ToolButtonTextOnly || action.icon().isNull() || command <= 0)
        return false;
    return action.icon().pixmap(16).toImage() == ZyrCommandIcon(command % 100 + kNoSuchCommand).pixmap(16).toImage();
}

// The views of the case's module, a walk case of its own.
class ViewFramesWalkTest : public ViewFramesTest
{
};

// The modules whose windows show no list.
const QStringList kWithoutLists = {u"registers/processors"_s};
// The modules whose forms have no "O ... více" button.
const QStringList kWithoutMoreButtons = {u"app"_s, u"registers/services"_s, u"codelists"_s, u"plan"_s, u"exchange"_s};
// The modules whose forms have no "..." button.
const QStringList kWithoutPickers = {u"app"_s, u"codelists"_s, u"plan"_s, u"exchange"_s};

TEST_P(ViewFramesWalkTest, EveryFormAndListOpensWholeAtItsFirstSize)
{
    const SWalkModule module = WalkCaseModule();
    ASSERT_FALSE(module.name.isEmpty());
    // A few rows, so that the catalogue tree opens and the looks show data.
    auto* database = App().GetDatabase();
    for (const char* row : {"1, NULL, 'KTO', 'Katalog typových opatření'", "2, 1, '1.', 'Ochrana obyvatelstva'",
                            "3, 2, '1.2.3.4.05', 'Evakuace'"})
        database->ExecuteSQL(u"INSERT INTO TpOpa (nTpOpa, nTpOpaVys, IdeTpOpa, NazTpOpa, nUzlu) VALUES (%1, %2)"_s.arg(
            QString::fromUtf8(row), QString::number(m_nOwnNode)));
    database->ExecuteSQL(u"INSERT INTO MJ (nMJ, nUzlu, IdeMJ, NazMJ, KodMJ, JeTpkv, JeZruseno) "
                         "VALUES (1, %1, 'kg', 'kilogram', '166', 'N', 'N')"_s.arg(m_nOwnNode));
    // The organisation that the views of one organisation (its structure tree) open for.
    database->ExecuteSQL(
        u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-ORG-1', %1, 'Krajský úřad')"_s.arg(m_nOwnNode));
    std::set<int> seen;
    int checkedForms = 0;
    int checkedLists = 0;
    int checkedMoreButtons = 0;
    int checkedPickers = 0;
    QStringList numbered;
    for (const auto& docTemplate : Manager().GetTemplates()) {
        const int id = docTemplate->GetTemplateId();
        if (!seen.insert(id).second || !module.templates.contains(id) || !WalkOpensTemplate(*docTemplate))
            continue;
        CZyrTemplateFrame* frame = Open(id);
        // A view of one organisation opens for a context organisation.
        if (!frame) {
            QelGetParam()->SetCurOrg(1);
            frame = Open(id);
        }
        // A view that does not open (a tree with nothing to show) has no size to look at.
        if (!frame)
            continue;
        SCOPED_TRACE(id);
        Grab(frame, QString::number(id));
        // Every button of the frame's tool bars says what it does when the mouse rests on it.
        for (const QToolBar* bar : frame->findChildren<QToolBar*>()) {
            for (const QAction* action : bar->actions()) {
                if (!action->isSeparator() && !qobject_cast<const QWidgetAction*>(action)) {
                    EXPECT_FALSE(action->toolTip().trimmed().isEmpty()) << ZyrActionCommandId(action);
                    if (ShowsItsNumber(*bar, *action))
                        numbered << u"%1 button %2 shows its number for an icon"_s.arg(id).arg(
                            ZyrActionCommandId(action));
                }
            }
        }
        std::vector<CZyrRecordView*> forms;
        std::vector<CZyrListView*> lists;
        for (CZyrView* view : frame->GetViews()) {
            if (auto* form = dynamic_cast<CZyrRecordView*>(view))
                forms.push_back(form);
            if (auto* list = dynamic_cast<CZyrListView*>(view))
                lists.push_back(list);
        }
        if (forms.empty() && lists.empty()) {
            frame->close();
            continue;
        }
        // The screen holds every form whole and every list's height, so nothing else may fall back
        // on scrolling; only lists of more columns than the screen is wide open at its width.
        const QMargins border = ZyrWindowBorder(frame);
        const QSize available = frame->screen()->availableGeometry().marginsRemoved(border).size();
        const QSize natural = frame->sizeHint().expandedTo(QSize(ZyrTitleBarWidth(frame), 0));
        const bool formsFit = std::ranges::all_of(forms, [&](const CZyrRecordView* form) {
            return form->GetContent()->sizeHint().width() <= available.width();
        });
        const bool wider = formsFit && natural.width() > available.width();
        ASSERT_TRUE(available.expandedTo(wider ? QSize(0, natural.height()) : natural) == available)
            << natural.width() << "x" << natural.height();
        if (wider)
            EXPECT_EQ(frame->width(), available.width());
        else
            EXPECT_EQ(frame->size(), natural);
        ExpectOnScreen(frame);
        ExpectTitleWhole(frame);
        for (const CZyrRecordView* form : forms) {
            ExpectWholeForm(form);
            ExpectMoreButtonsOpenTheirRowsForms(form, Manager(), checkedMoreButtons);
            ExpectPickersOpenTheirFieldsLookups(form, Manager(), checkedPickers);
        }
        for (const CZyrListView* list : lists)
            ExpectColumns(list, wider);
        for (CZyrRecordView* form : forms) {
            WriteGeometry(QString::number(id), form->GetScrollArea()->viewport(), form->GetContent(), "first");
            ExpectMovesRightByTheGain(frame, form);
            WriteGeometry(QString::number(id), form->GetScrollArea()->viewport(), form->GetContent(), "wider");
        }
        checkedForms += int(forms.size());
        checkedLists += int(lists.size());
        frame->close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(numbered.isEmpty()) << numbered.join(u'\n').toStdString();
    WalkExpectCount(module, "form", checkedForms, WalkModulesWithoutForms());
    WalkExpectCount(module, "list", checkedLists, kWithoutLists);
    WalkExpectCount(module, "\"O ... více\" button", checkedMoreButtons, kWithoutMoreButtons);
    WalkExpectCount(module, "\"...\" button", checkedPickers, kWithoutPickers);
}

// The report windows open now that were not open before.
std::vector<QPointer<CZyrReportFrame>> NewReportFrames(const std::set<QWidget*>& before)
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QPointer<CZyrReportFrame>> frames;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = dynamic_cast<CZyrReportFrame*>(window); frame && !before.contains(window))
            frames.emplace_back(frame);
    }
    return frames;
}

// The window lies whole on its screen, and every button of its tool bars shows in the bar, none in the overflow
// menu that its keys do not reach.
void ExpectOnScreenWithEveryButton(const QMainWindow* frame)
{
    ExpectOnScreen(frame);
    for (const QToolBar* bar : frame->findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            const QWidget* button = bar->widgetForAction(action);
            if (action->isVisible() && !action->isSeparator()) {
                EXPECT_TRUE(button && button->isVisible() && bar->rect().contains(button->geometry()))
                    << action->text().toStdString() << " is not in its bar";
            }
        }
    }
}

// The header pane shows the page heads whole where the screen holds the page's width: the report's title and every
// text of the heads end within the pane, none past its right edge.
void ExpectHeadsInHeaderPane(const CZyrReportFrame& frame)
{
    const CZyrReportView* header = frame.GetHeaderView();
    const CZyrReportset* reportset = header->GetReportset();
    ASSERT_NE(reportset, nullptr);
    const CZyrReportTemplate* report = reportset->GetTemplate();
    QStringList texts;
    for (const auto& section : report->GetSections()) {
        for (const auto& band : section->GetBands()) {
            if (!dynamic_cast<const CZyrRBPageHead*>(band.get()))
                continue;
            for (const auto& position : band->GetPositions()) {
                const auto* text = dynamic_cast<const CZyrRIText*>(position->GetItem());
                if (!text || text->GetText().trimmed().isEmpty())
                    continue;
                texts << text->GetText();
                const double right =
                    (header->GetMargins().left() + position->GetPoint().x() + text->GetSize().width()) *
                    header->PixelsPerUnit();
                EXPECT_LE(right, header->viewport()->width()) << text->GetText().toStdString() << " is cut";
            }
        }
    }
    EXPECT_TRUE(texts.contains(report->GetTitle()))
        << "the heads show no title: " << texts.join(u" | "_s).toStdString();
}

// The preview's first page shows the report's title whole in its head: drawn as the preview draws the page, the
// title stands inside the page's printable area and above the page's body.
void ExpectTitleInPreviewHead(const CZyrReportFrame& frame)
{
    CZyrReportView* view = frame.GetReportView();
    CZyrReportset* reportset = view->GetReportset();
    ASSERT_NE(reportset, nullptr);
    CZyrPrintInfo* info = reportset->GetPrintInfo();
    ASSERT_NE(info, nullptr);
    info->m_nCurPage = 1;
    view->OnPrepareDC(*info);
    const CZyrReportDrawInfo::SRect head = reportset->GetHeadRect(*info);
    const QSize paper = info->GetDeviceSize();
    CPrintedTexts page(paper);
    {
        QPainter painter(&page);
        view->OnPrint(painter, *info);
    }
    const QMargins margins = view->GetMargins();
    const QRectF area(margins.left(), margins.top(), paper.width() - margins.left() - margins.right(),
                      head.bottom - head.top + 1);
    const QString title = reportset->GetTemplate()->GetTitle();
    QStringList texts;
    for (const SPrintedText& text : page.GetTexts()) {
        texts << text.text;
        if (text.text == title) {
            EXPECT_TRUE(area.contains(text.box)) << title.toStdString() << " is cut: " << text.box.left() << "-"
                                                 << text.box.right() << " of " << area.left() << "-" << area.right();
        }
    }
    EXPECT_TRUE(texts.contains(title)) << "the first page's head shows no title: "
                                       << texts.join(u" | "_s).toStdString();
}

// The report window at its first size: on the screen, the page's width shown where the screen holds it, the page
// heads (the report's title, its column titles) in the header pane; the preview of its pages the same, with one page
// and with two.
void ExpectReportWhole(CZyrReportFrame* frame, const QString& name)
{
    Grab(frame, name);
    ExpectOnScreenWithEveryButton(frame);
    const CZyrReportView* report = frame->GetReportView();
    const int page = int(report->GetDocSize().width() * report->PixelsPerUnit());
    const int available = frame->screen()->availableGeometry().width();
    if (WalkOuterGeometry(frame).width() < available) {
        EXPECT_GE(report->viewport()->width(), page) << "the page is " << page << " px wide";
    }
    if (frame->IsHeadAvailable()) {
        EXPECT_TRUE(frame->IsHeaderShown());
        EXPECT_EQ(frame->GetHeaderView()->height(), frame->GetHeaderPaneHeight());
        if (WalkOuterGeometry(frame).width() < available)
            ExpectHeadsInHeaderPane(*frame);
    }
    ZyrSendCommand(frame, kCmdPrintPreview);
    QApplication::processEvents();
    auto* preview = dynamic_cast<CZyrPreviewView*>(frame->GetPreview());
    ASSERT_NE(preview, nullptr) << "no preview";
    Grab(frame, name + u"-preview"_s);
    ExpectOnScreenWithEveryButton(frame);
    // A report with nothing to print draws nothing, its heads neither.
    if (frame->IsHeadAvailable() && !frame->GetReportView()->GetReportset()->HasNothingToPrint())
        ExpectTitleInPreviewHead(*frame);
    ZyrSendCommand(preview, CZyrPreviewView::kCmdNumPages);
    QApplication::processEvents();
    Grab(frame, name + u"-preview2"_s);
    ExpectOnScreenWithEveryButton(frame);
    ZyrSendCommand(preview, CZyrPreviewView::kCmdClose);
    QApplication::processEvents();
}

// The report windows of the case's module's lists, over rows in every table, a walk case of its own.
class ReportFramesWalkTest : public ViewFramesTest
{
protected:
    ReportFramesWalkTest() { m_nReadyRows = 2; }
};

// Every list's report window, as "Na obrazovku" of its print opens it, and its preview; its print-out shows the
// list's numbers as the list shows them.
TEST_P(ReportFramesWalkTest, EveryListsReportWindowAndPreviewOpenWhole)
{
    const SWalkModule module = WalkCaseModule();
    ASSERT_FALSE(module.name.isEmpty());
    ZyrSetPrinterFactory([] { return ZyrCreatePdfPrinter(); });
    std::set<int> seen;
    int reports = 0;
    QStringList misprinted;
    for (const auto& docTemplate : Manager().GetTemplates()) {
        const int id = docTemplate->GetTemplateId();
        if (!seen.insert(id).second || !module.templates.contains(id) || !WalkOpensTemplate(*docTemplate))
            continue;
        CZyrTemplateFrame* frame = Open(id);
        if (!frame) {
            QelGetParam()->SetCurOrg(KeyOfARow(*App().GetDatabase(), u"Org"_s));
            frame = Open(id);
        }
        if (!frame)
            continue;
        SCOPED_TRACE(id);
        for (CZyrView* view : frame->GetViews()) {
            auto* list = dynamic_cast<CZyrListView*>(view);
            if (!list)
                continue;
            std::set<QWidget*> before;
            for (QWidget* window : QApplication::topLevelWidgets())
                before.insert(window);
            QTimer::singleShot(0, CaseObject(), [] {
                auto* dialog = dynamic_cast<CZyrSelectReportDialog*>(QApplication::activeModalWidget());
                if (dialog && dialog->GetButton(kCmdReport)->isVisible())
                    dialog->GetButton(kCmdReport)->click();
                else if (dialog)
                    dialog->reject();
            });
            if (!WalkRunCommand(list, kCmdReport))
                continue;
            QApplication::processEvents();
            App().m_boxes.m_texts.clear();
            for (const QPointer<CZyrReportFrame>& report : NewReportFrames(before)) {
                ++reports;
                ExpectReportWhole(report, u"%1-report"_s.arg(id));
                for (const QString& fault : WalkMisprintedNumbers(*list, *report->GetReportDocument()->GetReportset()))
                    misprinted << u"%1: %2"_s.arg(id).arg(fault);
                delete report.data();
            }
        }
        frame->close();
        QApplication::processEvents();
    }
    ZyrSetPrinterFactory(nullptr);
    std::cout << "[ walk     ] " << reports << " report windows\n";
    EXPECT_TRUE(misprinted.isEmpty()) << "numbers printed otherwise than their lists show them:\n"
                                      << misprinted.join(u'\n').toStdString();
}

// "Přehled uzlů" holds the node form above the node list; the designation combo and column are the TPKV edition's.
TEST_P(ViewFramesTest, TheNodeOverviewShowsTheFormAboveTheListAndTheDesignationInTpkv)
{
    for (const QString& edition : {QString(), u"TPKV"_s}) {
        SCOPED_TRACE(edition.toStdString());
        ASSERT_NE(Start({{u"[Program]"_s, QString()}, {u"Edition"_s, edition}}), nullptr);
        CZyrTemplateFrame* frame = Open(kTplUzleFormList);
        ASSERT_NE(frame, nullptr);
        Grab(frame, u"1473-"_s + (edition.isEmpty() ? u"plain"_s : edition));
        CZyrRecordView* form = nullptr;
        CZyrListView* list = nullptr;
        for (CZyrView* view : frame->GetViews()) {
            form = form ? form : dynamic_cast<CZyrRecordView*>(view);
            list = list ? list : dynamic_cast<CZyrListView*>(view);
        }
        ASSERT_NE(form, nullptr);
        ASSERT_NE(list, nullptr);
        EXPECT_LT(form->mapTo(frame, QPoint()).y(), list->GetViewWidget()->mapTo(frame, QPoint()).y());
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kGidUzluUzle)),
                  Rows(u"SELECT gUzlu FROM Uzle WHERE nUzlu = %1"_s.arg(m_nOwnNode)).value(0))
            << "the form shows the list's row";
        EXPECT_EQ(form->GetControl(kKodUrceniTpkv)->isVisible(), !edition.isEmpty());
        // The designation is the third column shown, right after "Je skryt?".
        EXPECT_EQ(list->FindColumn(u"varNazUrceniTpkv"_s), edition.isEmpty() ? -1 : list->FindColumn(u"JeSkryt"_s) + 1);
        ExpectWholeForm(form);
        frame->close();
        QApplication::processEvents();
    }
}

TEST_P(ViewFramesTest, FramesCascadeFromTheMainWindowAndReopenWhereTheyWereLeft)
{
    WriteProfileInt(u"Okna"_s, u"Zapnuto"_s, 1);
    const QWidget* main = App().GetMainWindow();
    ASSERT_NE(main, nullptr);
    const int ids[] = {kTplMjForm, kTplObrList, kTplUzivList};
    std::vector<QPoint> places;
    for (const int id : ids) {
        CZyrTemplateFrame* frame = Open(id);
        ASSERT_NE(frame, nullptr) << id;
        places.push_back(frame->pos());
    }
    const QPoint step = places[1] - places[0];
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_EQ(places[0], main->pos() + step);
    EXPECT_EQ(places[2] - places[1], step);

    // The middle one, moved and resized by the user, comes back there.
    CZyrTemplateFrame* images = Manager().FindTemplate(kTplObrList)->FindOpenFrame();
    const QRect left = images->geometry().adjusted(30, 10, -40, -20);
    images->setGeometry(left);
    images->close();
    QApplication::processEvents();
    CZyrTemplateFrame* again = Open(kTplObrList);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->geometry(), left);

    // The units form, back at its stored size, is laid out as it first opened beside its list.
    CZyrTemplateFrame* units = Manager().FindTemplate(kTplMjForm)->FindOpenFrame();
    const auto code = [](CZyrTemplateFrame* frame) {
        const auto* form = FindChildOfClass<CZyrRecordView>(frame);
        return InForm(form, form->GetControl(kKodMJ));
    };
    const QRect firstCode = code(units);
    units->close();
    QApplication::processEvents();
    units = Open(kTplMjForm);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(code(units), firstCode);

    // A position stored for a larger screen comes back onto this one.
    again->move(again->screen()->availableGeometry().bottomRight() + QPoint(300, 200));
    again->close();
    QApplication::processEvents();
    again = Open(kTplObrList);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->screen()->availableGeometry().contains(again->geometry()));
    EXPECT_EQ(again->size(), left.size());
}

ZYR_INSTANTIATE_DATABASE_TESTS(ViewFramesTest);
ZYR_INSTANTIATE_WALK_TESTS(ViewFramesWalkTest);
ZYR_INSTANTIATE_WALK_TESTS(ReportFramesWalkTest);

} // namespace ZYR_UNITY_ID
} // namespace
