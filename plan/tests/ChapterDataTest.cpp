#include "app/core/testkit/DeleteAsList.h"
#include "app/core/testkit/RegisterRecordsetTest.h"
#include "registers/persons/RsOsoby.h"

using namespace Qt::StringLiterals;

namespace {

using ChapterDataTest = WithDeleteAsList<RegisterRecordsetTest>;

TEST_P(ChapterDataTest, APersonNamedByAChapterIsDeletedOnlyAfterTheQuestionAndTheChapterRowLosesHim)
{
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (30, 'G-P-30', 1, 'Novák')"_s);
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nOsoby) VALUES (40, 'G-KD-40', 1, 30)"_s);

    EXPECT_EQ(DeleteAsList<CRsOsoby>(30, {false}), QString());
    EXPECT_TRUE(Question().startsWith(u"Došlo k chybě při pokusu o smazání osoby !\n\n"_s));
    EXPECT_EQ(Rows(u"SELECT nOsoby FROM KpData"_s), QStringList{u"30"_s});

    EXPECT_EQ(DeleteAsList<CRsOsoby>(30, {true}), u"no exception"_s);
    EXPECT_TRUE(Rows(u"SELECT nOsoby FROM Osoby"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nOsoby FROM KpData WHERE w_datupd IS NOT NULL"_s), QStringList{u"<NULL>"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ChapterDataTest);

} // namespace
