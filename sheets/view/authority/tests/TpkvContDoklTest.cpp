/*
 * Builds printed stock forms as rows of twelve cells, saves them as workbooks, imports them and
 * compares the database and the shown texts with what is expected. The builders feed one another:
 * items and a header become a page, pages and empty rows become a sheet, and the fixture saves the
 * sheet and reads the outcome back through SQL. The seeded resources have the fixed keys 8781 to
 * 8784, so a resource with another key was added by an import. A document number can be imported
 * only once, so a loop whose cases store a document deletes it before the next case.
 */
#include "framework/util/NumberText.h"
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

#include <QRegularExpression>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A row of the form by its letters.
QStringList FormRow(std::initializer_list<std::pair<char, QString>> cells)
{
    // Twelve cells, columns A to L, empty until a letter names them: 'A' gives index 0 and 'L'
    // index 11, the last one. A letter after L would index outside the list.
    QStringList row(12);
    for (const auto& [letter, text] : cells)
        row[letter - 'A'] = text;
    return row;
}

// An item row: name, sub-item, the two parts of JKPOV, batch, handling quantity and unit, unit
// price, quantity, unit and total.
struct SItem
{
    QString name;
    QString subItem;
    QString jkpov1;
    QString jkpov2;
    QString batch;
    QString handlingQuantity;
    QString handlingUnit;
    QString unitPrice;
    QString quantity;
    QString unit;
    QString total;
};

// Column L stays empty in an item row; within a page only the approval row of the footer fills it.
QStringList ItemRow(const SItem& item)
{
    return FormRow({{'A', item.name},
                    {'B', item.subItem},
                    {'C', item.jkpov1},
                    {'D', item.jkpov2},
                    {'E', item.batch},
                    {'F', item.handlingQuantity},
                    {'G', item.handlingUnit},
                    {'H', item.unitPrice},
                    {'I', item.quantity},
                    {'J', item.unit},
                    {'K', item.total}});
}

// The header and footer of a page.
struct SHeader
{
    // The document is stored under the part after "č. ", here 2026/15. The sign matters: a title
    // with a plain "c." is not found as a form, and the import reports a sheet without data.
    QString title = u"PKW č. 2026/15"_s;
    // Has to match an IdeEvidSkladu of the seed; SK-1 is the store 8701, where the resources of
    // the known items lie.
    QString store = u"SK-1"_s;
    QString org = u"Skladovací a.s."_s;
    QString contract = u"SML-7"_s;
    // Stored as KodDuvodu 1. The spelling counts, capitals included: "smlouva" is refused as a
    // wrong reason.
    QString reason = u"Smlouva"_s;
    QString reasonName = u"Dodávka podle smlouvy"_s;
    QString date = u"5.3.2026"_s;
};

// One printed page: title, eight header rows, the items, the sum line and three footer rows.
QList<QStringList> Page(const SHeader& header, const QList<SItem>& items)
{
    // The title and eight header rows take sheet rows 1 to 9, so the first item is in row 10. The
    // row numbers in expected messages and the place where the gap test cuts the page both rest on
    // this; a row added here would shift them.
    QList<QStringList> rows = {
        FormRow({{'A', u"Státní hmotné rezervy"_s}, {'G', header.title}}),
        FormRow({{'A', u"Smluvní sklad"_s}}),
        FormRow({{'A', u"Sklad:"_s}, {'D', header.store}}),
        FormRow({{'A', u"Dodavatel:"_s}, {'B', header.org}}),
        FormRow({{'A', u"Smlouva:"_s}, {'E', header.contract}, {'G', header.reason}}),
        FormRow({{'A', u"Doprava"_s}}),
        FormRow({{'A', u"Důvod:"_s}, {'E', header.reasonName}}),
        FormRow({{'A', u"Název"_s}, {'H', u"Cena/MJ"_s}}),
        FormRow({{'A', u"položky"_s}, {'I', u"Množství"_s}}),
    };
    for (const SItem& item : items)
        rows << ItemRow(item);
    // The sum is 0 whatever the items add up to, so the tests that import a page do not depend on
    // a right sum.
    rows << FormRow({{'H', u"Součet:"_s}, {'K', u"0"_s}});
    rows << FormRow({{'A', u"Datum:"_s}, {'I', header.date}});
    // The receipt test finds this date in Dat3 and this name in NazOsoby4. The approval row below
    // gives Dat4 and the name stored in both NazOsoby1 and NazOsoby3.
    rows << FormRow({{'A', u"Převzal:"_s}, {'E', u"6.3.2026"_s}, {'I', u"Jana Malá"_s}});
    rows << FormRow({{'A', u"Schválil:"_s}, {'E', u"Petr Velký"_s}, {'L', u"7.3.2026"_s}});
    return rows;
}

