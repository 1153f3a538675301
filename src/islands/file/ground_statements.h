// The statements of an island's file that shape its ground.
#pragma once

namespace oozeholm {

// Offers one reader for each kind of ground statement, all of which take their words from the
// Statement and leave their result in the same IslandSketch; read_header sizes the grid and must
// run before the rest.
class Statement;
struct IslandSketch;

void read_header(IslandSketch& sketch, Statement& statement);
void read_land(IslandSketch& sketch, Statement& statement);
void read_water(IslandSketch& sketch, Statement& statement);
void read_islet(IslandSketch& sketch, Statement& statement);
void read_road(IslandSketch& sketch, Statement& statement);
void read_glade(IslandSketch& sketch, Statement& statement);
void read_ridge(IslandSketch& sketch, Statement& statement);
void read_forest(IslandSketch& sketch, Statement& statement);
void read_claim(IslandSketch& sketch, Statement& statement);
void read_cells(IslandSketch& sketch, Statement& statement);

}  // namespace oozeholm
