#pragma once
#include <set>
#include <string>

// Every picture file the game loads, gathered from the tables of the parts that load them.
std::set<std::string> picturesTheGameLoads();
