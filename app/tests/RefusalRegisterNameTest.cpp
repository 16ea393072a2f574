#include "app/tests/AppTestSupport.h"
#include "framework/data/ZyrStrings.h"
#include "stock/documents/RsEvidDokl.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The stock's documents of every kind are rows of one table, each kind a register of its own.
class RefusalRegisterNameTest : public AppStartedTest
{
protected:
    // A new document of the recordset's kind numbered as given; the refusal's text, empty when it was saved.
    template <typename T> QString SaveNumbered(const QString& number)
    {
        T rows;
        rows.Initialize();
        if (!rows.Open())
            return u"not opened"_s;
        try {
            rows.AddNew();
            rows.SetText(rows.m_strIdeEvidDokl, number);
            return rows.Update() ? QString() : u"not saved"_s;
        } catch (const CDBException& e) {
            rows.CancelUpdate();
            return e.m_strError;
        }
    }
};

// A document whose number its kind holds already is refused in the words of its own register, not of another kind's
// that shares the table.
TEST_P(RefusalRegisterNameTest, ADocumentOfATakenNumberIsRefusedByItsOwnRegister)
{
    const struct
    {
        const char* register_;
        std::function<QString()> save;
    } cases[] = {
        {"Příjmy", [this] { return SaveNumbered<CRsEvidDoklPri>(u"R-77"_s); }},
        {"Výdeje", [this] { return SaveNumbered<CRsEvidDoklVyd>(u"R-77"_s); }},
        {"Předávací protokoly", [this] { return SaveNumbered<CRsEvidDoklPre>(u"R-77"_s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.register_);
        ASSERT_EQ(c.save(), QString());
        const QString refusal = c.save();
        EXPECT_TRUE(refusal.startsWith(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(u"V tabulce %1 již existuje"_s.arg(QString::fromUtf8(c.register_))))
            << refusal.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(RefusalRegisterNameTest);

} // namespace ZYR_UNITY_ID
} // namespace
