/*
 * Edits the entries of the registers of consequences and causes, and opens the threat lists that
 * belong to the shown entry. The two forms mirror each other: PrepareRecord joins what the bound
 * columns need, and OnCommand gives EntryCommand the entry's key and name, a recordset of the
 * other register and the settings of both sides. The key reaches the opened list through
 * CQelParam, so it has to be set before the list opens. The counterpart in the other register is
 * found by equal name, not by a stored key.
 */
#include "risk/view/consequences/RegisterEntryForms.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/codelists/RiskCb.h"
#include "risk/view/threats/JoinLookups.h"

#include <QLineEdit>

namespace {

// The average impact stands right-aligned, as numbers do.
QWidget* NumberField(const CZyrControlDecl& declaration)
{
    QWidget* field = ZyrEditField(declaration);
    // The maker returns a general widget, so the alignment is set only on a real line edit;
    // anything else, null included, is returned unchanged.
    if (auto* edit = dynamic_cast<QLineEdit*>(field))
        edit->setAlignment(Qt::AlignRight);
    return field;
}

// Tells a saved key from the values that stand for none: 0, a negative number and the pseudo-null,
// which is tested separately so that the result does not depend on its sign.
bool IsStored(long key)
{
    return key > 0 && key != kPseudoNullLong;
}

// The two sides of a register entry: the context field and threat list of its own register, and
// the other register with its name column, context field, threat list and the warning when it
// lacks the name.
struct SEntrySides
{
    // Setters are held as pointers to members, so one routine can serve both forms. A setter and
    // the template next to it belong together: the list has to match the context that was set.
    void (CQelParam::*setOwn)(long);
    int ownTemplate;
    QString otherName;
    void (CQelParam::*setOther)(long);
    int otherTemplate;
    QString missing;
};

// 8619 hands the shown entry to its threat list; 8620 looks for the entry of exactly the name in
// the own node's other register, whatever node the shown entry belongs to, and hands that one to
// the other threat list, or warns. Nothing happens for an unsaved entry or when the other
// register cannot be read (the framework has shown why).
void EntryCommand(CBaseForm& form, bool otherSide, long key, const QString& name, CZyrRecordset& others,
                  const SEntrySides& sides)
{
    if (!IsStored(key))
        return;
    // May be null. The own list then opens without a new context, and the search below uses node
    // 0.
    CQelParam* param = QelGetParam();
    if (!otherSide) {
        if (param)
            (param->*sides.setOwn)(key);
        // The call carries only the template and not the key, hence the setter before it.
        form.OpenDocument(sides.ownTemplate, nullptr);
        return;
    }
    // The search needs just the key, the node and the name of the other register, so no lookup is
    // joined.
    others.InitializeWithoutLookups();
    others.AddFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0));
    // The name is free text and may contain an apostrophe, so it goes through SqlTextLiteral and
    // is not put between quotes by hand.
    others.AddFilter(sides.otherName + QStringLiteral(" = ") + SqlTextLiteral(name));
    if (!others.Open())
        return;
    // The key is read before the recordset is closed. An empty result gives 0, which IsStored
    // rejects, so it ends in the warning; a found key of 42 goes on to setOther.
    const long other = others.IsEOF() ? 0 : others.GetKey();
    others.Close();
    if (!IsStored(other)) {
        ZyrWarn(sides.missing);
        return;
    }
    if (param)
        (param->*sides.setOther)(other);
    form.OpenDocument(sides.otherTemplate, nullptr);
}

} // namespace

// The description comes from the joined table Doc, so it depends on the join made in
// PrepareRecord. It takes up the added height of the form, while the impact and the buttons below
// it move down. The group is bound to its key, not to its name.
CDusledkyForm::CDusledkyForm()
    : CEntityForm({
          .templateId = kTplDusledkyForm,
          .newTemplateId = kTplDusledkyFormAdd,
          .focusId = kNazDusledku,
          .controls =
              {
                  {.id = kNazDusledku,
                   .field = ZyrEditField,
                   .column = "NazDusledku",
                   .label = "Název důsledku:",
                   .required = kCapNazDusledku,
                   .resize = EZyrResize::Right},
                  {.id = kNazDuslSkup,
                   .field = QelField<QS::NazDuslSkupKey>,
                   .column = "nDuslSkup",
                   .label = "Název skupiny důsledků:",
                   .resize = EZyrResize::Right},
                  {.id = kCtrlPopis,
                   .field = ZyrFieldOf<CZyrRichEditCtrl>,
                   .column = "Doc.DataDoc",
                   .label = "Popis důsledku:",
                   .resize = EZyrResize::BottomRight},
                  {.id = kDopad,
                   .field = NumberField,
                   .column = "DopadPrum",
                   .label = "Odhadnutá průměrná velikost dopadu:",
                   .resize = EZyrResize::BottomMove},
                  {.id = kCmdThreats,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam ohrožení k důsledku",
                   .resize = EZyrResize::BottomMove},
                  {.id = kCmdThreatsAsCause,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam ohrožení, kde důsledek je příčinou",
                   .resize = EZyrResize::BottomMove},
              },
      })
{
}

