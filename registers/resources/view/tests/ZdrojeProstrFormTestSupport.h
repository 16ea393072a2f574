/*
 * Seeds one small set of related rows and opens the means forms on it, either on an existing
 * resource or on a new one. SetUp fills the tables after the base fixture has prepared the
 * database, and the open helpers set the node context before a form is created. Tests then read
 * and fill the controls by id through Edit and Text.
 */
#pragma once

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

#include <QComboBox>

// The fire brigade with its department, the flood group, and the blanket of the catalogue in
// pieces, which one resource holds; the means forms open on them in frames of their own.
class ZdrojeProstrFormTestBase : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        using namespace Qt::StringLiterals;
        // Rows stand before those that point to them: the organisation before its units, the unit
        // of measure before the item, the item before the resource. The quantity 13 and the
        // coefficients 0.25 and 2.5 are what the form's converted quantities are computed from.
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči')"_s,
                 u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
                 "(4, 'G-OS-4', %1, 1, 'Hasiči'), (2, 'G-OS-2', %1, 1, 'Odbor A')"_s,
                 u"UPDATE OrgStrukt SET nOrgStruktVys = 4 WHERE nOrgStrukt = 2"_s,
                 u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
                 "(3, 'G-SK-3', %1, 'KS01', 'Povodně')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ) VALUES "
                 "(20, 'G-P-20', %1, 'Deka', %2, 5)"_s,
                 u"UPDATE Prostr SET KoefMJMan = '0.25', JeZaokrMJMan = 'N', KoefMJPom = '2.5', JeZaokrMJPom = 'A' "
                 "WHERE nProstr = 20"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nOrg, MnoStav) VALUES (10, 'G-A-10', %1, 1, 'P1', 'Deky sklad', 20, 1, '13')"_s,
             })
            ExecuteOnOwnNode(sql);
    }
    // The statement with the own node for "%1" and the catalogue's default material kind for "%2".
    void ExecuteOnOwnNode(const QString& sql)
    {
        using namespace Qt::StringLiterals;
        // Uses replace instead of arg because many statements have no "%2"; replace leaves those
        // as they are.
        Db().ExecuteSQL(QString(sql)
                            .replace(u"%1"_s, QString::number(m_nOwnNode))
                            .replace(u"%2"_s, QString::number(TypeKey(CRsProstr::kDefaultTypeGuid))));
    }
    template <typename Form> Form* OpenForm(int templateId, const QString& filter)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsAnZdrojeProstr>(m_frames, new Form, templateId, filter);
    }
    // The form on a new resource, opened in the context of the group.
    template <typename Form> Form* OpenNew(int templateId, long group = 0)
    {
        Param().SetCurNode(m_nOwnNode);
        // Set on every call, also to 0, so a group from an earlier form does not carry over into
        // this one.
        Param().SetCurSkupiny(group);
        // The filter matches no row, so the form opens without an existing resource. It may then
        // already stand on a new record, and the command is sent only if it does not.
        auto* form = OpenInFrame<CRsAnZdrojeProstr>(m_frames, new Form, templateId, QStringLiteral("1 = 0"));
        if (form && form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        // Null covers both a form that did not open and one that would not start a new record, so
        // callers need a single check.
        return form && form->GetState() == CZyrRecordView::kNew ? form : nullptr;
    }
    static CZyrEdit* Edit(CZyrRecordView* form, int id) { return dynamic_cast<CZyrEdit*>(form->GetControl(id)); }
    static QString Text(CZyrRecordView* form, int id)
    {
        QWidget* control = form->GetControl(id);
        if (auto* edit = dynamic_cast<CZyrEdit*>(control))
            return edit->GetText();
        auto* combo = dynamic_cast<QComboBox*>(control);
        // The question mark keeps a missing or unexpected control apart from an empty one, so a
        // comparison with an empty string cannot pass by mistake.
        return combo ? combo->currentText() : QStringLiteral("?");
    }
};
