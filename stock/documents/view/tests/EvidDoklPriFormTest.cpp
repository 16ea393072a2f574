/*
 * Drives the receipt forms, both the ordinary and the material-reserve variant, against a seeded
 * test database: numbering, the checks of an item against the header, locking after posting,
 * stored files and the issue made from a receipt. The forms share the recordset type and the base
 * class CEvidDoklForm, so tests that cover both variants hold them by that base. A test acts as
 * the user would, choosing store and group, picking or typing an item and sending commands, then
 * compares boxes, rows and recorded openings. Loops over cases delete what a former case stored,
 * or rely on a refused save storing nothing, because later counts assume the seeded state.
 */
#include "stock/documents/view/EvidDoklPriForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/documents/view/tests/StockDocumentFormTest.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Stores S1 and S2 and group G1 of the own node, the means "Deka"; account items R1 "Deky" of S1
// and G1 (consignment P1-A), R2 "Stany" of S1 and G1 (consignment Q) and R3 "Lana" of S2 and G1.
// Receipt 100 of the own node is posted without a group and keeps a pdf; its items take R1 and R2.
class EvidDoklPriFormTest : public StockDocumentFormTest
{
protected:
    void SetUp() override
    {
        StockDocumentFormTest::SetUp();
        // The base can skip or fail without ending this method, and the inserts below need the
        // connection it prepares.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The order follows the references, from stores and groups to the document items. Document
        // 100 names file 50 both as its pdf and as its certificate. R3 has consignment P1-B in the
        // other store, so a search for P1 shows whether the store still narrows the result.
        for (const QString& sql : {
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                 "(10, 'G-ES-10', %1, 'S1'), (11, 'G-ES-11', %1, 'S2')"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
                 "(20, 'G-EI-20', %1, 'G1')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, Jkpov) VALUES "
                 "(25, 'G-P-25', %1, 'Deka', 5, 'J-1')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, nEvidInventSkup, CenJedn, CenJednPresn, CenIndex, Partie) VALUES "
                 "(30, 'G-A-30', %1, 1, 'R1', 'Deky', 25, 10, 20, 12.5, 12.5, 1, 'P1-A'), "
                 "(31, 'G-A-31', %1, 1, 'R2', 'Stany', 25, 10, 20, 12, 12, 1, 'Q'), "
                 "(32, 'G-A-32', %1, 1, 'R3', 'Lana', 25, 11, 20, 3, 3, 1, 'P1-B')"_s,
                 u"INSERT INTO Soub (nSoub, gSoub, nUzlu, ExtSoub, DelkaSoub) VALUES (50, 'G-S-50', %1, 'pdf', 8)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, JeStavAkt, "
                 "nEvidSkladu, nSoub, nSoub2) VALUES (100, 'G-ED-100', %1, 0, '001', 'A', 10, 50, 50)"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                 "VALUES (200, 'G-EP-200', %1, 100, 30, 1, 2), (201, 'G-EP-201', %1, 100, 31, 1, 1)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%1"_s, QString::number(m_nOwnNode)));
        // Keeps the url instead of starting a viewer, and reports success to the form.
        QelSetUrlOpener([this](const QUrl& url) {
            m_urls << url;
            return true;
        });
    }
    void TearDown() override
    {
        // Must come before the fixture ends, since the opener writes into its m_urls.
        QelSetUrlOpener({});
        StockDocumentFormTest::TearDown();
    }
    // The ordinary and the material-reserve forms both work on CRsEvidDoklPri, so the form type
    // and its template are all that varies.
    template <typename Form> Form* Open(int templateId, const QString& filter = QString())
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenView<CRsEvidDoklPri>(new Form, templateId, filter);
    }
    // Asks the base about the receipt's buttons, the certificate ones included. Those do not show
    // on the ordinary form, which the test of the posted receipt relies on.
    static QStringList Shown(CEvidDoklForm& form)
    {
        return StockDocumentFormTest::Shown(form, {kWordPrijemka, kInsertPdf, kShowPdf, kRemovePdf, kInsertCertifikat,
                                                   kShowCertifikat, kRemoveCertifikat, kVydejkaZPrijemky, kOdeslatData,
                                                   kPromitnoutNaStav, kOdstranitZeStavu});
    }

    QList<QUrl> m_urls;
};

