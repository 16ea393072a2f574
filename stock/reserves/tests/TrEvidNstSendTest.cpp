#include "exchange/crypto/ZyrNstFile.h"
#include "exchange/update/QelUpdateFileStore.h"
#include "exchange/update/TrEvidDoklNst.h"
#include "exchange/update/TrEvidPlanNst.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/RsSoub.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/reserves/NstUpdateFileStore.h"
#include "stock/reserves/RsNst.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <utility>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A progress window that keeps its caption and texts, counts its steps and asks to cancel after
// the step given (0: never).
class CStepProgress : public CZyrProgressCallback
{
public:
    CStepProgress(QStringList& texts, int& steps, int cancelAfter)
        : m_texts(texts), m_nSteps(steps), m_nCancelAfter(cancelAfter)
    {
    }
    void SetRange(int lower, int upper) override { m_texts << u"range %1-%2"_s.arg(lower).arg(upper); }
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return ++m_nSteps; }
    void SetText(const QString& text) override { m_texts << text; }
    bool TakeCancel() override { return m_nCancelAfter > 0 && m_nSteps >= m_nCancelAfter; }
    void SetCancelShown(bool) override {}

private:
    QStringList& m_texts;
    int& m_nSteps;
    int m_nCancelAfter;
};

// The windows of the transfer that the sender runs for each envelope.
class CQuietProgress : public CZyrProgressCallback
{
public:
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return 0; }
    void SetText(const QString&) override {}
    bool TakeCancel() override { return false; }
    void SetCancelShown(bool) override {}
};

const QString kStamp = u"\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}\\.nst"_s;

