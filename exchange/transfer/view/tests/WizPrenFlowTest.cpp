/*
 * Drives the transfer wizard in tests and checks where Next and Back lead, what the pages enable
 * and where a preset starts. A test fills a CTrWizPrenChoice, opens a CWizPren on it, acts on the
 * controls of the live pages and reads the result back from the active page, the sheet's choice
 * and the message boxes. The flow itself is one table run by one loop, so a new move is a new row.
 * The message list and the edition flag belong to the fixture and outlive a sheet, so they are set
 * again before each row that depends on them.
 */
#include "exchange/transfer/view/tests/WizPrenTest.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/ui/testkit/FileDialogSteps.h"
#include "plan/RsKp.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

#include <QComboBox>
#include <QFileDialog>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;
using namespace WizPrenTesting;

// The moves from page to page, as the user makes them or a preset starts them, and what each page enables.
class WizPrenFlowTest : public WizPrenTest
{
};

TEST_P(WizPrenFlowTest, WithoutAPresetTheWizardOpensOnTheDirectionWithExportChosenAndOnlyNext)
{
    CWizPren sheet;
    // Choice() is called without a page here, while the other tests pass the page they want. The
    // expectations below therefore pin the defaults: the direction page, export ticked, and no way
    // back or to the end.
    sheet.Open(Choice());
    EXPECT_EQ(ActivePage(sheet), CWizPren::kPageSelBase);
    EXPECT_TRUE(Button(sheet.m_pageSelBase, kExportWizPrenSelBase)->isChecked());
    EXPECT_FALSE(Button(sheet, kCmdWizBack)->isEnabled());
    EXPECT_TRUE(Button(sheet, kCmdWizNext)->isEnabled());
    EXPECT_FALSE(Button(sheet, kCmdWizFinish)->isEnabled());
    EXPECT_EQ(sheet.windowTitle(), u"Nastavení přenosu dat."_s);
}

