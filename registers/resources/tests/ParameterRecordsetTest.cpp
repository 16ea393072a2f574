#include "app/core/testkit/RegisterRecordsetTest.h"
#include "framework/data/ZyrStrings.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsMJ.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrPar.h"

using namespace Qt::StringLiterals;

namespace {

class ParameterRecordsetTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, nUzlu, KodTypu, IdeAnZdroje) VALUES (10, 1, 1, 'P1')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, nUzlu, NazProstr) VALUES (20, 1, 'Deka')"_s);
        m_nType = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0).toLong();
    }
    bool SaveResourcePar(const std::function<void(CRsAnZdrojePar&)>& value)
    {
        return Save<CRsAnZdrojePar>([&](CRsAnZdrojePar& r) {
            r.m_nAnZdroje = 10;
            r.m_nTypuPar = m_nType;
            value(r);
        });
    }
    long m_nType = 0;
};

TEST_P(ParameterRecordsetTest, AParameterShowsItsOneFilledValue)
{
    ASSERT_TRUE(SaveResourcePar([](CRsAnZdrojePar& r) { r.m_datHodnParDat = CZyrDateTime(2025, 3, 1); }));
    ASSERT_TRUE(SaveResourcePar([](CRsAnZdrojePar& r) { r.m_strHodnParLog = u"A"_s; }));
    ASSERT_TRUE(SaveResourcePar([](CRsAnZdrojePar& r) { r.m_strHodnParText = u"modrá"_s; }));
    CRsAnZdrojePar parameters;
    parameters.Initialize();
    parameters.SetMultiFetch(10, u"HodnParNum,HodnParText,HodnParDat,HodnParLog"_s);
    parameters.SetSort(u"AnZdrojePar.nAnZdrojePar"_s);
    const QStringList texts = ListRows(parameters, {u"varHodnPar"_s});
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].startsWith(u"1.3.2025"_s)) << texts[0].toStdString();
    EXPECT_EQ(texts.mid(1), (QStringList{u"A"_s, u"modrá"_s}));

    ASSERT_TRUE(Save<CRsProstrPar>([this](CRsProstrPar& r) {
        r.m_nProstr = 20;
        r.m_nTypuPar = m_nType;
        r.m_strHodnParNum = u"12.5"_s;
    }));
    CRsProstrPar item;
    item.Initialize();
    item.SetMultiFetch(10, u"HodnParNum,HodnParText"_s);
    EXPECT_EQ(ListRows(item, {u"varHodnPar"_s}), QStringList{u"12,5"_s}) << "a number shows as the user reads it";
}

TEST_P(ParameterRecordsetTest, TheSameTypeAndValueTwiceIsRefused)
{
    const auto text = [](const char* value) {
        return [value](CRsAnZdrojePar& r) { r.m_strHodnParText = QString::fromUtf8(value); };
    };
    EXPECT_TRUE(SaveResourcePar(text("modrá")));
    EXPECT_FALSE(SaveResourcePar(text("modrá")));
    EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
        << m_strError.toStdString();
    EXPECT_TRUE(SaveResourcePar(text("zelená"))) << "the same type with another value";

    const auto number = [this](const char* value) {
        return Save<CRsProstrPar>([&](CRsProstrPar& r) {
            r.m_nProstr = 20;
            r.m_nTypuPar = m_nType;
            r.m_strHodnParNum = QString::fromLatin1(value);
        });
    };
    EXPECT_TRUE(number("3"));
    EXPECT_FALSE(number("3"));
    EXPECT_TRUE(number("4"));
}

TEST_P(ParameterRecordsetTest, AnItemTypedInOnAParameterGetsTheDefaultKindAndUnit)
{
    CRsProstrPar r;
    r.Initialize();
    r.m_pProstr->SetUsed();
    r.m_pProstr->m_pMJ->SetUsed();
    ASSERT_TRUE(r.Open());
    r.AddNew();
    r.m_nTypuPar = m_nType;
    r.m_strHodnParText = u"x"_s;
    r.m_pProstr->m_strNazProstr = u"Stan"_s;
    ASSERT_TRUE(r.Update());
    EXPECT_EQ(Rows(u"SELECT p.nTypuProstr, m.IdeMJ FROM ProstrPar pp JOIN Prostr p ON p.nProstr = pp.nProstr "
                   "JOIN MJ m ON m.nMJ = p.nMJ WHERE pp.nProstrPar = %1"_s.arg(r.GetKey())),
              QStringList{u"%1|-"_s.arg(TypeKey(CRsProstr::kDefaultTypeGuid))});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ParameterRecordsetTest);

} // namespace
