/*
 * The plan forms' tests share this fixture, which fills a small plan on two nodes and opens a
 * chapter's form on it. A test adds a chapter with AddChapter and opens it with Open, or calls
 * PrepareContext, constructs the form itself and passes it to OpenForm. The context is shared
 * state that must be set before the form is constructed. KpOpenedBy then sends a command and
 * returns the views it opened, flattened into SKpOpened so that they can be compared and printed.
 */
#pragma once

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "plan/RsKpObj.h"
#include "plan/forms/view/KpObjDeclForm.h"
#include "plan/kinds/KpKinds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QApplication>

// One open as the plan forms' tests read it: the template, the condition and the context the
// view was asked for with.
struct SKpOpened
{
    int id;
    QString filter;
    long processor;
    long organisation;
    long node;
    long chapter;
    // Comparing all members lets a test check a whole list of opens with one EXPECT_EQ.
    bool operator==(const SKpOpened&) const = default;
    // GoogleTest finds this function by the argument's type and uses it to print a failed
    // comparison in readable form.
    friend void PrintTo(const SKpOpened& opened, std::ostream* out)
    {
        *out << opened.id << " '" << opened.filter.toStdString() << "' zpr " << opened.processor << " org "
             << opened.organisation << " node " << opened.node << " chapter " << opened.chapter;
    }
};

inline std::vector<SKpOpened> KpOpened(const COpenRecorder& recorder)
{
    std::vector<SKpOpened> opened;
    for (const COpenRecorder::SOpened& open : recorder.m_opened)
        opened.push_back({open.templateId, open.Filter(), open.context.CurZpr, open.context.CurOrg,
                          open.context.CurNode, open.context.CurKpObj});
    return opened;
}

