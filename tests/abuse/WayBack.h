#pragma once

#include <optional>
#include <string>

class Driver;

// Closes whatever is open the way a player would, by taps on the buttons that close, collect or leave, and waits out
// what takes no taps (a fight, the clouds), until the map or the city takes touches again.
// Nothing when it got there; else where it was stuck.
std::optional<std::string> FindWayBack(Driver& driver);