// Empty rows between two parts of a form.
QList<QStringList> Gap(int rows)
{
    // The empty rows are as wide as the rows of FormRow, so the sheet keeps twelve columns
    // throughout.
    return QList<QStringList>(rows, QStringList(12));
}

// Agrees with the seeded resource 8781 in means, sub-item, batch and price, so a receipt uses that
// resource instead of adding one. The total fits too: 6 x 20 = 120.
const SItem kKnownItem{
    u"Konzerva masová"_s, u"pp-1"_s, u"11"_s, u"5"_s, u"P-1"_s, u"1"_s, u"KRT"_s, u"20"_s, u"6"_s, u"ks"_s, u"120"_s};
// Nothing seeded as a means has this name, but the contract item has, which gives the new resource
// its index and purpose. The printed price 3,333 is rounded, while 10 / 3 gives 3.333333333, so
// the stored price tells which of the two was used. The units are in capitals to show that they
// are stored as ks and pal.
const SItem kNewItem{u"Deka vlněná"_s, u"pp-2"_s,  u"44"_s, u"123"_s, u"D-9"_s, u"4"_s,
                     u"PAL"_s,         u"3,333"_s, u"3"_s,  u"KS"_s,  u"10"_s};
// The apostrophe in the batch would end an SQL text early if it were put into a statement
// unescaped. The item belongs to resource 8782, and 4 x 25 = 100.
const SItem kQuotedItem{
    u"Konzerva masová"_s, u"pp-3"_s, u"11"_s, u"5"_s, u"P'2"_s, u"2"_s, u"KRT"_s, u"25"_s, u"4"_s, u"ks"_s, u"100"_s};