// Every row of the flow: the page, what the user or a preset chose, the move; the page the flow
// names and the page it lands on.
TEST_P(WizPrenFlowTest, EveryMoveOfTheFlowGoesWhereTheFlowNamesIt)
{
    // The rows that sign need a private key file that exists. QFile::copy does not overwrite, so
    // key.txt has to be a name that nothing else in the test directory uses.
    QFile::copy(Path(u"sender.txt"_s), Path(u"key.txt"_s));
    struct Case
    {
        const char* name;
        // The page the sheet opens on. The loop asserts it before anything is chosen, so a row
        // cannot pass from a wrong start.
        int page;
        // Copied to the edition before the sheet is built. The same move can differ by it: Next
        // from 8452 goes to 8453 without it and to 8639 with it.
        bool tpkv;
        // Changes the choice before Open, as a caller's preset would.
        std::function<void(CTrWizPrenChoice&)> preset;
        // Acts on the open sheet, as the user would, and so runs after Open.
        std::function<void(CWizPren&)> choose;
        bool forward;
        // What NextTarget() or BackTarget() returns. It may be kStay, which is not a page, and for
        // that reason the landing is a field of its own.
        int target;
        // The page that is active after the move. In a row whose target is kStay it repeats the
        // starting page.
        int landing;
    };
    const auto none = [](CTrWizPrenChoice&) {};
    const auto untouched = [](CWizPren&) {};
    // The mode is captured by value, because the returned function runs in the loop, long after
    // this call has ended.
    const auto mode = [](int exportMode) { return [exportMode](CTrWizPrenChoice& c) { c.exportMode = exportMode; }; };
    // The page is looked up in the sheet handed in, since each row builds a new one. click() is
    // used rather than setting the state, so that the page reacts as it does to the user.
    const auto tick = [](int page, int control) {
        return [page, control](CWizPren& sheet) { Button(*sheet.FindPage(page), control)->click(); };
    };
    // Signing is asked for with a key file that this test does not create. Row "protection sign
    // without a key" expects Next to refuse it and stay on 8448.
    const auto noKey = [this](CTrWizPrenChoice& c) {
        c.sign = true;
        c.privateKeyFile = Path(u"missing.txt"_s);
    };
    // Differs from noKey in the file alone, so the pair shows that the existence of the key
    // decides between moving on to 8442 and staying on 8448.
    const auto withKey = [this](CTrWizPrenChoice& c) {
        c.sign = true;
        c.privateKeyFile = Path(u"key.txt"_s);
    };
    // The document row as the crisis-plan pages fill it.
    const auto processorChosen = [](CWizPren& sheet) {
        // The values go into the sheet's document row first, and UpdateData(false) then carries
        // them to the controls. With the two steps swapped the page would still show its old,
        // empty fields when Next is pressed.
        CRsZpr& processor = *sheet.GetDocument()->m_pZpr;
        processor.m_pOrg->m_nUzlu = 1;
        processor.m_pOrg->m_strNazOrg = u"Krajský úřad"_s;
        processor.m_strNazZpr = u"Odbor krizového řízení"_s;
        sheet.m_pageKpZpr.UpdateData(false);
    };
    const auto documentChosen = [](CWizPren& sheet) {
        CRsKp& document = *sheet.GetDocument();
        // The key, the name and the version have to describe one stored plan. Key 50 belongs to
        // version 1.0 of this plan; with another version typed beside it the page refuses to go
        // on.
        document.m_nKp = 50;
        document.m_strNazKp = u"Krizový plán"_s;
        document.m_strIdeVerKp = u"1.0"_s;
        sheet.m_pageKpKp.UpdateData(false);
    };
    // Must come before the loop, because the rows on the plan pages 8445, 8443 and 8444 look up
    // the stored plans.
    SeedPlans();
    const int stay = CZyrPropertyPageEx::kStay;
    // Back from the file page 8447 depends on the export mode: 4 leads to 8449, 5 to 8455, 2 to
    // 8444 and 1001 to 8638, while 1004 and 1008 have no page before it and stay. Signing comes
    // before encryption: 8448 leads to 8442 when signing, to 8446 when only encrypting and
    // straight to 8447 with neither. After the password, 8442 goes to 8446 if encryption is ticked
    // as well. "password too short" types five characters, gets kStay and remains on 8442.
    const Case cases[] = {
        {"direction export", 8452, false, none, untouched, true, 8453, 8453},
        {"direction export TPKV", 8452, true, none, untouched, true, 8639, 8639},
        {"direction import", 8452, false, none, tick(8452, kImportWizPrenSelBase), true, 8454, 8454},
        {"type whole database", 8453, false, none, untouched, true, 8447, 8447},
        {"type visiting card", 8453, false, none, tick(8453, 7901), true, 8447, 8447},
        {"type plan document", 8453, false, none, tick(8453, 7902), true, 8445, 8445},
        {"type Excel", 8453, false, none, tick(8453, 7903), true, 8451, 8451},
        {"type data group", 8453, false, none, tick(8453, 7904), true, 8449, 8449},
        {"type nodes", 8453, false, none, tick(8453, 7905), true, 8455, 8455},
        {"type TPKV property", 8453, false, none, tick(8453, 7907), true, 8450, 8450},
        {"type own node", 8453, false, none, tick(8453, 7908), true, 8447, 8447},
        {"type back", 8453, false, none, untouched, false, 8452, 8452},
        {"TPKV type property", 8639, true, none, untouched, true, 8447, 8447},
        {"TPKV type archive", 8639, true, none, tick(8639, 7901), true, 8447, 8447},
        {"TPKV type Excel", 8639, true, none, tick(8639, 7902), true, 8451, 8451},
        {"TPKV type back", 8639, true, none, untouched, false, 8452, 8452},
        {"kind next", 8450, false, mode(7), untouched, true, 8447, 8447},
        {"kind back", 8450, false, mode(7), untouched, false, 8453, 8453},
        {"group next", 8449, false, mode(4), untouched, true, 8447, 8447},
        {"group back", 8449, false, mode(4), untouched, false, 8453, 8453},
        {"nodes next", 8455, false, mode(5),
         [](CWizPren& sheet) { SelectNode(*sheet.m_pageSelNode.GetList(), kTargetGuid); }, true, 8447, 8447},
        {"nodes back", 8455, false, mode(5), untouched, false, 8453, 8453},
        {"file back whole database", 8447, false, none, untouched, false, 8453, 8453},
        {"file back whole database TPKV", 8447, true, none, untouched, false, 8639, 8639},
        {"file back templates", 8447, false, mode(1004), untouched, false, stay, 8447},
        {"file back map icons", 8447, false, mode(1008), untouched, false, stay, 8447},
        {"file back accounting items", 8447, false, mode(1001), untouched, false, 8638, 8638},
        {"file back TPKV property", 8447, false, mode(7), untouched, false, 8450, 8450},
        {"file back TPKV property in TPKV", 8447, true, mode(7), untouched, false, 8639, 8639},
        {"file back without personal data", 8447, false, mode(6), untouched, false, 8450, 8450},
        {"file back nodes", 8447, false, mode(5), untouched, false, 8455, 8455},
        {"file back data group", 8447, false, mode(4), untouched, false, 8449, 8449},
        {"file back plan document", 8447, false, mode(2), untouched, false, 8444, 8444},
        {"protection neither", 8448, false, none, untouched, true, 8447, 8447},
        {"protection encrypt", 8448, false, [](CTrWizPrenChoice& c) { c.encrypt = true; }, untouched, true, 8446, 8446},
        {"protection sign", 8448, false, withKey, untouched, true, 8442, 8442},
        {"protection sign without a key", 8448, false, noKey, untouched, true, stay, 8448},
        {"protection back", 8448, false, none, untouched, false, 8447, 8447},
        {"password to file", 8442, false, none,
         [](CWizPren& sheet) { Edit(sheet.m_pageExpKey, CWizPrenExpKey::kPassword)->setText(u"tajné heslo"_s); }, true,
         8447, 8447},
        {"password to node", 8442, false, [](CTrWizPrenChoice& c) { c.encrypt = true; },
         [](CWizPren& sheet) { Edit(sheet.m_pageExpKey, CWizPrenExpKey::kPassword)->setText(u"tajné heslo"_s); }, true,
         8446, 8446},
        {"password too short", 8442, false, none,
         [](CWizPren& sheet) { Edit(sheet.m_pageExpKey, CWizPrenExpKey::kPassword)->setText(u"12345"_s); }, true, stay,
         8442},
        {"password back", 8442, false, none, untouched, false, 8448, 8448},
        {"target node next", 8446, false, none,
         [](CWizPren& sheet) { SelectNode(*sheet.m_pageExpNode.GetList(), kTargetGuid); }, true, 8447, 8447},
        {"target node back signing", 8446, false, [](CTrWizPrenChoice& c) { c.sign = true; }, untouched, false, 8442,
         8442},
        {"target node back", 8446, false, none, untouched, false, 8448, 8448},
        {"store next", 8638, false, mode(1001),
         [](CWizPren& sheet) { sheet.m_pageExpEvidUct.GetStore()->setCurrentIndex(1); }, true, 8447, 8447},
        {"store not chosen", 8638, false, mode(1001), untouched, true, stay, 8638},
        {"import back", 8454, false, [](CTrWizPrenChoice& c) { c.direction = 1; }, untouched, false, 8452, 8452},
        {"processor next", 8445, false, mode(2), processorChosen, true, 8443, 8443},
        {"processor back", 8445, false, mode(2), untouched, false, 8453, 8453},
        {"document next", 8443, false, mode(2), documentChosen, true, 8444, 8444},
        {"document back", 8443, false, mode(2), untouched, false, 8445, 8445},
        {"chapter next", 8444, false, mode(2), untouched, true, 8447, 8447},
        {"chapter back", 8444, false, mode(2), untouched, false, 8443, 8443},
        {"register tables next", 8451, false, mode(3), untouched, true, 8611, 8611},
        {"register tables next TPKV", 8451, true, mode(3), untouched, true, 8702, 8702},
        {"register tables back", 8451, false, mode(3), untouched, false, 8453, 8453},
        {"register tables back TPKV", 8451, true, mode(3), untouched, false, 8639, 8639},
        {"threat tables back", 8611, false, mode(3), untouched, false, 8451, 8451},
        {"stock tables back", 8702, true, mode(3), untouched, false, 8451, 8451},
    };
    for (const Case& c : cases) {
        // Adds the row's name to each failure below; otherwise a failed page number could not be
        // traced to its row.
        SCOPED_TRACE(c.name);
        Product().m_messages.m_messages.clear();
        // Assigned in each row, true or false, and before the sheet is constructed, so a TPKV row
        // cannot affect the one after it.
        m_pEdition->m_bTpkv = c.tpkv;
        // Choice(c.page) gives the start page, and the preset then changes only what the row is
        // about.
        CTrWizPrenChoice choice = Choice(c.page);
        c.preset(choice);
        CWizPren sheet;
        sheet.Open(choice);
        // A failed ASSERT leaves the whole test, so the remaining rows are not run. That is
        // accepted here, because the move of a sheet on the wrong page would tell nothing.
        ASSERT_EQ(ActivePage(sheet), c.page);
        c.choose(sheet);
        // The sheet hands out its active page as a more general type; the cast reaches
        // NextTarget() and BackTarget(), and the assertion after it guards the pointer.
        auto* page = dynamic_cast<CWizPrenPage*>(sheet.GetActivePage());
        ASSERT_NE(page, nullptr);
        // Asked before the move, while the starting page is still active and holds the values that
        // decide the target.
        EXPECT_EQ(c.forward ? page->NextTarget() : page->BackTarget(), c.target);
        // Opening, choosing and asking for the target may have left messages. They are dropped, so
        // that the last check counts the boxes of the move alone.
        Product().m_messages.m_messages.clear();
        if (c.forward)
            Next(sheet);
        else
            Back(sheet);
        // Landing and box are checked together. "password too short" has kStay on a forward move,
        // so a box must be there; "file back templates" has kStay on a backward move, so none may
        // be; "kind next" really moves, so again none.
        EXPECT_EQ(ActivePage(sheet), c.landing);
        // A page that keeps the user tells why, except where Back has nowhere to go.
        EXPECT_EQ(Boxes().isEmpty(), c.target != stay || !c.forward) << Boxes().join(u'\n').toStdString();
    }
}