TEST_P(EvidDoklPriFormTest, ANewReceiptStoresItsFirstItemOfItsStoreAndGroupAsIncoming)
{
    auto* form = Open<CEvidDoklPriFormAdd>(kTplEvidDoklPriFormAdd);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
    // Day and month are shown without leading zeros.
    EXPECT_EQ(Text(form, kDatEvidDokl), QDate::currentDate().toString(u"d.M.yyyy"_s));
    EXPECT_EQ(Text(form, kMnoProstr), u"1"_s);
    // Store and group come first, because the item is judged against the header.
    UserChooses(form, kEvidSklad, u"S1"_s);
    UserChooses(form, kInventSkup, u"G1"_s);
    ASSERT_TRUE(Pick(*form, 30));
    // R1, Deky and the index come from account item 30; Deka, the unit and the J-1 code come from
    // its means 25. Picking one row has to fill both sets of fields.
    for (const auto& [id, text] :
         {std::pair{kIdeAnZdroje, u"R1"_s}, std::pair{kNazAnZdroje, u"Deky"_s}, std::pair{kNazProstr, u"Deka"_s},
          std::pair{kIdeMJ, u"ks"_s}, std::pair{kJkpov, u"J-1"_s}, std::pair{kCenIndex, u"1"_s}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Text(form, id), text);
    }
    ASSERT_TRUE(form->SaveRecord()) << m_boxes.m_texts.join(u'|').toStdString();
    // 002 follows the seeded receipt 001; the store and group are stored as the keys 10 and 20 of
    // S1 and G1.
    EXPECT_EQ(Rows(u"SELECT IdeEvidDokl, KodEvidDokl, nEvidSkladu, nEvidInventSkup FROM EvidDokl "
                   "WHERE nEvidDokl <> 100"_s),
              QStringList{u"002|0|10|20"_s});
    // Znam 1 marks the item as incoming. The proposed quantity is tested in the condition, so the
    // result does not depend on how a database prints a decimal.
    EXPECT_EQ(Rows(u"SELECT nAnZdroje, Znam FROM EvidDoklPol WHERE nEvidDokl <> 100 AND Mno = 1"_s),
              QStringList{u"30|1"_s});
}

// "+" in the window of a receipt just saved starts a blank receipt: its item row shows nothing of the saved item,
// the read-only fields of its means neither, and a means picked then shows its own.
TEST_P(EvidDoklPriFormTest, TheNextNewReceiptShowsNothingOfTheItemSavedBefore)
{
    auto* form = Open<CEvidDoklPriFormAdd>(kTplEvidDoklPriFormAdd);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    UserChooses(form, kEvidSklad, u"S1"_s);
    UserChooses(form, kInventSkup, u"G1"_s);
    ASSERT_TRUE(Pick(*form, 30));
    ASSERT_TRUE(form->SaveRecord()) << m_boxes.m_texts.join(u'|').toStdString();
    // The same window goes on with a new record, so whatever the form fails to clear would still
    // be visible.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdNew));
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    for (const int id : {kIdeAnZdroje, kNazAnZdroje, kNazProstr, kIdeMJ, kJkpov}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Text(form, id), QString());
    }
    Grab(*form, u"1061-next-new"_s);
    // Another store and another item than before, so that values left over from the first receipt
    // could not pass for the right ones.
    UserChooses(form, kEvidSklad, u"S2"_s);
    UserChooses(form, kInventSkup, u"G1"_s);
    ASSERT_TRUE(Pick(*form, 32));
    EXPECT_EQ(Text(form, kNazAnZdroje), u"Lana"_s);
    // R3 has the same means as R1, so Deka appears again, this time read for the new item.
    EXPECT_EQ(Text(form, kNazProstr), u"Deka"_s);
    ASSERT_TRUE(form->SaveRecord()) << m_boxes.m_texts.join(u'|').toStdString();
    // One item for each new receipt, each with its own store: a leftover of the first receipt
    // would show as 30 in the second row or as a third row.
    EXPECT_EQ(Rows(u"SELECT d.nEvidSkladu, p.nAnZdroje FROM EvidDokl d JOIN EvidDoklPol p ON p.nEvidDokl = "
                   "d.nEvidDokl WHERE d.nEvidDokl <> 100 ORDER BY d.nEvidDokl"_s),
              (QStringList{u"10|30"_s, u"11|32"_s}));
}