class TpkvContDoklTest : public TpkvCodeListTest
{
protected:
    // Rows that carry the key of another row come after it: the address before the firm, the
    // contract before its item, the means and stores before the resources.
    void Seed() override
    {
        // The forms name SK-1. SK-2 is there for the resource 8784, which must be refused on a
        // document of SK-1.
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
             "(8701, 'G-ES-8701', 1, 'SK-1'), (8702, 'G-ES-8702', 1, 'SK-2')"_s);
        // No cell of the form names this group, yet the receipt test expects its key 8711 on the
        // document and on the new resource.
        Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
             "(8711, 'G-EI-8711', 1, '01. PKW - účelové disponibilní - u')"_s);
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
             "(8721, 'G-AD-8721', 1, 'Kolín', '28002', 'Skladová 5')"_s);
        // The form gives just the firm's name. The receipt test expects the two numbers and the
        // address on the document from this row and the address row above, so the name here must
        // equal the default of the header.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, Ico, Dic, nAdresy) VALUES "
             "(8731, 'G-OR-8731', 1, 'Skladovací a.s.', '12345678', 'CZ12345678', 8721)"_s);
        Exec(u"INSERT INTO UcelUziti (nUcelUziti, gUcelUziti, nUzlu, IdeUcelUziti, NazUcelUziti) VALUES "
             "(8741, 'G-UU-8741', 1, 'PKW-9', 'Deky')"_s);
        Exec(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy) VALUES (8751, 'G-SM-8751', 1, 'SML-7')"_s);
        // Tied to the form's item by the name "Deka vlněná". Its index 3 and purpose PKW-9, key
        // 8741, are expected on the resource that the receipt adds.
        Exec(u"INSERT INTO SmlouvyProstr (nSmlouvyProstr, gSmlouvyProstr, nUzlu, nSmlouvy, NazProstrSml, CenIndexSml, "
             "IdeUcelUzitiSml) VALUES (8761, 'G-SP-8761', 1, 8751, 'Deka vlněná', 3, 'PKW-9')"_s);
        // The only means seeded; the blanket is left out on purpose of the receipt test, which
        // expects the import to add it.
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (8771, 'G-PR-8771', 1, "
             "'Konzerva masová')"_s);
        // Resources of the canned food: the batch with an apostrophe, a second one of the first batch
        // kept in another store, and one at another price.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, Partie, "
             "Podpol, CenJedn, MnoUct, nEvidSkladu, nEvidInventSkup) VALUES "
             "(8781, 'G-AZ-8781', 1, 1, 'Z-001', 'Konzerva 1', 8771, 'P-1', 'pp-1', 20, 10, 8701, 8711), "
             "(8782, 'G-AZ-8782', 1, 1, 'Z-002', 'Konzerva 2', 8771, 'P''2', 'pp-3', 25, NULL, 8701, 8711), "
             "(8783, 'G-AZ-8783', 1, 1, 'Z-003', 'Konzerva 3', 8771, 'P-1', 'pp-1', 31, 8, 8701, 8711), "
             "(8784, 'G-AZ-8784', 1, 1, 'Z-004', 'Konzerva 4', 8771, 'P-4', 'pp-1', 20, 5, 8702, 8711)"_s);
    }

    // The rows of the query, each number as the same text on both kinds of database.
    QStringList Values(const QString& sql)
    {
        // A whole part with a leading zero, such as 01, does not match and stays text, so codes
        // keep their zeros. The expected rows show numbers with up to nine decimals and no zeros
        // at the end, such as 6 and 3.333333333.
        static const QRegularExpression number(u"^-?(0|[1-9]\\d*)(\\.\\d+)?(e-?\\d+)?$"_s);
        QStringList rows = Rows(sql);
        for (QString& row : rows) {
            // A row comes as one text with its cells joined by '|'. It is joined again with the
            // same sign, so an expected row can be written as a single text.
            QStringList cells = row.split(u'|');
            for (QString& cell : cells) {
                if (number.match(cell).hasMatch())
                    cell = DecimalValueText(cell, 9, true);
            }
            row = cells.join(u'|');
        }
        return rows;
    }
    // What an import may have written: documents, items, resources, means and units.
    QStringList Written()
    {
        // Gives numbers of rows, not their contents. It is read before and after an import, and
        // equal texts mean that none of these five tables grew or shrank.
        return Values(u"SELECT (SELECT COUNT(*) FROM EvidDokl), (SELECT COUNT(*) FROM EvidDoklPol), "
                      "(SELECT COUNT(*) FROM AnZdroje), (SELECT COUNT(*) FROM Prostr), (SELECT COUNT(*) FROM MJ)"_s);
    }
    // The sheet's name decides the kind of document: TPKV_CONT_PRI gives a receipt with
    // KodEvidDokl 0, TPKV_CONT_VYD an issue with KodEvidDokl 1.
    QString Form(const QList<QStringList>& rows, const QString& sheet = u"TPKV_CONT_PRI"_s)
    {
        return SavedSheet(sheet, rows, u"formular.xlsx"_s);
    }
};

