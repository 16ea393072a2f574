#pragma once

#include <QString>

class CRsKpObj;

// What the chapter commands share: a chapter row that the record layer refuses to save (a row of
// another node) fails the command.
inline constexpr char kKpForeignRowNotSaved[] = "Vybraný záznam nelze uložit, protože patří cizímu uzlu!";

// Saves the edited chapter row; throws the refusal when the record layer does not save it.
void QelSaveChapterRow(CRsKpObj& chapter);
