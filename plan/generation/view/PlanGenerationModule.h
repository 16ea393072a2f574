#pragma once

// Registers the runner of the crisis-plan document and its previews; the shell calls it once at start.
void QelRegisterPlanGenerationModule();