TEST_P(TpkvContDoklTest, AReceiptFormBecomesOneReceiptWithItsItemsAndItsNewMeans)
{
    QList<QStringList> rows = Page(SHeader(), {kKnownItem, kNewItem});
    // A later page with an empty date, after as many empty rows as the form may hold.
    SHeader later;
    later.date.clear();
    // No store SK-9 is seeded, and the document is still expected in 8701: the header of the first
    // page counts, while the items of the later page join the same document.
    later.store = u"SK-9"_s;
    rows << Gap(40) << Page(later, {kQuotedItem});
    const QString file = Form(rows);
    const QString texts = Import(file).join(u'\n');

    // A date is turned into text and cut to ten characters, which drops any time of day after
    // yyyy-mm-dd. The one supplier of the form is expected in both sets of firm columns.
    EXPECT_EQ(Values(u"SELECT KodEvidDokl, IdeEvidDokl, SUBSTR(CAST(DatEvidDokl AS VARCHAR(30)), 1, 10), nSmlouvy, "
                     "KodDuvodu, NazDuvodu, NazOrg1, Ico1, Dic1, Misto1, Ulice1, PSC1, NazOrg2, Ico2, PSC2, "
                     "SUBSTR(CAST(Dat3 AS VARCHAR(30)), 1, 10), SUBSTR(CAST(Dat4 AS VARCHAR(30)), 1, 10), "
                     "NazOsoby1, NazOsoby3, NazOsoby4, nEvidSkladu, nEvidInventSkup FROM EvidDokl "
                     "WHERE IdeEvidDokl = '2026/15'"_s),
              (QStringList{u"0|2026/15|2026-03-05|8751|1|Dodávka podle smlouvy|Skladovací a.s.|12345678|CZ12345678|"
                           "Kolín|Skladová 5|28002|Skladovací a.s.|12345678|28002|2026-03-06|2026-03-07|"
                           "Petr Velký|Petr Velký|Jana Malá|8701|8711"_s}))
        << texts.toStdString();
    // The items in sheet order: the known resource, the new one, the one of the quoted batch.
    const QStringList items = Values(u"SELECT p.nAnZdroje, p.Mno, p.Znam, COALESCE(p.CenJednProd, -1) "
                                     "FROM EvidDoklPol p JOIN EvidDokl d ON d.nEvidDokl = p.nEvidDokl "
                                     "WHERE d.IdeEvidDokl = '2026/15' ORDER BY p.nEvidDoklPol"_s);
    // Stops the test here if the number is wrong, as the lines below index the list.
    ASSERT_EQ(items.size(), 3) << texts.toStdString();
    // Znam is 1 on a receipt and 0 on an issue. The -1 stands for a null CenJednProd, which a
    // receipt leaves unset.
    EXPECT_EQ(items[0], u"8781|6|1|-1"_s);
    EXPECT_EQ(items[2], u"8782|4|1|-1"_s);
    // The key of the added resource is not known beforehand, so it is taken from the item and the
    // resource is then checked by its contents.
    const QString newResource = items[1].section(u'|', 0, 0);
    EXPECT_EQ(items[1].section(u'|', 1), u"3|1|-1"_s);
    EXPECT_EQ(Values(u"SELECT COUNT(*) FROM AnZdroje WHERE nAnZdroje NOT IN (8781, 8782, 8783, 8784) AND nUzlu = 1 "
                     "AND KodTypu = 1 AND nProstr IN (SELECT nProstr FROM Prostr WHERE NazProstr = 'Deka vlněná')"_s),
              QStringList{u"1"_s});
    // The new resource: its index and purpose from the contract item, the price the total gives.
    const QStringList resource = Values(
        u"SELECT r.Partie, r.Podpol, r.CenIndex, r.nSmlouvy, r.nUcelUziti, r.CenJednPresn, r.nEvidSkladu, "
        "r.nEvidInventSkup, o.NazOrg, r.NazAnZdroje, r.IdeAnZdroje FROM AnZdroje r JOIN Org o ON o.nOrg = r.nOrg "
        "WHERE r.nAnZdroje = "_s +
        newResource);
    ASSERT_EQ(resource.size(), 1);
    // The identifier is given by the import, so the test reads it from the last column and expects
    // the same one at the end of the resource's name.
    const QString ident = resource[0].section(u'|', -1);
    EXPECT_EQ(resource[0],
              u"D-9|pp-2|3|8751|8741|3.333333333|8701|8711|Skladovací a.s.|Deka vlněná - "_s + ident + u'|' + ident);
    // The coefficient is the handling quantity over the quantity: 4 / 3 = 1.3333. The code is the
    // two JKPOV cells put together, the second filled with zeros to six digits: 44 and 123 give
    // 44000123.
    EXPECT_EQ(Values(u"SELECT mj.IdeMJ, man.IdeMJ, p.KoefMJMan, p.JeZaokrMJMan, p.Jkpov FROM Prostr p "
                     "JOIN MJ mj ON mj.nMJ = p.nMJ JOIN MJ man ON man.nMJ = p.nMJMan "
                     "WHERE p.NazProstr = 'Deka vlněná'"_s),
              QStringList{u"ks|pal|1.3333|A|44000123"_s});

    // The same workbook again changes nothing.
    const QStringList before = Written();
    // The second run meets the stored number 2026/15 and is refused with a message, so neither the
    // items nor the resource and means are added twice.
    const QString again = Import(file).join(u'\n');
    EXPECT_TRUE(again.contains(u"Příjemka '2026/15' již v databázi existuje!"_s)) << again.toStdString();
    EXPECT_EQ(Written(), before);
}

