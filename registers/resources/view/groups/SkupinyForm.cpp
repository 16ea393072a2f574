/*
 * Edits one group and starts the work on its resources. PrepareRecord sets up the description
 * document and the computed counts before the record is opened, and DoDataExchange then writes the
 * counts into their fields. The buttons act on a saved group only: SavedKey turns a missing or
 * unset key into 0, and the methods behind the buttons stop on it. After a change of the forces by
 * another group the record is queried again, so that the counts follow.
 */
#include "registers/resources/view/groups/SkupinyForm.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelField.h"
#include "registers/resources/TrSkupZdrojeSilAdd.h"
#include "registers/resources/TrSkupZdrojeSilDel.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/groups/SkupinaPage.h"
#include "registers/resources/view/groups/SkupinyEd.h"

#include <utility>

namespace {

// These captions hold accented letters in narrow strings, so they must be read with fromUtf8 and
// not fromLatin1.
constexpr const char kPridatSilyText[] = "Přidat zdroje sil z jiné skupiny";
constexpr const char kOdstranitSilyText[] = "Odstranit zdroje sil podle jiné skupiny";

// Runs the transaction T on the group of this key. T gets a callback that asks for the other group
// under the given caption and a function that opens the progress display, so adding and removing
// differ only in T and the caption. The result of Execute is passed on.
template <class T> bool RunByGroup(long key, QObject* form, int nCaptionId)
{
    return T(
               key, form, [nCaptionId](QString& identifier) { return CSkupinaPage::Ask(nCaptionId, identifier); },
               &CZyrProgressStatus::Open)
        .Execute();
}

// A read-only field with its number centred; if the builder returns another kind of widget, it is
// left as it is.
QWidget* CountField(const CZyrControlDecl& declaration)
{
    QWidget* field = ZyrReadOnlyField(declaration);
    if (auto* edit = dynamic_cast<CZyrEdit*>(field))
        edit->setAlignment(Qt::AlignCenter);
    return field;
}

// The description takes the width of the groups and a few lines.
QWidget* DescriptionField(const CZyrControlDecl& declaration)
{
    QWidget* field = ZyrFieldOf<CZyrRichEditCtrl>(declaration);
    field->setMinimumWidth(480);
    field->setFixedHeight(110);
    return field;
}

} // namespace

// A control with a row stands beside the control it names, so the three resource buttons share one
// line and their three counts the next. The counts have no column: DoDataExchange fills them. The
// id kCmdInsert stands here for the count of services, not for a command.
CSkupinyForm::CSkupinyForm()
    : CEntityForm({
          .templateId = kTplSkupinyForm,
          .newTemplateId = kTplSkupinyFormAdd,
          .focusId = kNazSkupiny,
          .controls =
              {
                  {.id = kNazSkupiny,
                   .field = QelField<QE::NazSkupiny>,
                   .column = QStringLiteral("NazSkupiny"),
                   .label = QStringLiteral("Název skupiny:"),
                   .required = kCapNazSkupiny,
                   .group = kIdentifikaceSkupiny},
                  {.id = kIdeSkupiny,
                   .field = QelField<QE::IdeSkupiny>,
                   .column = QStringLiteral("IdeSkupiny"),
                   .label = QStringLiteral("Ident. skupiny:"),
                   .required = kCapIdeSkupiny,
                   .group = kIdentifikaceSkupiny},
                  {.id = kTypSkupiny,
                   .field = QelField<QS::NazTypuSkupiny>,
                   .column = QStringLiteral("nTypuSkupiny"),
                   .label = QStringLiteral("Typ skupiny:"),
                   .group = kIdentifikaceSkupiny,
                   .row = kIdeSkupiny},
                  {.id = kPozn,
                   .field = ZyrEditField,
                   .column = QStringLiteral("Pozn"),
                   .label = QStringLiteral("Poznámka:"),
                   .group = kIdentifikaceSkupiny},
                  {.id = kPopisSkupiny,
                   .field = DescriptionField,
                   .column = QStringLiteral("Doc.DataDoc"),
                   .group = kPopisGroup},
                  // Two blanks, as the users know the button.
                  {.id = kZdrojeSil,
                   .field = ZyrCommandButtonField,
                   .label = QStringLiteral("Zdroje sil  pro skupinu"),
                   .group = kZdroje},
                  {.id = kZdrojeProstredku,
                   .field = ZyrCommandButtonField,
                   .label = QStringLiteral("Zdroje prostředků pro skupinu"),
                   .group = kZdroje,
                   .row = kZdrojeSil},
                  {.id = kZdrojeSluzeb,
                   .field = ZyrCommandButtonField,
                   .label = QStringLiteral("Zdroje služeb pro skupinu"),
                   .group = kZdroje,
                   .row = kZdrojeSil},
                  {.id = kMnoSilySkupiny, .field = CountField, .group = kZdroje},
                  {.id = kMnoProstrSkupiny, .field = CountField, .group = kZdroje, .row = kMnoSilySkupiny},
                  {.id = kCmdInsert, .field = CountField, .group = kZdroje, .row = kMnoSilySkupiny},
                  // Hidden for another node's group and a new one, the copy buttons keep their place: the form keeps
                  // its size.
                  {.id = kPridatSily,
                   .field = ZyrStateButtonField,
                   .label = QString::fromUtf8(kPridatSilyText),
                   .group = kZdroje},
                  {.id = kOdstranitSily,
                   .field = ZyrStateButtonField,
                   .label = QString::fromUtf8(kOdstranitSilyText),
                   .group = kZdroje,
                   .row = kPridatSily},
              },
          // The groups take what the frame gains in width, the description what it gains in height.
          .groups = {{.id = kIdentifikaceSkupiny,
                      .caption = QStringLiteral("Identifikace"),
                      .resize = EZyrResize::Right},
                     {.id = kPopisGroup, .caption = QStringLiteral("Popis"), .resize = EZyrResize::BottomRight},
                     {.id = kZdroje, .caption = QStringLiteral("Zdroje"), .resize = EZyrResize::Right}},
      })
{
    SetHasFormatBar();
}