// Covers an item of another store, an identifier that names no account item and a quantity without
// an item. The save is refused as a whole, header included.
TEST_P(EvidDoklPriFormTest, AnItemTheHeaderDoesNotTakeIsRefusedAndNothingIsStored)
{
    const struct
    {
        // Empty leaves the header without a store.
        QString store;
        // Key of the account item to pick, 0 for none.
        long item;
        // An identifier typed by hand; its apostrophe has to survive both the lookup and the
        // message.
        QString typed;
        QString quantity;
        QString message;
    } cases[] = {
        {u"S1"_s, 32, QString(), QString(),
         u"Zdroj 'R3' je zařazen do evidenčního skladu 'S2'\nNelze ho proto vložit do dokladu evidenčního skladu "
         "'S1' !"_s},
        {u"S1"_s, 0, u"R'9"_s, QString(),
         u"Pro nový zdroj 'R'9'\nvyplňte účetní údaje pomocí volby 'O účetní pol. více'"_s},
        // A quantity typed makes the row an item, which needs its account item.
        {QString(), 0, QString(), u"5"_s, u"Pole \"Název zdr.\" není vyplněné !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        auto* form = Open<CEvidDoklPriFormAdd>(kTplEvidDoklPriFormAdd);
        ASSERT_NE(form, nullptr);
        if (!c.store.isEmpty())
            UserChooses(form, kEvidSklad, c.store);
        if (c.item) {
            ASSERT_TRUE(Pick(*form, c.item));
        }
        if (!c.typed.isEmpty()) {
            ZyrSetWindowText(form->GetControl(kIdeAnZdroje), c.typed);
            ZyrSetWindowText(form->GetControl(kNazAnZdroje), u"Nové"_s);
        }
        // The row already proposes 1, and that alone makes no item. Typing 5 is a change by the
        // user, so the row counts.
        if (!c.quantity.isEmpty())
            ZyrSetWindowText(form->GetControl(kMnoProstr), c.quantity);
        // Boxes shown while the form was being filled do not belong to the save.
        m_boxes.m_texts.clear();
        EXPECT_FALSE(form->SaveRecord());
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.message});
        // Receipt 100 and its two items are all that may remain.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl"_s), QStringList{u"1"_s});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDoklPol"_s), QStringList{u"2"_s});
        // Each case opens a form of its own, so the former one is closed with its unsaved record.
        form->window()->close();
    }
}

