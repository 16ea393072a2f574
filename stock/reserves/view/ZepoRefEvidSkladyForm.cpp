/*
 * Edits one reference record store and opens the accounting items that belong to it. The
 * constructor declares the fields and two buttons, PrepareRecord sets up the record and its mark
 * of a manual change, and OnCommand serves the buttons. Both buttons start from the identifier now
 * in the field, read through ZepoFieldText, so they work on what the user sees even before it is
 * saved. One opens the imported states, the other the custodians' items over all nodes.
 */
#include "stock/reserves/view/ZepoRefEvidSkladyForm.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/NazUzluGidCb.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/warehouses/view/EvidSkladyEd.h"
#include "stock/reserves/view/ZepoRefOpen.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// Field factory in the shape the control declarations expect; the declaration it receives is not
// needed, as the widget is the same whatever it says. The widget is created without a parent and
// handed to the caller.
QWidget* NodeField(const CZyrControlDecl&)
{
    return new CNazUzluSelGCb;
}

} // namespace

// One declaration serves both editing and adding, with a separate template id for each;
// CZepoRefEvidSkladyFormAdd only switches the add mode on. Identifier, kind of reserve and
// department carry a caption under .required, while name and node may stay empty. JeRucne is shown
// as a disabled check box, so the user sees the mark but cannot change it. The button ids given to
// StockButtonRow are the ones OnCommand tests.
CZepoRefEvidSkladyForm::CZepoRefEvidSkladyForm()
    : CEntityForm({
          .templateId = kTplZepoRefEvidSkladyForm,
          .newTemplateId = kTplZepoRefEvidSkladyFormAdd,
          .focusId = kEvidSklad,
          .controls = StockJoinedControls({{
                                               {.id = kEvidSklad,
                                                .field = QelField<QE::IdeEvidSkladu>,
                                                .column = "IdeEvidSkladu",
                                                .label = "Ident. evid. skladu:",
                                                .required = QE::IdeEvidSkladu.captionId,
                                                .group = kZakladni},
                                               {.id = kIdeDruhZasob,
                                                .field = ZyrEditField,
                                                .column = "IdeDruhZasob",
                                                .label = "Druh zásob:",
                                                .required = kCapDruhZasob,
                                                .group = kZakladni},
                                               {.id = kIdeRezortu,
                                                .field = ZyrEditField,
                                                .column = "IdeRezortu",
                                                .label = "Rezort:",
                                                .required = kCapRezort,
                                                .group = kZakladni},
                                               {.id = kNazEvidInventSkup2,
                                                .field = QelField<QE::NazEvidSkladu>,
                                                .column = "NazEvidSkladu",
                                                .label = "Název evid. skladu:",
                                                .group = kZakladni,
                                                .resize = EZyrResize::Right},
                                               {.id = kGidUzlu,
                                                .field = NodeField,
                                                .column = "gUzlu",
                                                .label = "Název uzlu:",
                                                .group = kZakladni,
                                                .resize = EZyrResize::Right},
                                               {.id = kJeRucne,
                                                .field = ZyrDisabledCheckField,
                                                .column = "JeRucne",
                                                .label = "Ručně změněno ?",
                                                .group = kZakladni,
                                                .resize = EZyrResize::RightMove},
                                           },
                                           StockButtonRow({{kUcetniPolozkyZepo, "Účetní položky Zepo"},
                                                           {kUcetniPolozky, "Účetní položky ochraňovatele"}})}),
          .groups = {{.id = kZakladni, .caption = {}, .resize = EZyrResize::Right}},
      })
{
}

bool CZepoRefEvidSkladyForm::PrepareRecord(CRsZepoEvidSklady& store)
{
    store.Initialize();
    // The mark is set while the record is prepared, not at the moment of a change, so it does not
    // depend on which field the user edits.
    store.m_strPendingJeRucne = QStringLiteral("A");
    return true;
}

// Commands other than the two buttons go to the base form. For the two buttons the answer is true
// in every case, also when nothing was opened.
bool CZepoRefEvidSkladyForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kUcetniPolozkyZepo && nId != kUcetniPolozky)
        return CEntityForm::OnCommand(nId, argument);
    const QString identifier = ZepoFieldText(*this, kEvidSklad);
    // Without an identifier there is nothing to filter by, so the command ends here instead of
    // opening a list with an empty condition.
    if (identifier.isEmpty())
        return true;
    if (nId == kUcetniPolozkyZepo) {
        // The imported states are filtered by the reference store's own column, and the node plays
        // no part.
        OpenTemplate(kTplZepoImportStavyList, QelEquals(QStringLiteral("ZepoEvidSklady.IdeEvidSkladu"), identifier),
                     false);
        return true;
    }
    // The custodians' items know the store under another table, EvidSklady, so the same identifier
    // is compared with a different column than above.
    QString filter = QelEquals(QStringLiteral("EvidSklady.IdeEvidSkladu"), identifier);
    // The node narrows the filter only when one is chosen. With store 12 and an empty node the
    // filter is the store condition alone; with a node filled in, a second condition on NazUzlu
    // follows after AND. The comparison is by the node's name as shown in the field, not by the
    // gUzlu value the field is bound to.
    if (const QString node = ZepoFieldText(*this, kGidUzlu); !node.isEmpty())
        filter += QStringLiteral(" AND ") + QelEquals(QStringLiteral("NazUzlu"), node);
    ZepoOpenForAllNodes(*this, kTplEvidUctList, filter);
    return true;
}
