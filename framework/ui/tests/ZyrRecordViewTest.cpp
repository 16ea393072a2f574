#include "framework/data/ZyrUser.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/richtext/ZyrFormatBar.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <map>

namespace {
namespace ZYR_UNITY_ID {

// The form above its list in one frame, both on the fixture's persons, the frame owned by the request's caller's
// frame: the document the two share.
CZyrDocument* OpenFormAboveList(CZyrDatabase& database, CFixtureList* list, CZyrRecordView* form,
                                const CZyrParamCreate& request = CZyrParamCreate(), int nTemplateId = 0)
{
    auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormListFrame, request.m_pCallerFrame);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, nTemplateId));
    frame->resize(800, 700);
    frame->show();
    EXPECT_TRUE(document->OpenListView(list, frame, std::make_unique<CRsFixOsoby>(&database)));
    EXPECT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&database), true));
    return document;
}

class ZyrRecordViewTest : public UiDatabaseTest
{
protected:
    // The fixture list with the form of its first row open in a frame of its own.
    CFixtureForm* OpenForm(int nPersons)
    {
        CreateFixture(nPersons);
        OpenList(m_pList);
        EXPECT_TRUE(ZyrSendCommand(m_pList, kCmdDetail));
        CFixtureForm* form = Manager().m_pLastForm;
        EXPECT_NE(form, nullptr);
        QApplication::processEvents();
        return form;
    }

    static QLineEdit* Edit(CFixtureForm* form, int nId) { return dynamic_cast<QLineEdit*>(form->GetControl(nId)); }

    static void Retype(CFixtureForm* form, int nId, const QString& text)
    {
        QLineEdit* edit = Edit(form, nId);
        edit->selectAll();
        TypeInto(edit, text);
    }

    CFixtureList* m_pList = nullptr;
};

TEST_P(ZyrRecordViewTest, AFormFromTheListShowsItsRow)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Manager().m_opened, std::vector<int>({CFixtureForm::kTemplate}));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(form->GetMasterList(), m_pList);
    EXPECT_EQ(form->GetMasterRow(), 0);
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Dvořák 0001");
    EXPECT_EQ(Edit(form, CFixtureForm::kJmeno)->text(), "Jana");
    EXPECT_EQ(Edit(form, CFixtureForm::kDatNaroz)->text(), CZyrDateTime(1980, 5, 17).FormatDate());
    EXPECT_EQ(form->OrgCombo()->currentText(), "Hasičský záchranný sbor");
    EXPECT_EQ(form->OrgCombo()->count(), 2);
    EXPECT_EQ(m_pList->GetRelatedViews(), std::vector<CZyrRecordView*>({form}));
}

// A form opened by a request to start a new record shows a new one, whose save adds one row; opened without, the
// row it was opened on.
TEST_P(ZyrRecordViewTest, AFormOpenedToStartANewRecordShowsANewOne)
{
    CreateFixture(2);
    for (const bool startNew : {true, false}) {
        SCOPED_TRACE(startNew ? "to start new" : "on its row");
        CZyrParamCreate request;
        request.m_bStartNew = startNew;
        ASSERT_TRUE(Manager().OpenTemplate(CFixtureForm::kTemplate, &request));
        CFixtureForm* form = Manager().m_pLastForm;
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(form->GetState(), startNew ? CZyrRecordView::kNew : CZyrRecordView::kBrowse);
        EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text().isEmpty(), startNew);
    }
}

TEST_P(ZyrRecordViewTest, EnableRulesFollowTheRecordState)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    const std::vector<int> commands = {kCmdNew,    kCmdBeginEdit, kCmdSave,       kCmdRefresh,    kCmdCancelEdit,
                                       kCmdDelete, kCmdReload,    kCmdRecordNext, kCmdRecordPrev, kCmdCancel};
    auto enabled = [&] {
        std::vector<int> on;
        for (const int id : commands) {
            if (form->IsCommandEnabled(id))
                on.push_back(id);
        }
        return on;
    };
    const std::vector<int> browse = {kCmdNew, kCmdBeginEdit, kCmdRefresh, kCmdDelete, kCmdReload, kCmdRecordNext};
    const std::vector<int> pending = {kCmdSave, kCmdRefresh, kCmdCancelEdit, kCmdCancel};
    EXPECT_EQ(enabled(), browse);

    CRsFixOsoby source(&ZyrDb());
    ASSERT_TRUE(source.Open());
    struct Case
    {
        CZyrRecordView::EState state;
        std::function<void()> enter;
    };
    const std::vector<Case> cases = {
        {CZyrRecordView::kEdit, [&] { Retype(form, CFixtureForm::kJmeno, "Marie"); }},
        {CZyrRecordView::kNew, [&] { ZyrSendCommand(form, kCmdNew); }},
        {CZyrRecordView::kPasted, [&] { form->AddRecordFrom(&source, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.enter();
        EXPECT_EQ(form->GetState(), c.state);
        EXPECT_EQ(enabled(), pending);
        EXPECT_TRUE(ZyrSendCommand(form, kCmdCancelEdit));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_EQ(enabled(), browse);
        EXPECT_EQ(Edit(form, CFixtureForm::kJmeno)->text(), "Jana");
    }

    // A user who may only read neither adds, edits, saves nor deletes.
    class CReader : public CZyrUser
    {
    public:
        bool IsAccessDenied(long, long) const override { return true; }
    } reader;
    reader.SetNameAndPassword("ctenar", QString());
    ZyrSetUser(&reader);
    EXPECT_EQ(enabled(), std::vector<int>({kCmdRefresh, kCmdReload, kCmdRecordNext}));
    EXPECT_FALSE(m_pList->IsCommandEnabled(kCmdNew));
    EXPECT_FALSE(m_pList->IsCommandEnabled(kCmdDelete));
    ZyrSetUser(nullptr);
}

TEST_P(ZyrRecordViewTest, SavingAnEditReloadsAndSelectsTheRowInTheMasterList)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    ZyrSendCommand(m_pList, kCmdRecordLast);
    ZyrSendCommand(m_pList, kCmdRecordFirst);
    Retype(form, CFixtureForm::kJmeno, "Řehoř");
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    EXPECT_FALSE(ZyrSendCommand(form, kCmdRecordNext)) << "no moves while editing";
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows("SELECT Jmeno FROM Osoby WHERE nOsoby = 1"), QStringList({"Řehoř"}));
    // The owner list reloaded (20406) and selected the saved row (20423).
    EXPECT_EQ(m_pList->GetCellText(0, 2), "Řehoř");
    EXPECT_EQ(m_pList->GetCellText(0, 5), "Řehoř Dvořák 0001");
    EXPECT_EQ(m_pList->GetCurrentRow(), 0);
    EXPECT_EQ(m_pList->GetCurrentKey(), 1);
}