TEST_P(TpkvContDoklTest, AnIssueSplitsAQuantityOverTwoResourcesWhateverItsPrice)
{
    // Asks for 15 of a batch of which resource 8781 holds 10, so the other 5 must come from 8783,
    // which has the same batch and sub-item and holds 8. The price 99 fits no resource and is not
    // used to choose one.
    SItem issued = kKnownItem;
    issued.quantity = u"15"_s;
    issued.total = u"300"_s;
    issued.unitPrice = u"99"_s;
    SItem held = kQuotedItem;
    const QString file = Form(Page(SHeader(), {issued, held}), u"TPKV_CONT_VYD"_s);
    const QString texts = Import(file).join(u'\n');
    // CenJednProd comes from the total and the quantity: 300 / 15 = 20 on both parts of the split,
    // though 8783 itself is at 31, and 100 / 4 = 25 for the last item. That item is taken whole
    // from 8782, whose MnoUct is null.
    EXPECT_EQ(Values(u"SELECT p.nAnZdroje, p.Mno, p.Znam, p.CenJednProd FROM EvidDoklPol p "
                     "JOIN EvidDokl d ON d.nEvidDokl = p.nEvidDokl "
                     "WHERE d.IdeEvidDokl = '2026/15' AND d.KodEvidDokl = 1 ORDER BY p.nEvidDoklPol"_s),
              (QStringList{u"8781|10|0|20"_s, u"8783|5|0|20"_s, u"8782|4|0|25"_s}))
        << texts.toStdString();
}

