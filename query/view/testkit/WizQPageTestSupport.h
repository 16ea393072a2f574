#pragma once

#include "app/core/QelParam.h"
#include "app/entity/QelParamCreate.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrFrameWnd.h"
#include "query/view/WizQOpen.h"
#include "query/view/WizQPage.h"
#include "registers/organisations/view/testkit/RegisterViewTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <vector>

// What a search page asked the doc manager for: the template, the request's filter, sort and
// flags, and the context the opened view would find.
struct SWizQOpened
{
    int templateId = 0;
    QString filter;
    QString sort;
    bool allNodes = false;
    bool pick = false;
    int returnId = 0;
    long overviewKind = 0;
    long curNode = 0;
};

// The map-drawing wizard as far as the pages see it.
class CMapDrawingSheet : public CWizQOpen
{
public:
    bool IsMapDrawingWizard() const override { return true; }
};

class CWizQRecorder : public CZyrDocManager
{
public:
    bool OpenTemplate(int nTemplateId, CZyrParamCreate* pParam) override
    {
        const auto* request = dynamic_cast<const CQelParamCreate*>(pParam);
        m_opened.push_back({.templateId = nTemplateId,
                            .filter = pParam ? pParam->m_strFilter : QString(),
                            .sort = pParam ? pParam->m_strSort : QString(),
                            .allNodes = request && request->m_bSearchResult,
                            .pick = pParam && pParam->m_bPick,
                            .returnId = pParam ? pParam->m_nCallerSideValue : 0,
                            .overviewKind = QelGetParam()->GetOverviewKind(),
                            .curNode = QelGetParam()->GetCurNode()});
        return true;
    }
    int CountOpenDocuments(int) const override { return 0; }
    std::vector<SWizQOpened> m_opened;
};

// A search page of the sheet, shown offscreen on the seeded product database, with a doc manager
// that records what the page opens.
class WizQPageTest : public RegisterViewTest
{
public:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pPrevious = ZyrGetDocManager();
        ZyrSetDocManager(&m_recorder);
    }
    void TearDown() override
    {
        m_pSheet.reset();
        ZyrSetDocManager(m_pPrevious);
        RegisterViewTest::TearDown();
    }
    // The sheet of the code, shown; its page.
    CWizQPage* Show(int code)
    {
        m_pSheet = std::make_unique<CWizQOpen>();
        m_pSheet->SetQueryId(code);
        m_pSheet->CreateQueryPage();
        if (!m_pSheet->HasQueryPage())
            return nullptr;
        m_pSheet->Start();
        return m_pSheet->GetQueryPage();
    }
    QWidget* Control(int id) const { return ZyrFindControl(m_pSheet->GetQueryPage(), id); }
    void Type(int id, const QString& text) const
    {
        if (auto* edit = qobject_cast<QLineEdit*>(Control(id)))
            edit->setText(text);
        else
            ADD_FAILURE() << "no edit " << id;
    }
    void Check(int id, bool on = true) const
    {
        if (auto* box = qobject_cast<QCheckBox*>(Control(id)))
            box->setChecked(on);
        else
            ADD_FAILURE() << "no check box " << id;
    }
    void Choose(int id, const QString& text) const
    {
        auto* combo = qobject_cast<QComboBox*>(Control(id));
        const int index = combo ? combo->findText(text, Qt::MatchExactly) : -1;
        if (index >= 0)
            combo->setCurrentIndex(index);
        else
            ADD_FAILURE() << "no item " << text.toStdString() << " in " << id;
    }
    QString Text(int id) const
    {
        if (auto* combo = qobject_cast<QComboBox*>(Control(id)))
            return combo->currentText();
        auto* edit = qobject_cast<QLineEdit*>(Control(id));
        return edit ? edit->text() : QStringLiteral("<none>");
    }
    // The row of the key, chosen in a picker list that the page's picker command opened.
    void ReturnPick(int command, CZyrRecordset& rows, long key)
    {
        CZyrFrameWnd picker(CZyrFrameWnd::kListFrame);
        picker.m_bPick = true;
        picker.m_nCallerControlId = command;
        picker.m_pCallerPage = m_pSheet->GetQueryPage();
        picker.ReturnPick(&rows, key, nullptr, nullptr);
    }
    // Presses Finish; what the page opened (an empty record when it opened nothing).
    SWizQOpened Finish()
    {
        m_recorder.m_opened.clear();
        ZyrSendCommand(m_pSheet.get(), kCmdWizFinish);
        return m_recorder.m_opened.empty() ? SWizQOpened{} : m_recorder.m_opened.back();
    }

    CWizQRecorder m_recorder;
    std::unique_ptr<CWizQOpen> m_pSheet;

private:
    CZyrDocManager* m_pPrevious = nullptr;
};
