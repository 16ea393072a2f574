#include "stock/operations/view/TrEvidDel.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/testkit/TestProgress.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/operations/view/EvidDelPage.h"
#include "stock/operations/view/OnePageWizard.h"
#include "stock/view/StockControlIds.h"

#include <QDateTime>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kBackupTail =
    u"\nZáloha celé databáze musí být provedena dnes.\n\nProveďte nejdříve zálohu celé databáze !"_s;

// Today is 15.6.2026, so the page offers 31.12.2024. Accounting items of zero accounting quantity
// of the own node: 1 last on a document of 31.12.2024 in the afternoon, 2 on one of 1.1.2025 after an
// older one, 3 on no document, 6 only on a document without a date, 8 on one of 5.5.2023. Item 4 has
// a quantity, 5 is another node's, 7 is a force, all on old documents.
class TrEvidDelTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString& sql : {
                 u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (9002, 'G-U-F', 'Cizí')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, MnoUct) "
                 "VALUES (1, 'G-A-1', %N, 1, 'R1', 'Deky', 0), (2, 'G-A-2', %N, 1, 'R2', 'Stany', 0), "
                 "(3, 'G-A-3', %N, 1, 'R3', 'Lopaty', 0), (4, 'G-A-4', %N, 1, 'R4', 'Kanystry', 5), "
                 "(5, 'G-A-5', 9002, 1, 'R5', 'Cizí', 0), (6, 'G-A-6', %N, 1, 'R6', 'Lana', 0), "
                 "(7, 'G-A-7', %N, 0, 'R7', 'Hasiči', 0), (8, 'G-A-8', %N, 1, 'R8', 'Vědra', 0)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl) VALUES "
                 "(100, 'G-D-100', %N, 0, 'P-1', '2024-12-30 00:00:00'), "
                 "(101, 'G-D-101', %N, 0, 'P-2', '2024-12-31 15:30:00'), "
                 "(102, 'G-D-102', %N, 0, 'P-3', '2025-01-01 00:00:00'), (103, 'G-D-103', %N, 0, 'P-4', NULL), "
                 "(104, 'G-D-104', %N, 0, 'P-5', '2023-05-05 00:00:00'), "
                 "(105, 'G-D-105', 9002, 0, 'P-6', '2023-05-05 00:00:00')"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                 "VALUES (200, 'G-I-200', %N, 100, 1, 1, 1), (201, 'G-I-201', %N, 101, 1, 0, 1), "
                 "(202, 'G-I-202', %N, 100, 2, 1, 1), (203, 'G-I-203', %N, 102, 2, 0, 1), "
                 "(204, 'G-I-204', %N, 104, 4, 1, 5), (205, 'G-I-205', 9002, 105, 5, 1, 1), "
                 "(206, 'G-I-206', %N, 103, 6, 1, 1), (207, 'G-I-207', %N, 104, 7, 1, 1), "
                 "(208, 'G-I-208', %N, 104, 8, 1, 1)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%N"_s, QString::number(m_nOwnNode)));
        m_boxes.m_answer = EZyrAnswer::Yes;
    }

    // The whole database backed up at the time given (none: never).
    void BackedUp(const QString& when)
    {
        Db().ExecuteSQL(u"UPDATE Uzle SET DatExpSoubDb = "_s + (when.isEmpty() ? u"NULL"_s : u"'"_s + when + u"'"_s) +
                        u" WHERE nUzlu = "_s + QString::number(m_nOwnNode));
    }

    // Runs the deletion with the date typed on the page (none: the offered one); the page grabbed when
    // named.
    bool Delete(const QString& typed, STestProgressLog& log, const QString& grab = QString())
    {
        CTrEvidDel command([&](CEvidDelPage& page, QObject*) {
            return COnePageWizard::Run(page, 0, nullptr, [&](CZyrPropertySheetEx& sheet) {
                sheet.Start();
                if (!grab.isEmpty())
                    GrabWindow(sheet, grab);
                m_offered = ZyrGetWindowText(ZyrFindControl(&page, kDatEvidDokl));
                if (!typed.isEmpty())
                    ZyrSetWindowText(ZyrFindControl(&page, kDatEvidDokl), typed);
                ZyrSendCommand(&sheet, kCmdWizFinish);
                const int result = sheet.GetResult();
                if (result != kCmdWizFinish)
                    sheet.reject();
                return result;
            });
        });
        command.SetClock(&m_clock);
        command.SetProgressFactory([&](QObject*) { return TestProgressOf(log)(); });
        return command.Execute();
    }

    QStringList Everything()
    {
        return Rows(u"SELECT nAnZdroje FROM AnZdroje WHERE nAnZdroje < 10 ORDER BY nAnZdroje"_s) +
               Rows(u"SELECT nEvidDoklPol FROM EvidDoklPol ORDER BY nEvidDoklPol"_s) +
               Rows(u"SELECT nEvidDokl FROM EvidDokl ORDER BY nEvidDokl"_s);
    }

    CFixedClock m_clock{QDateTime(QDate(2026, 6, 15), QTime(10, 0))};
    QString m_offered;
};

