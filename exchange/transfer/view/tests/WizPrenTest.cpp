/*
 * Drives the data transfer wizard against a seeded test database and checks its pages, the choice
 * it hands back and the files it writes or reads. The fixture prepares three nodes, two key pairs,
 * a temporary folder and a replaceable edition. Most tests then open a CWizPren from a preset
 * CTrWizPrenChoice, act on its controls and compare the page id, the choice and the collected
 * message boxes. Tests of the whole command install a sheet factory, so that CTrWizPren gets a
 * CDrivenWizard which runs scripted steps instead of a modal loop. Global hooks set on the way
 * have to be taken back before the objects they refer to die.
 */
#include "exchange/transfer/view/WizPren.h"

#include "exchange/crypto/ZyrCryptFile.h"
#include "exchange/import/QelXmlImport.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/view/ExchangeControlIds.h"
#include "exchange/view/ExchangeModule.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/FileDialogSteps.h"
#include "framework/ui/testkit/TreeItems.h"
#include "plan/RsKp.h"
#include "plan/documents/view/KpObjTree.h"
#include "product/core/ZyrCryptFunction.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/testkit/ProductTestSupport.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The nodes that SetUp stores under the keys 1, 2 and 3, in this order. The third has no public
// key, so the page of target nodes must leave it out until a test stores one.
const QString kOwnGuid = u"11111111-2222-3333-4444-555555555555"_s;
const QString kTargetGuid = u"66666666-7777-8888-9999-AAAAAAAAAAAA"_s;
const QString kKeylessGuid = u"77777777-7777-8888-9999-BBBBBBBBBBBB"_s;
// Header profiles that the import page treats specially: the first enables the full restore, the
// second marks the batch as one of the own node and makes unknown nodes refused. A file with
// another profile gets neither.
const QString kWholeDatabase = u"CB75631A-01D0-4E06-9C0E-7DD1514F0ADD"_s;
const QString kOwnNodeProfile = u"FCA16E8A-7406-4D8C-AA93-7DDECCB46B46"_s;
const QString kSenderPassword = u"heslo odesílatele"_s;
const QString kTargetPassword = u"heslo příjemce"_s;

// The editions of a test: the general one, or TPKV.
class CTestEdition : public CTestProductVersion
{
public:
    // Answers from the field at the moment of the call, so a test can switch the edition between
    // two wizards by setting m_bTpkv, without installing another object.
    bool IsTpkvEdition() const override { return m_bTpkv; }
    bool m_bTpkv = false;
};

// A plain XML transfer file with the header elements given and no data.
QByteArray TransferXml(const QString& profileGuid, const QString& note)
{
    // The source node is always kOwnGuid and the key element stays empty, so such a file reads as
    // neither signed nor encrypted. The three values are put in by one arg call, which replaces
    // all the places in a single pass; a percent sign inside a note would not be taken for a
    // place.
    const QString xml =
        u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<nst>\n<nstheader>\n"
        "<datdavky>01.02.2025 10:20:30</datdavky><emailuzlu></emailuzlu><gdavky>D1</gdavky>"
        "<gtypupren>%1</gtypupren><naztypupren>Profil</naztypupren><guzlu>%2</guzlu>"
        "<nazuzlu>Kraj</nazuzlu><popisdavky>%3</popisdavky><nazdb>Qel</nazdb><verdb>8.30</verdb>"
        "<pubkeyuzlu></pubkeyuzlu>\n</nstheader>\n<nstdata></nstdata>\n</nst>\n"_s.arg(profileGuid, kOwnGuid, note);
    // The bytes must match the encoding named in the XML declaration, or accented notes such as
    // "Záloha" would come out changed on the import page.
    return Cp1250::Encode(xml);
}

// Null when the parent has no such control or when it is not a button. The tests use the result at
// once, so pass only ids that exist on the given page or sheet.
QAbstractButton* Button(const QWidget& parent, int nId)
{
    return qobject_cast<QAbstractButton*>(ZyrFindControl(&parent, nId));
}

QLineEdit* Edit(const QWidget& parent, int nId)
{
    return qobject_cast<QLineEdit*>(ZyrFindControl(&parent, nId));
}

// The template id of the page shown, or 0 when no page is active, so a comparison with a page id
// fails plainly instead of dereferencing null.
int ActivePage(const CWizPren& sheet)
{
    return sheet.GetActivePage() ? sheet.GetActivePage()->GetTemplateId() : 0;
}

CZyrComboBox* ComboOf(const QWidget& parent, int nId)
{
    return dynamic_cast<CZyrComboBox*>(ZyrFindControl(&parent, nId));
}

// Chooses the item of the text as a click does; the items the combo offered.
QStringList Choose(const QWidget& page, int nId, const QString& text)
{
    // An absent combo is reported with its id as a failure that does not stop the test, and the
    // empty list returned then fails the caller's comparison too.
    CZyrComboBox* combo = ComboOf(page, nId);
    if (!combo) {
        ADD_FAILURE() << nId;
        return {};
    }
    // The texts are gathered before anything is chosen, because the page may refill its lists once
    // the choice is announced. The caller compares what was offered at the moment of the click.
    QStringList items;
    for (int item = 0; item < combo->count(); ++item)
        items << combo->itemText(item);
    // An exact match is needed, as names here can contain one another. A missing text gives -1:
    // the expectation reports it with the whole list, and the next call then clears the choice. An
    // empty text looks for the blank item, which not every combo has.
    const int item = combo->findText(text, Qt::MatchExactly);
    EXPECT_GE(item, 0) << text.toStdString() << " among " << items.join(u'|').toStdString();
    combo->setCurrentIndex(item);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex. Without this
    // line the page would show the new text but would not react as it does to a click.
    emit combo->activated(item);
    return items;
}

// The wizard on its active page, as a picture in the folder named by QELZYR_GRAB_DIR.
void Grab(CWizPren& sheet)
{
    // With the variable unset or empty nothing is drawn or written, so ordinary runs leave no
    // pictures.
    const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
    if (folder.isEmpty())
        return;
    // Lets pending layout and paint events run first, so the picture shows the values just set. It
    // is named by the page id, for example wizpren-8451.png, so a later picture of the same page
    // replaces the earlier one.
    QApplication::processEvents();
    sheet.grab().save(folder + u"/wizpren-%1.png"_s.arg(ActivePage(sheet)));
}

// Selects the row whose second column holds the guid and deselects the other rows, so a guid that
// is not listed leaves the list without a selection.
void SelectNode(QTreeWidget& list, const QString& guid)
{
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        list.topLevelItem(row)->setSelected(list.topLevelItem(row)->text(1) == guid);
}

// The guids in the order of the rows; comparisons with this list therefore check the order as well
// as the content.
QStringList NodeGuids(const QTreeWidget& list)
{
    QStringList guids;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        guids << list.topLevelItem(row)->text(1);
    return guids;
}

// The wizard of a command, shown without its modal loop and driven by the test's steps.
class CDrivenWizard : public CTrWizPrenSheet
{
public:
    explicit CDrivenWizard(std::function<void(CWizPren&)> steps) : m_steps(std::move(steps)) {}
    bool Run(CTrWizPrenChoice& choice) override
    {
        // The steps see the sheet already opened on the page of the choice. They have to close it
        // by Finish themselves, since nothing else here ends the wizard.
        m_sheet.Open(choice);
        m_steps(m_sheet);
        // Any result but Finish leaves the caller's choice as it was, and the command sees a
        // cancelled wizard. The choice is copied back only after an accepted Finish.
        if (m_sheet.GetResult() != kCmdWizFinish)
            return false;
        choice = m_sheet.GetChoice();
        return true;
    }

private:
    CWizPren m_sheet;
    std::function<void(CWizPren&)> m_steps;
};

