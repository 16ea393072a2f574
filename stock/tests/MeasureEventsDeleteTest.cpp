/*
 * Deletes one of two measures through the project delete command and checks by the remaining keys
 * that exactly its own stock event went with it.
 */
#include "measures/RsOpa.h"
#include "measures/testkit/ProjectDeleteCommand.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using MeasureEventsDeleteTest = RegisterRecordsetTest;

// The stock events of a measure go with it; those of another measure stay.
TEST_P(MeasureEventsDeleteTest, ADeletedMeasureTakesItsStockEvents)
{
    Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj) VALUES "
         "(70, 'G-AP-70', 1, 'OP1', 'Evakuace'), (71, 'G-AP-71', 1, 'OP2', 'Povodeň')"_s);
    Exec(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, nAnPrj) VALUES "
         "(80, 'G-U-80', 1, 'KS-1', 70), (81, 'G-U-81', 1, 'KS-2', 71)"_s);
    // Measure 70 owns event 80 and measure 71 owns event 81, so 71 and 81 are the keys that must
    // remain.
    CTrDeleteProject<CRsOpaKp> command(70);
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_EQ(Keys(u"SELECT nAnPrj FROM AnPrj"_s), QList<long>{71});
    EXPECT_EQ(Keys(u"SELECT nUdal FROM Udal"_s), QList<long>{81});
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeasureEventsDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
