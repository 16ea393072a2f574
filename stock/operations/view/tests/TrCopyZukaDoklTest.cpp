#include "stock/operations/view/TrCopyZukaDokl.h"

#include "product/core/testkit/RegisterRecordsetTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/view/EvidZukaCopyDialog.h"
#include "stock/view/StockControlIds.h"

#include <QDate>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Request 100 "Z-1" of this node (state 2) names persons 110 and 111 and items 120 (2 of P1) and 121
// (3 of P2), both taking away. Receipt order 105 "N-EX" exists here. Request 200 "CIZ-1" of node 9002
// has item 220 on its own accounting item 50 "F1", with a description and two parameters.
class TrCopyZukaDoklTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString type = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (9002, 'G-U-F', 'Cizí')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-P-20', 1, 'Deka')"_s);
        Exec(u"INSERT INTO Doc (nDoc, gDoc, nUzlu, NazDoc) VALUES (60, 'G-DOC-60', 9002, 'Popis F1')"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, IdeAnZdrojePoz, nProstr, "
             "MnoStav, MnoDokl, nDocPopAnZdroje) VALUES (40, 'G-A-40', 1, 1, 'P1', NULL, 20, 7, 7, NULL), "
             "(41, 'G-A-41', 1, 1, 'P2', 'JINY', 20, 5, 5, NULL), (50, 'G-A-50', 9002, 1, 'F1', NULL, 20, 9, 9, 60)"_s);
        Exec(u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParText) VALUES "
             "(70, 'G-AP-70', 9002, 50, "_s +
             type + u", 'modrá'), (71, 'G-AP-71', 9002, 50, "_s + type + u", 'velká')"_s);
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, "
             "DatEvidDokl2, KodPoz, NazOrg1, NazOsoby3, IdeOsoby3, JeStavAkt) VALUES "
             "(100, 'G-ED-100', 1, 4, 'Z-1', {ts '2024-02-01 00:00:00'}, {ts '2024-01-15 00:00:00'}, 2, 'Úřad', "
             "'Petr Starý', 'OS-9', 'A'), "
             "(105, 'G-ED-105', 1, 5, 'N-EX', NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
             "(200, 'G-ED-200', 9002, 4, 'CIZ-1', NULL, NULL, NULL, 'Cizí úřad', NULL, NULL, NULL)"_s);
        Exec(u"INSERT INTO EvidDoklOsoby (nEvidDoklOsoby, gEvidDoklOsoby, nUzlu, nEvidDokl, NazOsoby, IdeOsoby) VALUES "
             "(110, 'G-EO-110', 1, 100, 'Jan Novák', '11'), (111, 'G-EO-111', 1, 100, 'Eva Malá', '12')"_s);
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
             "(120, 'G-EP-120', 1, 100, 40, 0, 2), (121, 'G-EP-121', 1, 100, 41, 0, 3), "
             "(220, 'G-EP-220', 9002, 200, 50, 1, 4)"_s);
    }

    // Runs the step to the kind, answering with the identifier (none: the proposal) or "Ne"; the new
    // key, or 0 with the error in m_strError.
    long Derive(long source, long kind, const QString* identifier = nullptr, bool answer = true)
    {
        CTrCopyZukaDokl command(source, kind, nullptr, [&](int maxLength, QString& newIdentifier, QObject*) {
            m_strProposed = newIdentifier;
            m_nMaxLength = maxLength;
            if (identifier)
                newIdentifier = *identifier;
            return answer;
        });
        command.SetQuiet();
        const bool ok = command.Execute();
        m_strError = ok ? QString() : command.GetErrorText();
        return ok ? command.GetNewKey() : 0;
    }
    QStringList Header(long key)
    {
        return Rows(u"SELECT KodEvidDokl, IdeEvidDokl, IdeEvidDokl2, DatEvidDokl2, CisloJednaci, CisloJednaci3, "
                    "KodPoz, NazOrg1, JeStavAkt FROM EvidDokl WHERE nEvidDokl = %1"_s.arg(key));
    }
    QStringList Persons(long key)
    {
        return Rows(
            u"SELECT NazOsoby, IdeOsoby FROM EvidDoklOsoby WHERE nEvidDokl = %1 ORDER BY nEvidDoklOsoby"_s.arg(key));
    }
    QStringList Items(long key)
    {
        return Rows(
            u"SELECT nAnZdroje, Znam, CAST(Mno AS INTEGER) FROM EvidDoklPol WHERE nEvidDokl = %1 ORDER BY nEvidDoklPol"_s
                .arg(key));
    }
    QStringList Request() { return Header(100) + Persons(100) + Items(100); }

    QString m_strProposed;
    int m_nMaxLength = 0;
};

