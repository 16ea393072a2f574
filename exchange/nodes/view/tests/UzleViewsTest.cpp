/*
 * Opens the real node list and node form on the fixture's database and checks columns, deletion,
 * saving and the taking of a public key. The fixture puts a command recorder in the place of the
 * main window, so a reload shows up as a recorded command. Each test sets the edition first, then
 * opens a view, which reads the edition while it is built. Questions are answered from a prepared
 * list of answers, and the results are read from the database, the recorded questions and the
 * message boxes.
 */
#include "exchange/nodes/view/UzleForm.h"
#include "exchange/nodes/view/UzleList.h"
#include "exchange/view/ExchangeControlIds.h"
#include "exchange/view/ExchangeModule.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "product/core/KodEnums.h"
#include "product/core/QelRsUzle.h"
#include "product/core/QelZyrUser.h"
#include "product/core/ZyrCryptFunction.h"
#include "product/core/testkit/OpenSslTool.h"
#include "product/entity/testkit/CommandRecorder.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The product's edition with or without the TPKV features and users.
class CNodeEdition : public CTestProductVersion
{
public:
    CNodeEdition(bool tpkv, bool users) : m_bTpkv(tpkv), m_bUsers(users) {}
    bool IsTpkvEdition() const override { return m_bTpkv; }
    // An int and not a bool, as the base class declares it; NodeUsersDefined only asks whether it
    // is non-zero.
    int UsersDefined() const override { return m_bUsers ? 1 : 0; }

private:
    bool m_bTpkv;
    bool m_bUsers;
};

// The own node "Vlastní uzel" and the foreign node "Cizí uzel" of the entity fixture.
class UzleViewsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // The base SetUp may have skipped or failed, and that does not stop this function by
        // itself.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterExchangeModule();
        // From here on ReloadMainWindow sends its command to the recorder.
        m_shell.m_pMainWindow = &m_main;
    }
    // Call it before opening a view: DefineColumns asks for the edition once, so a list that is
    // already open keeps its columns.
    void SetEdition(bool tpkv, bool users) { m_shell.m_pEdition = std::make_unique<CNodeEdition>(tpkv, users); }
    CUzleList* OpenNodeList()
    {
        // The frame is kept in m_frames and adopts the document, so views opened earlier in a test
        // stay alive beside the new one.
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kListFrame));
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(CZyrParamCreate(), 1474));
        auto* list = new CUzleList;
        frame->resize(900, 300);
        frame->show();
        EXPECT_TRUE(document->OpenListView(list, frame.get(), std::make_unique<CQelRsUzle>()));
        QApplication::processEvents();
        // Loads every row, so that RowOf can find a node wherever it stands in the list.
        list->LoadAllRows();
        return list;
    }
    CUzleForm* OpenNodeForm(long node)
    {
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrParamCreate request;
        // The form gets its node through the document's filter, for example "Uzle.nUzlu = 2".
        request.m_strFilter = u"Uzle.nUzlu = "_s + QString::number(node);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, 1472));
        auto* form = new CUzleForm;
        frame->resize(600, 420);
        frame->show();
        EXPECT_TRUE(document->OpenFormView(form, frame.get(), std::make_unique<CQelRsUzle>()));
        QApplication::processEvents();
        return form;
    }
    // The row of the node's key in the list; -1 when it has none.
    static int RowOf(CUzleList* list, long node)
    {
        // Finds the column by its declared name, not its position, because the edition shifts the
        // columns.
        const int key = list->FindColumn(u"Uzle.nUzlu"_s);
        for (int row = 0; row < list->GetRowCount(); ++row) {
            if (list->GetCellText(row, key) == QString::number(node))
                return row;
        }
        return -1;
    }

    CCommandRecorder m_main;
};

