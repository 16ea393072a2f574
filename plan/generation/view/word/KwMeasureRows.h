#pragma once

#include "plan/generation/view/WrdKpSwitch.h"

#include <QString>
#include <initializer_list>

class CRsAnPrjStru;
class CRsKpData;
class CZyrRecordset;
class CZyrMsWord;

// What the writers of linked measures share: their font and the two reads.

// The font of the measure writers' text.
inline const QString kKwFont = QStringLiteral("Times New Roman CE");

// Marks the lookups whose values are printed as used, each initialised in turn.
void KwUseLookups(std::initializer_list<CZyrRecordset*> lookups);

// Opens the measures linked to the chapter in their order; a failed open ends the chapter without a text
// of its own (the open has shown it).
void KwOpenLinkedMeasures(CRsKpData& links, long chapter);
// Opens the structure rows below the measure in their order; the same failure.
void KwOpenSteps(CRsAnPrjStru& steps, long parent);

// Text at the selection in the writers' font: the size in points, then bold or normal text.
void KwTypeBold(CZyrMsWord& word, int size, const QString& text);
void KwTypeNormal(CZyrMsWord& word, int size, const QString& text);
// Down one line and a new row below the table, laid out as the row above.
void KwNewRow(CZyrMsWord& word);
// Sets the width of the empty cell the caret begins; the setter steps one character back, one word right
// returns into the cell.
void KwSetCellWidth(CZyrMsWord& word, double width);