// The common ground of the tests: database rows, keys, settings and the shell that the wizard asks
// for the edition and the own node. Everything is made anew for each test, so tests may change
// rows, the edition or the settings file without putting them back.
class WizPrenTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        SeededProductTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so this one
        // has to look for it and stop by itself before it touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Rezorty (nRezortu, gRezortu, IdeRezortu) VALUES (1, 'R1', 'MO')"_s);
        // The test of the record store picks index 1 of the store list and expects key 4 and the
        // text SKLAD-4. Another store added here could move that index.
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, IdeEvidSkladu) VALUES (4, 'E4', 'SKLAD-4')"_s);
        QelRegisterExchangeModule();
        // The nodes of an imported file are taken without the dialog's question.
        CQelXmlImport::SetNodesQuestion({});
        // The shell owns the edition. The plain pointer is taken before the move, because the
        // unique pointer is empty afterwards, and it serves only to set m_bTpkv while m_shell
        // lives.
        auto edition = std::make_unique<CTestEdition>();
        m_pEdition = edition.get();
        m_shell.m_pEdition = std::move(edition);
        m_shell.m_pContext->m_nOwnNode = 1;
        m_shell.m_pContext->m_strOwnGuid = kOwnGuid;
        // Registers the address of a fixture member as the global shell. TearDown must set it back
        // to null before the fixture is destroyed.
        QelSetShellApp(&m_shell);
        // The own node is given twice, to the shell context above and to the product's test
        // parameters here. Both must name key 1 and kOwnGuid, the same node as the first row of
        // Uzle below.
        Product().TestCore().TestParam().m_strOwnNodeGuid = kOwnGuid;
        Product().TestCore().TestParam().m_nOwnNode = 1;
        // An empty string returned means success. The private key goes to the file, where the
        // password guards it, and the public key comes back in the last argument. The keys must
        // exist before the insert below, which stores them with their nodes.
        ASSERT_EQ(CZyrCryptFunction::GenRSAKeyPair(1024, Path(u"sender.txt"_s), kSenderPassword, m_strSenderKey),
                  QString());
        ASSERT_EQ(CZyrCryptFunction::GenRSAKeyPair(1024, Path(u"target.txt"_s), kTargetPassword, m_strTargetKey),
                  QString());
        // Emptying the table first fixes its content to the three rows that follow. Several tests
        // compare whole lists of guids or node keys and would fail on a row left over.
        Exec(u"DELETE FROM Uzle"_s);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, PorUzlu, PubKeyUzlu) VALUES (1, '%1', 'Krajský úřad', 1, "
             "'%2'), (2, '%3', 'Obec Lhota', 2, '%4'), (3, '%5', 'Obec Bez klíče', 3, NULL)"_s.arg(
                 kOwnGuid, m_strSenderKey, kTargetGuid, m_strTargetKey, kKeylessGuid));
        // The section is appended, so the settings already in the file stay. The label is what
        // makes the FTP boxes of the file page usable, and one test finds this very line again to
        // blank it. The file closes with the end of SetUp, before a wizard reads it.
        QFile settings(SettingsPath());
        ASSERT_TRUE(settings.open(QIODevice::Append));
        settings.write("\r\n[Ftps]\r\nLabel=Výměnný server\r\n");
    }
    void TearDown() override
    {
        // The factories hold references to local variables of the test body, such as its counters.
        // They are removed before the shell and the base fixture go, so that nothing can call them
        // later.
        CTrWizPren::SetSheetFactory({});
        QelSetShellApp(nullptr);
        SeededProductTest::TearDown();
    }
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    // Two organisations of the own node with a processor each of the same name, one of another
    // node; the first processor's plan in two versions with their chapters, the second's plan.
    void SeedPlans()
    {
        // Organisations 10 and 11 belong to node 1 and 12 to node 2, so a list narrowed to one
        // node must show two names or one, never all three.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', 1, 'Krajský úřad'), "
             "(11, 'G-O-11', 1, 'Hasičský záchranný sbor'), (12, 'G-O-12', 2, 'Obecní úřad Lhota')"_s);
        // Processors 30 and 31 share one name in different organisations. The name alone therefore
        // does not identify a processor; the tests tell them apart by the organisation or by their
        // plans.
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, PorZpr, NazZpr) VALUES "
             "(30, 'G-Z-30', 1, 10, 1, 'Odbor krizového řízení'), (31, 'G-Z-31', 1, 11, 1, 'Odbor krizového řízení'), "
             "(32, 'G-Z-32', 2, 12, 1, 'Starosta')"_s);
        // Plans 50 and 51 have the same name and differ only in the version, which makes the
        // version part of the identity of a document. Plan 52 belongs to processor 31 and must not
        // be offered for processor 30.
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp) VALUES "
             "(50, 'G-K-50', 1, 30, 'Krizový plán', '1.0'), (51, 'G-K-51', 1, 30, 'Krizový plán', '2.0'), "
             "(52, 'G-K-52', 1, 31, 'Havarijní plán', '1.0')"_s);
        // A chapter points to its parent by nKpObjVys, and a root has NULL there. In plan 50
        // chapter 63 lies under 62, and that under root 60, which gives the tree a third level.
        // Plan 51 has one chapter only, so the two trees cannot be mistaken for each other.
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, "
             "JeNazSkryt, WbsKpObj) VALUES "
             "(60, 'G-KO-60', 1, 50, 30, NULL, NULL, 'Krizový plán', 201, 'N', '1'), "
             "(61, 'G-KO-61', 1, 50, 30, 60, 1, 'Úvod', 0, 'N', '1.1'), "
             "(62, 'G-KO-62', 1, 50, 30, 60, 2, 'Ohrožení', 0, 'N', '1.2'), "
             "(63, 'G-KO-63', 1, 50, 30, 62, 1, 'Povodně', 0, 'N', '1.2.1'), "
             "(70, 'G-KO-70', 1, 51, 30, NULL, NULL, 'Krizový plán', 201, 'N', '1'), "
             "(71, 'G-KO-71', 1, 51, 30, 70, 1, 'Část A', 0, 'N', '1.1')"_s);
    }
    // A choice of a command that signs with the sender's key.
    CTrWizPrenChoice Choice(int startPage = CTrWizPrenChoice::kPageDirection) const
    {
        // The key file is the sender's, which suits exports. Tests of the import replace it by the
        // target's, because a file encrypted for the target opens only with that key.
        CTrWizPrenChoice choice;
        choice.startPage = startPage;
        choice.privateKeyFile = Path(u"sender.txt"_s);
        return choice;
    }
    // The command goes straight to the sheet and the helper does not ask whether the button is
    // enabled. That is why a test can try a refused Next, and why the state of the buttons is
    // checked separately.
    void Next(CWizPren& sheet) { sheet.OnCommand(kCmdWizNext, 0); }
    void Back(CWizPren& sheet) { sheet.OnCommand(kCmdWizBack, 0); }
    void Finish(CWizPren& sheet) { sheet.OnCommand(kCmdWizFinish, 0); }
    // The texts gather from the start of the test. Clear m_messages before the step of interest,
    // or boxes of earlier steps will be counted with it.
    QStringList Boxes() { return Product().m_messages.Texts(); }
    // Encrypts the plain file for the target node as the exporter does: the file and its ".key".
    void Encrypt(const QString& plain, const QString& target)
    {
        CZyrCryptFile crypt;
        crypt.SetSourceFile(Path(plain));
        crypt.SetTargetFile(Path(target));
        // The public key of the target node is used, so the result opens with target.txt and
        // kTargetPassword. The sender's key file does not open it.
        crypt.SetPublicKey(m_strTargetKey);
        crypt.CryptFile();
    }
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Runs the command with the wizard driven by the steps; the command's result.
    bool RunCommand(const std::function<void(CWizPren&)>& steps, const QString& keyFile)
    {
        // The steps are captured by value, so the factory stays usable after this helper returns.
        // It remains installed until the next RunCommand replaces it or TearDown removes it.
        CTrWizPren::SetSheetFactory([steps](QObject*) { return std::make_unique<CDrivenWizard>(steps); });
        CTrWizPren command;
        command.SetPrivateKeyFile(keyFile);
        return command.Execute();
    }

    // Declared first and therefore destroyed last, so the folder is removed after the other
    // members of the fixture are gone.
    QTemporaryDir m_folder;
    CTestShellApp m_shell;
    CTestEdition* m_pEdition = nullptr;
    QString m_strSenderKey;
    QString m_strTargetKey;
};

TEST_P(WizPrenTest, WithoutAPresetTheWizardOpensOnTheDirectionWithExportChosenAndOnlyNext)
{
    CWizPren sheet;
    sheet.Open(Choice());
    EXPECT_EQ(ActivePage(sheet), CWizPren::kPageSelBase);
    // Export is chosen without a click, which the flow table below relies on: its "direction
    // export" rows press Next on an untouched page.
    EXPECT_TRUE(Button(sheet.m_pageSelBase, kExportWizPrenSelBase)->isChecked());
    EXPECT_FALSE(Button(sheet, kCmdWizBack)->isEnabled());
    EXPECT_TRUE(Button(sheet, kCmdWizNext)->isEnabled());
    EXPECT_FALSE(Button(sheet, kCmdWizFinish)->isEnabled());
    EXPECT_EQ(sheet.windowTitle(), u"Nastavení přenosu dat."_s);
}

