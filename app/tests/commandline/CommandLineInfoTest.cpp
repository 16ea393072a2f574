/*
 * Feeds argument lists straight into the command-line parser, without starting the application,
 * and compares the command number, the keep-running value and the fields it fills. A table row
 * pairs the arguments with the expected numbers and a lambda for the fields that matter to that
 * row; the loop then checks what is common to the rows. Parsing, checking and resetting run in
 * that order on one object, because the reset clears what the lambda reads.
 */
#include "app/QelCommandLineInfo.h"
#include "app/ShellCommandIds.h"
#include "app/tests/AppTestSupport.h"
#include "exchange/view/ExchangeCommandIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/contactexport/view/ContactExportCommandIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(QelCommandLineInfo, SwitchesAndPositionsFillTheCommandAndItsTexts)
{
    struct Case
    {
        QStringList arguments;
        // 0 means that no command is to run. It is expected both for a line that opens a file or
        // only sets a switch and for a line that is refused.
        int command;
        // Compared with m_nKeepRunning; only the row with progress as its fifth word expects 1.
        int keepRunning;
        std::function<void(const CQelCommandLineInfo&)> check;
    };
    const Case cases[] = {
        {{u"IMP"_s, u"file.nst"_s},
         kCmdTransfer,
         0,
         [](const CQelCommandLineInfo& i) {
             // IMP here and imp in later rows give the same command, so the case of the verb must
             // not matter.
             EXPECT_TRUE(i.m_bImport);
             EXPECT_EQ(i.m_strTransferFile, u"file.nst"_s);
         }},
        {{u"imp"_s, u"a.nst"_s, u"NONE"_s, u"NONE"_s, u"progress"_s},
         kCmdTransfer,
         1,
         [](const CQelCommandLineInfo& i) {
             EXPECT_TRUE(i.m_bProgress);
             // NONE fills the third and fourth place so that progress can stand fifth. It must
             // leave the field empty, not store the word itself.
             EXPECT_TRUE(i.m_strImportParam3.isEmpty());
         }},
        {{u"imp"_s, u"a.nst"_s, u"x"_s, u"y"_s},
         kCmdTransfer,
         0,
         [](const CQelCommandLineInfo& i) {
             // The numbers in the field names count from the verb: imp is 1, a.nst is 2, so x
             // lands in 3 and y in 4.
             EXPECT_EQ(i.m_strImportParam3, u"x"_s);
             EXPECT_EQ(i.m_strImportParam4, u"y"_s);
         }},
        {{u"imp"_s, u"a.nst"_s, u"x"_s, u"y"_s, u"z"_s},
         kCmdTransfer,
         0,
         [](const CQelCommandLineInfo& i) {
             EXPECT_FALSE(i.m_bProgress);
             // With z in the fifth place instead of progress, x and y are not kept either, yet the
             // line still gives the transfer command.
             EXPECT_TRUE(i.m_strImportParam3.isEmpty() && i.m_strImportParam4.isEmpty());
         }},
        {{u"exp"_s, u"out.nst"_s, u"{GUID}"_s, u"Poznámka"_s},
         kCmdTransfer,
         0,
         [](const CQelCommandLineInfo& i) {
             EXPECT_TRUE(i.m_bExport);
             EXPECT_EQ(i.m_strExportProfile, u"{GUID}"_s);
             EXPECT_EQ(i.m_strExportNote, u"Poznámka"_s);
             // One note argument fills both note fields.
             EXPECT_EQ(i.m_strExportNote2, u"Poznámka"_s);
         }},
        // An absolute path is a path, not a switch.
        {{u"exp"_s, u"/tmp/prenos/a.nst"_s, u"{GUID}"_s},
         kCmdTransfer,
         0,
         [](const CQelCommandLineInfo& i) {
             // A leading slash also starts a switch, as in /DD below. The profile is checked along
             // with the path because a path taken for a switch could shift the words after it.
             EXPECT_EQ(i.m_strTransferFile, u"/tmp/prenos/a.nst"_s);
             EXPECT_EQ(i.m_strExportProfile, u"{GUID}"_s);
         }},
        {{u"imp"_s, u"/tmp"_s},
         kCmdTransfer,
         0,
         [](const CQelCommandLineInfo& i) { EXPECT_EQ(i.m_strTransferFile, u"/tmp"_s); }},
        // A file at the root that does not exist yet is still a path where a file belongs.
        {{u"imp"_s, u"/name.xml"_s},
         kCmdTransfer,
         0,
         [](const CQelCommandLineInfo& i) {
             // Like /DD, this has one segment after the slash, so its shape alone does not tell a
             // path from a switch; the place after imp does.
             EXPECT_EQ(i.m_strTransferFile, u"/name.xml"_s);
             // No refusal is an empty text; Qt compares a null and an empty QString as equal.
             EXPECT_EQ(i.GetRefusal(), QString());
         }},
        {{u"transaction"_s, u"1386"_s, u"/contacts.csv"_s},
         kCmdExportKontaktyNokia,
         0,
         [](const CQelCommandLineInfo& i) { EXPECT_EQ(i.m_strFileParam, u"/contacts.csv"_s); }},
        {{u"impdel"_s, u"a.nst"_s},
         kCmdTransfer,
         0,
         [](const CQelCommandLineInfo& i) {
             EXPECT_EQ(i.m_strTransferFile, u"a.nst"_s);
             // The single argument serves as both the file to transfer and the node to delete.
             EXPECT_EQ(i.m_strNodeToDelete, u"a.nst"_s);
         }},
        {{u"-gsm"_s},
         0,
         0,
         [](const CQelCommandLineInfo& i) {
             // The dash makes gsm a switch. The next row gives the same word without it, and there
             // it is a file name to open.
             EXPECT_TRUE(i.m_bMessageOverview);
             EXPECT_TRUE(i.m_strFileName.isEmpty());
         }},
        {{u"gsm"_s},
         0,
         0,
         [](const CQelCommandLineInfo& i) {
             EXPECT_FALSE(i.m_bMessageOverview);
             EXPECT_EQ(i.m_strFileName, u"gsm"_s);
             EXPECT_EQ(i.m_nShellCommand, CZyrCommandLineInfo::kFileOpen);
         }},
        {{u"/DD"_s, u"imp"_s, u"a"_s},
         kCmdTransfer,
         0,
         [](const CQelCommandLineInfo& i) { EXPECT_TRUE(i.m_bDeleteAll); }},
        {{u"transaction"_s, u"1386"_s, u"contacts.csv"_s, u"a"_s, u"b"_s},
         kCmdExportKontaktyNokia,
         0,
         [](const CQelCommandLineInfo& i) {
             // After the command number comes the file, and the words behind it fill m_strParams
             // from index 0, so the fourth argument a is element 0.
             EXPECT_EQ(i.m_strFileParam, u"contacts.csv"_s);
             EXPECT_EQ(i.m_strParams[0], u"a"_s);
             EXPECT_EQ(i.m_strParams[1], u"b"_s);
         }},
        // "transaction" without the number of a command is refused instead of opening the window.
        {{u"transaction"_s, u"x12"_s},
         0,
         0,
         [](const CQelCommandLineInfo& i) {
             // The refusal quotes the arguments joined by a space. The three rows below must be
             // refused too: a verb in the number's place, no word at all, and 0, which is the
             // value for no command.
             EXPECT_EQ(i.GetRefusal(), u"Příkazová řádka 'transaction x12' neurčuje platný příkaz: za slovem "
                                       "transaction musí následovat číslo příkazu."_s);
         }},
        {{u"transaction"_s, u"imp"_s, u"a.nst"_s},
         0,
         0,
         [](const CQelCommandLineInfo& i) { EXPECT_FALSE(i.GetRefusal().isEmpty()); }},
        {{u"transaction"_s}, 0, 0, [](const CQelCommandLineInfo& i) { EXPECT_FALSE(i.GetRefusal().isEmpty()); }},
        {{u"transaction"_s, u"0"_s},
         0,
         0,
         [](const CQelCommandLineInfo& i) { EXPECT_FALSE(i.GetRefusal().isEmpty()); }},
        {{u"-delnodenotrans"_s, u"Uzel1"_s},
         kCmdDeleteNode,
         0,
         [](const CQelCommandLineInfo& i) {
             // The notrans ending changes a flag and not the command. In the last row
             // impnotrans-insertonly likewise remains a transfer, with two flags set.
             EXPECT_TRUE(i.m_bNoTransaction);
             EXPECT_EQ(i.m_strNodeToDelete, u"Uzel1"_s);
         }},
        {{u"createnode"_s, u"Uzel2"_s, u"12"_s},
         kCmdCreateNode,
         0,
         [](const CQelCommandLineInfo& i) {
             EXPECT_EQ(i.m_strNewNodeName, u"Uzel2"_s);
             EXPECT_EQ(i.m_strNewNodeNumber, u"12"_s);
         }},
        {{u"evidplannstvyd"_s}, kCmdIssuePlan, 0, [](const CQelCommandLineInfo&) {}},
        {{u"impnotrans-insertonly"_s, u"a"_s},
         kCmdTransfer,
         0,
         [](const CQelCommandLineInfo& i) { EXPECT_TRUE(i.m_bNoTransaction && i.m_bInsertOnly); }},
    };
    for (const Case& c : cases) {
        // The rows have no names, so a failure is identified by its arguments.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        CQelCommandLineInfo info;
        info.ParseCommandLine(c.arguments);
        EXPECT_EQ(info.m_nCommandId, c.command);
        EXPECT_EQ(info.m_nKeepRunning, c.keepRunning);
        // The count includes the verb and the switches: /DD imp a gives 3.
        EXPECT_EQ(info.m_nParam, c.arguments.size());
        c.check(info);
        info.Reset();
        EXPECT_EQ(info.m_nCommandId, 0);
        EXPECT_EQ(info.m_nParam, 0);
        // The rows that set one of these flags, such as imp, exp and -gsm, are what give this
        // check its force; for the others the flags were already false.
        EXPECT_FALSE(info.m_bImport || info.m_bExport || info.m_bMessageOverview);
        EXPECT_TRUE(info.m_strTransferFile.isEmpty());
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