// Every fault ends the import with its message and leaves the database as it was.
TEST_P(TpkvContDoklTest, AFaultyFormLeavesNothingBehind)
{
    const auto items = [](const std::function<void(QList<SItem>&)>& change) {
        QList<SItem> list = {kKnownItem, kNewItem, kQuotedItem, kKnownItem};
        // The fourth item is a copy of the first; its own sub-item keeps it from being refused as
        // a duplicate, so each case fails through its own change alone.
        list[3].subItem = u"pp-4"_s;
        change(list);
        return list;
    };
    const auto header = [](const std::function<void(SHeader&)>& change) {
        SHeader h;
        change(h);
        return h;
    };
    const struct
    {
        const char* name;
        SHeader header;
        QList<SItem> items;
        // Part of a message, searched for in the joined texts, so the wording around it may
        // differ.
        QString expected;
    } cases[] = {
        {"fourth item without batch", SHeader(), items([](QList<SItem>& l) { l[3].batch.clear(); }),
         u"Není vyplněna partie!"_s},
        {"unit price not a number", SHeader(), items([](QList<SItem>& l) { l[1].unitPrice = u"abc"_s; }),
         u"Hodnota 'abc' ve sloupci 'H' není číslo !"_s},
        {"item name too long", SHeader(), items([](QList<SItem>& l) { l[1].name = QString(300, u'x'); }),
         u"' smí být maximálně "_s},
        {"empty item name", SHeader(), items([](QList<SItem>& l) { l[0].name.clear(); }),
         u"Není vyplněn název položky!"_s},
        {"empty total", SHeader(), items([](QList<SItem>& l) { l[2].total.clear(); }),
         u"Není vyplněna cena za celkem!"_s},
        {"reason in lower case", header([](SHeader& h) { h.reason = u"smlouva"_s; }), items([](QList<SItem>&) {}),
         u"Nesprávný typ důvodu 'smlouva'!"_s},
        {"no document date", header([](SHeader& h) { h.date.clear(); }), items([](QList<SItem>&) {}),
         u"Není vyplněno datum dokladu!"_s},
        {"title without the marker", header([](SHeader& h) { h.title = u"PKW c. 15"_s; }), items([](QList<SItem>&) {}),
         u"V listu se jménem: 'TPKV_CONT_PRI' nebyla nalezena žádná data!"_s},
        // Found after the document was saved: the whole workbook goes back.
        {"resource of another store", SHeader(), items([](QList<SItem>& l) {
             // Batch P-4 with sub-item pp-1 belongs to resource 8784, which lies in SK-2 while the
             // header names SK-1. The item is the fourth, so three faultless ones come before it.
             l[3].batch = u"P-4"_s;
             l[3].subItem = u"pp-1"_s;
         }),
         u"Zdroj prostředku má jiný evidenční sklad ('SK-2') než je na hlavičce dokladu ('SK-1')!"_s},
        {"form without items", SHeader(), {}, u"Není vyplněn název položky!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted anew for each case, so a case that did leave rows behind fails alone and does
        // not make the later ones fail.
        const QStringList before = Written();
        const QString texts = Import(Form(Page(c.header, c.items))).join(u'\n');
        EXPECT_TRUE(texts.contains(c.expected)) << texts.toStdString();
        EXPECT_EQ(Written(), before);
    }
}

TEST_P(TpkvContDoklTest, ATruncatedWorkbookIsRefusedAndChangesNothing)
{
    const QString file = Form(Page(SHeader(), {kKnownItem}));
    QFile written(file);
    // ReadWrite keeps the contents, whereas WriteOnly alone would empty the file on opening and
    // leave nothing to cut in half.
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    // An xlsx file is a zip archive with its directory at the end, so the first half has no
    // directory and cannot be opened as a workbook.
    ASSERT_TRUE(written.resize(written.size() / 2));
    written.close();
    const QStringList before = Written();
    const QString texts = Import(file).join(u'\n');
    EXPECT_TRUE(texts.contains(u"Nepodařilo se otevřít soubor '"_s)) << texts.toStdString();
    EXPECT_EQ(Written(), before);
}

TEST_P(TpkvContDoklTest, TheCaptionsNameTheStorageFirmOfTheSettings)
{
    const struct
    {
        const char* settings;
        const char16_t* receipts;
        const char16_t* issues;
    } cases[] = {
        {"", u"Příjemky", u"Výdejky"},
        {"\r\n[Tpkv]\r\nNazSmluvSkladu=Skladovací a.s.\r\n", u"Příjemky Skladovací a.s.", u"Výdejky Skladovací a.s."},
    };
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // Kept so that each case adds its section to the settings as they were, not to those of the
    // case before.
    const QByteArray original = settings.readAll();
    settings.close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The line break at the start of the added text ends the last line of the original, so
        // [Tpkv] begins a line of its own.
        settings.write(original + QByteArray(c.settings));
        settings.close();
        // Created after the settings are written and anew for each case, so the captions come from
        // this case's text.
        CExcelExchange exchange(&ZyrDb());
        exchange.Init();
        // Both tables must be found before the captions are read through the returned pointers.
        ASSERT_TRUE(exchange.FindTable(CExcelExchange::kTableContractReceipts));
        ASSERT_TRUE(exchange.FindTable(CExcelExchange::kTableContractIssues));
        EXPECT_EQ(exchange.FindTable(CExcelExchange::kTableContractReceipts)->m_strCaption,
                  QString::fromUtf16(c.receipts));
        EXPECT_EQ(exchange.FindTable(CExcelExchange::kTableContractIssues)->m_strCaption, QString::fromUtf16(c.issues));
    }
}

