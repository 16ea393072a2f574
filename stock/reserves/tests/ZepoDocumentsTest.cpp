#include "product/core/testkit/DeleteAsList.h"
#include "stock/reserves/RsZepoDoc.h"
#include "stock/reserves/RsZepoDokl.h"
#include "stock/reserves/RsZepoDoklPol.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Document 17 with its PDF and items 100 and 102, document 18 with its PDF and item 101.
class ZepoDocumentsTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList<RegisterRecordsetTest>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const long first = StorePdf("%PDF-1.4 a");
        const long second = StorePdf("%PDF-1.4 b");
        Exec(u"INSERT INTO ZepoDokl (nZepoDokl, gZepoDokl, nUzlu, KodEvidDokl, IdeEvidDokl, PorZmeny, KodZepoZasl, "
             "nZepoDocPdf) VALUES (17, 'G-Z-17', 1, 0, 'P1', 1, 1, %1), (18, 'G-Z-18', 1, 0, 'P1', 2, 1, %2)"_s
                 .arg(first)
                 .arg(second));
        Exec(u"INSERT INTO ZepoDoklPol (nZepoDoklPol, gZepoDoklPol, nUzlu, nZepoDokl, PorZepoDoklPol, "
             "IdeAnZdrojePrijem) VALUES (100, 'G-P-100', 1, 17, 1, 'A1'), (101, 'G-P-101', 1, 18, 1, 'A1'), "
             "(102, 'G-P-102', 1, 17, 2, 'A2')"_s);
        m_nSecondPdf = second;
    }
    long StorePdf(const QByteArray& bytes)
    {
        EXPECT_TRUE(Save<CRsZepoDoc>([&bytes](CRsZepoDoc& pdf) {
            pdf.m_DataDoc.SetData(bytes);
            pdf.SetFieldNull(&pdf.m_DataDoc, false);
            pdf.SetFieldDirty(&pdf.m_DataDoc);
        })) << m_strError.toStdString();
        return m_nKey;
    }
    QStringList Left()
    {
        return {u"ZepoDokl:"_s + Rows(u"SELECT nZepoDokl FROM ZepoDokl ORDER BY 1"_s).join(u','),
                u"ZepoDoklPol:"_s + Rows(u"SELECT nZepoDoklPol FROM ZepoDoklPol ORDER BY 1"_s).join(u','),
                u"ZepoDoc:"_s + Rows(u"SELECT nZepoDoc FROM ZepoDoc ORDER BY 1"_s).join(u',')};
    }

    long m_nSecondPdf = 0;
};

// A document goes with its items and its PDF without a question; an item goes alone.
TEST_P(ZepoDocumentsTest, ADocumentGoesWithItsItemsAndItsPdfAndAnItemAlone)
{
    const QString second = QString::number(m_nSecondPdf);
    EXPECT_EQ(DeleteAsList<CRsZepoDokl>(17, {}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty())
        << Product().m_messages.m_questions.join(u'|').toStdString();
    EXPECT_EQ(Left(), (QStringList{u"ZepoDokl:18"_s, u"ZepoDoklPol:101"_s, u"ZepoDoc:"_s + second}));

    EXPECT_EQ(DeleteAsList<CRsZepoDoklPol>(101, {}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_EQ(Left(), (QStringList{u"ZepoDokl:18"_s, u"ZepoDoklPol:"_s, u"ZepoDoc:"_s + second}));
}

// The views add their send state after the base filter; the recordset of all documents adds none.
TEST_P(ZepoDocumentsTest, TheStateViewsAddTheirStateToTheBaseFilter)
{
    EXPECT_EQ(CRsZepoDokl().GetBaseFilter(), QString());
    EXPECT_EQ(CRsZepoDoklPripraveno().GetBaseFilter(), u"ZepoDokl.KodZepoZasl = 1"_s);
    EXPECT_EQ(CRsZepoDoklNelzeZaslat().GetBaseFilter(), u"ZepoDokl.KodZepoZasl = 2"_s);
    CRsZepoDoklZaslano sent;
    sent.SetSourceName(u"Z"_s);
    EXPECT_EQ(sent.GetBaseFilter(), u"Z.KodZepoZasl = 3"_s);
}

// A second version with the node, kind, identifier and number of a stored one is refused; another
// number is taken.
TEST_P(ZepoDocumentsTest, AVersionIsUniqueByNodeKindIdentifierAndNumber)
{
    const auto version = [](long number) {
        return [number](CRsZepoDokl& document) {
            document.m_nKodEvidDokl = 0;
            document.m_strIdeEvidDokl = u"P1"_s;
            document.m_nPorZmeny = number;
        };
    };
    EXPECT_FALSE(Save<CRsZepoDokl>(version(2)));
    EXPECT_TRUE(Save<CRsZepoDokl>(version(3))) << m_strError.toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZepoDocumentsTest);

} // namespace ZYR_UNITY_ID
} // namespace
