#pragma once

class CZyrRecordView;

// Opens the car-holder list restricted to the series or type of a saved record: the context field
// that the list copies at its construction takes the record's key; an unsaved record opens nothing.
void QelOpenVlakyVozyOrgOf(CZyrRecordView& form, long nKey, void (*setContext)(long nKey));
