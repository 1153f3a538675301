// The statements of an island's file that put something on its ground.
#pragma once

namespace oozeholm {

// Declares the readers with one common signature, so that read_island can keep them in tables by
// keyword. Each uses up its part of the statement, adds to the sketch, and throws when the text
// does not fit.
class Statement;
struct IslandSketch;

void read_town(IslandSketch& sketch, Statement& statement);
void read_plot(IslandSketch& sketch, Statement& statement);
void read_mine(IslandSketch& sketch, Statement& statement);
void read_camp(IslandSketch& sketch, Statement& statement);
void read_building(IslandSketch& sketch, Statement& statement);
void read_army(IslandSketch& sketch, Statement& statement);
void read_arrow(IslandSketch& sketch, Statement& statement);
void read_defence_point(IslandSketch& sketch, Statement& statement);
void read_route_point(IslandSketch& sketch, Statement& statement);
void read_landmark(IslandSketch& sketch, Statement& statement);

}  // namespace oozeholm
