/*
 * Puts a single template, the group contacts report, into the set.
 */
#include "registers/resources/view/groups/SkupinyZdrojeSilySpojeReport.h"

#include "registers/resources/view/groups/RtSkupinyZdrojeSilySpoje.h"

void CSkupinyZdrojeSilySpojeReport::CreateTemplates()
{
    AddTemplate(new CRtSkupinyZdrojeSilySpoje);
}
