#pragma once
#include <filesystem>
#include <string>

// Every file a test program writes lies in one folder of its own: made with a unique name
// when the program starts and removed when it ends, unless a test failed, so that what the
// failing test wrote can be looked at. No test writes to a fixed name under the temporary
// folder or into the source tree, so two users and two runs at once never meet.
const std::filesystem::path& runFolder();

// A new, empty folder in the run's folder; the name says which test made it.
std::filesystem::path freshFolder(const std::string& name);

// Points HOME and the XDG folders into the run's folder and forgets the variables through
// which a person's own controller mappings and data folder reach the game, so that no test
// reads or writes the files of whoever runs it. Tests that need personal files make them.
void useOwnHome();

// Removes the run's folder when every test passed; otherwise says where it was kept.
void finishRunFolder(bool passed);
