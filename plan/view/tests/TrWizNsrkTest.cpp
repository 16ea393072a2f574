#include "plan/view/TrWizNsrk.h"

#include "framework/document/ZyrDocxWriter.h"
#include "framework/office/ZyrMsWord.h"
#include "product/entity/testkit/EntityTestSupport.h"

#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

CZyrDocParagraph Line(const QString& text)
{
    CZyrDocParagraph paragraph;
    if (!text.isEmpty())
        paragraph.inlines.push_back(CZyrDocInline{.strText = text});
    return paragraph;
}

// A card's table: two cells a row, each cell's "\r" a paragraph break.
CZyrDocTable Card(const QStringList& cells)
{
    CZyrDocTable table;
    for (int i = 0; i < cells.size(); ++i) {
        if (i % 2 == 0)
            table.rows.emplace_back();
        CZyrDocCell& cell = table.rows.back().cells.emplace_back();
        cell.dWidth = 200;
        cell.paragraphs.clear();
        for (const QString& line : cells[i].split(u'\r'))
            cell.paragraphs.push_back(Line(line));
    }
    return table;
}

QStringList Cells(const QString& ncrs, const QString& name, const QString& gestor,
                  const QString& goal = u"Cíl: chránit"_s)
{
    return {ncrs,
            name,
            goal,
            u"Gestor: "_s + gestor,
            u"Spolupracuje: obce"_s,
            u"Obsah opatření:\rVyrozumět\r\rEvakuovat\rUbytovat"_s,
            u"Poznámky: první\rdruhá"_s};
}

class TrWizNsrkTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_nOwnNode = 1;
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr) VALUES (5, 'Z5', 1, 'Krajský úřad')"_s);
        Exec(u"INSERT INTO AnPrjSkup (nAnPrjSkup, gAnPrjSkup, nUzlu, NazAnPrjSkup) VALUES (3, 'S3', 1, 'NSRK')"_s);
        m_options.path = m_dir.filePath(u"karty.docx"_s);
        m_options.group = 3;
        m_options.processor = 5;
        m_options.provadi = u"hzs"_s;
    }
    void Write(std::vector<CZyrDocBlock> blocks)
    {
        CZyrDocModel document;
        blocks.push_back(CZyrDocParagraph{});
        document.m_sections.front().body = std::move(blocks);
        ASSERT_TRUE(CZyrDocxWriter::Write(document, m_options.path));
    }
    bool Run(QString& result)
    {
        m_boxes.m_texts.clear();
        CTrWizNsrk command(m_options);
        const bool ok = command.Execute();
        result = ok ? m_boxes.m_texts.value(0) : command.GetErrorText();
        GetWord().Quit();
        return ok;
    }

    QTemporaryDir m_dir;
    SNsrkOptions m_options;
};

TEST_P(TrWizNsrkTest, TheSelectedCardsBecomeMeasuresWithAProcedurePerContentLine)
{
    const QString title = u"Karty opatření NSRK"_s;
    Write({Line(title), Card(Cells(u"CRM-1"_s, u"Evakuace"_s, u"HZS kraje"_s)), Line(title),
           Card(Cells(u"CRM-2"_s, QString(300, u'n'), u"ministerstvo vnitra"_s)), Line(u"CRM05"_s),
           Card(Cells(u"CRM-3"_s, u"Ukrytí"_s, u"Hzs ČR"_s))});
    QString result;
    ASSERT_TRUE(Run(result)) << result.toStdString();
    EXPECT_EQ(result, u"Vložení karet opatření NSRK z MS Word souboru:\n"_s + m_options.path +
                          u"\nbylo úspěšně dokončeno!\n\nPočet vložených karet: 2\nCelkem zjištěných karet: 3"_s);
    EXPECT_EQ(
        Rows(u"SELECT IdeNcrs, NazAnPrj, nZpr, nAnPrjSkup, JeKartaNsrk, PoznAnPrj, Provadi, Spolupr FROM AnPrj "
             "WHERE IdeNcrs IS NOT NULL ORDER BY IdeNcrs"_s),
        (QStringList{u"CRM-1|Evakuace|5|3|A|chránit|HZS kraje|obce"_s, u"CRM-3|Ukrytí|5|3|A|chránit|Hzs ČR|obce"_s}));
    const QStringList steps = Rows(u"SELECT m.IdeNcrs, s.PorPrjStru, p.NazAnPrj, p.nZpr FROM AnPrjStru s "
                                   "JOIN AnPrj m ON m.nAnPrj = s.nAnPrjVys JOIN AnPrj p ON p.nAnPrj = s.nAnPrj "
                                   "ORDER BY m.IdeNcrs, s.PorPrjStru"_s);
    EXPECT_EQ(steps, (QStringList{u"CRM-1|1|Vyrozumět|5"_s, u"CRM-1|2|Evakuovat|5"_s, u"CRM-1|3|Ubytovat|5"_s,
                                  u"CRM-3|1|Vyrozumět|5"_s, u"CRM-3|2|Evakuovat|5"_s, u"CRM-3|3|Ubytovat|5"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Doc"_s), QStringList{u"8"_s}) << "the goal and each line as a document";

    // Every card, the name cut to its first characters.
    m_options.provadi.clear();
    Exec(u"DELETE FROM AnPrjStru"_s);
    ASSERT_TRUE(Run(result)) << result.toStdString();
    EXPECT_TRUE(result.endsWith(u"Počet vložených karet: 3\nCelkem zjištěných karet: 3"_s)) << result.toStdString();
    EXPECT_EQ(Rows(u"SELECT NazAnPrj FROM AnPrj WHERE IdeNcrs = 'CRM-2'"_s), QStringList{QString(255, u'n')});
}

TEST_P(TrWizNsrkTest, AFailingCardKeepsNothingOfTheRun)
{
    const struct
    {
        const char* title;
        std::vector<CZyrDocBlock> blocks;
        QString error;
    } cases[] = {
        {"a goal cell that does not begin with its label",
         {Line(u"Karty"_s), Card(Cells(u"CRM-1"_s, u"Evakuace"_s, u"HZS"_s)), Line(u"CRM05"_s),
          Card(Cells(u"CRM-2"_s, u"Ukrytí"_s, u"HZS"_s, u" Cíl: chránit"_s))},
         u"Nebylo nalezeno slovo 'Cíl:' při čtení MS Word souboru při hledání cíle!"_s},
        {"an empty first line",
         {Line(QString()), Card(Cells(u"CRM-1"_s, u"Evakuace"_s, u"HZS"_s))},
         u"Nebyl nalezen počáteční text před tabulkou!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Write(c.blocks);
        QString error;
        EXPECT_FALSE(Run(error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrj WHERE IdeNcrs IS NOT NULL"_s), QStringList{u"0"_s});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrjStru"_s), QStringList{u"0"_s});
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizNsrkTest);

} // namespace ZYR_UNITY_ID
} // namespace
