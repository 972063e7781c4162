#pragma once

class Json;

// The furthest that the tables let a player get: the last stage group, with the keep as high as the groups before it
// allow, every other building as high as the keep allows, every unit that those unlock, and the castle mode open to
// its last level. It follows the tables as they grow, so it is made from the loaded tables rather than kept in a file.
Json MakeLateSave();
