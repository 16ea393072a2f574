#pragma once

#include <QString>

class CZyrListView;
class CZyrRecordView;

// "Zobrazit v mapě" of a list of lines or sidings, whose rows have no map object of their own: the
// map shows the sections whose column (nInfraTrate or nInfraVlecky) holds a selected row's key and
// centres on the first section of the current row whose map object has coordinates.
struct SQelInfraUsekyMap
{
    const char* column;
    long nMapKind;
    const char* noSectionText;
    const char* noCoordinatesText;
};

inline constexpr SQelInfraUsekyMap kQelSectionsOfLine = {
    .column = "nInfraTrate",
    .nMapKind = 15,
    .noSectionText = "Neexistuje žádný traťový úsek na trati, který by měl mapový objekt!",
    .noCoordinatesText = "Neexistuje žádný traťový úsek na trati, jehož mapový objekt by měl souřadnice!",
};

inline constexpr SQelInfraUsekyMap kQelSectionsOfSiding = {
    .column = "nInfraVlecky",
    .nMapKind = 16,
    .noSectionText = "Neexistuje žádný traťový úsek vlečky, který by měl mapový objekt!",
    .noCoordinatesText = "Neexistuje žádný traťový úsek vlečky, jehož mapový objekt by měl souřadnice!",
};

void QelShowInfraUsekyInMap(CZyrListView& list, const SQelInfraUsekyMap& shown);

// The same for the form of one line or siding whose record's key is read from key: an edited record
// is saved first (so a new one has its key), and a failed save ends it.
void QelShowFormInfraUsekyInMap(CZyrRecordView& form, const long& key, const SQelInfraUsekyMap& shown);