TEST_P(UzleViewsTest, TheDesignationShowsOnlyInTheTpkvEdition)
{
    for (const bool tpkv : {false, true}) {
        SCOPED_TRACE(tpkv);
        SetEdition(tpkv, true);
        CUzleList* list = OpenNodeList();
        const QStringList captions = list->GetColumnCaptions();
        ASSERT_GE(captions.size(), 4);
        // The third caption tells the editions apart: kTpkvColumn goes in after the two leading
        // columns, and without it PorUzlu moves up.
        EXPECT_EQ(captions.mid(0, 3), tpkv ? (QStringList{u"Číslo uzlu"_s, u"Je skryt?"_s, u"Určení uzlu"_s})
                                           : (QStringList{u"Číslo uzlu"_s, u"Je skryt?"_s, u"Pořadí"_s}));
        EXPECT_EQ(captions.contains(u"Ident. uzlu"_s), true);
        // Every node, not only the context node's.
        EXPECT_GE(RowOf(list, m_nOwnNode), 0);
        // An assertion and not an expectation, because the row number is used for reading a cell
        // below.
        ASSERT_GE(RowOf(list, m_nOtherNode), 0);
        if (tpkv) {
            EXPECT_EQ(list->GetCellText(RowOf(list, m_nOtherNode), list->FindColumn(u"varNazUrceniTpkv"_s)),
                      CKodUrceniTpkv().CodeListTextAt(2));
        }
        CUzleForm* form = OpenNodeForm(m_nOtherNode);
        // The form follows the edition as well: the field for the designation is visible only with
        // TPKV.
        EXPECT_EQ(ZyrFindControl(form, kKodUrceniTpkv)->isVisible(), tpkv);
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
            form->grab().save(folder + u"/1472-"_s + (tpkv ? u"tpkv"_s : u"plain"_s) + u".png"_s);
            list->grab().save(folder + u"/1474-"_s + (tpkv ? u"tpkv"_s : u"plain"_s) + u".png"_s);
        }
    }
}

TEST_P(UzleViewsTest, OnlyAForeignNodeCanBeDeletedAndOnlyWithUsers)
{
    struct Case
    {
        const char* name;
        bool users;
        bool own;
        bool canDelete;
    };
    // The last case differs from the first only in the missing users, so it shows that this alone
    // bars the deletion.
    for (const Case& c : {Case{"foreign", true, false, true}, Case{"own", true, true, false},
                          Case{"foreign without users", false, false, false}}) {
        SCOPED_TRACE(c.name);
        SetEdition(false, c.users);
        CUzleList* list = OpenNodeList();
        const int row = RowOf(list, c.own ? m_nOwnNode : m_nOtherNode);
        ASSERT_GE(row, 0);
        // CanDelete judges the current row's key, so the row has to be selected first.
        list->SetCurrentRow(row);
        EXPECT_EQ(list->CanDelete(), c.canDelete);
    }
}

TEST_P(UzleViewsTest, AForeignNodeIsDeletedAfterBothConfirmationsAndANoDeletesNothing)
{
    // Users must be defined, otherwise the node could not be deleted at all.
    SetEdition(false, true);
    // The declined pass comes first and leaves the node in place for the pass that deletes it.
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second);
        m_main.m_commands.clear();
        m_boxes.m_texts.clear();
        CUzleList* list = OpenNodeList();
        const int row = RowOf(list, m_nOtherNode);
        ASSERT_GE(row, 0);
        list->SetCurrentRow(row);
        // The first answer goes to the list's own confirmation, the second to the question about
        // the node, which is the one that varies.
        Product().m_messages.m_answers = {true, second};
        EXPECT_EQ(list->DeleteRecord(), second);
        EXPECT_EQ(Keys(u"SELECT nUzlu FROM Uzle WHERE nUzlu = %1"_s.arg(m_nOtherNode)),
                  second ? QList<long>() : QList<long>{m_nOtherNode});
        EXPECT_EQ(Product().m_messages.m_questions.size(), 2);
        EXPECT_TRUE(Product().m_messages.m_questions.value(1).startsWith(u"Přejete si opravdu smazat uzel"_s));
        // One command is expected after a deletion, the reload from ReloadAfterNodeDeleted. A
        // declined one sends none, because DeleteRecord returns before it gets there.
        EXPECT_EQ(m_main.m_commands, second ? QStringList{u"20406:0"_s} : QStringList());
        // A declined deletion shows nothing.
        EXPECT_TRUE(m_boxes.m_texts.isEmpty())
            << m_boxes.m_texts.join(u"|"_s).toStdString() << Product().m_messages.Texts().join(u"|"_s).toStdString();
        // Forgets the questions and answers, so that the next pass again counts exactly two
        // questions.
        Product().m_messages = CRecordingMessages();
    }
}

