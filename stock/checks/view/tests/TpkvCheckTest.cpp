#include "framework/document/ZyrOfficeConverter.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/testkit/TestProgress.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/checks/view/TpkvCheckPage.h"
#include "stock/checks/view/TrTpkvCheck.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockModule.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The own node, governing (its protocol goes to the temporary folder), with a means lacking SKP and picture, a
// resource of it without PKW code in a store whose building has a municipality without district, and a receipt
// without PDF whose one incoming item lacks CZ-CPA; a second, clean receipt was changed today too.
class TpkvCheckTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        Exec(u"UPDATE Uzle SET KodUrceniTpkv = 0, MnoKontTpkv = NULL, ParKontTpkv = NULL WHERE nUzlu = #"_s);
        QelGetParam()->LoadCaches();
        Exec(u"INSERT INTO CzNuts (nCzNuts, gCzNuts, nUzlu, NazCzNuts) VALUES (9100, 'G-N-9100', #, 'Kraj K')"_s);
        Exec(u"INSERT INTO Orp (nOrp, gOrp, nUzlu, NazOrp, nCzNuts3Kraj) VALUES (9101, 'G-O-9101', #, 'Obec', 9100)"_s);
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, nOrp) VALUES (9102, 'G-A-9102', #, 9101)"_s);
        Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, ZkrBudovy, nAdresy) VALUES "
             "(9103, 'G-B-9103', #, 'Budova Tpkv', 'BT', 9102)"_s);
        Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nBudovy) VALUES "
             "(9104, 'G-S-9104', #, 'Sklad Tpkv', 9103)"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, Jkpov, JeSukl) VALUES "
             "(9105, 'G-P-9105', #, 'Deka Tpkv', 'J1', 'N')"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
             "nSkladu) VALUES (9106, 'G-Z-9106', #, 1, 'Z-TPKV', 'Zdroj Tpkv', 9105, 9104)"_s);
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, JeStavAkt, NazOrg2, Ico2, "
             "DatEvidDokl) VALUES (9107, 'G-D-9107', #, 0, 'P-TPKV', 'A', 'Dodavatel', '123', {d '2026-06-01'}), "
             "(9108, 'G-D-9108', #, 1, 'V-TPKV', 'A', 'Odběratel', '456', {d '2026-06-01'})"_s);
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
             "(9109, 'G-I-9109', #, 9107, 9106, 1, 2), (9110, 'G-I-9110', #, 9107, 9106, 0, 2)"_s);
    }
    void Exec(QString sql) { Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode))); }

    using PageSteps = std::function<void(CTpkvCheckPage& page)>;
    // Runs the check with the page's steps before Finish; the protocol opened is kept.
    bool Run(const PageSteps& steps, int cancelAt = 0, bool formMode = false)
    {
        m_boxes.m_texts.clear();
        m_boxes.m_answer = EZyrAnswer::Yes;
        m_opened.clear();
        CTrTpkvCheck command;
        if (formMode)
            command.SetFormMode();
        command.SetRunner([&](CTpkvCheckSheet& sheet) {
            sheet.Start();
            if (steps)
                steps(sheet.GetPage());
            ZyrSendCommand(&sheet, kCmdWizFinish);
            const int result = sheet.GetResult();
            if (result != kCmdWizFinish)
                ZyrSendCommand(&sheet, kCmdCancel);
            return result;
        });
        m_log = STestProgressLog{.cancelAt = cancelAt};
        command.SetProgressFactory(
            [this](QObject*) { return std::unique_ptr<CZyrProgressCallback>(std::make_unique<CTestProgress>(m_log)); });
        command.SetFileOpener([this](const QString& path) {
            m_opened << path;
            return true;
        });
        const bool done = command.Execute();
        m_nDocumentErrors = command.GetDocumentErrorCount();
        m_nChecked = command.GetTotalCheckedCount();
        m_strPath = command.GetProtocolPath();
        return done;
    }
    static void Toggle(CTpkvCheckPage& page, int id)
    {
        auto* box = qobject_cast<QCheckBox*>(page.GetControl(id));
        ASSERT_NE(box, nullptr) << id;
        box->setChecked(!box->isChecked());
    }
    // The protocol as the office suite prints it, line by line without the blank ones.
    QStringList PdfLines()
    {
        QFile file(m_strPath);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << m_strPath.toStdString();
            return {};
        }
        QString error;
        const std::optional<QByteArray> pdf = CZyrOfficeConverter::Convert(file.readAll(), u"rtf"_s, u"pdf"_s, error);
        if (!pdf) {
            ADD_FAILURE() << error.toStdString();
            return {};
        }
        const QString path = m_folder.filePath(u"protocol.pdf"_s);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(*pdf);
        out.close();
        QProcess process;
        process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        process.waitForFinished();
        QStringList lines;
        for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        return lines;
    }
    // The own node's column, empty for NULL.
    QString Own(const char* column)
    {
        const QString value = Rows(u"SELECT "_s + QString::fromLatin1(column) + u" FROM Uzle WHERE nUzlu = "_s +
                                   QString::number(m_nOwnNode))
                                  .value(0);
        return value == u"<NULL>"_s ? QString() : value;
    }
    static QString LineStarting(const QStringList& lines, const QString& start)
    {
        for (const QString& line : lines) {
            if (line.startsWith(start))
                return line;
        }
        return QString();
    }

    QTemporaryDir m_folder;
    STestProgressLog m_log;
    QStringList m_opened;
    long m_nDocumentErrors = -1;
    long m_nChecked = 0;
    QString m_strPath;
};