// Each block builds its own sheet, so the blocks do not depend on each other's choices. The one
// lasting change is the key stored for node 3 in the second block.
TEST_P(WizPrenFlowTest, ThePagesEnableTheirButtonsAndControlsByTheirValues)
{
    {
        SCOPED_TRACE("nodes: Next only with a selection");
        CTrWizPrenChoice choice = Choice(8455);
        choice.exportMode = 5;
        CWizPren sheet;
        sheet.Open(choice);
        EXPECT_FALSE(Button(sheet, kCmdWizNext)->isEnabled());
        // The own node is picked on purpose: its key 1 must appear in selectedNodes and it must
        // also raise ownNodeSelected.
        SelectNode(*sheet.m_pageSelNode.GetList(), kOwnGuid);
        EXPECT_TRUE(Button(sheet, kCmdWizNext)->isEnabled());
        // The choice is read after Next, once the page has been left and its selection handed over
        // to the sheet.
        Next(sheet);
        EXPECT_EQ(sheet.GetChoice().selectedNodes, QList<long>{1});
        EXPECT_TRUE(sheet.GetChoice().ownNodeSelected);
        EXPECT_EQ(Edit(sheet.m_pageExpPop, kCaptionWizPrenExpPop)->text(), u"Vybrané uzly"_s);
    }
    {
        SCOPED_TRACE("target nodes: only those with a public key, Next for a chosen one");
        CWizPren sheet;
        sheet.Open(Choice(8446));
        // The third node of the fixture has no public key yet and is missing from the list.
        // Without the target's key nothing could be encrypted for it.
        EXPECT_EQ(NodeGuids(*sheet.m_pageExpNode.GetList()), (QStringList{kOwnGuid, kTargetGuid}));
        EXPECT_FALSE(Button(sheet, kCmdWizNext)->isEnabled());
        SelectNode(*sheet.m_pageExpNode.GetList(), kTargetGuid);
        EXPECT_TRUE(Button(sheet, kCmdWizNext)->isEnabled());
        EXPECT_EQ(sheet.m_pageExpNode.GetTargetNodeGid(), kTargetGuid);
        // A key stored meanwhile shows on the next visit.
        Exec(u"UPDATE Uzle SET PubKeyUzlu = 'K' WHERE nUzlu = 3"_s);
        // Signing is not chosen, so Back skips the password page and lands on the protection page
        // 8448.
        Back(sheet);
        // The sheet was opened directly on 8446 with encryption unticked. Without this click Next
        // would go from 8448 to 8447 and the list would not be visited again.
        Button(sheet.m_pageExpSec, kEncrypt)->click();
        Next(sheet);
        ASSERT_EQ(ActivePage(sheet), 8446);
        EXPECT_EQ(NodeGuids(*sheet.m_pageExpNode.GetList()), (QStringList{kOwnGuid, kTargetGuid, kKeylessGuid}));
        // The list has been filled anew and the target picked before is no longer selected, so
        // Next waits for a new selection.
        EXPECT_FALSE(Button(sheet, kCmdWizNext)->isEnabled());
    }
    {
        SCOPED_TRACE("protection: the visiting card is never encrypted, Back clears both flags");
        CTrWizPrenChoice choice = Choice(8448);
        choice.exportMode = 1;
        CWizPren sheet;
        sheet.Open(choice);
        EXPECT_FALSE(Button(sheet.m_pageExpSec, kEncrypt)->isEnabled());
        EXPECT_TRUE(Button(sheet.m_pageExpSec, kSign)->isEnabled());
        // Signing is ticked first, so that the false expected after Back shows a flag being
        // cleared and not one that was never set.
        Button(sheet.m_pageExpSec, kSign)->click();
        Back(sheet);
        EXPECT_FALSE(sheet.GetChoice().sign);
        EXPECT_FALSE(sheet.GetChoice().encrypt);
    }
    {
        SCOPED_TRACE("kind: the department only for the departmental kinds, and required there");
        CTrWizPrenChoice choice = Choice(8450);
        choice.exportMode = 7;
        CWizPren sheet;
        sheet.Open(choice);
        // isVisible() is true only when the parents are visible too. Without show() the department
        // would count as hidden whatever the kind.
        sheet.show();
        QComboBox* department = sheet.m_pageExpTpkv.GetDepartment();
        EXPECT_FALSE(department->isVisible());
        // The buttons of the kinds are numbered upwards from kImportShp, and the offset is the
        // kind stored in the choice. Offset 4 needs a department; offset 3, clicked below, does
        // not and yields kind 3.
        Button(sheet.m_pageExpTpkv, kImportShp + 4)->click();
        EXPECT_TRUE(department->isVisible());
        Product().m_messages.m_messages.clear();
        // The department is still empty, so Next stays on 8450 and names the missing field.
        Next(sheet);
        EXPECT_EQ(ActivePage(sheet), 8450);
        EXPECT_EQ(Boxes(), QStringList{u"Není vyplněn rezort !"_s});
        Button(sheet.m_pageExpTpkv, kImportShp + 3)->click();
        EXPECT_FALSE(department->isVisible());
        Next(sheet);
        EXPECT_EQ(ActivePage(sheet), 8447);
        EXPECT_EQ(sheet.GetChoice().kind, 3);
        EXPECT_EQ(Edit(sheet.m_pageExpPop, kCaptionWizPrenExpPop)->text(),
                  u"Majetek TPKV bez osobních údajů ze všech uzlů"_s);
    }
    {
        SCOPED_TRACE("record store: the store names the note and the caption of the accounting items");
        CTrWizPrenChoice choice = Choice(8638);
        choice.exportMode = 1001;
        CWizPren sheet;
        sheet.Open(choice);
        // The wizard starts on this page for the accounting items, so there is nothing to go back
        // to.
        EXPECT_EQ(Button(sheet, kCmdWizBack)->isEnabled(), false);
        Product().m_messages.m_messages.clear();
        Next(sheet);
        EXPECT_EQ(Boxes(), QStringList{u"Pole \"Ident. evid. skladu\" není vyplněné !"_s});
        // Index 0 stands for no store, which the refusal above has just shown. Index 1 is the
        // seeded store with key 4, and both the choice and the proposed note must name it.
        sheet.m_pageExpEvidUct.GetStore()->setCurrentIndex(1);
        Next(sheet);
        ASSERT_EQ(ActivePage(sheet), 8447);
        EXPECT_EQ(sheet.GetChoice().storeKey, 4);
        EXPECT_EQ(Edit(sheet.m_pageExpPop, kPopisGroup)->text(),
                  u"Účetní položky pro jakýkoliv uzel a evid. sklad SKLAD-4"_s);
        EXPECT_EQ(Edit(sheet.m_pageExpPop, kCaptionWizPrenExpPop)->text(), u"Datový set účetních položek"_s);
    }
    {
        SCOPED_TRACE("type page: the plain export without personal data is never offered");
        CWizPren sheet;
        sheet.Open(Choice(8453));
        // Needed for the first check to mean anything: on a sheet that is not shown each button
        // reports itself invisible. The second check proves that the page is really on screen.
        sheet.show();
        EXPECT_FALSE(Button(sheet.m_pageSelExp, kWithoutPersonalData)->isVisible());
        EXPECT_TRUE(Button(sheet.m_pageSelExp, kTpkvProperty)->isVisible());
    }
}