TEST_P(UzleViewsTest, ANodeWithoutANameIsNotSaved)
{
    SetEdition(false, true);
    CUzleForm* form = OpenNodeForm(m_nOtherNode);
    ASSERT_TRUE(form->BeginEdit());
    auto* name = qobject_cast<QLineEdit*>(ZyrFindControl(form, kNazUzlu));
    ASSERT_NE(name, nullptr);
    name->setText(QString());
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_TRUE(m_boxes.m_texts.contains(u"Pole \"Název uzlu\" není vyplněné !"_s))
        << m_boxes.m_texts.join(u'|').toStdString();
    // Read from the database and not from the form, whose field is empty by now; the old name must
    // still be stored.
    EXPECT_EQ(Rows(u"SELECT NazUzlu FROM Uzle WHERE nUzlu = %1"_s.arg(m_nOtherNode)), QStringList{u"Cizí uzel"_s});
    // A failed save must not reload the main window.
    EXPECT_TRUE(m_main.m_commands.isEmpty());
}

// The administrator takes a foreign node's key from that node's file only after a question that shows the
// fingerprints of the stored and of the new key; a file of another node, another user or the own node take none.
TEST_P(UzleViewsTest, TheAdministratorTakesAForeignNodesKeyFromItsFileSeeingBothFingerprints)
{
    const QString foreign = u"66666666-7777-8888-9999-AAAAAAAAAAAA"_s;
    QTemporaryDir folder;
    // Real key pairs are generated, so that both fingerprints in the question are computed from
    // genuine keys that differ.
    const QString stored = NodeKeyText(MakeOpenSslKeyPair(folder.path(), u"stored"_s).publicKey);
    const QString brought = NodeKeyText(MakeOpenSslKeyPair(folder.path(), u"brought"_s).publicKey);
    // Writes a node's file with the given GUID and returns its path. Each file carries the key
    // "brought", so the two files differ inside only in the node they name.
    const auto card = [&](const QString& name, const QString& node) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<nst><nstheader><datdavky>05.03.2024 "
                    "10:00:00</datdavky><emailuzlu/><gdavky>11111111-2222-3333-4444-555555555555</gdavky><gtypupren>"
                    "D3E0F56B-3F9A-45E8-A19E-F964DB41AF78</gtypupren><naztypupren>Udaje o vlastnim uzlu</naztypupren>"
                    "<guzlu>%1</guzlu><nazuzlu>Cizi uzel</nazuzlu><popisdavky/><nazdb/><verdb/><pubkeyuzlu>%2"
                    "</pubkeyuzlu></nstheader><nstdata/><nstdeletedinfo/></nst>"_s.arg(node, brought))
                       .toLatin1());
        return path;
    };
    // The GUID is written in lower case while the database holds it in upper case, so the match
    // must ignore case.
    const QString ownCard = card(u"Lhota.xml"_s, foreign.toLower());
    const QString otherCard = card(u"Jiny.xml"_s, u"77777777-7777-8888-9999-AAAAAAAAAAAA"_s);
    // All four values go in with a single arg call, so a percent sign inside a path or a key could
    // not be taken for another placeholder.
    const QString question =
        u"Uzel 'Cizí uzel' (%1): soubor '%2' přináší veřejný klíč uzlu.\n\nOtisk uloženého klíče: %3\nOtisk nového "
        "klíče: %4\n\nPorovnejte otisk nového klíče s otiskem, který sdělí uzel sám.\nPřejete si nový klíč uložit ?"_s
            .arg(foreign, ownCard, CZyrCryptFunction::KeyFingerprint(stored, true),
                 CZyrCryptFunction::KeyFingerprint(brought, true));
    struct CCase
    {
        const char* name;
        std::optional<int> right; // the user's right; none: no user
        bool ownNode;
        QString file; // chosen in the file dialog; empty: none shown
        bool answer;
        bool asked;
        bool taken;
        // The empty default lets the cases that expect no warning leave the field out.
        QString warning{};
    };
    const CCase cases[] = {
        {"Ano takes the key", CZyrUser::kAdmin, false, ownCard, true, true, true},
        {"Ne keeps the stored key", CZyrUser::kAdmin, false, ownCard, false, true, false},
        {"a file of another node brings none", CZyrUser::kAdmin, false, otherCard, true, false, false,
         u"Soubor '%1' nepřináší veřejný klíč uzlu 'Cizí uzel' (%2) !"_s.arg(otherCard, foreign)},
        {"a manager takes none", CZyrUser::kManager, false, QString(), true, false, false,
         u"Veřejný klíč uzlu může převzít jen administrátor !"_s},
        {"the own node takes none", CZyrUser::kAdmin, true, QString(), true, false, false,
         u"Veřejný klíč vlastního uzlu vzniká generováním klíčů, nepřebírá se ze souboru !"_s},
    };
    SetEdition(false, true);
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the GUID and the stored key before each case, because the first case replaces
        // the key. The first arg call fills %1 and %2, the second fills the remaining %3 with the
        // node number.
        Exec(u"UPDATE Uzle SET gUzlu = '%1', PubKeyUzlu = '%2' WHERE nUzlu = %3"_s.arg(foreign, stored)
                 .arg(m_nOtherNode));
        CQelZyrUser user;
        user.SetNameAndPassword(u"spravce"_s, QString());
        if (c.right)
            user.AddRight(*c.right, -1);
        // The user is a local of this pass, so the pointer is taken back after the command, before
        // the object goes away.
        ZyrSetUser(&user);
        Product().m_messages = CRecordingMessages();
        Product().m_messages.m_answers = {c.answer};
        m_boxes.m_texts.clear();
        CUzleForm* form = OpenNodeForm(c.ownNode ? m_nOwnNode : m_nOtherNode);
        // The file dialog, where the case shows one: a dialog that opens where none should is cancelled.
        bool opened = false;
        // Set up before the command, since a modal file dialog keeps OnCommand from returning and
        // the callback runs in the dialog's event loop. When no dialog opens, processEvents below
        // runs it, finds none and leaves opened false. It captures locals by reference and so has
        // to run within this pass.
        QTimer::singleShot(0, form, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (dialog && c.file.isEmpty())
                static_cast<QDialog*>(dialog)->reject();
            if (dialog && !c.file.isEmpty()) {
                // This is the name field of Qt's own file dialog; a native dialog has no such
                // child widget.
                dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(c.file);
                // QFileDialog makes accept() protected; through the QDialog base it is callable
                // and still reaches the override.
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        // True also when the key is refused: the command counts as handled whatever comes of it.
        EXPECT_TRUE(form->OnCommand(kTakePublicKey, 0));
        QApplication::processEvents();
        ZyrSetUser(nullptr);
        // For the manager and for the own node the refusal must come before any file dialog.
        EXPECT_EQ(opened, !c.file.isEmpty());
        EXPECT_EQ(Product().m_messages.m_questions, c.asked ? QStringList{question} : QStringList());
        // Looks at the foreign node in every case, so the own node's case also proves that the
        // other node's key was left alone.
        EXPECT_EQ(Rows(u"SELECT PubKeyUzlu FROM Uzle WHERE nUzlu = %1"_s.arg(m_nOtherNode)),
                  QStringList{c.taken ? brought : stored});
        // A warning may arrive as a message box or through the message service, so both are
        // searched.
        const QStringList shown = m_boxes.m_texts + Product().m_messages.Texts();
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
        } else {
            EXPECT_TRUE(shown.contains(c.warning)) << shown.join(u'|').toStdString();
        }
        if (const QString grab = qEnvironmentVariable("QELZYR_GRAB_DIR"); !grab.isEmpty() && c.taken)
            form->grab().save(grab + u"/1472-key.png"_s);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(UzleViewsTest);

} // namespace ZYR_UNITY_ID
} // namespace