// A full run over the own node lists every faulty fixture record with its hints, counts every kind and stores the
// run on the own node's row.
TEST_P(TpkvCheckTest, AFullRunWritesTheProtocolAndTheStatistics)
{
    ASSERT_TRUE(Run([](CTpkvCheckPage& page) { Toggle(page, kTpkvCheckOnlyTpkv); }))
        << m_boxes.m_texts.join(u'\n').toStdString();
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    EXPECT_EQ(m_boxes.m_texts.first(), u"Počet nalezených záznamů pro kontrolu: "_s + QString::number(m_nChecked) +
                                           u"\n\nPřejete si pokračovat ?"_s);
    EXPECT_EQ(m_opened, QStringList{m_strPath});
    EXPECT_TRUE(m_strPath.endsWith(u"/Kontrola dat pro TPKV.rtf"_s));
    EXPECT_EQ(m_log.steps, m_nChecked);

    const QStringList lines = PdfLines();
    CZyrDateTime today;
    today.SetToday();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), u"Kontrola dat pro TPKV jednoho vybraného uzlu ze dne: "_s + today.FormatDate());
    EXPECT_TRUE(lines.contains(u"Bez ohledu na datum"_s));
    EXPECT_FALSE(lines.contains(u"Jen záznamy TPKV"_s));
    // Long lines wrap on the page: the record lines are looked for in the text read as one.
    const QString text = lines.join(u' ');
    EXPECT_TRUE(text.contains(u"Věcný prostředek 'Deka Tpkv': doplnit SKP, doplnit CZ-CPA, doplnit kód CND, doplnit "
                              "hlavní obrázek, doplnit popis, doplnit parametry."_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"Zdroj prostředku 'Zdroj Tpkv','Z-TPKV': doplnit kód PKW, doplnit název organizace, "
                              "doplnit parametry, doplnit organizaci zpracovatele u budovy Budova Tpkv, doplnit "
                              "příjmení kompetentní osoby zpracovatele u budovy Budova Tpkv."_s));
    EXPECT_TRUE(text.contains(u"Budova 'Budova Tpkv': doplnit okres do obce s rozš. půs., doplnit organizaci "
                              "zpracovatele, doplnit příjmení kompetentní osoby zpracovatele."_s));
    // The receipt reads its incoming item only: one item label, the first.
    EXPECT_TRUE(text.contains(u"Příjemka 'P-TPKV': doplnit pdf dokument, doplnit evidenční sklad, doplnit na invent. "
                              "skup; Položka 1. (Z-TPKV): doplnit SKP, doplnit kód PKW, doplnit kód CND, doplnit "
                              "CZ-CPA, doplnit cenový index, doplnit MJ, doplnit Cena/MJ, doplnit cenu celkem."_s));
    EXPECT_FALSE(text.contains(u"Položka 2."_s));
    const QString buildings =
        Rows(u"SELECT COUNT(*) FROM Budovy WHERE nUzlu = "_s + QString::number(m_nOwnNode)).value(0);
    EXPECT_TRUE(lines.contains(u"Počet kontrolovaných záznamů budov: "_s + buildings));
    EXPECT_FALSE(LineStarting(lines, u"Počet chybných záznamů budov: "_s).isEmpty());
    EXPECT_FALSE(LineStarting(lines, u"Celkové procento chyb v uzlu: "_s).isEmpty());
    EXPECT_TRUE(LineStarting(lines, u"Celkový počet"_s).isEmpty());

    EXPECT_EQ(Own("MnoKontTpkv"), QString::number(m_nChecked));
    EXPECT_EQ(Own("ParKontTpkv"), u"P1 Z1 U1 B1 S1 I1 D1 N1 H1 A1, bez ohledu na datum"_s);
    EXPECT_FALSE(Own("ProcChybKontTpkv").isEmpty());
    EXPECT_GE(m_nDocumentErrors, 1);
}

