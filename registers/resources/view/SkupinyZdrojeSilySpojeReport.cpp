/*
 * Builds the report from a single template, a new CRtSkupinyZdrojeSilySpoje handed to AddTemplate.
 */
#include "registers/resources/view/SkupinyZdrojeSilySpojeReport.h"

#include "registers/resources/view/RtSkupinyZdrojeSilySpoje.h"

void CSkupinyZdrojeSilySpojeReport::CreateTemplates()
{
    AddTemplate(new CRtSkupinyZdrojeSilySpoje);
}
