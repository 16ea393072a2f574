/*
 * Checks the import page against small transfer files written by the tests, and then a whole round
 * trip from a signed and encrypted export to its import. The first test feeds one open page a
 * series of files and compares the fields, the ticks and the sheet's choice after each, so the
 * order of its rows is part of what is tested. The second runs the wizard twice, once with the
 * sender's key file and once with the target's, and the exported file is the link between the
 * runs. Passwords come from a callback set on the page in place of a dialog.
 */
#include "exchange/crypto/ZyrCryptFile.h"
#include "exchange/transfer/view/tests/WizPrenTest.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/platform/values/Cp1250.h"
#include "product/core/ids/QelControlIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;
using namespace WizPrenTesting;

// Of the profiles used here, this is the one for which the page enables the full restore.
const QString kWholeDatabase = u"CB75631A-01D0-4E06-9C0E-7DD1514F0ADD"_s;
// A header with this profile sets both refuseUnknownNodes and ownNodeBatch in the choice.
const QString kOwnNodeProfile = u"FCA16E8A-7406-4D8C-AA93-7DDECCB46B46"_s;

// A plain XML transfer file with the header elements given and no data.
QByteArray TransferXml(const QString& profileGuid, const QString& note)
{
    // arg() with three values fills the places in one pass, so a percent sign in the note is not
    // expanded again. Nothing is escaped for XML: the profile and the note must not contain markup
    // characters.
    const QString xml =
        u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<nst>\n<nstheader>\n"
        "<datdavky>01.02.2025 10:20:30</datdavky><emailuzlu></emailuzlu><gdavky>D1</gdavky>"
        "<gtypupren>%1</gtypupren><naztypupren>Profil</naztypupren><guzlu>%2</guzlu>"
        "<nazuzlu>Kraj</nazuzlu><popisdavky>%3</popisdavky><nazdb>Qel</nazdb><verdb>8.30</verdb>"
        "<pubkeyuzlu></pubkeyuzlu>\n</nstheader>\n<nstdata></nstdata>\n</nst>\n"_s.arg(profileGuid, kOwnGuid, note);
    // The bytes have to match the encoding declared in the first line of the XML. Encoded
    // otherwise, accented notes such as "Záloha" would be read back wrongly.
    return Cp1250::Encode(xml);
}

// The import page over the files it is given, and a protected export imported on its target node.
class WizPrenImportTest : public WizPrenTest
{
protected:
    // Encrypts the plain file for the target node as the exporter does: the file and its ".key".
    void Encrypt(const QString& plain, const QString& target)
    {
        // The plain file must already be written when this runs. The target's public key is used,
        // so reading the result takes the private key in target.txt and its password.
        CZyrCryptFile crypt;
        crypt.SetSourceFile(Path(plain));
        crypt.SetTargetFile(Path(target));
        crypt.SetPublicKey(m_strTargetKey);
        crypt.CryptFile();
    }
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        // ASSERT returns from this helper only; the calling test is marked as failed but goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed and flushed when the local QFile is destroyed, so it is complete by
        // the time the helper returns.
        file.write(bytes);
    }
};

