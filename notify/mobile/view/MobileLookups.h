#pragma once

class CRsAnZdroje;

// Joins the person, function, unit, organisation and means, as the views of mobile resources
// show them.
void MobileUseOwnerLookups(CRsAnZdroje& resource);