// Organisation 10 with processor 30 of the own node, organisation 11 with processor 31 of the other node; plan 50 of
// processor 30 with its root chapter 60; crisis-management groups "SK1" (own node) and "SK2" (other node).
class KpObjFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // Without a database the inserts below cannot run. A return leaves only this function, so
        // a derived SetUp that inserts rows of its own has to ask again.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        const QString other = QString::number(m_nOtherNode);
        // The rows go in from the owner down, organisation, processor, plan, chapter, because each
        // names the key of the one before it. In each pair the first row is of the own node and
        // the second of the other.
        Exec(
            QStringLiteral("INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, Ico) VALUES (10, 'G-O-10', %1, 'Krajský úřad', "
                           "'111'), (11, 'G-O-11', %2, 'Město', '222')")
                .arg(own, other));
        Exec(QStringLiteral(
                 "INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (30, 'G-Z-30', %1, 10, 'Odbor A'), "
                 "(31, 'G-Z-31', %2, 11, 'Odbor B')")
                 .arg(own, other));
        Exec(QStringLiteral("INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp) VALUES (50, 'G-K-50', %1, 30, "
                            "'Krizový plán', '1.0'), (51, 'G-K-51', %2, 31, 'Cizí plán', '1.0')")
                 .arg(own, other));
        Exec(QStringLiteral("INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, NazKpObj, WbsKpObj) VALUES "
                            "(60, 'G-KO-60', %1, 50, 30, 'Krizový plán', 'G-KO-60'), "
                            "(61, 'G-KO-61', %2, 51, 31, 'Cizí plán', 'G-KO-61')")
                 .arg(own, other));
        Exec(QStringLiteral("INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
                            "(70, 'G-S-70', %1, 'SK1', 'Štáb'), (71, 'G-S-71', %2, 'SK2', 'Cizí štáb')")
                 .arg(own, other));
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }

    // A chapter of the kind below the root of plan 50 (or of the other node's plan 51), with the columns given.
    long AddChapter(long kind, const QString& columns = QString(), const QString& values = QString(), bool own = true)
    {
        // The first chapter added gets key 101, the next 102, clear of the fixture's own keys,
        // which are all below 100. The root chapters from SetUp guarantee that MAX finds a value.
        const long key = std::max(100L, Rows(QStringLiteral("SELECT MAX(nKpObj) FROM KpObj")).first().toLong()) + 1;
        const QString extraColumns = columns.isEmpty() ? QString() : u", "_qs + columns;
        const QString extraValues = values.isEmpty() ? QString() : u", "_qs + values;
        // Each arg call fills every place of the lowest marker left, so the calls must follow the
        // numbering. The key fills %2 wherever it stands: chapter 101 is named 'Kapitola 101' and
        // has order 101. The extra values come last, so a percent sign in them is not taken for a
        // marker. They are inserted as SQL text, and strings among them need their own quotes.
        Exec(QStringLiteral("INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, "
                            "KodTypuKpObj, WbsKpObj%1) VALUES (%2, 'G-KO-%2', %3, %4, %5, %6, %2, 'Kapitola %2', %7, "
                            "'G-KO-%2'%8)")
                 .arg(extraColumns)
                 .arg(key)
                 .arg(own ? m_nOwnNode : m_nOtherNode)
                 .arg(own ? 50 : 51)
                 .arg(own ? 30 : 31)
                 .arg(own ? 60 : 61)
                 .arg(kind)
                 .arg(extraValues));
        return key;
    }

    // The form the chapter tree opens for the chapter, as the kind names it.
    CKpObjDeclForm* Open(long chapter, long kind, long processor = 30)
    {
        // This precedes the factory call, which constructs the form. The result is null when no
        // class is registered for the kind, when the view is not a CKpObjDeclForm or when the
        // document does not open.
        PrepareContext(chapter, processor);
        const CZyrViewFactory factory = ZyrFindViewClass(QelKpKindFormClass(kind));
        return factory ? OpenForm(dynamic_cast<CKpObjDeclForm*>(factory()), chapter) : nullptr;
    }

    // The context the chapter tree sets before it constructs the chapter's form.
    void PrepareContext(long chapter, long processor = 30)
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurKpObj(chapter);
        Param().SetCurZpr(processor);
    }

    // The form given, constructed after PrepareContext, on the chapter.
    CKpObjDeclForm* OpenForm(CKpObjDeclForm* form, long chapter)
    {
        if (!form)
            return nullptr;
        // The frame is kept in m_frames, so the returned form is usable only until that list is
        // cleared.
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrParamCreate request;
        // The condition narrows the record set to the one chapter, so the form stands on it
        // without any search.
        request.m_strFilter = QStringLiteral("KpObj.nKpObj=%1").arg(chapter);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, form->GetTemplateId()));
        frame->show();
        if (!document->OpenFormView(form, frame.get(), std::make_unique<CRsKpObj>()))
            return nullptr;
        // The margins add 20 to the width and 60 to the height of the form's hint: a hint of 400
        // by 300 gives a frame of 420 by 360.
        frame->resize(form->sizeHint().grownBy(QMargins(0, 0, 20, 60)));
        // Waiting show and layout events are handled here, so that a test finds the form laid out.
        QApplication::processEvents();
        return form;
    }

    // A picture is saved only when the environment variable names a folder, which must already
    // exist; a failed save goes unreported.
    void Grab(CKpObjDeclForm* form, const QString& name)
    {
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            form->window()->grab().save(folder + u'/' + name + QStringLiteral(".png"));
    }

    QString Column(long chapter, const QString& column)
    {
        const QStringList rows =
            Rows(QStringLiteral("SELECT %1 FROM KpObj WHERE nKpObj = %2").arg(column).arg(chapter));
        // The marker tells a chapter that is not there from one whose column is empty.
        return rows.isEmpty() ? QStringLiteral("<none>") : rows.first();
    }
};

// What the command sent to the form opened.
inline std::vector<SKpOpened> KpOpenedBy(QWidget* form, int command)
{
    // The recorder is created just before the command, so the list holds what this command opened
    // and not the opens of earlier steps.
    COpenRecorder recorder;
    ZyrSendCommand(form, command);
    return KpOpened(recorder);
}
