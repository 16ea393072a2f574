#pragma once

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "query/view/QueryControlIds.h"
#include "query/view/pages/WizQOpen.h"
#include "query/view/pages/WizQPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a search page asked the doc manager for, as its tests compare it: the template, the
// request's filter, sort and flags, and the context the opened view would find.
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
    bool processor = false;
    bool solver = false;
    CZyrDateTime periodFrom;
    CZyrDateTime periodTo;
    bool periodOption = false;
};

inline SWizQOpened WizQOpened(const COpenRecorder::SOpened& opened)
{
    const auto* request = opened.RequestAs<CQelParamCreate>();
    const CQelParam::CContext& context = opened.context;
    return {.templateId = opened.templateId,
            .filter = opened.Filter(),
            .sort = opened.Sort(),
            .allNodes = request && request->m_bSearchResult,
            .pick = opened.Pick(),
            .returnId = opened.request ? opened.request->m_nCallerSideValue : 0,
            .overviewKind = context.OverviewKind,
            .curNode = context.CurNode,
            .processor = request && request->m_bProcessorScope,
            .solver = request && request->m_bSolverScope,
            .periodFrom = context.PeriodFrom,
            .periodTo = context.PeriodTo,
            .periodOption = context.PeriodOption};
}

// A search page filled and finished: the list it opens and the filter it opens it on.
template <class Fixture> struct SWizQFinished
{
    const char* name;
    int code;
    std::function<void(Fixture&)> fill;
    QString filter;
    int templateId;
};

// A search page as a step of the map-drawing wizard, filled: the condition it moves on with, shown as its caption.
template <class Fixture> struct SWizQMapStep
{
    int code;
    std::function<void(Fixture&)> fill;
    QString caption;
};

