#pragma once

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "product/entity/testkit/RegisterViewTest.h"

#include <QLineEdit>
#include <QStringList>
#include <initializer_list>
#include <memory>

// The infrastructure forms' fixture: the own node's context, the traffic points Praha (1) and Kolín
// (2) when asked for, and the steps a user takes on a form.
class InfraFormTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
    }
    void AddPragueAndKolin()
    {
        Db().ExecuteSQL(QStringLiteral("INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, IdeDopravny, "
                                       "NazDopravny, KodObvodu, KodSpravy) VALUES (1, 'G-ID-1', %1, '5457', 'Praha', "
                                       "'00', '54'), (2, 'G-ID-2', %1, '5437', 'Kolín', '00', '54')")
                            .arg(m_nOwnNode));
    }
    // The form on the rows of the filter, as its template opens it.
    template <typename Form, typename Rs> Form* OpenForm(int templateId, const QString& filter)
    {
        auto* form = new Form;
        if (!Open(form, templateId, std::make_unique<Rs>(), filter))
            return nullptr;
        return form;
    }
    // Typed into the field and left.
    static void Type(CZyrRecordView* form, int id, const QString& text)
    {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus();
        edit->setText(text);
        edit->clearFocus();
    }
    // The boxes the command shows.
    QStringList Run(CZyrRecordView* form, int command)
    {
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, command);
        return m_boxes.m_texts;
    }
    static QStringList Texts(CZyrRecordView* form, std::initializer_list<int> ids)
    {
        QStringList texts;
        for (const int id : ids)
            texts << ZyrGetWindowText(form->GetControl(id));
        return texts;
    }
};