// The page's refusals, a cancel in the progress window and a protocol that cannot be written leave no statistics.
TEST_P(TpkvCheckTest, RefusalsCancelAndAnUnwritableProtocolStoreNothing)
{
    EXPECT_FALSE(Run([](CTpkvCheckPage& page) { ZyrSendCommand(&page, kZrusitVse); }));
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pro kontrolu nebyla vybrána žádná volba !"_s});

    // A bad date is refused by the label the page shows beside it.
    EXPECT_FALSE(Run([](CTpkvCheckPage& page) {
        auto* date = qobject_cast<QLineEdit*>(page.GetControl(kDatOd));
        ASSERT_NE(date, nullptr);
        date->setText(u"32.13.2020"_s);
    }));
    ASSERT_FALSE(m_boxes.m_texts.isEmpty());
    EXPECT_EQ(m_boxes.m_texts.first(), u"Do pole \"Datum změny záznamu od\" bylo zadáno nesprávné datum !"_s);

    EXPECT_FALSE(Run({}, 1));
    EXPECT_EQ(m_boxes.m_texts.last(), u"Předčasné ukončení uživatelem !"_s);
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_TRUE(Own("ParKontTpkv").isEmpty());

    // A folder in the protocol's place: the writer's message, nothing checked.
    QFile::remove(m_strPath);
    ASSERT_TRUE(QDir().mkdir(m_strPath));
    EXPECT_FALSE(Run({}));
    ASSERT_FALSE(m_boxes.m_texts.isEmpty());
    EXPECT_TRUE(m_boxes.m_texts.last().startsWith(u"Nepodařilo se otevřít rtf soubor: '"_s + m_strPath))
        << m_boxes.m_texts.last().toStdString();
    EXPECT_EQ(m_log.steps, 0);
    ASSERT_TRUE(QDir().rmdir(m_strPath));
    EXPECT_TRUE(Own("ParKontTpkv").isEmpty());
}

// Form mode checks today's documents without the page and the question, opens the protocol only when one is faulty
// and stores nothing.
TEST_P(TpkvCheckTest, FormModeChecksTodaysDocumentsOnly)
{
    // The form keeps the TPKV-only option: the documents are kept in a store of a stock kind of the authority.
    Exec(u"INSERT INTO DruhZasob (nDruhZasob, gDruhZasob, nUzlu, NazDruhZasob, JeTpkv) VALUES "
         "(9111, 'G-K-9111', #, 'Druh Tpkv', 'A')"_s);
    Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, nDruhZasob) VALUES "
         "(9112, 'G-E-9112', #, 'ES-TPKV', 9111)"_s);
    CZyrDateTime today;
    today.SetToday();
    Exec(u"UPDATE EvidDokl SET nEvidSkladu = 9112, w_datupd = "_s + today.GetSqlDate() +
         u" WHERE nEvidDokl IN "
         "(9107, 9108)"_s);
    ASSERT_TRUE(Run({}, 0, true)) << m_boxes.m_texts.join(u'\n').toStdString();
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'\n').toStdString();
    EXPECT_GE(m_nDocumentErrors, 1);
    EXPECT_EQ(m_opened, QStringList{m_strPath});
    const QString text = PdfLines().join(u' ');
    EXPECT_TRUE(text.contains(u"2. Výdejka 'V-TPKV': doplnit pdf dokument, doplnit z invent. skup. Počet"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"Počet kontrolovaných evidenčních dokladů: 2"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Počet kontrolovaných záznamů budov"_s));
    EXPECT_TRUE(Own("ParKontTpkv").isEmpty());

    // No document changed today: none faulty, no protocol.
    Exec(u"UPDATE EvidDokl SET w_datupd = {d '2020-01-01'} WHERE nUzlu = #"_s);
    ASSERT_TRUE(Run({}, 0, true));
    EXPECT_EQ(m_nDocumentErrors, 0);
    EXPECT_TRUE(m_opened.isEmpty());
}

// The three pages as they first open.
TEST_P(TpkvCheckTest, ThePagesOfTheThreeDesignations)
{
    struct Case
    {
        int designation;
        const char* name;
        bool tpkvOnly;
    } cases[] = {{1, "8640", true}, {2, "8676", true}, {4, "8694", false}};
    for (const Case& c : cases) {
        CTpkvCheckSheet sheet(c.designation);
        sheet.AddPages();
        sheet.Start();
        CTpkvCheckPage& page = sheet.GetPage();
        EXPECT_EQ(page.GetControl(kTpkvCheckOnlyTpkv) != nullptr, c.tpkvOnly) << c.name;
        EXPECT_FALSE(page.IsNothingSelected()) << c.name;
        ZyrSendCommand(&page, kZrusitVse);
        EXPECT_TRUE(page.IsNothingSelected()) << c.name;
        ZyrSendCommand(&page, kVybratVse);
        const STpkvCheckChoice choice = page.GetChoice();
        EXPECT_EQ(choice.kinds[kTpkvBudovy], c.tpkvOnly) << c.name;
        EXPECT_TRUE(choice.kinds[kTpkvDoklady]) << c.name;
        GrabWindow(sheet, QString::fromLatin1(c.name));
        ZyrSendCommand(&sheet, kCmdCancel);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TpkvCheckTest);

} // namespace ZYR_UNITY_ID
} // namespace