// A receipt saves without items: the item row nobody typed into is no item, before the first item and after each
// saved one; every new item row starts empty, not with the means of the item before.
TEST_P(EvidDoklPriFormTest, AReceiptSavesWithoutItemsAndAnUntouchedItemRowIsNoItem)
{
    const struct
    {
        const char* title;
        // The two forms are opened as different template types; the function hides that and
        // returns their common base.
        std::function<CEvidDoklForm*()> open;
    } cases[] = {
        {"receipt", [this] { return Open<CEvidDoklPriFormAdd>(kTplEvidDoklPriFormAdd); }},
        {"material-reserve receipt", [this] { return Open<CEvidDoklPriQmtFormAdd>(kTplEvidDoklPriQmtFormAdd); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Each variant starts from receipt 100 alone. Items go before the documents they point to.
        Db().ExecuteSQL(u"DELETE FROM EvidDoklPol WHERE nEvidDokl <> 100"_s);
        Db().ExecuteSQL(u"DELETE FROM EvidDokl WHERE nEvidDokl <> 100"_s);
        CEvidDoklForm* form = c.open();
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        UserChooses(form, kEvidSklad, u"S1"_s);
        UserChooses(form, kInventSkup, u"G1"_s);
        // One save with its checks: no box, and the form back in browse state, from which the next
        // item can be started. The step names the save in a failure.
        const auto saves = [&](const char* step) {
            SCOPED_TRACE(step);
            m_boxes.m_texts.clear();
            EXPECT_TRUE(form->SaveRecord());
            EXPECT_EQ(m_boxes.m_texts, QStringList());
            EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        };
        saves("without items");
        const QString items = u"SELECT nAnZdroje FROM EvidDoklPol WHERE nEvidDokl <> 100 ORDER BY nAnZdroje"_s;
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl WHERE nEvidDokl <> 100"_s), QStringList{u"1"_s});
        EXPECT_EQ(Rows(items), QStringList());
        // R1 and R2 both belong to S1 and G1, so the header chosen above takes either of them.
        for (const long item : {30L, 31L}) {
            ZyrSendCommand(form, kNovaPolozkaDokl);
            // Checked before the pick. In the second round this catches fields that still show R1
            // or its means.
            for (const int id : {kIdeAnZdroje, kNazAnZdroje, kTypProstr, kNazProstr, kIdeMJ, kJkpov}) {
                SCOPED_TRACE(id);
                EXPECT_EQ(Text(form, id), QString());
            }
            ASSERT_TRUE(Pick(*form, item));
            saves("with an item");
        }
        // The row is opened but nothing is entered, so the save must neither complain nor store a
        // third item.
        ZyrSendCommand(form, kNovaPolozkaDokl);
        saves("with a new item row untouched");
        EXPECT_EQ(Rows(items), (QStringList{u"30"_s, u"31"_s}));
        form->window()->close();
    }
}

// Unlike a protocol, a posted receipt locks its header as well: number, organisation, person and
// place are read-only here. The group stays open because document 100 was seeded without one.
TEST_P(EvidDoklPriFormTest, APostedReceiptIsLockedButTakesTheGroupItLacks)
{
    auto* form = Open<CEvidDoklPriForm>(kTplEvidDoklPriForm, u"EvidDokl.nEvidDokl = 100"_s);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(form->IsPosted());
    for (const int id : {kIdeEvidDokl, kIdeAnZdroje, kNazAnZdroje, kMnoProstr, kNazOrgOss, kNazOsoby2, kZkrMista}) {
        SCOPED_TRACE(id);
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
    }
    EXPECT_TRUE(form->GetControl(kInventSkup)->isEnabled());
    // The store is set on this receipt and stays closed, in contrast to the missing group.
    EXPECT_FALSE(form->GetControl(kEvidSklad)->isEnabled());
    EXPECT_FALSE(form->GetControl(kIdeEvidUdal)->isEnabled());
    EXPECT_FALSE(form->CanDelete());
    // The receipt keeps a pdf, so inserting is not offered; being posted, it can be taken out of
    // the stock but not posted again.
    EXPECT_EQ(Shown(*form), (QStringList{u"Vytvořit doc dokument příjemka"_s, u"Zobrazit pdf dokument"_s,
                                         u"Odstranit pdf dokument"_s, u"Odeslat data"_s, u"Odstranit ze stavu"_s}));
    // The 2 are the stored items 200 and 201.
    ExpectNoFurtherItem(*form, 2);
    Grab(*form, u"1060"_s);
}

// Pdf and certificate are the same stored file 50, so a difference in the opened name can come
// just from the command.
TEST_P(EvidDoklPriFormTest, TheStoredPdfsOpenUnderTheReceiptsNames)
{
    const struct
    {
        int templateId;
        int command;
        QString name;
    } cases[] = {
        {kTplEvidDoklPriForm, kShowPdf, u"Prijemka 001.pdf"_s},
        {kTplEvidDoklPriQmtForm, kShowPdf, u"Prijemka 001.pdf"_s},
        {kTplEvidDoklPriQmtForm, kShowCertifikat, u"Certifikat k prijemce 001.pdf"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The two branches give unrelated pointer types; the cast of the first one lets the
        // conditional settle on the common base.
        CEvidDoklForm* form =
            c.templateId == kTplEvidDoklPriForm
                ? static_cast<CEvidDoklForm*>(Open<CEvidDoklPriForm>(c.templateId, u"EvidDokl.nEvidDokl = 100"_s))
                : Open<CEvidDoklPriQmtForm>(c.templateId, u"EvidDokl.nEvidDokl = 100"_s);
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        auto& receipt = static_cast<CRsEvidDokl&>(*form->GetRecordset());
        // The pdf hangs on nSoub and the certificate on nSoub2, each with its own file record.
        CRsSoub* file = c.command == kShowPdf ? receipt.m_pSoub.get() : receipt.m_pSoub2.get();
        ASSERT_NE(file, nullptr);
        // The seed stores a length of 8 but no content. These 8 characters agree with it and give
        // the show command something to open.
        file->m_DataSoub.SetData("%PDF-1.4");
        // The size check below expects this case's url alone.
        m_urls.clear();
        ZyrSendCommand(form, c.command);
        ASSERT_EQ(m_urls.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(QFileInfo(m_urls[0].toLocalFile()).fileName(), c.name);
        form->window()->close();
    }
}

// The limit is inclusive: 4194304 bytes are exactly 4096 KB and pass, 4195328 bytes are 4097 KB
// and are refused as a pdf on both forms. The certificate takes the same 4097 KB.
TEST_P(EvidDoklPriFormTest, APdfIsStoredUpToItsLimitAndTheCertificateTakesALargerOne)
{
    // The end of the expected box; the path of the chosen file goes in front of it.
    const QString tooLarge = u"' je větší než je maximálně povoleno!\n(max: 4096 KB, je: 4097 KB)"_s;
    const struct
    {
        int templateId;
        int command;
        qint64 size;
        bool stored;
    } cases[] = {
        {kTplEvidDoklPriForm, kInsertPdf, 4194304, true},
        {kTplEvidDoklPriForm, kInsertPdf, 4195328, false},
        {kTplEvidDoklPriQmtForm, kInsertPdf, 4195328, false},
        {kTplEvidDoklPriQmtForm, kInsertCertifikat, 4195328, true},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.templateId << " " << c.command << " " << c.size);
        // With its group the receipt's items pass the check and the receipt saves.
        Db().ExecuteSQL(
            u"UPDATE EvidDokl SET nSoub = NULL, nSoub2 = NULL, nEvidInventSkup = 20 WHERE nEvidDokl = 100"_s);
        const QString path = folder.filePath(u"prijemka.pdf"_s);
        QFile file(path);
        // Opening for writing empties the file left by the former case, and resize then gives it
        // the wanted length without any content being written.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(c.size));
        // Closed before the form reads it.
        file.close();
        CEvidDoklForm* form =
            c.templateId == kTplEvidDoklPriForm
                ? static_cast<CEvidDoklForm*>(Open<CEvidDoklPriForm>(c.templateId, u"EvidDokl.nEvidDokl = 100"_s))
                : Open<CEvidDoklPriQmtForm>(c.templateId, u"EvidDokl.nEvidDokl = 100"_s);
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        // The file is chosen in the dialog the command opens.
        QString suffix;
        // Queued before the command, since the dialog holds the command until it is accepted.
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Read while the dialog exists. It also shows that the dialog came up: otherwise the
            // suffix stays empty and the check after the command fails.
            suffix = dialog->defaultSuffix();
            dialog->selectFile(path);
            // Called through QDialog, because QFileDialog makes its own accept protected.
            static_cast<QDialog*>(dialog)->accept();
        });
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, c.command);
        EXPECT_EQ(suffix, u"doc"_s);
        const QString column = c.command == kInsertPdf ? u"nSoub"_s : u"nSoub2"_s;
        // The inner join gives no row while the column is NULL, so an empty list means that no
        // file was stored.
        const QStringList length = Rows(
            u"SELECT Soub.DelkaSoub FROM EvidDokl JOIN Soub ON Soub.nSoub = EvidDokl.%1 WHERE nEvidDokl = 100"_s.arg(
                column));
        if (c.stored) {
            EXPECT_EQ(length, QStringList{QString::number(c.size)}) << m_boxes.m_texts.join(u'|').toStdString();
        } else {
            EXPECT_TRUE(length.isEmpty());
            EXPECT_EQ(m_boxes.m_texts, QStringList{u"Soubor dokumentu '"_s + path + tooLarge});
        }
        form->window()->close();
    }
}

