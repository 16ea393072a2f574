#pragma once

class CBaseForm;
class CRsAnPrj;

// "Význam zkratek": the abbreviations of the own node that occur in the texts of the project and
// its catalogue sheet, opened in the abbreviation list (empty when none occurs). A record being
// edited is saved first; nothing opens when that save fails.
void QelShowAbbreviations(CBaseForm& form, CRsAnPrj& project);