TEST_P(WizPrenImportTest, TheImportPageReadsTheHeaderOnceAndOffersTheFullRestoreOnlyForTheWholeDatabase)
{
    WriteFile(u"all.xml"_s, TransferXml(kWholeDatabase, u"Záloha"_s));
    WriteFile(u"own.xml"_s, TransferXml(kOwnNodeProfile, u"Vlastní"_s));
    WriteFile(u"plain.xml"_s, TransferXml(u"14270BCC-21C7-4941-B72F-10819C11D2E7"_s, u"Jiný"_s));
    WriteFile(u"secret.xml"_s, TransferXml(kWholeDatabase, u"Tajná"_s));
    // Two encrypted copies of one plain file are needed to see whether the password typed for the
    // first also serves for the second.
    Encrypt(u"secret.xml"_s, u"locked.xml"_s);
    Encrypt(u"secret.xml"_s, u"locked2.xml"_s);
    // The content would fail as a header and the extension has mixed case. A row without a message
    // therefore shows that a workbook is recognised whatever the case of its extension, and is not
    // opened for a header.
    WriteFile(u"stavy.XlsX"_s, "not a header");
    CTrWizPrenChoice choice = Choice(8454);
    choice.direction = 1;
    // The key file of the receiving node, matching the public key used by Encrypt().
    choice.privateKeyFile = Path(u"target.txt"_s);
    CWizPren sheet;
    sheet.Open(choice);
    CWizPrenSelImp& page = sheet.m_pageSelImp;
    // The queue holds the passwords for the current row. Each request takes one from the front,
    // and an empty queue answers nullopt, which the page treats as cancelled.
    std::deque<std::optional<QString>> answers;
    int asked = 0;
    page.SetPasswordAsker([&](QWidget*) -> std::optional<QString> {
        ++asked;
        // The answer is copied before pop_front(), which destroys the element it came from.
        std::optional<QString> answer = answers.empty() ? std::nullopt : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    });
    struct Case
    {
        const char* name;
        QString file;
        // The passwords to hand out in this row. They are not the number of requests expected,
        // which is the field asked.
        std::vector<std::optional<QString>> answers;
        bool tickRestore;
        // What the file field holds afterwards: the name if the file was accepted, nothing if it
        // was refused or the password was cancelled.
        QString fileShown;
        QString note;
        int asked;
        bool restoreEnabled;
        // The state of fullRestore after the row. It can be true without a click in the row
        // itself, as it is when the same file is named again.
        bool restoreTicked;
        // Compared with two flags of the choice, refuseUnknownNodes and ownNodeBatch, which go
        // together.
        bool ownNode;
        bool encrypted;
        QString box;
    };
    // The sentence is the box's text, the trail of the operations its details.
    const QString failure = u"Chyba v kontrole importního souboru:\n"_s;
    // Each row starts from the page as the last one left it. Naming all.xml again keeps the
    // restore tick, as the header is not read anew; plain.xml then clears it. The workbook keeps
    // the note "Vlastní" and the own-node flags of the row before. A cancelled password empties
    // the field, so locked.xml counts as a new file in the next row. After the right password
    // locked2.xml asks no more: asked stays 0 with an empty queue.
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
        // Both lists are emptied together, because entry 0 of the details is read below as
        // belonging to box 0.
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_details.clear();
        // Replaces what a former row may have left unused, so a password cannot slip into the next
        // row.
        answers.assign(c.answers.begin(), c.answers.end());
        asked = 0;
        page.TakeFileName(c.file);
        // The click follows the file name, because the header just read is what enables the
        // button.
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
            // Asserted, because the next line indexes the list.
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0], c.box);
            EXPECT_TRUE(Product().m_messages.m_details.value(0).contains(u"[CWizPrenSelImp::CheckNazFile()]:"_s))
                << Product().m_messages.m_details.value(0).toStdString();
            // A failed check also forgets the password. In the last row the right one had been
            // stored by the rows before, and the missing file must remove it.
            EXPECT_TRUE(sheet.GetChoice().importPassword.isEmpty());
        }
    }
    Product().m_messages.m_messages.clear();
    // With the name emptied again, Finish has to be refused by the page with a box, and the sheet
    // must not report kCmdWizFinish as its result.
    page.TakeFileName(QString());
    Finish(sheet);
    EXPECT_NE(sheet.GetResult(), kCmdWizFinish);
    EXPECT_EQ(Boxes(), QStringList{u"Pole \"Název souboru\" není vyplněné !"_s});
}