TEST_P(EvidDoklPriFormTest, AQmtReceiptOffersTheAccountItemsOfItsConsignment)
{
    auto* form = Open<CEvidDoklPriQmtFormAdd>(kTplEvidDoklPriQmtFormAdd);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    // This form has no second person at all, so the lookup gives null instead of a hidden control.
    EXPECT_EQ(form->GetControl(kNazOsoby2), nullptr);
    QStringList labels;
    // A label knows the field it describes as its buddy. Collecting each label of that field also
    // catches a second one with the ordinary caption.
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->buddy() == form->GetControl(kNazOsoby1))
            labels << label->text();
    }
    EXPECT_EQ(labels, QStringList{u"Naskladnil:"_s});
    UserChooses(form, kEvidSklad, u"S1"_s);
    UserChooses(form, kInventSkup, u"G1"_s);
    // With no consignment typed, both items of S1 and G1 are offered.
    EXPECT_EQ(Offered(*form, kPartie, QString()), (QStringList{u"R1"_s, u"R2"_s}));
    // P1 is the beginning of P1-A, so R1 stays and R2 with Q drops out. R3 with P1-B fits the text
    // but belongs to S2.
    EXPECT_EQ(Offered(*form, kPartie, u"P1"_s), QStringList{u"R1"_s});
    Grab(*form, u"1667"_s);
}

