#pragma once

#include <QStringList>

class CZyrDatabase;

// The persons of a walk's rows made of long texts, as a user's are: long double surnames, double first names, titles
// before and after the name, a permanent and a temporary address of a long street, a telephone at both addresses and
// a mobile, both marked for evacuation. They stand in the first person's row; the second has shorter ones.
void WalkLengthenPersonsTexts(CZyrDatabase& database);

// The telephones and the names the lengthened persons hold, as a print-out must carry each of them whole.
const QStringList& WalkLongTelephones();
const QStringList& WalkLongNames();
