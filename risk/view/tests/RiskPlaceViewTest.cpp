#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/util/SystemFunctions.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "risk/places/RsRizMista.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/places/RizMistaForm.h"
#include "risk/view/places/RizMistaList.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using F = CRizMistaForm;

// Keeps what the form hands to the desktop, with the bytes of each file when it was opened.
class CUrlCatcher
{
public:
    CUrlCatcher()
    {
        QelSetUrlOpener([this](const QUrl& url) {
            QFile file(url.toLocalFile());
            m_bytes << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            m_urls << url;
            return m_bOpens;
        });
    }
    ~CUrlCatcher() { QelSetUrlOpener({}); }
    QList<QUrl> m_urls;
    QList<QByteArray> m_bytes;
    bool m_bOpens = true;
};

// The own node's place 1 "Chemička" without files, the other node's place 2 with a pdf and a
// Word file whose stored extension is "exe"; the own node's group "Chemie", building "Sklad"
// (address Brno, Husova 5), person Jan Novák without an organisation and map point Brána.
class RiskPlaceViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (QString sql : {
                 u"INSERT INTO RizMistaSkup (nRizMistaSkup, gRizMistaSkup, nUzlu, NazRizMistaSkup, PorRizMistaSkup) "
                 "VALUES (1, 'G-RS-1', #, 'Chemie', 1)"_s,
                 u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
                 "(1, 'G-A-1', #, 'Brno', NULL, 'Husova 5')"_s,
                 u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, IdeBudovy, nAdresy) VALUES "
                 "(1, 'G-B-1', #, 'Sklad', '001', 1)"_s,
                 u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, Jmeno, IdeOsoby) VALUES "
                 "(1, 'G-O-1', #, 'Novák', 'Jan', 'N1')"_s,
                 u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, IdeShp) VALUES "
                 "(9, 'G-SHP-9', #, 0, 'Brána', 'B1')"_s,
                 u"INSERT INTO Soub (nSoub, gSoub, nUzlu, ExtSoub, DelkaSoub) VALUES (5, 'G-S-5', @, 'pdf', 0), "
                 "(6, 'G-S-6', @, 'exe', 0)"_s,
                 u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista, nSoubPdf, nSoubDoc) VALUES "
                 "(1, 'G-R-1', #, 'Chemička', NULL, NULL), (2, 'G-R-2', @, 'Cizí', 5, 6)"_s,
             })
            Db().ExecuteSQL(
                sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
        // The other node's files hold bytes, written while they were the own node's.
        Db().ExecuteSQL(u"UPDATE Soub SET nUzlu = %1"_s.arg(m_nOwnNode));
        CRsSoub files;
        files.Initialize();
        files.SetFilter(u"nSoub IN (5, 6)"_s);
        ASSERT_TRUE(files.Open());
        for (; !files.IsEOF(); files.MoveNext()) {
            files.Edit();
            files.m_DataSoub.SetData(QByteArray("obsah"));
            files.m_nDelkaSoub = 5;
            files.Update();
        }
        files.Close();
        Db().ExecuteSQL(u"UPDATE Soub SET nUzlu = %1"_s.arg(m_nOtherNode));
    }
    F* OpenPlace(long key)
    {
        return OpenInFrame<CRsRizMista>(m_frames, new F, kTplRizMistaForm, u"RizMista.nRizMista = %1"_s.arg(key));
    }
    // A file of the size and first bytes in the test's folder.
    QString File(const QString& name, qint64 size, const QByteArray& bytes = "%PDF-1.4\n")
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.resize(std::max<qint64>(size, bytes.size()));
        return path;
    }
    // The document buttons the form shows.
    static QString Buttons(F* form)
    {
        QStringList shown;
        for (const int id : {kCmdInsert, kNoBuilding, kCmdRead, kRemoveDoc, kInsertPdf, kShowPdf, kRemovePdf}) {
            if (form->GetControl(id) && !form->GetControl(id)->isHidden())
                shown << QString::number(id);
        }
        return shown.join(u',');
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    QByteArray StoredBytes(const char* column)
    {
        CRsRizMista place;
        place.Initialize();
        place.m_pSoubPdf->SetUsed();
        place.m_pSoubDoc->SetUsed();
        place.SetKeyFilter(1);
        EXPECT_TRUE(place.Open() && !place.IsEOF());
        const CRsSoub* file = QByteArray(column) == "pdf" ? place.m_pSoubPdf.get() : place.m_pSoubDoc.get();
        return file && file->HasFileData() ? file->m_DataSoub.GetData() : QByteArray();
    }

    QTemporaryDir m_dir;
    CUrlCatcher m_catcher;
};

