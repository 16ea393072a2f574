#pragma once

// The entry point of the views of mobile resources, their positions and groups: their captions, recordset and view
// classes. The templates that open them are the notify module's.
void QelRegisterMobileModule();