// The form keeps its record by key whichever place the list's order gives it after a save, a reload or a sort: the
// list follows the form, and what is typed next goes into that record alone.
TEST_P(ZyrRecordViewTest, TheFormKeepsItsRecordWhenASaveOrASortMovesItsRowInTheList)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    emit m_pList->horizontalHeader()->sectionClicked(0);
    ASSERT_TRUE(ZyrSendCommand(m_pList, kCmdSortAscending));
    QApplication::processEvents();
    const long shown = form->GetRecordset()->GetKey();
    const QStringList others = Rows(QStringLiteral("SELECT nOsoby, Prijmeni, Jmeno FROM Osoby WHERE nOsoby <> %1 "
                                                   "ORDER BY nOsoby")
                                        .arg(shown));
    const auto holdsItsRecord = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(form->GetRecordset()->GetKey(), shown);
        EXPECT_EQ(m_pList->GetCurrentKey(), shown);
        EXPECT_EQ(m_pList->GetRowKey(form->GetMasterRow()), shown);
    };
    holdsItsRecord("sorted");
    const int before = form->GetMasterRow();
    Retype(form, CFixtureForm::kPrijmeni, "Zeman");
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    QApplication::processEvents();
    EXPECT_NE(m_pList->FindRowByKey(shown), before) << "the save moved the row in the sorted list";
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Zeman");
    holdsItsRecord("saved");
    Retype(form, CFixtureForm::kJmeno, "Eliška");
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    holdsItsRecord("saved again");
    ASSERT_TRUE(ZyrSendCommand(m_pList, kCmdReload));
    holdsItsRecord("reloaded");
    ASSERT_TRUE(ZyrSendCommand(m_pList, kCmdSortDescending));
    QApplication::processEvents();
    holdsItsRecord("sorted down");
    EXPECT_EQ(Rows(QStringLiteral("SELECT Prijmeni, Jmeno FROM Osoby WHERE nOsoby = %1").arg(shown)),
              QStringList({"Zeman|Eliška"}));
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT nOsoby, Prijmeni, Jmeno FROM Osoby WHERE nOsoby <> %1 ORDER BY nOsoby").arg(shown)),
        others)
        << "no other record changed";
}

