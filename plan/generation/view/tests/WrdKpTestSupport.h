#pragma once

#include "framework/document/ZyrDocStyles.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/AppProfile.h"
#include "plan/RsKp.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "product/core/RsDoc.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// The office object of a test: what it hands over is recorded, not shown.
struct CWrdKpTestWord
{
    QStringList opened;
    CZyrMsWord word;

    CWrdKpTestWord()
    {
        word.SetOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
};

// Document 50 "Krizový plán" 1.0 of processor 30 "Odbor A" of "Krajský úřad" in the own node, its root chapter 60
// and, with the order read below each parent:
//   62 "Skrytá" (hidden name, order 1) with 66 "Pod skrytou";
//   61 "Úvod" (order 2, bookmark "Uvod", comment "Poznámka k úvodu") with 65 "Podkapitola" and 67 "Skrytá vnořená"
//      (hidden name) with 68 "Hluboká";
//   63 "Obrázky" (pictures, order 3) with 64 "Detail".
class WrdKpTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', %1, 'Krajský úřad')"_s.arg(own));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (30, 'G-Z-30', %1, 10, 'Odbor A')"_s.arg(own));
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp) VALUES "
             "(50, 'G-K-50', %1, 30, 'Krizový plán', '1.0')"_s.arg(own));
        const long comment = StoreDocument("{\\rtf1\\ansi Pozn\\'e1mka k \\'favodu\\par}");
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, NazZalozky, "
             "KodTypuKpObj, JeNazSkryt, nDocKomentar, WbsKpObj) VALUES "
             "(60, 'G-KO-60', %1, 50, 30, NULL, NULL, 'Krizový plán', NULL, 201, 'N', NULL, 'G'), "
             "(62, 'G-KO-62', %1, 50, 30, 60, 1, 'Skrytá', NULL, 0, 'A', NULL, 'G.1'), "
             "(66, 'G-KO-66', %1, 50, 30, 62, 1, 'Pod skrytou', NULL, 0, 'N', NULL, 'G.1.1'), "
             "(61, 'G-KO-61', %1, 50, 30, 60, 2, 'Úvod', 'Uvod', 0, 'N', %2, 'G.2'), "
             "(65, 'G-KO-65', %1, 50, 30, 61, 1, 'Podkapitola', NULL, 0, 'N', NULL, 'G.2.1'), "
             "(67, 'G-KO-67', %1, 50, 30, 61, 2, 'Skrytá vnořená', NULL, 0, 'A', NULL, 'G.2.2'), "
             "(68, 'G-KO-68', %1, 50, 30, 67, 1, 'Hluboká', NULL, 0, 'N', NULL, 'G.2.2.1'), "
             "(63, 'G-KO-63', %1, 50, 30, 60, 3, 'Obrázky', NULL, 27, 'N', NULL, 'G.3'), "
             "(64, 'G-KO-64', %1, 50, 30, 63, 1, 'Detail', NULL, 0, 'N', NULL, 'G.3.1')"_s.arg(own)
                 .arg(comment));
        Param().SetCurNode(m_nOwnNode);
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }

    long StoreDocument(const QByteArray& data)
    {
        CRsDoc doc;
        EXPECT_TRUE(doc.Open());
        doc.AddNew();
        doc.m_DataDoc.SetData(data);
        EXPECT_TRUE(doc.Update());
        return doc.GetKey();
    }

    // Runs the command in the mode from the chapter; mode 0 writes into the test's folder as the wizard would
    // have chosen.
    bool Run(int mode, long chapter, const std::function<void(SWrdKpOptions&)>& options = {})
    {
        CTrWizWrdKp command(CRsKp().GetDatabase());
        command.SetMsWord(&m_word.word);
        command.SetPreviewMode(mode);
        command.SetHtmlOpener([this](const QString& path) {
            m_shown << path;
            return true;
        });
        if (mode == 0) {
            command.SetWizard([&](CTrWizWrdKp& run) {
                SWrdKpOptions& o = run.Options();
                o.strFileName = u"Plán"_s;
                o.strFolder = m_folder.path() + u'/';
                o.strNazKp = u"Krizový plán"_s;
                o.strIdeVerKp = u"1.0"_s;
                o.strNazOrg = u"Krajský úřad"_s;
                o.strNazZpr = u"Odbor A"_s;
                if (options)
                    options(o);
                run.SetChapter(chapter);
                return true;
            });
        } else {
            command.SetChapter(chapter);
        }
        const bool done = command.Execute();
        m_chapters = command.Chapters();
        m_strError = command.GetErrorText();
        return done;
    }

    // The heading paragraphs of the open document: "level|text".
    QStringList Headings()
    {
        QStringList headings;
        if (m_word.word.GetDocuments().empty())
            return headings;
        const QString prefix = QString::fromUtf8(kZyrStyleHeadingPrefix);
        for (const CZyrDocSection& section : m_word.word.GetActiveDocument().model.m_sections) {
            for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(section.body)) {
                if (paragraph->strStyle.startsWith(prefix))
                    headings << paragraph->strStyle.mid(prefix.size()) + u'|' + paragraph->Text();
            }
        }
        return headings;
    }
    QString Text()
    {
        QString text;
        if (!m_word.word.GetDocuments().empty())
            for (const CZyrDocSection& section : m_word.word.GetDocuments().back()->model.m_sections)
                text += ZyrDocStoryText(section.body);
        return text;
    }

    QTemporaryDir m_folder;
    // The HTML contents pages shown.
    QStringList m_shown;
    CWrdKpTestWord m_word;
    SWrdKpChapters m_chapters;
    QString m_strError;
};
