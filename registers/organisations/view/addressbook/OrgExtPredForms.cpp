/*
 * Describes three forms over one organisation record purely by declaration: each constructor hands
 * its CEntityForm base a template, the control that takes the focus first and the controls with
 * the record columns they show. The constructor bodies are empty, so whatever loads, shows and
 * stores the values is the base's work. Columns are tied to controls by plain strings, which the
 * compiler cannot check against the record.
 */
#include "registers/organisations/view/addressbook/OrgExtPredForms.h"

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace {

// Builds the declaration of one check box; the members not named in the initialiser keep their
// defaults.
CZyrControlDecl Check(int id, const char* column, const char* label)
{
    // Labels hold Czech letters and must be read as UTF-8: as Latin-1 the two bytes of "ž" would
    // become two wrong characters. Column names are plain ASCII, for which Latin-1 is enough.
    return {.id = id, .field = ZyrCheckField, .column = QString::fromLatin1(column), .label = QString::fromUtf8(label)};
}

} // namespace

// The focus goes to the first box of the list; keep the two together when the order changes.
COrgExtPredNDForm::COrgExtPredNDForm()
    : CEntityForm({.templateId = kTplOrgExtPredNDForm,
                   .focusId = kJePredNDOOZeleznic,
                   .controls = {
                       Check(kJePredNDOOZeleznic, "JePredNDOOZeleznic", "Ochrana a obnova železnic ?"),
                       Check(kJePredNDOOVlecek, "JePredNDOOVlecek", "Ochrana a obnova vleček ?"),
                       Check(kJePredNDOOObjektu, "JePredNDOOObjektu", "Ochrana a obnova objektů ?"),
                       Check(kJePredNDVyroba, "JePredNDVyroba", "Výroba ?"),
                       Check(kJePredNDVojPreprava, "JePredNDVojPreprava", "Vojenská přeprava ?"),
                       Check(kJePredNDPrepravaZboOso, "JePredNDPrepravaZboOso", "Přeprava zboží a osob ?"),
                       Check(kJePredNDOstPraceSluzby, "JePredNDOstPraceSluzby", "Ostatní práce a služby ?"),
                       Check(kJePredNDVyvozPZ, "JePredNDVyvozPZ", "Vývoz PZ ?"),
                       Check(kJePredNDVyvozMZHP, "JePredNDVyvozMZHP", "Vývoz MZHP ?"),
                   }})
{
}

// The labels repeat those of the ND form, so the JePredMD prefix of id and column is what tells
// the two apart; a JePredND name left here after copying would tie the box to the other form's
// column. The two export boxes ("Vývoz") have no counterpart here.
COrgExtPredMDForm::COrgExtPredMDForm()
    : CEntityForm({.templateId = kTplOrgExtPredMDForm,
                   .focusId = kJePredMDOOZeleznic,
                   .controls = {
                       Check(kJePredMDOOZeleznic, "JePredMDOOZeleznic", "Ochrana a obnova železnic ?"),
                       Check(kJePredMDOOVlecek, "JePredMDOOVlecek", "Ochrana a obnova vleček ?"),
                       Check(kJePredMDOOObjektu, "JePredMDOOObjektu", "Ochrana a obnova objektů ?"),
                       Check(kJePredMDVyroba, "JePredMDVyroba", "Výroba ?"),
                       Check(kJePredMDVojPreprava, "JePredMDVojPreprava", "Vojenská přeprava ?"),
                       Check(kJePredMDPrepravaZboOso, "JePredMDPrepravaZboOso", "Přeprava zboží a osob ?"),
                       Check(kJePredMDOstPraceSluzby, "JePredMDOstPraceSluzby", "Ostatní práce a služby ?"),
                   }})
{
}

// Boxes and description edits alternate, each edit describing the box just before it. The pairing
// rests on this order and on the names, JePredOchrMobRez with PoznPredOchrMobRez; no declaration
// links the two.
COrgExtPredOchrForm::COrgExtPredOchrForm()
    : CEntityForm(
          {.templateId = kTplOrgExtPredOchrForm,
           .focusId = kJePredOchrMobRez,
           .controls = {
               Check(kJePredOchrMobRez, "JePredOchrMobRez", "Mobilizační rezervy ?"),
               {.id = kPoznPredOchrMobRez, .field = ZyrEditField, .column = "PoznPredOchrMobRez", .label = "Popis MR:"},
               Check(kJePredOchrPohotZas, "JePredOchrPohotZas", "Pohotovostní zásoby ?"),
               {.id = kPoznPredOchrPohotZas,
                .field = ZyrEditField,
                .column = "PoznPredOchrPohotZas",
                .label = "Popis PZ:"},
               Check(kJePredOchrHumanPomoc, "JePredOchrHumanPomoc", "Zásoby pro humanitární pomoc ?"),
               {.id = kPoznPredOchrHumanPomoc,
                .field = ZyrEditField,
                .column = "PoznPredOchrHumanPomoc",
                .label = "Popis HP:"},
           }})
{
}