// A form above a list of its own, opened from another list that sorts the rows otherwise, goes along the list beside
// it: after a new record's save, a save that moves its row and a sort of the list it came from, its row of that list
// is its record's, and the list beside it shows that row.
TEST_P(ZyrRecordViewTest, AFormAboveItsListOpenedFromAnotherKeepsItsRowInTheListBesideIt)
{
    CreateFixture(3);
    CZyrFrameWnd* listFrame = OpenList(m_pList);
    emit m_pList->horizontalHeader()->sectionClicked(0);
    ASSERT_TRUE(ZyrSendCommand(m_pList, kCmdSortDescending));
    QApplication::processEvents();
    CZyrParamCreate request;
    request.m_pCallerView = m_pList;
    request.m_pCallerFrame = listFrame;
    auto* beside = new CFixtureList;
    auto* form = new CFixtureForm;
    OpenFormAboveList(ZyrDb(), beside, form, request, CFixtureForm::kTemplate)->SetReadOnlyTemplate(false);
    ASSERT_EQ(form->GetMasterList(), m_pList);
    struct Case
    {
        const char* step;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"a new record saved",
         [&] {
             ASSERT_TRUE(ZyrSendCommand(form, kCmdNew));
             ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
             TypeInto(Edit(form, CFixtureForm::kPrijmeni), "Adámek 0004");
             TypeInto(Edit(form, CFixtureForm::kJmeno), "Ivana");
             ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
         }},
        {"a save that moves its row",
         [&] {
             Retype(form, CFixtureForm::kPrijmeni, "Zeman 0004");
             ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
         }},
        {"the list it came from sorted", [&] { ASSERT_TRUE(ZyrSendCommand(m_pList, kCmdSortAscending)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        c.act();
        QApplication::processEvents();
        ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        const long key = form->GetRecordset()->GetKey();
        EXPECT_EQ(key, 4);
        EXPECT_EQ(form->GetCurrentKey(), key) << "the form's row of its list is its record's";
        EXPECT_EQ(beside->GetCurrentKey(), key);
    }
    EXPECT_EQ(Rows("SELECT nOsoby, Prijmeni, Jmeno FROM Osoby WHERE nOsoby > 3"), QStringList({"4|Zeman 0004|Ivana"}));
}

// The persons' form with fields that take no typing: the surname and a second column, the first name or a computed
// text that the recordset holds no column for.
class CReadOnlyFixtureForm : public CZyrRecordView
{
public:
    explicit CReadOnlyFixtureForm(const char* second = "Jmeno")
        : CZyrRecordView(CFixtureForm::kTemplate, CFixtureForm::kPrijmeni)
    {
        SetLayout(
            {{.id = CFixtureForm::kPrijmeni, .field = ZyrReadOnlyField, .column = "Prijmeni", .label = "Příjmení:"},
             {.id = CFixtureForm::kJmeno, .field = ZyrReadOnlyField, .column = second, .label = "Jméno:"}});
    }
};

// A list whose edition adds no rows, though it has an add window: its New is grey.
class CFixtureListWithoutAdding : public CFixtureList
{
public:
    bool CanAddNew() override { return false; }
};

// A form whose list offers no New, or whose every field is read-only, offers neither New nor, on a new record,
// Save: no empty row can be stored through it.
TEST_P(ZyrRecordViewTest, AFormThatMayNotAddOffersNeitherNewNorSave)
{
    // The form in a frame of its own, on the persons.
    const auto openAlone = [this](CZyrRecordView* form) -> CZyrRecordView* {
        CreateFixture(3);
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
        frame->show();
        EXPECT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
        return form;
    };
    const struct
    {
        const char* title;
        std::function<CZyrRecordView*()> open;
    } cases[] = {
        {"its list offers no New",
         [this]() -> CZyrRecordView* {
             CreateFixture(3);
             auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
             CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
             auto* list = new CFixtureListWithoutAdding;
             frame->show();
             EXPECT_TRUE(document->OpenListView(list, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
             EXPECT_TRUE(ZyrSendCommand(list, kCmdDetail));
             QApplication::processEvents();
             return Manager().m_pLastForm;
         }},
        {"no field takes typing", [&] { return openAlone(new CReadOnlyFixtureForm); }},
        {"no field takes typing, a computed one neither",
         [&] { return openAlone(new CReadOnlyFixtureForm("varPopis")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CZyrRecordView* form = c.open();
        ASSERT_NE(form, nullptr);
        const QStringList before = Rows("SELECT nOsoby, Prijmeni, Jmeno FROM Osoby ORDER BY nOsoby");
        EXPECT_FALSE(form->IsCommandEnabled(kCmdNew));
        EXPECT_FALSE(ZyrSendCommand(form, kCmdNew));
        ASSERT_TRUE(form->AddNewRecord()) << "as a window opened to start a new record does";
        EXPECT_FALSE(form->IsCommandEnabled(kCmdSave));
        EXPECT_FALSE(ZyrSendCommand(form, kCmdSave));
        EXPECT_EQ(Rows("SELECT nOsoby, Prijmeni, Jmeno FROM Osoby ORDER BY nOsoby"), before) << "no row was stored";
        DeleteFrames();
        ZyrDb().ExecuteSQL(QStringLiteral("DROP TABLE Osoby"));
        ZyrDb().ExecuteSQL(QStringLiteral("DROP TABLE Org"));
    }
}

// A form frame that keeps the templates it was titled as.
class CTitledFrame : public CZyrFrameWnd
{
public:
    CTitledFrame() : CZyrFrameWnd(kFormFrame) {}
    void TitleAsTemplate(int nTemplateId) override { m_titles.push_back(nTemplateId); }
    std::vector<int> m_titles;
};

// An add window's saved record titles it as the record's own window; its New then starts a record titled as new
// again, and a save titles it as the record's once more.
TEST_P(ZyrRecordViewTest, AnAddWindowsNewRecordAfterASaveIsTitledAsNewAgain)
{
    CreateFixture(2);
    auto* frame = new CTitledFrame;
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
    auto* form = new CFixtureForm;
    form->SetAddForm(true);
    form->SetNewTemplateId(CFixtureForm::kAddTemplate);
    frame->show();
    ASSERT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
    QApplication::processEvents();
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    EXPECT_EQ(frame->m_titles, std::vector<int>());
    for (const char* surname : {"Nová", "Další"}) {
        SCOPED_TRACE(surname);
        frame->m_titles.clear();
        Retype(form, CFixtureForm::kPrijmeni, QString::fromUtf8(surname));
        ASSERT_TRUE(form->SaveRecord());
        EXPECT_EQ(frame->m_titles, std::vector<int>{CFixtureForm::kTemplate}) << "titled as the record's own";
        ASSERT_TRUE(ZyrSendCommand(form, kCmdNew));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
        EXPECT_EQ(frame->m_titles, (std::vector<int>{CFixtureForm::kTemplate, CFixtureForm::kAddTemplate}))
            << "titled as new again";
        EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), QString());
    }
}

TEST_P(ZyrRecordViewTest, ANewRecordIsSavedWithTheNextKeyAndSelectedInTheList)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(ZyrSendCommand(form, kCmdNew));
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "");
    TypeInto(Edit(form, CFixtureForm::kPrijmeni), "Nová 0004");
    TypeInto(Edit(form, CFixtureForm::kJmeno), "Ivana");
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows("SELECT nOsoby, Prijmeni, Jmeno FROM Osoby WHERE nOsoby > 3"), QStringList({"4|Nová 0004|Ivana"}));
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Nová 0004") << "the form shows the saved record";
    EXPECT_EQ(m_pList->GetRowCount(), 4);
    EXPECT_EQ(m_pList->GetCurrentKey(), 4);
    EXPECT_EQ(m_pList->GetRowKey(form->GetMasterRow()), 4);
}

TEST_P(ZyrRecordViewTest, NewOpensAnEmptyAddFormWhoseSaveAddsOneRowAndChangesNoOther)
{
    CreateFixture(3);
    const QString everyRow = "SELECT nOsoby, Prijmeni, Jmeno FROM Osoby ORDER BY nOsoby";
    // A list of no rows, as another processor's list is.
    auto openEmptyList = [&] {
        CZyrParamCreate request;
        request.m_strFilter = "Osoby.nOsoby > 1000";
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        m_pList = new CFixtureList;
        frame->show();
        EXPECT_TRUE(document->OpenListView(m_pList, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
    };
    struct Case
    {
        const char* name;
        std::function<QWidget*()> newFrom;
    };
    const std::vector<Case> cases = {
        {"the list's toolbar on its second row",
         [&]() -> QWidget* {
             OpenList(m_pList);
             ZyrSendCommand(m_pList, kCmdRecordNext);
             return m_pList;
         }},
        {"an empty list",
         [&]() -> QWidget* {
             openEmptyList();
             return m_pList;
         }},
        {"a form open on a row",
         [&]() -> QWidget* {
             OpenList(m_pList);
             ZyrSendCommand(m_pList, kCmdDetail);
             Manager().m_pLastForm->SetNewTemplateId(CFixtureForm::kAddTemplate);
             return Manager().m_pLastForm;
         }},
    };
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* source = c.newFrom();
        m_pList->SetNewTemplateId(CFixtureForm::kAddTemplate);
        const QStringList before = Rows(everyRow);
        ASSERT_TRUE(ZyrSendCommand(source, kCmdNew));
        CFixtureForm* form = Manager().m_pLastForm;
        ASSERT_NE(form, source);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
        EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "");
        const QString surname = QStringLiteral("Nová %1").arg(++added);
        TypeInto(Edit(form, CFixtureForm::kPrijmeni), surname);
        TypeInto(Edit(form, CFixtureForm::kJmeno), "Ivana");
        EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        const QStringList after = Rows(everyRow);
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_EQ(after.mid(0, before.size()), before) << "no other row changed";
        EXPECT_TRUE(after.back().endsWith(u'|' + surname + "|Ivana")) << after.back().toStdString();
    }
}

// "Obnovit záznam" in an add form, which has no row behind it, drops the typing (letters in a number field too) and
// leaves an empty new record that saves as one.
TEST_P(ZyrRecordViewTest, RefreshInAnAddFormDropsTheTypingAndKeepsAnEmptyNewRecord)
{
    CreateFixture(3);
    const struct
    {
        const char* name;
        int field;
        const char* typed;
    } cases[] = {
        {"a text", CFixtureForm::kPrijmeni, "Zahozená"},
        {"letters in a number field", CFixtureForm::kMzda, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenList(m_pList);
        m_pList->SetNewTemplateId(CFixtureForm::kAddTemplate);
        ASSERT_TRUE(ZyrSendCommand(m_pList, kCmdNew));
        CFixtureForm* form = Manager().m_pLastForm;
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
        Messages().m_boxes.clear();
        Edit(form, c.field)->setFocus();
        TypeInto(Edit(form, c.field), QString::fromUtf8(c.typed));
        Edit(form, CFixtureForm::kJmeno)->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(form->IsCommandEnabled(kCmdCancelEdit));
        EXPECT_TRUE(ZyrSendCommand(form, kCmdCancelEdit));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
        EXPECT_EQ(Edit(form, c.field)->text(), "");
        const QStringList before = Rows("SELECT nOsoby, Prijmeni, Jmeno, MzdaOsoby FROM Osoby ORDER BY nOsoby");
        Messages().m_boxes.clear();
        TypeInto(Edit(form, CFixtureForm::kPrijmeni), "Nová");
        TypeInto(Edit(form, CFixtureForm::kJmeno), "Ivana");
        EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
        EXPECT_TRUE(Messages().m_boxes.empty()) << Messages().m_boxes.front().text.toStdString();
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        const QStringList after = Rows("SELECT nOsoby, Prijmeni, Jmeno, MzdaOsoby FROM Osoby ORDER BY nOsoby");
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_EQ(after.mid(0, before.size()), before) << "no other row changed";
        EXPECT_TRUE(after.back().contains("|Nová|Ivana|")) << after.back().toStdString();
        EXPECT_FALSE(after.back().contains(QString::fromUtf8(c.typed))) << after.back().toStdString();
        Exec("DELETE FROM Osoby WHERE Prijmeni = 'Nová'");
    }
}

TEST_P(ZyrRecordViewTest, AFormSavesAndCancelsAfterTheListItCameFromIsClosed)
{
    CreateFixture(3);
    struct Case
    {
        const char* name;
        int command;
        int save;
    };
    const std::vector<Case> cases = {
        {"a row's form, saved", kCmdDetail, kCmdSave},
        {"a row's form, cancelled", kCmdDetail, kCmdCancelEdit},
        {"an add form, saved", kCmdNew, kCmdSave},
    };
    int typed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrFrameWnd* listFrame = OpenList(m_pList);
        m_pList->SetNewTemplateId(CFixtureForm::kAddTemplate);
        ASSERT_TRUE(ZyrSendCommand(m_pList, c.command));
        CFixtureForm* form = Manager().m_pLastForm;
        const QString surname = QStringLiteral("Zavřený %1").arg(++typed);
        Retype(form, CFixtureForm::kPrijmeni, surname);
        ASSERT_NE(form->GetState(), CZyrRecordView::kBrowse);
        QPointer<CZyrFrameWnd> formFrame = form->GetParentFrame();
        listFrame->close();
        delete listFrame;
        EXPECT_EQ(form->GetMasterList(), nullptr);
        EXPECT_EQ(formFrame->GetOwnerFrame(), nullptr);
        EXPECT_TRUE(ZyrSendCommand(form, c.save));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_TRUE(formFrame && formFrame->isVisible());
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby WHERE Prijmeni = '" + surname + "'").value(0),
                  c.save == kCmdSave ? "1" : "0");
    }
}

// Once no list leads a form (its list closed, an add form after its save, a form opened on rows of a condition) a
// record move it offers moves to another record; one that would only change the buttons while the fields stay is not
// offered, so a form of one row offers none.
TEST_P(ZyrRecordViewTest, ARecordMoveWithoutAListMovesOrIsNotOffered)
{
    CreateFixture(3);
    const std::vector<int> moves = {kCmdRecordNext,  kCmdRecordLast, kCmdRecordNext, kCmdRecordPrev,
                                    kCmdRecordFirst, kCmdRecordPrev, kCmdRecordLast};
    const struct
    {
        const char* name;
        // The list's command that opens the form; none opens it on the rows of the condition.
        int command;
        const char* condition;
        bool moves;
    } cases[] = {
        {"a row's form after its list closed", kCmdDetail, "", false},
        {"an add form after its save", kCmdNew, "", false},
        {"a form on the one row of its condition", 0, "nOsoby = 2", false},
        {"a form on the two rows of its condition", 0, "nOsoby IN (2, 3)", true},
    };
    int typed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrFrameWnd* listFrame = OpenList(m_pList);
        m_pList->SetNewTemplateId(CFixtureForm::kAddTemplate);
        m_pList->SelectRow(1);
        if (c.command)
            ASSERT_TRUE(ZyrSendCommand(m_pList, c.command));
        else
            m_pList->OpenTemplate(CFixtureForm::kTemplate, QString::fromUtf8(c.condition), nullptr);
        CFixtureForm* form = Manager().m_pLastForm;
        ASSERT_NE(form, nullptr);
        if (c.command == kCmdNew) {
            TypeInto(Edit(form, CFixtureForm::kPrijmeni), QStringLiteral("Jediný %1").arg(++typed));
            ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
        }
        listFrame->close();
        delete listFrame;
        ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        int offered = 0;
        for (const int move : moves) {
            SCOPED_TRACE(move);
            const QString shown = Edit(form, CFixtureForm::kPrijmeni)->text();
            if (!form->IsCommandEnabled(move))
                continue;
            ++offered;
            ZyrSendCommand(form, move);
            EXPECT_NE(Edit(form, CFixtureForm::kPrijmeni)->text(), shown) << "an offered move moves";
        }
        // Each of the others holds the one row it shows.
        EXPECT_EQ(offered > 0, c.moves);
        delete form->GetParentFrame();
    }
}