// Up to forty empty rows inside a form are passed over; the forty-first ends it, and what follows is lost.
TEST_P(TpkvContDoklTest, FortyEmptyRowsArePassedOverAndTheFortyFirstEndsTheForm)
{
    const struct
    {
        int gap;
        QStringList items;
    } cases[] = {
        {40, {u"8781|6"_s, u"8782|4"_s}},
        {41, {u"8781|6"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        QList<QStringList> rows = Page(SHeader(), {kKnownItem, kQuotedItem});
        // The first ten rows are the header and the first item. With 40 empty rows the second item
        // lands in row 51 and is read. With 41 it lands in row 52 and is lost, together with the
        // sum line and the footer, and the document is still stored with its first item.
        rows = rows.mid(0, 10) + Gap(c.gap) + rows.mid(10);
        const QString texts = Import(Form(rows)).join(u'\n');
        EXPECT_EQ(Values(u"SELECT p.nAnZdroje, p.Mno FROM EvidDoklPol p JOIN EvidDokl d ON d.nEvidDokl = p.nEvidDokl "
                         "WHERE d.IdeEvidDokl = '2026/15' ORDER BY p.nEvidDoklPol"_s),
                  c.items)
            << texts.toStdString();
        // Items go before the document whose key they hold. The document must go because the next
        // case imports the same number again.
        Exec(u"DELETE FROM EvidDoklPol"_s);
        Exec(u"DELETE FROM EvidDokl WHERE IdeEvidDokl = '2026/15'"_s);
    }
}

// A receipt at a price the node's resource does not have, or of no quantity, brings a new resource.
TEST_P(TpkvContDoklTest, AReceiptAtAnotherPriceOrOfNoQuantityMakesANewResource)
{
    SItem otherPrice = kKnownItem;
    // Resources of this batch and sub-item exist at 20 and 31 but not at 21. The total is changed
    // along with the price, 6 x 21 = 126, so both give the same new price.
    otherPrice.unitPrice = u"21"_s;
    otherPrice.total = u"126"_s;
    SItem noQuantity = kNewItem;
    // The total stays 10, but no unit price can be worked out by dividing by zero. The price is
    // stored as null, which the query shows as -1.
    noQuantity.quantity = u"0"_s;
    const struct
    {
        const char* name;
        SItem item;
        QString resource;
    } cases[] = {
        {"another price", otherPrice, u"Konzerva masová|P-1|pp-1|21"_s},
        {"no quantity", noQuantity, u"Deka vlněná|D-9|pp-2|-1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString texts = Import(Form(Page(SHeader(), {c.item}))).join(u'\n');
        // Leaves out the seeded resources, so the result is empty if the import used one of them
        // instead of adding its own.
        EXPECT_EQ(Values(u"SELECT m.NazProstr, r.Partie, r.Podpol, COALESCE(r.CenJednPresn, -1) FROM EvidDoklPol p "
                         "JOIN EvidDokl d ON d.nEvidDokl = p.nEvidDokl JOIN AnZdroje r ON r.nAnZdroje = p.nAnZdroje "
                         "JOIN Prostr m ON m.nProstr = r.nProstr WHERE d.IdeEvidDokl = '2026/15' "
                         "AND r.nAnZdroje NOT IN (8781, 8782, 8783, 8784)"_s),
                  QStringList{c.resource})
            << texts.toStdString();
        // The added resources and means stay, because the check after the loop still reads the
        // means of the second case.
        Exec(u"DELETE FROM EvidDoklPol"_s);
        Exec(u"DELETE FROM EvidDokl WHERE IdeEvidDokl = '2026/15'"_s);
    }
    // The means of a row of no quantity has no coefficient of its handling unit.
    EXPECT_EQ(Values(u"SELECT COALESCE(KoefMJMan, -1) FROM Prostr WHERE NazProstr = 'Deka vlněná'"_s),
              QStringList{u"-1"_s});
}

// Later items of a form find the means, the resources and the items that earlier items added: a
// means named again in other capitals is not added twice, a new resource takes the identifier after
// the one added before it, and a form naming the resource of an earlier item again is refused by the sheet's row, the
// document's number and the resource as the row names it, never by the table's insides.
TEST_P(TpkvContDoklTest, LaterItemsFindWhatEarlierItemsAdded)
{
    // Just the name and the batch vary, so whether two items share a means or a resource depends
    // on these two cells alone.
    const auto item = [](const QString& name, const QString& batch) {
        return SItem{name, u"pp-9"_s, u"44"_s, u"7"_s, batch, u"1"_s, u"PAL"_s, u"10"_s, u"2"_s, u"ks"_s, u"20"_s};
    };
    const struct
    {
        const char* name;
        const char* sheet;
        QList<SItem> items;
        // Name, batch, identifier and quantity, then the number of means called Deka nova in
        // whatever capitals. The identifiers go on from the seeded Z-004. A refused form stores
        // nothing, so its list is empty.
        QStringList expected;
        // Items begin in sheet row 10, so a fault in the second item is reported for row 11 and
        // one in the third for row 12.
        QString shown;
    } cases[] = {
        {"a receipt of a new means in two batches",
         "TPKV_CONT_PRI",
         {item(u"Deka nova"_s, u"N-1"_s), item(u"DEKA NOVA"_s, u"N-2"_s)},
         {u"Deka nova|N-1|Z-005|2|1"_s, u"Deka nova|N-2|Z-006|2|1"_s},
         u"List: 'TPKV_CONT_PRI' počet řádků: 2 z 2"_s},
        {"a receipt naming the first batch again",
         "TPKV_CONT_PRI",
         {item(u"Deka nova"_s, u"N-1"_s), item(u"DEKA NOVA"_s, u"N-2"_s), item(u"deka nova"_s, u"N-1"_s)},
         {},
         u"Při zpracování řádku '12' listu 'TPKV_CONT_PRI' se vyskytla chyba: \n\nZáznam nebyl uložen, protože je "
         "nepovoleně duplicitní !\n\nV tabulce Položky příjmu již existuje záznam odpovídající podmínce: "
         "\"Příjemka = 2026/15, Položka = deka nova (podpoložka pp-9, partie N-1)\"."_s},
        {"an issue of a new means in one batch",
         "TPKV_CONT_VYD",
         {item(u"Deka nova"_s, u"N-1"_s), item(u"DEKA NOVA"_s, u"N-1"_s)},
         {},
         u"Při zpracování řádku '11' listu 'TPKV_CONT_VYD' se vyskytla chyba: \n\nZáznam nebyl uložen, protože je "
         "nepovoleně duplicitní !\n\nV tabulce Položky výdeje již existuje záznam odpovídající podmínce: "
         "\"Výdejka = 2026/15, Položka = DEKA NOVA (podpoložka pp-9, partie N-1)\"."_s},
        {"a receipt naming a stored resource twice",
         "TPKV_CONT_PRI",
         {kKnownItem, kKnownItem},
         {},
         u"Při zpracování řádku '11' listu 'TPKV_CONT_PRI' se vyskytla chyba: \n\nZáznam nebyl uložen, protože je "
         "nepovoleně duplicitní !\n\nV tabulce Položky příjmu již existuje záznam odpovídající podmínce: "
         "\"Příjemka = 2026/15, Položka = Konzerva masová (podpoložka pp-1, partie P-1)\"."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString texts = Import(Form(Page(SHeader(), c.items), QString::fromLatin1(c.sheet))).join(u'\n');
        EXPECT_EQ(Values(u"SELECT m.NazProstr, r.Partie, r.IdeAnZdroje, p.Mno, (SELECT COUNT(*) FROM Prostr c "
                         "WHERE c.nUzlu = 1 AND UPPER(c.NazProstr) = 'DEKA NOVA') FROM EvidDoklPol p "
                         "JOIN EvidDokl d ON d.nEvidDokl = p.nEvidDokl JOIN AnZdroje r ON r.nAnZdroje = p.nAnZdroje "
                         "JOIN Prostr m ON m.nProstr = r.nProstr WHERE d.IdeEvidDokl = '2026/15' "
                         "ORDER BY p.nEvidDoklPol"_s),
                  c.expected)
            << texts.toStdString();
        EXPECT_TRUE(texts.contains(c.shown)) << texts.toStdString();
        // Goes from the items through the documents and resources to the means, as each holds a
        // key of the next. Were the means and resources left, a later case would find them stored
        // and not test what its own earlier items add.
        Exec(u"DELETE FROM EvidDoklPol"_s);
        Exec(u"DELETE FROM EvidDokl WHERE IdeEvidDokl = '2026/15'"_s);
        Exec(u"DELETE FROM AnZdroje WHERE nAnZdroje NOT IN (8781, 8782, 8783, 8784)"_s);
        Exec(u"DELETE FROM Prostr WHERE UPPER(NazProstr) = 'DEKA NOVA'"_s);
    }
}

// In GoogleTest a TEST_P runs only with parameters supplied by an instantiation, so the class
// needs this line for its tests to run.
ZYR_INSTANTIATE_DATABASE_TESTS(TpkvContDoklTest);

} // namespace ZYR_UNITY_ID
} // namespace