TEST_P(EvidDoklPriFormTest, AnIssueMadeFromTheReceiptOpensInTheIssueFormOfTheNodesRole)
{
    // The group is filled in so that the receipt's items pass the check against the header.
    Db().ExecuteSQL(u"UPDATE EvidDokl SET nEvidInventSkup = 20 WHERE nEvidDokl = 100"_s);
    const struct
    {
        // What the question returns. With false no issue may be stored and no form opened,
        // although a number has been entered.
        bool answer;
        // Written to the node's KodUrceniTpkv, which decides the form: 1 opens the ordinary issue
        // form, 2 the material-reserve one.
        int designation;
        // Not looked at when the answer is false.
        int issueForm;
    } cases[] = {
        {false, 1, 0},
        {true, 1, kTplEvidDoklVydForm},
        {true, 2, kTplEvidDoklVydQmtForm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " " << c.designation);
        // Removes the issue made by the former case, items first, so that at most one can be found
        // below.
        Db().ExecuteSQL(u"DELETE FROM EvidDoklPol WHERE nEvidDokl <> 100"_s);
        Db().ExecuteSQL(u"DELETE FROM EvidDokl WHERE nEvidDokl <> 100"_s);
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(c.designation).arg(m_nOwnNode));
        // The node was changed directly in the table, so the cached data has to be loaded again
        // before the form asks for the node's role.
        Param().LoadCaches();
        auto* form = Open<CEvidDoklPriQmtForm>(kTplEvidDoklPriQmtForm, u"EvidDokl.nEvidDokl = 100"_s);
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_TRUE(Shown(*form).contains(u"Vytvořit výdejku"_s));
        // Takes the place of the dialog that would ask for the new document, and enters its number
        // as a user would.
        form->SetCounterpartQuestion([&c](bool, const CRsEvidDokl&, CTrEvidVydToPri::SNewDocument& chosen, QObject*) {
            chosen.m_strIdeEvidDokl = u"V-1"_s;
            return c.answer;
        });
        COpenRecorder recorder;
        ZyrSendCommand(form, kVydejkaZPrijemky);
        // Documents with code 1 are issues; none is seeded.
        const QStringList issues = Rows(u"SELECT nEvidDokl FROM EvidDokl WHERE KodEvidDokl = 1"_s);
        if (!c.answer) {
            EXPECT_TRUE(issues.isEmpty());
            EXPECT_TRUE(recorder.TemplateIds().empty());
        } else {
            ASSERT_EQ(issues.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
            ASSERT_EQ(recorder.TemplateIds(), std::vector{c.issueForm});
            // The form must open on the issue just made, not on the receipt or on a whole list.
            EXPECT_EQ(recorder.m_opened[0].Filter(), u"EvidDokl.nEvidDokl = "_s + issues[0]);
        }
        // Making the issue leaves the receipt itself as it was, posted and numbered 001.
        EXPECT_EQ(Rows(u"SELECT JeStavAkt, IdeEvidDokl FROM EvidDokl WHERE nEvidDokl = 100"_s),
                  QStringList{u"A|001"_s});
        form->window()->close();
    }
}

