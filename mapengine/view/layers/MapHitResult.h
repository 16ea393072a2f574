#pragma once

class CMapObject;

// What an object query found: the object's index and a second value as the layer's hit test
// gives them, and the layer; empty when both numbers are −1 and the layer is null.
struct CMapHitResult
{
    int nIndex = -1;
    int nSecond = -1;
    CMapObject* pLayer = nullptr;

    bool IsEmpty() const { return nIndex == -1 && nSecond == -1 && !pLayer; }
};