// The own node 1 with its branch units, the nodes "Sklad 12U" (U-12) and "Kraj" (U-KR). Issue plans
// IP-1 and IP-3 go to Sklad 12U, IP-2 to Kraj, IP-4 names no node, IP-5 a node that is not in the
// table; IP-6 is a receipt plan; IP-7 and IP-8 are the own node's issue plans for automatic
// sending, IP-9 one already sent. The stocking orders: N-1 for Kraj, N-2 with no node and the
// branch "Pobočka 'Sever'" of Sklad 12U, N-3 with an unknown branch, N-4 with no branch, N-5 with
// the branch "Bez uzlu" that names no node, N-6 with the branch "Cizí" of another node.
class TrEvidNstSendTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_strOwnNodeGuid = u"U-OWN"_s;
        CQelUpdateFileStore::Install(&m_store);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (1, 'U-OWN', 'Vlastní uzel'), (7, 'U-12', 'Sklad 12U'), "
             "(8, 'U-KR', 'Kraj')"_s);
        Exec(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, IdeEvidPlan, KodEvidPlan, GidUzlu, JeZasl, "
             "JeAutZasl) VALUES (1, 'G-P-1', 1, 'IP-1', 1, 'U-12', 'N', 'N'), (2, 'G-P-2', 1, 'IP-2', 1, 'U-KR', 'N', "
             "'N'), (3, 'G-P-3', 1, 'IP-3', 1, 'U-12', 'N', 'N'), (4, 'G-P-4', 1, 'IP-4', 1, NULL, 'N', 'N'), "
             "(5, 'G-P-5', 1, 'IP-5', 1, 'U-NONE', 'N', 'N'), (6, 'G-P-6', 1, 'IP-6', 0, 'U-KR', 'N', 'A'), "
             "(7, 'G-P-7', 1, 'IP-7', 1, 'U-KR', 'N', 'A'), (8, 'G-P-8', 1, 'IP-8', 1, 'U-12', 'N', 'A'), "
             "(9, 'G-P-9', 1, 'IP-9', 1, 'U-12', 'A', 'A')"_s);
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, NazOrgStrukt, JePobocka, GidUzlu) VALUES "
             "(41, 'G-O-41', 1, 'Pobočka ''Sever''', 'A', 'U-12'), (42, 'G-O-42', 1, 'Bez uzlu', 'A', NULL), "
             "(43, 'G-O-43', 2, 'Cizí', 'A', 'U-KR'), (44, 'G-O-44', 1, 'Cizí', 'N', 'U-KR')"_s);
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, GidUzlu, NazOrgStrukt2, "
             "JeZasl) VALUES (51, 'G-D-51', 1, 5, 'N-1', 'U-KR', NULL, 'N'), (52, 'G-D-52', 1, 5, 'N-2', NULL, "
             "'Pobočka ''Sever''', 'N'), (53, 'G-D-53', 1, 5, 'N-3', NULL, 'Jih', 'N'), (54, 'G-D-54', 1, 5, 'N-4', "
             "NULL, NULL, 'N'), (55, 'G-D-55', 1, 5, 'N-5', NULL, 'Bez uzlu', 'N'), (56, 'G-D-56', 1, 5, 'N-6', "
             "NULL, 'Cizí', 'N')"_s);
    }
    void TearDown() override
    {
        CQelUpdateFileStore::Install(nullptr);
        RegisterRecordsetTest::TearDown();
    }

    // The register's rows: name, node, mark and whether a note is kept.
    QStringList Register()
    {
        return Rows(
            u"SELECT NazNst, GidUzlu, JeProAkt, KodNst, "
            "CASE WHEN PoznNst IS NULL OR PoznNst = '' THEN 'no note' ELSE 'note' END FROM Nst ORDER BY IdeNst"_s);
    }
    // The records' identifier, sent mark and file name.
    QStringList Marks(const QString& table, const QString& keys)
    {
        return Rows(u"SELECT Ide%1, JeZasl, NazNst FROM %1 WHERE n%1 IN (%2) ORDER BY n%1"_s.arg(table, keys));
    }
    // The XML inside the stored envelope of the register's file.
    QString StoredXml(const QString& name)
    {
        CRsNstUpdate stored;
        stored.Initialize();
        stored.m_pSoub->SetUsed();
        stored.SetFilter(u"NazNst = '"_s + name + u'\'');
        EXPECT_TRUE(stored.Open());
        if (stored.IsEOF())
            return QString();
        const QString nst = m_folder.filePath(name);
        const QString xml = m_folder.filePath(name + u".xml"_s);
        QFile file(nst);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stored.m_pSoub->m_DataSoub.GetData());
        file.close();
        stored.Close();
        CZyrNstFile envelope;
        envelope.SetNstFile(nst);
        envelope.SetXmlFile(xml);
        envelope.NstToXml();
        QFile read(xml);
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        return QString::fromUtf8(read.readAll());
    }
    static std::vector<std::string> Matching(const QStringList& texts, const QStringList& patterns)
    {
        std::vector<std::string> misses;
        if (texts.size() != patterns.size())
            misses.push_back(texts.join(u" / "_s).toStdString());
        for (qsizetype i = 0; i < std::min(texts.size(), patterns.size()); ++i)
            if (!QRegularExpression(u'^' + patterns[i] + u'$').match(texts[i]).hasMatch())
                misses.push_back(texts[i].toStdString() + " !~ " + patterns[i].toStdString());
        return misses;
    }

    CNstUpdateFileStore m_store;
    QTemporaryDir m_folder;
};