TEST_P(RiskPlaceViewTest, APlaceIsSavedWithItsGroupBuildingPersonAndMapPointAndANameOnceInTheNode)
{
    F* form = OpenInFrame<CRsRizMista>(m_frames, new CRizMistaFormAdd, kTplRizMistaFormAdd, u"1 = 0"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetState(), CZyrRecordView::kBrowse);
    TypeAndCommit(*form, kNazRizMista, u"Areál"_s);
    TypeAndCommit(*form, kNazRizMistaSkup, u"Chemie"_s);
    TypeAndCommit(*form, kNazBudovy, u"Sklad"_s);
    TypeAndCommit(*form, kPrijmeni, u"Novák"_s);
    TypeAndCommit(*form, kJmeno, u"Jan"_s);
    TypeAndCommit(*form, kNazShpSkup, u"Brána"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT nRizMistaSkup, nBudovy, nOsoby, nShpBod FROM RizMista WHERE NazRizMista = 'Areál'"_s),
              QStringList{u"1|1|1|9"_s});
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeOsoby)), u"N1"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeShpBod)), u"B1"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kUlice)), u"Husova 5"_s) << "the building's address is shown";
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kMisto)), u"Brno"_s);

    F* second = OpenInFrame<CRsRizMista>(m_frames, new CRizMistaFormAdd, kTplRizMistaFormAdd, u"1 = 0"_s);
    ASSERT_NE(second, nullptr);
    m_boxes.m_texts.clear();
    TypeAndCommit(*second, kNazRizMista, u"chemička"_s);
    EXPECT_FALSE(second->SaveRecord());
    EXPECT_TRUE(Boxes().contains(u"duplicitní"_s)) << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM RizMista"_s), QStringList{u"3"_s});

    // An unsaved place neither evaluates nor lists.
    const int frames = int(m_frames.size());
    for (const int id : {kEvaluate, kCmdRecountBuildingPersons, kCmdThreats, kRescueMeasures, kCmdThreatsAsCause})
        ZyrSendCommand(second, id);
    EXPECT_EQ(int(m_frames.size()), frames);
    EXPECT_EQ(Param().GetCurRizMista(), 0);
}

// The building's and the map point's "more" buttons open their forms on the row the place names; a
// map segment that the place lacks opens nothing.
TEST_P(RiskPlaceViewTest, AMoreButtonOpensTheRowItsFieldNames)
{
    Db().ExecuteSQL(u"UPDATE RizMista SET nBudovy = 1, nShpBod = 9 WHERE nRizMista = 1"_s);
    F* form = OpenPlace(1);
    ASSERT_NE(form, nullptr);
    const struct
    {
        int button;
        int templateId;
        const char* row;
    } cases[] = {
        {kBudovaVice, kTplBudovyForm, "'Sklad'"},
        {kSkladVice, kTplShpForm, "'Brána'"},
        {kSkupinaVice, 0, ""},
    };
    COpenRecorder recorder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        recorder.m_opened.clear();
        ZyrSendCommand(form, c.button);
        // Template 0: the button opens nothing.
        EXPECT_EQ(recorder.TemplateIds(), c.templateId ? std::vector{c.templateId} : std::vector<int>{});
        for (const COpenRecorder::SOpened& opened : recorder.m_opened)
            EXPECT_TRUE(opened.Filter().contains(QString::fromUtf8(c.row))) << opened.Filter().toStdString();
    }
}

TEST_P(RiskPlaceViewTest, TheDocumentButtonsFollowTheFilesAndTheNodeAndHideWhileEditing)
{
    F* own = OpenPlace(1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(Buttons(own), u"8645,8807"_s);
    F* other = OpenPlace(2);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Buttons(other), u"8646,8808"_s) << "another node's place is only read";
    ASSERT_TRUE(own->BeginEdit());
    EXPECT_EQ(Buttons(own), QString());

    // Another node's Word file, whatever extension it names, is opened as a Word file.
    ZyrSendCommand(other, kCmdRead);
    ASSERT_EQ(m_catcher.m_urls.size(), 1);
    EXPECT_EQ(m_catcher.m_urls[0].fileName(), u"RizMisto Cizi.doc"_s);
    EXPECT_EQ(m_catcher.m_bytes[0], QByteArray("obsah"));
    EXPECT_TRUE(other->GetPendingDocument().isEmpty());
}