// What is typed into the item's identifier and name stays as typed when the other one is typed or left, and the
// save then names what the typed identifier or name is not: a new resource, or one of another store.
TEST_P(EvidDoklPriFormTest, TheTypedIdentifierAndNameStayAndTheSaveSaysWhatTheyAre)
{
    const QString newResource = u"'\nvyplňte účetní údaje pomocí volby 'O účetní pol. více'"_s;
    const struct
    {
        const char* title;
        // Kept as an ordered list, since typing the identifier before the name and the other way
        // round are separate cases.
        std::vector<std::pair<int, QString>> typed;
        // Expected field texts after the typing. R3 does exist, yet its name is not filled in;
        // Deka names a means, and the identifier stays empty.
        QString identifier;
        QString name;
        QString message;
    } cases[] = {
        {"a new identifier, then a name",
         {{kIdeAnZdroje, u"NEW-1"_s}, {kNazAnZdroje, u"Nové"_s}},
         u"NEW-1"_s,
         u"Nové"_s,
         u"Pro nový zdroj 'NEW-1"_s + newResource},
        {"a name, then an identifier found nowhere",
         {{kNazAnZdroje, u"Nové"_s}, {kIdeAnZdroje, u"R9"_s}},
         u"R9"_s,
         u"Nové"_s,
         u"Pro nový zdroj 'R9"_s + newResource},
        {"a means name, which names no account item",
         {{kNazAnZdroje, u"Deka"_s}},
         QString(),
         u"Deka"_s,
         u"Pro nový zdroj 'Deka"_s + newResource},
        {"the identifier of another store's item",
         {{kIdeAnZdroje, u"R3"_s}},
         u"R3"_s,
         QString(),
         u"Zdroj 'R3' je zařazen do evidenčního skladu 'S2'\nNelze ho proto vložit do dokladu evidenčního skladu "
         "'S1' !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* form = Open<CEvidDoklPriFormAdd>(kTplEvidDoklPriFormAdd);
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        UserChooses(form, kEvidSklad, u"S1"_s);
        UserChooses(form, kInventSkup, u"G1"_s);
        for (const auto& [id, text] : c.typed) {
            UserTypes(form, id, text);
            // Commits the field as leaving it would, which is when a lookup could overwrite the
            // other field.
            ZyrSendCommand(form->GetControl(id), kCmdCommit);
        }
        // Checked before the save, so that a text changed by the commit is not mistaken for one
        // changed by saving.
        EXPECT_EQ(Text(form, kIdeAnZdroje), c.identifier);
        EXPECT_EQ(Text(form, kNazAnZdroje), c.name);
        m_boxes.m_texts.clear();
        EXPECT_FALSE(form->SaveRecord());
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.message});
        // Receipt 100 alone, so the next case needs no cleaning.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl"_s), QStringList{u"1"_s});
        form->window()->close();
    }
}