TEST_P(ZyrRecordViewTest, ASaveOverAnotherUsersChangeOfTheFieldKeepsWhatWasTypedAndOffersTheirs)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    Retype(form, CFixtureForm::kJmeno, "Řehoř");
    // Another user saves the same field meanwhile, through a connection of their own.
    Exec(QStringLiteral("UPDATE Osoby SET Jmeno = 'Eva' WHERE nOsoby = 1"));
    Messages().m_boxes.clear();
    Messages().m_answers = {EZyrAnswer::No};
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_TRUE(Messages().m_boxes.front().text.contains("Jmeno")) << Messages().m_boxes.front().text.toStdString();
    EXPECT_TRUE(Messages().m_boxes.front().text.endsWith("Přejete si záznam načíst znovu ?"));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit) << "the typed data stay";
    EXPECT_EQ(Edit(form, CFixtureForm::kJmeno)->text(), "Řehoř");
    EXPECT_TRUE(form->IsCommandEnabled(kCmdSave));
    EXPECT_EQ(Rows("SELECT Jmeno FROM Osoby WHERE nOsoby = 1"), QStringList({"Eva"}));
    // Saved again, the typing is compared with the row as it was read anew and overwrites theirs.
    Messages().m_boxes.clear();
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_TRUE(Messages().m_boxes.empty()) << Messages().m_boxes.front().text.toStdString();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows("SELECT Jmeno FROM Osoby WHERE nOsoby = 1"), QStringList({"Řehoř"}));

    // Refused once more, the user takes the other user's values.
    Retype(form, CFixtureForm::kJmeno, "Marek");
    Exec(QStringLiteral("UPDATE Osoby SET Jmeno = 'Eva' WHERE nOsoby = 1"));
    Messages().m_answers = {EZyrAnswer::Yes};
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Edit(form, CFixtureForm::kJmeno)->text(), "Eva");
    EXPECT_EQ(Rows("SELECT Jmeno FROM Osoby WHERE nOsoby = 1"), QStringList({"Eva"}));
}