// The whole road: an export signed by this node and encrypted for the target node, imported there.
TEST_P(WizPrenImportTest, ASignedAndEncryptedExportImportsOnTheTargetNodeThroughTheImportPage)
{
    const QString file = Path(u"export/prenos.nst"_s);
    // Filled inside the wizard's callback and compared after it, when the run is over.
    QStringList offered;
    ASSERT_TRUE(RunCommand(
        [&](CWizPren& sheet) {
            // Two steps with the defaults: from the direction to the type, and from there, with
            // the whole database ticked, to the file page.
            Next(sheet);
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8447);
            sheet.m_pageExpPop.TakeChosenFile(file);
            Edit(sheet.m_pageExpPop, kPopisGroup)->setText(u"Dávka pro Lhotu"_s);
            // The protection is a side road: this button leads from the file page to 8448, and the
            // pages for the password and the target node lead back to 8447.
            Button(sheet.m_pageExpPop, kProtection)->click();
            // An ASSERT inside the callback leaves only the callback. Finish is then not reached,
            // and the assertion around RunCommand has to catch the rest.
            ASSERT_EQ(ActivePage(sheet), 8448);
            // With both ticked the road is the longest one: 8448, the password on 8442, the target
            // node on 8446 and back to 8447.
            Button(sheet.m_pageExpSec, kSign)->click();
            Button(sheet.m_pageExpSec, kEncrypt)->click();
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8442);
            // This password opens the sender's own private key for signing. The target's password
            // is not needed until the import.
            Edit(sheet.m_pageExpKey, CWizPrenExpKey::kPassword)->setText(kSenderPassword);
            EXPECT_EQ(Edit(sheet.m_pageExpKey, CWizPrenExpKey::kPassword)->echoMode(), QLineEdit::Password);
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8446);
            offered = NodeGuids(*sheet.m_pageExpNode.GetList());
            SelectNode(*sheet.m_pageExpNode.GetList(), kTargetGuid);
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8447);
            // The note typed before the detour must still be there when the file page is shown
            // again.
            EXPECT_EQ(Edit(sheet.m_pageExpPop, kPopisGroup)->text(), u"Dávka pro Lhotu"_s);
            Finish(sheet);
        },
        Path(u"sender.txt"_s)))
        << Boxes().join(u'\n').toStdString();
    EXPECT_EQ(offered, (QStringList{kOwnGuid, kTargetGuid}));
    ASSERT_EQ(Boxes().size(), 1);
    // Only the beginning is compared, since the number of exported records follows it.
    EXPECT_TRUE(
        Boxes()[0].startsWith(u"Export dat byl úspěšně dokončen!\n\nPočet vyexportovaných platných záznamů: "_s))
        << Boxes()[0].toStdString();
    ASSERT_TRUE(QFile::exists(file));

    // Drops the box of the export, so that the single box expected at the end can come only from
    // the import.
    Product().m_messages.m_messages.clear();
    QStringList shown;
    ASSERT_TRUE(RunCommand(
        [&](CWizPren& sheet) {
            Button(sheet.m_pageSelBase, kImportWizPrenSelBase)->click();
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8454);
            CWizPrenSelImp& page = sheet.m_pageSelImp;
            // Must be set before the file is named, because TakeFileName() reads the encrypted
            // header at once and asks for the password then.
            page.SetPasswordAsker([](QWidget*) { return std::optional<QString>(kTargetPassword); });
            page.TakeFileName(file);
            // The order of these ids fixes the order of the list compared below: the note, the
            // caption and the version.
            for (const int edit : {kPopisGroup, kCaptionWizPrenExpPop, kVersion})
                shown << Edit(page, edit)->text();
            EXPECT_FALSE(Edit(page, kBatchDate)->text().isEmpty());
            // Nobody ticks these two on import; they show what the page found in the file itself.
            EXPECT_TRUE(Button(page, kSign)->isChecked());
            EXPECT_TRUE(Button(page, kEncrypt)->isChecked());
            Finish(sheet);
        },
        Path(u"target.txt"_s)))
        << Boxes().join(u'\n').toStdString();
    // The version shown is expected to be the values of system rows 1 and 2 joined by a space.
    // They are read from the database, so the test does not depend on a particular version.
    const QStringList system = Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys IN (1, 2) ORDER BY nZyrSys"_s);
    ASSERT_EQ(system.size(), 2);
    EXPECT_EQ(shown, (QStringList{u"Dávka pro Lhotu"_s, u"Celá databáze"_s, system[0] + u' ' + system[1]}));
    ASSERT_EQ(Boxes().size(), 1) << Boxes().join(u'\n').toStdString();
    EXPECT_TRUE(Boxes()[0].startsWith(u"Import dat byl úspěšně dokončen !"_s)) << Boxes()[0].toStdString();
}

// Without this instantiation the parameterised tests above would have no parameters to run with.
ZYR_INSTANTIATE_DATABASE_TESTS(WizPrenImportTest);

} // namespace ZYR_UNITY_ID
} // namespace