// Starts the wizard through RunRouted, the way the rest of the program does, with a factory that
// puts a driven sheet in place of the interactive one. The callback only looks and never presses
// Finish.
TEST_P(WizPrenFlowTest, APresetOpensTheWizardAtItsPage)
{
    CTrWizPrenChoice seen;
    int shown = 0;
    // The factory holds references to seen and shown, so both are declared before it and each
    // RunRouted call is made while they are alive.
    CTrWizPren::SetSheetFactory([&](QObject*) {
        ++shown;
        return std::make_unique<CDrivenWizard>([&](CWizPren& sheet) {
            seen = sheet.GetChoice();
            // From here on the copied choice is overwritten with what the page displays: the
            // active page, the two ticks and the file name. The rows then check the screen and not
            // merely the preset.
            seen.startPage = ActivePage(sheet);
            if (seen.startPage == 8454) {
                QStringList filters;
                // The steps are registered before the click, because the click opens a modal
                // dialog and returns only after it is closed. They read the filters and reject, so
                // no file is taken.
                InTheFileDialog([&](QFileDialog* dialog) {
                    filters = dialog->nameFilters();
                    dialog->reject();
                });
                Button(sheet.m_pageSelImp, kBrowseFile)->click();
                EXPECT_EQ(filters, (QStringList{u"Microsoft Excel (*.xls)"_s, u"Microsoft Excel 2007 (*.xlsx)"_s}));
            }
            if (seen.startPage == 8447) {
                seen.ftpUpload = Button(sheet.m_pageExpPop, CWizPrenExpPop::kUpload)->isChecked();
                seen.updateCheck = Button(sheet.m_pageExpPop, CWizPrenExpPop::kUpdate)->isChecked();
                seen.fileName = Edit(sheet.m_pageExpPop, kFileName)->text();
            }
        });
    });
    m_shell.m_pContext->m_nDesignation = 5;
    // Only the end of the name is compared, because the directory in front of it depends on the
    // machine. The date part is today's year, month and day joined by underscores.
    const QString tpkvFile = u"/TPKV/XXX_"_s + QDate::currentDate().toString(u"yyyy_MM_dd"_s) + u".nst"_s;
    struct Case
    {
        const char* name;
        CTrWizPrenRequest request;
        int page;
        int kind;
        // One value for two ticks: the upload and the update check are expected to be on or off
        // together.
        bool ftp;
        QString fileEnd;
    };
    const Case cases[] = {
        {"send data of a stock form", {.exportMode = 7}, 8447, 7, true, tpkvFile},
        {"own node", {.exportMode = 8, .fileName = u"/tmp/uzel.nst"_s}, 8447, 0, false, u"/tmp/uzel.nst"_s},
        {"situation templates",
         {.exportMode = 1004, .fileName = u"/tmp/sablony.nst"_s},
         8447,
         0,
         false,
         u"/tmp/sablony.nst"_s},
        {"accounting items", {.exportMode = 1001}, 8638, 0, false, QString()},
        {"stock states workbook", {.importMode = 1001}, 8454, 0, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset in each row, so that the assertion of exactly one sheet also proves that seen was
        // filled by this request and not by the one before.
        shown = 0;
        // False means that the wizard was not finished, which is right here because the callback
        // leaves it untouched.
        EXPECT_FALSE(CTrWizPren::RunRouted(c.request, std::nullopt, nullptr, {}, {}));
        ASSERT_EQ(shown, 1);
        EXPECT_EQ(seen.startPage, c.page);
        EXPECT_EQ(seen.kind, c.kind);
        EXPECT_EQ(seen.ftpUpload, c.ftp);
        EXPECT_EQ(seen.updateCheck, c.ftp);
        EXPECT_TRUE(seen.fileName.endsWith(c.fileEnd)) << seen.fileName.toStdString();
        EXPECT_EQ(seen.workbookOnly, c.request.importMode == 1001);
    }
    // RunRouted returns false both for an unfinished wizard and for a mode it does not know. The
    // count tells them apart: for export mode 42 and import mode 7 no sheet may be created at all.
    shown = 0;
    EXPECT_FALSE(CTrWizPren::RunRouted({.exportMode = 42}, std::nullopt, nullptr, {}, {}));
    EXPECT_FALSE(CTrWizPren::RunRouted({.importMode = 7}, std::nullopt, nullptr, {}, {}));
    EXPECT_EQ(shown, 0);
}

// TEST_P only defines the bodies; they run for the parameters given by an instantiation, so this
// line has to stay with the suite.
ZYR_INSTANTIATE_DATABASE_TESTS(WizPrenFlowTest);

} // namespace ZYR_UNITY_ID
} // namespace
