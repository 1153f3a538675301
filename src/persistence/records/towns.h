// The records of camps, towns, construction sites, sharing arrows and free plots.
#pragma once

#include "persistence/record.h"
#include "towns/town/camp.h"
#include "towns/town/construction_site.h"
#include "towns/town/sharing.h"

namespace oozeholm {

void camp_fields(Game& game, Record& record, Camp& camp);
void town_fields(Game& game, Record& record, Town& town);
void site_fields(Game& game, Record& record, ConstructionSite& site);
void arrow_fields(Game& game, Record& record, SharingArrow& arrow);
void plot_icon_fields(Game& game, Record& record, PlotIcon& icon);

/// Nobody is saved on the road, so everyone is at home. The map shows the saved owner.
void settle_town(Game& game, Town& town, const Record& record);

}  // namespace oozeholm
