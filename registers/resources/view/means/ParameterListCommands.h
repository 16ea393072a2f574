#pragma once

class CBaseList;

// "Smazat parametr" of a form with an embedded parameter list: deletes the selected parameter
// through the list, or says why it cannot.
void ResourcesDeleteParameter(CBaseList* pList);