TEST_P(ZyrRecordViewTest, LettersInANumberFieldAreRefusedByTheFieldsNameAndNothingIsWritten)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    const QStringList before = Rows("SELECT nOsoby, Jmeno, MzdaOsoby FROM Osoby ORDER BY nOsoby");
    for (const char* typed : {"abc", "12abc", "1,5 Kč"}) {
        SCOPED_TRACE(typed);
        Messages().m_boxes.clear();
        Retype(form, CFixtureForm::kJmeno, "Marie");
        Retype(form, CFixtureForm::kMzda, typed);
        EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
        ASSERT_FALSE(Messages().m_boxes.empty());
        EXPECT_EQ(Messages().m_boxes.front().text, "Do pole \"Mzda\" byla zadána nesprávná hodnota !");
        EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit) << "the typed data stay";
        EXPECT_EQ(Edit(form, CFixtureForm::kMzda)->text(), typed);
        EXPECT_EQ(Rows("SELECT nOsoby, Jmeno, MzdaOsoby FROM Osoby ORDER BY nOsoby"), before);
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// Letters left in a number field: the box comes once, the field takes the focus back each time the user leaves it
// until the text is corrected, and "Obnovit záznam" drops the typing, of a new record too (the form shows the record it
// showed before New).
TEST_P(ZyrRecordViewTest, LettersInANumberFieldShowTheirBoxOnceAndHoldTheFieldUntilCorrectedOrDropped)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    form->window()->activateWindow();
    QLineEdit* salary = Edit(form, CFixtureForm::kMzda);
    QLineEdit* name = Edit(form, CFixtureForm::kJmeno);
    const QString stored = salary->text();
    for (const bool isNew : {false, true}) {
        SCOPED_TRACE(isNew);
        if (isNew) {
            ASSERT_TRUE(ZyrSendCommand(form, kCmdNew));
        }
        salary->setFocus();
        Messages().m_boxes.clear();
        Retype(form, CFixtureForm::kMzda, "abc");
        for (int leave = 0; leave < 3; ++leave) {
            name->setFocus();
            QApplication::processEvents();
        }
        ASSERT_EQ(Messages().m_boxes.size(), 1u);
        EXPECT_EQ(Messages().m_boxes.front().text, "Do pole \"Mzda\" byla zadána nesprávná hodnota !");
        EXPECT_EQ(QApplication::focusWidget(), salary);
        EXPECT_TRUE(form->IsCommandEnabled(kCmdCancelEdit));
        ZyrSendCommand(form, kCmdCancelEdit);
        EXPECT_EQ(salary->text(), stored) << "the form shows the record it showed before";
        name->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), name) << "the dropped typing holds the focus no more";
        EXPECT_EQ(Messages().m_boxes.size(), 1u);
    }
}

TEST_P(ZyrRecordViewTest, ARowOfAnotherNodeIsNeitherDeletedNorSaved)
{
    CreateFixture(3);
    Manager().m_pFormClass = ZyrRecordsetClassOf<CRsNodeOsoby>();
    OpenList(m_pList, ZyrRecordsetClassOf<CRsNodeOsoby>());
    ZyrSendCommand(m_pList, kCmdRecordNext);
    ZyrSendCommand(m_pList, kCmdDetail);
    CFixtureForm* form = Manager().m_pLastForm;
    ASSERT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Černý 0002");
    Messages().m_answers = {EZyrAnswer::Yes};
    EXPECT_TRUE(ZyrSendCommand(form, kCmdDelete));
    EXPECT_EQ(Messages().m_boxes.back().text, ZyrUiString(kStrForeignNodeRow));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby").value(0), "3");
    EXPECT_EQ(m_pList->GetRowCount(), 3);

    Retype(form, CFixtureForm::kJmeno, "Marek");
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Messages().m_boxes.back().text, "Vybraný záznam nelze uložit, protože patří cizímu uzlu!");
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit) << "the typed data stay";
    EXPECT_EQ(Rows("SELECT Jmeno FROM Osoby WHERE nOsoby = 2"), QStringList({"Petr"}));
}

TEST_P(ZyrRecordViewTest, TheFormMovesAlongItsMasterList)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->IsCommandEnabled(kCmdRecordPrev));
    EXPECT_TRUE(ZyrSendCommand(form, kCmdRecordNext));
    EXPECT_EQ(form->GetMasterRow(), 1);
    EXPECT_EQ(m_pList->GetCurrentRow(), 1);
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Černý 0002");
    EXPECT_TRUE(ZyrSendCommand(form, kCmdRecordLast));
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Procházka 0003");
    EXPECT_FALSE(form->IsCommandEnabled(kCmdRecordNext));
    EXPECT_TRUE(ZyrSendCommand(form, kCmdRecordFirst));
    EXPECT_EQ(Edit(form, CFixtureForm::kJmeno)->text(), "Jana");
}