// A group that is already open is accepted unchanged; the steps below are for a recordset still to
// be opened.
bool CSkupinyForm::PrepareRecord(CRsSkupiny& group)
{
    if (group.IsOpen())
        return true;
    group.Initialize();
    // The description is bound to Doc.DataDoc, a column of this joined document and not of the
    // group, so the document must be part of the query.
    group.m_pDocPopSkupiny->Initialize();
    group.m_pDocPopSkupiny->SetUsed();
    // Asks for the counts that DoDataExchange shows.
    group.SetCalcResourceCounts(true);
    return true;
}

void CSkupinyForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    // Copying force resources between groups is a matter of this installation's own saved groups.
    CQelParam* param = QelGetParam();
    // Without a recordset the node is 0, which fails the test below, so the buttons stay hidden.
    const long node = GetRecordset() ? Record().m_nUzlu : 0;
    // With own node 5, a saved group of node 5 shows the buttons; a group of node 7 does not, nor
    // does a new group of node 5, whose SavedKey is 0. The test for a set key comes first, as an
    // unset number must not be compared as if it were a node.
    const bool own = param && ZyrIsSetKey(node) && node > 0 && node == param->GetOwnNode() && SavedKey();
    for (const int id : {kPridatSily, kOdstranitSily})
        ZyrShowControl(GetControl(id), own);
}

bool CSkupinyForm::NeedsCodeListCheck(int)
{
    // The identifier and the name are the group's own, not picked from a list.
    return false;
}

void CSkupinyForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The counts are only shown, so there is nothing to do when values are saved or when a single
    // control is exchanged.
    if (IsSingleControlExchange() || !GetRecordset() || pDX->m_bSaveAndValidate)
        return;
    // The counts are computed values of the row, which no column binds.
    const CRsSkupiny& group = Record();
    // Each field is paired with a pointer to its text in the current row, which is read at once
    // and not kept.
    for (const auto& [id, count] : {std::pair{kMnoSilySkupiny, &group.m_varMnoStavZdrojeSily},
                                    std::pair{kMnoProstrSkupiny, &group.m_varMnoStavZdrojeProstr},
                                    std::pair{kCmdInsert, &group.m_varMnoStavZdrojeSluzby}}) {
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(id)))
            edit->setText(*count);
    }
}

// Returns 0 for no recordset, an unset key, zero or a negative key, so callers need a single test:
// key 12 gives 12, key -1 gives 0.
long CSkupinyForm::SavedKey() const
{
    if (!GetRecordset())
        return 0;
    const long key = Record().m_nSkupiny;
    return ZyrIsSetKey(key) && key > 0 ? key : 0;
}

// Does nothing for a group not yet saved, as no resources can belong to it.
void CSkupinyForm::OpenResources(int nTemplateId)
{
    const long key = SavedKey();
    if (!key)
        return;
    // The document is opened without a record, so the group's key is left in the shared
    // parameters, and this must be done before the list opens.
    if (CQelParam* param = QelGetParam())
        param->SetCurSkupiny(key);
    OpenDocument(nTemplateId, nullptr);
}

// Works on the saved group only. The flag chooses both the transaction and the caption of the
// question, which must stay a pair, or the user would be asked about one action and get the other.
void CSkupinyForm::ChangeForcesByGroup(bool add)
{
    const long key = SavedKey();
    if (!key)
        return;
    // The result is false when the transaction was not carried out; the form then keeps the record
    // it shows.
    const bool done = add ? RunByGroup<CTrSkupZdrojeSilAdd>(key, this, kStrPridatSilySkupiny)
                          : RunByGroup<CTrSkupZdrojeSilDel>(key, this, kStrOdstranitSilySkupiny);
    // The counts of the group change with its resources.
    if (done)
        Requery(false);
}

// The form's own buttons count as handled even when the group is unsaved and nothing opens; other
// commands go to the base form.
bool CSkupinyForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kZdrojeSil:
        OpenResources(kTplZdrojeSilyList);
        return true;
    case kZdrojeProstredku:
        OpenResources(kTplZdrojeProstrList);
        return true;
    case kZdrojeSluzeb:
        OpenResources(kTplZdrojeSluzbyList);
        return true;
    // Both copy buttons share one branch, and the id tells adding from removing.
    case kPridatSily:
    case kOdstranitSily:
        ChangeForcesByGroup(nId == kPridatSily);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
