/*
 * Defines the one table of ConstCfg that can change at run time; the others are constexpr and stay
 * in the header. Being a global of strings, it is filled during static initialisation, so
 * initialisers of globals in other source files can't rely on it.
 */
#include "game/rules/ConstCfg.h"

// The list holds 102 entries, twelve rows of eight and one of six, to match kPvpNameCount. Change
// both together: a surplus name fails to compile, but a missing one silently leaves an empty
// string at the end.
std::array<std::string, ConstCfg::kPvpNameCount> ConstCfg::pvpPlayerNames{
    "Alba Reed",  "Bram Brook", "Cora Firth", "Dov Holm",   "Edda Gale",  "Finn Spray", "Greta Reef", "Hugo Marsh",
    "Ines Drift", "Joss Wharf", "Kaia Ness",  "Lev Shoal",  "Mira Dune",  "Nils Sound", "Orla Cove",  "Pavo Keel",
    "Rhea Tarn",  "Sten Reed",  "Tova Brook", "Ulf Firth",  "Vera Holm",  "Wim Gale",   "Xan Spray",  "Yara Reef",
    "Zeno Marsh", "Ansa Drift", "Beno Wharf", "Cleo Ness",  "Dara Shoal", "Emil Dune",  "Faye Sound", "Gus Cove",
    "Hana Keel",  "Ivo Tarn",   "Alba Gale",  "Bram Spray", "Cora Reef",  "Dov Marsh",  "Edda Drift", "Finn Wharf",
    "Greta Ness", "Hugo Shoal", "Ines Dune",  "Joss Sound", "Kaia Cove",  "Lev Keel",   "Mira Tarn",  "Nils Reed",
    "Orla Brook", "Pavo Firth", "Rhea Holm",  "Sten Gale",  "Tova Spray", "Ulf Reef",   "Vera Marsh", "Wim Drift",
    "Xan Wharf",  "Yara Ness",  "Zeno Shoal", "Ansa Dune",  "Beno Sound", "Cleo Cove",  "Dara Keel",  "Emil Tarn",
    "Faye Reed",  "Gus Brook",  "Hana Firth", "Ivo Holm",   "Alba Drift", "Bram Wharf", "Cora Ness",  "Dov Shoal",
    "Edda Dune",  "Finn Sound", "Greta Cove", "Hugo Keel",  "Ines Tarn",  "Joss Reed",  "Kaia Brook", "Lev Firth",
    "Mira Holm",  "Nils Gale",  "Orla Spray", "Pavo Reef",  "Rhea Marsh", "Sten Drift", "Tova Wharf", "Ulf Ness",
    "Vera Shoal", "Wim Dune",   "Xan Sound",  "Yara Cove",  "Zeno Keel",  "Ansa Tarn",  "Beno Reed",  "Cleo Brook",
    "Dara Firth", "Emil Holm",  "Faye Gale",  "Gus Spray",  "Hana Reef",  "Ivo Marsh",
};