TEST_P(TrCopyZukaDoklTest, AReceiptOrderAndItsReceiptCarryTheRequestAlongAndLeaveItUnchanged)
{
    const QStringList request = Request();
    const QString typed = u"N'2"_s;
    const long order = Derive(100, CRsEvidDokl::kReceiptOrder, &typed);
    ASSERT_GT(order, 0) << m_strError.toStdString();
    EXPECT_FALSE(m_strProposed.isEmpty());
    EXPECT_NE(m_strProposed, typed);
    EXPECT_GT(m_nMaxLength, 0);
    // The reference number is the proposal, not the typed identifier; the request's date is not the order's.
    EXPECT_EQ(Header(order), QStringList({u"5|N'2|Z-1|<NULL>|"_s + m_strProposed + u"|<NULL>|2|Úřad|<NULL>"_s}));
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u" 00:00:00"_s;
    EXPECT_EQ(Rows(u"SELECT DatEvidDokl FROM EvidDokl WHERE nEvidDokl = %1"_s.arg(order)), QStringList({today}));
    EXPECT_EQ(Persons(order), QStringList({u"Jan Novák|11"_s, u"Eva Malá|12"_s}));
    EXPECT_EQ(Items(order), QStringList({u"40|1|2"_s, u"41|1|3"_s}));
    // A request fills no identifier of its accounting items.
    EXPECT_EQ(Rows(u"SELECT IdeAnZdrojePoz FROM AnZdroje WHERE nAnZdroje = 40"_s), QStringList({u"<NULL>"_s}));
    EXPECT_EQ(Request(), request);

    Exec(u"UPDATE EvidDokl SET DatEvidDokl2 = {ts '2024-01-15 00:00:00'} WHERE nEvidDokl = %1"_s.arg(order));
    const long receipt = Derive(order, CRsEvidDokl::kReceiptIntoStore);
    ASSERT_GT(receipt, 0) << m_strError.toStdString();
    EXPECT_EQ(Header(receipt),
              QStringList({u"6|"_s + m_strProposed + u"|Z-1|2024-01-15 00:00:00|N'2|<NULL>|2|Úřad|<NULL>"_s}));
    EXPECT_EQ(Items(receipt), QStringList({u"40|1|2"_s, u"41|1|3"_s}));
    // An order of this node fills an empty identifier of its accounting items, and keeps a set one.
    EXPECT_EQ(Rows(u"SELECT IdeAnZdrojePoz FROM AnZdroje WHERE nAnZdroje IN (40, 41) ORDER BY nAnZdroje"_s),
              QStringList({u"P1"_s, u"JINY"_s}));
}

TEST_P(TrCopyZukaDoklTest, ADispatchOrderTakesAwayAndAnEntryPermitHasThePersonsWithoutItems)
{
    struct Case
    {
        long kind;
        const char16_t* items;
    };
    const Case cases[] = {
        {CRsEvidDokl::kDispatchOrder, u"40|0|2,41|0|3"},
        {CRsEvidDokl::kEntryPermit, u""},
    };
    for (const Case& c : cases) {
        const long key = Derive(100, c.kind);
        ASSERT_GT(key, 0) << m_strError.toStdString();
        EXPECT_EQ(Rows(u"SELECT KodEvidDokl, IdeEvidDokl2, CisloJednaci, CisloJednaci3 FROM EvidDokl WHERE nEvidDokl = "
                       "%1"_s.arg(key)),
                  QStringList({QString::number(c.kind) + u"|Z-1|<NULL>|"_s + m_strProposed}));
        EXPECT_EQ(Persons(key), QStringList({u"Jan Novák|11"_s, u"Eva Malá|12"_s}));
        const QString items = QString::fromUtf16(c.items);
        EXPECT_EQ(Items(key), items.isEmpty() ? QStringList() : items.split(u','));
    }
}