TEST_P(ZyrRecordViewTest, DeletingMovesToTheNeighbourRowAndTheLastOneClosesTheFrame)
{
    CFixtureForm* form = OpenForm(2);
    ASSERT_NE(form, nullptr);
    CZyrFrameWnd* frame = form->GetParentFrame();
    Messages().m_answers = {EZyrAnswer::No};
    EXPECT_TRUE(ZyrSendCommand(form, kCmdDelete));
    EXPECT_EQ(Messages().m_boxes.back().text, ZyrUiString(kStrDeleteFormRecord));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby").value(0), "2");

    Messages().m_answers = {EZyrAnswer::Yes};
    EXPECT_TRUE(ZyrSendCommand(form, kCmdDelete));
    EXPECT_EQ(Rows("SELECT nOsoby FROM Osoby"), QStringList({"2"}));
    EXPECT_EQ(m_pList->GetRowCount(), 1);
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Černý 0002");
    EXPECT_TRUE(frame->isVisible());

    Messages().m_answers = {EZyrAnswer::Yes};
    EXPECT_TRUE(ZyrSendCommand(form, kCmdDelete));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby").value(0), "0");
    EXPECT_EQ(m_pList->GetRowCount(), 0);
    EXPECT_FALSE(frame->isVisible());
}

TEST_P(ZyrRecordViewTest, TheListDeletesItsRowAfterTheQuestion)
{
    CreateFixture(3);
    OpenList(m_pList);
    ZyrSendCommand(m_pList, kCmdRecordNext);
    Messages().m_answers = {EZyrAnswer::Yes};
    EXPECT_TRUE(ZyrSendCommand(m_pList, kCmdDelete));
    EXPECT_EQ(Messages().m_boxes.back().text, ZyrUiString(kStrDeleteListRow));
    EXPECT_EQ(Rows("SELECT nOsoby FROM Osoby ORDER BY nOsoby"), QStringList({"1", "3"}));
    EXPECT_EQ(m_pList->GetRowCount(), 2);
    EXPECT_EQ(m_pList->GetCurrentRow(), 1);
    EXPECT_EQ(m_pList->GetCurrentKey(), 3);
}

TEST_P(ZyrRecordViewTest, DeletingFromTheListClosesTheFormOfThatRecordAndLeavesTheOthersOnTheirRecords)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    // The form shows the second person; the list deletes the first, which moves the second up.
    ZyrSendCommand(form, kCmdRecordNext);
    ASSERT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Černý 0002");
    QPointer<CZyrFrameWnd> frame = form->GetParentFrame();
    m_pList->SelectRow(0);
    Messages().m_answers = {EZyrAnswer::Yes};
    ASSERT_TRUE(ZyrSendCommand(m_pList, kCmdDelete));
    ASSERT_EQ(Rows("SELECT nOsoby FROM Osoby ORDER BY nOsoby"), QStringList({"2", "3"}));
    EXPECT_TRUE(frame && frame->isVisible()) << "another record's form stays";
    EXPECT_EQ(form->GetMasterRow(), 0);
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Černý 0002");
    EXPECT_TRUE(ZyrSendCommand(form, kCmdRecordNext));
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Procházka 0003") << "no blank record";
    EXPECT_TRUE(ZyrSendCommand(form, kCmdRecordPrev));
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Černý 0002");

    // Now the list deletes the record the form shows.
    m_pList->SelectRow(0);
    Messages().m_answers = {EZyrAnswer::Yes};
    ASSERT_TRUE(ZyrSendCommand(m_pList, kCmdDelete));
    ASSERT_EQ(Rows("SELECT nOsoby FROM Osoby"), QStringList({"3"}));
    EXPECT_FALSE(frame && frame->isVisible()) << "the deleted record's form leaves it";
}

// A row deleted behind the list's back (by another user) is not there to open: the form says so, opens no new record
// in its place, and the list reads its rows anew.
TEST_P(ZyrRecordViewTest, ARowGoneSinceTheListReadItOpensNoFormAndLeavesTheList)
{
    CreateFixture(3);
    QPointer<CZyrFrameWnd> listFrame = OpenList(m_pList);
    m_pList->SelectRow(1);
    const long key = m_pList->GetRowKey(1);
    const int listed = m_pList->GetRowCount();
    Exec(QStringLiteral("DELETE FROM Osoby WHERE nOsoby = %1").arg(key));
    const QStringList before = Rows("SELECT nOsoby, Prijmeni, Jmeno FROM Osoby ORDER BY nOsoby");
    Messages().m_boxes.clear();
    Manager().m_pLastForm = nullptr;
    ZyrSendCommand(m_pList, kCmdDetail);
    QApplication::processEvents();
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes.front().text, QStringLiteral("Nebyl nalezen žádný záznam!"));
    EXPECT_EQ(Manager().m_pLastForm, nullptr) << "no form stays open";
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* frame = dynamic_cast<CZyrFrameWnd*>(window);
        EXPECT_TRUE(!frame || frame == listFrame || !frame->isVisible()) << "no window but the list's";
    }
    ASSERT_TRUE(listFrame);
    EXPECT_EQ(m_pList->GetRowCount(), listed - 1);
    EXPECT_LT(m_pList->FindRowByKey(key), 0) << "the list shows the gone row no more";
    EXPECT_EQ(Rows("SELECT nOsoby, Prijmeni, Jmeno FROM Osoby ORDER BY nOsoby"), before) << "nothing was written";
}

// A row deleted in one window leaves every other open list of its table at once, however it was deleted.
TEST_P(ZyrRecordViewTest, ARowDeletedInOneWindowLeavesTheOtherOpenListsOfItsTable)
{
    const struct
    {
        const char* name;
        std::function<void(CFixtureList*)> remove; // deletes the list's second row
    } cases[] = {
        {"in its list", [](CFixtureList* list) { ZyrSendCommand(list, kCmdDelete); }},
        {"in its form",
         [this](CFixtureList* list) {
             ZyrSendCommand(list, kCmdDetail);
             ZyrSendCommand(Manager().m_pLastForm, kCmdDelete);
         }},
    };
    CreateFixture(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFixtureList* other = nullptr;
        QPointer<CZyrFrameWnd> otherFrame = OpenList(other);
        OpenList(m_pList);
        const int listed = other->GetRowCount();
        ASSERT_GE(listed, 2);
        m_pList->SelectRow(1);
        const long key = m_pList->GetRowKey(1);
        Messages().m_answers = {EZyrAnswer::Yes};
        c.remove(m_pList);
        ASSERT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Osoby WHERE nOsoby = %1").arg(key)), QStringList({"0"}));
        ASSERT_TRUE(otherFrame);
        EXPECT_EQ(other->GetRowCount(), listed - 1);
        EXPECT_LT(other->FindRowByKey(key), 0) << "the other list shows the deleted row no more";
        DeleteFrames();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrRecordViewTest);

// Persons whose next saves fail as a locked table would.
class CRsLockedOsoby : public CZyrDynCreate<CRsLockedOsoby, CRsFixOsoby>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    bool Update() override
    {
        if (m_nFailures > 0) {
            --m_nFailures;
            throw CDBException(SqlReturn::Error, "HY000", 5, "database table is locked");
        }
        return CRsFixOsoby::Update();
    }
    int m_nFailures = 0;
};