// Account items of one name in two stores: the identifier typed decides and a name alone is looked for in the
// header's store and group; never is another item stored than the one typed.
TEST_P(EvidDoklPriFormTest, AnItemOfANameTwoStoresCarryIsTheOneTyped)
{
    // R9 in S2 carries the name Deky, as R1 in S1 does. The name alone is therefore ambiguous and
    // the keys 30 and 33 tell which one was taken.
    Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                    "nEvidSkladu, nEvidInventSkup, CenJedn, CenJednPresn, CenIndex) VALUES "
                    "(33, 'G-A-33', %1, 1, 'R9', 'Deky', 25, 11, 20, 4, 4, 1)"_s.arg(m_nOwnNode));
    const struct
    {
        const char* title;
        // Both empty means that nothing in the header helps to choose, so the identifier has to be
        // enough.
        QString store, group;
        std::vector<std::pair<int, QString>> typed;
        QString stored; // the account item of the stored item
    } cases[] = {
        {"the identifier of the second store's item, no store",
         QString(),
         QString(),
         {{kIdeAnZdroje, u"R9"_s}},
         u"33"_s},
        {"the identifier of the first store's item, no store",
         QString(),
         QString(),
         {{kIdeAnZdroje, u"R1"_s}},
         u"30"_s},
        {"the name in the second store", u"S2"_s, u"G1"_s, {{kNazAnZdroje, u"Deky"_s}}, u"33"_s},
        {"the identifier in the second store", u"S2"_s, u"G1"_s, {{kIdeAnZdroje, u"R9"_s}}, u"33"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* form = Open<CEvidDoklPriFormAdd>(kTplEvidDoklPriFormAdd);
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        if (!c.store.isEmpty())
            UserChooses(form, kEvidSklad, c.store);
        if (!c.group.isEmpty())
            UserChooses(form, kInventSkup, c.group);
        for (const auto& [id, text] : c.typed) {
            // The item is typed and committed rather than picked, so the form has to find the
            // account item by itself.
            UserTypes(form, id, text);
            ZyrSendCommand(form->GetControl(id), kCmdCommit);
        }
        m_boxes.m_texts.clear();
        EXPECT_TRUE(form->SaveRecord());
        EXPECT_EQ(m_boxes.m_texts, QStringList());
        // Deky typed under S2 has to give 33; a search by name that left out the store could just
        // as well give 30.
        EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM EvidDoklPol WHERE nEvidDokl <> 100"_s), QStringList{c.stored});
        form->window()->close();
        // These saves succeed, so the stored receipt is removed before the next case counts its
        // items.
        Db().ExecuteSQL(u"DELETE FROM EvidDoklPol WHERE nEvidDokl <> 100"_s);
        Db().ExecuteSQL(u"DELETE FROM EvidDokl WHERE nEvidDokl <> 100"_s);
    }
}

// The store chosen shows its department beside it, and none when it has none.
TEST_P(EvidDoklPriFormTest, TheStoreChosenShowsItsDepartment)
{
    Db().ExecuteSQL(u"INSERT INTO Rezorty (nRezortu, gRezortu, nUzlu, IdeRezortu) VALUES (3, 'G-RZ-3', %1, 'MV')"_s.arg(
        m_nOwnNode));
    // S2 gets the department, S1 stays without one.
    Db().ExecuteSQL(u"UPDATE EvidSklady SET nRezortu = 3 WHERE nEvidSkladu = 11"_s);
    auto* form = Open<CEvidDoklPriFormAdd>(kTplEvidDoklPriFormAdd);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    const struct
    {
        QString store;
        // S2 is chosen first in the same form, so the empty text expected for S1 shows that MV was
        // cleared and not merely never set.
        QString department;
    } cases[] = {{u"S2"_s, u"MV"_s}, {u"S1"_s, QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store.toStdString());
        UserChooses(form, kEvidSklad, c.store);
        EXPECT_EQ(Text(form, kIdeRezortu), c.department);
    }
}

// Supplies the parameters for the tests above, which would not run without it.
ZYR_INSTANTIATE_DATABASE_TESTS(EvidDoklPriFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
