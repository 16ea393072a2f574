#pragma once

class CZyrFrameWnd;

// Shows or hides the frame's tool bar of the id, when the frame carries one; the lists whose
// commands switch between two states keep the bar of the other state shown.
void ZyrShowFrameToolBar(CZyrFrameWnd* frame, int nToolBarId, bool bVisible);
