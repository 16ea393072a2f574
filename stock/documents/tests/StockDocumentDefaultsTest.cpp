/*
 * Checks which values a new stock document takes over from the node's data before it is saved.
 * Each test walks a table of cases: it adds the case's rows if there are any, sets the own node's
 * designation, creates a document through NewDocument and compares the columns shown. The rows
 * stay for the cases that follow, so the order within a table is part of the test.
 */
#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/documents/RsEvidDokl.h"

#include <QScopeGuard>
#include <functional>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The own node's designation decides what a new document takes from the node's other rows.
class StockDocumentDefaultsTest : public RegisterRecordsetTest
{
protected:
    // The product's context reads the nodes' designations.
    StockDocumentDefaultsTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(QelGetParam(), nullptr);
        // The rows below are meant for the own node, so the tests make sense only if the product's
        // context agrees on which node that is.
        ASSERT_EQ(QelGetParam()->GetOwnNode(), kOwnNode);
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, IdeOsoby, Jmeno, Prijmeni, TitulPred) VALUES "
             "(60, 'G-O-60', 1, '0060', 'Jana', 'Veselá', 'Ing.'), (61, 'G-O-61', 1, '0061', 'Petr', 'Malý', NULL)"_s);
        // The doubled quote stores one quote in the name of user 70. User 71 is named by just the
        // part before it, so a login cut off at the quote would find the wrong person.
        Exec(u"INSERT INTO Uziv (nUziv, gUziv, nUzlu, NazUziv, nOsoby) VALUES "
             "(70, 'G-UZ-70', 1, 'o''brien', 60), (71, 'G-UZ-71', 1, 'o', 61)"_s);
    }
    void TearDown() override
    {
        // The user is withdrawn before the base takes its environment down.
        ZyrSetUser(nullptr);
        RegisterRecordsetTest::TearDown();
    }
    void SetDesignation(int designation)
    {
        Exec(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(kOwnNode));
        // The designation is served from the caches, so the update alone would leave the earlier
        // one in force.
        QelGetParam()->LoadCaches();
    }
    // The columns of a new document of the class, as a form shows them before the first save.
    template <class T> QString NewDocument(const std::function<QString(const T&)>& columns)
    {
        T documents;
        // No stored document is needed, but the recordset has to be open before AddNew; the empty
        // filter opens it without rows.
        documents.SetEmptyFilter();
        EXPECT_TRUE(documents.Open());
        documents.AddNew();
        const QString shown = columns(documents);
        // The new document is dropped unsaved, so it cannot become the node's last one for a later
        // case.
        documents.CancelUpdate();
        return shown;
    }
};

TEST_P(StockDocumentDefaultsTest, AQmtNodesDocumentTakesTheNodesPurposeGroup)
{
    const auto group = [this] {
        return NewDocument<CRsEvidDoklPri>([](const CRsEvidDoklPri& d) {
            // An unset key is shown as an empty text, which the cases use for "no group".
            return ZyrIsSetKey(d.m_nEvidInventSkup) ? QString::number(d.m_nEvidInventSkup) : QString();
        });
    };
    // Group 80 has a different name and group 81 lies on node 2, so neither is taken. Group 82
    // satisfies both and stays in the table: the last case still expects nothing, so there the
    // designation 0 alone decides.
    const struct
    {
        const char* what;
        int designation;
        QString rows;
        QString group;
    } cases[] = {
        {"a group of another name", 2, u"(80, 'G-IS-80', 1, '01. PKW - účelové disponibilní')"_s, QString()},
        {"the group on another node", 3, u"(81, 'G-IS-81', 2, '01. PKW - účelové disponibilní - u')"_s, QString()},
        {"the node's group", 2, u"(82, 'G-IS-82', 1, '01. PKW - účelové disponibilní - u')"_s, u"82"_s},
        {"the node's group on a QMT governing node", 3, QString(), u"82"_s},
        {"the group on a node of no QMT", 0, QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.rows.isEmpty())
            Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "_s +
                 c.rows);
        SetDesignation(c.designation);
        EXPECT_EQ(group(), c.group);
    }
}