CDusledkyFormAdd::CDusledkyFormAdd()
{
    SetAddForm(true);
}

// Sets up the lookups for a record that is yet to be opened.
bool CDusledkyForm::PrepareRecord(CRsDusledky& consequence)
{
    // Joins shape the query, so they come too late for an open recordset, which is kept as it is.
    if (consequence.IsOpen())
        return true;
    consequence.Initialize();
    // The group's combo keeps the group by its key; a joined group would drop the key it has no name for.
    JoinLookups({consequence.m_pDocPopDusledku});
    return true;
}

// Handles the two threat buttons and leaves every other command to the base.
bool CDusledkyForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdThreats && nId != kCmdThreatsAsCause)
        return CEntityForm::OnCommand(nId, argument);
    // The command counts as handled even without a record; going on would use a null recordset.
    if (!GetRecordset())
        return true;
    // Built on the same database as the shown record but not opened here; EntryCommand opens it
    // only for the button that needs the other register.
    CRsPriciny causes(GetRecordset()->GetDatabase());
    // With key 17, kCmdThreats calls SetCurDusledky(17) and opens kTplOhrozeniAnalyzaList. The
    // other button looks for a cause named like this consequence and passes on that cause's key.
    EntryCommand(*this, nId == kCmdThreatsAsCause, Record().m_nDusledku, Record().m_strNazDusledku, causes,
                 {.setOwn = &CQelParam::SetCurDusledky,
                  .ownTemplate = kTplOhrozeniAnalyzaList,
                  .otherName = QStringLiteral("NazPriciny"),
                  .setOther = &CQelParam::SetCurPriciny,
                  .otherTemplate = kTplOhrozeniPricinyList,
                  .missing = QStringLiteral("Nebyl nalezen název příčiny se stejným názvem jako je název důsledku!")});
    return true;
}

// Uses the same two button ids as CDusledkyForm, in the same roles: kCmdThreats stands for the own
// register and kCmdThreatsAsCause for the other one.
CPricinyForm::CPricinyForm()
    : CEntityForm({
          .templateId = kTplPricinyForm,
          .newTemplateId = kTplPricinyFormAdd,
          .focusId = kNazPriciny,
          .controls =
              {
                  {.id = kNazPriciny,
                   .field = ZyrEditField,
                   .column = "NazPriciny",
                   .label = "Název příčiny:",
                   .required = kCapNazPriciny,
                   .resize = EZyrResize::Right},
                  {.id = kCtrlPopisKpObjPriciny,
                   .field = ZyrFieldOf<CZyrRichEditCtrl>,
                   .column = "Doc.DataDoc",
                   .label = "Popis příčiny:",
                   .resize = EZyrResize::BottomRight},
                  {.id = kCmdThreats,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam ohrožení k příčině",
                   .resize = EZyrResize::BottomMove},
                  {.id = kCmdThreatsAsCause,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam ohrožení, kde příčina je důsledkem",
                   .resize = EZyrResize::BottomMove},
              },
      })
{
}

CPricinyFormAdd::CPricinyFormAdd()
{
    SetAddForm(true);
}

bool CPricinyForm::PrepareRecord(CRsPriciny& cause)
{
    // As with the consequences, a recordset that is already open keeps the query it was opened
    // with.
    if (cause.IsOpen())
        return true;
    cause.Initialize();
    // The description field is bound to Doc.DataDoc, so its document has to be among the joined
    // lookups.
    JoinLookups({cause.m_pDocPopPriciny, cause.m_pDusledky});
    return true;
}

// The counterpart of the consequence form's handler, with the roles of the registers exchanged.
bool CPricinyForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdThreats && nId != kCmdThreatsAsCause)
        return CEntityForm::OnCommand(nId, argument);
    if (!GetRecordset())
        return true;
    CRsDusledky consequences(GetRecordset()->GetDatabase());
    // The setters and templates are the pairs from CDusledkyForm with own and other swapped. If a
    // list's template changes, both forms have to change, or the same list would open differently
    // from the two sides.
    EntryCommand(*this, nId == kCmdThreatsAsCause, Record().m_nPriciny, Record().m_strNazPriciny, consequences,
                 {.setOwn = &CQelParam::SetCurPriciny,
                  .ownTemplate = kTplOhrozeniPricinyList,
                  .otherName = QStringLiteral("NazDusledku"),
                  .setOther = &CQelParam::SetCurDusledky,
                  .otherTemplate = kTplOhrozeniAnalyzaList,
                  .missing = QStringLiteral("Nebyl nalezen název důsledku se stejným názvem jako je název příčiny!")});
    return true;
}