// Persons whose next open fails as a lost connection would, through the open's own failure path.
class CRsUnopenableOsoby : public CZyrDynCreate<CRsUnopenableOsoby, CRsFixOsoby>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    bool Open() override
    {
        if (!m_bFailNextOpen)
            return CRsFixOsoby::Open();
        m_bFailNextOpen = false;
        const CDbFaultInjection fault(QStringLiteral("SELECT"), QStringLiteral("08S01"));
        return CRsFixOsoby::Open();
    }
    bool m_bFailNextOpen = false;
};

// Deletes as a command, as the product's recordsets do outside a transaction: the command reopens the recordset.
class CRsUnopenableCommandOsoby : public CZyrDynCreate<CRsUnopenableCommandOsoby, CRsUnopenableOsoby>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    void Delete() override
    {
        if (CZyrTransaction::Running())
            CRsUnopenableOsoby::Delete();
        else
            DeleteRecord();
    }
};

class ZyrRecordViewAloneTest : public UiDatabaseTest
{
protected:
    // The fixture form on the persons of the filter, without a list.
    template <typename Recordset> CFixtureForm* OpenAlone(const QString& filter, Recordset*& recordset)
    {
        CZyrParamCreate request;
        request.m_strFilter = filter;
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        auto* form = new CFixtureForm;
        auto owned = std::make_unique<Recordset>(&ZyrDb());
        recordset = owned.get();
        frame->show();
        EXPECT_TRUE(document->OpenFormView(form, frame, std::move(owned)));
        return form;
    }
};

TEST_P(ZyrRecordViewAloneTest, AFailedSaveIsRetriedOnceSilentlyThenShown)
{
    CreateFixture(1);
    CRsLockedOsoby* persons = nullptr;
    CFixtureForm* form = OpenAlone("Osoby.nOsoby=1", persons);
    auto* name = dynamic_cast<QLineEdit*>(form->GetControl(CFixtureForm::kJmeno));
    struct Case
    {
        int failures;
        bool saved;
        QString stored;
    };
    for (const Case& c : std::vector<Case>{{1, true, "Ivana"}, {2, false, "Ivana"}, {0, true, "Jitka"}}) {
        SCOPED_TRACE(c.failures);
        Messages().m_boxes.clear();
        if (form->GetState() == CZyrRecordView::kBrowse) {
            name->selectAll();
            TypeInto(name, c.saved && c.failures == 0 ? "Jitka" : "Ivana");
        }
        persons->m_nFailures = c.failures;
        EXPECT_EQ(ZyrSendCommand(form, kCmdSave) && form->GetState() == CZyrRecordView::kBrowse, c.saved);
        EXPECT_EQ(Rows("SELECT Jmeno FROM Osoby").value(0), c.saved ? c.stored : "Ivana");
        if (c.saved) {
            EXPECT_TRUE(Messages().m_boxes.empty());
        } else {
            ASSERT_EQ(Messages().m_boxes.size(), 1u);
            // The database's words stand behind the program's: the record is locked by another.
            EXPECT_TRUE(Messages().m_boxes[0].text.contains(QStringLiteral("uzamčen")))
                << Messages().m_boxes[0].text.toStdString();
            EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
            EXPECT_TRUE(persons->IsEditing());
            EXPECT_EQ(name->text(), "Ivana") << "the typed text stays";
            name->selectAll();
            TypeInto(name, "Jitka");
        }
    }
}

// A form opened on its one row by a name keeps that row by its key once a save renames it: an undo, a refresh and a
// reload read it again, and the next typing is saved into it.
TEST_P(ZyrRecordViewAloneTest, AFormOpenedByANameKeepsItsRowOnceASaveRenamesIt)
{
    CreateFixture(3);
    const std::vector<std::pair<const char*, int>> rereads = {
        {"an undo", kCmdCancelEdit}, {"a refresh", kCmdRefresh}, {"a reload", kCmdReload}};
    int renamed = 0;
    for (const auto& [step, command] : rereads) {
        SCOPED_TRACE(step);
        CRsFixOsoby* persons = nullptr;
        const QString surnameNow = renamed == 0 ? QStringLiteral("Černý 0002") : QStringLiteral("Nový %1").arg(renamed);
        CFixtureForm* form = OpenAlone(QStringLiteral("Osoby.Prijmeni = '%1'").arg(surnameNow), persons);
        ASSERT_EQ(persons->GetKey(), 2);
        auto* surname = dynamic_cast<QLineEdit*>(form->GetControl(CFixtureForm::kPrijmeni));
        auto* name = dynamic_cast<QLineEdit*>(form->GetControl(CFixtureForm::kJmeno));
        surname->selectAll();
        TypeInto(surname, QStringLiteral("Nový %1").arg(++renamed));
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
        ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        if (command == kCmdCancelEdit) {
            name->selectAll();
            TypeInto(name, "Zpět");
            ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
        }
        ZyrSendCommand(form, command);
        EXPECT_EQ(persons->GetKey(), 2);
        EXPECT_FALSE(persons->IsEOF()) << "the form holds its row";
        EXPECT_EQ(surname->text(), QStringLiteral("Nový %1").arg(renamed));
        name->selectAll();
        TypeInto(name, step);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit) << "the form takes typing";
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
        EXPECT_EQ(Rows("SELECT nOsoby, Prijmeni, Jmeno FROM Osoby WHERE nOsoby = 2"),
                  QStringList({QStringLiteral("2|Nový %1|%2").arg(renamed).arg(QString::fromUtf8(step))}));
    }
}

