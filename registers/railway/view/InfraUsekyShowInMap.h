#pragma once

#include <QString>

class CZyrListView;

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

void QelShowInfraUsekyInMap(CZyrListView& list, const SQelInfraUsekyMap& shown);
