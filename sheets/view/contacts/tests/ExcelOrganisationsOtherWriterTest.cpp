#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The recorded messages, where the first question (a failed row's) gives way to another writer.
class CMessagesBesideAWriter : public CRecordingMessages
{
public:
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                   std::optional<EZyrAnswer> defaultButton) override
    {
        if (m_writer)
            std::exchange(m_writer, nullptr)();
        return CRecordingMessages::Ask(kind, text, buttons, defaultButton);
    }
    std::function<void()> m_writer;
};

class ExcelOrganisationsOtherWriterTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-O-10', 1, 'Alfa', 'A01'), "
             "(12, 'G-O-12', 2, 'Cizí', 'C01')"_s);
        Product().SetMessageService(&m_messages);
        m_bOwnMessages = true;
    }
    void TearDown() override
    {
        if (m_bOwnMessages)
            Product().SetMessageService(&Product().m_messages);
        ExcelRegisterSheetTest::TearDown();
    }
    CMessagesBesideAWriter m_messages;
    bool m_bOwnMessages = false;
};

// Another user stores an organisation under the key the sheet takes next and one under a name a
// later row of the sheet holds, both committed while the sheet is being imported: the sheet's row
// takes the next free key, its row of that name finds the other user's organisation, and no other
// row of the sheet is lost; the summary counts what was stored.
TEST_P(ExcelOrganisationsOtherWriterTest, AnotherWritersOrganisationsCostTheSheetARetryNeverARowOrADuplicate)
{
    if (IsSqlite())
        GTEST_SKIP() << "the embedded file's sheet holds the write lock: no other writer writes meanwhile";
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    m_messages.m_answers = {true};
    m_messages.m_writer = [&] {
        other->ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (14, 'G-O-14', 1, 'Jiná', "
                          "'Z01'), (50, 'G-O-50', 1, 'Souběh 4', 'Z02')"_s);
    };
    Product().m_bCommandLine = false;
    m_messages.m_messages.clear();
    CTrWizPrenChoice choice;
    choice.direction = 1;
    choice.importFile =
        Book(u"soubeh.xlsx"_s, u"QelOrgHlavni"_s, {u"Název organizace"_s},
             {{u"Souběh 1"_s}, {QString(300, u'x')}, {u"Souběh 3"_s}, {u"SOUBĚH 4"_s}, {u"Souběh 5"_s}});
    CTrWizPren::SetSheetFactory([choice](QObject*) { return std::make_unique<CChosenWizard>(choice); });
    CTrWizPren command;
    command.Execute();
    EXPECT_FALSE(m_messages.m_writer) << "the failed row asked nothing";
    EXPECT_EQ(Rows(u"SELECT nOrg, NazOrg FROM Org WHERE nUzlu = 1 ORDER BY nOrg"_s),
              (QStringList{u"10|Alfa"_s, u"13|Souběh 1"_s, u"14|Jiná"_s, u"50|SOUBĚH 4"_s, u"51|Souběh 3"_s,
                           u"52|Souběh 5"_s}));
    const QString shown = (m_messages.Texts() + m_messages.m_questions).join(u'\n');
    EXPECT_EQ(shown.count(u"Při zpracování řádku"_s), 1) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"List: 'QelOrgHlavni' počet řádků: 4 z 5"_s)) << shown.toStdString();
    EXPECT_FALSE(shown.contains(u"duplicate"_s)) << shown.toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelOrganisationsOtherWriterTest);

} // namespace ZYR_UNITY_ID
} // namespace
