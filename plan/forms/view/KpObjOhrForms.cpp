#include "plan/forms/view/KpObjOhrForms.h"

#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"
#include "risk/view/RiskTemplateIds.h"

namespace {

using F = CKpObjDeclForm;
using Rows = std::vector<CZyrControlDecl>;

const SKpFilterPart kIdentifiers{
    .control = kIdeOhrozeni, .column = "Ohrozeni.IdeOhrozeni", .kind = EKpFilterPart::PrefixAnyOf};

// The flags of the form, then the grouping flags, the filters and the processor box with the preview button.
F::CDecl Threats(int dialog, long kind, Rows flags, int preview, const char* previewCaption, int previewTemplate,
                 bool byType)
{
    flags.push_back(F::Flag(6773, "Log019", "Seskupit podle místa ohrožení ?"));
    flags.push_back(F::Flag(6774, "Log020", "Seskupit podle skupiny ohrožení ?"));
    std::vector<SKpFilterPart> parts;
    if (byType) {
        flags.push_back({.id = kTypOhrozeni,
                         .field = F::PlainEdit,
                         .column = QStringLiteral("Char001"),
                         .label = QStringLiteral("Název typu ohrožení:"),
                         .group = kCtrlPartsGroup});
        parts.push_back({.control = kTypOhrozeni, .column = "TypyOhrozeni.NazTypu", .kind = EKpFilterPart::Prefix});
    }
    flags.push_back({.id = kIdeOhrozeni,
                     .field = F::PlainEdit,
                     .column = QStringLiteral("Char002"),
                     .label = QStringLiteral("Ident. ohrožení (;=nebo):"),
                     .group = kCtrlPartsGroup});
    parts.push_back(kIdentifiers);
    Rows processor = F::ProcessorBox();
    flags.insert(flags.end(), processor.begin(), processor.end());
    flags.push_back(F::Button(preview, previewCaption, kCtrlRegisterGroup));
    Rows texts = F::TextButtons();
    flags.insert(flags.end(), texts.begin(), texts.end());
    return {.dialogId = dialog,
            .kind = kind,
            .controls = flags,
            .groups = {{.id = kCtrlPartsGroup,
                        .caption = QStringLiteral("Které části ohrožení a jak je vygenerovat do dokumentu MS Word ?")},
                       {.id = kCtrlRegisterGroup,
                        .caption = QStringLiteral("Zpracovatel"),
                        .resize = EZyrResize::BottomRight}},
            .lookups = kKpLookupZprOrg,
            .overviews = {{.button = preview, .templateId = previewTemplate, .parts = parts}},
            // Only the overview saves pending changes before it shows the processor.
            .moreAbouts = {{.button = kOrgVice,
                            .field = 0,
                            .templateId = kTplOrgForm,
                            .row = EKpRowOf::Processor,
                            .saveChanged = byType}}};
}

} // namespace

CKpObjOhrPrehledForm::CKpObjOhrPrehledForm()
    : CKpObjDeclForm(
          Threats(kDialog, 12,
                  {
                      F::Flag(6590, "Log013", "Bez názvu druhu ohrožení ?"),
                      F::Flag(6592, "Log014", "Bez uvedeni příčin"),
                      F::Flag(6811, "Log016", "Vybrat ohrožení, u kterých se mají přijímat záchranná opatření ?"),
                      F::Flag(6591, "Log017", "Bez popisu příčin a důsledků ?"),
                      F::Flag(6751, "Log018", "Příčiny a důsledky do jedné tabulky ?"),
                  },
                  kCmdPreviewKpObjOhrPrehled, "Přehled ohrožení ...", kTplOhrozeniListZpr, true))
{
}

CKpObjOhrPrehledMrForm::CKpObjOhrPrehledMrForm()
    : CKpObjDeclForm(Threats(
          kDialog, 28,
          {
              F::Flag(6616, "Log007", "Zobrazit celkový dopad ?"),
              F::Flag(6615, "Log008", "Zobrazit denní úroveň rizika ?"),
              F::Flag(6649, "Log009", "Zobrazit popis záchranného opatření ?"),
              F::Flag(6638, "Log010", "Zobrazit název typu ohrožení ?"),
              F::Flag(6640, "Log011", "Zobrazit název skupiny ohrožení ?"),
              F::Flag(6633, "Log012", "Zobrazit místo vzniku ohrožení ?"),
              F::Flag(6611, "Log013", "Zobrazit přijímat opatření ?"),
              F::Flag(6639, "Log014", "Zobrazit název záchranného opatření ?"),
              F::Flag(6811, "Log016", "Vybrat ohrožení, u kterých se mají přijímat záchranná opatření ?"),
          },
          kCmdPreviewKpObjOhrPrehled, "Přehled ohrožení s kumulovanou mírou rizika ...", kTplOhrozeniMrList, false))
{
}

CKpObjOhrAnalyzaForm::CKpObjOhrAnalyzaForm()
    : CKpObjDeclForm(
          Threats(kDialog, 13,
                  {
                      F::Flag(6615, "Log008", "Zobrazit denní úroveň rizika ?"),
                      F::Flag(6646, "Log009", "Zobrazit popis likvidačního opatření ?"),
                      F::Flag(6653, "Log010", "Zobrazit roční četnost ?"),
                      F::Flag(6624, "Log011", "Zobrazit název ohrožení ?"),
                      F::Flag(6604, "Log012", "Zobrazit typový plán ?"),
                      F::Flag(6610, "Log013", "Zobrazit přijímat opatření ?"),
                      F::Flag(6623, "Log014", "Zobrazit název likvidačního opatření ?"),
                      F::Flag(6688, "Log016", "Vybrat ohrožení, u kterých se mají přijímat likvidační opatření ?"),
                  },
                  kCmdPreviewKpObjOhrAnalyza, "Analýza ohrožení ...", kTplOhrozeniAnalyzaListZpr, false))
{
}

CKpObjOhrPrevopaForm::CKpObjOhrPrevopaForm()
    : CKpObjDeclForm(
          Threats(kDialog, 14,
                  {
                      F::Flag(6647, "Log009", "Zobrazit popis preventivního opatření ?"),
                      F::Flag(6654, "Log010", "Zobrazit pravděpodobnost příčiny ?"),
                      F::Flag(6624, "Log011", "Zobrazit název ohrožení ?"),
                      F::Flag(6604, "Log012", "Zobrazit typový plán ?"),
                      F::Flag(6610, "Log013", "Zobrazit přijímat opatření ?"),
                      F::Flag(6631, "Log014", "Zobrazit název preventivního opatření ?"),
                      F::Flag(6750, "Log016", "Vybrat ohrožení, u kterých se mají přijímat preventivní opatření ?"),
                  },
                  kCmdPreviewKpObjOhrPrevopa, "Přehled preventivních opatření ...", kTplOhrozeniPrevopaList, false))
{
}
