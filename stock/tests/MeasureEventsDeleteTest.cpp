#include "app/core/testkit/RegisterRecordsetTest.h"
#include "framework/data/ZyrTransaction.h"
#include "measures/RsOpa.h"

using namespace Qt::StringLiterals;

namespace {

// A command that deletes measure 70 as the framework deletes rows inside a command.
class CTrDeleteMeasure : public CZyrTransaction
{
public:
    bool Exec() override
    {
        CRsOpaKp rows(GetDatabase());
        static_cast<CZyrRecordset&>(rows).InitForDelete();
        rows.SetKeyFilter(70);
        if (!rows.Open() || rows.IsEOF())
            return false;
        rows.Delete();
        return true;
    }
};

using MeasureEventsDeleteTest = RegisterRecordsetTest;

// The stock events of a measure go with it; those of another measure stay.
TEST_P(MeasureEventsDeleteTest, ADeletedMeasureTakesItsStockEvents)
{
    Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj) VALUES "
         "(70, 'G-AP-70', 1, 'OP1', 'Evakuace'), (71, 'G-AP-71', 1, 'OP2', 'Povodeň')"_s);
    Exec(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, nAnPrj) VALUES "
         "(80, 'G-U-80', 1, 'KS-1', 70), (81, 'G-U-81', 1, 'KS-2', 71)"_s);
    CTrDeleteMeasure command;
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_EQ(Keys(u"SELECT nAnPrj FROM AnPrj"_s), QList<long>{71});
    EXPECT_EQ(Keys(u"SELECT nUdal FROM Udal"_s), QList<long>{81});
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeasureEventsDeleteTest);

} // namespace