TEST_P(ZyrRecordViewAloneTest, DeletingTheOnlyRecordStartsANewOneUnlessTheRecordsetCannotReopen)
{
    CreateFixture(3);
    struct Case
    {
        long key;
        bool reopens;
        bool asCommand; // the delete command reopens the recordset itself
    };
    for (const Case& c : std::vector<Case>{{1, true, false}, {2, false, false}, {3, false, true}}) {
        SCOPED_TRACE(c.key);
        const QString filter = QStringLiteral("Osoby.nOsoby=%1").arg(c.key);
        CRsUnopenableOsoby* persons = nullptr;
        CFixtureForm* form = nullptr;
        if (c.asCommand) {
            CRsUnopenableCommandOsoby* command = nullptr;
            form = OpenAlone(filter, command);
            persons = command;
        } else {
            form = OpenAlone(filter, persons);
        }
        Messages().m_boxes.clear();
        Messages().m_answers = {EZyrAnswer::Yes};
        persons->m_bFailNextOpen = !c.reopens;
        EXPECT_TRUE(ZyrSendCommand(form, kCmdDelete));
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Osoby WHERE nOsoby=%1").arg(c.key)).value(0), "0");
        // The open's failure is the one message after the question; nothing is added to the closed recordset.
        ASSERT_EQ(Messages().m_boxes.size(), c.reopens ? 1u : 2u);
        if (!c.reopens) {
            EXPECT_TRUE(Messages().m_boxes[1].text.startsWith(QStringLiteral("Chyba otevření")))
                << Messages().m_boxes[1].text.toStdString();
        }
        EXPECT_EQ(form->GetState(), c.reopens ? CZyrRecordView::kNew : CZyrRecordView::kBrowse);
        EXPECT_EQ(persons->IsOpen(), c.reopens);
        if (c.reopens) {
            EXPECT_EQ(dynamic_cast<QLineEdit*>(form->GetControl(CFixtureForm::kPrijmeni))->text(), "");
        }
        EXPECT_TRUE(form->GetParentFrame()->isVisible());
    }
}

TEST_P(ZyrRecordViewAloneTest, AFormBesideItsListFollowsTheRowAndKeepsTheFocusWhileNew)
{
    CreateFixture(3);
    auto* list = new CFixtureList;
    auto* form = new CFixtureForm;
    OpenFormAboveList(ZyrDb(), list, form);
    auto* surname = dynamic_cast<QLineEdit*>(form->GetControl(CFixtureForm::kPrijmeni));
    EXPECT_EQ(surname->text(), "Dvořák 0001");
    ZyrSendCommand(list, kCmdRecordNext);
    EXPECT_EQ(surname->text(), "Černý 0002");
    EXPECT_FALSE(form->IsCommandEnabled(kCmdBeginEdit)) << "the form beside its list is read-only";

    QApplication::setActiveWindow(form->GetParentFrame());
    EXPECT_TRUE(ZyrSendCommand(list, kCmdNew));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
    surname->setFocus();
    list->setFocus();
    ASSERT_FALSE(Messages().m_boxes.empty());
    EXPECT_EQ(Messages().m_boxes.back().text, "Nejdříve uložte nebo obnovte editovaný záznam!");
    EXPECT_NE(QApplication::focusWidget(), list);
    EXPECT_TRUE(form->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == form);
}

// A form above its list that lists the rows again after its save, as a code list's does.
class CReloadingFixtureForm : public CFixtureForm
{
protected:
    void OnAfterSave() override
    {
        CFixtureForm::OnAfterSave();
        GetDocument()->GetListView()->Reload();
    }
};

// A save that moves the record's row in the sorted list beside the form leaves the form on its record, the list on
// that row, and the next typing goes into that record.
TEST_P(ZyrRecordViewAloneTest, AFormAboveItsListKeepsItsRecordWhenItsSaveMovesTheRow)
{
    CreateFixture(3);
    auto* list = new CFixtureList;
    auto* form = new CReloadingFixtureForm;
    OpenFormAboveList(ZyrDb(), list, form)->SetReadOnlyTemplate(false);
    emit list->horizontalHeader()->sectionClicked(0);
    ASSERT_TRUE(ZyrSendCommand(list, kCmdSortAscending));
    QApplication::processEvents();
    list->SelectRow(0);
    const long shown = form->GetRecordset()->GetKey();
    ASSERT_EQ(list->GetCurrentKey(), shown);
    auto* surname = dynamic_cast<QLineEdit*>(form->GetControl(CFixtureForm::kPrijmeni));
    auto* name = dynamic_cast<QLineEdit*>(form->GetControl(CFixtureForm::kJmeno));
    surname->selectAll();
    TypeInto(surname, "Zeman");
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    QApplication::processEvents();
    EXPECT_NE(list->FindRowByKey(shown), 0) << "the save moved the row";
    EXPECT_EQ(form->GetRecordset()->GetKey(), shown);
    EXPECT_EQ(list->GetCurrentKey(), shown);
    EXPECT_EQ(form->GetCurrentKey(), shown) << "the form's row of its list is its record's";
    EXPECT_EQ(surname->text(), "Zeman");
    name->selectAll();
    TypeInto(name, "Eliška");
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOsoby, Prijmeni, Jmeno FROM Osoby WHERE Prijmeni = 'Zeman' OR "
                                  "Jmeno = 'Eliška'")),
              QStringList({QStringLiteral("%1|Zeman|Eliška").arg(shown)}));
    // A sort that moves the row moves neither the form nor the list off the record.
    const int place = list->FindRowByKey(shown);
    ASSERT_TRUE(ZyrSendCommand(list, kCmdSortDescending));
    QApplication::processEvents();
    EXPECT_NE(list->FindRowByKey(shown), place) << "the sort moved the row";
    EXPECT_EQ(form->GetRecordset()->GetKey(), shown);
    EXPECT_EQ(list->GetCurrentKey(), shown);
    EXPECT_EQ(form->GetCurrentKey(), shown);
}

TEST_P(ZyrRecordViewAloneTest, OnlyAFormThatAsksForItHasTheFormatBarAndItsMenuInItsFrame)
{
    CreateFixture(1);
    for (const bool asks : {true, false}) {
        SCOPED_TRACE(asks);
        // The frame showed a form with rich text before.
        auto frame = std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame);
        frame->ShowFormatBar();
        CZyrParamCreate request;
        request.m_strFilter = "Osoby.nOsoby=1";
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        auto* form = new CFixtureForm;
        form->SetHasFormatBar(asks);
        ASSERT_TRUE(document->OpenFormView(form, frame.get(), std::make_unique<CRsFixOsoby>(&ZyrDb())));
        EXPECT_EQ(FindChildrenOfClass<CZyrFormatBar>(frame.get()).size(), asks ? 1 : 0);
        EXPECT_EQ(frame->GetFormatBar() != nullptr, asks);
        QStringList menus;
        for (QAction* action : frame->menuBar()->actions())
            menus << action->text();
        EXPECT_EQ(menus, asks ? QStringList{"Formátování"} : QStringList());
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrRecordViewAloneTest);

} // namespace ZYR_UNITY_ID
} // namespace
