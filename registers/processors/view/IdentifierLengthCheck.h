#pragma once

class CDataExchange;
class CZyrRecordView;

// A filled maximum identifier length must lie between 3 and 15; an empty one is no length.
void QelCheckIdentifierLength(CDataExchange* pDX, CZyrRecordView& form, int nCtrlId);
