#pragma once

// Whether the running edition is an extended one, which offers the remote control of mobile resources with its
// switches, subordinate forces and activation codes; false without an edition.
bool MobileIsExtendedEdition();