// Three plans for two nodes make two envelopes: the plans of one node share one file and one register row, the
// groups go out from the last made, and each file holds exactly its plans.
TEST_P(TrEvidNstSendTest, PlansOfOneNodeShareTheirEnvelopeAndRegisterRow)
{
    QStringList texts;
    int steps = 0;
    CTrEvidPlanNst command(nullptr, CTrEvidPlanNst::kIssuePlans, {1, 2, 3});
    command.SetProgressFactory([&](const QString& caption) -> std::unique_ptr<CZyrProgressCallback> {
        if (!texts.isEmpty())
            return std::make_unique<CQuietProgress>();
        texts << caption;
        return std::make_unique<CStepProgress>(texts, steps, 0);
    });
    ASSERT_TRUE(command.Execute()) << Product().m_messages.Texts().join(u'\n').toStdString();
    ASSERT_EQ(command.GetGroups().size(), 2U);

    // Grouped from the last key: IP-3 opens Sklad 12U's group, IP-2 Kraj's; Kraj's is sent first.
    const QStringList rows = Register();
    EXPECT_EQ(Matching(rows, {u"UV_XXX_"_s + kStamp + u"\\|U-KR\\|A\\|1\\|note"_s,
                              u"UV_12U_"_s + kStamp + u"\\|U-12\\|A\\|1\\|note"_s}),
              std::vector<std::string>{});
    ASSERT_EQ(rows.size(), 2);
    const QString kraj = rows[0].section(u'|', 0, 0);
    const QString sklad = rows[1].section(u'|', 0, 0);
    EXPECT_EQ(Marks(u"EvidPlan"_s, u"1, 2, 3, 4"_s),
              (QStringList{u"IP-1|A|"_s + sklad, u"IP-2|A|"_s + kraj, u"IP-3|A|"_s + sklad, u"IP-4|N|<NULL>"_s}));
    EXPECT_EQ(texts.mid(0, 3), (QStringList{u"Odeslání aktualizačních nst z vybraných plánů výdejů"_s,
                                            u"Příprava plánu výdejů k odeslání ... "_s, u"range 0-6"_s}));
    EXPECT_TRUE(texts.contains(u"Odesílání plánu výdejů ..."_s)) << texts.join(u'\n').toStdString();
    EXPECT_EQ(steps, 6);

    const QString toSklad = StoredXml(sklad);
    const QString toKraj = StoredXml(kraj);
    const struct
    {
        QString xml;
        QStringList in;
        QStringList out;
    } files[] = {{toSklad, {u"IP-1"_s, u"IP-3"_s}, {u"IP-2"_s, u"IP-4"_s}},
                 {toKraj, {u"IP-2"_s}, {u"IP-1"_s, u"IP-3"_s, u"IP-4"_s}}};
    for (const auto& file : files) {
        for (const QString& plan : file.in)
            EXPECT_TRUE(file.xml.contains(plan)) << plan.toStdString();
        for (const QString& plan : file.out)
            EXPECT_FALSE(file.xml.contains(plan)) << plan.toStdString();
    }
}

// A failed run keeps nothing: no plan is marked and no register row is left.
TEST_P(TrEvidNstSendTest, AFailedPlanRunUndoesItsMarksAndRows)
{
    const struct
    {
        const char* name;
        long kind;
        std::vector<long> keys;
        int cancelAfter;
        QString error;
    } cases[] = {
        {"a plan without a node among three", 1, {1, 4, 2}, 0, u"U plánu 'IP-4' není uveden uzel!"_s},
        {"a node not in the table", 1, {1, 5}, 0, u"Nepodařilo se najít uzel 'U-NONE'!"_s},
        {"another kind", 4, {1}, 0, u"Chybný typ plánu!"_s},
        {"nothing selected", 1, {}, 0, u"Pro odeslání nebyla vybrána žádná položka plánu!"_s},
        {"cancel while grouping", 1, {1, 2, 3}, 1, u"Předčasné ukončení uživatelem !"_s},
        {"cancel while sending", 1, {1, 2, 3}, 4, u"Předčasné ukončení uživatelem !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList texts;
        int steps = 0;
        CTrEvidPlanNst command(nullptr, c.kind, c.keys);
        bool opened = false;
        command.SetProgressFactory([&](const QString&) -> std::unique_ptr<CZyrProgressCallback> {
            if (std::exchange(opened, true))
                return std::make_unique<CQuietProgress>();
            return std::make_unique<CStepProgress>(texts, steps, c.cancelAfter);
        });
        EXPECT_FALSE(command.Execute());
        EXPECT_EQ(command.GetErrorText(), c.error);
        EXPECT_EQ(Register(), QStringList{});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidPlan WHERE JeZasl = 'A' OR NazNst IS NOT NULL"_s),
                  QStringList{u"1"_s});
    }
}