// Every row of the flow: the page, what the user or a preset chose, the move; the page the flow
// names and the page it lands on.
TEST_P(WizPrenTest, EveryMoveOfTheFlowGoesWhereTheFlowNamesIt)
{
    // A copy of the sender's key under another name, for the row that signs with a key file
    // present. The name missing.txt is never written, which makes the opposite row.
    QFile::copy(Path(u"sender.txt"_s), Path(u"key.txt"_s));
    struct Case
    {
        const char* name;
        int page;
        bool tpkv;
        std::function<void(CTrWizPrenChoice&)> preset;
        std::function<void(CWizPren&)> choose;
        bool forward;
        // The target is what the page answers when asked, the landing is where the sheet stands
        // after the move. They differ only when the page refuses to leave: the target is then
        // kStay and the landing is the page itself.
        int target;
        int landing;
    };
    const auto none = [](CTrWizPrenChoice&) {};
    const auto untouched = [](CWizPren&) {};
    // Returns a preset that holds its own copy of the mode, as it is called long after this lambda
    // has returned.
    const auto mode = [](int exportMode) { return [exportMode](CTrWizPrenChoice& c) { c.exportMode = exportMode; }; };
    const auto tick = [](int page, int control) {
        return [page, control](CWizPren& sheet) { Button(*sheet.FindPage(page), control)->click(); };
    };
    const auto noKey = [this](CTrWizPrenChoice& c) {
        c.sign = true;
        c.privateKeyFile = Path(u"missing.txt"_s);
    };
    const auto withKey = [this](CTrWizPrenChoice& c) {
        c.sign = true;
        c.privateKeyFile = Path(u"key.txt"_s);
    };
    // The document row as the crisis-plan pages fill it.
    const auto processorChosen = [](CWizPren& sheet) {
        // The values are written into the row and UpdateData(false) carries them to the controls.
        // Without that the page would still show empty fields and Next would refuse them.
        CRsZpr& processor = *sheet.GetDocument()->m_pZpr;
        processor.m_pOrg->m_nUzlu = 1;
        processor.m_pOrg->m_strNazOrg = u"Krajský úřad"_s;
        processor.m_strNazZpr = u"Odbor krizového řízení"_s;
        sheet.m_pageKpZpr.UpdateData(false);
    };
    const auto documentChosen = [](CWizPren& sheet) {
        CRsKp& document = *sheet.GetDocument();
        // The key is set together with the name and version, as a choice from the lists would do.
        // Text without a key is refused, even when it names a stored version.
        document.m_nKp = 50;
        document.m_strNazKp = u"Krizový plán"_s;
        document.m_strIdeVerKp = u"1.0"_s;
        sheet.m_pageKpKp.UpdateData(false);
    };
    // The plans must be stored before the rows run, because the pages of the document and of its
    // chapters look up document 50 and its tree.
    SeedPlans();
    const int stay = CZyrPropertyPageEx::kStay;
    // Back from the file page depends on how the user came there. Mode 7 goes back to 8450 in the
    // general edition but to 8639 in TPKV, while mode 4 goes to 8449. Next on the password page
    // depends on the encryption: without it the file page 8447 follows, with it first the target
    // nodes on 8446.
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
        SCOPED_TRACE(c.name);
        Product().m_messages.m_messages.clear();
        // The edition and the choice are set before the sheet is built, so that both the
        // construction and the opening of the pages see them.
        m_pEdition->m_bTpkv = c.tpkv;
        CTrWizPrenChoice choice = Choice(c.page);
        c.preset(choice);
        CWizPren sheet;
        sheet.Open(choice);
        // A start page that is not honoured ends the test here, because the row would otherwise
        // choose controls on a page that is not shown and report misleading moves.
        ASSERT_EQ(ActivePage(sheet), c.page);
        c.choose(sheet);
        auto* page = dynamic_cast<CWizPrenPage*>(sheet.GetActivePage());
        ASSERT_NE(page, nullptr);
        // The page is asked before the move, since afterwards another page is active and would
        // answer for itself.
        EXPECT_EQ(c.forward ? page->NextTarget() : page->BackTarget(), c.target);
        // Asking for the target may already have raised the box of a refusal. It is dropped here,
        // so that the last check of the row concerns only the boxes of the move itself.
        Product().m_messages.m_messages.clear();
        if (c.forward)
            Next(sheet);
        else
            Back(sheet);
        // For the boxes, take "password too short": forward and kStay, so the condition is false
        // and a box is required. "File back templates" is also kStay but goes back, so the
        // condition is true and no box may appear.
        EXPECT_EQ(ActivePage(sheet), c.landing);
        // A page that keeps the user tells why, except where Back has nowhere to go.
        EXPECT_EQ(Boxes().isEmpty(), c.target != stay || !c.forward) << Boxes().join(u'\n').toStdString();
    }
}

TEST_P(WizPrenTest, ThePagesEnableTheirButtonsAndControlsByTheirValues)
{
    {
        SCOPED_TRACE("nodes: Next only with a selection");
        CTrWizPrenChoice choice = Choice(8455);
        choice.exportMode = 5;
        CWizPren sheet;
        sheet.Open(choice);
        EXPECT_FALSE(Button(sheet, kCmdWizNext)->isEnabled());
        SelectNode(*sheet.m_pageSelNode.GetList(), kOwnGuid);
        EXPECT_TRUE(Button(sheet, kCmdWizNext)->isEnabled());
        Next(sheet);
        // The selected guid is turned into the node's key, here 1, when the page is left. As it is
        // the own node, the separate flag is set too.
        EXPECT_EQ(sheet.GetChoice().selectedNodes, QList<long>{1});
        EXPECT_TRUE(sheet.GetChoice().ownNodeSelected);
        EXPECT_EQ(Edit(sheet.m_pageExpPop, kCaptionWizPrenExpPop)->text(), u"Vybrané uzly"_s);
    }
    {
        SCOPED_TRACE("target nodes: only those with a public key, Next for a chosen one");
        CWizPren sheet;
        sheet.Open(Choice(8446));
        // Encrypting for a node needs its public key. Node 3 has NULL there and is left out,
        // although it is stored.
        EXPECT_EQ(NodeGuids(*sheet.m_pageExpNode.GetList()), (QStringList{kOwnGuid, kTargetGuid}));
        EXPECT_FALSE(Button(sheet, kCmdWizNext)->isEnabled());
        SelectNode(*sheet.m_pageExpNode.GetList(), kTargetGuid);
        EXPECT_TRUE(Button(sheet, kCmdWizNext)->isEnabled());
        EXPECT_EQ(sheet.m_pageExpNode.GetTargetNodeGid(), kTargetGuid);
        // A key stored meanwhile shows on the next visit.
        Exec(u"UPDATE Uzle SET PubKeyUzlu = 'K' WHERE nUzlu = 3"_s);
        Back(sheet);
        // The wizard was opened directly on the target page with the encryption unset. The box has
        // to be ticked now, or Next would go from the protection page to 8447 and skip the target
        // nodes.
        Button(sheet.m_pageExpSec, kEncrypt)->click();
        Next(sheet);
        ASSERT_EQ(ActivePage(sheet), 8446);
        EXPECT_EQ(NodeGuids(*sheet.m_pageExpNode.GetList()), (QStringList{kOwnGuid, kTargetGuid, kKeylessGuid}));
        // The list was filled again and the earlier selection went with it, so a target has to be
        // chosen once more before Next is allowed.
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
        Button(sheet.m_pageExpSec, kSign)->click();
        Back(sheet);
        // The signing flag was set by the click above and must be gone after Back. A user who
        // leaves the page this way has accepted no protection.
        EXPECT_FALSE(sheet.GetChoice().sign);
        EXPECT_FALSE(sheet.GetChoice().encrypt);
    }
    {
        SCOPED_TRACE("kind: the department only for the departmental kinds, and required there");
        CTrWizPrenChoice choice = Choice(8450);
        choice.exportMode = 7;
        CWizPren sheet;
        sheet.Open(choice);
        // The window has to be shown, because isVisible is false for a control of a hidden window.
        // Without it the check for the visible department below could not succeed.
        sheet.show();
        QComboBox* department = sheet.m_pageExpTpkv.GetDepartment();
        EXPECT_FALSE(department->isVisible());
        // The option buttons follow one another from kImportShp, and the offset is the kind: 3
        // gives kind 3, as the choice confirms further down. Kind 4 is a departmental one, so the
        // list appears and must be filled.
        Button(sheet.m_pageExpTpkv, kImportShp + 4)->click();
        EXPECT_TRUE(department->isVisible());
        Product().m_messages.m_messages.clear();
        Next(sheet);
        EXPECT_EQ(ActivePage(sheet), 8450);
        EXPECT_EQ(Boxes(), QStringList{u"Není vyplněn rezort !"_s});
        // Going over to a kind without a department hides the list and also lifts the demand to
        // fill it, so the same Next passes now.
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
        // The accounting items start on this page by a preset, so it has no earlier page to go
        // back to.
        EXPECT_EQ(Button(sheet, kCmdWizBack)->isEnabled(), false);
        Product().m_messages.m_messages.clear();
        Next(sheet);
        EXPECT_EQ(Boxes(), QStringList{u"Pole \"Ident. evid. skladu\" není vyplněné !"_s});
        // The list opens with no store chosen, which is why the first Next was refused. Index 1 is
        // the store from SetUp, with key 4.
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
        sheet.show();
        EXPECT_FALSE(Button(sheet.m_pageSelExp, kWithoutPersonalData)->isVisible());
        // The visible neighbour shows that the window is really displayed, so the hidden option
        // above is hidden by the page and not merely by an unshown sheet.
        EXPECT_TRUE(Button(sheet.m_pageSelExp, kTpkvProperty)->isVisible());
    }
}