TEST_P(TrEvidDelTest, ZeroItemsUpToTheDayOfTheirLastDocumentGoWithTheirDocumentItemsAndTheDocumentsStay)
{
    BackedUp(u"2026-06-15 00:01:00"_s);
    STestProgressLog log;
    ASSERT_TRUE(Delete(QString(), log, u"8637"_s)) << m_boxes.m_texts.join(u" | "_s).toStdString();
    EXPECT_EQ(m_offered, u"31.12.2024"_s);
    EXPECT_EQ(m_boxes.m_texts,
              QStringList({u"Počet nalezených účetních nulových položek: 2\n\nPřejete si je odstranit ?"_s,
                           u"Nulové účetní položky byly úspěšně odstraněny !"_s}));
    EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnZdroje WHERE nAnZdroje < 10 ORDER BY nAnZdroje"_s),
              QStringList({u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}));
    EXPECT_EQ(Rows(u"SELECT nEvidDoklPol FROM EvidDoklPol ORDER BY nEvidDoklPol"_s),
              QStringList({u"202"_s, u"203"_s, u"204"_s, u"205"_s, u"206"_s, u"207"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl"_s), QStringList{u"6"_s});
    EXPECT_EQ(log.range, std::make_pair(0, 2));
    EXPECT_EQ(log.steps, 2);
}

TEST_P(TrEvidDelTest, WithoutTodaysBackupOrWithoutCandidatesNothingIsDeleted)
{
    const QStringList before = Everything();
    const struct
    {
        const char* name;
        QString backup;
        QString typed;
        QString box;
    } cases[] = {
        {"never backed up", QString(), QString(),
         u"Nebylo nalezeno, kdy byla provedena záloha celé databáze."_s + kBackupTail},
        {"backed up yesterday late", u"2026-06-14 23:59:00"_s, QString(),
         u"Poslední záloha celé databáze byla provedena 14.06.2026."_s + kBackupTail},
        {"a date before every document", u"2026-06-15 09:00:00"_s, u"01.01.2000"_s,
         u"Pro zadané datum nebyla nalezena žádná nulová účetní položka !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackedUp(c.backup);
        m_boxes.m_texts.clear();
        STestProgressLog log;
        EXPECT_FALSE(Delete(c.typed, log));
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.box});
        EXPECT_EQ(log.range, std::make_pair(-1, -1));
        EXPECT_EQ(Everything(), before);
    }
}

TEST_P(TrEvidDelTest, ANoOrACancelInTheProgressWindowLeavesEveryRow)
{
    BackedUp(u"2026-06-15 23:59:00"_s);
    const QStringList before = Everything();
    const QString question = u"Počet nalezených účetních nulových položek: 2\n\nPřejete si je odstranit ?"_s;
    const struct
    {
        const char* name;
        EZyrAnswer answer;
        int cancelAt;
        QStringList boxes;
    } cases[] = {
        {"answered No", EZyrAnswer::No, 0, {question}},
        {"cancelled after the first item", EZyrAnswer::Yes, 1, {question, u"Předčasné ukončení uživatelem !"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        m_boxes.m_answer = c.answer;
        STestProgressLog log;
        log.cancelAt = c.cancelAt;
        EXPECT_FALSE(Delete(QString(), log));
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
        EXPECT_EQ(Everything(), before);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrEvidDelTest);

} // namespace ZYR_UNITY_ID
} // namespace