TEST_P(RiskPlaceViewTest, APdfIsInsertedWithinTheLimitsShownAndRemoved)
{
    F* form = OpenPlace(1);
    ASSERT_NE(form, nullptr);
    const struct
    {
        const char* name;
        qint64 size;
        bool stored;
        const char* message;
    } cases[] = {
        {"misto.txt", 100, false, "nemá příponu 'pdf' !"},
        {"velke.pdf", 16385 * 1024, false, "(max: 16384 KB, je: 16385 KB)"},
        {"misto.PDF", 16384 * 1024, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        const QString path = File(QString::fromLatin1(c.name), c.size);
        form->InsertPdf(path);
        EXPECT_EQ(StoredBytes("pdf").size(), c.stored ? c.size : 0);
        if (c.message) {
            EXPECT_TRUE(Boxes().startsWith(u"Soubor '"_s + path + u"'"_s)) << Boxes().toStdString();
            EXPECT_TRUE(Boxes().endsWith(QString::fromUtf8(c.message))) << Boxes().toStdString();
        } else {
            EXPECT_EQ(Boxes(), QString());
        }
    }
    EXPECT_EQ(Buttons(form), u"8645,8808,8809"_s);
    form->ShowPdf();
    ASSERT_EQ(m_catcher.m_urls.size(), 1);
    EXPECT_EQ(m_catcher.m_urls[0].fileName(), u"RizMisto Chemicka.pdf"_s);
    EXPECT_EQ(m_catcher.m_bytes[0].size(), 16384 * 1024);

    form->RemoveFile(true, false);
    EXPECT_FALSE(StoredBytes("pdf").isEmpty()) << "No keeps the file";
    form->RemoveFile(true, true);
    EXPECT_TRUE(StoredBytes("pdf").isEmpty());
    EXPECT_EQ(Rows(u"SELECT nSoubPdf FROM RizMista WHERE nRizMista = 1"_s), QStringList{u"<NULL>"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Soub"_s), QStringList{u"2"_s}) << "the file row went with it";
}

// A removed pdf or Word file leaves no row behind, here or on the other nodes.
TEST_P(RiskPlaceViewTest, ARemovedFileTakesItsRowWithIt)
{
    F* form = OpenPlace(1);
    ASSERT_NE(form, nullptr);
    form->InsertPdf(File(u"misto.pdf"_s, 100));
    form->InsertDoc(File(u"popis.doc"_s, 10, "verze 1"));
    for (const bool pdf : {true, false}) {
        SCOPED_TRACE(pdf ? "pdf" : "doc");
        const QString column = pdf ? u"nSoubPdf"_s : u"nSoubDoc"_s;
        const QStringList stored =
            Rows(u"SELECT s.gSoub FROM RizMista m JOIN Soub s ON s.nSoub = m.%1 WHERE m.nRizMista = 1"_s.arg(column));
        ASSERT_EQ(stored.size(), 1) << Boxes().toStdString();
        form->RemoveFile(pdf, true);
        EXPECT_EQ(Rows(u"SELECT %1 FROM RizMista WHERE nRizMista = 1"_s.arg(column)), QStringList{u"<NULL>"_s});
        EXPECT_EQ(Rows(u"SELECT nSoub FROM Soub WHERE gSoub = '%1'"_s.arg(stored[0])), QStringList{});
        EXPECT_EQ(Rows(u"SELECT NazTabulky FROM ZyrDel WHERE gDel = '%1'"_s.arg(stored[0])), QStringList{u"Soub"_s});
    }
}

TEST_P(RiskPlaceViewTest, AWordFileEditedOutsideComesBackOnTheNextSave)
{
    F* form = OpenPlace(1);
    ASSERT_NE(form, nullptr);
    form->InsertDoc(File(u"popis.txt"_s, 10, "text"));
    EXPECT_TRUE(Boxes().endsWith(u"nemá příponu 'doc' nebo 'docx' !"_s)) << Boxes().toStdString();
    form->InsertDoc(File(u"popis.docm"_s, 10, "verze 1"));
    EXPECT_EQ(StoredBytes("doc"), QByteArray("verze 1").leftJustified(10, '\0'));

    ZyrSendCommand(form, kNoBuilding);
    ASSERT_EQ(m_catcher.m_urls.size(), 1);
    const QString pending = m_catcher.m_urls[0].toLocalFile();
    EXPECT_EQ(m_catcher.m_urls[0].fileName(), u"RizMisto Chemicka.docm"_s);
    EXPECT_EQ(form->GetPendingDocument(), pending);
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse) << "the place waits for the edited file";
    {
        QFile edited(pending);
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        edited.write("verze 2");
    }
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    EXPECT_EQ(StoredBytes("doc"), QByteArray("verze 2"));
    EXPECT_FALSE(FileExists(pending));
    EXPECT_TRUE(form->GetPendingDocument().isEmpty());

    // A file the desktop cannot open stays out of the record.
    m_catcher.m_bOpens = false;
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kNoBuilding);
    EXPECT_TRUE(Boxes().startsWith(u"Nepodařilo se otevřít v MS Word dočasný soubor dokumentu '"_s))
        << Boxes().toStdString();
    EXPECT_TRUE(form->GetPendingDocument().isEmpty());
}

// Places 3 and 4 use map object 8 as point and as area, place 3 has two threats of one type and
// one of another, place 4 one threat.
TEST_P(RiskPlaceViewTest, TheListsShowThePlacesOfAMapObjectAndAPlaceOncePerThreatType)
{
    for (QString sql : {
             u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (8, 'G-SHP-8', #, 0, 'Komín')"_s,
             u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista, nShpBod, nShp, nBudovy) VALUES "
             "(3, 'G-R-3', #, 'Komín A', 8, NULL, 1), (4, 'G-R-4', #, 'Komín B', NULL, 8, NULL)"_s,
             u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, nRizMista, nTypuOhrozeni) VALUES "
             "(1, 'G-T-1', #, 'Únik 1', 3, 1), (2, 'G-T-2', #, 'Únik 2', 3, 1), (3, 'G-T-3', #, 'Požár', 3, 2), "
             "(4, 'G-T-4', #, 'Výbuch', 4, 1)"_s,
         })
        Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)));
    const auto cells = [](CZyrListView* list, const QStringList& columns) {
        QStringList rows;
        for (int row = 0; list && row < list->GetRowCount(); ++row) {
            QStringList texts;
            for (const QString& column : columns)
                texts << list->GetCellText(row, list->FindColumn(column));
            rows << texts.join(u'|');
        }
        rows.sort();
        return rows;
    };
    Param().SetMapObjId(8);
    auto* places = OpenInFrame<CRsRizMista>(m_frames, new CRizMistaList, kTplRizMistaList, QString());
    Param().SetMapObjId(0);
    ASSERT_NE(places, nullptr);
    EXPECT_EQ(cells(places, {u"NazRizMista"_s, u"varBudovyAdresa"_s}),
              (QStringList{u"Komín A|Brno, Husova 5"_s, u"Komín B|"_s}));

    auto* byType = OpenInFrame<CRsRizMista>(m_frames, new CRizMistaOblastList, kTplRizMistaOblastList, QString());
    ASSERT_NE(byType, nullptr);
    const QStringList rows = cells(byType, {u"NazRizMista"_s});
    EXPECT_EQ(rows.count(u"Komín A"_s), 2) << rows.join(u',').toStdString();
    EXPECT_EQ(rows.count(u"Komín B"_s), 1) << rows.join(u',').toStdString();
}

// The pages a person sees first and the documents' page.
TEST_P(RiskPlaceViewTest, TheRiskAndDocumentPagesAreLookedAt)
{
    F* form = OpenPlace(1);
    ASSERT_NE(form, nullptr);
    auto* tabs = form->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), u"Rizika"_s);
    EXPECT_EQ(tabs->tabText(3), u"Dokumenty"_s);
    const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
    for (const int page : {0, 3}) {
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        if (!folder.isEmpty())
            m_frames.back()->grab().save(folder + u"/RizMista-%1.png"_s.arg(page));
    }
    EXPECT_TRUE(form->GetControl(kInsertPdf)->isVisible());
}

ZYR_INSTANTIATE_DATABASE_TESTS(RiskPlaceViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