TEST_P(WizPrenTest, TheCrisisPlanPagesChooseAChapterAndRebuildTheTreeOnlyForAnotherDocument)
{
    SeedPlans();
    CTrWizPrenChoice choice = Choice(8445);
    choice.exportMode = 2;
    CWizPren sheet;
    sheet.Open(choice);
    ASSERT_EQ(ActivePage(sheet), 8445);
    // The order matters: the node fills the list of organisations, and the organisation fills the
    // list of processors. A later list cannot be chosen from before the earlier choice is made.
    Choose(sheet.m_pageKpZpr, kNodeControl, u"Krajský úřad"_s);
    // The organisations of the node's processors, and the processors of the organisation chosen.
    EXPECT_EQ(Choose(sheet.m_pageKpZpr, kNazOrg, u"Krajský úřad"_s),
              (QStringList{u"Hasičský záchranný sbor"_s, u"Krajský úřad"_s}));
    // Two stored processors carry this name, so the text does not show which one was taken. The
    // next page does: processor 30 has "Krizový plán", processor 31 only "Havarijní plán".
    EXPECT_EQ(Choose(sheet.m_pageKpZpr, kNazZpr, u"Odbor krizového řízení"_s),
              QStringList{u"Odbor krizového řízení"_s});
    Grab(sheet);
    Next(sheet);
    ASSERT_EQ(ActivePage(sheet), 8443) << Boxes().join(u'\n').toStdString();
    // The other organisation's processor of the same name has a plan of its own, which is not offered.
    EXPECT_EQ(Choose(sheet.m_pageKpKp, kNazKp, u"Krizový plán"_s), QStringList{u"Krizový plán"_s});
    // The versions belong to the name chosen just before. Both stored versions are offered, and
    // 1.0 leads to document 50, whose chapters are checked below.
    EXPECT_EQ(Choose(sheet.m_pageKpKp, kIdeVerKp, u"1.0"_s), (QStringList{u"1.0"_s, u"2.0"_s}));
    Grab(sheet);
    Next(sheet);
    ASSERT_EQ(ActivePage(sheet), 8444) << Boxes().join(u'\n').toStdString();
    CKpObjTree* tree = sheet.m_pageKpKpobj.GetTree();
    EXPECT_EQ(TreeItemTexts(tree),
              (QStringList{u"Krizový plán, verze: 1.0#3"_s, u"  Úvod#4"_s, u"  Ohrožení#4"_s, u"    Povodně#4"_s}));
    // Chapter 62 has a subchapter, 63, so it matters here whether subchapters go along. The box is
    // ticked without a click, and the choice confirms it after Next.
    ASSERT_TRUE(SelectTreeKey(tree, 62));
    EXPECT_TRUE(Button(sheet.m_pageKpKpobj, kSubchapters)->isChecked());
    Grab(sheet);
    Next(sheet);
    ASSERT_EQ(ActivePage(sheet), 8447);
    EXPECT_EQ(sheet.GetChoice().kpChapter, 62);
    EXPECT_TRUE(sheet.GetChoice().kpWithSubchapters);

    {
        SCOPED_TRACE("back and forth without another document: the tree and its chapter stay");
        // Remembers the address of the root item. A rebuilt tree would have new items, so the same
        // address later shows that the page kept the old ones.
        const QTreeWidgetItem* root = tree->topLevelItem(0);
        Back(sheet);
        // The box is unticked on the way back, to see that the tree is kept while a changed
        // setting still reaches the choice. Two more steps back then lead over 8443 to the
        // processor page 8445.
        Button(sheet.m_pageKpKpobj, kSubchapters)->click();
        Back(sheet);
        Back(sheet);
        ASSERT_EQ(ActivePage(sheet), 8445);
        for (const auto& [id, text] :
             {std::pair{kNodeControl, u"Krajský úřad"_s}, std::pair{kNazOrg, u"Krajský úřad"_s},
              std::pair{kNazZpr, u"Odbor krizového řízení"_s}})
            EXPECT_EQ(ComboOf(sheet.m_pageKpZpr, id)->currentText(), text);
        Next(sheet);
        ASSERT_EQ(ActivePage(sheet), 8443) << Boxes().join(u'\n').toStdString();
        Next(sheet);
        ASSERT_EQ(ActivePage(sheet), 8444) << Boxes().join(u'\n').toStdString();
        EXPECT_EQ(tree->topLevelItem(0), root);
        // The chapter chosen in the first pass is still current, so the user does not have to find
        // it again after only looking at the earlier pages.
        EXPECT_EQ(tree->GetCurrentKey(), 62);
        Next(sheet);
        EXPECT_EQ(sheet.GetChoice().kpChapter, 62);
        EXPECT_FALSE(sheet.GetChoice().kpWithSubchapters);
    }
    {
        SCOPED_TRACE("another version is another document: its tree, no chapter chosen");
        Back(sheet);
        Back(sheet);
        // The name stays the same and only the version changes. That moves the key from 50 to 51,
        // and the key decides whether the tree is rebuilt.
        Choose(sheet.m_pageKpKp, kIdeVerKp, u"2.0"_s);
        Next(sheet);
        ASSERT_EQ(ActivePage(sheet), 8444) << Boxes().join(u'\n').toStdString();
        EXPECT_EQ(sheet.m_pageKpKpobj.GetTreeDocument(), 51);
        EXPECT_EQ(TreeItemTexts(tree), (QStringList{u"Krizový plán, verze: 2.0#3"_s, u"  Část A#4"_s}));
        // Key 0 means that no chapter is chosen. Chapter 62 belongs to document 50 and must not be
        // carried over to document 51.
        EXPECT_EQ(tree->GetCurrentKey(), 0);
    }
}