// The map-drawing wizard as far as the pages see it.
class CWizQMapDrawingSheet : public CWizQOpen
{
public:
    bool IsMapDrawingWizard() const override { return true; }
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
        m_recorder.emplace();
        Seed();
    }
    // The rows a fixture's pages search, written once the database is open.
    virtual void Seed() {}
    void TearDown() override
    {
        m_pSheet.reset();
        m_recorder.reset();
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
    // A text typed by hand, which lets the values that depend on the edit go.
    void Edit(int id, const QString& text) const
    {
        auto* edit = qobject_cast<QLineEdit*>(Control(id));
        if (!edit) {
            ADD_FAILURE() << "no edit " << id;
            return;
        }
        edit->setText(text);
        emit edit->textEdited(text);
    }
    CWizQPage* Page() const { return m_pSheet->GetQueryPage(); }
    // What the page's picker button opened (an empty record when it opened nothing).
    SWizQOpened PressPicker(int id)
    {
        m_recorder->m_opened.clear();
        if (auto* button = qobject_cast<QPushButton*>(Control(id)))
            button->click();
        else
            ADD_FAILURE() << "no button " << id;
        return m_recorder->m_opened.empty() ? SWizQOpened{} : WizQOpened(m_recorder->m_opened.back());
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
    // The organisation Alfa (10) with its unit Odbor A (3) and its person Nováková (5, OS05).
    void InsertOrganisation()
    {
        using namespace Qt::StringLiterals;
        Db().ExecuteSQL(
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-ORG-10', %1, 'Alfa', 'A')"_s.arg(
                m_nOwnNode));
        Db().ExecuteSQL(
            u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, NazOrgStrukt, "
            "WbsOrgStrukt) VALUES (3, 'U3', %1, 10, NULL, 1, 'Odbor A', 'R1')"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Prijmeni) VALUES (5, 'G-OS-5', %1, "
                        "10, 'OS05', 'Nováková')"_s.arg(m_nOwnNode));
    }
    // A kind (a row of Typy) with the key and name below the branch root of the GUID.
    void InsertKind(long key, const char* name, const char* rootGuid)
    {
        using namespace Qt::StringLiterals;
        Db().ExecuteSQL(u"INSERT INTO Typy (nTypu, gTypu, nTypuVys, NazTypu, JePlatny, PorTypu, WbsTypu) SELECT %1, "
                        "'G-T-%1', nTypu, '%2', 'A', %1, 'Z%1' FROM Typy WHERE gTypu = '%3'"_s.arg(key)
                            .arg(QString::fromUtf8(name), QLatin1String(rootGuid)));
    }
    // The combo lists the item of this installation's node but not the foreign one with this
    // node chosen, and the other way round with the foreign node "Cizí" chosen.
    void ExpectFollowsTheNode(int combo, const QString& own, const QString& foreign) const
    {
        using namespace Qt::StringLiterals;
        Pick(kNodeControl, u"Vlastní uzel"_s);
        EXPECT_TRUE(Items(combo).contains(own)) << combo;
        EXPECT_FALSE(Items(combo).contains(foreign)) << combo;
        Pick(kNodeControl, u"Cizí"_s);
        EXPECT_FALSE(Items(combo).contains(own)) << combo;
        EXPECT_TRUE(Items(combo).contains(foreign)) << combo;
    }
    // A foreign node (77, "Cizí"), two kinds of means (9001 "Auta", 9002 "Lodě") and a means of
    // each: Bus (5) of this installation's node and Parník (6) of the foreign one.
    void InsertMeansOfTwoNodes()
    {
        using namespace Qt::StringLiterals;
        Db().ExecuteSQL(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (77, 'G-U-OTHER', 'Cizí')"_s);
        for (const auto& [key, name] : {std::pair{9001, "Auta"}, {9002, "Lodě"}})
            InsertKind(key, name, "5C37F183-C02A-4585-89A5-9CF98C552ABB");
        Db().ExecuteSQL(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr) VALUES (5, 'G-PR-5', "
                        "%1, 'Bus', 9001), (6, 'G-PR-6', 77, 'Parník', 9002)"_s.arg(m_nOwnNode));
    }
    // Two kinds of services (9201 "Doprava", 9202 "Ostraha") and a service of each: Odvoz (1) of this
    // installation's node and Hlídání (2) of the foreign node that InsertMeansOfTwoNodes writes.
    void InsertServicesOfTwoNodes()
    {
        using namespace Qt::StringLiterals;
        for (const auto& [key, name] : {std::pair{9201, "Doprava"}, {9202, "Ostraha"}})
            InsertKind(key, name, "CC93E375-7A76-4B5D-81E9-00E60D382453");
        Db().ExecuteSQL(u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby, nTypuSluzby) VALUES (1, 'G-S-1', "
                        "%1, 'Odvoz', 9201), (2, 'G-S-2', 77, 'Hlídání', 9202)"_s.arg(m_nOwnNode));
    }
    // Chooses the item as the user does, so that the combos that follow it refill.
    void Pick(int id, const QString& text) const
    {
        Choose(id, text);
        if (auto* combo = qobject_cast<QComboBox*>(Control(id)))
            emit combo->activated(combo->currentIndex());
    }
    // A look at the sheet when a folder for the grabs is given.
    void Grab(const QString& name) const
    {
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            m_pSheet->grab().save(folder + QStringLiteral("/%1.png").arg(name));
    }
    // The texts of a combo's items.
    QStringList Items(int id) const
    {
        QStringList items;
        if (auto* combo = qobject_cast<QComboBox*>(Control(id)))
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
        return items;
    }
    // The row of the key of a recordset with its organisation looked up, picked for the command.
    template <class Rows> void PickWithOrganisation(int command, long key)
    {
        Rows rows;
        rows.m_pOrg->SetUsed();
        ReturnPick(command, rows, key);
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
    // The page of the code shown afresh and emptied, filled (a look at it when a folder for the grabs is
    // given) and finished: what it opened.
    template <class Fill> SWizQOpened FinishFilled(int code, const Fill& fill)
    {
        if (!Show(code)) {
            ADD_FAILURE() << "no page " << code;
            return {};
        }
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        fill();
        Grab(QStringLiteral("wizq-%1").arg(code));
        return Finish();
    }
    // The page of the code shown afresh and emptied, filled, and its button pressed: what it opened.
    template <class Fill> SWizQOpened PressFilled(int code, int command, const Fill& fill)
    {
        if (!Show(code)) {
            ADD_FAILURE() << "no page " << code;
            return {};
        }
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        fill();
        return Press(command);
    }
    // A picker opened its list with the filter and sort, to pick from every node.
    static void ExpectPicker(const SWizQOpened& opened, int templateId, const QString& filter, const QString& sort)
    {
        EXPECT_EQ(opened.templateId, templateId);
        EXPECT_EQ(opened.filter, filter);
        EXPECT_EQ(opened.sort, sort);
        EXPECT_TRUE(opened.pick);
        EXPECT_TRUE(opened.allNodes);
    }
    // The page of the code as a step of the map-drawing wizard, shown and emptied; its next step 8436.
    CWizQPage* ShowInMapWizard(int code)
    {
        m_pSheet = std::make_unique<CWizQMapDrawingSheet>();
        m_pSheet->SetQueryId(code);
        m_pSheet->CreateQueryPage();
        CWizQPage* page = m_pSheet->GetQueryPage();
        if (!page)
            return nullptr;
        page->SetNextPage(kPageMapWizardNext);
        m_pSheet->Start();
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        return page;
    }
    static constexpr int kPageMapWizardNext = 8436;
    // Each case's page in the map-drawing wizard, filled, moves on to the next step with its condition
    // as its caption and opens nothing.
    template <class Fixture, size_t N> void ExpectEachMovesOnInMapWizard(const SWizQMapStep<Fixture> (&cases)[N])
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.code);
            CWizQPage* page = ShowInMapWizard(c.code);
            ASSERT_NE(page, nullptr);
            auto* next = qobject_cast<QPushButton*>(ZyrFindControl(m_pSheet.get(), kCmdWizNext));
            ASSERT_NE(next, nullptr);
            EXPECT_TRUE(next->isEnabled());
            c.fill(static_cast<Fixture&>(*this));
            m_recorder->m_opened.clear();
            EXPECT_EQ(page->OnWizardNext(), kPageMapWizardNext);
            EXPECT_EQ(page->GetCaptionText(), c.caption);
            EXPECT_TRUE(m_recorder->m_opened.empty());
            Grab(QStringLiteral("wizq-map-%1").arg(c.code));
        }
    }
    // Every control of the shown page filled as far as it goes: this installation's node, the last
    // item of every other combo but the overview, a text with an apostrophe, a LIKE wildcard and a list separator in
    // every edit (a date in the date edits), every check box ticked.
    void FillEverything(const QList<int>& dateEdits = {}) const
    {
        using namespace Qt::StringLiterals;
        if (Control(kNodeControl))
            Pick(kNodeControl, u"Vlastní uzel"_s);
        for (auto* combo : FindChildrenOfClass<CZyrComboBox>(Page())) {
            if (const int id = ZyrGetControlId(combo); id == kNodeControl || id == kOverview)
                continue;
            combo->Refill();
            if (combo->count() > 1)
                combo->setCurrentIndex(combo->count() - 1);
        }
        for (QLineEdit* edit : Page()->findChildren<QLineEdit*>()) {
            if (!qobject_cast<QComboBox*>(edit->parent()))
                edit->setText(dateEdits.contains(ZyrGetControlId(edit)) ? u"1.2.2024"_s : u"o'b%_\\;x"_s);
        }
        for (QCheckBox* box : Page()->findChildren<QCheckBox*>())
            box->setChecked(true);
    }
    // Runs the condition over the aliases it names and those a list joins for its bare column names,
    // each left-joined to its table under that alias (the alias's own name unless `tables` gives it,
    // a derived table for one this database lacks): a column or an alias that the list's tables do
    // not have fails the query.
    void ExpectConditionRuns(const QString& condition, const QString& main, const QMap<QString, QString>& tables = {},
                             const QStringList& joined = {})
    {
        using namespace Qt::StringLiterals;
        ASSERT_FALSE(condition.isEmpty());
        QString sql = u"SELECT COUNT(*) FROM %1 %2"_s.arg(tables.value(main, main), main);
        for (const QString& name : joined)
            sql += u" LEFT JOIN %1 %2 ON 1 = 0"_s.arg(tables.value(name, name), name);
        QStringList aliases = joined;
        static const QRegularExpression alias(u"\\b([A-Za-z][A-Za-z0-9]*)\\.[A-Za-z]"_s);
        for (const QRegularExpressionMatch& match : alias.globalMatch(condition)) {
            const QString name = match.captured(1);
            if (name == main || aliases.contains(name))
                continue;
            aliases << name;
            sql += u" LEFT JOIN %1 %2 ON 1 = 0"_s.arg(tables.value(name, name), name);
        }
        try {
            EXPECT_EQ(QueryRows(Db(), sql + u" WHERE "_s + condition), QStringList{u"0"_s}) << condition.toStdString();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << "\n" << condition.toStdString();
        }
    }
    // Runs each statement with this installation's node for %1.
    void ExecuteWithOwnNode(std::initializer_list<QString> statements)
    {
        for (const QString& sql : statements)
            Db().ExecuteSQL(sql.contains(QStringLiteral("%1")) ? sql.arg(m_nOwnNode) : sql);
    }
    // Each case's page, shown afresh, filled and finished, opens its list on its filter over every node.
    template <class Fixture, size_t N> void ExpectEachFinished(const SWizQFinished<Fixture> (&cases)[N])
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const SWizQOpened opened = FinishFilled(c.code, [&] { c.fill(static_cast<Fixture&>(*this)); });
            EXPECT_EQ(opened.templateId, c.templateId);
            EXPECT_EQ(opened.filter, c.filter);
            EXPECT_TRUE(opened.allNodes);
        }
    }
    // The fullest condition of each page, every control filled, runs over the main table of its list and
    // the tables of its aliases.
    void ExpectFullestConditionsRun(const std::vector<std::pair<int, QString>>& pages,
                                    const QMap<QString, QString>& tables = {})
    {
        for (const auto& [code, main] : pages) {
            SCOPED_TRACE(code);
            const SWizQOpened opened = FinishFilled(code, [&] { FillEverything(); });
            ExpectConditionRuns(opened.filter, main, tables);
        }
    }
    // Presses the page's button: what it opened.
    SWizQOpened Press(int command)
    {
        m_recorder->m_opened.clear();
        ZyrSendCommand(m_pSheet->GetQueryPage(), command);
        EXPECT_EQ(m_recorder->m_opened.size(), 1u) << command;
        return m_recorder->m_opened.empty() ? SWizQOpened{} : WizQOpened(m_recorder->m_opened.back());
    }
    // Presses Finish; what the page opened (an empty record when it opened nothing).
    SWizQOpened Finish()
    {
        m_recorder->m_opened.clear();
        ZyrSendCommand(m_pSheet.get(), kCmdWizFinish);
        return m_recorder->m_opened.empty() ? SWizQOpened{} : WizQOpened(m_recorder->m_opened.back());
    }

    std::optional<COpenRecorder> m_recorder;
    std::unique_ptr<CWizQOpen> m_pSheet;
};
