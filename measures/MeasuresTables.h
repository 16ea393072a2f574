#pragma once

// Registers the tables of measures, their steps and requirements.
void QelRegisterMeasuresTables();