// What the crisis-plan pages refuse on Next, and let go of on Back.
TEST_P(WizPrenTest, TheCrisisPlanPagesRefuseAnEmptyFieldAndADocumentVersionThatIsNotStored)
{
    SeedPlans();
    // The returned function holds copies of the arguments, since the row of the table calls it
    // after this lambda has ended. kPseudoNullLong stands for a number that is not filled in.
    const auto processor = [](long node, const QString& organisation, const QString& name) {
        return [=](CRsKp& document) {
            document.m_pZpr->m_pOrg->m_nUzlu = node;
            document.m_pZpr->m_pOrg->m_strNazOrg = organisation;
            document.m_pZpr->m_strNazZpr = name;
        };
    };
    const auto plan = [](long key, const QString& name, const QString& version) {
        return [=](CRsKp& document) {
            document.m_nKp = key;
            document.m_strNazKp = name;
            document.m_strIdeVerKp = version;
        };
    };
    struct Case
    {
        const char* name;
        int page;
        std::function<void(CRsKp&)> fill;
        QString box;
    };
    // The fields are checked in the order of the form and the box names the first empty one: with
    // node 1 but no organisation it asks for the organisation, though the processor is empty too.
    // For a document the key and the text must both hold. Key 50 with version 3.0 is refused, and
    // so is the stored version 1.0 without a key.
    const Case cases[] = {
        {"no node", 8445, processor(kPseudoNullLong, QString(), QString()), u"Pole \"Název uzlu\" není vyplněné !"_s},
        {"no organisation", 8445, processor(1, QString(), QString()),
         u"Pole \"Název organizace zpracovatele\" není vyplněné !"_s},
        {"no processor", 8445, processor(1, u"Krajský úřad"_s, QString()),
         u"Pole \"Název zpracovatele\" není vyplněné !"_s},
        {"no document", 8443, plan(kPseudoNullLong, QString(), QString()),
         u"Pole \"Název dokumentu\" není vyplněné !"_s},
        {"no version", 8443, plan(kPseudoNullLong, u"Krizový plán"_s, QString()),
         u"Pole \"Verze dokumentu\" není vyplněné !"_s},
        {"a version typed over the list keeps the document chosen before", 8443, plan(50, u"Krizový plán"_s, u"3.0"_s),
         u"Dokument krizového plánování 'Krizový plán' ve verzi '3.0' nebyl nalezen !"_s},
        {"a version never chosen", 8443, plan(kPseudoNullLong, u"Krizový plán"_s, u"1.0"_s),
         u"Dokument krizového plánování 'Krizový plán' ve verzi '1.0' nebyl nalezen !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTrWizPrenChoice choice = Choice(c.page);
        choice.exportMode = 2;
        CWizPren sheet;
        sheet.Open(choice);
        ASSERT_EQ(ActivePage(sheet), c.page);
        c.fill(*sheet.GetDocument());
        // Shows the filled row in the controls, so that Next judges these values and not the empty
        // fields the page was opened with.
        sheet.GetActivePage()->UpdateData(false);
        Product().m_messages.m_messages.clear();
        Next(sheet);
        EXPECT_EQ(ActivePage(sheet), c.page);
        EXPECT_EQ(Boxes(), QStringList{c.box});
        Product().m_messages.m_messages.clear();
        // Back does not check the fields: the same values that held the user on Next let him
        // leave, and without any box.
        Back(sheet);
        EXPECT_NE(ActivePage(sheet), c.page);
        EXPECT_EQ(Boxes(), QStringList());
    }
}

TEST_P(WizPrenTest, TheThreatTablesTakeTheNodeOverAndNarrowToAProcessorOnlyWithItsOrganisation)
{
    SeedPlans();
    CTrWizPrenChoice choice = Choice(8451);
    choice.exportMode = 3;
    CWizPren sheet;
    sheet.Open(choice);
    ASSERT_EQ(ActivePage(sheet), 8451);
    CWizPrenExpXls& tables = sheet.m_pageXls;
    // -1 stands for no node. An export of the tables without a node is allowed, so this is a valid
    // value and not an error.
    EXPECT_EQ(tables.GetNode(), -1);
    Choose(tables, kNodeControl, u"Krajský úřad"_s);
    Next(sheet);
    ASSERT_EQ(ActivePage(sheet), 8611);
    EXPECT_EQ(tables.GetNode(), 1);
    CWizPrenExpXls2& threats = sheet.m_pageXls2;
    EXPECT_EQ(Edit(threats, kNodeNameWizPrenXlsLast)->text(), u"Krajský úřad"_s);
    // Choosing the blank item lists what is offered: the two organisations of node 1, not the one
    // of node 2. The blank item lets the user take the narrowing back.
    EXPECT_EQ(Choose(threats, kNazOrg, QString()),
              (QStringList{QString(), u"Hasičský záchranný sbor"_s, u"Krajský úřad"_s}));
    struct Case
    {
        const char* name;
        QString organisation;
        QString processor;
        long key;
        QString box;
    };
    // Either both fields are filled or neither. Both empty gives -1 and passes, while one alone is
    // refused with a box naming the other. A pair that the node does not have also gives -1 and
    // passes without a box, as with the processor of node 2 while node 1 is chosen.
    const Case cases[] = {
        {"neither", QString(), QString(), -1, QString()},
        {"the processor of the organisation", u"Hasičský záchranný sbor"_s, u"Odbor krizového řízení"_s, 31, QString()},
        {"the same name in the other organisation", u"Krajský úřad"_s, u"Odbor krizového řízení"_s, 30, QString()},
        {"a name the node lacks", u"Krajský úřad"_s, u"Odbor, který není"_s, -1, QString()},
        {"another node's processor", u"Obecní úřad Lhota"_s, u"Starosta"_s, -1, QString()},
        {"an organisation alone", u"Krajský úřad"_s, QString(), -1, u"Pole \"Název zpracovatele\" není vyplněné !"_s},
        {"a processor alone", QString(), u"Odbor krizového řízení"_s, -1,
         u"Pole \"Název organizace zpracovatele\" není vyplněné !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The texts are typed and not picked from the list, so the page has to find the processor
        // by the two names. The same processor name gives 31 with one organisation and 30 with the
        // other.
        ComboOf(threats, kNazOrg)->setEditText(c.organisation);
        ComboOf(threats, kNazZpr)->setEditText(c.processor);
        EXPECT_EQ(threats.GetProcessor(), c.key);
        Product().m_messages.m_messages.clear();
        // Called directly, so the page checks its fields and stores them in the choice without
        // closing the wizard. One sheet can therefore serve all the rows.
        EXPECT_EQ(threats.OnWizardFinish(), c.box.isEmpty());
        EXPECT_EQ(Boxes(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
        if (c.box.isEmpty()) {
            // The processor is read from the choice only after an accepted finish; after a refusal
            // the choice may still hold the value of an earlier row.
            EXPECT_EQ(sheet.GetChoice().excelProcessor, c.key);
        }
    }
    {
        SCOPED_TRACE("another node chosen after going back");
        Back(sheet);
        Choose(tables, kNodeControl, u"Obec Lhota"_s);
        Next(sheet);
        ASSERT_EQ(ActivePage(sheet), 8611);
        EXPECT_EQ(Edit(threats, kNodeNameWizPrenXlsLast)->text(), u"Obec Lhota"_s);
        // The names typed in the last row belonged to node 1. They must be cleared when another
        // node is taken over, or they would narrow the tables of node 2 by an organisation it does
        // not have.
        EXPECT_EQ(ComboOf(threats, kNazOrg)->currentText(), QString());
        EXPECT_EQ(ComboOf(threats, kNazZpr)->currentText(), QString());
        EXPECT_EQ(Choose(threats, kNazOrg, u"Obecní úřad Lhota"_s), (QStringList{QString(), u"Obecní úřad Lhota"_s}));
        EXPECT_EQ(Choose(threats, kNazZpr, u"Starosta"_s), QStringList{u"Starosta"_s});
        EXPECT_EQ(threats.GetProcessor(), 32);
    }
    {
        SCOPED_TRACE("no node");
        Back(sheet);
        Choose(tables, kNodeControl, QString());
        EXPECT_EQ(tables.GetNode(), -1);
        Next(sheet);
        EXPECT_EQ(Edit(threats, kNodeNameWizPrenXlsLast)->text(), QString());
    }
}

TEST_P(WizPrenTest, TheStockTablesFilterTheDocumentsAndOfferTheZepoStatesOnlyOnQmtNodes)
{
    m_pEdition->m_bTpkv = true;
    struct Filters
    {
        QString receipt;
        QString issue;
        QString batch;
        QString receiptFilter;
        QString issueFilter;
        QString batchFilter;
    };
    // The document kind is part of the condition even with no number given, 0 for receipts and 1
    // for issues, while an empty batch gives no condition at all. An apostrophe is doubled inside
    // the SQL text: V'02 becomes 'V''02'.
    const Filters filters[] = {
        {QString(), QString(), QString(), u"KodEvidDokl = 0"_s, u"KodEvidDokl = 1"_s, QString()},
        {u"P-01"_s, u"V'02"_s, u"A'1"_s, u"KodEvidDokl = 0 AND IdeEvidDokl = 'P-01'"_s,
         u"KodEvidDokl = 1 AND IdeEvidDokl = 'V''02'"_s, u"Partie = 'A''1'"_s},
    };
    for (const int designation : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(designation);
        m_shell.m_pContext->m_nDesignation = designation;
        // Of the six designations tried, only 2 and 3 have the ZEPO states. The others must
        // neither show them nor pass their filter on.
        const bool qmt = designation == 2 || designation == 3;
        CTrWizPrenChoice choice = Choice(8702);
        choice.exportMode = 3;
        CWizPren sheet;
        sheet.Open(choice);
        ASSERT_EQ(ActivePage(sheet), 8702);
        CWizPrenExpXls3& stock = sheet.m_pageXls3;
        // Asks whether the control would be visible if the sheet were. The sheet is not shown in
        // this test, so plain isVisible would be false for each designation.
        EXPECT_EQ(ZyrFindControl(&stock, kZakres)->isVisibleTo(&sheet), qmt);
        for (const Filters& f : filters) {
            Edit(stock, kReceiptIdent)->setText(f.receipt);
            Edit(stock, kIssueIdent)->setText(f.issue);
            Edit(stock, kPartie)->setText(f.batch);
            // The box goes with the batch: the first set of filters leaves both empty, the second
            // fills both. This makes the clearing on the other nodes visible below.
            Button(stock, kZepo)->setChecked(!f.batch.isEmpty());
            EXPECT_EQ(stock.GetReceiptFilter(), f.receiptFilter);
            EXPECT_EQ(stock.GetIssueFilter(), f.issueFilter);
            // A page shown again hides what a node without the ZEPO states may not export.
            Back(sheet);
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8702);
            // With designation 2 the batch A'1 survives the way back and forth, and the box stays
            // ticked. With designation 0 the same input ends as an empty filter and an unticked
            // box.
            EXPECT_EQ(stock.GetBatchFilter(), qmt ? f.batchFilter : QString());
            EXPECT_EQ(stock.IsTicked(kZepo), qmt && !f.batch.isEmpty());
        }
    }
}

// The workbook road through the command: the ticked sheets of both pages in the order of the
// exchange with the conditions of the stock documents go to the workbook exchange with the node
// and the processor, whose summary the command reports; no transfer file is written.
TEST_P(WizPrenTest, TheWorkbookExportHandsTheTickedSheetsOverAndWritesNoFile)
{
    SeedPlans();
    struct Sheet
    {
        int number;
        QString condition;
        // Needed so that the vectors of sheets can be compared whole, with their order, numbers
        // and conditions.
        bool operator==(const Sheet&) const = default;
    };
    struct Case
    {
        const char* name;
        bool tpkv;
        std::function<void(CWizPren&)> steps;
        long node;
        long processor;
        std::vector<Sheet> sheets;
    };
    const auto tick = [](QWidget& page, std::initializer_list<int> boxes) {
        // Each box is looked up on its own page, because an id may occur on several of them: 6851
        // is ticked on both pages of the general edition.
        for (const int box : boxes)
            Button(page, box)->click();
    };
    // The general row ticks four boxes on one page and two on the next, which makes six sheets.
    // Their order is that of the exchange, not that of the clicks. The TPKV row chooses no node
    // and so hands over -1 for node and processor. There the receipt number ends in the condition
    // of sheet 33 and the batch in that of sheet 32.
    const Case cases[] = {
        {"general edition",
         false,
         [&](CWizPren& sheet) {
             Next(sheet);
             Button(sheet.m_pageSelExp, 7903)->click();
             Next(sheet);
             ASSERT_EQ(ActivePage(sheet), 8451);
             Choose(sheet.m_pageXls, kNodeControl, u"Obec Lhota"_s);
             tick(sheet.m_pageXls, {6851, 6090, 6863, 6853});
             Grab(sheet);
             Next(sheet);
             ASSERT_EQ(ActivePage(sheet), 8611);
             Choose(sheet.m_pageXls2, kNazOrg, u"Obecní úřad Lhota"_s);
             Choose(sheet.m_pageXls2, kNazZpr, u"Starosta"_s);
             tick(sheet.m_pageXls2, {6859, 6851});
             Grab(sheet);
         },
         2,
         32,
         {{1, QString()}, {18, QString()}, {1002, QString()}, {17, QString()}, {20, QString()}, {28, QString()}}},
        {"TPKV edition",
         true,
         [&](CWizPren& sheet) {
             Next(sheet);
             Button(sheet.m_pageSelExpTpkv, 7902)->click();
             Next(sheet);
             ASSERT_EQ(ActivePage(sheet), 8451);
             tick(sheet.m_pageXls, {6849});
             Next(sheet);
             ASSERT_EQ(ActivePage(sheet), 8702);
             tick(sheet.m_pageXls3, {kZepo, kDatSitDo});
             Edit(sheet.m_pageXls3, kReceiptIdent)->setText(u"P-01"_s);
             Edit(sheet.m_pageXls3, kPartie)->setText(u"A"_s);
             Grab(sheet);
         },
         -1,
         -1,
         {{14, QString()}, {33, u"KodEvidDokl = 0 AND IdeEvidDokl = 'P-01'"_s}, {32, u"Partie = 'A'"_s}}},
    };
    // The TPKV row ticks the box of the ZEPO states, which only the designations 2 and 3 offer.
    m_shell.m_pContext->m_nDesignation = 2;
    // The files present before the runs, the keys among them. The same list is expected after each
    // run, which shows that no transfer file was added.
    const QStringList files = QDir(m_folder.path()).entryList(QDir::Files);
    std::vector<CTrWizPrenWorkbook> runs;
    // Replaces the real exchange: it records what the command hands over and returns a summary,
    // which the command must then show as its one box.
    CTrWizPren::SetWorkbookExchange([&runs](const CTrWizPrenWorkbook& run) {
        runs.push_back(run);
        return u"Sešit vytvořen"_s;
    });
    // The installed function refers to the local vector of runs. The guard removes it even when an
    // assertion leaves the test early, and as it is declared after the vector, it acts before the
    // vector is destroyed.
    const auto uninstall = qScopeGuard([] { CTrWizPren::SetWorkbookExchange({}); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pEdition->m_bTpkv = c.tpkv;
        Product().m_messages.m_messages.clear();
        runs.clear();
        CTrWizPrenChoice seen;
        EXPECT_TRUE(RunCommand(
            [&](CWizPren& sheet) {
                c.steps(sheet);
                Finish(sheet);
                // The choice is copied within the steps, because the wizard belongs to the command
                // and is gone when the command returns. It is read after Finish, which is what
                // completes it.
                seen = sheet.GetChoice();
            },
            Path(u"sender.txt"_s)));
        EXPECT_EQ(seen.exportMode, 3);
        EXPECT_EQ(seen.excelNode, c.node);
        EXPECT_EQ(seen.excelProcessor, c.processor);
        std::vector<Sheet> sheets;
        for (const CTrWizPrenChoice::SExcelSheet& sheet : seen.excelSheets)
            sheets.push_back({sheet.number, sheet.condition});
        EXPECT_EQ(sheets, c.sheets);
        ASSERT_EQ(runs.size(), 1u);
        const CTrWizPrenWorkbook& run = runs.front();
        EXPECT_EQ(run.mode, CTrWizPrenWorkbook::EMode::Export);
        EXPECT_EQ(run.node, c.node);
        EXPECT_EQ(run.processor, c.processor);
        std::vector<Sheet> handed;
        for (const CTrWizPrenChoice::SExcelSheet& sheet : run.sheets)
            handed.push_back({sheet.number, sheet.condition});
        EXPECT_EQ(handed, c.sheets);
        EXPECT_EQ(Boxes(), QStringList{u"Sešit vytvořen"_s});
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), files);
    }
}

// The note and caption of the file page by the export, and the property caption of the TPKV type page.
TEST_P(WizPrenTest, TheFilePageProposesTheNoteAndShowsTheProfileOfTheExport)
{
    struct Case
    {
        const char* name;
        int mode;
        int kind;
        int group;
        QString note;
        QString caption;
    };
    // The kind counts only with mode 7 and the data group only with mode 4; the other rows leave
    // them 0. Kind 5 writes the department of the choice behind its label, so "MO" gives the note
    // "Rezort: MO".
    const Case cases[] = {
        {"whole database", 0, 0, 0, QString(), u"Celá databáze"_s},
        {"resources of the own node", 4, 0, 2, QString(), u"Zdroje"_s},
        {"departmental property", 7, 5, 0, u"Rezort: MO"_s,
         u"Majetek TPKV pro rezort bez osobních údajů ze všech uzlů"_s},
        {"orders of the logistics department", 7, 7, 0, u"Pobočka: "_s, u"Příkazy ZUKA"_s},
        {"own node without personal data", 6, 0, 0, QString(), u"Celý vlastní uzel bez osobních údajů"_s},
        {"Excel tables", 3, 0, 0, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTrWizPrenChoice choice = Choice(8447);
        choice.exportMode = c.mode;
        choice.kind = c.kind;
        choice.dataGroup = c.group;
        choice.department = u"MO"_s;
        choice.note = u"stará poznámka"_s;
        CWizPren sheet;
        sheet.Open(choice);
        // Modes 6 and 7 put their own note in place of the one preset, and for mode 6 that is an
        // empty one. The other modes keep the old note, so a text written by the user is not lost.
        EXPECT_EQ(Edit(sheet.m_pageExpPop, kPopisGroup)->text(),
                  c.mode == 6 || c.mode == 7 ? c.note : u"stará poznámka"_s);
        EXPECT_EQ(Edit(sheet.m_pageExpPop, kCaptionWizPrenExpPop)->text(), c.caption);
    }
    for (const auto& [designation, caption] :
         {std::pair{0, u"Export pro TPKV (majetek TPKV bez osobních údajů ze všech uzlů)"_s},
          std::pair{2, u"Export pro TPKV (QMT majetek TPKV bez osobních údajů ze všech uzlů)"_s},
          std::pair{5, u"Export pro TPKV (majetek OSS)"_s}}) {
        SCOPED_TRACE(designation);
        // The designation is set before the sheet is built, since the caption of the first option
        // is already composed when the page opens.
        m_shell.m_pContext->m_nDesignation = designation;
        m_pEdition->m_bTpkv = true;
        CWizPren sheet;
        sheet.Open(Choice(8639));
        EXPECT_EQ(Button(sheet.m_pageSelExpTpkv, kFirstOption)->text(), caption);
        Next(sheet);
        EXPECT_EQ(sheet.GetChoice().exportMode, 7);
        // The same option sets a different kind by the designation: 2 gives kind 6, 5 gives kind 8
        // and 0 gives kind 3, in step with the three captions above.
        EXPECT_EQ(sheet.GetChoice().kind, designation == 2 ? 6 : designation == 5 ? 8 : 3);
        // The proposed name lies in a TPKV folder and ends with the current date as year, month
        // and day. Only the end is compared, because the folder above it depends on the machine.
        EXPECT_TRUE(sheet.GetChoice().fileName.endsWith(u"/TPKV/XXX_"_s +
                                                        QDate::currentDate().toString(u"yyyy_MM_dd"_s) + u".nst"_s))
            << sheet.GetChoice().fileName.toStdString();
        EXPECT_FALSE(Button(sheet.m_pageExpPop, kProtection)->isVisibleTo(&sheet.m_pageExpPop));
    }
}

TEST_P(WizPrenTest, TheFilePageRefusesAMissingNameAndAFolderThatCannotBeMade)
{
    // A plain file is put where the second row needs a folder. The folder "soubor/a" cannot be
    // made under it, and the box must name that folder, not the file to be written.
    QFile blocker(Path(u"soubor"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case
    {
        const char* name;
        QString file;
        QString box;
    };
    const Case cases[] = {
        {"no name", QString(), u"Pole \"Název souboru\" není vyplněné !"_s},
        {"a file in the way of the folder", Path(u"soubor/a/x.nst"_s),
         u"Nepodařilo se vytvořit cestu s právem zápisu: '"_s + Path(u"soubor/a"_s) + u"' !"_s},
        {"a new folder", Path(u"nová/složka/x.nst"_s), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Product().m_messages.m_messages.clear();
        CWizPren sheet;
        sheet.Open(Choice(8447));
        // Gives the page the name as if the file dialog had returned it, so no dialog is opened.
        // An empty name stands for nothing chosen.
        sheet.m_pageExpPop.TakeChosenFile(c.file);
        Finish(sheet);
        EXPECT_EQ(sheet.GetResult() == kCmdWizFinish, c.box.isEmpty());
        EXPECT_EQ(Boxes(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
    }
    // The third row names two folders that did not exist, one inside the other. Finish has to make
    // the whole path.
    EXPECT_TRUE(QDir(Path(u"nová/složka"_s)).exists());
}

TEST_P(WizPrenTest, WithoutAServerLabelBothFtpBoxesAreClearedAndDisabled)
{
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // Blanks the label that SetUp appended, so the text searched for must match that line exactly.
    // The rest of the file stays as it was.
    const QByteArray text = settings.readAll().replace("Label=Výměnný server", "Label=");
    settings.close();
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(text);
    settings.close();
    CTrWizPrenChoice choice = Choice(8447);
    // Both boxes are preset as ticked. Only so can the test show that the page clears them, and
    // that the choice after Finish no longer asks for them.
    choice.ftpUpload = true;
    choice.updateCheck = true;
    CWizPren sheet;
    sheet.Open(choice);
    for (const int box : {CWizPrenExpPop::kUpload, CWizPrenExpPop::kUpdate}) {
        EXPECT_FALSE(Button(sheet.m_pageExpPop, box)->isChecked());
        EXPECT_FALSE(Button(sheet.m_pageExpPop, box)->isEnabled());
    }
    sheet.m_pageExpPop.TakeChosenFile(Path(u"x.nst"_s));
    Finish(sheet);
    EXPECT_FALSE(sheet.GetChoice().ftpUpload);
    EXPECT_FALSE(sheet.GetChoice().updateCheck);
}

TEST_P(WizPrenTest, APresetOpensTheWizardAtItsPage)
{
    CTrWizPrenChoice seen;
    int shown = 0;
    // These steps only look and do not press Finish, so each run ends as cancelled and RunRouted
    // returns false. The counter tells whether a wizard was made at all.
    CTrWizPren::SetSheetFactory([&](QObject*) {
        ++shown;
        return std::make_unique<CDrivenWizard>([&](CWizPren& sheet) {
            seen = sheet.GetChoice();
            // The field is reused to carry out the page that is really shown, which need not be
            // the one the choice asked for.
            seen.startPage = ActivePage(sheet);
            if (seen.startPage == 8454) {
                QStringList filters;
                // The step for the dialog is prepared before the click that opens it. It notes the
                // filters and rejects the dialog, so no file is taken.
                InTheFileDialog([&](QFileDialog* dialog) {
                    filters = dialog->nameFilters();
                    dialog->reject();
                });
                Button(sheet.m_pageSelImp, kBrowseFile)->click();
                EXPECT_EQ(filters, (QStringList{u"Microsoft Excel (*.xls)"_s, u"Microsoft Excel 2007 (*.xlsx)"_s}));
            }
            if (seen.startPage == 8447) {
                // These values are read from the controls and not from the choice, because the
                // page has not been left and may not have stored them yet.
                seen.ftpUpload = Button(sheet.m_pageExpPop, CWizPrenExpPop::kUpload)->isChecked();
                seen.updateCheck = Button(sheet.m_pageExpPop, CWizPrenExpPop::kUpdate)->isChecked();
                seen.fileName = Edit(sheet.m_pageExpPop, kFileName)->text();
            }
        });
    });
    m_shell.m_pContext->m_nDesignation = 5;
    const QString tpkvFile = u"/TPKV/XXX_"_s + QDate::currentDate().toString(u"yyyy_MM_dd"_s) + u".nst"_s;
    struct Case
    {
        const char* name;
        CTrWizPrenRequest request;
        int page;
        int kind;
        bool ftp;
        QString fileEnd;
    };
    // Sending the data of a stock form gets kind 7 and both FTP boxes ticked, although the type
    // page gives kind 8 for the same designation 5. The accounting items still need a store and
    // open on 8638, and the stock states take a workbook and nothing else.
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
        shown = 0;
        EXPECT_FALSE(CTrWizPren::RunRouted(c.request, std::nullopt, nullptr, {}, {}));
        ASSERT_EQ(shown, 1);
        EXPECT_EQ(seen.startPage, c.page);
        EXPECT_EQ(seen.kind, c.kind);
        EXPECT_EQ(seen.ftpUpload, c.ftp);
        EXPECT_EQ(seen.updateCheck, c.ftp);
        EXPECT_TRUE(seen.fileName.endsWith(c.fileEnd)) << seen.fileName.toStdString();
        EXPECT_EQ(seen.workbookOnly, c.request.importMode == 1001);
    }
    // A mode that has no preset is refused before any wizard is built, for the export as for the
    // import, so the counter stays 0.
    shown = 0;
    EXPECT_FALSE(CTrWizPren::RunRouted({.exportMode = 42}, std::nullopt, nullptr, {}, {}));
    EXPECT_FALSE(CTrWizPren::RunRouted({.importMode = 7}, std::nullopt, nullptr, {}, {}));
    EXPECT_EQ(shown, 0);
}

TEST_P(WizPrenTest, TheImportPageReadsTheHeaderOnceAndOffersTheFullRestoreOnlyForTheWholeDatabase)
{
    WriteFile(u"all.xml"_s, TransferXml(kWholeDatabase, u"Záloha"_s));
    WriteFile(u"own.xml"_s, TransferXml(kOwnNodeProfile, u"Vlastní"_s));
    WriteFile(u"plain.xml"_s, TransferXml(u"14270BCC-21C7-4941-B72F-10819C11D2E7"_s, u"Jiný"_s));
    WriteFile(u"secret.xml"_s, TransferXml(kWholeDatabase, u"Tajná"_s));
    // One source is encrypted into two files, so that the second can show whether the password
    // given for the first is used again.
    Encrypt(u"secret.xml"_s, u"locked.xml"_s);
    Encrypt(u"secret.xml"_s, u"locked2.xml"_s);
    // The mixed case of the extension checks that a workbook is known regardless of case. Its
    // content is no header at all, so reading it as one would bring an error box.
    WriteFile(u"stavy.XlsX"_s, "not a header");
    CTrWizPrenChoice choice = Choice(8454);
    choice.direction = 1;
    // The locked files were encrypted with the target's public key, so the page needs the target's
    // private key and its password.
    choice.privateKeyFile = Path(u"target.txt"_s);
    CWizPren sheet;
    sheet.Open(choice);
    CWizPrenSelImp& page = sheet.m_pageSelImp;
    std::deque<std::optional<QString>> answers;
    int asked = 0;
    // Counts the questions and answers them from the queue. An empty optional means that the user
    // cancelled, and so does an exhausted queue, so an unexpected question shows in the count.
    page.SetPasswordAsker([&](QWidget*) -> std::optional<QString> {
        ++asked;
        std::optional<QString> answer = answers.empty() ? std::nullopt : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    });
    struct Case
    {
        const char* name;
        QString file;
        std::vector<std::optional<QString>> answers;
        bool tickRestore;
        QString fileShown;
        QString note;
        int asked;
        bool restoreEnabled;
        bool restoreTicked;
        bool ownNode;
        bool encrypted;
        QString box;
    };
    // The sentence is the box's text, the trail of the operations its details.
    const QString failure = u"Chyba v kontrole importního souboru:\n"_s;
    // All rows run on one sheet, so their order matters. The first row ticks the full restore and
    // the second, with the same file, still finds it ticked. The workbook row keeps the note and
    // own-node flags of the row before, as it reads no header. A cancelled or wrong password
    // empties the page, while the right one is kept: the second locked file opens with 0
    // questions.
    const Case cases[] = {
        {"whole database",
         Path(u"all.xml"_s),
         {},
         true,
         Path(u"all.xml"_s),
         u"Záloha"_s,
         0,
         true,
         true,
         false,
         false,
         QString()},
        {"the same file again",
         Path(u"all.xml"_s),
         {},
         false,
         Path(u"all.xml"_s),
         u"Záloha"_s,
         0,
         true,
         true,
         false,
         false,
         QString()},
        {"another profile",
         Path(u"plain.xml"_s),
         {},
         false,
         Path(u"plain.xml"_s),
         u"Jiný"_s,
         0,
         false,
         false,
         false,
         false,
         QString()},
        {"own node",
         Path(u"own.xml"_s),
         {},
         false,
         Path(u"own.xml"_s),
         u"Vlastní"_s,
         0,
         false,
         false,
         true,
         false,
         QString()},
        {"a workbook reads no header",
         Path(u"stavy.XlsX"_s),
         {},
         false,
         Path(u"stavy.XlsX"_s),
         u"Vlastní"_s,
         0,
         false,
         false,
         true,
         false,
         QString()},
        {"encrypted, password cancelled",
         Path(u"locked.xml"_s),
         {std::nullopt},
         false,
         QString(),
         QString(),
         1,
         false,
         false,
         false,
         false,
         QString()},
        {"encrypted, wrong password",
         Path(u"locked.xml"_s),
         {u"špatné heslo"_s},
         false,
         QString(),
         QString(),
         1,
         false,
         false,
         false,
         false,
         failure + u"Bylo chybně zadané heslo pro soukromý klíč !"_s},
        {"encrypted, right password",
         Path(u"locked.xml"_s),
         {kTargetPassword},
         false,
         Path(u"locked.xml"_s),
         u"Tajná"_s,
         1,
         true,
         false,
         false,
         true,
         QString()},
        {"a second encrypted file takes the first password",
         Path(u"locked2.xml"_s),
         {},
         false,
         Path(u"locked2.xml"_s),
         u"Tajná"_s,
         0,
         true,
         false,
         false,
         true,
         QString()},
        {"missing file",
         Path(u"chybí.xml"_s),
         {},
         false,
         QString(),
         QString(),
         0,
         false,
         false,
         false,
         false,
         failure + u"Soubor '"_s + Path(u"chybí.xml"_s) + u"' nebyl nalezen !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Product().m_messages.m_messages.clear();
        // The details are cleared together with the texts, because the check of a failure below
        // reads the first entry of both.
        Product().m_messages.m_details.clear();
        answers.assign(c.answers.begin(), c.answers.end());
        asked = 0;
        page.TakeFileName(c.file);
        // A click turns the box over, so only the row that is meant to change it may click. The
        // rows after it show what the page itself does with the tick.
        if (c.tickRestore)
            Button(page, kFullRestore)->click();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(Edit(page, kFileName)->text(), c.fileShown);
        EXPECT_EQ(Edit(page, kPopisGroup)->text(), c.note);
        EXPECT_EQ(Button(page, kFullRestore)->isEnabled(), c.restoreEnabled);
        EXPECT_EQ(sheet.GetChoice().fullRestore, c.restoreTicked);
        EXPECT_EQ(sheet.GetChoice().refuseUnknownNodes, c.ownNode);
        EXPECT_EQ(sheet.GetChoice().ownNodeBatch, c.ownNode);
        EXPECT_EQ(Button(page, kEncrypt)->isChecked(), c.encrypted);
        const QStringList boxes = Boxes();
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0], c.box);
            EXPECT_TRUE(Product().m_messages.m_details.value(0).contains(u"[CWizPrenSelImp::CheckNazFile()]:"_s))
                << Product().m_messages.m_details.value(0).toStdString();
            // A failed check must not leave a password behind. The row with the right password
            // relies on this, as it expects to be asked again.
            EXPECT_TRUE(sheet.GetChoice().importPassword.isEmpty());
        }
    }
    Product().m_messages.m_messages.clear();
    // An empty name clears the page, and Finish must then refuse it with the box for a missing
    // name. The sheet still served the rows before, so nothing of them may let it pass.
    page.TakeFileName(QString());
    Finish(sheet);
    EXPECT_NE(sheet.GetResult(), kCmdWizFinish);
    EXPECT_EQ(Boxes(), QStringList{u"Pole \"Název souboru\" není vyplněné !"_s});
}

// The whole road: an export signed by this node and encrypted for the target node, imported there.
TEST_P(WizPrenTest, ASignedAndEncryptedExportImportsOnTheTargetNodeThroughTheImportPage)
{
    // The folder "export" does not exist yet, so this run also depends on the file page making it
    // at Finish.
    const QString file = Path(u"export/prenos.nst"_s);
    QStringList offered;
    ASSERT_TRUE(RunCommand(
        [&](CWizPren& sheet) {
            // Two untouched pages lead from the direction over the type to the file page: export
            // and the whole database are the choices offered first.
            Next(sheet);
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8447);
            sheet.m_pageExpPop.TakeChosenFile(file);
            Edit(sheet.m_pageExpPop, kPopisGroup)->setText(u"Dávka pro Lhotu"_s);
            // The button itself leads to the protection page, no Next is needed. The note typed
            // just before has to survive this detour and is checked after the return.
            Button(sheet.m_pageExpPop, kProtection)->click();
            ASSERT_EQ(ActivePage(sheet), 8448);
            Button(sheet.m_pageExpSec, kSign)->click();
            Button(sheet.m_pageExpSec, kEncrypt)->click();
            // With both boxes ticked the detour goes from 8448 to the password on 8442, then to
            // the target nodes on 8446 and back to the file page 8447.
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8442);
            // Signing uses the sender's private key and so the sender's password. The target's
            // password is needed only for the import below.
            Edit(sheet.m_pageExpKey, CWizPrenExpKey::kPassword)->setText(kSenderPassword);
            EXPECT_EQ(Edit(sheet.m_pageExpKey, CWizPrenExpKey::kPassword)->echoMode(), QLineEdit::Password);
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8446);
            offered = NodeGuids(*sheet.m_pageExpNode.GetList());
            SelectNode(*sheet.m_pageExpNode.GetList(), kTargetGuid);
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8447);
            EXPECT_EQ(Edit(sheet.m_pageExpPop, kPopisGroup)->text(), u"Dávka pro Lhotu"_s);
            Finish(sheet);
        },
        Path(u"sender.txt"_s)))
        << Boxes().join(u'\n').toStdString();
    EXPECT_EQ(offered, (QStringList{kOwnGuid, kTargetGuid}));
    ASSERT_EQ(Boxes().size(), 1);
    // Only the beginning is compared, because the number of exported records that follows depends
    // on the content of the seeded database.
    EXPECT_TRUE(
        Boxes()[0].startsWith(u"Export dat byl úspěšně dokončen!\n\nPočet vyexportovaných platných záznamů: "_s))
        << Boxes()[0].toStdString();
    ASSERT_TRUE(QFile::exists(file));

    Product().m_messages.m_messages.clear();
    QStringList shown;
    // The import runs in the same database and under the same own node as the export. What makes
    // it the target's side is the key file target.txt together with the target's password.
    ASSERT_TRUE(RunCommand(
        [&](CWizPren& sheet) {
            Button(sheet.m_pageSelBase, kImportWizPrenSelBase)->click();
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8454);
            CWizPrenSelImp& page = sheet.m_pageSelImp;
            page.SetPasswordAsker([](QWidget*) { return std::optional<QString>(kTargetPassword); });
            page.TakeFileName(file);
            for (const int edit : {kPopisGroup, kCaptionWizPrenExpPop, kVersion})
                shown << Edit(page, edit)->text();
            // The batch carries the time of the export, which differs from run to run, so it is
            // only required to be present.
            EXPECT_FALSE(Edit(page, kBatchDate)->text().isEmpty());
            EXPECT_TRUE(Button(page, kSign)->isChecked());
            EXPECT_TRUE(Button(page, kEncrypt)->isChecked());
            Finish(sheet);
        },
        Path(u"target.txt"_s)))
        << Boxes().join(u'\n').toStdString();
    // The version on the page is made of these two values with a space between them. The ordering
    // is needed, because the rows are used by their position.
    const QStringList system = Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys IN (1, 2) ORDER BY nZyrSys"_s);
    ASSERT_EQ(system.size(), 2);
    EXPECT_EQ(shown, (QStringList{u"Dávka pro Lhotu"_s, u"Celá databáze"_s, system[0] + u' ' + system[1]}));
    ASSERT_EQ(Boxes().size(), 1) << Boxes().join(u'\n').toStdString();
    EXPECT_TRUE(Boxes()[0].startsWith(u"Import dat byl úspěšně dokončen !"_s)) << Boxes()[0].toStdString();
}

// Tests written with TEST_P do not run until their fixture is given its parameters, so a fixture
// without such a line would pass unnoticed with nothing tested.
ZYR_INSTANTIATE_DATABASE_TESTS(WizPrenTest);

} // namespace ZYR_UNITY_ID
} // namespace