// The menu form and the command line send the own node's issue plans marked for automatic sending and not sent yet;
// without a display no progress window is asked for; with none left the command ends without a message.
TEST_P(TrEvidNstSendTest, TheMenuFormSendsThePlansMarkedForAutomaticSending)
{
    Exec(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, IdeEvidPlan, KodEvidPlan, GidUzlu, JeZasl, "
         "JeAutZasl) VALUES (10, 'G-P-10', 2, 'IP-10', 1, 'U-12', 'N', 'A')"_s);
    Product().m_bCommandLine = true;
    int windows = 0;
    const auto factory = [&](const QString&) -> std::unique_ptr<CZyrProgressCallback> {
        ++windows;
        return nullptr;
    };
    CTrEvidPlanNst first;
    first.SetProgressFactory(factory);
    ASSERT_TRUE(first.Execute()) << first.GetErrorText().toStdString();
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(first.GetGroups().size(), 2U);
    const QStringList rows = Register();
    EXPECT_EQ(Matching(rows, {u"UV_XXX_"_s + kStamp + u"\\|U-KR\\|A\\|1\\|note"_s,
                              u"UV_12U_"_s + kStamp + u"\\|U-12\\|A\\|1\\|note"_s}),
              std::vector<std::string>{});
    EXPECT_EQ(Rows(u"SELECT IdeEvidPlan FROM EvidPlan WHERE JeZasl = 'A' ORDER BY nEvidPlan"_s),
              (QStringList{u"IP-7"_s, u"IP-8"_s, u"IP-9"_s}));

    CTrEvidPlanNst second;
    second.SetProgressFactory(factory);
    EXPECT_FALSE(second.Execute());
    EXPECT_EQ(second.GetErrorText(), QString());
    EXPECT_EQ(Register().size(), 2);
    EXPECT_TRUE(Product().m_messages.m_messages.empty());
}

// A stocking order without a node goes to the node of the own node's branch unit it names; the branch's three
// failures have texts of their own, and a failed run keeps nothing.
TEST_P(TrEvidNstSendTest, AnOrderWithoutANodeGoesToItsBranchesNode)
{
    const struct
    {
        const char* name;
        long kind;
        std::vector<long> keys;
        QString error;
        QStringList marks;
    } cases[] = {
        {"an unknown branch", 5, {51, 53}, u"U dokladu 'N-3' nebyla nalezena pobočka 'Jih'!"_s, {}},
        {"no branch", 5, {54}, u"U dokladu 'N-4' není uvedena pobočka!"_s, {}},
        {"a branch that names no node",
         5,
         {55},
         u"U dokladu 'N-5' není pro pobočku 'Bez uzlu' uveden název uzlu!"_s,
         {}},
        {"a unit of another node or no branch", 5, {56}, u"U dokladu 'N-6' nebyla nalezena pobočka 'Cizí'!"_s, {}},
        {"another kind", 6, {51}, u"Chybný typ dokladu!"_s, {}},
        {"nothing selected", 5, {}, u"Pro odeslání nebyl vybrán žádný doklad!"_s, {}},
        {"the node and the branch's node",
         5,
         {51, 52},
         QString(),
         {u"NP_12U_"_s + kStamp + u"\\|U-12\\|A\\|1\\|note"_s, u"NP_XXX_"_s + kStamp + u"\\|U-KR\\|A\\|1\\|note"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList captions;
        CTrEvidDoklNst command(nullptr, c.kind, c.keys);
        command.SetProgressFactory([&](const QString& caption) -> std::unique_ptr<CZyrProgressCallback> {
            captions << caption;
            return std::make_unique<CQuietProgress>();
        });
        EXPECT_EQ(command.Execute(), c.error.isEmpty()) << Product().m_messages.Texts().join(u'\n').toStdString();
        EXPECT_EQ(command.GetErrorText(), c.error);
        EXPECT_EQ(Matching(Register(), c.marks), std::vector<std::string>{});
        if (c.error.isEmpty()) {
            // The sender's own window comes first.
            EXPECT_EQ(captions.value(0), u"Odeslání aktualizačních nst z vybraných naskladňovacích příkazů"_s);
            const QStringList rows = Register();
            ASSERT_EQ(rows.size(), 2);
            EXPECT_EQ(Marks(u"EvidDokl"_s, u"51, 52, 53"_s),
                      (QStringList{u"N-1|A|"_s + rows[1].section(u'|', 0, 0), u"N-2|A|"_s + rows[0].section(u'|', 0, 0),
                                   u"N-3|N|<NULL>"_s}));
            // Grouped from the top down, sent from the last group made: the branch's node's file is the first row.
            const QString toBranch = StoredXml(rows[0].section(u'|', 0, 0));
            EXPECT_TRUE(toBranch.contains(u"N-2"_s));
            EXPECT_FALSE(toBranch.contains(u"N-1"_s));
        } else {
            EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl WHERE JeZasl = 'A' OR NazNst IS NOT NULL"_s),
                      QStringList{u"0"_s});
        }
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrEvidNstSendTest);

} // namespace ZYR_UNITY_ID
} // namespace
