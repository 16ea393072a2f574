/*
 * Edits one reference means and opens four lists that mention it. The constructor declares the
 * fields and the buttons, PrepareRecord readies the record with its mark of a manual change, and
 * OnCommand serves the buttons. All four lists are found by the name of the means as it stands in
 * the field, saved or not. Two of them belong to the register and are opened with OpenTemplate by
 * ZepoProstr.NazProstr; the other two belong to the custodians and go through ZepoOpenForAllNodes
 * by Prostr.NazProstr.
 */
#include "stock/reserves/view/ZepoRefProstrForm.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "stock/reserves/view/ZepoRefOpen.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

// The same declaration serves editing and adding, told apart by the two template ids. Name, unit,
// SKP, CND, CZ-CPA and JKPOV carry a caption under .required; the two further units and their
// coefficients do not, so a means can be kept without them. A control with .row is placed on the
// row of the control it names, as kIdeNd on that of kKodSkp, and in each case here that control is
// declared earlier in the list. JeRucne is a disabled check box: it shows the mark and cannot be
// ticked by the user.
CZepoRefProstrForm::CZepoRefProstrForm()
    : CEntityForm({
          .templateId = kTplZepoRefProstrForm,
          .newTemplateId = kTplZepoRefProstrFormAdd,
          .focusId = kNazProstr,
          .controls = StockJoinedControls({{
                                               {.id = kNazProstr,
                                                .field = QelField<QE::NazProstrZepo>,
                                                .column = "NazProstr",
                                                .label = "Název prostředku:",
                                                .required = kCapNazProstr,
                                                .group = kZakladni,
                                                .resize = EZyrResize::Right},
                                               {.id = kIdeMJ,
                                                .field = QelField<QE::IdeMJ>,
                                                .column = "IdeMJ",
                                                .label = "MJ:",
                                                .required = kCapIdeMJ,
                                                .group = kZakladni,
                                                .row = kNazProstr,
                                                .resize = EZyrResize::RightMove},
                                               {.id = kKodSkp,
                                                .field = ZyrEditField,
                                                .column = "KodSkp",
                                                .label = "SKP:",
                                                .required = kCapKodSkp,
                                                .group = kZakladni},
                                               {.id = kIdeNd,
                                                .field = ZyrEditField,
                                                .column = "IdeNd",
                                                .label = "Kód CND:",
                                                .required = kCapIdeNd,
                                                .group = kZakladni,
                                                .row = kKodSkp},
                                               {.id = kIdeCzCpa,
                                                .field = ZyrEditField,
                                                .column = "IdeCzCpa",
                                                .label = "Kód CZ-CPA:",
                                                .required = kCapCzCpaList,
                                                .group = kZakladni},
                                               {.id = kJkpov,
                                                .field = ZyrEditField,
                                                .column = "Jkpov",
                                                .label = "JKPOV:",
                                                .required = kCapJkpov,
                                                .group = kZakladni,
                                                .row = kIdeCzCpa},
                                               {.id = kIdeMJMan,
                                                .field = ZyrEditField,
                                                .column = "IdeMJMan",
                                                .label = "Man. MJ:",
                                                .group = kZakladni},
                                               {.id = kKoefMJMan,
                                                .field = ZyrEditField,
                                                .column = "KoefMJMan",
                                                .label = "Man. přep. koef.:",
                                                .group = kZakladni,
                                                .row = kIdeMJMan},
                                               {.id = kIdeMJPom,
                                                .field = ZyrEditField,
                                                .column = "IdeMJPom",
                                                .label = "Pom. MJ:",
                                                .group = kZakladni},
                                               {.id = kKoefMJPom,
                                                .field = ZyrEditField,
                                                .column = "KoefMJPom",
                                                .label = "Pom. přep. koef.:",
                                                .group = kZakladni,
                                                .row = kIdeMJPom},
                                               {.id = kJeRucne,
                                                .field = ZyrDisabledCheckField,
                                                .column = "JeRucne",
                                                .label = "Ručně změněno ?",
                                                .group = kZakladni,
                                                .resize = EZyrResize::RightMove},
                                           },
                                           StockButtonRow({{kKatalogProstrZepo, "Katalog prostředků Zepo"},
                                                           {kKatalogProstrOchr, "Katalog prostředků ochraňovatele"},
                                                           {kUcetniPolozkyZepo, "Účetní položky Zepo"},
                                                           {kUcetniPolozky, "Účetní položky ochraňovatele"}})}),
          .groups = {{.id = kZakladni, .caption = {}, .resize = EZyrResize::Right}},
      })
{
}

// Accepts every record. Existing and new means pass through the same preparation, as nothing here
// asks for the mode of the form.
bool CZepoRefProstrForm::PrepareRecord(CRsZepoProstr& means)
{
    means.Initialize();
    // Set in advance for whatever is saved from this form, so no single field has to report its
    // change. The disabled check box does not supply this value.
    means.m_strPendingJeRucne = QStringLiteral("A");
    return true;
}

// Splits the four buttons by two questions: whose list is opened, which decides the column and the
// way of opening, and whether it is the catalogue or the accounting items, which decides the
// template.
bool CZepoRefProstrForm::OnCommand(int nId, qintptr argument)
{
    // The ids must match the ones given to StockButtonRow in the constructor. A button added there
    // but not here would go to the base form. One added to this test alone would reach the last
    // branch below and open the custodians' accounting items.
    if (nId != kKatalogProstrZepo && nId != kKatalogProstrOchr && nId != kUcetniPolozkyZepo && nId != kUcetniPolozky)
        return CEntityForm::OnCommand(nId, argument);
    // Taken from the control, so a name just typed over is used at once. If it is not yet saved,
    // the lists are searched for the new name and not for the stored one.
    const QString name = ZepoFieldText(*this, kNazProstr);
    // An empty name would give a condition that says nothing about this means, so no list is
    // opened; the command still counts as handled.
    if (name.isEmpty())
        return true;
    // The same name is prepared as two conditions because the register and the custodians keep
    // means in different tables. For a means called X, one compares ZepoProstr.NazProstr with X
    // and the other Prostr.NazProstr with X; only one of them is used for a given button.
    const QString reference = QelEquals(QStringLiteral("ZepoProstr.NazProstr"), name);
    const QString custodians = QelEquals(QStringLiteral("Prostr.NazProstr"), name);
    // The two register lists share the first condition, which works because both CZepoRefMatList
    // and CZepoImportStavyList join ZepoProstr when they prepare their records. If either dropped
    // that join, its button would filter by a column the list no longer has. The last branch
    // serves both custodians' buttons and tells them apart only by the template:
    // kKatalogProstrOchr opens the catalogue and kUcetniPolozky the accounting items.
    if (nId == kKatalogProstrZepo)
        OpenTemplate(kTplZepoRefMatList, reference, false);
    else if (nId == kUcetniPolozkyZepo)
        OpenTemplate(kTplZepoImportStavyList, reference, false);
    else
        ZepoOpenForAllNodes(*this, nId == kKatalogProstrOchr ? kTplProstrList : kTplEvidUctList, custodians);
    // Reached by all four buttons, so none of them is passed on to the base form as well.
    return true;
}