TEST_P(TrCopyZukaDoklTest, ATakenIdentifierOfTheKindOrANoIsRefusedAndNothingIsWritten)
{
    const QStringList before = Rows(u"SELECT nEvidDokl FROM EvidDokl ORDER BY nEvidDokl"_s);
    struct Case
    {
        long source;
        long kind;
        bool answer;
        const char16_t* error;
    };
    const Case cases[] = {
        {100, CRsEvidDokl::kReceiptOrder, true, u"Doklad s identifikátorem 'N-EX' již existuje !"},
        {100, CRsEvidDokl::kReceiptOrder, false, u"Vytváření dokladu bylo zrušeno !"},
        {12345, CRsEvidDokl::kReceiptOrder, true, u"Nepodařilo se nalézt doklad, ze kterého je nový doklad vytvářen!"},
        {100, CRsEvidDokl::kIssue, true, u"Typ dokladu '1', který se vytváří, není podporován!"},
    };
    const QString taken = u"N-EX"_s;
    for (const Case& c : cases) {
        EXPECT_EQ(Derive(c.source, c.kind, &taken, c.answer), 0);
        EXPECT_TRUE(m_strError.endsWith(QString::fromUtf16(c.error))) << m_strError.toStdString();
    }
    EXPECT_EQ(Rows(u"SELECT nEvidDokl FROM EvidDokl ORDER BY nEvidDokl"_s), before);
    // The same identifier in another kind is free.
    EXPECT_GT(Derive(100, CRsEvidDokl::kDispatchOrder, &taken), 0) << m_strError.toStdString();
}

TEST_P(TrCopyZukaDoklTest, AnotherNodesRequestCopiesItsUnknownAccountingItemOnceWithZeroQuantities)
{
    const QString accounting = u"SELECT nAnZdroje FROM AnZdroje WHERE nUzlu = 1 AND IdeAnZdroje = 'F1'"_s;
    const long first = Derive(200, CRsEvidDokl::kReceiptOrder);
    ASSERT_GT(first, 0) << m_strError.toStdString();
    const QList<long> copied = Keys(accounting);
    ASSERT_EQ(copied.size(), 1);
    EXPECT_EQ(Items(first), QStringList({QString::number(copied.front()) + u"|1|4"_s}));
    EXPECT_EQ(Rows(u"SELECT CAST(MnoStav AS INTEGER), CAST(MnoDokl AS INTEGER), nDocPopAnZdroje FROM AnZdroje WHERE "
                   "nAnZdroje = %1"_s.arg(copied.front()))
                  .value(0)
                  .section(u'|', 0, 1),
              u"0|0"_s);
    const QList<long> description =
        Keys(u"SELECT nDocPopAnZdroje FROM AnZdroje WHERE nAnZdroje = %1"_s.arg(copied.front()));
    ASSERT_EQ(description.size(), 1);
    EXPECT_NE(description.front(), 60);
    EXPECT_EQ(Keys(u"SELECT nDoc FROM Doc WHERE nDoc = %1"_s.arg(description.front())).size(), 1);
    EXPECT_EQ(
        Rows(u"SELECT HodnParText FROM AnZdrojePar WHERE nAnZdroje = %1 ORDER BY HodnParText"_s.arg(copied.front())),
        QStringList({u"modrá"_s, u"velká"_s}));
    // The source's accounting item keeps its quantity.
    EXPECT_EQ(Rows(u"SELECT CAST(MnoStav AS INTEGER) FROM AnZdroje WHERE nAnZdroje = 50"_s), QStringList({u"9"_s}));

    const long second = Derive(200, CRsEvidDokl::kDispatchOrder);
    ASSERT_GT(second, 0) << m_strError.toStdString();
    EXPECT_EQ(Keys(accounting), copied);
    EXPECT_EQ(Items(second), QStringList({QString::number(copied.front()) + u"|0|4"_s}));
}

TEST_P(TrCopyZukaDoklTest, TheDialogProposesLimitsAndTakesTheTypedIdentifier)
{
    CEvidZukaCopyDialog dialog(u"N-0008"_s, 6);
    dialog.show();
    GrabWindow(dialog, u"EvidZukaCopyDialog"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Vytvoření dokladu"_s);
    auto* edit = dialog.findChild<QLineEdit*>(QString::number(kNovyIdeEvidDokl));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), u"N-0008"_s);
    EXPECT_EQ(edit->maxLength(), 6);
    edit->setText(u"N-0009"_s);
    dialog.accept();
    EXPECT_EQ(dialog.m_strNewIdentifier, u"N-0009"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrCopyZukaDoklTest);

} // namespace ZYR_UNITY_ID
} // namespace
