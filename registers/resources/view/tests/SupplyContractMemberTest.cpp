#include "framework/platform/values/PseudoNull.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/QelSupplyForm.h"
#include "registers/contracts/view/SmlouvyExtEd.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/view/testkit/PersonMemberTest.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsPotreby.h"
#include "registers/resources/RsSluzbyStav.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr const char* kOtherContractType = "2AD0803A-79F8-44E6-A8C1-97E0A84A430D";

// The form of a processor's needs or service states, naming the supplier in its own field.
class CSupplyForm : public CCheckForm, public CQelSupplyForm
{
public:
    QString GetSupplierName() const override { return m_strSupplier; }
    QString m_strSupplier;
};

// A contract named on a needs or service-state form links the row to it; typed in there it is
// concluded of the other kind between the processor's organisation and the supplier; an emptied
// name lets the contract go. Names keep their apostrophes.
TEST_P(PersonMemberTest, AContractNamedOnASupplyFormTakesItsPartiesAndType)
{
    for (const char* sql : {
             "INSERT INTO Zpr (nZpr, gZpr, nOrg, PorZpr, NazZpr, nUzlu) VALUES (1, 'Z1', 2, 1, 'Odbor O''Neill', 1)",
             "INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, IdeSmlouvy, NazSmlouvy, nUzlu) VALUES "
             "(1, 'SM1', 'S-1', 'Smlouva O''Hara', 1)",
             "INSERT INTO Potreby (nPotreby, gPotreby, nZpr, nSmlouvy, nUzlu) VALUES (1, 'PT1', 1, 1, 1)",
             "INSERT INTO SluzbyStav (nSluzbyStav, gSluzbyStav, nZpr, nSmlouvy, nUzlu) VALUES (1, 'SS1', 1, 1, 1)",
         })
        ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
    const long otherType = TypeKey(QString::fromLatin1(kOtherContractType));
    ASSERT_GT(otherType, 0);
    const QString supplier = u"Dodavatel O'Connor"_s;

    // The record of the form with its processor, the processor's organisation and its contract.
    auto openNeed = [this] {
        auto need = std::make_unique<CRsPotreby>(Product().GetDatabase());
        need->Initialize();
        need->m_pSmlouvy->SetUsed();
        need->m_pZpr->SetUsed();
        need->SetFilter(u"Potreby.nPotreby = 1"_s);
        EXPECT_TRUE(need->Open() && !need->IsEOF());
        return std::unique_ptr<CZyrRecordset>(std::move(need));
    };
    auto openState = [this] {
        auto state = std::make_unique<CRsSluzbyStav>(Product().GetDatabase());
        state->Initialize();
        state->m_pSmlouvy->SetUsed();
        state->m_pZpr->SetUsed();
        state->SetFilter(u"SluzbyStav.nSluzbyStav = 1"_s);
        EXPECT_TRUE(state->Open() && !state->IsEOF());
        return std::unique_ptr<CZyrRecordset>(std::move(state));
    };
    auto contractOf = [](CZyrRecordset* record) {
        if (auto* need = dynamic_cast<CRsPotreby*>(record))
            return need->m_pSmlouvy;
        return static_cast<CRsSluzbyStav*>(record)->m_pSmlouvy;
    };
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CZyrRecordset>()> open;
        bool supplyForm; // the form names a supplier
        bool boundToRow; // the field is bound to the form's row, else to its contract
        QString typed;
        QString receiver; // the receiving organisation's name afterwards
        QString provider; // the providing organisation's name afterwards
        bool typed2Other; // the contract is of the other kind afterwards
    };
    const std::vector<Case> cases = {
        {"need", openNeed, true, false, u"Smlouva O'Hara"_s, u"Hasiči O'Brien"_s, supplier, true},
        {"service state", openState, true, false, u"Nová smlouva O'Neill"_s, u"Hasiči O'Brien"_s, supplier, true},
        {"another form", openNeed, false, false, u"Smlouva O'Hara"_s, QString(), QString(), false},
        {"bound to the row", openNeed, true, true, u"Smlouva O'Hara"_s, QString(), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZyrRecordset> record = c.open();
        CRsSmlouvy* contract = contractOf(record.get());
        CSupplyForm supplyForm;
        CCheckForm otherForm;
        CCheckForm& form = c.supplyForm ? static_cast<CCheckForm&>(supplyForm) : otherForm;
        supplyForm.m_strSupplier = supplier;
        form.SetRecordset(record.get());
        CNazSmlouvyExtEd name(QE::NazSmlouvyExt);
        ASSERT_TRUE(name.Bind(&form, 7380, &contract->m_strNazSmlouvy, c.boundToRow ? record.get() : contract));
        EXPECT_EQ(name.GetCaptionId(), 4563);
        EXPECT_EQ(name.GetLookupTargetId(), 7716);
        EXPECT_EQ(name.GetLookupTemplateId(), kTplSmlouvyList);
        name.setText(c.typed);
        EXPECT_TRUE(name.CommitValue());
        EXPECT_EQ(contract->m_nSmlouvy, 1) << "a named contract stays linked";
        EXPECT_EQ(contract->m_pOrgPrij->m_strNazOrg, c.receiver);
        EXPECT_EQ(contract->m_pOrgPosk->m_strNazOrg, c.provider);
        EXPECT_EQ(contract->m_nTypuSmlouvy == otherType, c.typed2Other);

        // Emptied, the name lets the contract go: its texts and its key.
        name.setText(QString());
        EXPECT_TRUE(name.CommitValue());
        EXPECT_EQ(contract->m_nSmlouvy, kPseudoNullLong);
        EXPECT_EQ(contract->m_strNazSmlouvy, QString());
        EXPECT_EQ(contract->m_strIdeSmlouvy, QString());
        form.SetRecordset(nullptr);
    }

    // A field without a recordset, or on a row that names no contract, accepts the text as it is.
    CSupplyForm form;
    CRsOrg org(Product().GetDatabase());
    CNazSmlouvyExtEd unbound(QE::NazSmlouvyExt);
    unbound.setText(u"Smlouva"_s);
    EXPECT_TRUE(unbound.CommitValue());
    CNazSmlouvyExtEd elsewhere(QE::NazSmlouvyExt);
    ASSERT_TRUE(elsewhere.Bind(&form, 7381, &org.m_strNazOrg, &org));
    elsewhere.setText(QString());
    EXPECT_TRUE(elsewhere.CommitValue());
}

ZYR_INSTANTIATE_DATABASE_TESTS(PersonMemberTest);

} // namespace ZYR_UNITY_ID
} // namespace