TEST_P(StockDocumentDefaultsTest, AStoreMovementOfAZukaNodeTakesTheSecondPartyOfTheNodesLastOne)
{
    // Nine columns are joined, so a document without a second party shows eight bars.
    const auto receiptParty = [this] {
        return NewDocument<CRsEvidZukaNaskl>([](const CRsEvidZukaNaskl& d) {
            return QStringList({d.m_strNazOrg2, d.m_strNazOrgStrukt2, d.m_strUlice2, d.m_strMisto2, d.m_strPSC2,
                                d.m_strNazOsoby2, d.m_strIdeOsoby2, d.m_strNazFunkce2, d.m_strKodSpoje2})
                .join(u'|');
        });
    };
    const QString none = u"||||||||"_s;
    const QString branch = u"Pobočka Jih|Sklad 2|Polní 4|Tábor|39001|Karel Hora|0077|skladník|mob: 603111222"_s;
    // Row 122 is the first that counts and is expected for designations 4 and 5, but not for 2.
    // Row 124 has only the organisation's name, so the eight empty texts after it show that the
    // party comes from one row and is not completed from 122. Row 119 is inserted last but has a
    // lower key than 124, so the result stays.
    const struct
    {
        const char* what;
        int designation;
        QString rows;
        QString party;
    } cases[] = {
        {"no earlier store movement", 4, QString(), none},
        // A receipt order and another node's dispatch are no store movements of the node.
        {"an order and another node's dispatch", 4,
         u"(120, 'G-ED-120', 1, 5, 'Objednávka'), (121, 'G-ED-121', 2, 8, 'Cizí pobočka')"_s, none},
        {"the node's dispatch", 4, u"(122, 'G-ED-122', 1, 8, 'Pobočka Jih')"_s, branch},
        {"the same on a manager node", 5, QString(), branch},
        {"the same on a node of no ZUKA", 2, QString(), none},
        // The newest by key counts, whenever it was written.
        {"a newer receipt into the store", 4, u"(124, 'G-ED-124', 1, 6, 'Pobočka Sever')"_s,
         u"Pobočka Sever||||||||"_s},
        {"an older dispatch written later", 4, u"(119, 'G-ED-119', 1, 8, 'Pobočka Západ')"_s,
         u"Pobočka Sever||||||||"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.rows.isEmpty()) {
            Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, NazOrg2) VALUES "_s + c.rows);
            // The condition on the name limits the details to row 122; repeating the update in
            // later cases changes nothing.
            Exec(
                u"UPDATE EvidDokl SET NazOrgStrukt2 = 'Sklad 2', Ulice2 = 'Polní 4', Misto2 = 'Tábor', PSC2 = '39001', "
                "NazOsoby2 = 'Karel Hora', IdeOsoby2 = '0077', NazFunkce2 = 'skladník', KodSpoje2 = 'mob: 603111222' "
                "WHERE NazOrg2 = 'Pobočka Jih'"_s);
        }
        SetDesignation(c.designation);
        EXPECT_EQ(receiptParty(), c.party);
    }
}

TEST_P(StockDocumentDefaultsTest, AZukaManagersDocumentIsUnnumberedForTheUnitAndNamesTheUserAsManager)
{
    // Taking the common base class lets one function serve each of the document classes below.
    const auto manager = [](const CRsEvidDokl& d) {
        return QStringList({d.m_strCisloJednaci2, d.m_strNazOsoby3, d.m_strIdeOsoby3}).join(u'|');
    };
    using Shown = std::function<QString()>;
    // The pointer argument only carries the type T and is never dereferenced. The result is a
    // function, because the document may be created only after the case has set its user and
    // designation; creating it while the table is built would be too early.
    const auto shown = [this, &manager]<class T>(T*) -> Shown {
        return [this, &manager] { return NewDocument<T>([&manager](const T& d) { return manager(d); }); };
    };
    // The title stands before the name when the person has one; person 61 has NULL there, and the
    // case of the other user expects the name without a leading space.
    const QString jana = u"Nezadáno|Ing. Jana Veselá|0060"_s;
    const struct
    {
        const char* what;
        int designation;
        QString login;
        Shown document;
        QString columns;
    } cases[] = {
        {"a request", 5, u"o'brien"_s, shown(static_cast<CRsEvidZukaPoz*>(nullptr)), jana},
        {"a receipt order", 5, u"o'brien"_s, shown(static_cast<CRsEvidZukaNprik*>(nullptr)), jana},
        {"a dispatch order", 5, u"o'brien"_s, shown(static_cast<CRsEvidZukaVprik*>(nullptr)), jana},
        {"an entry permit", 5, u"o'brien"_s, shown(static_cast<CRsEvidZukaPvst*>(nullptr)), jana},
        {"the other user", 5, u"o"_s, shown(static_cast<CRsEvidZukaPoz*>(nullptr)), u"Nezadáno|Petr Malý|0061"_s},
        // The quote ends no literal: the name matches nobody's rather than the shorter name's.
        {"a name that closes the quote", 5, u"o' OR NazUziv = 'o"_s, shown(static_cast<CRsEvidZukaPoz*>(nullptr)),
         u"Nezadáno||"_s},
        {"an unknown user", 5, u"nikdo"_s, shown(static_cast<CRsEvidZukaPoz*>(nullptr)), u"Nezadáno||"_s},
        {"a receipt into the store", 5, u"o'brien"_s, shown(static_cast<CRsEvidZukaNaskl*>(nullptr)), u"Nezadáno||"_s},
        {"a request of a branch", 4, u"o'brien"_s, shown(static_cast<CRsEvidZukaPoz*>(nullptr)), u"||"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The user lives only for this case, so the global pointer is reset at the end of the loop
        // body, before the object goes away.
        CZyrUser user;
        user.SetNameAndPassword(c.login, QString());
        ZyrSetUser(&user);
        SetDesignation(c.designation);
        EXPECT_EQ(c.document(), c.columns);
        ZyrSetUser(nullptr);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockDocumentDefaultsTest);

} // namespace ZYR_UNITY_ID
} // namespace
